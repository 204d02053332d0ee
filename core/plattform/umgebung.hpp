// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bk {

// Where the program file lies and where the desktop keeps the user's files. The settings
// store, the tenant register and the file-type association take these places as a
// parameter; only `umgebung_des_prozesses` looks at the running process.
struct Umgebung {
    std::filesystem::path programmdatei; // absolute path of the program file
    std::filesystem::path konfiguration; // $XDG_CONFIG_HOME, else ~/.config
    std::filesystem::path daten;         // $XDG_DATA_HOME, else ~/.local/share
    std::string suchpfad;                // $PATH: where helper programs are looked for
    // How long a helper program (such as update-mime-database) may run before it is ended.
    std::chrono::milliseconds hilfsprogramm_frist{10'000};
    // The system's folders of the desktop: $XDG_DATA_DIRS (where installed menu entries lie)
    // and $XDG_CONFIG_DIRS, each in the order it counts.
    std::vector<std::filesystem::path> datenordner{};
    std::vector<std::filesystem::path> konfigurationsordner{};

    std::filesystem::path programmordner() const { return programmdatei.parent_path(); }
    // The program file's name without its extension.
    std::string programmname() const { return programmdatei.stem().string(); }
};

// Where the settings store lies: $XDG_CONFIG_HOME/Wohnumlagen/registry.reg.
std::filesystem::path einstellungsdatei(const Umgebung& umgebung);

// Where the tenant register lies: $XDG_DATA_HOME/Wohnumlagen/WU-Daten. It is the
// user's own, kept when the program is rebuilt, moved or installed anew.
std::filesystem::path registerordner(const Umgebung& umgebung);

// The places of the running program: /proc/self/exe and the environment.
Umgebung umgebung_des_prozesses();

// A list of XDG folders such as $XDG_DATA_DIRS: its absolute folders, else those of `standard`.
std::vector<std::filesystem::path> xdg_ordnerliste(const char* wert, std::string_view standard);

// An XDG base folder: `wert` when it is set to an absolute path (relative ones are
// ignored, as the XDG base directory rules say), else `home` / `standard`.
std::filesystem::path xdg_ordner(const char* wert, const std::filesystem::path& home,
                                 std::string_view standard);

// True when the program may create and replace files in this existing folder.
bool ordner_beschreibbar(const std::filesystem::path& ordner);

} // namespace bk
