// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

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
    // The labour part of cost line z (0 to 15) that a tenant may claim under § 35a EStG, and its kind:
    // handwerker(z) ticked is tradesmen's work, else a household service.
    lohnanteil,
    handwerker,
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
    // The landlord accepts the proposed new prepayments for the sheet's tenant (a tick): the letter
    // under § 560 Abs. 4 BGB goes with the invoice.
    anpassung,
};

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
};
constexpr FeldId heizung(Heizangabe i) {
    return {Name::heizung, static_cast<int>(i)};
}

// Whether the field exists: the index is in range, and daten(14) and daten(22) do not.
bool gueltig(FeldId f);

std::string_view name_text(Name n);
// "daten(12)", "wf1(3)".
std::string feld_text(FeldId f);
// The field named by "NAME(INDEX)", if it exists.
std::optional<FeldId> feld_aus_text(std::string_view text);

// All 520 fields of lines 1 to 502 in the order of the field list: daten(0..27) without 14 and 22,
// sonstige(0..13), then for each sheet its 30 fields.
// The fields after line 502 are `zusatzfelder()` of the field table.
const std::vector<FeldId>& alle_felder();

} // namespace bk
