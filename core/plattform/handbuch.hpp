// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "plattform/umgebung.hpp"

#include <filesystem>
#include <optional>
#include <vector>

namespace bk {

// Where the manual may lie, in the order it is looked for: in the folder "handbuch" beside the
// program (the build folder), then where an installation puts it, relative to the program:
// <prefix>/share/betriebskosten/handbuch beside <prefix>/bin.
std::vector<std::filesystem::path> handbuch_orte(const Umgebung& umgebung);

// The first of these places that holds the manual.
std::optional<std::filesystem::path> handbuchdatei(const Umgebung& umgebung);

// Where the cover letter's template may lie, in the order it is looked for: the user's own copy
// $XDG_CONFIG_HOME/Wohnumlagen/anschreiben.txt, then "vorlagen/anschreiben.txt" beside the program
// (the build folder), then <prefix>/share/betriebskosten/vorlagen/anschreiben.txt.
std::vector<std::filesystem::path> vorlagen_orte(const Umgebung& umgebung);

} // namespace bk
