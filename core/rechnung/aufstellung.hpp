// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "arbeitsmappe/arbeitsmappe.hpp"
#include "modell/berechnung.hpp"

#include <optional>
#include <string>
#include <vector>

// The page "Aufstellung der Kosten": each cost line with the building's amount, its key, the
// key's figures and the tenant's share, then the sum, so that a tenant can follow every cent
// of the base costs.
namespace bk {

// The page of sheet i, lines that each end in CR LF, in the invoice's fixed-width layout; empty
// for a sheet without a tenant or without costs. For a settlement where every line goes by the
// living area, the tenant's area part is shown over the lines in proportion to their amounts.
std::string aufstellung_erstellen(const Arbeitsmappe& mappe, int i);

// Each cost line's share as the page charges it to sheet i, to the cent: by key as computed, or,
// while every line goes by the living area, the area part (`flaeche`, the monthly share
// `flaechenanteil` × months) spread over the lines in proportion to their amounts. Every other page
// that names a line's share (the § 35a certificate) takes it from here.
struct Aufstellungsanteile {
    std::vector<Kostenanteil> anteile;
    std::string flaechenanteil;
    Betrag flaeche;
};
Aufstellungsanteile aufstellungsanteile(const Auswertung& stand, int i);

// Every cost line with its key and the key's total, each sheet's figure and share (only sheet
// `blatt` when one is given), the landlord's part and the proof that the parts add up to the
// line's amount; lines that end in "\n". A line that cannot be split shows its error instead.
struct Kostenuebersicht {
    std::string text;
    bool fehler = false;
};
Kostenuebersicht kostenuebersicht(const Arbeitsmappe& mappe, std::optional<int> blatt);

} // namespace bk
