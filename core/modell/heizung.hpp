// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "heizung/heizkosten.hpp"
#include "modell/zeiten.hpp"

#include <optional>
#include <string>
#include <vector>

// The heating costs of the settlement split by the program: the building's heating figures
// and each sheet's area and consumption units become each tenant's heating bill.
namespace bk {

// How the split names a sheet: "Tab 1 (Bernd Berg)", "Tab 6" without a tenant name.
std::string blattname(const Mietverhaeltnis& m);

struct Heizungsstand {
    Heizungsangaben angaben;             // as read from the fields, defaults filled in
    std::vector<Heizungsblatt> blaetter; // sheet by sheet
    Ergebnis<Heizungsabrechnung> ergebnis;
    // While it cannot be computed: the fields to look at, the first one first.
    std::vector<FeldId> fehlerfelder;
};

// The split from the model as it stands, whether or not the program splits the costs. A
// message names the field (and the sheet) that keeps it from being computed.
Heizungsstand heizungsabrechnung(const Abrechnung& a,
                                 const std::array<Mietzeitangabe, anzahl_blaetter>& zeiten,
                                 const std::vector<Ueberschneidung>& ueberschneidungen);

// HeizkostenV § 6a Abs. 3: the figures the heating page of sheet `m` needs and the settlement
// lacks, the building's first. Last period's units only for a tenant without a move-in date, who
// lived in the flat before the period.
std::vector<FeldId> fehlende_6a_angaben(const Abrechnung& a, const Mietverhaeltnis& m);

// Whether the building holds any of its § 6a figures; only then does the heating page show them.
bool hat_6a_angaben(const Heizungsdaten& h);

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
