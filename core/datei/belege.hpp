// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "arbeitsmappe/arbeitsmappe.hpp"
#include "plattform/dateisystem.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

// The receipts of the bills: copies in a folder beside the settlement, "<Datei> Belege/", each
// named by its path relative to the settlement's folder and its SHA-256.
namespace bk {

// The folder of the receipts of the settlement file `abrechnung`: "Haus 2025 Belege" beside
// "Haus 2025.abr".
std::filesystem::path belegordner(const std::filesystem::path& abrechnung);

// Whether a receipt of that name is one the program takes: PDF, PNG or JPEG, by its ending.
bool belegart_erlaubt(const std::filesystem::path& datei);

// Copies `quelle` into the receipts' folder of the workbook's file (created when missing) with the
// one atomic writer, and writes its relative path and SHA-256 into bill n of cost line z. A file
// of the same name that holds something else gets a number: "Rechnung (2).pdf". The reason in
// German when it cannot: the settlement has not been saved, the file is no PDF, PNG or JPEG,
// cannot be read, or the copy fails.
std::optional<std::string> beleg_anhaengen(Arbeitsmappe& mappe, int z, int n,
                                           const std::filesystem::path& quelle);

} // namespace bk
