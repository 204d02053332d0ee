// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "arbeitsmappe/arbeitsmappe.hpp"

#include <string>

// A sheet's water consumption from its meter readings, in the workbook.
namespace bk {

// Whether the sheet's `kalt` or `warm` (the field says which) comes from meter readings, so that
// it is computed instead of typed.
bool verbrauch_berechnet(const Arbeitsmappe& mappe, FeldId verbrauch);

// Writes `kalt(i)` and `warm(i)` from the readings of each kind that has meters in use. A kind
// without readings keeps its typed consumption; a kind whose readings are wrong has none (the
// field is emptied), and the error is shown on the readings.
void verbrauch_rechnen(Arbeitsmappe& mappe, int blatt);

// Why the sheet's water consumption cannot be computed: the first error of its meters in use,
// "Warmwasserzähler Nr. 4711: …"; empty while every kind is computed or typed. While there is
// one, the sheet's water costs and invoice amount are not computable either.
std::string verbrauchsfehler(const Arbeitsmappe& mappe, int blatt);

// The error of a meter field, "Kaltwasserzähler Nr. 4711: …"; empty when the meter is fine.
std::string zaehler_feldfehler(const Arbeitsmappe& mappe, FeldId f);

} // namespace bk
