// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// Water prices, the building's water bill and the meters.
#include "pruefung/regeln.hpp"

#include "arbeitsmappe/neuberechnung.hpp"
#include "modell/berechnung.hpp"
#include "modell/feldtabelle.hpp"
#include "zahlen/dezimal.hpp"

namespace bk::pruefregeln {

using namespace std::chrono;

// Checks the water side of a settlement and appends what it finds to `aus`. Each of the three
// rules reads the computed state in `lage` and leaves it unchanged, so they can run in any order;
// only the order of the findings depends on it. One looks for consumption without a price, one
// goes through the flats' meters and the main meter, and one holds the entered prices against the
// building's bill. The results arrive computed; the rules here compare them and word the message
// with the fields it concerns.
void wasserpreise(const Lage& lage, Befunde& aus) {
    struct Wasser {
        Name verbrauch;
        int preis;
        std::string_view art;
    };
    for (int i = 0; i <= letzter_tab; ++i) {
        for (const Wasser w : {Wasser{Name::kalt, 12, "Kaltwasser"}, Wasser{Name::warm, 13, "Warmwasser"}}) {
            const FeldId verbrauch{w.verbrauch, i};
            // Both conditions must hold for a hint: 35 m³ at price 0 gives one, 0 m³ gives none.
            // The price belongs to the whole building, so one missing price is reported once for
            // each sheet with consumption.
            if (!(lage.wert(verbrauch) > 0) || lage.wert(daten(w.preis)) > 0) continue;
            aus.push_back({Schwere::hinweis,
                           {verbrauch, daten(w.preis)},
                           std::string(w.art) + "verbrauch ohne Preis pro m³: der Verbrauch von „" +
                               lage.blattname(i) + "“ wird nicht berechnet."});
        }
    }
}

// Every meter whose readings cannot be right, and the main meter against the flats.
void zaehlerstaende(const Lage& lage, Befunde& aus) {
    const auto& stand = lage.auswertung;
    for (const Mietverhaeltnis& m : stand->modell.blaetter) {
        // `blatt` is the index into the results, so it must match the sheet's place there.
        const Mietzeitangabe& zeit = stand->ergebnis.blaetter[static_cast<std::size_t>(m.blatt)].mietzeit;
        for (const Wasserzaehler& z : m.zaehler) {
            const Zaehlerverbrauch v = zaehlerverbrauch(z);
            // Wrong readings do not end the checks of this meter; a bad exchange date is reported
            // as well.
            if (!v.fehler.empty())
                aus.push_back({Schwere::fehler, v.fehlerfelder, lage.blattname(m.blatt) + ": " + v.fehler});
            // An exchange the period or the tenancy does not hold: the readings around it are not
            // the tenant's consumption.
            const auto tag = datum_lesen(z.wechsel);
            if (!tag || !in_gebrauch(z)) continue;
            const FeldId feld = feld2(Name::zaehler_wechsel, z.blatt, z.nummer);
            const std::string wer = lage.blattname(m.blatt) + ": " + zaehler_name(z) +
                                    ": Der Tag des Zählerwechsels " + datum_text(*tag);
            const auto& zeitraum = stand->modell.haus.zeitraum;
            // Both end days belong to the period: with 01.01. to 31.12., an exchange on 31.12.
            // passes and one on the next 01.01. does not. The period goes first, so a day before
            // both its start and the move-in gives one finding, not two.
            if (zeitraum && (*tag < zeitraum->von || zeitraum->bis < *tag)) {
                aus.push_back({Schwere::fehler,
                               {feld},
                               wer + " liegt außerhalb des Zeitraums " + zeitraum_text(*zeitraum) + "."});
            } else if (zeit.zeit && *tag < zeit.zeit->miete.von) {
                aus.push_back({Schwere::fehler,
                               {feld},
                               wer + " liegt vor dem Einzug am " + datum_text(zeit.zeit->miete.von) + "."});
            }
        }
    }
    const Hauptzaehlerangabe& haupt = stand->ergebnis.hauptzaehler;
    const std::vector<FeldId> felder = {{Name::hauptzaehler, 1}, {Name::hauptzaehler, 0}};
    if (!haupt.fehler.empty()) aus.push_back({Schwere::fehler, felder, haupt.fehler});
    if (haupt.vergleich)
        aus.push_back(
            {haupt.vergleich->warnung ? Schwere::warnung : Schwere::hinweis, felder, haupt.vergleich->text});
}

// The cold-water price should be the one the building's water bill gives, which the statement of
// the costs shows beside it.
void wasserrechnung(const Lage& lage, Befunde& aus) {
    const auto& stand = lage.auswertung;
    const Haus& h = stand->modell.haus;
    const auto preis = wasserpreis_der_rechnung(h);
    // Water billed by the m³ without the building's bill: no tenant can follow the price.
    const auto nach_preis = [&](Name verbrauch, const Zahlfeld& p) {
        // A price alone is not enough: at least one sheet must have consumption above zero,
        // otherwise nobody is charged by it.
        if (!p.wert || *p.wert <= Betrag()) return false;
        for (const Mietverhaeltnis& m : stand->modell.blaetter) {
            const Zahlfeld& v = verbrauch == Name::kalt ? m.kalt : m.warm;
            if (v.wert && *v.wert > Betrag()) return true;
        }
        return false;
    };
    if (!preis && (nach_preis(Name::kalt, h.preis_kalt) || nach_preis(Name::warm, h.preis_warm))) {
        aus.push_back({Schwere::warnung,
                       {{Name::wasserrechnung, 0}, {Name::wasserrechnung, 1}, daten(12)},
                       "Gesamtkosten Wasser fehlen: das Wasser wird nach Preisen pro m³ berechnet, aber die "
                       "Wasserrechnung des Hauses (Betrag und m³) ist nicht eingetragen; ohne sie kann kein "
                       "Mieter den Preis nachrechnen. Bitte im Wasserrechner eintragen."});
        return;
    }
    // Silent when the bill gives no price, no cold-water price is entered, or both are equal. The
    // comparison has no tolerance, so 2,11 against 2,10 already warns. The two empty cases must be
    // tested before the values are read.
    if (!preis || !h.preis_kalt.wert || *h.preis_kalt.wert == *preis) return;
    aus.push_back({Schwere::warnung,
                   {daten(12), {Name::wasserrechnung, 0}, {Name::wasserrechnung, 1}},
                   "Der Preis m³ Kaltwasser " + h.preis_kalt.wert->text(2) +
                       " € passt nicht zur Wasserrechnung des Hauses: " + wasserrechnung_text(h) +
                       ". Die Aufstellung der Kosten zeigt beides."});
}

} // namespace bk::pruefregeln
