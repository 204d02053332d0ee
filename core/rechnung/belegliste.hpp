// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "arbeitsmappe/arbeitsmappe.hpp"

#include <filesystem>
#include <string>
#include <vector>

// The "Belegmappe": what a tenant receives to inspect the receipts (BGB § 259), a list of every
// bill followed by the receipts in the same order.
namespace bk {

struct Belegliste {
    // The list's page: every bill with its cost line, issuer, date, amount and the part taken,
    // in the invoice's fixed-width layout.
    std::string text;
    // The receipts to follow the list, in the order of the list.
    std::vector<std::filesystem::path> belege;
    // Receipts named by a bill that are not where they should be: "Versicherung, Rechnung …".
    std::vector<std::string> fehlende;
    int rechnungen = 0;
};

// The list of the workbook's bills, cost line by cost line; the receipts beside the workbook's
// file (`Arbeitsmappe::dateipfad`).
Belegliste belegliste(const Arbeitsmappe& mappe);

} // namespace bk
