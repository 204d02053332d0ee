// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "arbeitsmappe/arbeitsmappe.hpp"

#include <string>

// The page "Heizkosten- und CO2-Aufteilung" that follows a tenant's invoice while the
// program splits the heating costs: the building's costs, the split and both bases, the
// tenant's area, units and amount, and the CO2 figures the tenant must be told.
namespace bk {

// The page of sheet i, lines that each end in CR LF, in the invoice's fixed-width layout;
// empty when the program does not split the heating costs, the figures cannot be split or
// the sheet has no flat.
std::string heizseite_erstellen(const Arbeitsmappe& mappe, int i);

// The split of the whole building for a quick look: the costs, the CO2 figures, each sheet
// with a flat and the landlord's part, lines that each end in "\n"; or the message that
// names what keeps it from being computed.
std::string heizung_uebersicht(const Arbeitsmappe& mappe);

} // namespace bk
