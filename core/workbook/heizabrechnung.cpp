// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "workbook/heizabrechnung.hpp"

#include "numeric/dezimal.hpp"
#include "workbook/mietzeit.hpp"

#include <algorithm>

namespace bk {
namespace {

// Splits the building's heating costs over the sheets and, where that fails, names the fields to
// look at. heizungsabrechnung reads the building figures, then sheet after sheet, then the
// overlaps of tenancies, and returns at the first error; heizung_abrechnen runs only when these
// checks have passed. Its Heizungsstand is worked out anew at each call and nothing is written to
// the workbook. The vacancy and the balance are built on that result and do without the heating
// part when it has no value.
const std::string& angabe(const Arbeitsmappe& mappe, Heizangabe a) {
    return mappe.lesen(heizung(a));
}

// A tick is a text that is not empty, so even "0" counts as set.
bool angekreuzt(const Arbeitsmappe& mappe, Heizangabe a) {
    return !angabe(mappe, a).empty();
}

// Works on the state as read so far: after an error in sheet 3, blaetter holds only sheets 0 to 2.
Heizungsstand fehler(Heizungsstand s, std::string meldung, std::vector<FeldId> felder) {
    s.ergebnis = {std::nullopt, std::move(meldung)};
    s.fehlerfelder = std::move(felder);
    return s;
}

// The text of a number field as the heating computation reads it (German notation, thousands
// points): the field's own value written out where the two readings differ, so that "1.250" m²
// stays 1,25 m² as the area share reads it. The empty text stays empty; nothing for a text that
// is no number.
std::optional<std::string> zahltext(FeldId f, const std::string& text) {
    if (text.empty()) return text;
    const auto wert = feldzahl(f, text);
    if (!wert) return std::nullopt;
    // A text that deutsche_zahl cannot read also compares unequal here and is replaced by the
    // field's own value.
    if (deutsche_zahl(text) == wert) return text;
    return kurzform(*wert);
}

std::string keine_zahl(FeldId f) {
    return "In „" + beschriftung(f) + "“ steht keine Zahl. Bitte tragen Sie dort eine Zahl ein.";
}

// An error without a field of its own (keins) points to the heating costs, so a failed split still
// has a field to show.
FeldId feld_der_angabe(Heizfeld h) {
    switch (h) {
    case Heizfeld::co2_kosten:
        return heizung(Heizangabe::co2_kosten);
    case Heizfeld::co2_kg:
        return heizung(Heizangabe::co2_ausstoss);
    case Heizfeld::flaeche:
        return heizung(Heizangabe::beheizte_flaeche);
    case Heizfeld::verbrauchsanteil:
        return heizung(Heizangabe::verbrauchsanteil);
    case Heizfeld::warmwasser:
        return heizung(Heizangabe::warmwasser_kosten);
    case Heizfeld::kosten:
    case Heizfeld::keins:
        break;
    }
    return heizung(Heizangabe::heizkosten);
}

} // namespace

bool heizung_verteilt(const Arbeitsmappe& mappe) {
    return angekreuzt(mappe, Heizangabe::heizung_verteilen);
}

Berechnung berechnung(const Arbeitsmappe& mappe, FeldId f) {
    if (f.name == Name::heizrech && heizung_verteilt(mappe)) return Berechnung::nur_anzeige;
    return feldart(f).berechnung;
}

// Follows what heizungsabrechnung reads, directly or through mietzeit and ueberschneidungen. A
// field that it newly reads has to be added here.
bool wirkt_auf_heizung(FeldId f) {
    switch (f.name) {
    case Name::heizung:
    case Name::einheiten:
    case Name::wf1:
    case Name::einzug:
    case Name::auszug:
    // Whether a flat is let, and which sheets share a flat.
    case Name::mieter1:
    case Name::Bez:
        return true;
    case Name::daten:
        // daten(0) stands in for an empty heated area, daten(16) is the period.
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
    // The texts are tested, not their values: an area of "0" already makes a flat.
    return !mappe.lesen({Name::wf1, k}).empty() || !mappe.lesen({Name::einheiten, k}).empty();
}

Heizungsstand heizungsabrechnung(const Arbeitsmappe& mappe) {
    Heizungsstand s;
    Heizungsangaben& a = s.angaben;
    // Each building figure as its field reads it.
    const auto lies = [&](FeldId f, std::string& ziel) {
        // An empty field succeeds and leaves an empty target, which the defaults below rely on;
        // only a text that is no number fails.
        const auto text = zahltext(f, mappe.lesen(f));
        if (text) ziel = *text;
        return text.has_value();
    };
    const struct {
        Heizangabe angabe;
        std::string* ziel;
    } zahlen[] = {{Heizangabe::heizkosten, &a.kosten},
                  {Heizangabe::co2_kosten, &a.co2_kosten},
                  {Heizangabe::co2_ausstoss, &a.co2_kg},
                  {Heizangabe::beheizte_flaeche, &a.flaeche},
                  {Heizangabe::verbrauchsanteil, &a.verbrauchsanteil}};
    // The order of the table decides which error is reported when several figures are wrong.
    for (const auto& z : zahlen) {
        if (!lies(heizung(z.angabe), *z.ziel))
            return fehler(std::move(s), keine_zahl(heizung(z.angabe)), {heizung(z.angabe)});
    }
    // The building's area is read only when the heated area is empty. Both fields are named, since
    // a number in either one removes the error.
    if (a.flaeche.empty() && !lies(daten(0), a.flaeche))
        return fehler(std::move(s), keine_zahl(daten(0)), {daten(0), heizung(Heizangabe::beheizte_flaeche)});
    if (a.verbrauchsanteil.empty()) a.verbrauchsanteil = "70";
    a.vereinbarung_10 = angekreuzt(mappe, Heizangabe::vereinbarung_10);
    a.denkmal = angekreuzt(mappe, Heizangabe::denkmalschutz);
    // An unreadable period does not stop the split at this point; mietzeit reports it for a flat's
    // sheet that has dates.
    a.zeitraum = zeitraum_lesen(mappe.lesen(daten(16)));
    if (angekreuzt(mappe, Heizangabe::warmwasser_enthalten)) {
        const FeldId ww = heizung(Heizangabe::warmwasser_kosten);
        // lies also succeeds on an empty field, so emptiness must be tested before the number is
        // dereferenced.
        if (!lies(ww, a.warmwasser) || a.warmwasser.empty() || *deutsche_zahl(a.warmwasser) < 0)
            return fehler(std::move(s),
                          "In „davon Warmwasser €“ steht keine Zahl. Das Warmwasser ist als im "
                          "Warmwasserpreis enthalten angekreuzt.",
                          {ww});
    }

    for (int k = 0; k <= letzter_tab; ++k) {
        Heizungsblatt b{mappe.lesen({Name::wf1, k}), mappe.lesen({Name::einheiten, k}), std::nullopt};
        if (hat_wohnung(mappe, k)) {
            const FeldId wf{Name::wf1, k};
            const FeldId ein{Name::einheiten, k};
            const auto flaeche = feldzahl(wf, b.wohnflaeche);
            if (!flaeche || *flaeche < 0)
                return fehler(std::move(s), blattname(mappe, k) + ": In „Wohnfläche m²“ steht keine Zahl.",
                              {wf});
            const auto einheiten = feldzahl(ein, b.einheiten);
            if (!einheiten)
                return fehler(std::move(s),
                              blattname(mappe, k) + ": In „Verbrauchseinheiten“ steht keine Zahl.", {ein});
            if (*einheiten < 0)
                return fehler(std::move(s),
                              blattname(mappe, k) + ": Die Verbrauchseinheiten dürfen nicht negativ sein.",
                              {ein});
            // zahltext has a value for both texts, because feldzahl has just read them.
            b.wohnflaeche = *zahltext(wf, b.wohnflaeche);
            b.einheiten = *zahltext(ein, b.einheiten);
            const Mietzeitangabe zeit = mietzeit(mappe, k);
            if (!zeit.fehler.empty())
                return fehler(std::move(s), blattname(mappe, k) + ": " + zeit.fehler, zeit.fehlerfelder);
            // Only a tenancy shorter than the period is passed on: 181 of 365 days sets miete, 365
            // of 365 leaves it unset, as does a sheet without dates.
            if (zeit.zeit && zeit.zeit->miete.tage() < zeit.zeit->zeitraum.tage()) b.miete = zeit.zeit->miete;
            // A flat nobody rents this period: no tenant name and no dates.
            b.leer = !zeit.datiert && mappe.lesen({Name::mieter1, k}).empty();
        }
        // A sheet without a flat is added too, so that position k in blaetter stays sheet k;
        // leerstand_mit_heizung looks up the result by sheet number.
        s.blaetter.push_back(std::move(b));
    }
    // Two tenancies of one flat on the same days would bill its area part twice.
    for (const Ueberschneidung& u : ueberschneidungen(mappe)) {
        // An overlap counts as soon as one of the two sheets shares the heating.
        if (!hat_wohnung(mappe, u.erstes) && !hat_wohnung(mappe, u.zweites)) continue;
        return fehler(std::move(s), u.text, {{Name::einzug, u.zweites}, {Name::einzug, u.erstes}});
    }
    s.ergebnis = heizung_abrechnen(a, s.blaetter);
    if (!s.ergebnis.wert) s.fehlerfelder = {feld_der_angabe(s.ergebnis.feld)};
    return s;
}

Leerstand leerstand_mit_heizung(const Arbeitsmappe& mappe) {
    Leerstand l = leerstand(mappe);
    if (!heizung_verteilt(mappe)) return l;
    const Heizungsstand stand = heizungsabrechnung(mappe);
    // A split that cannot be computed leaves the plain vacancy as it is; its error is not carried
    // into the Leerstand.
    if (!stand.ergebnis.wert) return l;
    for (int k = 0; k <= letzter_tab; ++k) {
        const auto& anteil = stand.ergebnis.wert->blaetter[static_cast<std::size_t>(k)];
        if (!anteil || !anteil->leerstand) continue;
        const std::string& bez = mappe.lesen({Name::Bez, k});
        // Must match the name leerstand gives the flat, its Bez, or the search below finds nothing
        // and lists the flat twice.
        const std::string wohnung = bez.empty() ? blattname(mappe, k) : bez;
        auto w = std::find_if(l.wohnungen.begin(), l.wohnungen.end(),
                              [&](const Wohnungsleerstand& x) { return x.wohnung == wohnung; });
        // leerstand leaves out sheets without a Bez, so their heating part needs an entry of its
        // own here.
        if (w == l.wohnungen.end())
            w = l.wohnungen.insert(l.wohnungen.end(), {wohnung, {}, std::nullopt, {}, {}});
        // Several sheets can belong to one flat: parts of "120,00" and "80,00" add up to "200,00".
        w->heizung = w->heizung.empty() ? anteil->betrag : addieren(w->heizung, anteil->betrag);
    }
    return l;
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
    // Added up from the parts and not copied from the cost field, which is what lets the line in
    // bilanz_text serve as a check.
    b.summe = addieren(addieren(addieren(b.mieter, b.vermieter), b.warmwasser), b.rundung);
    return b;
}

std::string bilanz_text(const Heizungsstand& stand) {
    const auto b = heizungsbilanz(stand);
    if (!b) return {};
    std::string text = "Mieter " + b->mieter + " € + Vermieter " + b->vermieter + " €";
    // Goes by the text, not the amount: warm water entered as "0" still appears in the line.
    if (!stand.angaben.warmwasser.empty()) text += " + Warmwasser " + b->warmwasser + " €";
    return text + " + Rundung " + b->rundung + " € = Heizkosten " + b->summe + " €";
}

} // namespace bk
