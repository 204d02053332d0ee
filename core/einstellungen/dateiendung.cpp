// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "einstellungen/dateiendung.hpp"

#include "plattform/dateisystem.hpp"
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

// Links a file extension to this program on a freedesktop.org desktop and works out which
// application would open such a file. Linking writes a MIME package and a desktop entry, then
// names that entry in the user's mimeapps.list; if an installed entry already starts this program,
// the user's two files are removed and the list names the installed one. The query reads the lists
// and entry folders afresh, picks an entry and compares its Exec program with the running one.
// Nothing is remembered between calls, and linking or unlinking does not refresh the desktop's
// caches: the caller does that afterwards with `desktop_caches_erneuern`.
constexpr std::string_view standardabschnitt = "Default Applications";
constexpr std::string_view hinzugefuegt = "Added Associations";
constexpr std::string_view entfernt = "Removed Associations";

// Accepts a dot followed by ASCII letters and digits: ".ab1" passes, while ".", "ab" and ".a/b" do
// not. File names, the XML glob and the MIME type take the extension unescaped, so the public
// functions that touch files check it here first.
bool gueltige_endung(std::string_view endung) {
    return endung.size() > 1 && endung.front() == '.' &&
           std::all_of(endung.begin() + 1, endung.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
           });
}

// Changes ASCII letters only and ignores the locale, so the derived type and file names are the
// same on every system.
std::string klein(std::string_view text) {
    std::string ergebnis(text);
    for (char& c : ergebnis) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return ergebnis;
}

struct Orte {
    std::string typ;
    // The entry's file name without a folder, which is also how mimeapps.list refers to it.
    std::string desktop_id;
    fs::path paket;   // the file type's description for the MIME database
    fs::path eintrag; // the desktop entry
    fs::path liste;   // mimeapps.list
};

// Needs an extension that passed `gueltige_endung`, because the first character is dropped as the
// dot. Case is folded: ".AB" and ".ab" share wohnumlagen-ab.desktop and wohnumlagen-ab.xml, so
// linking one replaces the files of the other.
Orte orte_fuer(const Umgebung& u, std::string_view endung) {
    const std::string name = "wohnumlagen-" + klein(endung.substr(1));
    return {mime_typ(endung), name + ".desktop", u.daten / "mime" / "packages" / (name + ".xml"),
            u.daten / "applications" / (name + ".desktop"), u.konfiguration / "mimeapps.list"};
}

// Enough for text between tags; quotes stay as they are, so the result does not belong in an
// attribute value.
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

// Only the description is free text and needs escaping; type and extension go into attributes as
// they are and rely on the earlier check of the extension.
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

// `exec_befehl` already returns the value with its string escapes, so it must not pass through
// `desktop_text` a second time. NoDisplay keeps the entry out of the menus while it can still open
// files.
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
    // Empty items are dropped and the last semicolon is optional: ";a.desktop;;b.desktop" gives
    // two ids. MimeType values have the same form and are split here too.
    std::vector<std::string> ids;
    while (!wert.empty()) {
        const std::size_t ende = wert.find(';');
        if (ende != 0) ids.emplace_back(wert.substr(0, ende));
        if (ende == std::string_view::npos) break;
        wert.remove_prefix(ende + 1);
    }
    return ids;
}

// The type's list `abschnitt` of mimeapps.list with `ids` in it; an emptied list loses its line.
std::string liste_setzen(std::string_view liste, std::string_view abschnitt, std::string_view typ,
                         const std::vector<std::string>& ids) {
    // Compares the parsed ids instead of the text, so a list that differs only in its semicolons
    // is not rewritten. A missing key equals an empty list and needs no removal. Returning the
    // text unchanged is what lets `liste_aendern` skip the write.
    if (ids_von(profil_wert(liste, abschnitt, typ).value_or("")) == ids) return std::string(liste);
    if (ids.empty()) return profil_entfernen(liste, abschnitt, typ);
    std::string wert;
    for (const auto& id : ids)
        wert += id + ";";
    return profil_setzen(liste, abschnitt, typ, wert, "\n");
}

// mimeapps.list with our entries taken out of the type's default list and `zuerst` put at its
// head; `zuerst` is no longer removed from the type, `sperren` is.
std::string liste_anpassen(std::string_view liste, const Orte& o, const std::optional<std::string>& zuerst,
                           const std::optional<std::string>& sperren) {
    // Both the user's entry and the installed one are taken out before one is put back. Linking
    // twice therefore leaves no duplicate, and a change from one to the other leaves no stale id
    // behind.
    const auto ohne_unsere = [&](std::vector<std::string> ids) {
        std::erase(ids, o.desktop_id);
        std::erase(ids, installierter_eintrag);
        return ids;
    };
    std::vector<std::string> standard =
        ohne_unsere(ids_von(profil_wert(liste, standardabschnitt, o.typ).value_or("")));
    // With "x.desktop;" stored and our id as `zuerst`, the list becomes our id followed by
    // x.desktop, so the former default remains as the next choice.
    if (zuerst) standard.insert(standard.begin(), *zuerst);
    std::string neu = liste_setzen(liste, standardabschnitt, o.typ, standard);
    // Read from `neu`, not from `liste`: the second edit has to build on the first, or the new
    // default list would be lost.
    std::vector<std::string> gesperrt = ids_von(profil_wert(neu, entfernt, o.typ).value_or(""));
    // Without `zuerst`, when unlinking, a removal already recorded for our entries stays in force.
    if (zuerst) gesperrt = ohne_unsere(std::move(gesperrt));
    if (sperren && std::find(gesperrt.begin(), gesperrt.end(), *sperren) == gesperrt.end())
        gesperrt.push_back(*sperren);
    return liste_setzen(neu, entfernt, o.typ, gesperrt);
}

// Changes mimeapps.list; a file that is there but cannot be read is left alone.
std::optional<Schreibfehler> liste_aendern(const fs::path& liste, const Orte& o,
                                           const std::optional<std::string>& zuerst,
                                           const std::optional<std::string>& sperren = std::nullopt) {
    std::string alt;
    // A missing file counts as empty text. Its folder is created first so that the write below has
    // a place to go.
    if (!ExistFile(liste)) {
        if (auto fehler = ordner_anlegen(liste.parent_path())) return fehler;
    } else if (auto gelesen = datei_lesen(liste)) {
        alt = std::move(*gelesen);
    } else {
        return Schreibfehler{"Die Datei kann nicht gelesen werden und wird deshalb nicht überschrieben",
                             liste};
    }
    const std::string neu = liste_anpassen(alt, o, zuerst, sperren);
    // Equal text means no write, so a list that already fits keeps its file untouched, and no
    // empty file appears where there was none.
    if (neu == alt) return std::nullopt;
    return atomar_schreiben(liste, neu);
}

std::optional<Schreibfehler> datei_anlegen(const fs::path& datei, std::string_view inhalt) {
    if (auto fehler = ordner_anlegen(datei.parent_path())) return fehler;
    return atomar_schreiben(datei, inhalt);
}

// Removing a file that does not exist is no error for `fs::remove`, so callers may call this
// without checking first.
std::optional<Schreibfehler> datei_entfernen(const fs::path& datei) {
    std::error_code fehler;
    fs::remove(datei, fehler);
    if (!fehler) return std::nullopt;
    return Schreibfehler{"Die Datei kann nicht entfernt werden: " + systemgrund(fehler.value()), datei};
}

// The executable `name` in an absolute folder of `suchpfad`.
std::optional<fs::path> im_suchpfad(std::string_view suchpfad, std::string_view name) {
    // Empty and relative items are skipped, so the current folder is never searched by way of the
    // path. A candidate must be a regular file as well as executable, since folders usually carry
    // the execute bit too.
    while (!suchpfad.empty()) {
        const std::size_t ende = suchpfad.find(':');
        const fs::path ordner = suchpfad.substr(0, ende);
        std::error_code fehler;
        const fs::path kandidat = ordner / name;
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
    // The steady clock keeps the deadline right when the system time is changed while waiting.
    const auto ende = std::chrono::steady_clock::now() + frist;
    int status = 0;
    for (;;) {
        const pid_t fertig = ::waitpid(kind, &status, WNOHANG);
        // With WNOHANG a result of 0 means the child is still running. An error other than an
        // interruption means there is no child left to wait for, so polling on would be pointless.
        if (fertig == kind || (fertig < 0 && errno != EINTR)) return;
        if (std::chrono::steady_clock::now() >= ende) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(kind, SIGKILL);
    // The killed child still has to be collected or it would stay behind as a zombie; a signal may
    // interrupt this wait, hence the loop.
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
    // The argument array wants writable character pointers, so these two strings own the text and
    // must live until the spawn call has returned.
    std::string argument0(name);
    std::string argument1 = fs::absolute(ordner).string();
    char* argumente[] = {argument0.data(), argument1.data(), nullptr};

    posix_spawn_file_actions_t aktionen;
    // File actions run in the order they are added: descriptor 1 must already lead to /dev/null
    // when descriptor 2 becomes its copy.
    if (::posix_spawn_file_actions_init(&aktionen) != 0) return;
    ::posix_spawn_file_actions_addopen(&aktionen, 0, "/dev/null", O_RDONLY, 0);
    ::posix_spawn_file_actions_addopen(&aktionen, 1, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_adddup2(&aktionen, 1, 2);
    pid_t kind = 0;
    if (::posix_spawn(&kind, programm->c_str(), &aktionen, nullptr, argumente, environ) == 0)
        abwarten(kind, frist);
    ::posix_spawn_file_actions_destroy(&aktionen);
}

// The mimeapps.list files in the order they count, the user's first.
std::vector<fs::path> mimeapps_listen(const Umgebung& u) {
    // An empty base path is left out, since appending to it would give a relative path that is
    // looked up in the current folder. `anwendung_in_kraft` takes the first usable default it
    // meets, so this order decides the result.
    std::vector<fs::path> listen;
    if (!u.konfiguration.empty()) listen.push_back(u.konfiguration / "mimeapps.list");
    for (const fs::path& ordner : u.konfigurationsordner)
        listen.push_back(ordner / "mimeapps.list");
    if (!u.daten.empty()) listen.push_back(u.daten / "applications" / "mimeapps.list");
    for (const fs::path& ordner : u.datenordner)
        listen.push_back(ordner / "applications" / "mimeapps.list");
    return listen;
}

// The folders of desktop entries, the user's first.
std::vector<fs::path> anwendungsordner(const Umgebung& u, bool mit_benutzer = true) {
    // Without `mit_benutzer` only the shared data folders remain, which is how
    // `installiert_fuer_dieses_programm` looks past the user's own entries.
    std::vector<fs::path> ordner;
    if (mit_benutzer && !u.daten.empty()) ordner.push_back(u.daten / "applications");
    for (const fs::path& o : u.datenordner)
        ordner.push_back(o / "applications");
    return ordner;
}

// A key of a desktop entry's main group.
std::optional<std::string> desktop_wert(std::string_view inhalt, std::string_view schluessel) {
    // Returns the first match as written, with its escapes intact; `exec_programm` undoes them for
    // Exec.
    bool hauptgruppe = false;
    while (!inhalt.empty()) {
        const std::size_t ende = inhalt.find('\n');
        std::string_view zeile = inhalt.substr(0, ende);
        // The line is cut off before any `continue` below, so each pass makes progress; a last
        // line without a newline empties the text.
        inhalt.remove_prefix(ende == std::string_view::npos ? inhalt.size() : ende + 1);
        if (zeile.ends_with('\r')) zeile.remove_suffix(1);
        if (zeile.starts_with('[')) {
            // Other groups, such as those for desktop actions, may have an Exec of their own,
            // which must not be mistaken for the main one.
            hauptgruppe = zeile == "[Desktop Entry]";
        } else if (hauptgruppe) {
            const std::size_t gleich = zeile.find('=');
            if (gleich == std::string_view::npos) continue;
            std::string_view name = zeile.substr(0, gleich);
            while (name.ends_with(' '))
                name.remove_suffix(1);
            if (name != schluessel) continue;
            std::string_view wert = zeile.substr(gleich + 1);
            while (wert.starts_with(' '))
                wert.remove_prefix(1);
            return std::string(wert);
        }
    }
    return std::nullopt;
}

// Carries the entry's text along with its id, so that further keys can be read without opening the
// file again.
struct Anwendung {
    std::string id;
    std::string inhalt;
};

// The installed desktop entry of that id in the first of `ordner` that has it; an entry
// marked hidden counts as removed.
std::optional<Anwendung> anwendung(const std::vector<fs::path>& ordner, const std::string& id) {
    // The first folder that has the file decides, even if that file is hidden or unreadable: the
    // search does not go on. A user's entry with Hidden=true thus masks an installed one of the
    // same name.
    for (const fs::path& o : ordner) {
        if (!ExistFile(o / id)) continue;
        auto inhalt = datei_lesen(o / id);
        if (!inhalt || desktop_wert(*inhalt, "Hidden") == "true") return std::nullopt;
        return Anwendung{id, std::move(*inhalt)};
    }
    return std::nullopt;
}

bool oeffnet_typ(const Anwendung& a, std::string_view typ) {
    const auto typen = ids_von(desktop_wert(a.inhalt, "MimeType").value_or(""));
    return std::find(typen.begin(), typen.end(), typ) != typen.end();
}

// The application the desktop chooses for the type.
std::optional<Anwendung> anwendung_in_kraft(const Umgebung& u, std::string_view typ) {
    // Three stages: the default lists in order, then the added associations, then all entries
    // whose MimeType names the type. A default whose entry is not found is passed over, but one
    // that is found wins at once, without a look at the removed ids or at its MimeType.
    const std::vector<fs::path> ordner = anwendungsordner(u);
    std::vector<std::string> gesperrt, weitere;
    for (const fs::path& liste : mimeapps_listen(u)) {
        const auto inhalt = datei_lesen(liste);
        if (!inhalt) continue;
        for (const std::string& id : ids_von(profil_wert(*inhalt, standardabschnitt, typ).value_or(""))) {
            if (auto a = anwendung(ordner, id)) return a;
        }
        for (auto& id : ids_von(profil_wert(*inhalt, entfernt, typ).value_or("")))
            gesperrt.push_back(std::move(id));
        for (auto& id : ids_von(profil_wert(*inhalt, hinzugefuegt, typ).value_or("")))
            weitere.push_back(std::move(id));
    }
    // Holds the removals of all lists together, so an id removed in one list is also barred when a
    // different list adds it.
    const auto frei = [&](const std::string& id) {
        return std::find(gesperrt.begin(), gesperrt.end(), id) == gesperrt.end();
    };
    for (const std::string& id : weitere) {
        if (!frei(id)) continue;
        if (auto a = anwendung(ordner, id)) return a;
    }
    for (const fs::path& o : ordner) {
        std::error_code fehler;
        std::vector<std::string> ids;
        // With the error code a missing folder gives an empty range instead of an exception.
        for (const auto& e : fs::directory_iterator(o, fehler)) {
            if (e.path().extension() == ".desktop") ids.push_back(e.path().filename().string());
        }
        // Directory order is unspecified; sorting makes the choice among several suitable entries
        // repeatable.
        std::sort(ids.begin(), ids.end());
        for (const std::string& id : ids) {
            if (!frei(id)) continue;
            // Looks the id up through all folders again instead of opening the file just found, so
            // a user's entry of the same name replaces the installed one here as well.
            if (auto a = anwendung(ordner, id); a && oeffnet_typ(*a, typ)) return a;
        }
    }
    return std::nullopt;
}

bool dasselbe_programm(const fs::path& a, const fs::path& b) {
    // The comparison of the paths as text also works for files that no longer exist; `equivalent`
    // then recognises links to the same file, and an error there counts as different.
    if (a.lexically_normal() == b.lexically_normal()) return true;
    std::error_code fehler;
    return fs::equivalent(a, b, fehler);
}

// An installed entry of ours, outside the user's folder, that starts this program.
std::optional<std::string> installiert_fuer_dieses_programm(const Umgebung& u, const Orte& o) {
    // The user's folder must stay out of this search: `endung_verknuepfen` deletes the user's
    // entry when an id comes back, and the list would then name an entry that is gone.
    for (const std::string& id : {std::string(installierter_eintrag), o.desktop_id}) {
        const auto a = anwendung(anwendungsordner(u, false), id);
        if (!a || !oeffnet_typ(*a, o.typ)) continue;
        if (dasselbe_programm(exec_programm(desktop_wert(a->inhalt, "Exec").value_or(""), u.suchpfad),
                              u.programmdatei)) {
            return id;
        }
    }
    return std::nullopt;
}

} // namespace

// The dot is optional and case does not matter: ".AB" and "ab" both give
// application/x-betriebskosten-ab.
std::string mime_typ(std::string_view endung) {
    return "application/x-betriebskosten-" + klein(endung.substr(endung.starts_with('.') ? 1 : 0));
}

std::string exec_befehl(const fs::path& programmdatei) {
    // Inside quotes ", `, $ and \ take a backslash and a literal % is doubled; the string
    // escaping of the whole value then doubles every backslash once more.
    std::string zitiert = "\"";
    // For /opt/a$b the quoting gives "/opt/a\$b", and the string escaping then makes "/opt/a\\$b"
    // of it. A backslash in the path ends up as four.
    for (const char c : programmdatei.string()) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') zitiert.push_back('\\');
        if (c == '%') zitiert.push_back('%');
        zitiert.push_back(c);
    }
    zitiert += "\"";
    // The field code for the opened file stands outside the quotes, because the desktop does not
    // expand it reliably inside them.
    return desktop_text(zitiert) + " %f";
}

fs::path exec_programm(std::string_view exec, std::string_view suchpfad) {
    // The string escapes of the value first, then the quoting of the argument.
    std::string wert;
    // Undoes `desktop_text`: "/opt/a\\$b" becomes "/opt/a\$b", and the quoting below then yields
    // /opt/a$b. A backslash at the very end has nothing to escape and is kept.
    for (std::size_t i = 0; i < exec.size(); ++i) {
        if (exec[i] != '\\' || i + 1 == exec.size()) {
            wert.push_back(exec[i]);
            continue;
        }
        switch (const char c = exec[++i]) {
        case 's':
            wert += ' ';
            break;
        case 'n':
            wert += '\n';
            break;
        case 't':
            wert += '\t';
            break;
        case 'r':
            wert += '\r';
            break;
        case '\\':
            wert += '\\';
            break;
        default: // no escape of the string: the quoting of the argument reads it
            wert += '\\';
            wert += c;
        }
    }
    // A quoted program runs to the closing quote and may contain spaces, an unquoted one ends at
    // the next space. Arguments after it are ignored.
    std::size_t i = wert.find_first_not_of(' ');
    std::string programm;
    if (i != std::string::npos && wert[i] == '"') {
        for (++i; i < wert.size() && wert[i] != '"'; ++i) {
            if (wert[i] == '\\' && i + 1 < wert.size()) ++i;
            programm.push_back(wert[i]);
        }
    } else if (i != std::string::npos) {
        programm = wert.substr(i, wert.find(' ', i) - i);
    }
    // Searching on from p + 1 steps over the percent sign that was kept, so "%%%%" shrinks to "%%"
    // and not to "%".
    for (std::size_t p = programm.find("%%"); p != std::string::npos; p = programm.find("%%", p + 1))
        programm.erase(p, 1);
    // A name with a slash is taken as a path. A bare name is looked up in `suchpfad` and comes
    // back unchanged if it is not there, so the result may be relative.
    if (programm.find('/') != std::string::npos) return programm;
    return im_suchpfad(suchpfad, programm).value_or(fs::path(programm));
}

// An extension that fails the check, or a type that no application opens, gives back the default
// `Zuordnung`.
Zuordnung zuordnung_in_kraft(const Umgebung& umgebung, std::string_view endung) {
    Zuordnung z;
    if (!gueltige_endung(endung)) return z;
    const Orte o = orte_fuer(umgebung, endung);
    const auto a = anwendung_in_kraft(umgebung, o.typ);
    if (!a) return z;
    z.desktop_id = a->id;
    z.programm = exec_programm(desktop_wert(a->inhalt, "Exec").value_or(""), umgebung.suchpfad);
    std::error_code fehler;
    // The order of these cases matters. The program is compared first, so even an entry with a
    // foreign id counts as ours if it starts this program. Past the second case the id is one of
    // ours, and the question is only whether its program is gone or is another copy.
    if (dasselbe_programm(z.programm, umgebung.programmdatei)) {
        z.stand = Zuordnung::Stand::dieses_programm;
    } else if (a->id != o.desktop_id && a->id != installierter_eintrag) {
        z.stand = Zuordnung::Stand::anderes_programm;
    } else if (!z.programm.is_absolute() || !fs::exists(z.programm, fehler)) {
        z.stand = Zuordnung::Stand::fehlt;
    } else {
        z.stand = Zuordnung::Stand::andere_kopie;
    }
    return z;
}

std::optional<Schreibfehler> endung_verknuepfen(const Umgebung& umgebung, std::string_view endung,
                                                std::string_view beschreibung) {
    if (!gueltige_endung(endung)) return Schreibfehler{"Keine Dateiendung: " + std::string(endung), {}};
    const Orte o = orte_fuer(umgebung, endung);
    if (const auto installiert = installiert_fuer_dieses_programm(umgebung, o)) {
        // The installed entry serves; an entry of the user's own would outlive the program.
        if (auto fehler = datei_entfernen(o.paket)) return fehler;
        if (auto fehler = datei_entfernen(o.eintrag)) return fehler;
        return liste_aendern(o.liste, o, *installiert);
    }
    // The list comes last, so it names our entry only once that entry has been written. A failure
    // on the way returns at once and leaves the files written before it in place.
    if (auto fehler = datei_anlegen(o.paket, paket_text(o.typ, endung, beschreibung))) return fehler;
    if (auto fehler = datei_anlegen(o.eintrag, eintrag_text(umgebung.programmdatei, o.typ, beschreibung)))
        return fehler;
    return liste_aendern(o.liste, o, o.desktop_id);
}

std::optional<Schreibfehler> verknuepfung_entfernen(const Umgebung& umgebung, std::string_view endung) {
    if (!gueltige_endung(endung)) return Schreibfehler{"Keine Dateiendung: " + std::string(endung), {}};
    // The files and the default go first; the closing query reads the disk again and so sees what
    // the desktop would choose without them.
    const Orte o = orte_fuer(umgebung, endung);
    if (auto fehler = datei_entfernen(o.paket)) return fehler;
    if (auto fehler = datei_entfernen(o.eintrag)) return fehler;
    // Checked here because `liste_aendern` would otherwise create the folder for a list that has
    // nothing to remove.
    if (ExistFile(o.liste)) {
        if (auto fehler = liste_aendern(o.liste, o, std::nullopt)) return fehler;
    }
    // An installed entry of ours still opens the files: the type is removed from it.
    if (const Zuordnung z = zuordnung_in_kraft(umgebung, endung);
        z.stand == Zuordnung::Stand::dieses_programm)
        return liste_aendern(o.liste, o, std::nullopt, z.desktop_id);
    return std::nullopt;
}

// Runs the two programs one after the other and blocks meanwhile, in the worst case for about
// twice `hilfsprogramm_frist`. Failures are not reported, and only the databases in the user's
// data folder are rebuilt.
void desktop_caches_erneuern(const Umgebung& u) {
    hilfsprogramm_starten(u.suchpfad, "update-mime-database", u.daten / "mime", u.hilfsprogramm_frist);
    hilfsprogramm_starten(u.suchpfad, "update-desktop-database", u.daten / "applications",
                          u.hilfsprogramm_frist);
}

// Asks what the desktop would choose, not whether our files exist, so it turns false once another
// application becomes the default.
bool ist_verknuepft(const Umgebung& umgebung, std::string_view endung) {
    return zuordnung_in_kraft(umgebung, endung).stand == Zuordnung::Stand::dieses_programm;
}

} // namespace bk
