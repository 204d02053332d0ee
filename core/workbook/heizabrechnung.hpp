// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "heizung/heizkosten.hpp"
#include "workbook/arbeitsmappe.hpp"
#include "workbook/feldtabelle.hpp"
#include "workbook/mietzeit.hpp"

#include <optional>
#include <vector>

// The heating costs of the settlement split by the program: the building's heating
// figures `heizung(i)` and each sheet's area and consumption units become each tenant's
// heating bill `heizrech(k)`.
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

struct Heizungsstand {
    Heizungsangaben angaben;             // as read from the fields, defaults filled in
    std::vector<Heizungsblatt> blaetter; // sheet by sheet
    Ergebnis<Heizungsabrechnung> ergebnis;
    // While it cannot be computed: the fields to look at, the first one first.
    std::vector<FeldId> fehlerfelder;
};

// The split from the fields as they stand, whether or not the tick is set. A message names
// the field (and the sheet) that keeps it from being computed.
Heizungsstand heizungsabrechnung(const Arbeitsmappe& mappe);

// The vacancy of every flat (`leerstand`) with, while the program splits the heating costs,
// the heating part of each flat without a tenant, which the landlord bears.
Leerstand leerstand_mit_heizung(const Arbeitsmappe& mappe);

// What the parts of a split add up to, in €: the tenants' heating bills together, the
// landlord's part, the warm water taken out beforehand ("0,00" when none) and the rounding.
// `summe` adds them, each addition a rounding point, and equals the heating costs.
struct Heizungsbilanz {
    std::string mieter;
    std::string vermieter;
    std::string warmwasser;
    std::string rundung;
    std::string summe;
};
// Nothing while the split cannot be computed.
std::optional<Heizungsbilanz> heizungsbilanz(const Heizungsstand& stand);

// The check line "Mieter … € + Vermieter … € (+ Warmwasser … €) + Rundung … € = Heizkosten … €",
// the warm water only when it was taken out; empty while the split cannot be computed.
std::string bilanz_text(const Heizungsstand& stand);

} // namespace bk
