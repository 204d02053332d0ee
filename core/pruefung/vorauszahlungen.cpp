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

std::vector<Vorauszahlungsvorschlag> vorauszahlungen_vorschlagen(const Arbeitsmappe& mappe) {
    std::vector<Vorauszahlungsvorschlag> vorschlaege;
    const auto auswertung = mappe.auswertung();
    for (int i = 0; i <= letzter_tab; ++i) {
        const Mietverhaeltnis& mv = auswertung->modell.blaetter[static_cast<std::size_t>(i)];
        const Rechnungsposten& rechnung = auswertung->ergebnis.blaetter[static_cast<std::size_t>(i)].rechnung;
        if (ohne_rand(mv.name).empty()) continue;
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
        // In whole cents, so that an amount that divides evenly is not rounded up by binary noise.
        const auto monatlich = [millionstel](const std::string& jahr) {
            const long long cent = std::llround(zahlwert(jahr) * 100);
            // euro = cent ÷ 100 ÷ (millionstel ÷ 10⁶), rounded up.
            const long long zaehler = cent * 10000;
            const long long euro = cent <= 0 ? 0 : (zaehler + millionstel - 1) / millionstel;
            return std::to_string(euro) + ",00";
        };
        Vorauszahlungsvorschlag v{
            i, monate, wohnumlagen, heizung, monatlich(wohnumlagen), monatlich(heizung)};
        // A part-year tenancy pays next year's winter too: its heating is made a whole year's by
        // degree days, not by months, and divided by 12.
        const Blattergebnis& erg = auswertung->ergebnis.blaetter[static_cast<std::size_t>(i)];
        const auto& zeit = erg.mietzeit.zeit;
        if (erg.heizung && !erg.heizung->gradtage.empty() && !erg.heizung->flaeche_ganz.empty() && zeit) {
            const Bruch g = gradtag_anteil(zeit->miete, zeit->zeitraum);
            const std::string jahr = jahresheizung(erg.heizung->verbrauch, g, erg.heizung->flaeche_ganz);
            const long long cent = std::llround(zahlwert(jahr) * 100);
            v.heizung = std::to_string(cent <= 0 ? 0 : (cent + 1199) / 1200) + ",00";
            v.rechenweg_heizung = erg.heizung->verbrauch + " € ÷ " + promille(g).text(1) + " ‰ + " +
                                  erg.heizung->flaeche_ganz + " € = " + jahr + " € ÷ 12 Monate";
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
