// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "modell/heizung.hpp"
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

// The distribution keys a cost line can have. Every line is split by living area for now.
enum class Schluessel : std::uint8_t { wohnflaeche };

// "Wohnfläche".
std::string_view schluessel_text(Schluessel s);

// A tenancy's share of one cost line.
struct Kostenanteil {
    int zeile = 0; // 0 to 15, in the order of `Haus::kosten`
    Schluessel schluessel = Schluessel::wohnflaeche;
    Betrag basis;        // the tenancy's figure of the key: its area
    Betrag basis_gesamt; // the building's: the total living area
    Betrag zeitanteil;   // the tenancy's months ÷ 12
    Betrag betrag;       // line × basis ÷ basis_gesamt × zeitanteil, to the cent
    Betrag genau;        // the same before it is rounded to the cent, to six places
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
    // The sheet has a flat (area or consumption units) but no tenant and no dates: vacancy.
    bool leer = false;
    // Each cost line's share, exactly, as a statement of the costs lists them. The invoice amount
    // itself is the original program's (`Mietverhaeltnis::rechnungsbetrag`).
    std::vector<Kostenanteil> kosten;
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
};

Resultat berechnen(const Abrechnung& a);

// The model and its result together, as the workbook keeps them between two changes.
struct Auswertung {
    Abrechnung modell;
    Resultat ergebnis;
};

} // namespace bk
