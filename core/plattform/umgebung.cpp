// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "plattform/umgebung.hpp"

#include <cstdlib>
#include <system_error>

#include <pwd.h>
#include <unistd.h>

namespace bk {
namespace fs = std::filesystem;

namespace {

fs::path heimordner() {
    // An empty HOME counts as unset, and the user database is asked instead. When that has no
    // entry either, the path is empty and folders built on it are relative.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* eintrag = ::getpwuid(::getuid()); eintrag && eintrag->pw_dir) return eintrag->pw_dir;
    return {};
}

} // namespace

fs::path xdg_ordner(const char* wert, const fs::path& home, std::string_view standard) {
    // An empty value is not an absolute path, so it leads to the standard folder just as an unset
    // or relative one does.
    if (wert && fs::path(wert).is_absolute()) return wert;
    return home / standard;
}

Umgebung umgebung_des_prozesses() {
    Umgebung u;
    std::error_code fehler;
    // When the link cannot be read, the path stays empty and the error is dropped; the other
    // places are still filled in.
    u.programmdatei = fs::read_symlink("/proc/self/exe", fehler);
    const fs::path home = heimordner();
    u.konfiguration = xdg_ordner(std::getenv("XDG_CONFIG_HOME"), home, ".config");
    u.daten = xdg_ordner(std::getenv("XDG_DATA_HOME"), home, ".local/share");
    if (const char* pfad = std::getenv("PATH")) u.suchpfad = pfad;
    u.datenordner = xdg_ordnerliste(std::getenv("XDG_DATA_DIRS"), "/usr/local/share:/usr/share");
    u.konfigurationsordner = xdg_ordnerliste(std::getenv("XDG_CONFIG_DIRS"), "/etc/xdg");
    return u;
}

std::vector<fs::path> xdg_ordnerliste(const char* wert, std::string_view standard) {
    std::vector<fs::path> ordner;
    std::string_view liste = wert ? std::string_view(wert) : standard;
    while (!liste.empty()) {
        const std::size_t ende = liste.find(':');
        // Empty and relative entries are skipped: "/a::rel:/b" gives /a and /b. For the last entry
        // `ende` is npos, and substr then takes the rest of the list.
        if (const fs::path o(liste.substr(0, ende)); o.is_absolute()) ordner.push_back(o);
        if (ende == std::string_view::npos) break;
        liste.remove_prefix(ende + 1);
    }
    // A value that is set but holds no absolute folder counts as unset. The second call passes
    // null, so it cannot come back to this line and the recursion ends after one step.
    if (ordner.empty() && wert) return xdg_ordnerliste(nullptr, standard);
    return ordner;
}

fs::path einstellungsdatei(const Umgebung& umgebung) {
    return umgebung.konfiguration / "Wohnumlagen" / "registry.reg";
}

fs::path registerordner(const Umgebung& umgebung) {
    return umgebung.daten / "Wohnumlagen" / "WU-Daten";
}

bool ordner_beschreibbar(const fs::path& ordner) {
    std::error_code fehler;
    // Creating or replacing an entry needs the write right and the search right on the folder
    // together. access also refuses a folder on a read-only file system, whatever its mode says.
    return fs::is_directory(ordner, fehler) && ::access(ordner.c_str(), W_OK | X_OK) == 0;
}

} // namespace bk
