// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// Heating and CO2: the split of the heating costs, the CO2 figures and § 6a HeizkostenV.
#include "pruefung/regeln.hpp"

#include "arbeitsmappe/heizabrechnung.hpp"
#include "modell/berechnung.hpp"
#include "modell/feldtabelle.hpp"
#include "zahlen/dezimal.hpp"

#include <algorithm>
#include <cmath>

namespace bk::pruefregeln {

using namespace std::chrono;

namespace {

// Whether the CO2 cost sharing act covers the period: it begins on or after the day the act's
// table applies from. A period that cannot be read might.
bool co2_gesetz_gilt(const Lage& lage) {
    const auto ab = datum_lesen(co2_tabelle().gilt_ab);
    return !lage.zeitraum || !ab || !(sys_days{lage.zeitraum->first} < sys_days{als_chrono(*ab)});
}

// The supplier's CO2 cost is the emissions times the national price of the period with VAT (§ 3
// Abs. 3 CO2KostAufG); a price per tonne far from it is a figure typed from the wrong line of the bill.
void co2_preis(const Lage& lage, const Heizungsstand& stand, Befunde& aus) {
    const Heizungsabrechnung& h = *stand.ergebnis.wert;
    if (!h.co2_gesetz_gilt || !h.co2.stufe || !stand.angaben.zeitraum) return;
    const std::string& traeger = lage.text(heizung(Heizangabe::energietraeger));
    const bool gas = traeger.empty() || enthaelt(traeger, "gas");
    const auto v =
        co2_preis_vergleichen(stand.angaben.co2_kosten, stand.angaben.co2_kg, *stand.angaben.zeitraum, gas);
    if (!v || !v->abweichend) return;
    aus.push_back({Schwere::warnung,
                   {heizung(Heizangabe::co2_kosten), heizung(Heizangabe::co2_ausstoss)},
                   "CO2-Kosten " + zweistellig(zahlwert(stand.angaben.co2_kosten)) + " € für " + v->tonnen +
                       " t = " + v->euro_je_t + " €/t; der CO2-Preis des Zeitraums ist " + v->preis_je_t +
                       " €/t netto: erwartet " + v->erwartet_netto + " € netto / " + v->erwartet_brutto +
                       " € brutto. Bitte „davon CO2-Kosten €“ und „CO2-Ausstoß kg“ mit der Rechnung des "
                       "Lieferanten vergleichen (§ 3 CO2KostAufG)."});
}

// Without the information of § 6a HeizkostenV, or without remote-readable meters in a period from
// 2027 on (§ 5 Abs. 3), each tenant may cut 3 % of his heating bill (§ 12 Abs. 1 S. 2 and 3): the
// check names each tenant's figure.
void angaben_6a(const Lage& lage, const Heizungsstand& stand, Befunde& aus) {
    const auto& auswertung = lage.auswertung;
    const Abrechnung& modell = auswertung->modell;
    const Heizungsabrechnung& h = *stand.ergebnis.wert;
    const bool ab_2027 = lage.zeitraum && !(sys_days{lage.zeitraum->second} < sys_days{year{2027} / 1 / 1}) &&
                         !modell.haus.heizung.fernablesbar;
    for (int k = 0; k <= letzter_tab; ++k) {
        const auto& anteil = h.blaetter[static_cast<std::size_t>(k)];
        if (!anteil || anteil->leerstand) continue;
        const std::string kuerzung = lage.blattname(k) + " " + multiplizieren(anteil->betrag, "0,03") + " €";
        const std::vector<FeldId> fehlt =
            fehlende_6a_angaben(modell, modell.blaetter[static_cast<std::size_t>(k)]);
        if (!fehlt.empty()) {
            std::string namen;
            for (const FeldId f : fehlt)
                namen += (namen.empty() ? "" : ", ") + ("„" + beschriftung(f) + "“");
            aus.push_back(
                {Schwere::warnung, fehlt,
                 "§ 6a-Angaben fehlen: der Mieter darf 3 % kürzen (§ 12 Abs. 1 S. 3 HeizkostenV), " +
                     kuerzung + ". Es fehlen " + namen + "."});
        }
        if (ab_2027) {
            aus.push_back(
                {Schwere::warnung,
                 {heizung(Heizangabe::fernablesbar)},
                 "Zähler nicht fernablesbar: seit 01.01.2027 darf der Mieter 3 % kürzen (§ 5 Abs. 3, "
                 "§ 12 Abs. 1 S. 2 HeizkostenV), " +
                     kuerzung +
                     ". Sind die Zähler fernablesbar, im Fenster „Heizkosten und CO2“ "
                     "„Zähler fernablesbar“ ankreuzen."});
        }
    }
}

} // namespace

// While the program splits the heating costs, they hold the warm water's heating, unless the
// tick says the warm-water price bills it: a warm-water price above the cold-water price then
// bills the heating of every m³ twice.
void warmwasser_doppelt(const Lage& lage, Befunde& aus) {
    if (!heizung_verteilt(lage.mappe)) return;
    if (!(lage.wert(daten(13)) > lage.wert(daten(12)))) return;
    std::string menge = "0,00";
    for (int i = 0; i <= letzter_tab; ++i)
        menge = addieren(menge, lage.text({Name::warm, i}));
    if (!(zahlwert(menge) > 0)) return;
    const std::string erwaermung = abzug(lage.text(daten(13)), lage.text(daten(12)));
    if (!lage.leer(heizung(Heizangabe::warmwasser_enthalten))) {
        // The warm water's heating is deducted from the heating costs and billed by the warm-water
        // price: what the price recovers must be what was deducted, or the difference is billed to
        // nobody (or twice).
        const FeldId abgezogen_feld = heizung(Heizangabe::warmwasser_kosten);
        const std::string abgezogen = lage.text(abgezogen_feld);
        const std::string erhoben = multiplizieren(erwaermung, menge);
        const double a = zahlwert(abgezogen);
        if (!(a > 0) || std::abs(zahlwert(erhoben) - a) <= a * 0.05) return;
        const std::string unterschied = abzug(abgezogen, erhoben);
        const bool zu_wenig = zahlwert(unterschied) > 0;
        aus.push_back(
            {Schwere::warnung,
             {abgezogen_feld, daten(13), daten(12)},
             "Von den Heizkosten sind " + zweistellig(a) +
                 " € für das Warmwasser abgezogen, der Warmwasserpreis erhebt für die Erwärmung aber " +
                 erwaermung + " €/m³ × " + menge + " m³ = " + erhoben + " €: " +
                 (zu_wenig ? unterschied + " € werden niemandem berechnet."
                           : abzug(erhoben, abgezogen) + " € werden den Mietern zu viel berechnet.") +
                 " Bitte den Warmwasserpreis oder „davon Warmwasser“ prüfen."});
        return;
    }
    aus.push_back({Schwere::warnung,
                   {daten(13), daten(12), heizung(Heizangabe::warmwasser_enthalten)},
                   erwaermung + " €/m³ Erwärmung × " + menge + " m³ = " + multiplizieren(erwaermung, menge) +
                       " € stehen im Warmwasserpreis und zugleich in den Heizkosten. Entweder der "
                       "Warmwasserpreis berechnet nur das Wasser (wie der Kaltwasserpreis) und das Programm "
                       "teilt das Warmwasser mit der Heizung auf, oder im Fenster „Heizkosten und CO2“ "
                       "„Warmwasser ist im Warmwasserpreis enthalten“ wählen."});
}

void co2_kosten(const Lage& lage, Befunde& aus) {
    // The program's own split prints the CO2 figures on each tenant's heating page.
    if (heizung_verteilt(lage.mappe) || !co2_gesetz_gilt(lage)) return;
    for (int i = 0; i <= letzter_tab; ++i) {
        const FeldId rechnung{Name::heizrech, i};
        if (!(lage.wert(rechnung) > 0)) continue;
        // "Heizkostenabrechnung eines Messdienstes liegt bei" ticked on the sheet.
        if (!lage.leer({Name::messdienst, i})) continue;
        // The heating window first: a double-click opens it; the sheet's boxes follow.
        aus.push_back({Schwere::warnung,
                       {heizung(Heizangabe::heizkosten), rechnung, {Name::messdienst, i}},
                       "Zur Heizungsrechnung von „" + lage.blattname(i) +
                           "“ fehlen die Angaben zu den CO2-Kosten: der Mieter darf seinen Anteil an den "
                           "Heizkosten um 3 % kürzen (§ 7 Abs. 4 CO2KostAufG). Zwei Wege: liegt der Rechnung "
                           "die Abrechnung eines Messdienstes mit diesen Angaben bei, auf dem Mieterblatt "
                           "„Heizkostenabrechnung eines Messdienstes liegt bei“ ankreuzen; oder das Programm "
                           "die Heizkosten mit den CO2-Angaben des Lieferanten aufteilen lassen, im Fenster "
                           "„Heizkosten und CO2“ (Doppelklick öffnet es)."});
    }
}

// While the program splits the heating costs, figures it cannot split leave the heating bills
// behind the figures; without the supplier's CO2 figures each tenant may cut his share.
void heizkostenaufteilung(const Lage& lage, Befunde& aus) {
    if (!heizung_verteilt(lage.mappe)) return;
    const Heizungsstand& stand = lage.auswertung->ergebnis.heizung;
    if (!stand.ergebnis.wert) {
        aus.push_back(
            {Schwere::fehler,
             stand.fehlerfelder.empty() ? std::vector{heizung(Heizangabe::heizkosten)} : stand.fehlerfelder,
             "Die Heizkosten lassen sich nicht aufteilen, die Heizungsrechnungen der Mieter sind "
             "nicht auf dem Stand: " +
                 stand.ergebnis.meldung});
        return;
    }
    const Heizungsabrechnung& h = *stand.ergebnis.wert;
    // The CO2 step is measured by the living area, the split by the heated area: far apart, one of
    // them is likely wrong.
    const Heizungsangaben& a = stand.angaben;
    const auto beheizt = eindeutige_zahl(a.flaeche);
    const auto wohnen = eindeutige_zahl(a.wohnflaeche);
    if (h.co2.stufe && beheizt && wohnen && *wohnen > 0 && std::abs(*beheizt - *wohnen) > *wohnen * 0.1) {
        aus.push_back({Schwere::warnung,
                       {heizung(Heizangabe::beheizte_flaeche), daten(0)},
                       "Die beheizte Fläche (" + kurzform(*beheizt) +
                           " m²) weicht um mehr als 10 % von der "
                           "Wohnfläche (" +
                           kurzform(*wohnen) +
                           " m²) ab. Die CO2-Stufe richtet sich nach der Wohnfläche (§ 5 Abs. 1 "
                           "CO2KostAufG), die Aufteilung der Heizkosten nach der beheizten Fläche: bitte "
                           "beide prüfen."});
    }
    for (int k = 0; k <= letzter_tab; ++k) {
        const auto& anteil = h.blaetter[static_cast<std::size_t>(k)];
        if (!anteil || !anteil->leerstand) continue;
        const std::string& bez = lage.text({Name::Bez, k});
        aus.push_back({Schwere::hinweis,
                       {{Name::mieter1, k}, {Name::heizrech, k}},
                       (bez.empty() ? "„" + lage.blattname(k) + "“"
                                    : "Die Wohnung „" + bez + "“ (Tab " + std::to_string(k) + ")") +
                           " hat keinen Mieter: ihren Anteil an den Heizkosten, " + anteil->betrag +
                           " €, trägt der Vermieter (Leerstand); eine Rechnung gibt es für sie nicht."});
    }
    // A tenancy without dates bears its months' share of the area part; the ordinance asks for
    // degree days, which only its dates can give.
    for (int k = 0; k <= letzter_tab; ++k) {
        const auto& anteil = h.blaetter[static_cast<std::size_t>(k)];
        if (!anteil || anteil->monate.empty() || !anteil->einzug_nach_monaten) continue;
        const Datum& einzug = *anteil->einzug_nach_monaten;
        aus.push_back(
            {Schwere::warnung,
             {{Name::einzug, k}, {Name::auszug, k}, {Name::monateM, k}},
             "„" + lage.blattname(k) + "“: Heizkosten nach Fläche für " + anteil->monate +
                 " von 12 Monaten, " + anteil->flaeche +
                 " €. Ein- oder Auszugsdatum eintragen: nach Gradtagen (§ 9b) wären es bei Einzug " +
                 datum_text(einzug).substr(0, 6) + " " + anteil->flaeche_nach_gradtagen + " €"});
    }
    if (h.co2_gesetz_gilt && !h.co2.stufe) {
        aus.push_back({Schwere::warnung,
                       {heizung(Heizangabe::co2_kosten), heizung(Heizangabe::co2_ausstoss)},
                       "Zur Aufteilung der Heizkosten fehlen die CO2-Kosten und der CO2-Ausstoß aus der "
                       "Rechnung des Lieferanten: ohne diese Angaben darf jeder Mieter seinen Anteil an den "
                       "Heizkosten um 3 % kürzen (§ 7 Abs. 4 CO2KostAufG)."});
    }
    co2_preis(lage, stand, aus);
    angaben_6a(lage, stand, aus);
}

} // namespace bk::pruefregeln
