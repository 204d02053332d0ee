// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "platform/dateisystem.hpp"
#include "platform/umgebung.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Associates a file extension with the program for the current user, the freedesktop.org
// way: a file type of our own in $XDG_DATA_HOME/mime/packages, a desktop entry for the
// program in $XDG_DATA_HOME/applications, and that entry as the type's default
// application in $XDG_CONFIG_HOME/mimeapps.list. No administrator rights are needed.
namespace bk {

// The file type of an extension: ".abr" gives "application/x-betriebskosten-abr".
std::string mime_typ(std::string_view endung);

// The value of the desktop entry's Exec key: the program path in quotes, escaped as the
// Desktop Entry rules ask, then the placeholder of the file to open.
std::string exec_befehl(const std::filesystem::path& programmdatei);

// Writes the file type (with `beschreibung` as its description and the desktop entry's
// name), the desktop entry for `umgebung.programmdatei` and the default application;
// each step only when the ones before succeeded. The other lines of mimeapps.list stay.
// Returns the first failure, with its file. `endung` is a dot and letters or digits,
// such as ".abr"; anything else fails.
std::optional<Schreibfehler> endung_verknuepfen(const Umgebung& umgebung, std::string_view endung,
                                                std::string_view beschreibung);

// Removes what `endung_verknuepfen` wrote: the two files and the program's entry as the
// type's default application. Returns the first failure, with its file.
std::optional<Schreibfehler> verknuepfung_entfernen(const Umgebung& umgebung, std::string_view endung);

// Refreshes the desktop's caches after either of the two, where `update-mime-database` and
// `update-desktop-database` are found in `umgebung.suchpfad`; each may run for
// `umgebung.hilfsprogramm_frist`. Failures pass silently.
void desktop_caches_erneuern(const Umgebung& umgebung);

// True when the program's desktop entry is there and is the type's default application.
bool ist_verknuepft(const Umgebung& umgebung, std::string_view endung);

} // namespace bk
