// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The names of the settlement's fields. A building field is `daten(i)` (0 to 27,
// 14 and 22 unused), a cost-line caption `sonstige(k)` (0 to 13), and a tenant
// sheet field is its name with the sheet index 0 to 15, as `wf1(3)`.
namespace bk {

enum class Name : std::uint8_t {
    daten,
    sonstige,
    // The building's heating figures, kept in the extension block after line 502.
    heizung,
    // Last year's figures of the building, kept in the extension block: vorjahr(z) the amount of
    // cost line z (0 to 15 in the order of the invoice), vorjahr(16) the total.
    vorjahr,
    // The distribution key of each cost line z (0 to 15): schluessel(z) its name ("Personen"; empty:
    // living area), direkt(z) the sheet that bears the whole line, verbrauch_gesamt(z) the
    // building's consumption, festanteil_gesamt(z) the whole the fixed shares add up to.
    schluessel,
    direkt,
    verbrauch_gesamt,
    festanteil_gesamt,
    // Two indices, `verbrauch(z,k)`: sheet k's figure of cost line z, its consumption or its fixed
    // share.
    verbrauch,
    festanteil,
    // Each cost line's key last year, written with the other figures of last year.
    vorjahr_schluessel,
    // The building's main water meter: hauptzaehler(0) its reading at the start of the period,
    // hauptzaehler(1) at the end.
    hauptzaehler,
    // Two indices, `zaehler_nr(k,n)`: sheet k's water meter n (0 to `anzahl_zaehler` - 1). Its kind
    // ("kalt" or "warm"), number, readings at the start and end of the tenancy within the period,
    // and an exchange: the day, the old meter's final reading, the new meter's first reading and
    // number.
    zaehler_art,
    zaehler_nr,
    zaehler_anfang,
    zaehler_ende,
    zaehler_wechsel,
    zaehler_alt_ende,
    zaehler_neu_anfang,
    zaehler_neu_nr,
    // The labour part of cost line z (0 to 15) that a tenant may claim under § 35a EStG, and its kind:
    // handwerker(z) ticked is tradesmen's work, else a household service.
    lohnanteil,
    handwerker,
    // The building's yearly water bill as the water calculator took it: wasserrechnung(0) the
    // amount in €, wasserrechnung(1) the m³ it bills.
    wasserrechnung,
    // Two indices, `rechnung_betrag(z,n)`: bill n (0 to `anzahl_rechnungen` - 1) of cost line z (0 to
    // 15). Its date, issuer, number, amount and the period it covers (empty: within the settlement
    // period), and its receipt: the path relative to the settlement's folder and the receipt's
    // SHA-256 when it was attached.
    rechnung_datum,
    rechnung_aussteller,
    rechnung_nr,
    rechnung_betrag,
    rechnung_von,
    rechnung_bis,
    beleg_datei,
    beleg_sha256,
    // The tick "Belege aufführen", belege_auffuehren(0): the statement of costs lists each line's
    // bills.
    belege_auffuehren,
    // The tenant sheet fields, in the order of the field list.
    mieter1,
    Bez,
    wf1,
    proz1,
    Anteil,
    Text1,
    Text4,
    sonstM,
    Text2,
    frei,
    monateM,
    heizrech,
    voraus,
    monateneb,
    WUges,
    MVheiz,
    monateheiz,
    vorheizges,
    uhrenkalt,
    uhrpreisk,
    uhrenwarm,
    uhrpreisw,
    kalt,
    warm,
    uhrengesamt,
    wasserges,
    wasserrech,
    gesamtmieter,
    Text5,
    Text6,
    // Sheet fields of the extension block after line 502; more may follow.
    einzug,
    auszug,
    messdienst,
    einheiten,
    // Last year's consumption of the sheet's tenant: cold and warm water m³, heating units.
    vorjahr_kalt,
    vorjahr_warm,
    vorjahr_einheiten,
    // The persons living in the flat, and a change of their number: from personen_ab(k)
    // (TT.MM.JJJJ) on, personen_neu(k) persons.
    personen,
    personen_ab,
    personen_neu,
    // The landlord accepts the proposed new prepayments for the sheet's tenant (a tick): the letter
    // under § 560 Abs. 4 BGB goes with the invoice.
    anpassung,
};
// How many names there are; a new name that comes last takes `anpassung`'s place here.
inline constexpr std::size_t anzahl_namen = static_cast<std::size_t>(Name::anpassung) + 1;

inline constexpr int anzahl_daten = 28;
inline constexpr int anzahl_sonstige = 14;
// The sheet fields of lines 1 to 502 (those before `einzug`).
inline constexpr int anzahl_blattfelder = 30;
inline constexpr int anzahl_blaetter = 16;
// The last sheet index; every loop over the sheets runs from 0 to it.
inline constexpr int letzter_tab = anzahl_blaetter - 1;

struct FeldId {
    Name name;
    int index;
    friend bool operator==(const FeldId&, const FeldId&) = default;
};

// Names with two indices, `NAME(a,b)`, the index a × 16 + b: the cost line and the sheet for a
// line's figures, the sheet and the meter for a water meter. A bill's fields count 24 to their
// cost line: a × 24 + b (`stellen_je_besitzer`).
inline constexpr int zweiter_index = anzahl_blaetter;
constexpr bool ist_zaehlerfeld(Name n) {
    return n >= Name::zaehler_art && n <= Name::zaehler_neu_nr;
}
constexpr bool ist_rechnungsfeld(Name n) {
    return n >= Name::rechnung_datum && n <= Name::beleg_sha256;
}
constexpr bool zwei_indizes(Name n) {
    return n == Name::verbrauch || n == Name::festanteil || ist_zaehlerfeld(n) || ist_rechnungsfeld(n);
}
// The water meters a sheet can have, the bills a cost line can have, and how far each name's second
// index goes.
inline constexpr int anzahl_zaehler = 6;
inline constexpr int anzahl_rechnungen = 24;
constexpr int stellen_je_besitzer(Name n) {
    return ist_rechnungsfeld(n) ? anzahl_rechnungen : zweiter_index;
}
constexpr int zweite_grenze(Name n) {
    return ist_zaehlerfeld(n) ? anzahl_zaehler : stellen_je_besitzer(n);
}
constexpr FeldId feld2(Name n, int a, int b) {
    return {n, a * stellen_je_besitzer(n) + b};
}
// The first and the second index of a field with two.
constexpr int erster_teil(FeldId f) {
    return f.index / stellen_je_besitzer(f.name);
}
constexpr int zweiter_teil(FeldId f) {
    return f.index % stellen_je_besitzer(f.name);
}
// The places of every field a name and an index can name, for tables indexed by field.
inline constexpr int hoechster_index = zweiter_index * anzahl_rechnungen;
inline constexpr std::size_t feldplaetze = anzahl_namen * hoechster_index;
constexpr std::size_t feldplatz(FeldId f) {
    return static_cast<std::size_t>(f.name) * hoechster_index + static_cast<std::size_t>(f.index);
}

constexpr FeldId daten(int i) {
    return {Name::daten, i};
}
constexpr FeldId sonstige(int k) {
    return {Name::sonstige, k};
}
constexpr bool ist_blattfeld(Name n) {
    return n >= Name::mieter1;
}
// Position of a sheet field among the 30, in the order of the field list.
constexpr int blattfeld_nummer(Name n) {
    return static_cast<int>(n) - static_cast<int>(Name::mieter1);
}
constexpr Name blattfeld(int nummer) {
    return static_cast<Name>(nummer + static_cast<int>(Name::mieter1));
}

// The building's heating figures: heizung(i).
enum class Heizangabe : std::uint8_t {
    heizkosten = 0,           // € of the period, CO2 cost included
    co2_kosten = 1,           // € of it for CO2
    co2_ausstoss = 2,         // kg CO2
    beheizte_flaeche = 3,     // m²; empty: daten(0)
    verbrauchsanteil = 4,     // %; empty: 70
    vereinbarung_10 = 5,      // tick: another consumption share agreed
    denkmalschutz = 6,        // tick: listed building
    warmwasser_enthalten = 7, // tick: the warm-water price bills the water's heating
    warmwasser_kosten = 8,    // € of the heating costs for warm water
    heizung_verteilen = 9,    // tick: the program splits the heating costs into heizrech(k)
    // The warm water heated by this system and split with the heating (§§ 8, 9 HeizkostenV).
    warmwasser_aufteilen = 10,  // tick: its costs are split by warm(k) m³ and area
    warmwasser_menge = 11,      // V, m³ of warm water of the building
    warmwasser_temperatur = 12, // tw, °C
    brennstoff_kwh = 13,        // kWh of the fuel bill
    brennstoff_kosten = 14,     // € of the fuel bill
    brennwert = 15,             // tick: gas billed by gross calorific value (Q × 1,11)
    // The CO2 details of the supplier's bill (§ 3 CO2KostAufG).
    emissionsfaktor = 16, // kg CO2 per kWh
    co2_regel = 17,       // empty: the steps; "8": non-residential 50/50; "9.2": no split
    // The information every heating statement must give (§ 6a HeizkostenV).
    energietraeger = 18,       // "Erdgas"
    umsatzsteuer = 19,         // € of VAT on the fuel bill
    messkosten = 20,           // € for meters, reading and billing
    gradtage_langjaehrig = 21, // degree days of the long-term mean
    gradtage_vorjahr = 22,     // of the previous period
    gradtage_jahr = 23,        // of this period
    fernablesbar = 24,         // tick: the meters can be read remotely (§ 5 Abs. 2)
    // € of the heating costs for the plant besides the fuel (operating power, maintenance, cleaning,
    // metering), which the warm water split with the heating shares by its fuel share (§ 9 Abs. 1).
    anlagenkosten = 25,
};
constexpr FeldId heizung(Heizangabe i) {
    return {Name::heizung, static_cast<int>(i)};
}

// Whether the field exists: the index is in range, and daten(14) and daten(22) do not.
bool gueltig(FeldId f);

std::string_view name_text(Name n);
// "daten(12)", "wf1(3)", "verbrauch(4,2)".
std::string feld_text(FeldId f);
// The field named by "NAME(INDEX)", if it exists.
std::optional<FeldId> feld_aus_text(std::string_view text);

// All 520 fields of lines 1 to 502 in the order of the field list: daten(0..27) without 14 and 22,
// sonstige(0..13), then for each sheet its 30 fields.
// The fields after line 502 are `zusatzfelder()` of the field table.
const std::vector<FeldId>& alle_felder();

} // namespace bk
