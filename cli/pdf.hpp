// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "arbeitsmappe/arbeitsmappe.hpp"
#include "seiten/seiten.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace bk {

// Writes one PDF per sheet that has a tenant name into `ordner`, each with the chosen pages that
// apply to it (the invoice as "Jetzt drucken" prints it from a fresh preview), and prints the
// paths written. A sheet none of whose chosen pages applies gets no file, and a line on stderr
// names it. Runs without a screen. Returns the exit status: 1 also when no file was written.
int pdf_ausgeben(const Arbeitsmappe& mappe, const std::filesystem::path& ordner, const Seitenumstand& umstand,
                 const std::vector<Seitenart>& seiten);

// Writes the Belegmappe of the settlement (the list of bills, then the receipts) into the PDF file
// `ziel` and prints its path; a receipt missing beside the settlement is named on stderr and left
// out. Runs without a screen. Returns the exit status: 1 when the file was not written.
int belegmappe_ausgeben(const Arbeitsmappe& mappe, const std::filesystem::path& ziel);

} // namespace bk
