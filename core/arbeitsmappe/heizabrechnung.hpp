// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "arbeitsmappe/arbeitsmappe.hpp"
#include "modell/feldtabelle.hpp"
#include "modell/heizung.hpp"

#include <string>

// The heating costs of the workbook split by the program, read from its one result: the
// building's heating figures `heizung(i)` and each sheet's area and consumption units become
// each tenant's heating bill `heizrech(k)`.
namespace bk {

// Whether the program splits the heating costs (the tick `heizung_verteilen`). While it
// does, `heizrech(k)` is computed and takes no keys.
bool heizung_verteilt(const Arbeitsmappe& mappe);

// How the field is filled now: as the field table says, except the heating bills while
// the program splits the heating costs.
Berechnung berechnung(const Arbeitsmappe& mappe, FeldId f);

// Whether a change of the field can change the split.
bool wirkt_auf_heizung(FeldId f);

// Whether sheet k has a flat that shares the heating: an area or consumption units.
bool hat_wohnung(const Arbeitsmappe& mappe, int k);

// How the split names a sheet: "Tab 1 (Bernd Berg)", "Tab 6" without a tenant name.
std::string blattname(const Arbeitsmappe& mappe, int k);

// The split from the fields as they stand, whether or not the tick is set.
Heizungsstand heizungsabrechnung(const Arbeitsmappe& mappe);

} // namespace bk
