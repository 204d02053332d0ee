// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "modell/berechnung.hpp"

#include "zahlen/dezimal.hpp"

#include <algorithm>
#include <map>

namespace bk {
namespace {

// An amount the original arithmetic wrote ("1573,08"), exactly; 0 for what it reads as 0.
Betrag als_betrag(const std::string& zweistellig_text) {
    return betrag_lesen(zweistellig_text).value_or(Betrag());
}

// The split without keys: each cost line goes by living area and months, and a tenancy or building
// without an area above zero gets no shares. With 1200 € on a line, 50 of 600 m² and 6 months, the
// share is 1200 × 300 ÷ 7200 = 50,00 €.
std::vector<Kostenanteil> kostenanteile(const Haus& haus, const Mietverhaeltnis& m) {
    std::vector<Kostenanteil> anteile;
    const Betrag gesamt = haus.gesamtflaeche.oder_null();
    const Betrag flaeche = m.flaeche.oder_null();
    if (gesamt <= Betrag() || flaeche <= Betrag()) return anteile;
    const Betrag zeit = *Betrag::anteil(m.monate.oder_null(), Betrag::ganz(1), Betrag::ganz(12));
    for (std::size_t z = 0; z < haus.kosten.size(); ++z) {
        const Betrag linie = haus.kosten[z].betrag.oder_null();
        // A line without an amount is left out, but z still counts it, so `zeile` stays the line's
        // place in `Haus::kosten`.
        if (linie == Betrag()) continue;
        // line × area × months ÷ (total area × 12), rounded once.
        const auto betrag = Betrag::anteil(linie, flaeche * m.monate.oder_null(), gesamt * Betrag::ganz(12));
        anteile.push_back({static_cast<int>(z),
                           Schluessel::wohnflaeche,
                           flaeche,
                           gesamt,
                           zeit,
                           {},
                           betrag.value_or(Betrag()).gerundet(2),
                           betrag.value_or(Betrag())});
    }
    return anteile;
}

// A line whose key text names no key holds no value and compares unequal, so it is not an area
// line either.
bool nach_flaeche(const Kostenzeile& z) {
    return z.schluessel == Schluessel::wohnflaeche;
}

// The base costs line by line and each line's share, for a settlement with keys.
void umlage_rechnen(const Abrechnung& a, const std::vector<Schluesselzeile>& zeilen, const Mietverhaeltnis& m,
                    Blattergebnis& b) {
    Umlage u;
    // The area lines added up as the cost total is, rounded after each addition.
    std::string summe = "0";
    std::vector<Betrag> gewichte;
    std::vector<int> flaechenzeilen;
    for (std::size_t z = 0; z < a.haus.kosten.size(); ++z) {
        const Kostenzeile& zeile = a.haus.kosten[z];
        if (!nach_flaeche(zeile)) continue;
        summe = addieren(summe, zeile.betrag.text);
        // An empty line gets no weight. `flaechenzeilen` and `gewichte` must grow together, since
        // the loop below pairs both with `teile` by the same n.
        if (zeile.betrag.leer()) continue;
        flaechenzeilen.push_back(static_cast<int>(z));
        gewichte.push_back(zeile.betrag.oder_null());
    }
    // The rounding order decides the cent: percentage, then monthly share, then the product with
    // the months. 12000 € at 10 % gives 100 € a month, and 600 € for 6 months.
    u.flaechenanteil = monatsanteil(summe, flaechenprozent(a.haus.gesamtflaeche.text, m.flaeche.text));
    u.flaeche = als_betrag(multiplizieren(u.flaechenanteil, m.monate.text));
    // The area part over its lines, in proportion to their amounts, for the statement.
    const std::vector<Betrag> teile = nach_groessten_resten(u.flaeche, gewichte);
    const Betrag gesamtflaeche = a.haus.gesamtflaeche.oder_null();
    const Betrag zeit = *Betrag::anteil(m.monate.oder_null(), Betrag::ganz(1), Betrag::ganz(12));
    std::vector<Kostenanteil> anteile;
    for (std::size_t n = 0; n < flaechenzeilen.size(); ++n) {
        // Exactly: line × area × months ÷ (total area × 12).
        const Betrag linie = a.haus.kosten[static_cast<std::size_t>(flaechenzeilen[n])].betrag.oder_null();
        // The exact share can differ from `teile[n]` by more than one rounding. For 1200 €, 20 of
        // 60 m² and 12 months, the invoice way gives 33,33 % and 399,96 €, the exact way 400 €.
        const Betrag genau = Betrag::anteil(linie, m.flaeche.oder_null() * m.monate.oder_null(),
                                            gesamtflaeche * Betrag::ganz(12))
                                 .value_or(Betrag());
        anteile.push_back({flaechenzeilen[n],
                           Schluessel::wohnflaeche,
                           m.flaeche.oder_null(),
                           gesamtflaeche,
                           zeit,
                           {},
                           teile[n],
                           genau});
    }
    const auto k = static_cast<std::size_t>(m.blatt);
    for (const Schluesselzeile& s : zeilen) {
        // A sheet that has no part in this keyed line holds nothing here and gets no entry.
        if (!s.blaetter[k]) continue;
        const Schluesselteil& t = *s.blaetter[k];
        u.schluessel += t.betrag;
        // A keyed share already contains the time through its figure, so the time factor is 1 and
        // the days are carried only as text. The exact share is the same cent amount.
        anteile.push_back(
            {s.zeile, s.schluessel, t.figur, s.figur_gesamt, Betrag::ganz(1), t.zeit, t.betrag, t.betrag});
    }
    // The area lines were added first and the keyed ones after them; sorting brings them back into
    // the order of the building's cost lines.
    std::sort(anteile.begin(), anteile.end(),
              [](const Kostenanteil& x, const Kostenanteil& y) { return x.zeile < y.zeile; });
    b.kosten = std::move(anteile);
    u.summe = u.flaeche + u.schluessel;
    const Betrag monate = m.monate.oder_null();
    // Without months there is nothing to divide by, and the monthly share stays "0". Otherwise
    // 1000 € over 12 months gives 83,333333.
    u.anteil = monate > Betrag() ? Betrag::anteil(u.summe, Betrag::ganz(1), monate)->kurz() : "0";
    const std::string frei = multiplizieren(m.monatlich.text, m.monate.text);
    u.grundkosten = addieren(u.summe.text(2), frei);
    // Both sides are texts written by `addieren`, so they can be compared as strings. With 0
    // months and a keyed share of 50 €, the left side has no base costs while `grundkosten` has 50
    // €, and the flag is set.
    u.windows_abweichend = addieren(multiplizieren(u.anteil, m.monate.text), frei) != u.grundkosten;
    b.umlage = std::move(u);
}

Zahlfeld posten(std::string text) {
    Zahlfeld z;
    // The value has to be read before the text is moved away in the next step.
    z.wert = betrag_lesen(text);
    z.text = std::move(text);
    return z;
}

// Needs the tenancy times in `e.blaetter` and the vacancy amounts that `leerstand_bewerten`
// writes, so it runs after both.
Grundkostenbilanz grundkosten(const Abrechnung& a, const Resultat& e) {
    Grundkostenbilanz b;
    b.kosten = a.haus.kostensumme.oder_null();
    // The flats: sheets with one `Bez` share a flat, a sheet without one is a flat of its own.
    std::map<std::string, Betrag> flaechen;
    for (const Mietverhaeltnis& m : a.blaetter) {
        const Betrag f = m.flaeche.oder_null();
        if (f <= Betrag()) continue;
        // The control character in front keeps a sheet's own key apart from a flat name typed as a
        // plain number, such as "3".
        const std::string wohnung = m.wohnung.empty() ? "\x01" + std::to_string(m.blatt) : m.wohnung;
        Betrag& groesste = flaechen[wohnung];
        // Sheets of one flat follow each other on the same area, so the largest counts once: two
        // sheets of 60 m² for one flat occupy 60 m², not 120.
        groesste = std::max(groesste, f);
    }
    Betrag belegt;
    for (const auto& [wohnung, f] : flaechen)
        belegt += f;
    const Betrag gesamt = a.haus.gesamtflaeche.oder_null();
    // Only area left over is charged to the landlord; sheets that cover more than the building
    // give no negative part. For 9000 € and 250 of 300 m² held, it is 9000 × 50 ÷ 300 = 1500,00 €.
    if (gesamt > Betrag() && belegt < gesamt)
        b.vermieter_flaeche = Betrag::anteil(b.kosten, gesamt - belegt, gesamt)->gerundet(2);

    for (const Mietverhaeltnis& m : a.blaetter) {
        const Mietzeitangabe& zeit = e.blaetter[static_cast<std::size_t>(m.blatt)].mietzeit;
        const Betrag monatlich = als_betrag(multiplizieren(m.anteil.text, m.monate.text));
        if (vermietet(m, zeit)) {
            b.mieter += monatlich;
            // A flat of its own let for part of the period: the rest of it is vacancy.
            const Betrag jahr = als_betrag(multiplizieren(m.anteil.text, "12"));
            // At a monthly share of 100 € and 9 months, the tenant bears 900 € and 300 € are
            // vacancy. A sheet that names a flat is not counted here, since another sheet may fill
            // the remaining months.
            if (m.wohnung.empty() && monatlich < jahr) b.leerstand += jahr - monatlich;
        } else if (m.wohnung.empty() && m.flaeche.oder_null() > Betrag()) {
            // A flat of its own without a tenant: the whole period is vacancy.
            b.leerstand += als_betrag(multiplizieren(m.anteil.text, "12"));
        }
    }
    for (const Wohnungsleerstand& w : e.leerstand.wohnungen) {
        // The amounts are texts, and one that is no number counts as 0.
        for (const Leerzeit& z : w.luecken)
            b.leerstand += als_betrag(z.betrag);
        if (w.leermonate) b.leerstand += als_betrag(w.leermonate->betrag);
    }
    // The remainder is taken last, so the four parts add up to the costs exactly. It can be
    // negative when the shares were rounded up.
    b.rundung = b.kosten - b.mieter - b.vermieter_flaeche - b.leerstand;
    return b;
}

// Declared ahead because `berechnen` calls it before its definition; the second unnamed namespace
// below is the same one as this.
Resultat rechnen(const Abrechnung& a);

// What the landlord bears for each gap of a flat, from the split itself, line by line: the area
// lines by the flat's area over the whole building's for the empty days, the keyed lines by the
// flat's part of the landlord's share (`Schluesselzeile::leer`) in proportion to the gap's days.
void leerstand_bewerten(const Abrechnung& a, const std::vector<Schluesselzeile>& schluessel, Leerstand& l) {
    if (!l.fehler.empty() || !a.haus.zeitraum) return;
    const Betrag gesamtflaeche = a.haus.gesamtflaeche.oder_null();
    Betrag flaechenlinien;
    for (const Kostenzeile& z : a.haus.kosten) {
        // Without any keyed line the whole settlement goes by area, as in `kostenanteile`, so
        // every line counts here.
        if (schluessel.empty() || z.schluessel == Schluessel::wohnflaeche)
            flaechenlinien += z.betrag.oder_null();
    }
    const Betrag periode = Betrag::ganz(a.haus.zeitraum->tage());
    for (Wohnungsleerstand& w : l.wohnungen) {
        // A negative sheet number must not reach the array accesses below, and a flat with an
        // error gets no amounts.
        if (w.blatt < 0 || !w.fehler.empty()) continue;
        const Mietverhaeltnis& m = a.blaetter[static_cast<std::size_t>(w.blatt)];
        const Betrag jahr =
            gesamtflaeche > Betrag()
                ? Betrag::anteil(flaechenlinien, m.flaeche.oder_null(), gesamtflaeche).value_or(Betrag())
                : Betrag();
        Betrag geschluesselt;
        for (const Schluesselzeile& s : schluessel)
            geschluesselt += s.leer[static_cast<std::size_t>(w.blatt)];
        // The empty days are added up first, because each gap's part of the keyed costs is
        // measured against all gaps of the flat.
        Betrag leertage;
        for (const Leerzeit& z : w.luecken)
            leertage += Betrag::ganz(z.tage);
        for (Leerzeit& z : w.luecken) {
            const Betrag tage = Betrag::ganz(z.tage);
            const Betrag flaeche = Betrag::anteil(jahr, tage, periode).value_or(Betrag());
            const Betrag rest = Betrag::anteil(geschluesselt, tage, leertage).value_or(Betrag());
            // Both parts are rounded once, together. With 730 € of area costs for 365 days, 90 €
            // keyed and gaps of 30 and 60 days, the first gap costs 60 + 30 = 90,00 € and the
            // second 120 + 60 = 180,00 €.
            z.betrag = (flaeche + rest).gerundet(2).text(2);
        }
        if (w.leermonate) {
            const Betrag monate = betrag_lesen(w.leermonate->monate).value_or(Betrag());
            const Betrag flaeche = Betrag::anteil(jahr, monate, Betrag::ganz(12)).value_or(Betrag());
            // Vacancy known only in months takes twelfths of the area costs and the whole keyed
            // part: 1200 € of area costs and 3 months give 300 € plus the keyed part.
            w.leermonate->betrag = (flaeche + geschluesselt).gerundet(2).text(2);
        }
    }
}

} // namespace

Rechnungsposten rechnungsposten(const Rechnungstexte& t) {
    Rechnungsposten r;
    r.grundkosten_und_wasser = posten(addieren(t.grundkosten, t.wasserrech));
    // Adding an empty text passes the single amount through the same arithmetic as the other sums,
    // so it is written alike.
    r.heizung = posten(addieren(t.heizrech, ""));
    // Each sum builds on the text of the one before, not on its exact value. 1573,08 + 200,00 and
    // 50,00 + 400,00 make 2223,08; less 2000,00 of prepayments, 223,08 remain.
    r.kosten = posten(addieren(r.grundkosten_und_wasser.text, addieren(t.einmalig, t.heizrech)));
    r.vorauszahlungen = posten(addieren(t.voraus_gesamt, t.voraus_heizung_gesamt));
    r.betrag = posten(abzug(r.kosten.text, r.vorauszahlungen.text));
    return r;
}

Resultat berechnen(const Abrechnung& a) {
    // A number near the readers' bound (±9 × 10¹²) can take a sum or a product beyond what the
    // exact arithmetic holds: the settlement is then not computed at all rather than with a
    // value that wrapped round.
    try {
        return rechnen(a);
    } catch (const Betragsueberlauf&) {
        // A fresh result is returned, so nothing computed before the overflow gets out. Other
        // exceptions pass through to the caller.
        Resultat e;
        e.ueberlauf = "Die Zahlen der Abrechnung sind zu groß zum Rechnen; sie wird nicht berechnet. Eine "
                      "Zahl von einer Milliarde an ist vermutlich ein Tippfehler.";
        return e;
    }
}

namespace {

// The order of steps matters: the times come first because everything else reads them, the heating
// also needs the overlaps, and the vacancy can be valued only once the keyed lines are split. The
// sheet numbers index the arrays, so each must lie below `anzahl_blaetter`.
Resultat rechnen(const Abrechnung& a) {
    Resultat e;
    std::array<Mietzeitangabe, anzahl_blaetter> zeiten;
    for (const Mietverhaeltnis& m : a.blaetter)
        zeiten[static_cast<std::size_t>(m.blatt)] = mietzeit(a.haus, m);
    e.ueberschneidungen = ueberschneidungen(a, zeiten);
    e.heizung = heizungsabrechnung(a, zeiten, e.ueberschneidungen);
    e.leerstand = leerstand(a, zeiten);
    e.schluessel = schluessel_verteilen(a, zeiten);
    leerstand_bewerten(a, e.schluessel, e.leerstand);

    for (const Mietverhaeltnis& m : a.blaetter) {
        Blattergebnis& b = e.blaetter[static_cast<std::size_t>(m.blatt)];
        b.mietzeit = zeiten[static_cast<std::size_t>(m.blatt)];
        b.leer = leer_stehend(m, b.mietzeit);
        // `umlage` stays empty in a settlement without keyed lines.
        if (e.schluessel.empty()) {
            b.kosten = kostenanteile(a.haus, m);
        } else {
            umlage_rechnen(a, e.schluessel, m, b);
        }
        // The invoice is added up from the texts in the model, not from the shares just computed.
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
            // A flat not yet in the list gets an entry for its heating part. The iterator returned
            // by `insert` is used, since growing the list invalidates the old one.
            if (w == liste.end()) w = liste.insert(liste.end(), {wohnung, {}, std::nullopt, {}, {}});
            // Several sheets of one flat add up: 40,00 and then 25,50 give 65,50.
            w->heizung = w->heizung.empty() ? anteil->betrag : addieren(w->heizung, anteil->betrag);
        }
    }
    e.grundkosten = grundkosten(a, e);
    e.hauptzaehler = hauptzaehler_vergleichen(a);
    return e;
}

} // namespace

std::optional<Betrag> wasserpreis_der_rechnung(const Haus& h) {
    if (!h.wasserrechnung.wert || !h.wasserrechnung_m3.wert || *h.wasserrechnung_m3.wert <= Betrag())
        return {};
    return Betrag::anteil(*h.wasserrechnung.wert, Betrag::ganz(1), *h.wasserrechnung_m3.wert)->gerundet(2);
}

std::string wasserrechnung_text(const Haus& h) {
    const auto preis = wasserpreis_der_rechnung(h);
    if (!preis) return {};
    // A price exists only when both figures have values, so they can be read here unchecked.
    return h.wasserrechnung.wert->text(2) + " € für " + h.wasserrechnung_m3.wert->kurz() +
           " m³ = " + preis->text(2) + " €/m³";
}

std::vector<std::string> warmwasserpreis_zeilen(const Abrechnung& a) {
    const Haus& h = a.haus;
    const Zahlfeld& erwaermung = h.heizung.warmwasser;
    if (!h.heizung.warmwasser_enthalten || !erwaermung.wert || *erwaermung.wert <= Betrag()) return {};
    if (!h.preis_kalt.wert || *h.preis_kalt.wert <= Betrag()) return {};
    Betrag menge;
    for (const Mietverhaeltnis& m : a.blaetter) {
        // Sheets without a warm-water figure above zero add nothing to the quantity.
        if (m.warm.wert && *m.warm.wert > Betrag()) menge += *m.warm.wert;
    }
    if (menge <= Betrag()) return {};
    // Each step is rounded to the cent before the next uses it, so the printed lines can be
    // recalculated by hand: 100 m³ × 4,87 € = 487,00 €, with 313,00 € of heating 800,00 €, which
    // makes 8,00 €/m³.
    const Betrag wasser = (menge * *h.preis_kalt.wert).gerundet(2);
    const Betrag gesamt = wasser + erwaermung.wert->gerundet(2);
    const auto preis = Betrag::anteil(gesamt, Betrag::ganz(1), menge);
    if (!preis) return {};
    return {"Warmwasser des Hauses: Wasser " + menge.text(2) + " m³ × " + h.preis_kalt.wert->text(2) +
                " € = " + wasser.text(2) + " €",
            "  + Erwärmung aus den Heizkosten " + erwaermung.wert->text(2) + " € = " + gesamt.text(2) + " €",
            "  ÷ " + menge.text(2) + " m³ = " + preis->gerundet(2).text(2) + " €/m³"};
}

std::string lohnanteil_fehler(const Haus& h, int z) {
    const auto u = static_cast<std::size_t>(z);
    // `at` throws for a line number outside the array instead of reading past it.
    const Zahlfeld& lohn = h.lohn.at(u).betrag;
    if (lohn.leer()) return {};
    const Kostenzeile& zeile = h.kosten.at(u);
    const std::string name = zeilenname(zeile, z);
    if (!lohn.wert) return name + ": Der Lohnanteil „" + lohn.text + "“ ist keine Zahl.";
    if (*lohn.wert < Betrag()) return name + ": Der Lohnanteil " + lohn.text + " € ist negativ.";
    // Checked before the line's amount, so a typed 0 on a line without costs is no error.
    if (*lohn.wert == Betrag()) return {};
    if (zeile.betrag.oder_null() <= Betrag()) {
        return name + ": Lohnanteil " + lohn.text +
               " € ohne Betrag der Kostenzeile. Die Bescheinigung nach § 35a EStG nennt nur Arbeitskosten "
               "aus umgelegten Kosten.";
    }
    // Labour equal to the line's amount is accepted: 500 € of 500 € passes, 500,01 € is reported.
    if (*lohn.wert > zeile.betrag.oder_null()) {
        return name + ": Der Lohnanteil " + lohn.text + " € ist größer als der Betrag der Kostenzeile " +
               zeile.betrag.text + " €.";
    }
    return {};
}

std::string flaechenprozent(std::string_view gesamtflaeche, std::string_view flaeche) {
    const auto p = prozent(gesamtflaeche, flaeche);
    // When no percentage can be formed, the result is that of 0. 52,40 of 300 m² is 17,466… and
    // becomes 17,47.
    return kurzform(runden(p ? zahlwert(*p) : 0.0));
}

std::string monatsanteil(std::string_view summe, std::string_view prozent) {
    // Computed in floating point and rounded only at the end: 9004,50 € at 17,47 % is about
    // 157308,62 ÷ 100 ÷ 12, so 131,09.
    return kurzform(runden(zahlwert(multiplizieren(summe, prozent)) / 100 / 12));
}

} // namespace bk
