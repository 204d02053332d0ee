// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "modell/heizung.hpp"
#include "modell/schluessel.hpp"
#include "modell/zaehler.hpp"
#include "modell/zeiten.hpp"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The one computation: the settlement model in, the result that every window, check, invoice
// page, PDF and command reads out. It is pure: the same model gives the same result, and nothing
// else is read. A new rule is a function of the model here, with a table test from model to
// result.
namespace bk {

// A tenancy's share of one cost line.
struct Kostenanteil {
    int zeile = 0; // 0 to 15, in the order of `Haus::kosten`
    Schluessel schluessel = Schluessel::wohnflaeche;
    Betrag basis;        // the tenancy's figure of the key: its area, its person-days, …
    Betrag basis_gesamt; // the building's: the total living area, all person-days, …
    Betrag zeitanteil;   // the tenancy's months ÷ 12 (for the area)
    std::string zeit;    // a share that follows the tenancy: "214 von 365 Tagen"
    Betrag betrag;       // the share, to the cent
    Betrag genau;        // the same before it is rounded to the cent, to six places
};

// While a cost line has a key other than the living area, a sheet's base costs are its shares
// line by line: the area lines together as the invoice's monthly share computes them, the other
// lines by their keys.
struct Umlage {
    std::string flaechenanteil; // the monthly share of the area lines, "131,09"
    Betrag flaeche;             // the area lines for the months
    Betrag schluessel;          // the shares of the lines with other keys
    Betrag summe;               // both: the base costs of the period
    std::string anteil;         // summe ÷ months with six places: the monthly share `Anteil`
    std::string grundkosten;    // `Text1`: summe + the monthly extra cost × months
    // What the Windows version computes from lines 1 to 502 (`Anteil` × months + the extra cost
    // × months) differs from `grundkosten`: it has no months to carry the shares.
    bool windows_abweichend = false;
};

// The invoice's sums, as the original arithmetic adds them up (its texts decide the cent), each
// with its exact value.
struct Rechnungsposten {
    Zahlfeld grundkosten_und_wasser; // base costs for the months and the water bill
    Zahlfeld heizung;                // the heating bill
    Zahlfeld kosten;                 // both, and the one-off costs
    Zahlfeld vorauszahlungen;        // the prepayments of both kinds
    Zahlfeld betrag;                 // kosten − vorauszahlungen: above 0 a back payment
};

// The texts of a sheet that its invoice amount is added up from.
struct Rechnungstexte {
    std::string_view grundkosten, wasserrech, einmalig, heizrech, voraus_gesamt, voraus_heizung_gesamt;
};

// (base costs + water) + (one-off + heating) − prepayments, in the original arithmetic: the one
// place the invoice amount is added up, for the workbook's `gesamtmieter` and for the result.
Rechnungsposten rechnungsposten(const Rechnungstexte& t);

struct Blattergebnis {
    Mietzeitangabe mietzeit;
    // The sheet has a flat (area or consumption units) but no tenancy (`leer_stehend`): vacancy.
    bool leer = false;
    // Each cost line's share, exactly, as a statement of the costs lists them. The invoice amount
    // itself is the original program's (`Mietverhaeltnis::rechnungsbetrag`).
    std::vector<Kostenanteil> kosten;
    // The base costs line by line, while a cost line has another key than the living area.
    std::optional<Umlage> umlage;
    // The sheet's part of the heating split, while the program splits the heating costs.
    std::optional<Heizanteil> heizung;
    Rechnungsposten rechnung;
};

// The base costs of the period and who bears them: the tenancies' base costs as the invoices
// compute them (monthly share × months), the landlord's part (area no sheet covers, flats without
// tenant, the days or months of vacancy) and what the roundings leave.
struct Grundkostenbilanz {
    Betrag kosten;            // the cost lines together
    Betrag mieter;            // the tenancies' base costs
    Betrag vermieter_flaeche; // area of the building no sheet holds
    Betrag leerstand;         // vacancy: empty days or months of flats, sheets without tenant
    Betrag rundung;           // kosten − mieter − vermieter_flaeche − leerstand
};

struct Resultat {
    std::array<Blattergebnis, anzahl_blaetter> blaetter;
    std::vector<Ueberschneidung> ueberschneidungen;
    Heizungsstand heizung;
    Leerstand leerstand;
    Grundkostenbilanz grundkosten;
    // The lines with another key than the living area, split.
    std::vector<Schluesselzeile> schluessel;
    // The main water meter against the flats' consumption.
    Hauptzaehlerangabe hauptzaehler;
    // The numbers are too large for the exact arithmetic (see `Betragsueberlauf`): why, and the
    // rest of the result is empty. Empty while the computation went through.
    std::string ueberlauf;
};

Resultat berechnen(const Abrechnung& a);

// The price of one m³ that the building's water bill gives, € ÷ m³ to the cent; nothing while the
// bill's amount or m³ are missing or no number, or the m³ are not above zero.
std::optional<Betrag> wasserpreis_der_rechnung(const Haus& h);
// "1704,50 € für 350 m³ = 4,87 €/m³", while there is such a price; else empty.
std::string wasserrechnung_text(const Haus& h);

// How the warm-water price is made while it holds the water's heating, deducted from the heating
// costs as "davon Warmwasser": the building's warm m³ at the cold-water price plus that heating,
// divided by the m³. Three printed lines, each following from the one before; empty while a
// figure is missing.
std::vector<std::string> warmwasserpreis_zeilen(const Abrechnung& a);

// A sheet's percentage of the building's area, rounded to two places: `proz1`, "17,47".
std::string flaechenprozent(std::string_view gesamtflaeche, std::string_view flaeche);

// The invoice's monthly share of the area lines for the cost total `summe` at the area percentage
// `prozent` (`proz1`): `Anteil`, rounded ties to even. The workbook and the model both use it.
std::string monatsanteil(std::string_view summe, std::string_view prozent);

// What is wrong with the labour under § 35a EStG entered for cost line z (0 to 15), naming the
// line; empty when nothing is. Labour is part of the line's amount: more labour than the line
// costs, or labour on a line without an amount, would certify what no tenant paid.
std::string lohnanteil_fehler(const Haus& h, int z);

// The model and its result together, as the workbook keeps them between two changes.
struct Auswertung {
    Abrechnung modell;
    Resultat ergebnis;
};

} // namespace bk
