// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "wasser/wasserpreise.hpp"

#include "zahlen/dezimal.hpp"

#include <cmath>

namespace bk {
namespace {

using namespace wasserbox;

// A value of the computation, or none when a box held no number or a step divided by
// zero; whatever is computed from no value is no value either.
struct Wert {
    std::optional<double> w;

    Wert(std::optional<double> x) : w(x && std::isfinite(*x) ? x : std::nullopt) {}
    Wert(double x) : Wert(std::optional<double>(x)) {}

    friend Wert operator+(Wert a, Wert b) { return a.w && b.w ? Wert(*a.w + *b.w) : Wert(std::nullopt); }
    friend Wert operator-(Wert a, Wert b) { return a.w && b.w ? Wert(*a.w - *b.w) : Wert(std::nullopt); }
    friend Wert operator*(Wert a, Wert b) { return a.w && b.w ? Wert(*a.w * *b.w) : Wert(std::nullopt); }
    friend Wert operator/(Wert a, Wert b) {
        return a.w && b.w && *b.w != 0 ? Wert(*a.w / *b.w) : Wert(std::nullopt);
    }
};

// What the messages call the input boxes.
std::string_view boxname(int i) {
    switch (i) {
    case menge_kalt:
        return "Gesamt m³ lt. Rechnung";
    case rechnung_wasser:
        return "Gesamt Rechnungsbetrag";
    case heizwert:
        return "Heizwert vom Brennstoff";
    case brennstoff:
        return "Gesamtverbrauch Brennstoff";
    case menge_warm:
        return "Gesamtverbrauch m³ Warmwasser";
    case temperatur:
        return "Ø Warmwasser Temperatur";
    default:
        return "Gesamt - Rechnung Brennstoff";
    }
}

std::string_view boxeinheit(int i) {
    switch (i) {
    case menge_kalt:
    case menge_warm:
        return "m³";
    case rechnung_wasser:
    case rechnung_brennstoff:
        return "€";
    case temperatur:
        return "°C";
    default:
        return "";
    }
}

// The input boxes in the order the window shows them; the formulas divide by the
// cold-water volume, the heating value, the fuel used and the warm-water volume.
struct Eingabe {
    int box;
    bool teiler;
};
constexpr Eingabe eingaben[] = {{menge_kalt, true},          {rechnung_wasser, false}, {heizwert, true},
                                {brennstoff, true},          {menge_warm, true},       {temperatur, false},
                                {rechnung_brennstoff, false}};

} // namespace

std::string Wasserpreise::boxfehler(int i) const {
    return ist_wassereingabe(i) ? mehrdeutig_meldung(box(i), boxeinheit(i)) : std::string();
}

bool ist_wassereingabe(int i) {
    for (const Eingabe& e : eingaben) {
        if (e.box == i) return true;
    }
    return false;
}

void Wasserpreise::setzen(int i, std::string_view text) {
    schreiben(i, text);
}

void Wasserpreise::verlassen(int i) {
    if (const auto wert = eindeutige_zahl(box(i))) schreiben(i, zweistellig(*wert));
}

void Wasserpreise::schreiben(int i, std::string_view text) {
    std::string& box = boxen_.at(static_cast<std::size_t>(i));
    if (box == text) return;
    box = text;
    kaltwasserpreis();
}

void Wasserpreise::kaltwasserpreis() {
    if (box(menge_kalt).empty() || box(rechnung_wasser).empty()) return;
    const Wert preis = Wert(eindeutige_zahl(box(rechnung_wasser))) / Wert(eindeutige_zahl(box(menge_kalt)));
    schreiben(preis_kalt, preis.w ? zweistellig(*preis.w) : "");
}

std::optional<std::string> Wasserpreise::errechnen() {
    const auto wert = [this](int i) { return Wert(eindeutige_zahl(box(i))); };
    // The first input box that keeps a result empty, as a message.
    const auto meldung = [&](bool nur_kaltwasser) -> std::optional<std::string> {
        for (const Eingabe& e : eingaben) {
            const bool kalt = e.box == menge_kalt || e.box == rechnung_wasser;
            if (nur_kaltwasser && !kalt) break;
            if (kalt && (box(menge_kalt).empty() || box(rechnung_wasser).empty())) continue;
            const std::string name(boxname(e.box));
            const auto zahl = eindeutige_zahl(box(e.box));
            if (const std::string m = boxfehler(e.box); !m.empty()) return "„" + name + "“: " + m;
            if (!zahl) return "In „" + name + "“ steht keine Zahl. Bitte tragen Sie dort eine Zahl ein.";
            if (e.teiler && *zahl == 0) {
                return "„" + name + "“ darf nicht 0 sein. Bitte tragen Sie dort eine Zahl ungleich 0 ein.";
            }
        }
        return std::nullopt;
    };

    if (box(preis_kalt).empty()) schreiben(preis_kalt, "0");
    for (const int i : {heizwert, temperatur, menge_warm, brennstoff, rechnung_brennstoff}) {
        if (box(i).empty()) return box(preis_kalt).empty() ? meldung(true) : std::nullopt;
    }

    bool unvollstaendig = false;
    const auto ergebnis = [&](int i, Wert x) {
        unvollstaendig = unvollstaendig || !x.w;
        schreiben(i, x.w ? zweistellig(*x.w) : "");
    };
    const auto allgemein = [&](std::string& box, Wert x) {
        unvollstaendig = unvollstaendig || !x.w;
        box = x.w ? kurzform(*x.w) : "";
    };

    const Wert b = wert(preis_kalt);
    const Wert G = wert(brennstoff);
    const Wert V = wert(menge_warm);
    const Wert tw = wert(temperatur);
    const Wert Hu = wert(heizwert);
    // Gas billed by its gross calorific value: the heat for the warm water is 1.11 times as
    // much fuel (HeizkostenV § 9 Abs. 2, current text).
    const Wert Q = (tw - 10) * (V * 2.5);
    const Wert B = (brennwert_ ? Q * 111 / 100 : Q) / Hu; // 1,11 as the decimal it is
    allgemein(brennstoffmenge_, B);
    const Wert W = (B * 100) / G;
    const Wert H = Wert(100) - W;
    // The shares are rounded once, ties to the even digit, and the parts of the bill are
    // computed from the rounded shares; the cost of heating one m³ uses the exact share.
    allgemein(warmwasseranteil_, W.w ? Wert(runden(*W.w)) : W);
    allgemein(heizanteil_, H.w ? Wert(runden(*H.w)) : H);
    const Wert Wr = Wert(eindeutige_zahl(warmwasseranteil_));
    const Wert Hr = Wert(eindeutige_zahl(heizanteil_));
    const Wert K = wert(rechnung_brennstoff);
    ergebnis(erwaermung, W * K / 100 / V);
    if (!b.w || *b.w > 0) ergebnis(preis_warm, wert(erwaermung) + b);
    ergebnis(kosten_warmwasser, K * Wr / 100);
    ergebnis(restkosten, K * Hr / 100);
    return unvollstaendig ? meldung(false) : std::nullopt;
}

void Wasserpreise::uebertragen(Arbeitsmappe& mappe) const {
    mappe.schreiben(daten(12), box(preis_kalt));
    // The bill the price comes from, for the statement of the costs.
    mappe.schreiben({Name::wasserrechnung, 0}, box(rechnung_wasser));
    mappe.schreiben({Name::wasserrechnung, 1}, box(menge_kalt));
    // While the program splits the heating costs and the warm-water price does not bill the water's
    // heating, the heating split takes the warm water's part (§§ 8, 9 HeizkostenV) from the
    // calculator's figures, and the warm-water price bills the water only.
    const bool verteilt = !mappe.lesen(heizung(Heizangabe::heizung_verteilen)).empty();
    const bool im_preis = !mappe.lesen(heizung(Heizangabe::warmwasser_enthalten)).empty();
    const auto hu = eindeutige_zahl(box(heizwert));
    const auto g = eindeutige_zahl(box(brennstoff));
    bool zahlen = hu && g;
    for (const int i : {menge_warm, temperatur, rechnung_brennstoff})
        zahlen = zahlen && eindeutige_zahl(box(i));
    if (!verteilt || im_preis || !zahlen) {
        mappe.schreiben(daten(13), box(preis_warm));
        return;
    }
    mappe.schreiben(heizung(Heizangabe::warmwasser_menge), box(menge_warm));
    mappe.schreiben(heizung(Heizangabe::warmwasser_temperatur), box(temperatur));
    mappe.schreiben(heizung(Heizangabe::brennstoff_kwh), kurzform(*hu * *g));
    mappe.schreiben(heizung(Heizangabe::brennstoff_kosten), box(rechnung_brennstoff));
    mappe.schreiben(heizung(Heizangabe::brennwert), brennwert_ ? "1" : "");
    mappe.schreiben(heizung(Heizangabe::warmwasser_aufteilen), "1");
    mappe.schreiben(daten(13), box(preis_kalt));
}

} // namespace bk
