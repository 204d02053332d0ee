// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "modell/abrechnung.hpp"

namespace bk {

class Arbeitsmappe;

// The settlement model of the workbook's fields: each field read once, in its one reading.
Abrechnung modell_lesen(const Arbeitsmappe& mappe);
// The same into `a`, which must be a model just made (`Abrechnung{}`): the workbook reads into the
// result it keeps, without moving a whole settlement.
void modell_lesen(const Arbeitsmappe& mappe, Abrechnung& a);

// The water meters of one sheet.
std::array<Wasserzaehler, anzahl_zaehler> zaehler_lesen(const Arbeitsmappe& mappe, int blatt);

// The bills in use of cost line z, in the order of their places.
std::vector<Rechnung> rechnungen_lesen(const Arbeitsmappe& mappe, int z);

} // namespace bk
