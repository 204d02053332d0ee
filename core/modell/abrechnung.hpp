// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "modell/felder.hpp"
#include "zahlen/betrag.hpp"
#include "zahlen/datum.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The settlement as the program computes with it: the building and its 16 tenancies, every
// number read once, exactly, in the one reading its field has. The workbook's fields and the
// settlement file are views of it; `berechnen` (modell/berechnung.hpp) turns it into the result
// that every window, check, page and command reads.
namespace bk {

// A number field: its text as it stands (what lines 1 to 502 hold and the invoice prints), and
// its exact value as every computation reads the field (`feldbetrag`); nothing when the text is
// no number.
struct Zahlfeld {
    std::string text;
    std::optional<Betrag> wert;

    // The value, 0 for an empty text or one that is no number.
    Betrag oder_null() const { return wert.value_or(Betrag()); }
    bool leer() const { return text.find_first_not_of(" \t") == std::string::npos; }
};

// How a cost line is split among the flats.
enum class Schluessel : std::uint8_t {
    wohnflaeche,   // by living area, as the invoice's monthly share computes it
    personen,      // by person-days
    wohneinheiten, // every flat one, by days of tenancy
    verbrauch,     // by each flat's consumption of this line
    direkt,        // the whole line to one sheet
    fester_anteil, // by a fixed share of each flat (co-ownership shares)
};

// A bill of a cost line, `rechnung_*(z,n)` and its receipt `beleg_*(z,n)`: texts as typed.
struct Rechnung {
    int zeile = 0, nummer = 0; // the cost line z and the bill's place n on it
    std::string datum, aussteller, nr;
    Zahlfeld betrag;
    std::string von, bis;            // the period it covers; both empty: within the settlement period
    std::string beleg, beleg_sha256; // the receipt relative to the settlement's folder, its digest
};

// One of the building's 16 cost lines: property tax, insurance and the 14 lines of its own.
struct Kostenzeile {
    FeldId feld;             // the amount's field: daten(1), daten(2), then `kostenbetrag(k)`
    std::string bezeichnung; // "Grundsteuer", "Versicherung" or the caption `sonstige(k)`
    Zahlfeld betrag;
    // The key `schluessel(z)` as typed, and what it names; nothing for a text that names no key.
    std::string schluessel_text;
    std::optional<Schluessel> schluessel = Schluessel::wohnflaeche;
    std::string direkt; // `direkt(z)`: the sheet that bears the line
    Zahlfeld verbrauch_gesamt, festanteil_gesamt;
    // Each sheet's figure for this line: `verbrauch(z,k)`, `festanteil(z,k)`.
    std::array<Zahlfeld, anzahl_blaetter> verbrauch, festanteil;
    std::string vorjahr_schluessel;
    // The bills in use (any field typed), in the order of their places. While there is one, the
    // line's amount is their sum (`rechnungssumme`).
    std::vector<Rechnung> rechnungen;
};

// What of a cost line is labour a tenant may claim under § 35a EStG: `lohnanteil(z)`, and
// `handwerker(z)` ticked for tradesmen's work, else it is a household service.
struct Lohnanteil {
    Zahlfeld betrag;
    bool handwerker = false;
};

// The building's heating figures, `heizung(0..25)`.
struct Heizungsdaten {
    bool verteilen = false; // the program splits the heating costs
    bool vereinbarung_10 = false;
    bool denkmal = false;
    bool warmwasser_enthalten = false;
    Zahlfeld kosten, co2_kosten, co2_kg, flaeche, verbrauchsanteil, warmwasser;
    // The warm water split with the heating (§§ 8, 9 HeizkostenV), `heizung(10..15)`.
    bool warmwasser_aufteilen = false;
    bool brennwert = false;
    Zahlfeld warmwasser_menge, warmwasser_temperatur, brennstoff_kwh, brennstoff_kosten;
    Zahlfeld anlagenkosten; // `heizung(25)`: the plant's costs besides the fuel
    // The supplier's CO2 details and the building's CO2 rule, `heizung(16..17)`.
    Zahlfeld emissionsfaktor;
    std::string co2_regel;
    // The § 6a HeizkostenV information, `heizung(18..24)`.
    std::string energietraeger;
    Zahlfeld umsatzsteuer, messkosten, gradtage_langjaehrig, gradtage_vorjahr, gradtage_jahr;
    bool fernablesbar = false;
};

// One water meter of a sheet, `zaehler_*(k,n)`.
struct Wasserzaehler {
    int blatt = 0, nummer = 0;
    std::string art;          // as typed: "kalt" or "warm"
    std::optional<bool> warm; // what `art` names; nothing for another text
    std::string nr, neu_nr;   // the meter's number, the new meter's after an exchange
    Zahlfeld anfang, ende;    // readings at the start and end of the tenancy within the period
    std::string wechsel;      // the day of an exchange, "TT.MM.JJJJ"
    Zahlfeld alt_ende, neu_anfang;
};

struct Haus {
    std::string zeitraum_text;
    std::optional<Zeitraum> zeitraum; // the period as dates, when it can be read
    Zahlfeld gesamtflaeche;
    std::array<Kostenzeile, 16> kosten;
    Zahlfeld kostensumme; // `daten(15)` as the original arithmetic adds the lines up
    Zahlfeld preis_kalt, preis_warm;
    std::string zahlungsziel, konto, bankleitzahl, bank, kontoinhaber;
    Heizungsdaten heizung;
    Zahlfeld hauptzaehler_anfang, hauptzaehler_ende; // the main water meter
    std::array<Lohnanteil, 16> lohn;                 // per cost line, in the order of `kosten`
    // The yearly water bill the cold-water price was worked out from: `wasserrechnung(0)` €,
    // `wasserrechnung(1)` m³.
    Zahlfeld wasserrechnung, wasserrechnung_m3;
    // "Belege aufführen": the statement of costs lists each line's bills.
    bool belege_auffuehren = false;
};

// One tenant sheet.
struct Mietverhaeltnis {
    int blatt = 0;
    std::string reiter; // the tab's caption: "Tab 3" until a name has been typed
    std::string name, wohnung;
    std::string einzug, auszug; // as typed, "TT.MM.JJJJ"
    bool messdienst = false;
    Zahlfeld flaeche, monate, einheiten;
    // Persons in the flat, and from `personen_ab` on `personen_neu` of them.
    Zahlfeld personen, personen_neu;
    std::string personen_ab;
    Zahlfeld vorjahr_einheiten; // the tenant's units of the previous period
    Zahlfeld kalt, warm, uhren_kalt, uhrpreis_kalt, uhren_warm, uhrpreis_warm;
    std::string text_einmalig, text_monatlich, zusatz1, zusatz2;
    Zahlfeld einmalig, monatlich, heizrech, wasserrech;
    Zahlfeld voraus, monate_voraus, voraus_heizung, monate_voraus_heizung;
    // The landlord accepts the proposed prepayments: the letter under § 560 Abs. 4 BGB goes out.
    bool anpassung = false;
    // What the workbook's recalculation computed, as the original program computes it.
    Zahlfeld flaechenprozent, anteil, grundkosten, uhrengesamt, wasserges, voraus_gesamt,
        voraus_heizung_gesamt, rechnungsbetrag;
    std::array<Wasserzaehler, anzahl_zaehler> zaehler;
};

struct Abrechnung {
    Haus haus;
    std::array<Mietverhaeltnis, anzahl_blaetter> blaetter;
};

} // namespace bk
