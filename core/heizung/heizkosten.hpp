// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "zahlen/betrag.hpp"
#include "zahlen/datum.hpp"

#include <cstdint>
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

// Heating degree days per month in thirds of a per mille of a year, January first (the usual
// table for splitting the area part of the heating costs at a change of tenant). Thirds, because
// June, July and August share 40 ‰: 13⅓ ‰ each; the twelve months add up to 3000 thirds.
struct Gradtagtabelle {
    std::string_view quelle;
    std::span<const int> drittelpromille; // 12 months
};
const Gradtagtabelle& gradtagtabelle();

// An exact part, zaehler ÷ nenner (nenner > 0).
struct Bruch {
    std::int64_t zaehler = 0;
    std::int64_t nenner = 1;
};

// How the CO2 cost is shared between landlord and tenants: by the steps of a residential
// building (§ 5), half each in a non-residential building (§ 8), or not at all where public law
// bars both the building's and the heating's improvement (§ 9 Abs. 2).
enum class Co2Regel : std::uint8_t { stufen, nichtwohngebaeude, keine };

// The rule a field's text names: "" the steps, "8" § 8, "9.2" § 9 Abs. 2; nothing for another text.
std::optional<Co2Regel> co2_regel_lesen(std::string_view text);

// The price per tonne the supplier's CO2 cost gives, against the national price of the period's
// days: net and with the VAT of its days (gas: 7 % from 01.10.2022 to 31.03.2024, else 19 %).
struct Co2Preisvergleich {
    std::string tonnen;          // "14,94"
    std::string euro_je_t;       // "32,54"
    std::string preis_je_t;      // the national price of the period, "55" (a mean over a change)
    std::string erwartet_netto;  // tonnes × price: "821,70"
    std::string erwartet_brutto; // with the VAT: "977,82"
    // The supplier's price lies more than 10 % below the net or above the gross figure.
    bool abweichend = false;
};
// Nothing without emissions or costs, or for a period the price table does not cover.
std::optional<Co2Preisvergleich> co2_preis_vergleichen(std::string_view co2_kosten, std::string_view co2_kg,
                                                       const Zeitraum& zeitraum, bool gas);

struct Co2Aufteilung {
    std::string kg_je_m2; // one decimal, rounded decimally: "30,2"
    const Co2Stufe* stufe = nullptr;
    double vermieter_prozent = 0; // halved for a listed building
    Co2Regel regel = Co2Regel::stufen;
    std::string vermieter; // € the landlord bears
    std::string mieter;    // € the tenants bear together
    // The period's days and the days of its year; the step bounds scale by tage ÷ jahrestage.
    int tage = 365;
    int jahrestage = 365;
};

// The building figure a message is about.
enum class Heizfeld : std::uint8_t {
    keins,
    kosten,
    co2_kosten,
    co2_kg,
    flaeche,
    verbrauchsanteil,
    warmwasser,
    warmwasser_menge,
    warmwasser_temperatur,
    brennstoff_kwh,
    brennstoff_kosten
};

// The result of a computation, or the message that names the box to fill in.
template <typename T> struct Ergebnis {
    std::optional<T> wert;
    std::string meldung;
    Heizfeld feld = Heizfeld::keins;
};

// CO2KostAufG §§ 5, 7: kg CO2 per m² = emissions ÷ heated area, rounded decimally to one
// decimal. For a period of `tage` days other than the year of `jahrestage` days, the step
// bounds scale by tage ÷ jahrestage, shorter and longer periods alike. A listed building (§ 9) halves the
// landlord's share.
Ergebnis<Co2Aufteilung> co2_aufteilen(std::string_view emissionen_kg, std::string_view flaeche,
                                      std::string_view co2_kosten, int tage, int jahrestage, bool denkmal,
                                      Co2Regel regel = Co2Regel::stufen);

// The tenant's part of the tenants' CO2 cost: his share of the distributed costs in percent.
std::string co2_anteil_mieter(std::string_view mieter_co2, std::string_view anteil_prozent);

// HeizkostenV § 9 Abs. 2: the heat the warm water took, Q = 2,5 kWh/(m³·K) × V × (tw − 10 °C),
// × 1,11 for gas billed by gross calorific value, and its part of the fuel bill.
struct Warmwasserwaerme {
    std::string waermemenge; // Q in kWh, one decimal: "6937,5"
    std::string kosten;      // Q ÷ the bill's kWh × the bill's €, to the cent
};
Ergebnis<Warmwasserwaerme> warmwasserwaerme(std::string_view menge_m3, std::string_view temperatur,
                                            std::string_view brennstoff_kwh, std::string_view brennstoff_euro,
                                            bool brennwert);

// HeizkostenV § 6a Abs. 3 Nr. 5: a tenant's consumption against the previous period, as read and
// weather-adjusted by degree days: units × long-term ÷ the period's degree days.
struct Verbrauchsvergleich {
    double vorjahr = 0;
    double jahr = 0;
    std::string aenderung; // "−8,9 %", "+3,0 %"
    // Weather-adjusted, while all three degree-day figures are known; else empty.
    std::optional<double> vorjahr_bereinigt;
    std::optional<double> jahr_bereinigt;
    std::string aenderung_bereinigt;
};
// Nothing when last period's units are no number above 0 or this period's no number.
std::optional<Verbrauchsvergleich> verbrauch_vergleichen(std::string_view vorjahr, std::string_view jahr,
                                                         std::string_view gradtage_langjaehrig,
                                                         std::string_view gradtage_vorjahr,
                                                         std::string_view gradtage_jahr);

// A bar of block characters for `wert` of at most `groesster`, `breite` characters for the
// largest; at least one character for a value above 0.
std::string balken(double wert, double groesster, int breite);

// The change from `vorher` to `nachher` in per cent, one decimal, signed: "−8,9 %".
std::string aenderung_text(double vorher, double nachher);

// Where tenants get advice on saving energy (§ 6a Abs. 3 Nr. 2 HeizkostenV): name and address.
struct Beratungsstelle {
    std::string_view name;
    std::string_view adresse;
};
std::span<const Beratungsstelle> beratungsstellen();

// HeizkostenV § 7: the consumption share p must lie between 50 and 70 %; an agreement (§ 10)
// allows more, up to 100 %, never less than 50 %. The message when p may not be used, else nothing.
std::optional<std::string> verbrauchsanteil_pruefen(std::string_view p, bool vereinbarung_10);

// The building's heating bill: a number over 0, else the message. Without it there is nothing
// to split, and that is said before anything about the flats' figures.
std::optional<std::string> heizkosten_pruefen(std::string_view kosten);

struct Heizanteil {
    std::string flaeche;   // (100 − p) % of the costs by heated area
    std::string verbrauch; // p % by consumption units
    std::string betrag;    // both together: the tenant's heating bill
    // In a settlement of the whole building: the tenant's part of the tenants' CO2 cost,
    // and for a tenancy shorter than the period its degree days in per mille of the
    // period's, "583,3" (empty: the whole period).
    std::string co2;
    std::string gradtage;
    // A tenancy without dates of fewer months than the period's 12: the months its area part
    // counts ("7"), the move-in at the start of a month that gives those months at the end of
    // the period, and what the area part would be by degree days with that move-in.
    std::string monate;
    std::optional<Datum> einzug_nach_monaten;
    std::string flaeche_nach_gradtagen;
    // The flat has no tenant: its part is the landlord's, not a heating bill.
    bool leerstand = false;
    // While the warm water is split with the heating: its area and its m³ part, and both
    // together; `betrag` then holds heating and warm water.
    std::string warmwasser_flaeche;
    std::string warmwasser_verbrauch;
    std::string warmwasser;
    // For a tenancy shorter than the period: the flat's area part of the whole period, of the
    // heating and of the warm water.
    std::string flaeche_ganz = {};
    std::string warmwasser_flaeche_ganz = {};
};

// HeizkostenV §§ 7, 8: the tenant's part of `kosten`.
Ergebnis<Heizanteil> heizkosten_verteilen(std::string_view kosten, std::string_view p,
                                          std::string_view gesamtflaeche, std::string_view gesamteinheiten,
                                          std::string_view wohnflaeche, std::string_view einheiten);

// The degree days of the days of `zeit` in per mille of a year, by the degree-day table;
// a month taken in part counts by its days. Exact: 01.06. to 31.08. is 40 ‰.
Bruch gradtag_promille(const Zeitraum& zeit);

// The degree days of the tenancy `miete` as a part (0 to 1) of those of the period `zeitraum`.
Bruch gradtag_anteil(const Zeitraum& miete, const Zeitraum& zeitraum);

// A part (0 to 1) in per mille to one place, as the pages print it: 1538/3000 is 512,7.
Betrag promille(Bruch anteil);

// A year's heating of a tenancy with dates that is shorter than the period, while the program
// splits the heating costs: its consumption part made a whole period's by the degree days of its
// days (HeizkostenV § 9b, as the area part is split), plus the flat's area part of the whole
// period. It divides by the degree days as printed, in per mille to one place, so that the printed
// calculation gives the printed result: "376,13" ÷ 430,0 ‰ + "202,89" = "1077,61".
std::string jahresheizung(std::string_view verbrauch, Bruch gradtage, std::string_view flaeche_ganz);

// HeizkostenV § 9b: the part of the area share of the period `zeitraum` that falls on
// the tenancy `miete`, by degree days, rounded once to cents.
std::string gradtag_teil(std::string_view flaechenanteil, const Zeitraum& miete, const Zeitraum& zeitraum);

// The days of the year that begins on `von`: 366 when it holds a 29 February, else 365.
int jahrestage_ab(Datum von);

// The building's heating figures for one settlement.
struct Heizungsangaben {
    std::string kosten;     // € of the period, CO2 cost included
    std::string co2_kosten; // € of it for CO2 (supplier's bill)
    std::string co2_kg;     // kg CO2 emitted (supplier's bill)
    std::string flaeche;    // heated area m²
    // The building's living area, which the CO2 step is measured by (§ 5 Abs. 1 CO2KostAufG: kg
    // per m² of living area); empty: the heated area.
    std::string wohnflaeche = {};
    std::string verbrauchsanteil = "70";
    bool vereinbarung_10 = false; // another share agreed (§ 10 HeizkostenV)
    bool denkmal = false;         // § 9 CO2KostAufG
    Co2Regel co2_regel = Co2Regel::stufen;
    // € of the warm water's heating that the warm-water price already bills (0 when the
    // warm water is not heated by this system); taken out before anything is split.
    std::string warmwasser;
    // The settlement period; nothing: a whole year.
    std::optional<Zeitraum> zeitraum;
    // The warm water heated by this system and split with it (§§ 8, 9 HeizkostenV): its m³,
    // temperature, the fuel bill's kWh and €, gas billed by gross calorific value.
    bool warmwasser_aufteilen = false;
    std::string warmwasser_menge, warmwasser_temperatur, brennstoff_kwh, brennstoff_kosten;
    bool brennwert = false;
    // € of the heating costs for the plant besides the fuel; the warm water bears Q ÷ kWh of it
    // (§ 9 Abs. 1 HeizkostenV). Empty: none.
    std::string anlagenkosten = {};
};

// One tenant sheet's share of the heating.
struct Heizungsblatt {
    std::string wohnflaeche;
    std::string einheiten; // read from the flat's heat cost allocators or heat meter
    // The days the tenant rents, when not the whole period (HeizkostenV § 9b).
    std::optional<Zeitraum> miete;
    // The flat has no tenant this period (vacancy): its part is the landlord's.
    bool leer = false;
    // A tenancy without dates of fewer than 12 months ("7"): its area part counts those months.
    std::string monate = {};
    // The flat's warm water, m³ (`warm(k)`), while the warm water is split with the heating.
    std::string warmwasser = {};
};

// The warm water's part of the split (§ 8 HeizkostenV): its costs by § 9 Abs. 2, the area
// part and the m³ part.
struct Warmwasseraufteilung {
    Warmwasserwaerme waerme;
    // The warm water's part of the landlord's CO2 share: the CO2 cost is borne by heating and warm
    // water in their fuel shares, so the landlord's share comes off both (§ 7 Abs. 1 CO2KostAufG),
    // Q ÷ fuel kWh of it; "0,00" without a landlord's share.
    std::string co2_vermieter = "0,00";
    // Its part of the plant's other costs (operating power, maintenance, metering), Q ÷ fuel kWh
    // of them; "0,00" without such costs.
    std::string anlagenteil = "0,00";
    // What is split: the warm water's fuel costs and its part of the plant's other costs, less its
    // part of the landlord's CO2 share.
    std::string kosten;
    std::string flaechenkosten;
    std::string verbrauchskosten;
    std::string menge; // the m³ of all flats together
};

struct Heizungsabrechnung {
    // Whether the CO2 cost sharing act covers the period (§ 11 Abs. 2 CO2KostAufG: periods that
    // begin on or after the day its table applies from). Without it the CO2 cost is not split.
    bool co2_gesetz_gilt = true;
    Co2Aufteilung co2;
    std::string verteilt;                            // € of the heating split among the flats
    std::optional<Warmwasseraufteilung> warmwasser;  // while the warm water is split with it
    std::string flaechenkosten;                      // (100 − p) % of it, split by area
    std::string verbrauchskosten;                    // the rest, split by consumption units
    std::string einheiten;                           // the units of all flats together
    std::vector<std::optional<Heizanteil>> blaetter; // per sheet; nothing for a sheet without a flat
    std::string mieter;                              // € the tenants' heating bills add up to
    std::string vermieter_flaeche;                   // € of the area part for area nobody is billed for
    std::string vermieter_leerstand;                 // € of the flats without a tenant (area and units)
    std::string vermieter;                           // the landlord's part: CO2 share + the two parts above
    std::string rundung; // € the roundings leave: costs − warm water − tenants − landlord
};

// Splits the heating costs among the sheets (§§ 7, 8 HeizkostenV) after the landlord's CO2
// share (CO2KostAufG) and the warm water are taken out. A sheet with an empty area and no
// units has no flat. A sheet whose tenancy is shorter than the period gets the degree-day
// part of its flat's area share (§ 9b HeizkostenV) and its own units' part; one without dates
// and of fewer than 12 months gets months ÷ 12 of it. The tenants' amounts, the
// landlord's part and the rounding add up to the costs.
Ergebnis<Heizungsabrechnung> heizung_abrechnen(const Heizungsangaben& angaben,
                                               const std::vector<Heizungsblatt>& blaetter);

} // namespace bk
