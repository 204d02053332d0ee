// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// Prepayments: the rule, and the proposal of new prepayments.
#include "pruefung/regeln.hpp"

#include "heizung/heizkosten.hpp"
#include "modell/berechnung.hpp"
#include "modell/feldtabelle.hpp"
#include "zahlen/dezimal.hpp"

#include <cmath>

namespace bk::pruefregeln {

using namespace std::chrono;

void vorauszahlungen(const Lage& lage, Befunde& aus) {
    const auto& stand = lage.auswertung;
    for (int i = 0; i <= letzter_tab; ++i) {
        // A sheet without months or dates is the error of the months.
        if (!lage.benannt(i) || ohne_mietzeit(stand->modell.blaetter[static_cast<std::size_t>(i)])) continue;
        if (lage.wert({Name::WUges, i}) != 0 || lage.wert({Name::vorheizges, i}) != 0) continue;
        aus.push_back({Schwere::hinweis,
                       {{Name::voraus, i}, {Name::MVheiz, i}},
                       "Für „" + lage.blattname(i) +
                           "“ sind keine Vorauszahlungen eingetragen (Monatsbetrag und Monate): die "
                           "Rechnung fordert die ganzen Kosten nach."});
    }
}

} // namespace bk::pruefregeln

namespace bk {

using namespace std::chrono;
using namespace pruefregeln;

namespace {

// A year's amount in cents divided by the months (in millionths), to the cent, half up; then up
// to whole euros. The monthly amount is a sum of money first: 302,47 € over 6,049315 months is
// 50,00 €, not 50,0008 € raised to 51.
std::string monatlich_aufgerundet(long long cent, long long millionstel) {
    if (cent <= 0 || millionstel <= 0) return "0,00";
    const long long je_monat = (2 * cent * 1000000 + millionstel) / (2 * millionstel);
    return std::to_string((je_monat + 99) / 100) + ",00";
}

long long in_cent(std::string_view betrag) {
    return betrag_lesen(betrag).value_or(Betrag()).gerundet(2).millionstel() / 10000;
}

// The tenancy ended within the period: it has a move-out date. No new prepayments for it.
bool beendet(const Blattergebnis& erg, const Mietverhaeltnis& mv) {
    return erg.mietzeit.zeit && !ohne_rand(mv.auszug).empty();
}

} // namespace

bool anpassung_moeglich(const Auswertung& a, int i) {
    const auto k = static_cast<std::size_t>(i);
    return !beendet(a.ergebnis.blaetter.at(k), a.modell.blaetter.at(k));
}

std::vector<Vorauszahlungsvorschlag> vorauszahlungen_vorschlagen(const Arbeitsmappe& mappe) {
    std::vector<Vorauszahlungsvorschlag> vorschlaege;
    const auto auswertung = mappe.auswertung();
    for (int i = 0; i <= letzter_tab; ++i) {
        const Mietverhaeltnis& mv = auswertung->modell.blaetter[static_cast<std::size_t>(i)];
        const Blattergebnis& erg = auswertung->ergebnis.blaetter[static_cast<std::size_t>(i)];
        const Rechnungsposten& rechnung = erg.rechnung;
        if (ohne_rand(mv.name).empty() || beendet(erg, mv)) continue;
        const std::string& monate = mv.monate.text;
        const double m = zahlwert(monate);
        if (!(m > 0 && m <= hoechste_monate)) continue;
        // Months in millionths, as the day-exact months are written ("7,035616").
        const long long millionstel = std::llround(m * 1000000);
        // What the invoice adds up, less the prepayments and the one-off costs, which do not come
        // again: the base costs for the months (monthly extras included) and the water bill;
        // heating apart.
        const std::string& wohnumlagen = rechnung.grundkosten_und_wasser.text;
        const std::string& heizung = rechnung.heizung.text;
        Vorauszahlungsvorschlag v{i,
                                  monate,
                                  wohnumlagen,
                                  heizung,
                                  monatlich_aufgerundet(in_cent(wohnumlagen), millionstel),
                                  monatlich_aufgerundet(in_cent(heizung), millionstel)};
        // A part-year tenancy pays next year's winter too: its heating is made a whole year's by
        // degree days, not by months, and divided by 12. Warm water split with the heating is
        // used all year alike: its consumption part is made a year's by days, and its area part
        // is the flat's of the whole period.
        const auto& zeit = erg.mietzeit.zeit;
        if (erg.heizung && !erg.heizung->gradtage.empty() && !erg.heizung->flaeche_ganz.empty() && zeit) {
            const Heizanteil& h = *erg.heizung;
            const Bruch g = gradtag_anteil(zeit->miete, zeit->zeitraum);
            std::string jahr = jahresheizung(h.verbrauch, g, h.flaeche_ganz);
            v.rechenweg_heizung =
                h.verbrauch + " € ÷ " + promille(g).text(1) + " ‰ + " + h.flaeche_ganz + " €";
            if (!h.warmwasser.empty() && !h.warmwasser_flaeche_ganz.empty()) {
                const Bruch tage{zeit->miete.tage(), zeit->zeitraum.tage()};
                const std::string ww = jahresheizung(h.warmwasser_verbrauch, tage, h.warmwasser_flaeche_ganz);
                v.rechenweg_heizung += " = " + jahr + " €, Warmwasser " + h.warmwasser_verbrauch + " € ÷ " +
                                       promille(tage).text(1) + " ‰ der Tage + " + h.warmwasser_flaeche_ganz +
                                       " € = " + ww + " €; zusammen " + addieren(jahr, ww) + " €";
                jahr = addieren(jahr, ww);
            } else {
                v.rechenweg_heizung += " = " + jahr + " €";
            }
            v.rechenweg_heizung += " ÷ 12 Monate";
            v.heizung = monatlich_aufgerundet(in_cent(jahr), 12 * 1000000LL);
        }
        vorschlaege.push_back(std::move(v));
    }
    return vorschlaege;
}

void vorschlag_uebernehmen(Arbeitsmappe& mappe, const Vorauszahlungsvorschlag& vorschlag) {
    mappe.schreiben({Name::voraus, vorschlag.blatt}, vorschlag.wohnumlagen);
    mappe.schreiben({Name::MVheiz, vorschlag.blatt}, vorschlag.heizung);
}

} // namespace bk
