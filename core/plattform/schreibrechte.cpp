// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "plattform/schreibrechte.hpp"

#include <algorithm>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace bk {
namespace fs = std::filesystem;

namespace {

// The folder when it exists, else the nearest existing folder above it, in which the
// missing ones would be created: nothing when the program may write there.
std::optional<fs::path> hindernis(const fs::path& ordner) {
    std::error_code fehler;
    // The climb goes through parent folders, so a relative path is made absolute first. If /home/a
    // exists but /home/a/.config does not, a search for /home/a/.config/Wohnumlagen steps up twice
    // and tests /home/a.
    fs::path pfad = fs::absolute(ordner, fehler);
    for (; !fehler; pfad = pfad.parent_path()) {
        // A path below a plain file also counts as not found, so the climb ends at that file,
        // which ordner_beschreibbar rejects. A status that fails for another reason, such as a
        // missing search right, stops the climb too and makes this path the obstacle.
        if (fs::status(pfad, fehler).type() != fs::file_type::not_found) {
            if (ordner_beschreibbar(pfad)) return std::nullopt;
            return pfad;
        }
        // A missing path may leave its error set, and the loop's condition would then end the
        // climb too early.
        fehler.clear();
        // The root folder is its own parent; without this exit the loop would not end.
        if (pfad == pfad.parent_path()) break;
    }
    // The path is empty when fs::absolute failed; the folder as it was given then stands for the
    // obstacle.
    return pfad.empty() ? ordner : pfad;
}

// A path as the shell takes it, in single quotes.
std::string fuer_shell(const fs::path& pfad) {
    std::string ergebnis = "'";
    for (const char c : pfad.string()) {
        if (c == '\'') {
            // Nothing can be escaped inside single quotes, so the quote is closed, an escaped one
            // is added and a new quote is opened: o'n becomes 'o'\''n'.
            ergebnis += "'\\''";
        } else {
            ergebnis.push_back(c);
        }
    }
    return ergebnis + "'";
}

// What the user can do about one obstacle.
std::string abhilfe(const fs::path& hindernis) {
    std::error_code fehler;
    // Not being a folder is not enough: a path that has vanished or cannot be examined fails that
    // test as well, and only one that exists may be called a file.
    if (!fs::is_directory(hindernis, fehler) && fs::exists(hindernis, fehler)) {
        return "„" + hindernis.string() +
               "“ ist eine Datei, wo ein Ordner stehen muss. Benennen Sie die Datei um oder verschieben "
               "Sie sie.";
    }
    struct stat info {};
    // Changing the mode is up to the owner, so a folder of another user gets the chown advice and
    // one's own the chmod advice. When stat fails, the owner is unknown and the chmod text is
    // used.
    const bool fremd = ::stat(hindernis.c_str(), &info) == 0 && info.st_uid != ::geteuid();
    if (fremd) {
        return "Der Ordner „" + hindernis.string() +
               "“ gehört einem anderen Benutzer. Machen Sie ihn zu Ihrem, im Terminal etwa mit\n"
               "    sudo chown \"$USER\" " +
               fuer_shell(hindernis);
    }
    return "In „" + hindernis.string() +
           "“ dürfen Sie nicht schreiben. Geben Sie sich das Recht dazu, im Terminal etwa mit\n"
           "    chmod u+rwx " +
           fuer_shell(hindernis);
}

} // namespace

std::vector<Schreibsperre> schreibsperren(const Umgebung& umgebung) {
    std::vector<Schreibsperre> sperren;
    const std::pair<const char*, fs::path> ordner[] = {
        {"Einstellungen", einstellungsdatei(umgebung).parent_path()},
        {"Mieterverzeichnis", registerordner(umgebung)},
    };
    for (const auto& [wofuer, pfad] : ordner) {
        // An empty result from hindernis means that this folder can be written or created, so it
        // adds no entry.
        if (auto h = hindernis(pfad)) sperren.push_back({wofuer, pfad, std::move(*h)});
    }
    return sperren;
}

bool ist_admin(const Umgebung& umgebung) {
    // The folders are examined anew on every call, so the answer follows a change of rights while
    // the program runs.
    return schreibsperren(umgebung).empty();
}

std::optional<std::string> schreibrechte_hinweis(const Umgebung& umgebung) {
    const std::vector<Schreibsperre> sperren = schreibsperren(umgebung);
    if (sperren.empty()) return std::nullopt;
    std::string text = "Das Programm kann in diesen Ordnern nichts speichern:\n";
    for (const Schreibsperre& s : sperren)
        text += "    " + s.wofuer + ": " + s.ordner.string() + "\n";
    // Both folders can be blocked by the same obstacle, for instance a home folder without write
    // permission in which neither exists yet. The list above names both, but the advice for that
    // obstacle is given once.
    std::vector<fs::path> genannt;
    for (const Schreibsperre& s : sperren) {
        if (std::find(genannt.begin(), genannt.end(), s.hindernis) != genannt.end()) continue;
        genannt.push_back(s.hindernis);
        text += "\n" + abhilfe(s.hindernis) + "\n";
    }
    text += "\nBis dahin werden Einstellungen und Mieterdaten nicht gespeichert.";
    return text;
}

} // namespace bk
