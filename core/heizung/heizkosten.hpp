// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Splitting a central heating's costs among the tenants as the heating cost ordinance
// (HeizkostenV) asks, and the CO2 cost between landlord and tenants as the CO2 cost
// sharing act (CO2KostAufG) asks. Amounts in and out are decimal texts; every
// two-decimal result is a rounding point.
namespace bk {

// One step of the CO2KostAufG table: kg CO2 per m² and year from `von` to under `bis`
// (bis 0: no upper bound), and the landlord's share of the CO2 cost in percent.
struct Co2Stufe {
    double von;
    double bis;
    double vermieter_prozent;
    std::string_view text; // "27 bis unter 32"
};

// The table with the date from which it applies.
struct Co2Tabelle {
    std::string_view gilt_ab; // "01.01.2023"
    std::string_view quelle;
    std::span<const Co2Stufe> stufen;
};
const Co2Tabelle& co2_tabelle();

// Heating degree days per month in per mille of a year, January first (the usual table
// for splitting the area part of the heating costs at a change of tenant).
struct Gradtagtabelle {
    std::string_view quelle;
    std::span<const int> promille; // 12 months
};
const Gradtagtabelle& gradtagtabelle();

struct Co2Aufteilung {
    std::string kg_je_m2; // one decimal, rounded decimally: "30,2"
    const Co2Stufe* stufe = nullptr;
    double vermieter_prozent = 0; // halved for a listed building
    std::string vermieter;        // € the landlord bears
    std::string mieter;           // € the tenants bear together
};

// The result of a computation, or the message that names the box to fill in.
template <typename T> struct Ergebnis {
    std::optional<T> wert;
    std::string meldung;
};

// CO2KostAufG §§ 5, 7: kg CO2 per m² = emissions ÷ heated area, rounded decimally to one
// decimal. For a period of `tage` days shorter than the year of `jahrestage` days, the
// step bounds shrink by tage ÷ jahrestage. A listed building (§ 9) halves the landlord's
// share.
Ergebnis<Co2Aufteilung> co2_aufteilen(std::string_view emissionen_kg, std::string_view flaeche,
                                      std::string_view co2_kosten, int tage, int jahrestage, bool denkmal);

// The tenant's part of the tenants' CO2 cost: his share of the distributed costs in percent.
std::string co2_anteil_mieter(std::string_view mieter_co2, std::string_view anteil_prozent);

// HeizkostenV § 7: the consumption share p must lie between 50 and 70 % unless the
// parties agreed otherwise (§ 10). The message when p may not be used, else nothing.
std::optional<std::string> verbrauchsanteil_pruefen(std::string_view p, bool vereinbarung_10);

struct Heizanteil {
    std::string flaeche;   // (100 − p) % of the costs by heated area
    std::string verbrauch; // p % by consumption units
    std::string betrag;    // both together: the tenant's heating bill
};

// HeizkostenV §§ 7, 8: the tenant's part of `kosten`.
Ergebnis<Heizanteil> heizkosten_verteilen(std::string_view kosten, std::string_view p,
                                          std::string_view gesamtflaeche, std::string_view gesamteinheiten,
                                          std::string_view wohnflaeche, std::string_view einheiten);

// HeizkostenV § 9b: the part of an area share that falls on the days from (tag, monat)
// to (tag, monat) inclusive, by the degree-day table; a month taken in part counts by
// its days. `jahr` decides February's length.
std::string gradtag_teil(std::string_view flaechenanteil, int von_tag, int von_monat, int bis_tag,
                         int bis_monat, int jahr);

// The building's heating figures for one settlement.
struct Heizungsangaben {
    std::string kosten;     // € of the period, CO2 cost included
    std::string co2_kosten; // € of it for CO2 (supplier's bill)
    std::string co2_kg;     // kg CO2 emitted (supplier's bill)
    std::string flaeche;    // heated area m²
    std::string verbrauchsanteil = "70";
    bool vereinbarung_10 = false; // another share agreed (§ 10 HeizkostenV)
    bool denkmal = false;         // § 9 CO2KostAufG
    // € of the warm water's heating that the warm-water price already bills (0 when the
    // warm water is not heated by this system); taken out before anything is split.
    std::string warmwasser;
    int tage = 365;
    int jahrestage = 365;
};

// One tenant sheet's share of the heating.
struct Heizungsblatt {
    std::string wohnflaeche;
    std::string einheiten; // read from the flat's heat cost allocators or heat meter
};

struct Heizungsabrechnung {
    Co2Aufteilung co2;
    std::string verteilt;                            // € split among the flats
    std::vector<std::optional<Heizanteil>> blaetter; // per sheet; nothing for a sheet without a flat
    std::vector<std::string> co2_mieter;             // per sheet: the tenant's part of the tenants' CO2 cost
    std::string vermieter_flaeche;                   // € of the area part for area nobody is billed for
    std::string vermieter;                           // the landlord's part: CO2 share + the area part above
    std::string rundung; // € the roundings leave: costs − tenants − landlord
};

// Splits the heating costs among the sheets (§§ 7, 8 HeizkostenV) after the landlord's CO2
// share (CO2KostAufG) and the warm water are taken out. A sheet with an empty area and no
// units has no flat. The tenants' amounts, the landlord's part and the rounding add up to
// the costs.
Ergebnis<Heizungsabrechnung> heizung_abrechnen(const Heizungsangaben& angaben,
                                               const std::vector<Heizungsblatt>& blaetter);

} // namespace bk
