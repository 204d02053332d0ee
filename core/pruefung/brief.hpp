// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "einstellungen/vermieter.hpp"
#include "pruefung/pruefung.hpp"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// How much of the landlord's details the cover letter holds. The letter is set in 11 pt
// "Courier New" (2,328 mm a character): the information block from 125 mm to 8 mm before the
// paper's right edge holds 33 characters a line; the sender line above the address, in 8 pt
// (1,693 mm a character), holds 47 from 25 mm to the right edge of the window. A detail may take
// two lines; what is longer is shortened with "…", and the check says so.
namespace bk {

inline constexpr std::size_t infoblock_zeichen = 33;
inline constexpr std::size_t absender_zeichen = 47;
inline constexpr std::size_t angabe_zeilen = 2;

// `text` wrapped after words in lines of `breite` characters; when that takes more than `zeilen`
// lines, cut into lines of `breite` characters, and beyond `breite` × `zeilen` characters the last
// line ends in "…".
std::vector<std::string> angabe_setzen(std::string_view text, std::size_t breite, std::size_t zeilen);

// How many characters of a detail the letter holds: two lines of the information block less the
// words printed with it ("Telefon ", "E-Mail ", the date after the place).
std::size_t briefplatz(std::string Vermieter::*angabe);
// The same for the sender line, which joins name, street and town.
inline constexpr std::size_t absenderplatz = absender_zeichen * angabe_zeilen;

// The sender line of the window envelope: name, street and town, joined by " · ".
std::string absenderzeile(const Vermieter& v);

// One warning for each detail of the landlord that the letter has to shorten: which detail, how
// many characters it has and how many fit. Warnings name no field: the details are settings.
std::vector<Befund> briefangaben_pruefen(const Vermieter& v);

} // namespace bk
