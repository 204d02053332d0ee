// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "modell/rechnungen.hpp"

#include "text/textregeln.hpp"
#include "zahlen/datum.hpp"

#include <algorithm>

namespace bk {
namespace {

// Combines the cost line and the bill's number within it, so an error leads to the field of this
// very bill and not to the same field of a neighbour.
FeldId feld(Name n, const Rechnung& r) {
    return feld2(n, r.zeile, r.nummer);
}

// Leaves `anteil` empty. That is how `rechnungssumme` and `rechnungszeile` recognise a failed
// bill; they don't look at the text.
Rechnungsanteil fehler(const Rechnung& r, const std::string& text, std::vector<FeldId> felder) {
    Rechnungsanteil a;
    a.fehler = rechnung_name(r) + ": " + text;
    a.fehlerfelder = std::move(felder);
    return a;
}

// "01.04.2025–31.03.2026", as the statement names a bill's period.
std::string kurzer_zeitraum(const Zeitraum& z) {
    return datum_text(z.von) + "–" + datum_text(z.bis);
}

} // namespace

long gemeinsame_tage(const Zeitraum& a, const Zeitraum& b) {
    // The shared span runs from the later start to the earlier end. If that end lies before the
    // start, the periods don't meet; if both fall on one day, the + 1 makes it one day.
    const long von = std::max(tagnummer(a.von), tagnummer(b.von));
    const long bis = std::min(tagnummer(a.bis), tagnummer(b.bis));
    return bis < von ? 0 : bis - von + 1;
}

Betrag anteil_im_zeitraum(Betrag betrag, const Zeitraum& rechnung, const Zeitraum& abrechnung) {
    const long tage = rechnung.tage();
    const long drin = gemeinsame_tage(rechnung, abrechnung);
    if (tage <= 0 || drin <= 0) return Betrag();
    // A bill wholly inside the period needs no proportion, only rounding to the cent.
    if (drin == tage) return betrag.gerundet(2);
    // Exactly in millionths, then once to the cent: betrag × drin ÷ tage has the cent count
    // betrag (millionths) × drin ÷ (tage × 10 000).
    __extension__ typedef __int128 gross;
    // Widened before multiplying, since the product could exceed 64 bits. 1200 € with 275 of 365
    // days: 1 200 000 000 × 275 = 330 000 000 000, divided by 3 650 000 is 90 410.96, so 90 411
    // cents or 904,11 €.
    const gross zaehler = static_cast<gross>(betrag.millionstel()) * drin;
    const gross nenner = static_cast<gross>(tage) * 10'000;
    const bool negativ = zaehler < 0;
    const gross z = negativ ? -zaehler : zaehler;
    // Adding half the divisor before the truncating division rounds to nearest. It works on the
    // magnitude, because truncation goes towards zero; the sign returns afterwards, so -2.5 cents
    // become -3, as 2.5 become 3.
    const gross cent = (2 * z + nenner) / (2 * nenner);
    return Betrag::aus_cent(static_cast<std::int64_t>(negativ ? -cent : cent));
}

std::string rechnung_name(const Rechnung& r) {
    const std::string_view aussteller = ohne_rand(r.aussteller);
    if (!aussteller.empty()) return std::string(aussteller);
    return "Rechnung " + std::to_string(r.nummer + 1);
}

bool in_gebrauch(const Rechnung& r) {
    // Looks at the typed text, not the parsed values, so an unreadable entry counts as use while
    // blanks alone do not.
    for (const std::string* t : {&r.datum, &r.aussteller, &r.nr, &r.betrag.text, &r.von, &r.bis, &r.beleg}) {
        if (!ohne_rand(*t).empty()) return true;
    }
    return false;
}

Rechnungsanteil rechnungsanteil(const Rechnung& r, const std::optional<Zeitraum>& abrechnung) {
    if (r.betrag.leer()) return fehler(r, "Der Rechnungsbetrag fehlt.", {feld(Name::rechnung_betrag, r)});
    if (!r.betrag.wert)
        return fehler(r, "Der Rechnungsbetrag „" + r.betrag.text + "“ ist keine Zahl.",
                      {feld(Name::rechnung_betrag, r)});
    // The bill's date has no influence on the share, yet an unreadable one stops the bill, because
    // `rechnungszeile` prints that date.
    if (!ohne_rand(r.datum).empty() && !datum_lesen(r.datum))
        return fehler(r, "Das Rechnungsdatum „" + r.datum + "“ ist kein Datum (TT.MM.JJJJ).",
                      {feld(Name::rechnung_datum, r)});
    const bool von_leer = ohne_rand(r.von).empty();
    const bool bis_leer = ohne_rand(r.bis).empty();
    Rechnungsanteil a;
    // Without a period of its own the bill counts in full, whatever its date says, and even when
    // the settlement period is unreadable. `zeitraum` stays empty, which later selects the "vom"
    // wording.
    if (von_leer && bis_leer) {
        // Within the settlement period: the whole bill.
        a.anteil = r.betrag.wert->gerundet(2);
        if (abrechnung) a.tage_im_zeitraum = abrechnung->tage();
        return a;
    }
    const auto von = datum_lesen(r.von);
    const auto bis = datum_lesen(r.bis);
    if (!von_leer && !von)
        return fehler(r, "„" + r.von + "“ ist kein Datum (TT.MM.JJJJ).", {feld(Name::rechnung_von, r)});
    if (!bis_leer && !bis)
        return fehler(r, "„" + r.bis + "“ ist kein Datum (TT.MM.JJJJ).", {feld(Name::rechnung_bis, r)});
    // Needed even when both ends are typed, since the share is the overlap with this period; the
    // lines below dereference it.
    if (!abrechnung)
        return fehler(
            r,
            "Der Abrechnungszeitraum ist nicht lesbar; der Anteil der Rechnung lässt sich nicht berechnen.",
            {daten(16)});
    const Zeitraum zeit{von ? *von : abrechnung->von, bis ? *bis : abrechnung->bis};
    // Also catches a filled-in end: with a settlement for 2025, an empty start and the end
    // 31.12.2024 give a period from 01.01.2025 back to 31.12.2024.
    if (zeit.bis < zeit.von)
        return fehler(r, "Der Zeitraum der Rechnung endet vor seinem Beginn.",
                      {feld(Name::rechnung_von, r), feld(Name::rechnung_bis, r)});
    a.zeitraum = zeit;
    a.tage_im_zeitraum = gemeinsame_tage(zeit, *abrechnung);
    a.anteil = anteil_im_zeitraum(*r.betrag.wert, zeit, *abrechnung);
    return a;
}

Rechnungssumme rechnungssumme(const Kostenzeile& zeile, const std::optional<Zeitraum>& abrechnung) {
    Rechnungssumme s;
    if (zeile.rechnungen.empty()) return s;
    s.aus_rechnungen = true;
    // The line is the sum of the parts each rounded to the cent: what the statement prints for
    // each bill adds up to the line's amount.
    Betrag summe;
    for (const Rechnung& r : zeile.rechnungen) {
        Rechnungsanteil a = rechnungsanteil(r, abrechnung);
        // One failed bill withholds the whole sum, so no partial total can pass for the line's
        // amount. A bill outside the period has a share of 0 and does not stop here.
        if (!a.anteil) {
            s.fehler = std::move(a.fehler);
            s.fehlerfelder = std::move(a.fehlerfelder);
            return s;
        }
        summe += *a.anteil;
    }
    s.summe = summe;
    return s;
}

std::string rechnungszeile(const Rechnung& r, const std::optional<Zeitraum>& abrechnung) {
    const Rechnungsanteil a = rechnungsanteil(r, abrechnung);
    if (!a.anteil) return {};
    // `anteil` is set only after the amount was found readable, so `wert` holds a number here.
    std::string t = rechnung_name(r) + " " + r.betrag.wert->text(2) + " €";
    if (a.zeitraum) {
        t += " für " + kurzer_zeitraum(*a.zeitraum);
        if (a.tage_im_zeitraum != a.zeitraum->tage())
            t += ", davon " + std::to_string(a.tage_im_zeitraum) + " von " +
                 std::to_string(a.zeitraum->tage()) + " Tagen";
    } else if (const auto datum = datum_lesen(r.datum)) {
        t += " vom " + datum_text(*datum);
    }
    return t + ": " + a.anteil->text(2) + " €";
}

} // namespace bk
