// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "arbeitsmappe/arbeitsmappe.hpp"

#include <string>
#include <vector>

// Next year's settlement from this one: the same building and tenants, the period a year on,
// last year's figures kept for the comparison.
namespace bk {

struct Folgejahr {
    Arbeitsmappe mappe;
    // What the landlord should know: sheets emptied because their tenant moved out, dates
    // that could not be carried over.
    std::vector<std::string> hinweise;
};

// Builds next year's settlement from `alt`:
// - the period and the payment date one year later (29 February becomes 28 February);
// - the building, the cost lines' captions, the areas, the meter counts and prices, the
//   monthly extras and the prepayments stay (an accepted proposal of new prepayments is what
//   the prepayment fields hold);
// - this year's amounts go into the extension block as last year's (`vorjahr(z)`, and per
//   sheet `vorjahr_kalt`, `vorjahr_warm`, `vorjahr_einheiten`), for the check's comparison;
//   the amounts and consumption themselves are emptied for typing, or kept when
//   `betraege_behalten`;
// - a tenant still there keeps the sheet for the whole year (dates cleared, 12 months); a
//   sheet whose tenant moved out before the period's end is emptied except the flat, its area
//   and its meters, and a note says so;
// - every meter's reading at the end (the new meter's after an exchange, with its number) becomes
//   its reading at the start, and so does the main meter's.
Folgejahr folgejahr_anlegen(const Arbeitsmappe& alt, bool betraege_behalten);

} // namespace bk
