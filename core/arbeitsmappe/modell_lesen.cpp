// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "arbeitsmappe/modell_lesen.hpp"

#include "arbeitsmappe/arbeitsmappe.hpp"
#include "modell/feldtabelle.hpp"
#include "modell/rechnungen.hpp"
#include "modell/schluessel.hpp"
#include "modell/zaehler.hpp"

namespace bk {
namespace {

// Keeps the typed text beside the number that feldbetrag reads from it, so a text that is no
// number is still there for later checks. An empty field gives a default Zahlfeld.
Zahlfeld zahl(const Arbeitsmappe& mappe, FeldId f) {
    const std::string& text = mappe.lesen(f);
    // Most fields are empty, and an empty text is no number in any reading.
    if (text.empty()) return {};
    return {text, feldbetrag(f, text)};
}

// A tick is stored as text: any text counts as set, even "0", and only the empty field counts as
// not set.
bool angekreuzt(const Arbeitsmappe& mappe, FeldId f) {
    return !mappe.lesen(f).empty();
}

} // namespace

// Fills every place, also those without a meter, so the position in the array equals the meter's
// number. zaehler_feldfehler relies on that when it picks one meter by its index.
std::array<Wasserzaehler, anzahl_zaehler> zaehler_lesen(const Arbeitsmappe& mappe, int blatt) {
    std::array<Wasserzaehler, anzahl_zaehler> alle;
    for (int n = 0; n < anzahl_zaehler; ++n) {
        Wasserzaehler& z = alle[static_cast<std::size_t>(n)];
        // For the meters the sheet is the first index and the meter the second.
        const auto f = [&](Name name) { return feld2(name, blatt, n); };
        z.blatt = blatt;
        z.nummer = n;
        z.art = mappe.lesen(f(Name::zaehler_art));
        z.warm = zaehlerart_lesen(z.art);
        z.nr = mappe.lesen(f(Name::zaehler_nr));
        z.neu_nr = mappe.lesen(f(Name::zaehler_neu_nr));
        z.anfang = zahl(mappe, f(Name::zaehler_anfang));
        z.ende = zahl(mappe, f(Name::zaehler_ende));
        z.wechsel = mappe.lesen(f(Name::zaehler_wechsel));
        z.alt_ende = zahl(mappe, f(Name::zaehler_alt_ende));
        z.neu_anfang = zahl(mappe, f(Name::zaehler_neu_anfang));
    }
    return alle;
}

// Places not in use are left out, so a bill's position in the list is not its number: with bills
// at places 0 and 2 the list has two entries, numbered 0 and 2. Look a bill up by `nummer`, as
// rechnung_feldfehler does.
std::vector<Rechnung> rechnungen_lesen(const Arbeitsmappe& mappe, int z) {
    std::vector<Rechnung> alle;
    for (int n = 0; n < anzahl_rechnungen; ++n) {
        const auto f = [&](Name name) { return feld2(name, z, n); };
        Rechnung r;
        r.zeile = z;
        r.nummer = n;
        r.datum = mappe.lesen(f(Name::rechnung_datum));
        r.aussteller = mappe.lesen(f(Name::rechnung_aussteller));
        r.nr = mappe.lesen(f(Name::rechnung_nr));
        r.betrag = zahl(mappe, f(Name::rechnung_betrag));
        r.von = mappe.lesen(f(Name::rechnung_von));
        r.bis = mappe.lesen(f(Name::rechnung_bis));
        r.beleg = mappe.lesen(f(Name::beleg_datei));
        r.beleg_sha256 = mappe.lesen(f(Name::beleg_sha256));
        // The test needs the whole bill, so it comes after the last field is read. Moving is fine
        // because each pass makes a new `r`.
        if (in_gebrauch(r)) alle.push_back(std::move(r));
    }
    return alle;
}

Abrechnung modell_lesen(const Arbeitsmappe& mappe) {
    Abrechnung a;
    modell_lesen(mappe, a);
    return a;
}

// Fills the house with its cost lines first, then the heating, then the sheets. Some members are
// written only under a condition, such as the consumption figures of a cost line; a model used
// before would keep old figures there.
void modell_lesen(const Arbeitsmappe& mappe, Abrechnung& a) {
    Haus& h = a.haus;
    h.zeitraum_text = mappe.lesen(daten(16));
    h.zeitraum = zeitraum_lesen(h.zeitraum_text);
    h.gesamtflaeche = zahl(mappe, daten(0));
    // Sets the first part of cost line z: its amount field, its name and the amount. The loop over
    // all 16 lines below adds the key, the figures and the bills.
    const auto kostenzeile = [&](std::size_t z, FeldId betrag, std::string bezeichnung) {
        Kostenzeile& zeile = h.kosten[z];
        zeile.feld = betrag;
        zeile.bezeichnung = std::move(bezeichnung);
        zeile.betrag = zahl(mappe, betrag);
    };
    kostenzeile(0, daten(1), std::string(label1(1)));
    kostenzeile(1, daten(2), std::string(label1(2)));
    for (int k = 0; k < anzahl_sonstige; ++k)
        kostenzeile(static_cast<std::size_t>(k) + 2, kostenbetrag(k), mappe.lesen(sonstige(k)));
    for (int z = 0; z < 16; ++z) {
        Kostenzeile& zeile = h.kosten[static_cast<std::size_t>(z)];
        zeile.schluessel_text = mappe.lesen({Name::schluessel, z});
        // The key is parsed before the figures because it decides below whether the sheets'
        // figures are read at all. Its text is kept as well.
        zeile.schluessel = schluessel_lesen(zeile.schluessel_text);
        zeile.direkt = mappe.lesen({Name::direkt, z});
        zeile.verbrauch_gesamt = zahl(mappe, {Name::verbrauch_gesamt, z});
        zeile.festanteil_gesamt = zahl(mappe, {Name::festanteil_gesamt, z});
        zeile.vorjahr_schluessel = mappe.lesen({Name::vorjahr_schluessel, z});
        // The bills stand beside the amount read above and do not change it here;
        // kostenbetrag_rechnen is what writes their sum into the field.
        zeile.rechnungen = rechnungen_lesen(mappe, z);
        // The figures are read only for the key that uses them: most lines have none.
        if (zeile.schluessel == Schluessel::verbrauch || zeile.schluessel == Schluessel::fester_anteil) {
            // letzter_tab is the last index and not a count, so the loop includes it.
            for (int k = 0; k <= letzter_tab; ++k) {
                const auto u = static_cast<std::size_t>(k);
                // Here the cost line is the first index and the sheet the second, the other way
                // round than with the meters. Swapped, the call would still compile and read
                // another line's figure.
                zeile.verbrauch[u] = zahl(mappe, feld2(Name::verbrauch, z, k));
                zeile.festanteil[u] = zahl(mappe, feld2(Name::festanteil, z, k));
            }
        }
    }
    // The bound comes from the array itself, which need not have as many entries as there are cost
    // lines.
    for (int z = 0; z < static_cast<int>(h.lohn.size()); ++z) {
        h.lohn[static_cast<std::size_t>(z)] = {zahl(mappe, {Name::lohnanteil, z}),
                                               angekreuzt(mappe, {Name::handwerker, z})};
    }
    // The total is what its field holds; it is not added up here from the lines above.
    h.kostensumme = zahl(mappe, daten(15));
    h.preis_kalt = zahl(mappe, daten(12));
    h.preis_warm = zahl(mappe, daten(13));
    // One field name carries two values by its index: 0 is the amount of the water bill, 1 its
    // cubic metres.
    h.wasserrechnung = zahl(mappe, {Name::wasserrechnung, 0});
    h.wasserrechnung_m3 = zahl(mappe, {Name::wasserrechnung, 1});
    h.belege_auffuehren = angekreuzt(mappe, {Name::belege_auffuehren, 0});
    h.zahlungsziel = mappe.lesen(daten(18));
    h.konto = mappe.lesen(daten(17));
    h.bankleitzahl = mappe.lesen(daten(19));
    h.bank = mappe.lesen(daten(20));
    h.kontoinhaber = mappe.lesen(daten(21));

    // The heating fields are read whether or not the tick is set, since heizungsabrechnung gives
    // the split in both cases.
    Heizungsdaten& w = h.heizung;
    w.verteilen = angekreuzt(mappe, heizung(Heizangabe::heizung_verteilen));
    w.vereinbarung_10 = angekreuzt(mappe, heizung(Heizangabe::vereinbarung_10));
    w.denkmal = angekreuzt(mappe, heizung(Heizangabe::denkmalschutz));
    w.warmwasser_enthalten = angekreuzt(mappe, heizung(Heizangabe::warmwasser_enthalten));
    w.kosten = zahl(mappe, heizung(Heizangabe::heizkosten));
    w.co2_kosten = zahl(mappe, heizung(Heizangabe::co2_kosten));
    w.co2_kg = zahl(mappe, heizung(Heizangabe::co2_ausstoss));
    w.flaeche = zahl(mappe, heizung(Heizangabe::beheizte_flaeche));
    w.verbrauchsanteil = zahl(mappe, heizung(Heizangabe::verbrauchsanteil));
    w.warmwasser = zahl(mappe, heizung(Heizangabe::warmwasser_kosten));
    w.warmwasser_aufteilen = angekreuzt(mappe, heizung(Heizangabe::warmwasser_aufteilen));
    w.brennwert = angekreuzt(mappe, heizung(Heizangabe::brennwert));
    w.warmwasser_menge = zahl(mappe, heizung(Heizangabe::warmwasser_menge));
    w.warmwasser_temperatur = zahl(mappe, heizung(Heizangabe::warmwasser_temperatur));
    w.brennstoff_kwh = zahl(mappe, heizung(Heizangabe::brennstoff_kwh));
    w.brennstoff_kosten = zahl(mappe, heizung(Heizangabe::brennstoff_kosten));
    w.emissionsfaktor = zahl(mappe, heizung(Heizangabe::emissionsfaktor));
    // The rule and the energy source stay plain text here, unlike the numbers around them.
    w.co2_regel = mappe.lesen(heizung(Heizangabe::co2_regel));
    w.energietraeger = mappe.lesen(heizung(Heizangabe::energietraeger));
    w.umsatzsteuer = zahl(mappe, heizung(Heizangabe::umsatzsteuer));
    w.messkosten = zahl(mappe, heizung(Heizangabe::messkosten));
    w.anlagenkosten = zahl(mappe, heizung(Heizangabe::anlagenkosten));
    w.gradtage_langjaehrig = zahl(mappe, heizung(Heizangabe::gradtage_langjaehrig));
    w.gradtage_vorjahr = zahl(mappe, heizung(Heizangabe::gradtage_vorjahr));
    w.gradtage_jahr = zahl(mappe, heizung(Heizangabe::gradtage_jahr));
    w.fernablesbar = angekreuzt(mappe, heizung(Heizangabe::fernablesbar));
    // Again one name with two indices: 0 is the reading at the start, 1 the one at the end.
    h.hauptzaehler_anfang = zahl(mappe, {Name::hauptzaehler, 0});
    h.hauptzaehler_ende = zahl(mappe, {Name::hauptzaehler, 1});

    for (int k = 0; k <= letzter_tab; ++k) {
        Mietverhaeltnis& m = a.blaetter[static_cast<std::size_t>(k)];
        // The return type is written out so that the lambda hands on the reference; without it
        // each call would return a copy of the text.
        const auto text = [&](Name n) -> const std::string& { return mappe.lesen({n, k}); };
        // Inside this loop `z` reads a number of sheet k; it is no cost line as in the loops
        // above.
        const auto z = [&](Name n) { return zahl(mappe, {n, k}); };
        // The number equals the sheet's position in `blaetter`. windows_abweichung uses it to find
        // the sheet's result, so the two must not drift apart.
        m.blatt = k;
        m.reiter = mappe.tab_titel(k);
        m.name = text(Name::mieter1);
        m.wohnung = text(Name::Bez);
        m.einzug = text(Name::einzug);
        m.auszug = text(Name::auszug);
        // The same rule as in angekreuzt: any text means the tick is set.
        m.messdienst = !text(Name::messdienst).empty();
        m.anpassung = !text(Name::anpassung).empty();
        m.flaeche = z(Name::wf1);
        m.monate = z(Name::monateM);
        m.einheiten = z(Name::einheiten);
        m.personen = z(Name::personen);
        m.personen_ab = text(Name::personen_ab);
        m.personen_neu = z(Name::personen_neu);
        m.vorjahr_einheiten = z(Name::vorjahr_einheiten);
        m.kalt = z(Name::kalt);
        m.warm = z(Name::warm);
        m.uhren_kalt = z(Name::uhrenkalt);
        m.uhrpreis_kalt = z(Name::uhrpreisk);
        m.uhren_warm = z(Name::uhrenwarm);
        m.uhrpreis_warm = z(Name::uhrpreisw);
        m.text_einmalig = text(Name::Text4);
        m.text_monatlich = text(Name::Text2);
        m.zusatz1 = text(Name::Text5);
        m.zusatz2 = text(Name::Text6);
        m.einmalig = z(Name::sonstM);
        m.monatlich = z(Name::frei);
        m.heizrech = z(Name::heizrech);
        m.wasserrech = z(Name::wasserrech);
        m.voraus = z(Name::voraus);
        m.monate_voraus = z(Name::monateneb);
        m.voraus_heizung = z(Name::MVheiz);
        m.monate_voraus_heizung = z(Name::monateheiz);
        m.flaechenprozent = z(Name::proz1);
        m.anteil = z(Name::Anteil);
        // The base costs and, below, the invoice amount are computed fields that the user may type
        // over. They are taken as stored, so the model can hold values that do not follow from its
        // inputs.
        m.grundkosten = z(Name::Text1);
        m.uhrengesamt = z(Name::uhrengesamt);
        m.wasserges = z(Name::wasserges);
        m.voraus_gesamt = z(Name::WUges);
        m.voraus_heizung_gesamt = z(Name::vorheizges);
        m.rechnungsbetrag = z(Name::gesamtmieter);
        m.zaehler = zaehler_lesen(mappe, k);
    }
}

} // namespace bk
