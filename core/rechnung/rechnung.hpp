// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "arbeitsmappe/arbeitsmappe.hpp"

#include <cstddef>
#include <string>
#include <string_view>

// The invoice of one tenant sheet as fixed-width text for a monospaced font.
namespace bk {

struct Rechnungstext {
    // Four lines separated by CR LF, without a line end after the last.
    std::string kopf;
    // Lines that each end in CR LF.
    std::string rumpf;
    // The page "Heizkosten- und CO2-Aufteilung" that follows the invoice, lines that each
    // end in CR LF; empty when there is none.
    std::string heizseite;
    // Why the sheet has no invoice: its meter readings are wrong, so that its consumption and
    // every amount from it are not computable. The texts are then empty; nothing is printed.
    std::string fehler;
};

// An amount in euros as the invoice prints it: a plain number with fewer than two decimals
// gets them ("104,9" is "104,90", "250" is "250,00"); any other text, and a number with more
// decimals, is printed as it stands. The field keeps its own text.
std::string euro(std::string_view text);

// `text` right-aligned in `breite` characters; a longer text is never cut.
std::string festlang(std::string_view text, int breite);
// The same, left-aligned.
std::string festlang_l(std::string_view text, int breite);

// Lays out the invoice of sheet i from the fields as they stand now, or says why there is none. `objekt` is
// the object designation, the main window's title.
Rechnungstext rechnung_erstellen(const Arbeitsmappe& mappe, int i, std::string_view objekt);

// Characters that one printed line of 12 pt "Courier New" holds: a character is 7.2 pt
// (2.54 mm) wide, and an A4 page with side margins of 12 and 8 mm (those of the PDF
// invoice; a printer's printable area is no narrower) leaves 190 mm.
inline constexpr std::size_t zeichen_je_druckzeile = 74;

// The object designation: the one line that names the building being settled, the main
// window's title and the second header line of every invoice.
std::string objektbezeichnung(std::string_view adresse);

// How the building's address fits the printed header line, where it follows the indent
// and "Betriebskostenabrechnung für Objekt ".
struct Adressplatz {
    std::size_t zeichen = 0; // characters of the address
    std::size_t platz = 0;   // characters the line holds for it
    std::string ueberstand;  // the end that the page cuts off; empty when it fits
};
Adressplatz adressplatz(std::string_view adresse);

} // namespace bk
