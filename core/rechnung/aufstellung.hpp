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
// for a sheet without a tenant or without costs. Each line is its printed calculation; the area
// lines and a rounding line add up to the invoice's area part (see `aufstellungsanteile`).
std::string aufstellung_erstellen(const Arbeitsmappe& mappe, int i);

// Each cost line's share as the page charges it to sheet i, to the cent: by key as computed, and
// an area line as the line's amount × the area percentage (`proz1`) × months ÷ 12. The area lines
// together are the invoice's area part (`flaeche`, the monthly share `flaechenanteil` × months)
// but for `rundung`, which the page prints as a line of its own. Every other page that names a
// line's share (the § 35a certificate) takes it from here.
struct Aufstellungsanteile {
    std::vector<Kostenanteil> anteile;
    std::string flaechenanteil;
    Betrag flaeche;
    Betrag rundung; // flaeche − the area lines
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
