// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "plattform/dateisystem.hpp"
#include "plattform/umgebung.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Associates a file extension with the program for the current user, the freedesktop.org
// way: a file type of our own in $XDG_DATA_HOME/mime/packages, a desktop entry for the
// program in $XDG_DATA_HOME/applications, and that entry as the type's default
// application in $XDG_CONFIG_HOME/mimeapps.list. No administrator rights are needed. Where
// an installed menu entry of the program starts this program, that entry is made the default
// instead, and the user gets no entry of his own.
namespace bk {

// The installed menu entry of the program.
inline constexpr std::string_view installierter_eintrag = "de.wohnumlagen.Betriebskosten.desktop";

// Which program the desktop opens files of an extension with, chosen by the freedesktop.org
// rules: the first installed default of the mimeapps.list files in the order they count,
// else the first application associated with the type that is not removed from it.
struct Zuordnung {
    enum class Stand {
        keine,            // no application opens these files
        dieses_programm,  // the running program
        fehlt,            // an entry of ours whose program is gone
        andere_kopie,     // an entry of ours that starts another copy of the program
        anderes_programm, // another application, chosen by the user
    };
    Stand stand = Stand::keine;
    std::string desktop_id;         // the entry in effect
    std::filesystem::path programm; // what its Exec key starts, found in the search path
};
Zuordnung zuordnung_in_kraft(const Umgebung& umgebung, std::string_view endung);

// The program that the Exec key of a desktop entry starts: its first argument, unquoted and
// unescaped as the Desktop Entry rules say, looked for in `suchpfad` when it names no folder.
std::filesystem::path exec_programm(std::string_view exec, std::string_view suchpfad);

// The file type of an extension: ".abr" gives "application/x-betriebskosten-abr".
std::string mime_typ(std::string_view endung);

// The value of the desktop entry's Exec key: the program path in quotes, escaped as the
// Desktop Entry rules ask, then the placeholder of the file to open.
std::string exec_befehl(const std::filesystem::path& programmdatei);

// Writes the file type (with `beschreibung` as its description and the desktop entry's
// name), the desktop entry for `umgebung.programmdatei` and the default application;
// each step only when the ones before succeeded. The other lines of mimeapps.list stay.
// Where an installed entry of ours starts this program, it becomes the default instead, and
// a file type and an entry the user has of ours go. Either way an association of ours that
// starts a program that is gone, or another copy, is replaced.
// Returns the first failure, with its file. `endung` is a dot and letters or digits,
// such as ".abr"; anything else fails.
std::optional<Schreibfehler> endung_verknuepfen(const Umgebung& umgebung, std::string_view endung,
                                                std::string_view beschreibung);

// Removes what `endung_verknuepfen` wrote: the two files and our entries as the type's
// default application. Should an installed entry of ours still open these files, the type is
// removed from it for this user. Returns the first failure, with its file.
std::optional<Schreibfehler> verknuepfung_entfernen(const Umgebung& umgebung, std::string_view endung);

// Refreshes the desktop's caches after either of the two, where `update-mime-database` and
// `update-desktop-database` are found in `umgebung.suchpfad`; each may run for
// `umgebung.hilfsprogramm_frist`. Failures pass silently.
void desktop_caches_erneuern(const Umgebung& umgebung);

// True when the association in effect opens files of the extension with this program.
bool ist_verknuepft(const Umgebung& umgebung, std::string_view endung);

} // namespace bk
