// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "modell/abrechnung.hpp"

#include <optional>
#include <string>
#include <vector>

// The bills of a cost line: each bill's part within the settlement period, day-exact, and the
// line's amount as the sum of those parts.
namespace bk {

// The part of `betrag` for a bill covering `rechnung` that falls within `abrechnung`:
// betrag × (days of both) ÷ (days of the bill), rounded to the cent, halves away from zero
// (half a cent up, for a credit note down). 0 for a bill wholly outside.
Betrag anteil_im_zeitraum(Betrag betrag, const Zeitraum& rechnung, const Zeitraum& abrechnung);

// The days two periods share, both ends included; 0 when they do not meet.
long gemeinsame_tage(const Zeitraum& a, const Zeitraum& b);

// What a bill gives: its own period (nothing when it has none and so lies within the settlement
// period), the days of it within the settlement period and its part, or an error naming its fields.
struct Rechnungsanteil {
    std::optional<Zeitraum> zeitraum;
    long tage_im_zeitraum = 0;
    std::optional<Betrag> anteil;
    std::string fehler;
    std::vector<FeldId> fehlerfelder;
};

// A bill's period: both ends empty is none; an empty end alone is the settlement period's end on
// that side, as a tenancy's empty move-in or move-out date is.
Rechnungsanteil rechnungsanteil(const Rechnung& r, const std::optional<Zeitraum>& abrechnung);

// "Gebäudeversicherung", or "Rechnung 2" when the bill names no issuer.
std::string rechnung_name(const Rechnung& r);

// Whether any field of the bill or its receipt is typed.
bool in_gebrauch(const Rechnung& r);

// A cost line's amount from its bills: nothing while the line has none (its amount is typed),
// else the sum of the parts as `rechnungsanteil` rounds each, or the first bill's error. The line
// is the sum of its rounded parts, so the parts the statement prints add up to the line's amount.
struct Rechnungssumme {
    bool aus_rechnungen = false;
    std::optional<Betrag> summe;
    std::string fehler;
    std::vector<FeldId> fehlerfelder;
};
Rechnungssumme rechnungssumme(const Kostenzeile& zeile, const std::optional<Zeitraum>& abrechnung);

// The line of the statement of costs for a bill: "Gebäudeversicherung 1200,00 € für
// 01.04.2025–31.03.2026, davon 275 von 365 Tagen: 904,11 €"; a bill within the period
// "Stadtwerke 300,00 € vom 15.03.2025: 300,00 €". Empty for a bill with an error.
std::string rechnungszeile(const Rechnung& r, const std::optional<Zeitraum>& abrechnung);

} // namespace bk
