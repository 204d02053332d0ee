// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "rechnung/aufstellung.hpp"

#include "modell/berechnung.hpp"
#include "modell/feldtabelle.hpp"
#include "modell/rechnungen.hpp"
#include "rechnung/rechnung.hpp"
#include "rechnung/textseite.hpp"
#include "zahlen/dezimal.hpp"

#include <algorithm>

namespace bk {
namespace {

// A caption of 30 characters, the building's amount in 12 and the tenant's share in 15.
void posten(Textseite& s, std::string_view beschriftung, std::string_view haus, std::string_view anteil) {
    s.zeile(festlang_l(beschriftung, 30), festlang(haus, 12), festlang(anteil, 15));
}

// "1460 von 3650 Personentagen", "85,00 € direkt"; an area line as it is computed, with the
// months of a tenancy shorter than the year: "17,47 % von 612,40 € × 7/12 Monate (72,5 von 415 m²)".
std::string erklaerung(const Kostenanteil& k, const Kostenzeile& z, const Mietverhaeltnis& m) {
    // A line the tenancy takes no part in (its figure of the key is missing).
    if (k.schluessel != Schluessel::direkt && k.basis_gesamt == Betrag() && k.betrag == Betrag())
        return "kein Anteil nach " + std::string(schluessel_text(k.schluessel));
    const std::string von = k.basis.kurz() + " von " + k.basis_gesamt.kurz();
    switch (k.schluessel) {
    case Schluessel::wohnflaeche:
        return m.flaechenprozent.text + " % von " + eur(z.betrag.oder_null()) +
               (k.zeitanteil == Betrag::ganz(1) ? "" : " × " + m.monate.oder_null().kurz() + "/12 Monate") +
               " (" + von + " m²)";
    case Schluessel::personen:
        return "Personentage " + von;
    case Schluessel::wohneinheiten:
        return "Wohneinheiten: " + von + " Wohnungstage";
    case Schluessel::verbrauch:
        return "Verbrauch " + von;
    case Schluessel::direkt:
        return k.betrag == Betrag() && k.basis_gesamt == Betrag() ? "direkt einer anderen Wohnung zugeordnet"
                                                                  : "direkt Ihrer Wohnung zugeordnet";
    case Schluessel::fester_anteil:
        return "Fester Anteil " + von + (k.zeit.empty() ? "" : ", " + k.zeit);
    }
    return {};
}

// The water: the building's bill and the price per m³ it gives, the tenant's m³ at the prices, and
// the meters' rent, each as a calculation to the cent, then the water costs of the invoice. The
// invoice adds the consumption parts before it rounds them; what that leaves against the printed
// parts is one line, so that the printed lines add up to the printed total.
void wasser(Textseite& s, const Abrechnung& a, const Mietverhaeltnis& m) {
    const Haus& h = a.haus;
    std::vector<std::string> zeilen;
    if (const std::string rechnung = wasserrechnung_text(h); !rechnung.empty())
        zeilen.push_back("Wasserrechnung des Hauses " + rechnung);
    if (m.warm.wert && *m.warm.wert > Betrag()) {
        for (std::string& z : warmwasserpreis_zeilen(a))
            zeilen.push_back(std::move(z));
    }
    Betrag teile;
    // The cascade drops a part whose consumption or price is not above zero.
    const auto verbrauch = [&](std::string_view art, const Zahlfeld& menge, const Zahlfeld& preis) {
        if (!menge.wert || !preis.wert || *menge.wert <= Betrag() || *preis.wert <= Betrag()) return;
        const Betrag teil = (*menge.wert * *preis.wert).gerundet(2);
        teile += teil;
        zeilen.push_back(std::string(art) + " " + menge.text + " m³ × " + preis.wert->text(2) +
                         " € = " + eur(teil));
    };
    verbrauch("Kaltwasser", m.kalt, h.preis_kalt);
    verbrauch("Warmwasser", m.warm, h.preis_warm);
    const auto uhren = [&](std::string_view art, const Zahlfeld& zahl, const Zahlfeld& preis) {
        if (zahl.leer() || preis.leer()) return;
        const std::string summe = multiplizieren(multiplizieren(zahl.text, preis.text), m.monate.text);
        teile += betrag_lesen(summe).value_or(Betrag());
        zeilen.push_back("Wasseruhren " + std::string(art) + " " + zahl.text + " × " + euro(preis.text) +
                         " € × " + m.monate.text + " Monate = " + summe + " €");
    };
    uhren("kalt", m.uhren_kalt, m.uhrpreis_kalt);
    uhren("warm", m.uhren_warm, m.uhrpreis_warm);
    if (zeilen.empty()) return;
    s.leer();
    for (const std::string& z : zeilen)
        s.zeile(z);
    if (m.wasserrech.leer()) return;
    const std::string gesamt = euro(m.wasserrech.text);
    if (const auto summe = betrag_lesen(gesamt); summe && *summe != teile)
        s.zeile("Rundung ", eur_vorzeichen(*summe - teile));
    s.zeile("Ihre Wasserkosten ", gesamt, " €");
}

} // namespace

Aufstellungsanteile aufstellungsanteile(const Auswertung& stand, int i) {
    const Abrechnung& a = stand.modell;
    const Mietverhaeltnis& m = a.blaetter.at(static_cast<std::size_t>(i));
    const Blattergebnis& e = stand.ergebnis.blaetter.at(static_cast<std::size_t>(i));
    Aufstellungsanteile t;
    t.anteile = e.kosten;
    t.flaechenanteil = m.anteil.text;
    t.flaeche = betrag_lesen(multiplizieren(m.anteil.text, m.monate.text)).value_or(Betrag());
    if (e.umlage) {
        t.flaechenanteil = e.umlage->flaechenanteil;
        t.flaeche = e.umlage->flaeche;
    }
    // Each area line from the percentage the invoice's monthly share is computed with, so that the
    // line is its printed calculation; what the invoice's rounded area part differs is one line.
    const Betrag prozent_monate = m.flaechenprozent.oder_null() * m.monate.oder_null();
    bool nach_flaeche = false;
    Betrag zeilen;
    for (Kostenanteil& k : t.anteile) {
        if (k.schluessel != Schluessel::wohnflaeche) continue;
        const Betrag linie = a.haus.kosten[static_cast<std::size_t>(k.zeile)].betrag.oder_null();
        k.betrag = Betrag::anteil(linie, prozent_monate, Betrag::ganz(1200)).value_or(Betrag()).gerundet(2);
        zeilen += k.betrag;
        nach_flaeche = true;
    }
    if (nach_flaeche) t.rundung = t.flaeche - zeilen;
    // Every line of the invoice stands on the statement too, a line the tenant bears no part of
    // (another flat's direct costs) with 0,00 €: both pages list the same lines and the same sum.
    if (e.umlage) {
        for (int z = 0; z < static_cast<int>(a.haus.kosten.size()); ++z) {
            const Kostenzeile& zeile = a.haus.kosten[static_cast<std::size_t>(z)];
            if (zeile.betrag.leer()) continue;
            const bool dabei = std::any_of(t.anteile.begin(), t.anteile.end(),
                                           [z](const Kostenanteil& k) { return k.zeile == z; });
            if (dabei) continue;
            Kostenanteil k;
            k.zeile = z;
            k.schluessel = zeile.schluessel.value_or(Schluessel::wohnflaeche);
            t.anteile.push_back(k);
        }
        std::sort(t.anteile.begin(), t.anteile.end(),
                  [](const Kostenanteil& x, const Kostenanteil& y) { return x.zeile < y.zeile; });
    }
    return t;
}

std::string aufstellung_erstellen(const Arbeitsmappe& mappe, int i) {
    const auto stand = mappe.auswertung();
    const Abrechnung& a = stand->modell;
    const Mietverhaeltnis& m = a.blaetter.at(static_cast<std::size_t>(i));
    const Blattergebnis& e = stand->ergebnis.blaetter.at(static_cast<std::size_t>(i));
    if (m.name.empty() && !e.mietzeit.datiert) return {};

    // The lines and their shares: by key as computed, or the area part over the lines.
    const auto [anteile, flaechenanteil, flaeche, rundung] = aufstellungsanteile(*stand, i);
    if (anteile.empty()) return {};

    Textseite s;
    s.zeile("Aufstellung der Kosten");
    s.leer();
    s.zeile("Zeitraum ", a.haus.zeitraum_text);
    s.zeile("für ", m.name, m.wohnung.empty() ? "" : ", ", m.wohnung);
    s.zeile(Textseite::strich);
    posten(s, "Kostenart", "Haus", "Ihr Anteil");
    s.zeile(Textseite::strich);
    Betrag haus, mieter;
    bool nach_flaeche = false;
    for (const Kostenanteil& k : anteile) {
        const Kostenzeile& z = a.haus.kosten[static_cast<std::size_t>(k.zeile)];
        posten(s, z.bezeichnung, eur(z.betrag.oder_null()), eur(k.betrag));
        s.zeile("  ", erklaerung(k, z, m));
        // With "Belege aufführen" each bill and the part of it taken; the parts add up to the line.
        if (a.haus.belege_auffuehren) {
            for (const Rechnung& r : z.rechnungen) {
                if (const std::string t = rechnungszeile(r, a.haus.zeitraum); !t.empty()) s.zeile("    ", t);
            }
        }
        haus += z.betrag.oder_null();
        mieter += k.betrag;
        nach_flaeche = nach_flaeche || k.schluessel == Schluessel::wohnflaeche;
    }
    if (rundung != Betrag()) {
        posten(s, "Rundung", "", eur_vorzeichen(rundung));
        mieter += rundung;
    }
    s.zeile(Textseite::strich);
    posten(s, "Summe der Kosten", eur(haus), eur(mieter));
    s.leer();
    if (nach_flaeche) {
        // The area lines together, as the invoice's monthly share computes them.
        s.zeile(e.umlage ? "Wohnfläche " : "Ihr Anteil ", m.flaechenprozent.text,
                " % = ", euro(flaechenanteil), " € pro Monat × ", m.monate.text, " Monate = ", eur(flaeche));
    }
    if (!m.monatlich.leer()) {
        const std::string frei = multiplizieren(m.monatlich.text, m.monate.text);
        s.zeile(m.text_monatlich, " ", euro(m.monatlich.text), " € × ", m.monate.text, " Monate = ", frei,
                " €");
    }
    s.zeile("Ihre Grundkosten ", euro(mappe.lesen({Name::Text1, i})), " €");
    wasser(s, a, m);
    return s.text;
}

Kostenuebersicht kostenuebersicht(const Arbeitsmappe& mappe, std::optional<int> blatt) {
    const auto stand = mappe.auswertung();
    const Abrechnung& a = stand->modell;
    const Resultat& r = stand->ergebnis;
    Kostenuebersicht u;
    std::string& t = u.text;
    const auto zeile = [&](std::string_view name, const std::string& figur, Betrag betrag) {
        t += "  " + festlang_l(name, 34) + festlang(figur, 12) + festlang(eur(betrag), 14) + "\n";
    };
    for (int z = 0; z < 16; ++z) {
        const Kostenzeile& k = a.haus.kosten[static_cast<std::size_t>(z)];
        if (k.betrag.leer()) continue;
        const auto geteilt = std::find_if(r.schluessel.begin(), r.schluessel.end(),
                                          [&](const Schluesselzeile& s) { return s.zeile == z; });
        const Schluessel schluessel = geteilt != r.schluessel.end()
                                          ? geteilt->schluessel
                                          : k.schluessel.value_or(Schluessel::wohnflaeche);
        const Betrag betrag = k.betrag.oder_null().gerundet(2);
        t += k.bezeichnung + ": " + eur(betrag) + " nach " + std::string(schluessel_text(schluessel));
        if (geteilt != r.schluessel.end() && !geteilt->fehler.empty()) {
            t += "\n  Fehler: " + geteilt->fehler + "\n";
            u.fehler = true;
            continue;
        }
        const bool nach_flaeche = geteilt == r.schluessel.end();
        const Betrag gesamt = nach_flaeche ? a.haus.gesamtflaeche.oder_null() : geteilt->figur_gesamt;
        t += " (" + std::string(schluessel_einheit(schluessel)) + ", gesamt " + gesamt.kurz() + ")\n";
        Betrag mieter;
        for (const Mietverhaeltnis& m : a.blaetter) {
            const auto k_nr = static_cast<std::size_t>(m.blatt);
            std::optional<std::pair<Betrag, Betrag>> teil; // figure and share
            if (nach_flaeche) {
                for (const Kostenanteil& anteil : r.blaetter[k_nr].kosten) {
                    if (anteil.zeile == z) teil = std::pair(anteil.basis, anteil.betrag);
                }
            } else if (geteilt->blaetter[k_nr]) {
                teil = std::pair(geteilt->blaetter[k_nr]->figur, geteilt->blaetter[k_nr]->betrag);
            }
            // Sheets without a flat take no part in an area line.
            if (!teil || (teil->first == Betrag() && teil->second == Betrag())) continue;
            mieter += teil->second;
            if (!blatt || *blatt == m.blatt) zeile(blattname(m), teil->first.kurz(), teil->second);
        }
        const Betrag vermieter = nach_flaeche ? betrag - mieter : geteilt->vermieter.betrag;
        zeile("Vermieter", nach_flaeche ? std::string() : geteilt->vermieter.figur.kurz(), vermieter);
        t += "  Probe: " + eur(mieter) + " Mieter + " + eur(vermieter) +
             " Vermieter = " + eur(mieter + vermieter) +
             (mieter + vermieter == betrag ? "" : " (Rundung " + eur(betrag - mieter - vermieter) + ")") +
             "\n";
    }
    if (t.empty()) t = "Keine Kosten.\n";
    return u;
}

} // namespace bk
