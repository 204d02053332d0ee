// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "modell/heizung.hpp"

#include "modell/feldtabelle.hpp"
#include "text/textregeln.hpp"
#include "zahlen/dezimal.hpp"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bk {
namespace {

// Ends the computation early: the result becomes empty with a message, and `felder` says which
// input boxes it concerns. Figures and sheets already stored in `s` stay in it. Callers pass
// `std::move(s)` beside the message, and C++ leaves the order of argument evaluation open, so a
// message must be built from the input or from locals, not from `s` or its `angaben`.
Heizungsstand fehler(Heizungsstand s, std::string meldung, std::vector<FeldId> felder) {
    s.ergebnis = {std::nullopt, std::move(meldung)};
    s.fehlerfelder = std::move(felder);
    return s;
}

// The text of a number field as the heating computation reads it: the field's own value written
// out where the two readings differ ("5-" is -5 to the split). The empty text stays empty; nothing
// for a text that is no number or an ambiguous one ("1.480"), which the split must not guess at.
std::optional<std::string> zahltext(FeldId f, const std::string& text) {
    if (text.empty()) return text;
    // This test has to come before `feldzahl`, which gives an ambiguous text the value of the
    // lenient reading; "1.480" would otherwise go through as a number.
    if (mehrdeutig(text)) return std::nullopt;
    const auto wert = feldzahl(f, text);
    if (!wert) return std::nullopt;
    // A text that both readings value alike is passed on exactly as typed; only a differing one is
    // rewritten from its value.
    if (eindeutige_zahl(text) == wert) return text;
    return kurzform(*wert);
}

std::string keine_zahl(FeldId f, const Zahlfeld& feld) {
    return zahlfehler(f, feld.text);
}

// Maps the input that `heizung_abrechnen` objects to back to its box, so that the caller can mark
// it. The switch has no default, which lets a compiler warn about an enumerator nobody has
// handled.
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
    case Heizfeld::warmwasser_menge:
        return heizung(Heizangabe::warmwasser_menge);
    case Heizfeld::warmwasser_temperatur:
        return heizung(Heizangabe::warmwasser_temperatur);
    case Heizfeld::brennstoff_kwh:
        return heizung(Heizangabe::brennstoff_kwh);
    case Heizfeld::brennstoff_kosten:
        return heizung(Heizangabe::brennstoff_kosten);
    case Heizfeld::kosten:
    case Heizfeld::keins:
        break;
    }
    // An error in the bill itself, or one tied to no particular input, is shown at the heating
    // costs.
    return heizung(Heizangabe::heizkosten);
}

// The living area the CO2 step is measured by (§ 5 Abs. 1 CO2KostAufG): the flats' areas, each flat
// once (the sheets of one `Bez`, the largest of them), or the building's total where that is larger.
Betrag wohnflaeche_der_wohnungen(const Abrechnung& a) {
    // Example: two successive sheets for one flat with 60 m² each and a second flat with 80 m²
    // give 60 + 80 = 140, not 200. With a building total of 150 the result is 150.
    std::map<std::string, Betrag> wohnungen;
    for (const Mietverhaeltnis& m : a.blaetter) {
        if (!m.flaeche.wert || *m.flaeche.wert <= Betrag()) continue;
        std::string wohnung(ohne_rand(m.wohnung));
        // A sheet without a flat name counts as a flat of its own. The control character in front
        // keeps its key apart from a flat that somebody really named "3".
        if (wohnung.empty()) wohnung = "\x01" + std::to_string(m.blatt);
        // A new key starts at the zero amount, which the larger positive area then replaces.
        Betrag& groesste = wohnungen[wohnung];
        groesste = std::max(groesste, *m.flaeche.wert);
    }
    Betrag summe;
    for (const auto& [wohnung, flaeche] : wohnungen)
        summe += flaeche;
    return std::max(summe, a.haus.gesamtflaeche.oder_null());
}

} // namespace

// Gives "Tab 3" for a sheet without a tenant name, otherwise the name follows in brackets. It
// opens the messages that concern a single sheet.
std::string blattname(const Mietverhaeltnis& m) {
    return "Tab " + std::to_string(m.blatt) + (m.name.empty() ? std::string() : " (" + m.name + ")");
}

// Copies the building figures into `s.angaben` and the sheets into `s.blaetter`, then hands both
// to `heizung_abrechnen`. The first fault found ends the run, so the order of the checks decides
// which message the user sees. `zeiten` is indexed by sheet number, so every sheet with a flat
// needs a `blatt` below `anzahl_blaetter`.
Heizungsstand heizungsabrechnung(const Abrechnung& abrechnung,
                                 const std::array<Mietzeitangabe, anzahl_blaetter>& zeiten,
                                 const std::vector<Ueberschneidung>& ueberschneidungen) {
    Heizungsstand s;
    // A reference into `s`: whatever is written to `a` is part of the returned state, even when a
    // later check fails.
    Heizungsangaben& a = s.angaben;
    const Heizungsdaten& h = abrechnung.haus.heizung;
    // Each building figure as its field reads it.
    const auto lies = [&](FeldId f, const Zahlfeld& feld, std::string& ziel) {
        const auto text = zahltext(f, feld.text);
        if (text) ziel = *text;
        return text.has_value();
    };
    const struct {
        Heizangabe angabe;
        const Zahlfeld* feld;
        std::string* ziel;
    } zahlen[] = {{Heizangabe::heizkosten, &h.kosten, &a.kosten},
                  {Heizangabe::co2_kosten, &h.co2_kosten, &a.co2_kosten},
                  {Heizangabe::co2_ausstoss, &h.co2_kg, &a.co2_kg},
                  {Heizangabe::beheizte_flaeche, &h.flaeche, &a.flaeche},
                  {Heizangabe::verbrauchsanteil, &h.verbrauchsanteil, &a.verbrauchsanteil}};
    // An empty box passes here, because `zahltext` lets the empty text through. Defaults for empty
    // figures are therefore filled in further down.
    for (const auto& z : zahlen) {
        if (!lies(heizung(z.angabe), *z.feld, *z.ziel))
            return fehler(std::move(s), keine_zahl(heizung(z.angabe), *z.feld), {heizung(z.angabe)});
    }
    // Without the bill the flats' figures are not looked at: a new year's settlement has both empty.
    if (const auto falsch = heizkosten_pruefen(a.kosten))
        return fehler(std::move(s), *falsch, {heizung(Heizangabe::heizkosten)});
    // An empty heated area falls back to the building's total living area. If that cannot be read,
    // both boxes are marked, since correcting the one or filling in the other resolves it.
    if (a.flaeche.empty() && !lies(daten(0), abrechnung.haus.gesamtflaeche, a.flaeche))
        return fehler(std::move(s), keine_zahl(daten(0), abrechnung.haus.gesamtflaeche),
                      {daten(0), heizung(Heizangabe::beheizte_flaeche)});
    // Only an empty share becomes 70; a typed "0" is not empty and stays as it is.
    if (a.verbrauchsanteil.empty()) a.verbrauchsanteil = "70";
    a.vereinbarung_10 = h.vereinbarung_10;
    a.denkmal = h.denkmal;
    const auto regel = co2_regel_lesen(h.co2_regel);
    if (!regel)
        return fehler(
            std::move(s),
            "In „Aufteilung der CO2-Kosten“ steht „" + h.co2_regel +
                "“: erlaubt sind leer (Stufenmodell), 8 (Nichtwohngebäude) und 9.2 (keine Aufteilung).",
            {heizung(Heizangabe::co2_regel)});
    a.co2_regel = *regel;
    a.zeitraum = abrechnung.haus.zeitraum;
    // The warm water's heating is either billed by the warm-water price or split with the heating,
    // never both; which one is meant only the landlord can say.
    if (h.warmwasser_enthalten && h.warmwasser_aufteilen) {
        const FeldId enthalten = heizung(Heizangabe::warmwasser_enthalten);
        const FeldId aufteilen = heizung(Heizangabe::warmwasser_aufteilen);
        return fehler(
            std::move(s),
            "„" + beschriftung(enthalten) + "“ und „" + beschriftung(aufteilen) +
                "“ sind beide angekreuzt; es gilt nur eines von beiden. Bitte einen Haken entfernen.",
            {enthalten, aufteilen});
    }
    // `a.warmwasser` is filled only under this tick. `bilanz_text` relies on that: an empty text
    // there means that no warm water is listed.
    if (h.warmwasser_enthalten) {
        const FeldId ww = heizung(Heizangabe::warmwasser_kosten);
        // `lies` accepts an empty box, so emptiness is tested separately, and before the
        // dereference, which needs a number.
        if (!lies(ww, h.warmwasser, a.warmwasser) || a.warmwasser.empty() ||
            *eindeutige_zahl(a.warmwasser) < 0)
            return fehler(std::move(s),
                          "In „davon Warmwasser €“ steht keine Zahl. Das Warmwasser ist als im "
                          "Warmwasserpreis enthalten angekreuzt.",
                          {ww});
    }
    a.warmwasser_aufteilen = h.warmwasser_aufteilen;
    // The five figures of the split are read only when it is chosen; an unreadable text left in
    // one of them does not stop a settlement without it.
    if (a.warmwasser_aufteilen) {
        a.brennwert = h.brennwert;
        const struct {
            Heizangabe angabe;
            const Zahlfeld* feld;
            std::string* ziel;
        } ww[] = {{Heizangabe::warmwasser_menge, &h.warmwasser_menge, &a.warmwasser_menge},
                  {Heizangabe::warmwasser_temperatur, &h.warmwasser_temperatur, &a.warmwasser_temperatur},
                  {Heizangabe::brennstoff_kwh, &h.brennstoff_kwh, &a.brennstoff_kwh},
                  {Heizangabe::brennstoff_kosten, &h.brennstoff_kosten, &a.brennstoff_kosten},
                  {Heizangabe::anlagenkosten, &h.anlagenkosten, &a.anlagenkosten}};
        for (const auto& z : ww) {
            if (!lies(heizung(z.angabe), *z.feld, *z.ziel))
                return fehler(std::move(s), keine_zahl(heizung(z.angabe), *z.feld), {heizung(z.angabe)});
        }
    }

    for (const Mietverhaeltnis& m : abrechnung.blaetter) {
        const int k = m.blatt;
        Heizungsblatt b{m.flaeche.text, m.einheiten.text, std::nullopt};
        // A sheet without a flat skips all checks and keeps its area and units as typed.
        if (hat_wohnung(m)) {
            const FeldId wf{Name::wf1, k};
            const FeldId ein{Name::einheiten, k};
            // Two steps, each catching something different: `zahltext` refuses an ambiguous text,
            // and `feldzahl` gives nothing for an empty one, which `zahltext` would let pass. So a
            // flat needs its area, and below its units too, while "0" is accepted in both.
            const auto flaeche = zahltext(wf, b.wohnflaeche) ? feldzahl(wf, b.wohnflaeche) : std::nullopt;
            if (!flaeche || *flaeche < 0) {
                const std::string m2 = mehrdeutig_meldung(b.wohnflaeche, "m²");
                return fehler(
                    std::move(s),
                    blattname(m) + ": " + (m2.empty() ? "In „Wohnfläche m²“ steht keine Zahl." : m2), {wf});
            }
            const auto einheiten = zahltext(ein, b.einheiten) ? feldzahl(ein, b.einheiten) : std::nullopt;
            if (!einheiten) {
                const std::string me = mehrdeutig_meldung(b.einheiten);
                return fehler(std::move(s),
                              blattname(m) + ": " +
                                  (me.empty() ? "In „Verbrauchseinheiten“ steht keine Zahl." : me),
                              {ein});
            }
            if (*einheiten < 0)
                return fehler(std::move(s),
                              blattname(m) + ": Die Verbrauchseinheiten dürfen nicht negativ sein.", {ein});
            // Both dereferences are covered by the checks above, which have already returned for
            // any text `zahltext` refuses. Until here `b` holds the typed texts, which the
            // messages are made from.
            b.wohnflaeche = *zahltext(wf, b.wohnflaeche);
            b.einheiten = *zahltext(ein, b.einheiten);
            if (a.warmwasser_aufteilen) {
                const FeldId warm{Name::warm, k};
                // Unlike area and units, an empty warm water figure is no error here; it is handed
                // on empty.
                const auto text = zahltext(warm, m.warm.text);
                if (!text) {
                    const std::string mw = mehrdeutig_meldung(m.warm.text, "m³");
                    return fehler(std::move(s),
                                  blattname(m) + ": " +
                                      (mw.empty() ? "In „Verbrauch Warmwasser m³“ steht keine Zahl." : mw),
                                  {warm});
                }
                b.warmwasser = *text;
            }
            const Mietzeitangabe& zeit = zeiten[static_cast<std::size_t>(k)];
            if (!zeit.fehler.empty())
                return fehler(std::move(s), blattname(m) + ": " + zeit.fehler, zeit.fehlerfelder);
            // A tenancy is passed on only if it is shorter than the period: 200 of 365 days sets
            // `miete`, the full 365 leave it empty.
            if (zeit.zeit && zeit.zeit->miete.tage() < zeit.zeit->zeitraum.tage()) b.miete = zeit.zeit->miete;
            // A flat nobody rents this period: no dates, and no tenant name with months.
            b.leer = leer_stehend(m, zeit);
            // A tenant without dates renting fewer months: the vacancy counts the rest as empty.
            if (!b.leer) b.monate = monate_ohne_datum(m);
        }
        // Sheets without a flat are added as well, so positions in `s.blaetter` match those in
        // `abrechnung.blaetter`.
        s.blaetter.push_back(std::move(b));
    }
    // Two tenancies of one flat on the same days would bill its area part twice.
    for (const Ueberschneidung& u : ueberschneidungen) {
        // An overlap is ignored only if neither sheet has a flat. `erstes` and `zweites` serve
        // both as positions in `blaetter` and as field indices, so the sheets must lie in the
        // order of their numbers.
        if (!hat_wohnung(abrechnung.blaetter[static_cast<std::size_t>(u.erstes)]) &&
            !hat_wohnung(abrechnung.blaetter[static_cast<std::size_t>(u.zweites)]))
            continue;
        return fehler(std::move(s), u.text, {{Name::einzug, u.zweites}, {Name::einzug, u.erstes}});
    }
    // The CO2 step by the living area; the heated area stays the basis of the split.
    if (const Betrag w = wohnflaeche_der_wohnungen(abrechnung); w > Betrag()) a.wohnflaeche = w.kurz();
    s.ergebnis = heizung_abrechnen(a, s.blaetter);
    if (!s.ergebnis.wert) s.fehlerfelder = {feld_der_angabe(s.ergebnis.feld)};
    return s;
}

namespace {

// An energy carrier of blanks names none.
bool ohne_energietraeger(const Heizungsdaten& h) {
    return h.energietraeger.find_first_not_of(" \t") == std::string::npos;
}

} // namespace

// Lists the boxes still empty, building figures first. Only emptiness is tested, not whether the
// text is a number.
std::vector<FeldId> fehlende_6a_angaben(const Abrechnung& a, const Mietverhaeltnis& m) {
    const Heizungsdaten& h = a.haus.heizung;
    std::vector<FeldId> fehlt;
    if (ohne_energietraeger(h)) fehlt.push_back(heizung(Heizangabe::energietraeger));
    const std::pair<Heizangabe, const Zahlfeld*> zahlen[] = {
        {Heizangabe::brennstoff_kwh, &h.brennstoff_kwh},
        {Heizangabe::umsatzsteuer, &h.umsatzsteuer},
        {Heizangabe::messkosten, &h.messkosten},
        {Heizangabe::gradtage_langjaehrig, &h.gradtage_langjaehrig},
        {Heizangabe::gradtage_vorjahr, &h.gradtage_vorjahr},
        {Heizangabe::gradtage_jahr, &h.gradtage_jahr}};
    for (const auto& [angabe, feld] : zahlen) {
        if (feld->leer()) fehlt.push_back(heizung(angabe));
    }
    // Last year's units are asked for only where the sheet has no move-in date.
    if (m.einzug.empty() && m.vorjahr_einheiten.leer()) fehlt.push_back({Name::vorjahr_einheiten, m.blatt});
    return fehlt;
}

// True as soon as one of these figures is filled. `brennstoff_kwh` does not count, although
// `fehlende_6a_angaben` lists it: it also feeds the warm water split, so it may be filled for that
// alone.
bool hat_6a_angaben(const Heizungsdaten& h) {
    return !ohne_energietraeger(h) || !h.umsatzsteuer.leer() || !h.messkosten.leer() ||
           !h.gradtage_langjaehrig.leer() || !h.gradtage_vorjahr.leer() || !h.gradtage_jahr.leer();
}

// Needs a successful result and gives nothing otherwise. The sum is built from the four parts, not
// copied from the bill: 900,00 + 99,99 + 0,00 + 0,01 makes 1000,00.
std::optional<Heizungsbilanz> heizungsbilanz(const Heizungsstand& stand) {
    if (!stand.ergebnis.wert) return std::nullopt;
    const Heizungsabrechnung& h = *stand.ergebnis.wert;
    Heizungsbilanz b;
    b.mieter = h.mieter;
    b.vermieter = h.vermieter;
    // Without billed warm water the text is empty and counts as zero, so the addition below has a
    // number in every place.
    b.warmwasser = zweistellig(eindeutige_zahl(stand.angaben.warmwasser).value_or(0));
    b.rundung = h.rundung;
    b.summe = addieren(addieren(addieren(b.mieter, b.vermieter), b.warmwasser), b.rundung);
    return b;
}

std::string bilanz_text(const Heizungsstand& stand) {
    const auto b = heizungsbilanz(stand);
    if (!b) return {};
    std::string text = "Mieter " + b->mieter + " € + Vermieter " + b->vermieter + " €";
    // Tests the input and not `b->warmwasser`, which is filled even when no warm water is billed.
    // A typed "0" is therefore still listed.
    if (!stand.angaben.warmwasser.empty()) text += " + Warmwasser " + b->warmwasser + " €";
    return text + " + Rundung " + b->rundung + " € = Heizkosten " + b->summe + " €";
}

} // namespace bk
