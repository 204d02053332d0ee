// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "modell/abrechnung.hpp"

namespace bk {

class Arbeitsmappe;

// The settlement model of the workbook's fields: each field read once, in its one reading.
Abrechnung modell_lesen(const Arbeitsmappe& mappe);

// The water meters of one sheet.
std::array<Wasserzaehler, anzahl_zaehler> zaehler_lesen(const Arbeitsmappe& mappe, int blatt);

} // namespace bk
