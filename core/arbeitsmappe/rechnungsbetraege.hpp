// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "arbeitsmappe/arbeitsmappe.hpp"

#include <filesystem>
#include <optional>
#include <string>

// A cost line's amount from its bills, in the workbook.
namespace bk {

// Whether the field is a cost line's amount that comes from its bills, so that it is computed
// instead of typed.
bool betrag_aus_rechnungen(const Arbeitsmappe& mappe, FeldId betrag);

// Writes the amount of cost line z (`kostenzeilenbetrag(z)`, in lines 1 to 502 where the Windows
// version reads it) as the sum of its bills' parts within the period. A line without bills keeps
// its typed amount; a line with a wrong bill has none (the field is emptied), and the error is
// shown on the bill.
void kostenbetrag_rechnen(Arbeitsmappe& mappe, int z);

// The error of a bill's field, "Gebäudeversicherung: …"; empty when the bill is fine.
std::string rechnung_feldfehler(const Arbeitsmappe& mappe, FeldId f);

// The receipt of bill n of cost line z as a path: relative to the folder of the workbook's file.
// Nothing when the bill names no receipt or the workbook comes from no file.
std::optional<std::filesystem::path> belegpfad(const Arbeitsmappe& mappe, int z, int n);

} // namespace bk
