// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "modell/abrechnung.hpp"

#include <optional>
#include <string>
#include <vector>

// Day-exact tenancy: a sheet's optional move-in `einzug(k)` and move-out `auszug(k)` within the
// settlement period, the overlaps of two tenancies of one flat, and the vacancy that follows.
namespace bk {

// The tenancy of a sheet that has a date.
struct Mietzeit {
    Zeitraum zeitraum; // the settlement period
    Zeitraum miete;    // the days the tenant rents, both ends included
};

// What a sheet's dates say: nothing when it has none (its months are typed), the tenancy, or an
// error on the fields it names.
struct Mietzeitangabe {
    bool datiert = false;
    std::optional<Mietzeit> zeit;
    std::string fehler;
    std::vector<FeldId> fehlerfelder;
};

// Whether sheet `m` has a flat that shares the heating: an area or consumption units.
bool hat_wohnung(const Mietverhaeltnis& m);

// Whether the sheet has a move-in or move-out date, so that its months are computed.
bool monate_berechnet(const Mietverhaeltnis& m);

Mietzeitangabe mietzeit(const Haus& haus, const Mietverhaeltnis& m);

// Whether the sheet is a tenancy: dates that can be read, or a tenant name with months above 0.
bool vermietet(const Mietverhaeltnis& m, const Mietzeitangabe& zeit);

// A sheet with a tenant name but neither dates nor months (empty or not above 0): it rents none of
// the period. Every view reads it so (no tenancy: the keys, the vacancy and the heating split give
// its flat's share to the landlord), and the check names it as an error.
bool ohne_mietzeit(const Mietverhaeltnis& m);

// A flat's sheet that is no tenancy: it has a flat (area or consumption units) and neither readable
// nor unreadable dates, and no tenant renting months of the period.
bool leer_stehend(const Mietverhaeltnis& m, const Mietzeitangabe& zeit);

// The rented months in whole months, as prepayments are paid for them: the sheet's months
// (day-exact from its dates, or typed) rounded halves up, so "8,975342" is 9.
Betrag ganze_mietmonate(const Mietverhaeltnis& m);

// The months of a sheet without dates when they are fewer than the period's 12 ("7"), as the
// vacancy and the heating split both count them; empty for a sheet with dates or 12 months.
std::string monate_ohne_datum(const Mietverhaeltnis& m);

// The months of `tage` days of a period of `zeitraum_tage` days: 12 × tage ÷ zeitraum_tage
// with six decimals, rounded half away from zero ("7,035616" for 214 of 365).
std::string monate_text(long tage, long zeitraum_tage);

// A tenancy of a flat: the days a sheet rents.
struct Miete {
    Zeitraum zeit;
    int blatt;
    bool datiert; // from the sheet's dates; else the whole period
};

// Two tenancies of one flat (sheets with the same `Bez`) that share a day. A sheet with a tenant
// name and no dates rents the whole period, so two such sheets of one flat always overlap.
struct Ueberschneidung {
    int erstes, zweites; // the sheets, the lower first
    bool datiert;        // both sheets have dates
    std::string text; // "Die Mietzeiten von „…“ und „…“ in der Wohnung „…“ überschneiden sich."
};

// The first overlap of each flat, flats in the order of their first sheet. A flat with a sheet
// whose dates are wrong is left to that sheet's error.
std::vector<Ueberschneidung> ueberschneidungen(const Abrechnung& a,
                                               const std::array<Mietzeitangabe, anzahl_blaetter>& zeiten);

// Days of the period that no tenancy of a flat covers.
struct Leerzeit {
    Zeitraum zeit;
    long tage = 0;
    std::string betrag; // the flat's share of the building costs for these days, "403,80"
};

// Months of the period without a tenant, where sheets without dates give fewer than 12 months
// and so no days can be named.
struct Leermonate {
    std::string monate; // "5", as `kurzform`
    std::string betrag; // the flat's share of the building costs for these months
};

struct Wohnungsleerstand {
    std::string wohnung; // the `Bez` text the flat's sheets share
    std::vector<Leerzeit> luecken;
    std::optional<Leermonate> leermonate;
    std::string fehler; // overlapping tenancies or an error in a sheet's dates
    // While the program splits the heating costs and the flat has no tenant: its heating part,
    // which the landlord bears.
    std::string heizung;
    // The flat's first sheet, whose area the flat has; -1 for a line made for the heating alone.
    int blatt = -1;
};

struct Leerstand {
    std::string fehler;                       // the period cannot be read; nothing else is computed
    std::vector<Wohnungsleerstand> wohnungen; // flats in the order of their first sheet
};

// The vacancy of every flat (sheets with the same non-empty `Bez`). A sheet with a tenant name or
// a date is a tenancy; without dates it covers the whole period, unless its months are fewer than
// 12: then the flat's months without a tenant are 12 less the months of all its tenancies, the
// dated ones counted by their days. The share of a gap is `multiplizieren`(`Anteil` of the flat's
// first sheet, the gap's months as `monate_text`), as a tenant renting those days would pay it.
Leerstand leerstand(const Abrechnung& a, const std::array<Mietzeitangabe, anzahl_blaetter>& zeiten);

// The report, one line per gap or error: "1. OG rechts: 01.01.2025 - 31.05.2025, 151 Tage,
// 403,80 €" or "1. OG rechts: 5 Monate ohne Mieter (ohne Datum), 406,70 €", and for a flat
// without a tenant its heating part: "DG rechts: Heizkosten 704,90 € (Vermieter)"; "Kein
// Leerstand." when every flat is let the whole period.
std::string leerstand_text(const Leerstand& l);

} // namespace bk
