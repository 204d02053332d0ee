// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "workbook/arbeitsmappe.hpp"

#include <string>
#include <string_view>

// The invoice of one tenant sheet as fixed-width text for a monospaced font.
namespace bk {

struct Rechnungstext {
    // Four lines separated by CR LF, without a line end after the last.
    std::string kopf;
    // Lines that each end in CR LF.
    std::string rumpf;
};

// `text` right-aligned in `breite` characters; a longer text is never cut.
std::string festlang(std::string_view text, int breite);
// The same, left-aligned.
std::string festlang_l(std::string_view text, int breite);

// Lays out the invoice of sheet i from the fields as they stand now. `objekt` is
// the object designation, the main window's title.
Rechnungstext rechnung_erstellen(const Arbeitsmappe& mappe, int i, std::string_view objekt);

} // namespace bk
