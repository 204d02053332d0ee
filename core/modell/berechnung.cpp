// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "modell/berechnung.hpp"

#include "numeric/dezimal.hpp"

#include <algorithm>
#include <map>

namespace bk {
namespace {

// An amount the original arithmetic wrote ("1573,08"), exactly; 0 for what it reads as 0.
Betrag als_betrag(const std::string& zweistellig_text) {
    return betrag_lesen(zweistellig_text).value_or(Betrag());
}

// Whether the sheet is a tenancy: a tenant name, or dates that can be read.
bool vermietet(const Mietverhaeltnis& m, const Mietzeitangabe& zeit) {
    return !m.name.empty() || (zeit.datiert && zeit.zeit);
}

std::vector<Kostenanteil> kostenanteile(const Haus& haus, const Mietverhaeltnis& m) {
    std::vector<Kostenanteil> anteile;
    const Betrag gesamt = haus.gesamtflaeche.oder_null();
    const Betrag flaeche = m.flaeche.oder_null();
    if (gesamt <= Betrag() || flaeche <= Betrag()) return anteile;
    const Betrag zeit = *Betrag::anteil(m.monate.oder_null(), Betrag::ganz(1), Betrag::ganz(12));
    for (std::size_t z = 0; z < haus.kosten.size(); ++z) {
        const Betrag linie = haus.kosten[z].betrag.oder_null();
        if (linie == Betrag()) continue;
        // line × area × months ÷ (total area × 12), rounded once.
        const auto betrag = Betrag::anteil(linie, flaeche * m.monate.oder_null(), gesamt * Betrag::ganz(12));
        anteile.push_back({static_cast<int>(z), Schluessel::wohnflaeche, flaeche, gesamt, zeit,
                           betrag.value_or(Betrag()).gerundet(2), betrag.value_or(Betrag())});
    }
    return anteile;
}

Zahlfeld posten(std::string text) {
    Zahlfeld z;
    z.wert = betrag_lesen(text);
    z.text = std::move(text);
    return z;
}

Grundkostenbilanz grundkosten(const Abrechnung& a, const Resultat& e) {
    Grundkostenbilanz b;
    b.kosten = a.haus.kostensumme.oder_null();
    // The flats: sheets with one `Bez` share a flat, a sheet without one is a flat of its own.
    std::map<std::string, Betrag> flaechen;
    for (const Mietverhaeltnis& m : a.blaetter) {
        const Betrag f = m.flaeche.oder_null();
        if (f <= Betrag()) continue;
        const std::string wohnung = m.wohnung.empty() ? "\x01" + std::to_string(m.blatt) : m.wohnung;
        Betrag& groesste = flaechen[wohnung];
        groesste = std::max(groesste, f);
    }
    Betrag belegt;
    for (const auto& [wohnung, f] : flaechen)
        belegt += f;
    const Betrag gesamt = a.haus.gesamtflaeche.oder_null();
    if (gesamt > Betrag() && belegt < gesamt)
        b.vermieter_flaeche = Betrag::anteil(b.kosten, gesamt - belegt, gesamt)->gerundet(2);

    for (const Mietverhaeltnis& m : a.blaetter) {
        const Mietzeitangabe& zeit = e.blaetter[static_cast<std::size_t>(m.blatt)].mietzeit;
        const Betrag monatlich = als_betrag(multiplizieren(m.anteil.text, m.monate.text));
        if (vermietet(m, zeit)) {
            b.mieter += monatlich;
            // A flat of its own let for part of the period: the rest of it is vacancy.
            const Betrag jahr = als_betrag(multiplizieren(m.anteil.text, "12"));
            if (m.wohnung.empty() && monatlich < jahr) b.leerstand += jahr - monatlich;
        } else if (m.wohnung.empty() && m.flaeche.oder_null() > Betrag()) {
            // A flat of its own without a tenant: the whole period is vacancy.
            b.leerstand += als_betrag(multiplizieren(m.anteil.text, "12"));
        }
    }
    for (const Wohnungsleerstand& w : e.leerstand.wohnungen) {
        for (const Leerzeit& z : w.luecken)
            b.leerstand += als_betrag(z.betrag);
        if (w.leermonate) b.leerstand += als_betrag(w.leermonate->betrag);
    }
    b.rundung = b.kosten - b.mieter - b.vermieter_flaeche - b.leerstand;
    return b;
}

} // namespace

Rechnungsposten rechnungsposten(const Rechnungstexte& t) {
    Rechnungsposten r;
    r.grundkosten_und_wasser = posten(addieren(t.grundkosten, t.wasserrech));
    r.heizung = posten(addieren(t.heizrech, ""));
    r.kosten = posten(addieren(r.grundkosten_und_wasser.text, addieren(t.einmalig, t.heizrech)));
    r.vorauszahlungen = posten(addieren(t.voraus_gesamt, t.voraus_heizung_gesamt));
    r.betrag = posten(abzug(r.kosten.text, r.vorauszahlungen.text));
    return r;
}

std::string_view schluessel_text(Schluessel s) {
    switch (s) {
    case Schluessel::wohnflaeche:
        break;
    }
    return "Wohnfläche";
}

Resultat berechnen(const Abrechnung& a) {
    Resultat e;
    std::array<Mietzeitangabe, anzahl_blaetter> zeiten;
    for (const Mietverhaeltnis& m : a.blaetter)
        zeiten[static_cast<std::size_t>(m.blatt)] = mietzeit(a.haus, m);
    e.ueberschneidungen = ueberschneidungen(a, zeiten);
    e.heizung = heizungsabrechnung(a, zeiten, e.ueberschneidungen);
    e.leerstand = leerstand(a, zeiten);

    for (const Mietverhaeltnis& m : a.blaetter) {
        Blattergebnis& b = e.blaetter[static_cast<std::size_t>(m.blatt)];
        b.mietzeit = zeiten[static_cast<std::size_t>(m.blatt)];
        b.leer = hat_wohnung(m) && m.name.empty() && !b.mietzeit.datiert;
        b.kosten = kostenanteile(a.haus, m);
        b.rechnung = rechnungsposten({m.grundkosten.text, m.wasserrech.text, m.einmalig.text, m.heizrech.text,
                                      m.voraus_gesamt.text, m.voraus_heizung_gesamt.text});
        if (e.heizung.ergebnis.wert)
            b.heizung = e.heizung.ergebnis.wert->blaetter[static_cast<std::size_t>(m.blatt)];
    }

    // While the program splits the heating costs, the vacancy names each empty flat's heating part.
    if (a.haus.heizung.verteilen && e.heizung.ergebnis.wert && e.leerstand.fehler.empty()) {
        for (const Mietverhaeltnis& m : a.blaetter) {
            const auto& anteil = e.blaetter[static_cast<std::size_t>(m.blatt)].heizung;
            if (!anteil || !anteil->leerstand) continue;
            const std::string wohnung = m.wohnung.empty() ? blattname(m) : m.wohnung;
            auto& liste = e.leerstand.wohnungen;
            auto w = std::find_if(liste.begin(), liste.end(),
                                  [&](const Wohnungsleerstand& x) { return x.wohnung == wohnung; });
            if (w == liste.end()) w = liste.insert(liste.end(), {wohnung, {}, std::nullopt, {}, {}});
            w->heizung = w->heizung.empty() ? anteil->betrag : addieren(w->heizung, anteil->betrag);
        }
    }
    e.grundkosten = grundkosten(a, e);
    return e;
}

} // namespace bk
