// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "heizung/heizkosten.hpp"

#include "zahlen/betrag.hpp"
#include "zahlen/datum.hpp"
#include "zahlen/dezimal.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace bk {
namespace {

__extension__ typedef __int128 gross_t;

// CO2KostAufG, Anlage (Stufenmodell), in force since 01.01.2023.
constexpr std::array<Co2Stufe, 10> co2_stufen = {{
    {0, 12, 0, "unter 12"},
    {12, 17, 10, "12 bis unter 17"},
    {17, 22, 20, "17 bis unter 22"},
    {22, 27, 30, "22 bis unter 27"},
    {27, 32, 40, "27 bis unter 32"},
    {32, 37, 50, "32 bis unter 37"},
    {37, 42, 60, "37 bis unter 42"},
    {42, 47, 70, "42 bis unter 47"},
    {47, 52, 80, "47 bis unter 52"},
    {52, 0, 95, "52 und mehr"},
}};
constexpr Co2Tabelle tabelle{"01.01.2023", "CO2KostAufG, Anlage", co2_stufen};

// The national CO2 price per tonne from a day on, net (§ 4 CO2KostAufG with § 10 BEHG).
struct Co2Preis {
    std::string_view ab; // "01.01.2025"
    int euro_je_t;
};

// The national CO2 price per tonne, net: the fixed prices up to 2025 (§ 10 Abs. 2 BEHG), for 2026
// the middle of its corridor of 55 to 65 € (§ 4 Abs. 1 Nr. 2 CO2KostAufG).
constexpr std::array<Co2Preis, 6> preise = {{
    {"01.01.2021", 25},
    {"01.01.2022", 30},
    {"01.01.2023", 30},
    {"01.01.2024", 45},
    {"01.01.2025", 55},
    {"01.01.2026", 60},
}};
// The year after the last price: from then on the price is not known in advance.
constexpr int preise_bis_jahr = 2026;

// The VAT rate on gas in per cent from a day on: 7 % from 01.10.2022 to 31.03.2024.
struct Steuersatz {
    std::string_view ab;
    int prozent;
};
constexpr std::array<Steuersatz, 3> umsatzsteuer_gas = {{
    {"01.01.2007", 19},
    {"01.10.2022", 7},
    {"01.04.2024", 19},
}};

// The entry of a dated table that applies on `tag`: the last one from on or before it.
template <typename T> const T* gilt_am(std::span<const T> eintraege, Datum tag) {
    const T* gilt = nullptr;
    for (const T& e : eintraege) {
        if (!(tag < *datum_lesen(e.ab))) gilt = &e;
    }
    return gilt;
}

// Consumer advice and energy agencies a tenant can ask (§ 6a Abs. 3 Nr. 2 HeizkostenV).
constexpr std::array<Beratungsstelle, 3> beratung = {{
    {"Verbraucherzentrale (Energieberatung)", "www.verbraucherzentrale-energieberatung.de"},
    {"Deutsche Energie-Agentur (dena)", "www.dena.de"},
    {"Bundesamt für Wirtschaft und Ausfuhrkontrolle", "www.bafa.de"},
}};

// Degree days per month in thirds of a per mille of the year, January to December: 170, 150,
// 130, 80, 40, 13⅓, 13⅓, 13⅓, 30, 80, 120, 160 ‰.
constexpr std::array<int, 12> gradtage = {510, 450, 390, 240, 120, 40, 40, 40, 90, 240, 360, 480};
constexpr Gradtagtabelle gradtag_daten{"Gradtagzahlen nach VDI 2067 Blatt 1 (Promille je Monat, "
                                       "Juni bis August zusammen 40)",
                                       gradtage};
// Every month length divides this (28 to 31 days), so a month taken in part stays a whole number.
constexpr std::int64_t monatsnenner = 377580;

// The degree days of `zeit` in 1 ÷ (3 × monatsnenner) per mille.
std::int64_t gradtag_punkte(const Zeitraum& zeit) {
    std::int64_t punkte = 0;
    Datum tag = zeit.von;
    while (tag <= zeit.bis) {
        // The rest of the month, or of the time when it ends earlier.
        const int tage = monatstage(tag.jahr, tag.monat);
        Datum letzter{tag.jahr, tag.monat, tage};
        if (zeit.bis < letzter) letzter = zeit.bis;
        punkte += std::int64_t{gradtage[static_cast<std::size_t>(tag.monat - 1)]} *
                  (letzter.tag - tag.tag + 1) * (monatsnenner / tage);
        tag = aus_tagnummer(tagnummer(letzter) + 1);
    }
    return punkte;
}

Bruch gekuerzt(std::int64_t z, std::int64_t n) {
    const std::int64_t g = std::gcd(z, n);
    return g > 1 ? Bruch{z / g, n / g} : Bruch{z, n};
}

// z ÷ n rounded to the nearest whole number, halves away from zero (z ≥ 0, n > 0).
gross_t geteilt_gerundet(gross_t z, gross_t n) {
    return (2 * z + n) / (2 * n);
}

// The product of the factors, or nothing when it leaves 127 bits.
std::optional<gross_t> produkt(std::initializer_list<gross_t> faktoren) {
    gross_t p = 1;
    for (const gross_t f : faktoren) {
        if (__builtin_mul_overflow(p, f, &p)) return std::nullopt;
    }
    return p;
}

// kosten × (100 − p) % × wohnflaeche ÷ gesamtflaeche × teil, computed exactly and rounded once
// to cents; nothing when a figure is no decimal of at most six places, is negative, or the
// product is too large for exact arithmetic.
std::optional<std::string> flaechenteil(std::string_view kosten, std::string_view p,
                                        std::string_view wohnflaeche, std::string_view gesamtflaeche,
                                        Bruch teil) {
    const auto k = eindeutiger_betrag(kosten);
    const auto anteil = eindeutiger_betrag(p);
    const auto wf = eindeutiger_betrag(wohnflaeche);
    const auto gf = eindeutiger_betrag(gesamtflaeche);
    if (!k || !anteil || !wf || !gf || *k < Betrag() || *wf < Betrag() || gf->millionstel() <= 0 ||
        teil.zaehler < 0 || teil.nenner <= 0)
        return std::nullopt;
    const gross_t rest = Betrag::ganz(100).millionstel() - anteil->millionstel();
    if (rest < 0) return std::nullopt;
    const auto z = produkt({k->millionstel(), rest, wf->millionstel(), teil.zaehler});
    // Millionths of € to cents: 10⁴; the percentage: 100 × 10⁶.
    const auto n = produkt({gf->millionstel(), teil.nenner, 100'000'000, 10'000});
    if (!z || !n) return std::nullopt;
    return Betrag::aus_cent(static_cast<std::int64_t>(geteilt_gerundet(*z, *n))).text(2);
}

std::string fehlt(std::string_view name) {
    return "In „" + std::string(name) + "“ steht keine Zahl. Bitte tragen Sie dort eine Zahl ein.";
}
std::string nicht_null(std::string_view name) {
    return "„" + std::string(name) + "“ muss größer als 0 sein. Bitte tragen Sie dort eine Zahl über 0 ein.";
}

} // namespace

const Co2Tabelle& co2_tabelle() {
    return tabelle;
}

const Gradtagtabelle& gradtagtabelle() {
    return gradtag_daten;
}

std::span<const Beratungsstelle> beratungsstellen() {
    return beratung;
}

std::string aenderung_text(double vorher, double nachher) {
    const std::string zahl = dezimal_gerundet((nachher - vorher) / vorher * 100, 1);
    if (zahl.starts_with('-')) return "−" + zahl.substr(1) + " %";
    return (zahl == "0,0" ? "" : "+") + zahl + " %";
}

std::string balken(double wert, double groesster, int breite) {
    if (!(wert > 0) || !(groesster > 0)) return {};
    const long n = std::max(1L, std::lround(wert / groesster * breite));
    std::string b;
    for (long i = 0; i < std::min<long>(n, breite); ++i)
        b += "▆";
    return b;
}

std::optional<Verbrauchsvergleich> verbrauch_vergleichen(std::string_view vorjahr, std::string_view jahr,
                                                         std::string_view gradtage_langjaehrig,
                                                         std::string_view gradtage_vorjahr,
                                                         std::string_view gradtage_jahr) {
    const auto v = eindeutige_zahl(vorjahr);
    const auto j = eindeutige_zahl(jahr);
    if (!v || !j || *v <= 0 || *j < 0) return std::nullopt;
    Verbrauchsvergleich z;
    z.vorjahr = *v;
    z.jahr = *j;
    z.aenderung = aenderung_text(*v, *j);
    const auto lang = eindeutige_zahl(gradtage_langjaehrig);
    const auto gv = eindeutige_zahl(gradtage_vorjahr);
    const auto gj = eindeutige_zahl(gradtage_jahr);
    if (lang && gv && gj && *lang > 0 && *gv > 0 && *gj > 0) {
        z.vorjahr_bereinigt = *v * *lang / *gv;
        z.jahr_bereinigt = *j * *lang / *gj;
        z.aenderung_bereinigt = aenderung_text(*z.vorjahr_bereinigt, *z.jahr_bereinigt);
    }
    return z;
}

std::optional<Co2Regel> co2_regel_lesen(std::string_view text) {
    if (text.empty()) return Co2Regel::stufen;
    if (text == "8") return Co2Regel::nichtwohngebaeude;
    if (text == "9.2") return Co2Regel::keine;
    return std::nullopt;
}

std::optional<Co2Preisvergleich> co2_preis_vergleichen(std::string_view co2_kosten, std::string_view co2_kg,
                                                       const Zeitraum& zeitraum, bool gas) {
    const auto k = eindeutige_zahl(co2_kosten);
    const auto kg = eindeutige_zahl(co2_kg);
    if (!k || !kg || *k <= 0 || *kg <= 0 || zeitraum.bis < zeitraum.von) return std::nullopt;
    // The price and the VAT rate of each day, as a mean over the period, taken stretch by stretch:
    // within a stretch neither the price nor the rate changes.
    const long erster = tagnummer(zeitraum.von);
    const long letzter = tagnummer(zeitraum.bis);
    if (zeitraum.bis.jahr > preise_bis_jahr) return std::nullopt;
    std::vector<long> wechsel;
    for (const Co2Preis& p : preise)
        wechsel.push_back(tagnummer(*datum_lesen(p.ab)));
    for (const Steuersatz& st : umsatzsteuer_gas)
        wechsel.push_back(tagnummer(*datum_lesen(st.ab)));
    std::sort(wechsel.begin(), wechsel.end());
    double preis = 0;
    double brutto = 0;
    for (long von = erster; von <= letzter;) {
        const auto naechster = std::upper_bound(wechsel.begin(), wechsel.end(), von);
        const long bis = naechster == wechsel.end() ? letzter : std::min(letzter, *naechster - 1);
        const Datum tag = aus_tagnummer(von);
        const Co2Preis* p = gilt_am<Co2Preis>(preise, tag);
        if (!p) return std::nullopt;
        const Steuersatz* st = gilt_am<Steuersatz>(umsatzsteuer_gas, tag);
        const int ust = gas ? st->prozent : 19;
        const auto tage = static_cast<double>(bis - von + 1);
        preis += p->euro_je_t * tage;
        brutto += p->euro_je_t * (100.0 + ust) / 100 * tage;
        von = bis + 1;
    }
    const auto tage = static_cast<double>(letzter - erster + 1);
    preis /= tage;
    brutto /= tage;
    Co2Preisvergleich v;
    const double t = *kg / 1000;
    v.tonnen = zweistellig(t);
    v.euro_je_t = zweistellig(*k / t);
    v.preis_je_t = kurzform(runden(preis));
    v.erwartet_netto = zweistellig(t * preis);
    v.erwartet_brutto = zweistellig(t * brutto);
    v.abweichend = *k < 0.9 * t * preis || *k > 1.1 * t * brutto;
    return v;
}

Ergebnis<Co2Aufteilung> co2_aufteilen(std::string_view emissionen_kg, std::string_view flaeche,
                                      std::string_view co2_kosten, int tage, int jahrestage, bool denkmal,
                                      Co2Regel regel) {
    const auto e = eindeutige_zahl(emissionen_kg);
    if (!e || *e < 0) return {std::nullopt, fehlt("CO2-Ausstoß kg"), Heizfeld::co2_kg};
    const auto a = eindeutige_zahl(flaeche);
    if (!a) return {std::nullopt, fehlt("beheizte Fläche m²"), Heizfeld::flaeche};
    if (*a <= 0) return {std::nullopt, nicht_null("beheizte Fläche m²"), Heizfeld::flaeche};
    const auto k = eindeutige_zahl(co2_kosten);
    if (!k || *k < 0) return {std::nullopt, fehlt("CO2-Kosten €"), Heizfeld::co2_kosten};
    if (*k > 0 && *e == 0)
        return {std::nullopt,
                "Zu CO2-Kosten von " + zweistellig(*k) +
                    " € fehlt der CO2-Ausstoß: bitte „CO2-Ausstoß kg“ aus der Rechnung des "
                    "Lieferanten eintragen.",
                Heizfeld::co2_kg};
    if (*e > 0 && *k == 0)
        return {std::nullopt,
                "Zum CO2-Ausstoß von " + kurzform(*e) +
                    " kg fehlen die CO2-Kosten: bitte „CO2-Kosten €“ aus der Rechnung des "
                    "Lieferanten eintragen.",
                Heizfeld::co2_kosten};
    if (tage <= 0 || jahrestage <= 0) return {std::nullopt, "Der Abrechnungszeitraum ist nicht lesbar."};

    Co2Aufteilung z;
    z.tage = tage;
    z.jahrestage = jahrestage;
    z.kg_je_m2 = dezimal_gerundet(*e / *a, 1);
    // A shorter or longer period has proportional bounds: kg/m² ≥ grenze × tage ÷ jahrestage, compared
    // in whole tenths so that a figure exactly on a scaled bound reaches its step.
    const long long zehntel = std::llround(zahlwert(z.kg_je_m2) * 10);
    const long long t = tage;
    const long long j = jahrestage;
    const auto erreicht = [&](double grenze) { return zehntel * j >= std::llround(grenze * 10) * t; };
    for (const Co2Stufe& s : tabelle.stufen) {
        if (erreicht(s.von) && (s.bis == 0 || !erreicht(s.bis))) z.stufe = &s;
    }
    z.regel = regel;
    // The step stays as the building's classification; the rule decides the landlord's share.
    const double anteil = regel == Co2Regel::keine               ? 0
                          : regel == Co2Regel::nichtwohngebaeude ? 50
                                                                 : z.stufe->vermieter_prozent;
    z.vermieter_prozent = anteil / (denkmal ? 2 : 1);
    z.vermieter = zweistellig(*k * z.vermieter_prozent / 100);
    z.mieter = abzug(zweistellig(*k), z.vermieter);
    return {z, {}};
}

Ergebnis<Warmwasserwaerme> warmwasserwaerme(std::string_view menge_m3, std::string_view temperatur,
                                            std::string_view brennstoff_kwh, std::string_view brennstoff_euro,
                                            bool brennwert) {
    const auto v = eindeutige_zahl(menge_m3);
    if (!v) return {std::nullopt, fehlt("Warmwasser gesamt m³"), Heizfeld::warmwasser_menge};
    if (*v <= 0) return {std::nullopt, nicht_null("Warmwasser gesamt m³"), Heizfeld::warmwasser_menge};
    const auto tw = eindeutige_zahl(temperatur);
    if (!tw) return {std::nullopt, fehlt("Ø Warmwasser-Temperatur °C"), Heizfeld::warmwasser_temperatur};
    if (*tw <= 10)
        return {std::nullopt,
                "Die Warmwasser-Temperatur muss über 10 °C liegen: mit 10 °C tritt das kalte Wasser in die "
                "Anlage ein (§ 9 Abs. 2 HeizkostenV).",
                Heizfeld::warmwasser_temperatur};
    const auto e = eindeutige_zahl(brennstoff_kwh);
    if (!e) return {std::nullopt, fehlt("Brennstoff kWh"), Heizfeld::brennstoff_kwh};
    if (*e <= 0) return {std::nullopt, nicht_null("Brennstoff kWh"), Heizfeld::brennstoff_kwh};
    const auto k = eindeutige_zahl(brennstoff_euro);
    if (!k || *k < 0) return {std::nullopt, fehlt("Brennstoffrechnung €"), Heizfeld::brennstoff_kosten};
    // Rounded to millionths first, so that 1,11 × 6250 is 6937,5 and not a binary neighbour.
    const double q = std::round(2.5 * *v * (*tw - 10) * (brennwert ? 1.11 : 1.0) * 1e6) / 1e6;
    if (q > *e)
        return {std::nullopt,
                "Die Wärmemenge des Warmwassers (" + kurzform(q) +
                    " kWh) ist größer als die Energie der Brennstoffrechnung (" + kurzform(*e) +
                    " kWh). Bitte prüfen Sie „Warmwasser gesamt m³“, die Temperatur und „Brennstoff kWh“.",
                Heizfeld::warmwasser_menge};
    return {Warmwasserwaerme{dezimal_gerundet(q, 1), zweistellig(q * *k / *e)}, {}};
}

std::string co2_anteil_mieter(std::string_view mieter_co2, std::string_view anteil_prozent) {
    return zweistellig(zahlwert(mieter_co2) * zahlwert(anteil_prozent) / 100);
}

std::optional<std::string> verbrauchsanteil_pruefen(std::string_view p, bool vereinbarung_10) {
    const auto wert = eindeutige_zahl(p);
    if (!wert) return fehlt("Verbrauchsanteil %");
    if (*wert < 50 || *wert > 100) {
        return "Der Verbrauchsanteil muss mindestens 50 % betragen (§ 7 Abs. 1 HeizkostenV); auch eine "
               "Vereinbarung nach § 10 HeizkostenV erlaubt nur einen höheren Anteil, bis 100 %.";
    }
    if (!vereinbarung_10 && *wert > 70) {
        return "Der Verbrauchsanteil muss zwischen 50 und 70 % liegen (§ 7 HeizkostenV). Einen höheren Wert "
               "erlaubt nur eine Vereinbarung nach § 10 HeizkostenV.";
    }
    return std::nullopt;
}

std::optional<std::string> heizkosten_pruefen(std::string_view kosten) {
    const auto k = eindeutige_zahl(kosten);
    if (!k || *k <= 0) return "In „Heizkosten €“ steht keine Zahl über 0.";
    return std::nullopt;
}

Ergebnis<Heizanteil> heizkosten_verteilen(std::string_view kosten, std::string_view p,
                                          std::string_view gesamtflaeche, std::string_view gesamteinheiten,
                                          std::string_view wohnflaeche, std::string_view einheiten) {
    const auto k = eindeutige_zahl(kosten);
    if (!k) return {std::nullopt, fehlt("Heizkosten €")};
    const auto anteil = eindeutige_zahl(p);
    if (!anteil) return {std::nullopt, fehlt("Verbrauchsanteil %")};
    const auto gf = eindeutige_zahl(gesamtflaeche);
    if (!gf) return {std::nullopt, fehlt("beheizte Fläche m²")};
    if (*gf <= 0) return {std::nullopt, nicht_null("beheizte Fläche m²")};
    const auto ge = eindeutige_zahl(gesamteinheiten);
    if (!ge) return {std::nullopt, fehlt("Verbrauchseinheiten gesamt")};
    if (*ge <= 0) return {std::nullopt, nicht_null("Verbrauchseinheiten gesamt")};
    const auto wf = eindeutige_zahl(wohnflaeche);
    if (!wf || *wf < 0) return {std::nullopt, fehlt("Wohnfläche m²")};
    const auto e = eindeutige_zahl(einheiten);
    if (!e) return {std::nullopt, fehlt("Verbrauchseinheiten")};
    if (*e < 0) return {std::nullopt, "Die Verbrauchseinheiten dürfen nicht negativ sein."};

    Heizanteil h;
    h.flaeche = zweistellig(*k * (100 - *anteil) / 100 * *wf / *gf);
    h.verbrauch = zweistellig(*k * *anteil / 100 * *e / *ge);
    h.betrag = addieren(h.flaeche, h.verbrauch);
    return {h, {}};
}

Bruch gradtag_promille(const Zeitraum& zeit) {
    return gekuerzt(gradtag_punkte(zeit), 3 * monatsnenner);
}

Bruch gradtag_anteil(const Zeitraum& miete, const Zeitraum& zeitraum) {
    const std::int64_t ganz = gradtag_punkte(zeitraum);
    return ganz > 0 ? gekuerzt(gradtag_punkte(miete), ganz) : Bruch{0, 1};
}

std::string gradtag_teil(std::string_view flaechenanteil, const Zeitraum& miete, const Zeitraum& zeitraum) {
    const Bruch teil = gradtag_anteil(miete, zeitraum);
    const auto b = eindeutiger_betrag(flaechenanteil);
    if (!b) return "0,00";
    const gross_t z = static_cast<gross_t>(b->millionstel()) * teil.zaehler;
    const gross_t n = static_cast<gross_t>(teil.nenner) * 10'000;
    const bool negativ = z < 0;
    const auto cent = static_cast<std::int64_t>(geteilt_gerundet(negativ ? -z : z, n));
    return Betrag::aus_cent(negativ ? -cent : cent).text(2);
}

int jahrestage_ab(Datum von) {
    Datum naechstes = von;
    ++naechstes.jahr;
    // A year from 29 February ends on 28 February.
    if (naechstes.monat == 2 && naechstes.tag == 29 && monatstage(naechstes.jahr, 2) == 28) {
        naechstes.monat = 3;
        naechstes.tag = 1;
    }
    return static_cast<int>(tagnummer(naechstes) - tagnummer(von));
}

Ergebnis<Heizungsabrechnung> heizung_abrechnen(const Heizungsangaben& a,
                                               const std::vector<Heizungsblatt>& blaetter) {
    if (const auto falsch = verbrauchsanteil_pruefen(a.verbrauchsanteil, a.vereinbarung_10))
        return {std::nullopt, *falsch, Heizfeld::verbrauchsanteil};
    if (const auto falsch = heizkosten_pruefen(a.kosten)) return {std::nullopt, *falsch, Heizfeld::kosten};
    const auto kosten = eindeutige_zahl(a.kosten);
    if (const auto co2 = eindeutige_zahl(a.co2_kosten); co2 && *co2 > *kosten) {
        return {std::nullopt,
                "„davon CO2-Kosten €“ (" + zweistellig(*co2) + " €) ist größer als „Heizkosten €“ (" +
                    zweistellig(*kosten) +
                    " €): die CO2-Kosten sind ein Teil der Heizkosten. Bitte prüfen Sie beide "
                    "Beträge.",
                Heizfeld::co2_kosten};
    }
    const bool mit_co2 = !a.co2_kosten.empty() || !a.co2_kg.empty();
    Heizungsabrechnung h;
    // The act covers periods that begin on or after the day its table applies from.
    h.co2_gesetz_gilt = !a.zeitraum || !(a.zeitraum->von < *datum_lesen(tabelle.gilt_ab));
    const int tage = a.zeitraum ? static_cast<int>(a.zeitraum->tage()) : 365;
    const int jahrestage = a.zeitraum ? jahrestage_ab(a.zeitraum->von) : 365;
    if (mit_co2 && h.co2_gesetz_gilt) {
        auto co2 = co2_aufteilen(a.co2_kg, a.wohnflaeche.empty() ? a.flaeche : a.wohnflaeche, a.co2_kosten,
                                 tage, jahrestage, a.denkmal, a.co2_regel);
        if (!co2.wert) return {std::nullopt, co2.meldung, co2.feld};
        h.co2 = std::move(*co2.wert);
    } else {
        h.co2.vermieter = "0,00";
        h.co2.mieter = "0,00";
        h.co2.tage = tage;
        h.co2.jahrestage = jahrestage;
    }
    const auto warmwasser = a.warmwasser.empty() ? std::optional<double>(0) : eindeutige_zahl(a.warmwasser);
    if (!warmwasser || *warmwasser < 0)
        return {std::nullopt, "In „davon Warmwasser €“ steht keine Zahl.", Heizfeld::warmwasser};
    h.verteilt = abzug(abzug(zweistellig(*kosten), h.co2.vermieter), zweistellig(*warmwasser));
    if (zahlwert(h.verteilt) <= 0)
        return {std::nullopt,
                "Nach Abzug des Warmwassers und des CO2-Anteils des Vermieters bleiben keine "
                "Heizkosten zu verteilen. Bitte prüfen Sie „Heizkosten €“.",
                Heizfeld::kosten};
    // Heating and warm water together: what the tenants' CO2 share is measured against.
    const std::string verteilt_gesamt = h.verteilt;
    const double anteil_p = *eindeutige_zahl(a.verbrauchsanteil);
    double ww_menge = 0;
    if (a.warmwasser_aufteilen) {
        auto waerme = warmwasserwaerme(a.warmwasser_menge, a.warmwasser_temperatur, a.brennstoff_kwh,
                                       a.brennstoff_kosten, a.brennwert);
        if (!waerme.wert) return {std::nullopt, waerme.meldung, waerme.feld};
        if (zahlwert(waerme.wert->kosten) >= zahlwert(h.verteilt))
            return {std::nullopt,
                    "Die Warmwasserkosten (" + waerme.wert->kosten +
                        " €) lassen von den zu verteilenden Heizkosten (" + h.verteilt +
                        " €) nichts für die Heizung übrig. Bitte prüfen Sie „Brennstoffrechnung €“ und "
                        "„Heizkosten €“.",
                    Heizfeld::brennstoff_kosten};
        for (const Heizungsblatt& b : blaetter) {
            if (b.wohnflaeche.empty() && b.einheiten.empty()) continue;
            const auto m3 = b.warmwasser.empty() ? std::optional<double>(0) : eindeutige_zahl(b.warmwasser);
            if (!m3 || *m3 < 0)
                return {std::nullopt, "In „Verbrauch Warmwasser m³“ eines Mieterblatts steht keine Zahl."};
            ww_menge += *m3;
        }
        if (ww_menge <= 0)
            return {std::nullopt,
                    "Die Mieterblätter haben zusammen 0 m³ Warmwasser: ohne „Verbrauch Warmwasser m³“ lässt "
                    "sich das Warmwasser nicht nach Verbrauch aufteilen (§ 8 HeizkostenV)."};
        Warmwasseraufteilung w;
        w.waerme = std::move(*waerme.wert);
        // The landlord's CO2 share in the fuel shares of heating and warm water, by the printed heat.
        if (zahlwert(h.co2.vermieter) > 0) {
            w.co2_vermieter = zweistellig(zahlwert(h.co2.vermieter) * zahlwert(w.waerme.waermemenge) /
                                          *eindeutige_zahl(a.brennstoff_kwh));
        }
        // The plant's other costs are the warm water's in the same fuel share (§ 9 Abs. 1 HeizkostenV).
        if (const auto anlage = eindeutige_zahl(a.anlagenkosten); anlage && *anlage > 0) {
            w.anlagenteil =
                zweistellig(*anlage * zahlwert(w.waerme.waermemenge) / *eindeutige_zahl(a.brennstoff_kwh));
        }
        w.kosten = abzug(addieren(w.waerme.kosten, w.anlagenteil), w.co2_vermieter);
        w.flaechenkosten = zweistellig(zahlwert(w.kosten) * (100 - anteil_p) / 100);
        w.verbrauchskosten = abzug(w.kosten, w.flaechenkosten);
        w.menge = kurzform(runden(ww_menge));
        // The heating part keeps the rest of the landlord's share: the landlord's share came off the
        // whole, so the warm water's part of it is given back to the heating's deduction.
        if (zahlwert(w.kosten) >= zahlwert(h.verteilt))
            return {std::nullopt,
                    "Die Warmwasserkosten mit ihrem Teil an den übrigen Kosten der Anlage (" + w.kosten +
                        " €) lassen von den zu verteilenden Heizkosten (" + h.verteilt +
                        " €) nichts für die Heizung übrig. Bitte prüfen Sie „übrige Kosten der Anlage €“ und "
                        "„Heizkosten €“.",
                    Heizfeld::kosten};
        h.verteilt = abzug(h.verteilt, w.kosten);
        h.warmwasser = std::move(w);
    }

    // The totals the flats are measured against.
    double einheiten_summe = 0;
    for (const Heizungsblatt& b : blaetter)
        einheiten_summe += eindeutige_zahl(b.einheiten).value_or(0);
    const std::string gesamteinheiten = kurzform(einheiten_summe);
    // The area the tenants are billed for, each flat weighted by the degree days of its tenancy.
    double flaechen = 0;
    double ww_flaechen = 0; // the same, each weighted by the days or months of its tenancy
    int wohnungen = 0;
    std::string mieter_summe = "0,00";
    std::string leerstand = "0,00";
    for (const Heizungsblatt& b : blaetter) {
        if (b.wohnflaeche.empty() && b.einheiten.empty()) {
            h.blaetter.emplace_back();
            continue;
        }
        auto teil = heizkosten_verteilen(h.verteilt, a.verbrauchsanteil, a.flaeche, gesamteinheiten,
                                         b.wohnflaeche, b.einheiten);
        if (!teil.wert) return {std::nullopt, teil.meldung};
        Heizanteil& t = *teil.wert;
        // The part of the flat's area share the tenancy bears: by degree days for a tenancy with
        // dates, by months for one without.
        std::optional<Bruch> gewichtung;
        if (b.miete && a.zeitraum) {
            gewichtung = gradtag_anteil(*b.miete, *a.zeitraum);
            t.gradtage = promille(*gewichtung).text(1);
        } else if (const auto monate = eindeutiger_betrag(b.monate); monate && !b.miete) {
            gewichtung = gekuerzt(monate->millionstel(), Betrag::ganz(12).millionstel());
            t.monate = monate->kurz();
            const int ganze = static_cast<int>(monate->gerundet(0).millionstel() / Betrag::eins);
            if (a.zeitraum && ganze >= 1) {
                // The move-in at the start of a month that leaves those months to the period's end.
                const int nach_ende = a.zeitraum->bis.jahr * 12 + a.zeitraum->bis.monat;
                const int beginn = nach_ende - ganze;
                Datum einzug{beginn / 12, beginn % 12 + 1, 1};
                if (einzug < a.zeitraum->von) einzug = a.zeitraum->von;
                t.einzug_nach_monaten = einzug;
                t.flaeche_nach_gradtagen =
                    flaechenteil(h.verteilt, a.verbrauchsanteil, b.wohnflaeche, a.flaeche,
                                 gradtag_anteil({einzug, a.zeitraum->bis}, *a.zeitraum))
                        .value_or("0,00");
            }
        }
        double gewicht = 1;
        if (gewichtung) {
            gewicht = static_cast<double>(gewichtung->zaehler) / static_cast<double>(gewichtung->nenner);
            t.flaeche_ganz = t.flaeche;
            // Rounded once, from the exact area part, so that a sheet's two parts are each at most
            // half a cent off.
            t.flaeche = flaechenteil(h.verteilt, a.verbrauchsanteil, b.wohnflaeche, a.flaeche, *gewichtung)
                            .value_or(zweistellig(
                                zahlwert(h.verteilt) * (100 - *eindeutige_zahl(a.verbrauchsanteil)) / 100 *
                                *eindeutige_zahl(b.wohnflaeche) / *eindeutige_zahl(a.flaeche) * gewicht));
            t.betrag = addieren(t.flaeche, t.verbrauch);
        }
        flaechen += eindeutige_zahl(b.wohnflaeche).value_or(0) * gewicht;
        if (h.warmwasser) {
            // The warm water's area part follows the days or months of the tenancy, not the degree
            // days (§ 9b Abs. 2 HeizkostenV).
            Bruch zeit{1, 1};
            if (b.miete && a.zeitraum) {
                zeit = gekuerzt(b.miete->tage(), a.zeitraum->tage());
            } else if (const auto monate = eindeutiger_betrag(b.monate); monate && !b.miete) {
                zeit = gekuerzt(monate->millionstel(), Betrag::ganz(12).millionstel());
            }
            const Warmwasseraufteilung& w = *h.warmwasser;
            t.warmwasser_flaeche =
                flaechenteil(w.kosten, a.verbrauchsanteil, b.wohnflaeche, a.flaeche, zeit).value_or("0,00");
            if (zeit.zaehler != zeit.nenner) {
                t.warmwasser_flaeche_ganz =
                    flaechenteil(w.kosten, a.verbrauchsanteil, b.wohnflaeche, a.flaeche, Bruch{1, 1})
                        .value_or("0,00");
            }
            t.warmwasser_verbrauch = zweistellig(zahlwert(w.kosten) * anteil_p / 100 *
                                                 eindeutige_zahl(b.warmwasser).value_or(0) / ww_menge);
            t.warmwasser = addieren(t.warmwasser_flaeche, t.warmwasser_verbrauch);
            t.betrag = addieren(t.betrag, t.warmwasser);
            ww_flaechen += eindeutige_zahl(b.wohnflaeche).value_or(0) * static_cast<double>(zeit.zaehler) /
                           static_cast<double>(zeit.nenner);
        }
        ++wohnungen;
        // A flat without a tenant is billed to nobody: its part is the landlord's.
        t.leerstand = b.leer;
        if (b.leer) {
            leerstand = addieren(leerstand, t.betrag);
        } else {
            mieter_summe = addieren(mieter_summe, t.betrag);
        }
        // The tenant bears the tenants' CO2 cost in the proportion of his part of the split costs.
        t.co2 = zweistellig(zahlwert(h.co2.mieter) * zahlwert(t.betrag) / zahlwert(verteilt_gesamt));
        h.blaetter.push_back(std::move(t));
    }
    const double p = *eindeutige_zahl(a.verbrauchsanteil);
    const double gesamtflaeche = *eindeutige_zahl(a.flaeche);
    // More area billed than is heated would bill the tenants more than the costs.
    if (flaechen > gesamtflaeche * (1 + 1e-12)) {
        return {std::nullopt,
                "Die beheizte Fläche (" + kurzform(gesamtflaeche) +
                    " m²) ist kleiner als die Wohnflächen der Mieterblätter, die sich die Heizung "
                    "teilen (" +
                    kurzform(runden(flaechen)) +
                    " m²). Bitte prüfen Sie „beheizte Fläche m²“ und die Wohnflächen.",
                Heizfeld::flaeche};
    }
    h.flaechenkosten = zweistellig(zahlwert(h.verteilt) * (100 - p) / 100);
    h.verbrauchskosten = abzug(h.verteilt, h.flaechenkosten);
    h.einheiten = gesamteinheiten;
    h.vermieter_flaeche = zweistellig(zahlwert(h.verteilt) * (100 - p) / 100 *
                                      std::max(0.0, gesamtflaeche - flaechen) / gesamtflaeche);
    if (h.warmwasser) {
        h.vermieter_flaeche = addieren(
            h.vermieter_flaeche, zweistellig(zahlwert(h.warmwasser->flaechenkosten) *
                                             std::max(0.0, gesamtflaeche - ww_flaechen) / gesamtflaeche));
    }
    h.mieter = mieter_summe;
    h.vermieter_leerstand = leerstand;
    h.vermieter = addieren(addieren(h.co2.vermieter, h.vermieter_flaeche), leerstand);
    h.rundung =
        abzug(abzug(abzug(zweistellig(*kosten), zweistellig(*warmwasser)), mieter_summe), h.vermieter);
    // Each sheet's two parts and the landlord's area part are each at most half a cent off, so the
    // rounding stays within a cent per sheet; anything more is a split that does not add up.
    if (std::llround(std::abs(zahlwert(h.rundung)) * 100) > std::max(wohnungen, 1) * (h.warmwasser ? 2 : 1)) {
        return {std::nullopt, "Die Aufteilung geht nicht auf: es bleiben " + h.rundung +
                                  " € Rundung. Bitte prüfen Sie die Flächen und Verbrauchseinheiten."};
    }
    return {std::move(h), {}};
}

Betrag promille(Bruch anteil) {
    if (anteil.nenner == 0) return Betrag();
    const auto zehntel = geteilt_gerundet(static_cast<gross_t>(anteil.zaehler) * 10'000, anteil.nenner);
    return Betrag::aus_millionsteln(static_cast<std::int64_t>(zehntel) * 100'000);
}

std::string jahresheizung(std::string_view verbrauch, Bruch anteil, std::string_view flaeche_ganz) {
    const Betrag v = betrag_lesen(verbrauch).value_or(Betrag());
    const auto jahr = Betrag::anteil(v, Betrag::ganz(1000), promille(anteil));
    if (!jahr) return zweistellig(zahlwert(flaeche_ganz));
    return addieren(jahr->text(2), flaeche_ganz);
}

} // namespace bk
