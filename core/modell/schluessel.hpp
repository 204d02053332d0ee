// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "modell/zeiten.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The distribution keys of the cost lines: a line with a key other than the living area is split
// on its own, line by line, each share rounded down to the cent and the cents left over given one
// each to the largest remainders, so that the shares add up to the line's amount exactly.
namespace bk {

// "Wohnfläche", "Personen", "Wohneinheiten", "Verbrauch", "Direkt", "Fester Anteil".
std::string_view schluessel_text(Schluessel s);

// The key a field's text names: its name as above in any case, or the short forms of the file
// ("personen", "wohnflaeche", "festanteil"); the empty text is the living area. Nothing for a text
// that names no key.
std::optional<Schluessel> schluessel_lesen(std::string_view text);

// What the key counts, for the statement: "Personentage", "Wohnungstage", "Verbrauch", "m²".
std::string_view schluessel_einheit(Schluessel s);

// The name of cost line z (0 to 15) for a message: its caption, or "Kostenzeile 7" without one.
std::string zeilenname(const Kostenzeile& z, int zeile);

// The sheet (0 to 15) that `direkt(z)` names, blanks around it allowed; nothing for another text.
std::optional<int> direktes_blatt(std::string_view text);

// Whether any cost line of the settlement has a key other than the living area (or one that
// cannot be read): then the invoices are computed line by line.
bool hat_schluessel(const Haus& h);

// One sheet's part of a line split by its key.
struct Schluesselteil {
    Betrag figur;     // the sheet's figure of the key: person-days, days, consumption, share
    std::string zeit; // for a share that follows the tenancy: "214 von 365 Tagen"; else empty
    Betrag betrag;    // to the cent
};

// A cost line split by its key among the sheets and the landlord.
struct Schluesselzeile {
    int zeile = 0; // 0 to 15, in the order of `Haus::kosten`
    Schluessel schluessel = Schluessel::wohnflaeche;
    Betrag betrag;       // the line's amount, to the cent
    Betrag figur_gesamt; // the building's total of the key, the landlord's part included
    std::array<std::optional<Schluesselteil>, anzahl_blaetter> blaetter;
    // What no tenant bears: the days flats stood empty, the consumption no flat metered, the
    // shares of empty flats.
    Schluesselteil vermieter;
    // Of the landlord's part, what falls on the empty days of each flat, under the flat's first
    // sheet, exact to six places (the vacancy report rounds each gap once).
    std::array<Betrag, anzahl_blaetter> leer{};
    // The line cannot be split, and why: "Müllabfuhr (Personen): für „Tab 3“ fehlt die Zahl der
    // Personen." Its shares are then all 0.
    std::string fehler;

    // What the tenants bear together; with the landlord's part it is the line's amount.
    Betrag mieter() const {
        Betrag summe;
        for (const auto& teil : blaetter) {
            if (teil) summe += teil->betrag;
        }
        return summe;
    }
};

// Every cost line with an amount and a key other than the living area, in the order of the lines.
std::vector<Schluesselzeile> schluessel_verteilen(const Abrechnung& a,
                                                  const std::array<Mietzeitangabe, anzahl_blaetter>& zeiten);

// `betrag` split in proportion to the weights: each share rounded down to the cent, then one cent
// each to the largest remainders, ties to the earlier weight. The shares add up to `betrag`
// rounded to the cent. All 0 when the weights add up to 0.
std::vector<Betrag> nach_groessten_resten(Betrag betrag, const std::vector<Betrag>& gewichte);

} // namespace bk
