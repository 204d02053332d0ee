// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// Areas, the months of each sheet, and vacancies.
#include "pruefung/regeln.hpp"

#include "arbeitsmappe/mietzeit.hpp"
#include "modell/berechnung.hpp"
#include "modell/feldtabelle.hpp"
#include "zahlen/dezimal.hpp"

#include <cmath>
#include <map>

namespace bk::pruefregeln {

using namespace std::chrono;

namespace {

std::string flaeche_text(double m2) {
    return kurzform(runden(m2)) + " m²";
}

// The first sheet of the flat named `wohnung`.
FeldId wohnungsfeld(const Lage& lage, const std::string& wohnung) {
    // The comparison is exact, and the lowest tab wins when several sheets share the name. Without
    // a match the finding points to the total living area, so it still has a field to lead to.
    for (int k = 0; k <= letzter_tab; ++k) {
        if (lage.text({Name::Bez, k}) == wohnung) return {Name::Bez, k};
    }
    return daten(0);
}

} // namespace

// The sheets' areas, a flat counted once when several sheets name it (a change of
// tenants during the year), against the building's total.
void flaechen(const Lage& lage, Befunde& aus) {
    // Keyed by the trimmed flat name, with the largest area found for it as the value.
    std::map<std::string, double> wohnungen;
    // Every finding below marks the same fields: the total area first, then the area of each sheet
    // that counted.
    std::vector<FeldId> felder{daten(0)};
    for (int i = 0; i <= letzter_tab; ++i) {
        const double m2 = lage.wert({Name::wf1, i});
        // Written as a negation so that NaN is skipped along with zero and negative areas.
        if (!(m2 > 0)) continue;
        felder.push_back({Name::wf1, i});
        std::string wohnung(ohne_rand(lage.text({Name::Bez, i})));
        // Sheets without a flat name must not merge into one flat, so each gets a key from its tab
        // number. The control character in front keeps tab 3 apart from a flat that is really
        // called "3".
        if (wohnung.empty()) wohnung = "\x01" + std::to_string(i);
        double& groesste = wohnungen[wohnung];
        // A new key starts at 0, so the first area is taken as it is. Sheets of one flat with 60
        // and 62 m² count as 62, not 122.
        groesste = std::max(groesste, m2);
    }
    double summe = 0;
    for (const auto& [wohnung, m2] : wohnungen)
        summe += m2;
    // While no sheet has an area there is nothing to compare, and a missing total is not reported
    // either.
    if (summe == 0) return;
    const double gesamt = lage.wert(daten(0));
    if (gesamt < 0) return; // a rule of its own
    if (gesamt == 0) {
        aus.push_back(
            {Schwere::fehler, felder,
             "Die Gesamtwohnfläche fehlt: ohne sie bekommt kein Mieter einen Anteil an den Hauskosten."});
        return;
    }
    // Compared in whole hundredths of a square metre, because a sum of doubles can miss the typed
    // total by a tiny fraction. Equal values produce no finding.
    const long long s = std::llround(summe * 100);
    const long long g = std::llround(gesamt * 100);
    if (s > g) {
        aus.push_back({Schwere::fehler, felder,
                       "Die Wohnflächen der Mieterblätter ergeben zusammen " + flaeche_text(summe) +
                           ", mehr als die Gesamtwohnfläche von " + flaeche_text(gesamt) +
                           ": es werden mehr als 100 % der Hauskosten umgelegt."});
    } else if (s < g) {
        // With 180.50 m² on the sheets and 200 m² in total, 20000 - 18050 = 1950 hundredths are
        // left, shown as 19.5 m².
        aus.push_back({Schwere::hinweis, felder,
                       "Die Mieterblätter erfassen " + flaeche_text(summe) + " der Gesamtwohnfläche von " +
                           flaeche_text(gesamt) + ": den Anteil der übrigen " +
                           flaeche_text(static_cast<double>(g - s) / 100) +
                           " (Leerstand) trägt der Vermieter."});
    }
}

// Needs lage.auswertung to be set, with a sheet in its model for every tab up to letzter_tab, as
// both are used unchecked.
void monate(const Lage& lage, Befunde& aus) {
    const auto& stand = lage.auswertung;
    for (int i = 0; i <= letzter_tab; ++i) {
        const Mietverhaeltnis& blatt = stand->modell.blaetter[static_cast<std::size_t>(i)];
        const FeldId miete{Name::monateM, i};
        // This finding does not end the sheet's turn: the month fields that are filled in are
        // still checked below.
        if (ohne_mietzeit(blatt)) {
            aus.push_back(
                {Schwere::fehler,
                 {miete, {Name::einzug, i}, {Name::auszug, i}},
                 "Für „" + lage.blattname(i) +
                     "“ fehlen Monate oder Ein- und Auszug. Bis dahin zählt das Blatt als nicht vermietet: "
                     "den Anteil der Wohnung an den Kosten trägt der Vermieter."});
        }
        for (const Name n : {Name::monateM, Name::monateneb, Name::monateheiz}) {
            const FeldId f{n, i};
            // Beyond any scale it is an error of its own.
            if (lage.leer(f) || jenseits_jeder_groessenordnung(lage.wert(f))) continue;
            const double m = lage.wert(f);
            // Both limits are allowed values, so 0 and hoechste_monate pass.
            if (m < 0 || m > hoechste_monate) {
                aus.push_back(
                    {Schwere::warnung,
                     {f},
                     beschriftung(f) + " ist " + kurzform(m) + ": ein Abrechnungsjahr hat 0 bis 12 Monate."});
            }
        }
        // Prepayments are paid for whole months: a tenancy of 8,975342 months paid 9 of them.
        const double gemietet = ganze_mietmonate(blatt).als_double();
        for (const Name n : {Name::monateneb, Name::monateheiz}) {
            const FeldId f{n, i};
            // In a tenancy counted as 9 whole months, 9 months of prepayments pass and 10 are
            // reported. An empty field is no statement about prepayments and is left out.
            if (lage.leer(f) || !(lage.wert(f) > gemietet)) continue;
            // Either figure can spoil the comparison, so an absurd number of rented months also
            // suppresses this warning.
            if (jenseits_jeder_groessenordnung(lage.wert(f)) ||
                jenseits_jeder_groessenordnung(lage.wert(miete)))
                continue;
            aus.push_back({Schwere::warnung,
                           {f, miete},
                           beschriftung(f) + " ist " + kurzform(lage.wert(f)) + ", gemietet waren nur " +
                               kurzform(lage.wert(miete)) +
                               " Monate: die Kosten werden für weniger Monate berechnet, als Vorauszahlungen "
                               "abgezogen werden."});
        }
    }
}

// Days or months of a flat without a tenant: the landlord bears their share.
void leerstand_nennen(const Lage& lage, Befunde& aus) {
    // Worked out from the workbook itself, not from lage.auswertung, so unlike monate this rule
    // does not need the evaluation.
    const Leerstand l = leerstand(lage.mappe);
    for (const Wohnungsleerstand& w : l.wohnungen) {
        const FeldId feld = wohnungsfeld(lage, w.wohnung);
        const std::string wohnung = "Die Wohnung „" + w.wohnung + "“";
        // Each gap gets a hint of its own, with its own days, period and amount, so a flat empty
        // twice in the year is named twice.
        for (const Leerzeit& z : w.luecken) {
            aus.push_back({Schwere::hinweis,
                           {feld},
                           wohnung + " ist " + std::to_string(z.tage) + (z.tage == 1 ? " Tag" : " Tage") +
                               " ohne Mieter (" + zeitraum_text(z.zeit) +
                               "): ihren Anteil an den Hauskosten, " + z.betrag +
                               " €, trägt der Vermieter."});
        }
        // Here the vacancy is known only as a number of months. That number is already formatted
        // text, which is why the singular is chosen by comparing with "1".
        if (w.leermonate) {
            aus.push_back({Schwere::hinweis,
                           {feld},
                           wohnung + " ist nach den Monaten ihrer Mieterblätter " + w.leermonate->monate +
                               (w.leermonate->monate == "1" ? " Monat" : " Monate") +
                               " ohne Mieter: ihren Anteil an den Hauskosten, " + w.leermonate->betrag +
                               " €, trägt der Vermieter. Mit Ein- und Auszugsdatum wird der Leerstand "
                               "tagesgenau."});
        }
        // Date errors and overlapping dates are the rule of the tenancies'.
        if (w.fehler.starts_with("Die Mieterblätter")) {
            // Whether this warning appears depends on the opening words of w.fehler. If leerstand
            // words that message differently, the condition has to change with it, or the warning
            // disappears without notice.
            aus.push_back(
                {Schwere::warnung,
                 {feld},
                 wohnung + ": " + w.fehler + " Es werden mehr Monate berechnet, als der Zeitraum hat."});
        }
    }
}

} // namespace bk::pruefregeln
