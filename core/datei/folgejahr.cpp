// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "datei/folgejahr.hpp"

#include "arbeitsmappe/modell_lesen.hpp"
#include "datei/abrdatei.hpp"
#include "modell/feldtabelle.hpp"
#include "modell/rechnungen.hpp"
#include "pruefung/pruefung.hpp"
#include "text/textregeln.hpp"
#include "zahlen/datum.hpp"

#include <initializer_list>

namespace bk {
namespace {

Datum ein_jahr_spaeter(Datum d) {
    ++d.jahr;
    if (d.monat == 2 && d.tag == 29) d.tag = monatstage(d.jahr, 2);
    return d;
}

bool leer(const Arbeitsmappe& m, FeldId f) {
    return ohne_rand(m.lesen(f)).empty();
}

// The amounts that are this year's: typed anew next year.
void betraege_leeren(Arbeitsmappe& m) {
    m.schreiben(daten(1), "");
    m.schreiben(daten(2), "");
    for (int k = 0; k < anzahl_sonstige; ++k)
        m.schreiben(kostenbetrag(k), "");
    m.schreiben(daten(12), "");
    m.schreiben(daten(13), "");
    // Next year's water bill and labour are on next year's invoices; the kind of labour stays.
    m.schreiben({Name::wasserrechnung, 0}, "");
    m.schreiben({Name::wasserrechnung, 1}, "");
    for (int z = 0; z < 16; ++z)
        m.schreiben({Name::lohnanteil, z}, "");
    // Metered consumption is this year's; fixed shares and the keys stay.
    for (int z = 0; z < 16; ++z) {
        m.schreiben({Name::verbrauch_gesamt, z}, "");
        for (int k = 0; k <= letzter_tab; ++k)
            m.schreiben(feld2(Name::verbrauch, z, k), "");
    }
    for (const Heizangabe a : {Heizangabe::heizkosten, Heizangabe::co2_kosten, Heizangabe::co2_ausstoss,
                               Heizangabe::warmwasser_kosten})
        m.schreiben(heizung(a), "");
    // The fuel bill's figures and this period's degree days are typed anew.
    for (const Heizangabe a : {Heizangabe::warmwasser_menge, Heizangabe::brennstoff_kwh,
                               Heizangabe::brennstoff_kosten, Heizangabe::umsatzsteuer,
                               Heizangabe::messkosten, Heizangabe::gradtage_jahr, Heizangabe::anlagenkosten})
        m.schreiben(heizung(a), "");
    for (int i = 0; i <= letzter_tab; ++i) {
        // The heating bill too, typed or computed: the split keeps the last bills while its figures
        // cannot be split, and last year's bill is no amount of the new year.
        for (const Name n :
             {Name::kalt, Name::warm, Name::einheiten, Name::sonstM, Name::Text4, Name::heizrech})
            m.schreiben({n, i}, "");
        // A water bill typed over last year is no bill of the new year: it is what its fields give
        // now (the meter rent), not empty beside them.
        m.schreiben({Name::wasserrech, i}, m.wasserrechnung(i));
    }
}

// The sheet of a tenant who left: the flat, its area and its meters stay for the next tenant.
void blatt_leeren(Arbeitsmappe& m, int i) {
    for (const Name n : {Name::mieter1,     Name::monateM,     Name::Text4,      Name::sonstM, Name::Text2,
                         Name::frei,        Name::heizrech,    Name::kalt,       Name::warm,   Name::voraus,
                         Name::monateneb,   Name::MVheiz,      Name::monateheiz, Name::Text5,  Name::Text6,
                         Name::einheiten,   Name::messdienst,  Name::einzug,     Name::auszug, Name::personen,
                         Name::personen_ab, Name::personen_neu})
        m.schreiben({n, i}, "");
    m.schreiben({Name::wasserrech, i}, m.wasserrechnung(i));
}

// The readings at the end become the readings at the start; after an exchange the new meter, with
// its number, is the one that stays.
void zaehler_weitertragen(Arbeitsmappe& m, const Arbeitsmappe& alt) {
    for (int i = 0; i <= letzter_tab; ++i) {
        for (int n = 0; n < anzahl_zaehler; ++n) {
            const auto f = [&](Name name) { return feld2(name, i, n); };
            if (leer(alt, f(Name::zaehler_ende))) continue;
            const bool gewechselt =
                !leer(alt, f(Name::zaehler_wechsel)) || !leer(alt, f(Name::zaehler_neu_anfang));
            if (gewechselt && !leer(alt, f(Name::zaehler_neu_nr)))
                m.schreiben(f(Name::zaehler_nr), alt.lesen(f(Name::zaehler_neu_nr)));
            for (const Name name : {Name::zaehler_wechsel, Name::zaehler_alt_ende, Name::zaehler_neu_anfang,
                                    Name::zaehler_neu_nr, Name::zaehler_ende})
                m.schreiben(f(name), "");
            m.schreiben(f(Name::zaehler_anfang), alt.lesen(f(Name::zaehler_ende)));
        }
    }
    if (!leer(alt, {Name::hauptzaehler, 1})) {
        m.schreiben({Name::hauptzaehler, 0}, alt.lesen({Name::hauptzaehler, 1}));
        m.schreiben({Name::hauptzaehler, 1}, "");
    }
}

// Each bill whose period reaches into the new period goes on, its part now the new period's; the
// others were this year's. The bills kept close up from the first place.
void rechnungen_weitertragen(Arbeitsmappe& m, const Arbeitsmappe& alt) {
    const auto alter_zeitraum = zeitraum_lesen(alt.lesen(daten(16)));
    const auto neuer_zeitraum = zeitraum_lesen(m.lesen(daten(16)));
    for (int z = 0; z < 16; ++z) {
        const std::vector<Rechnung> rechnungen = rechnungen_lesen(alt, z);
        if (rechnungen.empty()) continue;
        // Emptying the bills one field at a time recomputes the line each time; a line left without
        // bills keeps what it held before.
        const std::string betrag = m.lesen(kostenzeilenbetrag(z));
        for (int n = 0; n < anzahl_rechnungen; ++n) {
            for (Name name = Name::rechnung_datum; ist_rechnungsfeld(name);
                 name = static_cast<Name>(static_cast<int>(name) + 1))
                m.schreiben(feld2(name, z, n), "");
        }
        int n = 0;
        for (const Rechnung& r : rechnungen) {
            const Rechnungsanteil a = rechnungsanteil(r, alter_zeitraum);
            if (!a.zeitraum || !neuer_zeitraum || a.zeitraum->bis < neuer_zeitraum->von) continue;
            const auto f = [&](Name name) { return feld2(name, z, n); };
            m.schreiben(f(Name::rechnung_datum), r.datum);
            m.schreiben(f(Name::rechnung_aussteller), r.aussteller);
            m.schreiben(f(Name::rechnung_nr), r.nr);
            m.schreiben(f(Name::rechnung_betrag), r.betrag.text);
            m.schreiben(f(Name::rechnung_von), r.von.empty() ? datum_text(a.zeitraum->von) : r.von);
            m.schreiben(f(Name::rechnung_bis), r.bis.empty() ? datum_text(a.zeitraum->bis) : r.bis);
            m.schreiben(f(Name::beleg_datei), r.beleg);
            m.schreiben(f(Name::beleg_sha256), r.beleg_sha256);
            ++n;
        }
        if (n == 0) m.schreiben(kostenzeilenbetrag(z), betrag);
    }
}

} // namespace

Folgejahr folgejahr_anlegen(const Arbeitsmappe& alt, bool betraege_behalten) {
    Folgejahr neu;
    Arbeitsmappe& m = neu.mappe;
    // Exactly what a save and a load of this settlement give, extension block included.
    abr_laden_aus(m, abr_inhalt(alt));

    const Arbeitsmappe::Stapel stapel(m);
    const auto zeitraum = zeitraum_lesen(alt.lesen(daten(16)));
    if (zeitraum) {
        m.schreiben(daten(16),
                    zeitraum_text({ein_jahr_spaeter(zeitraum->von), ein_jahr_spaeter(zeitraum->bis)}));
    } else if (!leer(alt, daten(16))) {
        neu.hinweise.push_back("Der Abrechnungszeitraum „" + alt.lesen(daten(16)) +
                               "“ ist kein Zeitraum; bitte den neuen eintragen.");
    }
    if (const auto ziel = datum_lesen(alt.lesen(daten(18)))) {
        m.schreiben(daten(18), datum_text(ein_jahr_spaeter(*ziel)));
    } else if (!leer(alt, daten(18))) {
        neu.hinweise.push_back("Das Zahlungsziel „" + alt.lesen(daten(18)) +
                               "“ ist kein Datum; bitte das neue eintragen.");
    }

    // This year's figures become last year's.
    for (int z = 0; z < 16; ++z) {
        const FeldId betrag = kostenzeilenbetrag(z);
        m.schreiben({Name::vorjahr, z}, alt.lesen(betrag));
    }
    m.schreiben({Name::vorjahr, 16}, alt.lesen(daten(15)));
    for (int z = 0; z < 16; ++z)
        m.schreiben({Name::vorjahr_schluessel, z}, alt.lesen({Name::schluessel, z}));
    if (!leer(alt, heizung(Heizangabe::gradtage_jahr)))
        m.schreiben(heizung(Heizangabe::gradtage_vorjahr), alt.lesen(heizung(Heizangabe::gradtage_jahr)));
    for (int i = 0; i <= letzter_tab; ++i) {
        m.schreiben({Name::vorjahr_kalt, i}, alt.lesen({Name::kalt, i}));
        m.schreiben({Name::vorjahr_warm, i}, alt.lesen({Name::warm, i}));
        m.schreiben({Name::vorjahr_einheiten, i}, alt.lesen({Name::einheiten, i}));
    }
    // The prepayments the landlord accepted with this settlement (§ 560 Abs. 4 BGB) are the new
    // year's; the others stay as they were.
    for (const Vorauszahlungsvorschlag& v : vorauszahlungen_vorschlagen(alt)) {
        if (leer(alt, {Name::anpassung, v.blatt})) continue;
        vorschlag_uebernehmen(m, v);
    }
    for (int i = 0; i <= letzter_tab; ++i)
        m.schreiben({Name::anpassung, i}, "");
    if (!betraege_behalten) betraege_leeren(m);
    rechnungen_weitertragen(m, alt);
    zaehler_weitertragen(m, alt);

    for (int i = 0; i <= letzter_tab; ++i) {
        const auto auszug = datum_lesen(alt.lesen({Name::auszug, i}));
        const bool ausgezogen = auszug && zeitraum && *auszug < zeitraum->bis;
        if (ausgezogen) {
            const std::string name = ohne_rand(alt.lesen({Name::mieter1, i})).empty()
                                         ? alt.tab_titel(i)
                                         : std::string(ohne_rand(alt.lesen({Name::mieter1, i})));
            neu.hinweise.push_back(name + " ist am " + datum_text(*auszug) + " ausgezogen; Blatt " +
                                   std::to_string(i) + " ist für den nächsten Mieter geleert.");
            blatt_leeren(m, i);
            // Nobody's consumption to compare with next year.
            for (const Name n : {Name::vorjahr_kalt, Name::vorjahr_warm, Name::vorjahr_einheiten})
                m.schreiben({n, i}, "");
            continue;
        }
        if (leer(alt, {Name::mieter1, i})) continue;
        // Still there: the whole year, prepayments for twelve months.
        m.schreiben({Name::einzug, i}, "");
        m.schreiben({Name::auszug, i}, "");
        m.schreiben({Name::monateM, i}, "12");
        // A change of the persons during the year is the number the next year starts with.
        if (!leer(alt, {Name::personen_ab, i}) && !leer(alt, {Name::personen_neu, i})) {
            m.schreiben({Name::personen, i}, alt.lesen({Name::personen_neu, i}));
            m.schreiben({Name::personen_ab, i}, "");
            m.schreiben({Name::personen_neu, i}, "");
        }
        if (!leer(alt, {Name::voraus, i})) m.schreiben({Name::monateneb, i}, "12");
        if (!leer(alt, {Name::MVheiz, i})) m.schreiben({Name::monateheiz, i}, "12");
    }
    return neu;
}

} // namespace bk
