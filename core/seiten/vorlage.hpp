// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "plattform/umgebung.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>

// The text blocks of the cover letter, read from a template file the user may edit: each block
// begins with its name in brackets ("[betreff]") and runs to the next; lines beginning with "#"
// are comments. The lines of a block join into one paragraph; an empty line starts another.
// Placeholders in braces ("{betrag}") are filled in when the letter is made.
namespace bk {

struct Briefvorlage {
    std::map<std::string, std::string, std::less<>> bloecke;
};

// The blocks every template must have.
inline constexpr std::string_view vorlagenbloecke[] = {"betreff",   "anrede",       "nachzahlung",
                                                       "guthaben",  "ausgeglichen", "belege",
                                                       "anpassung", "gruss",        "anlagen"};

struct Vorlagenergebnis {
    std::optional<Briefvorlage> vorlage;
    std::string fehler; // what is wrong with the text: a missing block, a line outside any block
};

// Reads a template's text (UTF-8, LF or CR LF line ends).
Vorlagenergebnis vorlage_lesen(std::string_view text);

// The first template of `vorlagen_orte` there is, read; the error names the file, or all places
// looked at when there is none.
Vorlagenergebnis vorlage_laden(const Umgebung& umgebung);

// `block` with every known placeholder replaced by its value; an unknown one stays as written.
std::string einsetzen(std::string_view block, const std::map<std::string, std::string, std::less<>>& werte);

} // namespace bk
