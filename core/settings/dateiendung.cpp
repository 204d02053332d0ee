// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "settings/dateiendung.hpp"

#include "platform/dateisystem.hpp"
#include "text/profildatei.hpp"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bk {
namespace fs = std::filesystem;

namespace {

// Ties a file extension to the program through three files of the user's desktop configuration,
// and undoes or queries that tie. Linking, unlinking and the query check the extension with
// `gueltige_endung` and then take every name and path from `orte_fuer`, so that they agree on the
// places. The default application is one entry in a list shared with other programs, which is why
// `liste_aendern` edits that file instead of replacing it. Nothing is kept in memory between
// calls; refreshing the caches is a separate step for afterwards.
constexpr std::string_view standardabschnitt = "Default Applications";

// The extension goes unescaped into file names, XML and the glob pattern, so only ASCII letters
// and digits may follow the dot. "." and ".tar.gz" both fail.
bool gueltige_endung(std::string_view endung) {
    return endung.size() > 1 && endung.front() == '.' &&
           std::all_of(endung.begin() + 1, endung.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
           });
}

// Changes ASCII letters only, whatever the locale, so the names derived from an extension are the
// same on every system.
std::string klein(std::string_view text) {
    std::string ergebnis(text);
    for (char& c : ergebnis) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return ergebnis;
}

// All that is derived from one extension: its names and the files they are written to.
struct Orte {
    std::string typ;
    std::string desktop_id;
    fs::path paket;   // the file type's description for the MIME database
    fs::path eintrag; // the desktop entry
    fs::path liste;   // mimeapps.list
};

// ".ABR" gives the type "application/x-betriebskosten-abr" and the desktop id
// "wohnumlagen-abr.desktop". The extension must have passed `gueltige_endung`: `substr(1)` throws
// on an empty text.
Orte orte_fuer(const Umgebung& u, std::string_view endung) {
    const std::string name = "wohnumlagen-" + klein(endung.substr(1));
    return {mime_typ(endung), name + ".desktop", u.daten / "mime" / "packages" / (name + ".xml"),
            u.daten / "applications" / (name + ".desktop"), u.konfiguration / "mimeapps.list"};
}

// Enough for text between tags; quotes are not escaped, so it does not serve for attribute values.
std::string xml_text(std::string_view text) {
    std::string ergebnis;
    for (const char c : text) {
        switch (c) {
        case '&':
            ergebnis += "&amp;";
            break;
        case '<':
            ergebnis += "&lt;";
            break;
        case '>':
            ergebnis += "&gt;";
            break;
        default:
            ergebnis.push_back(c);
        }
    }
    return ergebnis;
}

// A string value of a desktop entry: backslash and control characters escaped.
std::string desktop_text(std::string_view text) {
    std::string ergebnis;
    for (const char c : text) {
        switch (c) {
        case '\\':
            ergebnis += "\\\\";
            break;
        case '\n':
            ergebnis += "\\n";
            break;
        case '\r':
            ergebnis += "\\r";
            break;
        case '\t':
            ergebnis += "\\t";
            break;
        default:
            ergebnis.push_back(c);
        }
    }
    return ergebnis;
}

// Only the description is free text and needs escaping; the type and the extension have been
// limited to harmless characters before.
std::string paket_text(std::string_view typ, std::string_view endung, std::string_view beschreibung) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
           "  <mime-type type=\"" +
           std::string(typ) +
           "\">\n"
           "    <comment>" +
           xml_text(beschreibung) +
           "</comment>\n"
           "    <glob pattern=\"*" +
           std::string(endung) +
           "\"/>\n"
           "  </mime-type>\n"
           "</mime-info>\n";
}

// `exec_befehl` returns its value fully escaped; passing it through `desktop_text` again would
// double its backslashes once more. `NoDisplay` keeps the entry out of the application menus.
std::string eintrag_text(const fs::path& programmdatei, std::string_view typ, std::string_view beschreibung) {
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=" +
           desktop_text(beschreibung) +
           "\n"
           "Exec=" +
           exec_befehl(programmdatei) +
           "\n"
           "MimeType=" +
           std::string(typ) +
           ";\n"
           "NoDisplay=true\n"
           "Terminal=false\n";
}

// The desktop ids of a mimeapps.list value "a.desktop;b.desktop;".
std::vector<std::string> ids_von(std::string_view wert) {
    std::vector<std::string> ids;
    while (!wert.empty()) {
        const std::size_t ende = wert.find(';');
        // Empty parts are dropped, and a last id without its semicolon still counts:
        // "a.desktop;;b.desktop" gives two ids.
        if (ende != 0) ids.emplace_back(wert.substr(0, ende));
        if (ende == std::string_view::npos) break;
        wert.remove_prefix(ende + 1);
    }
    return ids;
}

// mimeapps.list with our entry first in the type's default list (`unser` true), or with
// it taken out of the list; an emptied list loses its line.
std::string liste_anpassen(std::string_view liste, const Orte& o, bool unser) {
    std::vector<std::string> ids = ids_von(profil_wert(liste, standardabschnitt, o.typ).value_or(""));
    // Takes out every occurrence first, so that adding never leaves a duplicate:
    // "x.desktop;wohnumlagen-abr.desktop;" becomes "wohnumlagen-abr.desktop;x.desktop;". With
    // nothing to take out or add, the text comes back unchanged and `liste_aendern` writes
    // nothing.
    if (std::erase(ids, o.desktop_id) == 0 && !unser) return std::string(liste);
    if (unser) ids.insert(ids.begin(), o.desktop_id);
    if (ids.empty()) return profil_entfernen(liste, standardabschnitt, o.typ);
    std::string wert;
    for (const auto& id : ids)
        wert += id + ";";
    return profil_setzen(liste, standardabschnitt, o.typ, wert, "\n");
}

// Changes mimeapps.list; a file that is there but cannot be read is left alone.
std::optional<Schreibfehler> liste_aendern(const fs::path& liste, const Orte& o, bool unser) {
    std::string alt;
    if (!ExistFile(liste)) {
        if (auto fehler = ordner_anlegen(liste.parent_path())) return fehler;
    } else if (auto gelesen = datei_lesen(liste)) {
        alt = std::move(*gelesen);
    } else {
        return Schreibfehler{"Die Datei kann nicht gelesen werden und wird deshalb nicht überschrieben",
                             liste};
    }
    const std::string neu = liste_anpassen(alt, o, unser);
    if (neu == alt) return std::nullopt;
    return atomar_schreiben(liste, neu);
}

std::optional<Schreibfehler> datei_anlegen(const fs::path& datei, std::string_view inhalt) {
    if (auto fehler = ordner_anlegen(datei.parent_path())) return fehler;
    return atomar_schreiben(datei, inhalt);
}

std::optional<Schreibfehler> datei_entfernen(const fs::path& datei) {
    std::error_code fehler;
    // A file that is already gone is no error for `fs::remove`, so unlinking can be repeated after
    // a partial failure.
    fs::remove(datei, fehler);
    if (!fehler) return std::nullopt;
    return Schreibfehler{"Die Datei kann nicht entfernt werden: " + systemgrund(fehler.value()), datei};
}

// The executable `name` in an absolute folder of `suchpfad`.
std::optional<fs::path> im_suchpfad(std::string_view suchpfad, std::string_view name) {
    while (!suchpfad.empty()) {
        const std::size_t ende = suchpfad.find(':');
        const fs::path ordner = suchpfad.substr(0, ende);
        std::error_code fehler;
        const fs::path kandidat = ordner / name;
        // Relative and empty parts of the search path are passed over, so the result does not
        // depend on the current folder. The test for a regular file is needed because folders can
        // pass `X_OK` too.
        if (ordner.is_absolute() && fs::is_regular_file(kandidat, fehler) &&
            ::access(kandidat.c_str(), X_OK) == 0) {
            return kandidat;
        }
        if (ende == std::string_view::npos) break;
        suchpfad.remove_prefix(ende + 1);
    }
    return std::nullopt;
}

// Waits for the child until the time is up; then it is ended. Either way it is reaped.
void abwarten(pid_t kind, std::chrono::milliseconds frist) {
    // The steady clock keeps the limit right when the system time is changed meanwhile.
    const auto ende = std::chrono::steady_clock::now() + frist;
    int status = 0;
    for (;;) {
        const pid_t fertig = ::waitpid(kind, &status, WNOHANG);
        // `waitpid` gives 0 while the child still runs. An error other than an interruption means
        // there is no child left to wait for.
        if (fertig == kind || (fertig < 0 && errno != EINTR)) return;
        if (std::chrono::steady_clock::now() >= ende) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(kind, SIGKILL);
    // SIGKILL only ends the child; this wait collects it, so that no zombie remains.
    while (::waitpid(kind, &status, 0) < 0 && errno == EINTR) {
    }
}

// Runs the helper program with the folder as its only argument, without a shell, its
// output discarded, and waits for it, at most `frist`. A missing program is no failure.
void hilfsprogramm_starten(std::string_view suchpfad, std::string_view name, const fs::path& ordner,
                           std::chrono::milliseconds frist) {
    if (!ExistFolder(ordner)) return;
    const auto programm = im_suchpfad(suchpfad, name);
    if (!programm) return;
    std::string argument0(name);
    // An absolute path begins with "/", so the helper cannot take it for an option.
    std::string argument1 = fs::absolute(ordner).string();
    // `posix_spawn` wants pointers to writable characters, hence the two strings, which must
    // outlive the call.
    char* argumente[] = {argument0.data(), argument1.data(), nullptr};

    // The child carries out the actions in the order they are added: error output is copied from
    // standard output, which must already lead to /dev/null by then.
    posix_spawn_file_actions_t aktionen;
    if (::posix_spawn_file_actions_init(&aktionen) != 0) return;
    ::posix_spawn_file_actions_addopen(&aktionen, 0, "/dev/null", O_RDONLY, 0);
    ::posix_spawn_file_actions_addopen(&aktionen, 1, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_adddup2(&aktionen, 1, 2);
    pid_t kind = 0;
    if (::posix_spawn(&kind, programm->c_str(), &aktionen, nullptr, argumente, environ) == 0)
        abwarten(kind, frist);
    ::posix_spawn_file_actions_destroy(&aktionen);
}

} // namespace

// Takes the extension with or without its dot: "abr" and ".abr" give the same type.
std::string mime_typ(std::string_view endung) {
    return "application/x-betriebskosten-" + klein(endung.substr(endung.starts_with('.') ? 1 : 0));
}

// "/opt/a$b" is first quoted as "/opt/a\$b" and ends up as "/opt/a\\$b" in the file. The " %f" is
// added last, so its percent sign is not doubled.
std::string exec_befehl(const fs::path& programmdatei) {
    // Inside quotes ", `, $ and \ take a backslash and a literal % is doubled; the string
    // escaping of the whole value then doubles every backslash once more.
    std::string zitiert = "\"";
    for (const char c : programmdatei.string()) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') zitiert.push_back('\\');
        if (c == '%') zitiert.push_back('%');
        zitiert.push_back(c);
    }
    zitiert += "\"";
    return desktop_text(zitiert) + " %f";
}

std::optional<Schreibfehler> endung_verknuepfen(const Umgebung& umgebung, std::string_view endung,
                                                std::string_view beschreibung) {
    if (!gueltige_endung(endung)) return Schreibfehler{"Keine Dateiendung: " + std::string(endung), {}};
    const Orte o = orte_fuer(umgebung, endung);
    if (auto fehler = datei_anlegen(o.paket, paket_text(o.typ, endung, beschreibung))) return fehler;
    if (auto fehler = datei_anlegen(o.eintrag, eintrag_text(umgebung.programmdatei, o.typ, beschreibung)))
        return fehler;
    // The list comes last, so it is not pointed at a desktop entry that could not be written.
    // After a failure the files already written stay; another call writes them again.
    return liste_aendern(o.liste, o, true);
}

std::optional<Schreibfehler> verknuepfung_entfernen(const Umgebung& umgebung, std::string_view endung) {
    if (!gueltige_endung(endung)) return Schreibfehler{"Keine Dateiendung: " + std::string(endung), {}};
    const Orte o = orte_fuer(umgebung, endung);
    if (auto fehler = datei_entfernen(o.paket)) return fehler;
    if (auto fehler = datei_entfernen(o.eintrag)) return fehler;
    // Without this test `liste_aendern` would create the configuration folder just to remove
    // nothing.
    if (!ExistFile(o.liste)) return std::nullopt;
    return liste_aendern(o.liste, o, false);
}

// The helpers run one after the other, so the caller may wait for about twice the time limit.
void desktop_caches_erneuern(const Umgebung& u) {
    hilfsprogramm_starten(u.suchpfad, "update-mime-database", u.daten / "mime", u.hilfsprogramm_frist);
    hilfsprogramm_starten(u.suchpfad, "update-desktop-database", u.daten / "applications",
                          u.hilfsprogramm_frist);
}

bool ist_verknuepft(const Umgebung& umgebung, std::string_view endung) {
    if (!gueltige_endung(endung)) return false;
    const Orte o = orte_fuer(umgebung, endung);
    const auto liste = datei_lesen(o.liste);
    if (!ExistFile(o.eintrag) || !liste) return false;
    const auto ids = ids_von(profil_wert(*liste, standardabschnitt, o.typ).value_or(""));
    // Being somewhere in the list is not enough: with another program's id in front, the answer is
    // false.
    return !ids.empty() && ids.front() == o.desktop_id;
}

} // namespace bk
