// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "modell/felder.hpp"
#include "numeric/betrag.hpp"
#include "numeric/datum.hpp"

#include <array>
#include <optional>
#include <string>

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

// One of the building's 16 cost lines: property tax, insurance and the 14 lines of its own.
struct Kostenzeile {
    FeldId feld;             // the amount's field: daten(1), daten(2), then `kostenbetrag(k)`
    std::string bezeichnung; // "Grundsteuer", "Versicherung" or the caption `sonstige(k)`
    Zahlfeld betrag;
};

// What of a cost line is labour a tenant may claim under § 35a EStG: `lohnanteil(z)`, and
// `handwerker(z)` ticked for tradesmen's work, else it is a household service.
struct Lohnanteil {
    Zahlfeld betrag;
    bool handwerker = false;
};

// The building's heating figures, `heizung(0..9)`.
struct Heizungsdaten {
    bool verteilen = false; // the program splits the heating costs
    bool vereinbarung_10 = false;
    bool denkmal = false;
    bool warmwasser_enthalten = false;
    Zahlfeld kosten, co2_kosten, co2_kg, flaeche, verbrauchsanteil, warmwasser;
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
    std::array<Lohnanteil, 16> lohn; // per cost line, in the order of `kosten`
};

// One tenant sheet.
struct Mietverhaeltnis {
    int blatt = 0;
    std::string reiter; // the tab's caption: "Tab 3" until a name has been typed
    std::string name, wohnung;
    std::string einzug, auszug; // as typed, "TT.MM.JJJJ"
    bool messdienst = false;
    Zahlfeld flaeche, monate, einheiten;
    Zahlfeld kalt, warm, uhren_kalt, uhrpreis_kalt, uhren_warm, uhrpreis_warm;
    std::string text_einmalig, text_monatlich, zusatz1, zusatz2;
    Zahlfeld einmalig, monatlich, heizrech, wasserrech;
    Zahlfeld voraus, monate_voraus, voraus_heizung, monate_voraus_heizung;
    // The landlord accepts the proposed prepayments: the letter under § 560 Abs. 4 BGB goes out.
    bool anpassung = false;
    // What the workbook's recalculation computed, as the original program computes it.
    Zahlfeld flaechenprozent, anteil, grundkosten, uhrengesamt, wasserges, voraus_gesamt,
        voraus_heizung_gesamt, rechnungsbetrag;
};

struct Abrechnung {
    Haus haus;
    std::array<Mietverhaeltnis, anzahl_blaetter> blaetter;
};

} // namespace bk
