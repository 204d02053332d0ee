// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "workbook/heizabrechnung.hpp"

#include "numeric/dezimal.hpp"
#include "workbook/mietzeit.hpp"

namespace bk {
namespace {

const std::string& angabe(const Arbeitsmappe& mappe, Heizangabe a) {
    return mappe.lesen(heizung(a));
}

bool angekreuzt(const Arbeitsmappe& mappe, Heizangabe a) {
    return !angabe(mappe, a).empty();
}

Heizungsstand fehler(Heizungsstand s, std::string meldung) {
    s.ergebnis = {std::nullopt, std::move(meldung)};
    return s;
}

} // namespace

bool heizung_verteilt(const Arbeitsmappe& mappe) {
    return angekreuzt(mappe, Heizangabe::heizung_verteilen);
}

Berechnung berechnung(const Arbeitsmappe& mappe, FeldId f) {
    if (f.name == Name::heizrech && heizung_verteilt(mappe)) return Berechnung::nur_anzeige;
    return feldart(f).berechnung;
}

bool wirkt_auf_heizung(FeldId f) {
    switch (f.name) {
    case Name::heizung:
    case Name::einheiten:
    case Name::wf1:
    case Name::einzug:
    case Name::auszug:
        return true;
    case Name::daten:
        return f.index == 0 || f.index == 16;
    default:
        return false;
    }
}

std::string blattname(const Arbeitsmappe& mappe, int k) {
    const std::string& mieter = mappe.lesen({Name::mieter1, k});
    return "Tab " + std::to_string(k) + (mieter.empty() ? std::string() : " (" + mieter + ")");
}

bool hat_wohnung(const Arbeitsmappe& mappe, int k) {
    return !mappe.lesen({Name::wf1, k}).empty() || !mappe.lesen({Name::einheiten, k}).empty();
}

Heizungsstand heizungsabrechnung(const Arbeitsmappe& mappe) {
    Heizungsstand s;
    Heizungsangaben& a = s.angaben;
    a.kosten = angabe(mappe, Heizangabe::heizkosten);
    a.co2_kosten = angabe(mappe, Heizangabe::co2_kosten);
    a.co2_kg = angabe(mappe, Heizangabe::co2_ausstoss);
    a.flaeche = angabe(mappe, Heizangabe::beheizte_flaeche);
    if (a.flaeche.empty()) a.flaeche = mappe.lesen(daten(0));
    a.verbrauchsanteil = angabe(mappe, Heizangabe::verbrauchsanteil);
    if (a.verbrauchsanteil.empty()) a.verbrauchsanteil = "70";
    a.vereinbarung_10 = angekreuzt(mappe, Heizangabe::vereinbarung_10);
    a.denkmal = angekreuzt(mappe, Heizangabe::denkmalschutz);
    a.zeitraum = zeitraum_lesen(mappe.lesen(daten(16)));
    if (angekreuzt(mappe, Heizangabe::warmwasser_enthalten)) {
        a.warmwasser = angabe(mappe, Heizangabe::warmwasser_kosten);
        const auto ww = deutsche_zahl(a.warmwasser);
        if (!ww || *ww < 0)
            return fehler(std::move(s), "In „davon Warmwasser €“ steht keine Zahl. Das Warmwasser ist als im "
                                        "Warmwasserpreis enthalten angekreuzt.");
    }

    for (int k = 0; k <= letzter_tab; ++k) {
        Heizungsblatt b{mappe.lesen({Name::wf1, k}), mappe.lesen({Name::einheiten, k}), std::nullopt};
        if (hat_wohnung(mappe, k)) {
            const auto flaeche = deutsche_zahl(b.wohnflaeche);
            if (!flaeche || *flaeche < 0)
                return fehler(std::move(s), blattname(mappe, k) + ": In „Wohnfläche m²“ steht keine Zahl.");
            const auto einheiten = deutsche_zahl(b.einheiten);
            if (!einheiten)
                return fehler(std::move(s),
                              blattname(mappe, k) + ": In „Verbrauchseinheiten“ steht keine Zahl.");
            if (*einheiten < 0)
                return fehler(std::move(s),
                              blattname(mappe, k) + ": Die Verbrauchseinheiten dürfen nicht negativ sein.");
            const Mietzeitangabe zeit = mietzeit(mappe, k);
            if (!zeit.fehler.empty()) return fehler(std::move(s), blattname(mappe, k) + ": " + zeit.fehler);
            if (zeit.zeit && zeit.zeit->miete.tage() < zeit.zeit->zeitraum.tage()) b.miete = zeit.zeit->miete;
        }
        s.blaetter.push_back(std::move(b));
    }
    s.ergebnis = heizung_abrechnen(a, s.blaetter);
    return s;
}

std::optional<Heizungsbilanz> heizungsbilanz(const Heizungsstand& stand) {
    if (!stand.ergebnis.wert) return std::nullopt;
    const Heizungsabrechnung& h = *stand.ergebnis.wert;
    Heizungsbilanz b;
    b.mieter = h.mieter;
    b.vermieter = h.vermieter;
    // Read as the split read it: "1.000" is a thousand.
    b.warmwasser = zweistellig(deutsche_zahl(stand.angaben.warmwasser).value_or(0));
    b.rundung = h.rundung;
    b.summe = addieren(addieren(addieren(b.mieter, b.vermieter), b.warmwasser), b.rundung);
    return b;
}

std::string bilanz_text(const Heizungsstand& stand) {
    const auto b = heizungsbilanz(stand);
    if (!b) return {};
    std::string text = "Mieter " + b->mieter + " € + Vermieter " + b->vermieter + " €";
    if (!stand.angaben.warmwasser.empty()) text += " + Warmwasser " + b->warmwasser + " €";
    return text + " + Rundung " + b->rundung + " € = Heizkosten " + b->summe + " €";
}

} // namespace bk
