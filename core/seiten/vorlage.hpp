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

// The placeholders a block may hold; any other text in braces is an error of the template.
inline constexpr std::string_view vorlagenplatzhalter[] = {
    "zeitraum", "mieter", "betrag", "zahlungsziel", "iban", "bank", "kontoinhaber", "vermieter"};

// A cover letter takes a few KiB; a larger template is refused rather than printed on
// thousands of pages.
inline constexpr std::size_t vorlage_hoechstgroesse = 64 * 1024;

struct Vorlagenergebnis {
    std::optional<Briefvorlage> vorlage;
    // What is wrong with the text: a missing block, a line outside any block, a placeholder that
    // is unknown or not closed (with its line and text), a text over `vorlage_hoechstgroesse`.
    std::string fehler;
};

// Reads a template's text (UTF-8, with or without its byte-order mark, or UTF-16 with its mark
// as Windows editors save it; LF or CR LF line ends).
Vorlagenergebnis vorlage_lesen(std::string_view text);

// The first template of `vorlagen_orte` there is, read; the error names the file, or all places
// looked at when there is none.
Vorlagenergebnis vorlage_laden(const Umgebung& umgebung);

// `block` with every placeholder replaced by its value; one without a value stays as written.
std::string einsetzen(std::string_view block, const std::map<std::string, std::string, std::less<>>& werte);

} // namespace bk
