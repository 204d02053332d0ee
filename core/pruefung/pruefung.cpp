// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "pruefung/pruefung.hpp"

#include "numeric/dezimal.hpp"
#include "workbook/feldtabelle.hpp"
#include "workbook/heizabrechnung.hpp"
#include "workbook/neuberechnung.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

namespace bk {
namespace {

using namespace std::chrono;

// ---- Data the rules read -------------------------------------------------------------

// Words in a cost caption that mark a cost which may not, or no longer, be passed on.
// A caption matches when it contains one of `woerter` (letter case ignored) and none of
// `ausser`; with `nach`, only when the period reaches beyond that day.
struct Kostenwort {
    std::vector<std::string_view> woerter;
    std::vector<std::string_view> ausser;
    std::optional<year_month_day> nach;
    Schwere schwere;
    // "%" stands for the caption.
    std::string_view text;
};

const std::vector<Kostenwort>& kostenwoerter() {
    static const std::vector<Kostenwort> liste = {
        {{"Verwaltung", "Reparatur", "Instandhaltung", "Instandsetzung", "Kontoführung", "Porto"},
         {},
         std::nullopt,
         Schwere::warnung,
         "„%“ ist keine Betriebskostenart: Verwaltungskosten, Instandhaltung und Instandsetzung "
         "darf der Vermieter nicht auf die Mieter umlegen (§ 1 Abs. 2 BetrKV)."},
        {{"Kabel"},
         {},
         year_month_day{2024y / June / 30},
         Schwere::warnung,
         "„%“: Kabelfernsehen darf seit dem 01.07.2024 nicht mehr als Betriebskosten umgelegt werden "
         "(§ 2 Nr. 15 BetrKV); höchstens die Kosten bis zum 30.06.2024."},
        {{"Rauchmelder", "Rauchwarnmelder", "Rauchm"},
         {"Wartung", "Wart."},
         std::nullopt,
         Schwere::warnung,
         "„%“: die Miete von Rauchmeldern darf nicht umgelegt werden (BGH VIII ZR 379/20), ihre "
         "Wartung nur, wenn der Mietvertrag sie als Betriebskosten nennt."},
    };
    return liste;
}

constexpr int warnfrist_tage = 30;
constexpr int hoechste_monate = 12;

// ---- Helpers --------------------------------------------------------------------------

std::string_view gekuerzt(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t'))
        t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t'))
        t.remove_suffix(1);
    return t;
}

bool enthaelt(std::string_view text, std::string_view wort) {
    // `ersetzen` compares without letter case, umlauts included.
    return ersetzen(text, wort, "", 1, 1, 1).size() != text.size();
}

std::string mit(std::string_view vorlage, std::string_view einsatz) {
    std::string text(vorlage);
    if (const auto p = text.find('%'); p != std::string::npos) text.replace(p, 1, einsatz);
    return text;
}

year_month_day zwoelf_monate_spaeter(year_month_day tag) {
    const year_month_day spaeter = tag + months{hoechste_monate};
    if (spaeter.ok()) return spaeter;
    return year_month_day_last(spaeter.year(), month_day_last(spaeter.month()));
}

std::string flaeche_text(double m2) {
    return kurzform(runden(m2)) + " m²";
}

// A number no house comes near is a slip of the keyboard or a damaged file, and the
// calculation makes nonsense of it: a 300-digit amount, months of 9⁹⁹.
constexpr double groessenordnung = 1e9;

bool jenseits_jeder_groessenordnung(double wert) {
    return !std::isfinite(wert) || std::fabs(wert) >= groessenordnung;
}

// What the rules look at: the workbook, the day and the caller's ticks.
struct Lage {
    const Arbeitsmappe& mappe;
    year_month_day heute;
    // The period's ends as written, also when they are the wrong way round.
    std::optional<std::pair<year_month_day, year_month_day>> zeitraum;

    const std::string& text(FeldId f) const { return mappe.lesen(f); }
    double wert(FeldId f) const { return zahlwert(mappe.lesen(f)); }
    bool leer(FeldId f) const { return gekuerzt(mappe.lesen(f)).empty(); }
    bool benannt(int i) const { return !leer({Name::mieter1, i}); }
    std::string blattname(int i) const {
        return benannt(i) ? std::string(gekuerzt(text({Name::mieter1, i}))) : "Tab " + std::to_string(i);
    }
};

using Befunde = std::vector<Befund>;

// ---- The rules ------------------------------------------------------------------------

void zeitraum_und_frist(const Lage& lage, Befunde& aus) {
    const FeldId feld = daten(16);
    const std::string_view text = gekuerzt(lage.text(feld));
    if (!lage.zeitraum) {
        aus.push_back({Schwere::fehler,
                       {feld},
                       text.empty()
                           ? std::string("Der Abrechnungszeitraum fehlt (TT.MM.JJJJ - TT.MM.JJJJ): ohne "
                                         "ihn lässt sich die Frist nach § 556 Abs. 3 BGB nicht bestimmen.")
                           : "Der Abrechnungszeitraum „" + std::string(text) +
                                 "“ ist nicht lesbar (TT.MM.JJJJ - TT.MM.JJJJ): ohne ihn lässt sich "
                                 "die Frist nach § 556 Abs. 3 BGB nicht bestimmen."});
        return;
    }
    const auto [von, bis] = *lage.zeitraum;
    if (sys_days{bis} < sys_days{von}) {
        aus.push_back({Schwere::fehler, {feld}, "Der Abrechnungszeitraum endet vor seinem Beginn."});
        return;
    }
    if (sys_days{bis} >= sys_days{zwoelf_monate_spaeter(von)}) {
        aus.push_back({Schwere::fehler,
                       {feld},
                       "Der Abrechnungszeitraum ist länger als 12 Monate; jährlich abzurechnen ist "
                       "höchstens ein Jahr (§ 556 Abs. 3 BGB)."});
    }
    const year_month_day frist = abrechnungsfrist(bis);
    const auto rest = (sys_days{frist} - sys_days{lage.heute}).count();
    const std::string muss =
        "Die Abrechnung muss den Mietern bis " + datum_text(frist) + " zugehen (§ 556 Abs. 3 BGB).";
    if (rest < 0) {
        aus.push_back({Schwere::fehler,
                       {feld},
                       "Die Frist ist abgelaufen: die Abrechnung musste den Mietern bis " +
                           datum_text(frist) +
                           " zugehen (§ 556 Abs. 3 BGB). Eine Nachzahlung kann nicht mehr verlangt werden, "
                           "ein Guthaben steht den Mietern weiter zu."});
    } else if (rest <= warnfrist_tage) {
        aus.push_back({Schwere::warnung,
                       {feld},
                       muss + (rest == 0 ? " Heute ist der letzte Tag."
                                         : " Es bleiben noch " + std::to_string(rest) +
                                               (rest == 1 ? " Tag." : " Tage."))});
    } else {
        aus.push_back({Schwere::hinweis, {feld}, muss});
    }
}

// A caption with its amount: a cost line of the building, or a sheet's one-off or monthly cost.
void kostenart_pruefen(const Lage& lage, FeldId caption, FeldId betrag, Befunde& aus) {
    const std::string_view text = gekuerzt(lage.text(caption));
    if (text.empty() || lage.wert(betrag) == 0) return;
    for (const Kostenwort& regel : kostenwoerter()) {
        const auto trifft = [&](std::string_view w) { return enthaelt(text, w); };
        if (!std::any_of(regel.woerter.begin(), regel.woerter.end(), trifft)) continue;
        if (std::any_of(regel.ausser.begin(), regel.ausser.end(), trifft)) continue;
        // A period that cannot be read might reach beyond the day.
        if (regel.nach && lage.zeitraum && sys_days{lage.zeitraum->second} <= sys_days{*regel.nach}) continue;
        aus.push_back({regel.schwere, {caption, betrag}, mit(regel.text, text)});
    }
}

void kostenarten(const Lage& lage, Befunde& aus) {
    for (int k = 0; k < anzahl_sonstige; ++k)
        kostenart_pruefen(lage, sonstige(k), kostenbetrag(k), aus);
    for (int i = 0; i <= letzter_tab; ++i) {
        kostenart_pruefen(lage, {Name::Text4, i}, {Name::sonstM, i}, aus);
        kostenart_pruefen(lage, {Name::Text2, i}, {Name::frei, i}, aus);
    }
}

// The sheets' areas, a flat counted once when several sheets name it (a change of
// tenants during the year), against the building's total.
void flaechen(const Lage& lage, Befunde& aus) {
    std::map<std::string, double> wohnungen;
    std::vector<FeldId> felder{daten(0)};
    for (int i = 0; i <= letzter_tab; ++i) {
        const double m2 = lage.wert({Name::wf1, i});
        if (!(m2 > 0)) continue;
        felder.push_back({Name::wf1, i});
        std::string wohnung(gekuerzt(lage.text({Name::Bez, i})));
        if (wohnung.empty()) wohnung = "\x01" + std::to_string(i);
        double& groesste = wohnungen[wohnung];
        groesste = std::max(groesste, m2);
    }
    double summe = 0;
    for (const auto& [wohnung, m2] : wohnungen)
        summe += m2;
    if (summe == 0) return;
    const double gesamt = lage.wert(daten(0));
    if (gesamt < 0) return; // a rule of its own
    if (gesamt == 0) {
        aus.push_back(
            {Schwere::fehler, felder,
             "Die Gesamtwohnfläche fehlt: ohne sie bekommt kein Mieter einen Anteil an den Hauskosten."});
        return;
    }
    const long long s = std::llround(summe * 100);
    const long long g = std::llround(gesamt * 100);
    if (s > g) {
        aus.push_back({Schwere::fehler, felder,
                       "Die Wohnflächen der Mieterblätter ergeben zusammen " + flaeche_text(summe) +
                           ", mehr als die Gesamtwohnfläche von " + flaeche_text(gesamt) +
                           ": es werden mehr als 100 % der Hauskosten umgelegt."});
    } else if (s < g) {
        aus.push_back({Schwere::hinweis, felder,
                       "Die Mieterblätter erfassen " + flaeche_text(summe) + " der Gesamtwohnfläche von " +
                           flaeche_text(gesamt) + ": den Anteil der übrigen " +
                           flaeche_text(static_cast<double>(g - s) / 100) +
                           " (Leerstand) trägt der Vermieter."});
    }
}

// A number field holds what the user typed, and the calculation reads any text; what
// it makes of one that is no number is seldom what was meant.
void zahlen(const Lage& lage, Befunde& aus) {
    for (const FeldId f : alle_felder()) {
        const Feldart& art = feldart(f);
        if (!art.tastenfilter && art.berechnung != Berechnung::ueberschreibbar) continue;
        if (lage.leer(f) || streng_gelesen(lage.text(f))) continue;
        aus.push_back(
            {Schwere::fehler, {f}, "nicht lesbare Zahl: wird als " + kurzform(lage.wert(f)) + " gerechnet"});
    }
}

void monate(const Lage& lage, Befunde& aus) {
    for (int i = 0; i <= letzter_tab; ++i) {
        const FeldId miete{Name::monateM, i};
        for (const Name n : {Name::monateM, Name::monateneb, Name::monateheiz}) {
            const FeldId f{n, i};
            // Beyond any scale it is an error of its own.
            if (lage.leer(f) || jenseits_jeder_groessenordnung(lage.wert(f))) continue;
            const double m = lage.wert(f);
            if (m < 0 || m > hoechste_monate) {
                aus.push_back(
                    {Schwere::warnung,
                     {f},
                     beschriftung(f) + " ist " + kurzform(m) + ": ein Abrechnungsjahr hat 0 bis 12 Monate."});
            }
        }
        for (const Name n : {Name::monateneb, Name::monateheiz}) {
            const FeldId f{n, i};
            if (lage.leer(f) || !(lage.wert(f) > lage.wert(miete))) continue;
            if (jenseits_jeder_groessenordnung(lage.wert(f))) continue;
            aus.push_back({Schwere::warnung,
                           {f, miete},
                           beschriftung(f) + " ist " + kurzform(lage.wert(f)) + ", gemietet waren nur " +
                               kurzform(lage.wert(miete)) +
                               " Monate: die Kosten werden für weniger Monate berechnet, als Vorauszahlungen "
                               "abgezogen werden."});
        }
    }
}

void vorauszahlungen(const Lage& lage, Befunde& aus) {
    for (int i = 0; i <= letzter_tab; ++i) {
        if (!lage.benannt(i)) continue;
        if (lage.wert({Name::WUges, i}) != 0 || lage.wert({Name::vorheizges, i}) != 0) continue;
        aus.push_back({Schwere::hinweis,
                       {{Name::voraus, i}, {Name::MVheiz, i}},
                       "Für „" + lage.blattname(i) +
                           "“ sind keine Vorauszahlungen eingetragen (Monatsbetrag und Monate): die "
                           "Rechnung fordert die ganzen Kosten nach."});
    }
}

void wasserpreise(const Lage& lage, Befunde& aus) {
    struct Wasser {
        Name verbrauch;
        int preis;
        std::string_view art;
    };
    for (int i = 0; i <= letzter_tab; ++i) {
        for (const Wasser w : {Wasser{Name::kalt, 12, "Kaltwasser"}, Wasser{Name::warm, 13, "Warmwasser"}}) {
            const FeldId verbrauch{w.verbrauch, i};
            if (!(lage.wert(verbrauch) > 0) || lage.wert(daten(w.preis)) > 0) continue;
            aus.push_back({Schwere::hinweis,
                           {verbrauch, daten(w.preis)},
                           std::string(w.art) + "verbrauch ohne Preis pro m³: der Verbrauch von „" +
                               lage.blattname(i) + "“ wird nicht berechnet."});
        }
    }
}

void negative_werte(const Lage& lage, Befunde& aus) {
    if (lage.wert(daten(0)) < 0)
        aus.push_back({Schwere::fehler, {daten(0)}, "Die Gesamtwohnfläche ist negativ."});
    for (int i = 0; i <= letzter_tab; ++i) {
        for (const Name n : {Name::wf1, Name::kalt, Name::warm}) {
            const FeldId f{n, i};
            if (!(lage.wert(f) < 0)) continue;
            aus.push_back(
                {Schwere::fehler, {f}, beschriftung(f) + " ist negativ: " + kurzform(lage.wert(f)) + "."});
        }
    }
}

void co2_kosten(const Lage& lage, Befunde& aus) {
    // The program's own split prints the CO2 figures on each tenant's heating page.
    if (heizung_verteilt(lage.mappe)) return;
    for (int i = 0; i <= letzter_tab; ++i) {
        const FeldId heizung{Name::heizrech, i};
        if (!(lage.wert(heizung) > 0)) continue;
        // "Heizkostenabrechnung eines Messdienstes liegt bei" ticked on the sheet.
        if (!lage.leer({Name::messdienst, i})) continue;
        aus.push_back({Schwere::warnung,
                       {heizung},
                       "Zur Heizungsrechnung von „" + lage.blattname(i) +
                           "“ fehlen die Angaben zu den CO2-Kosten: der Mieter darf seinen Anteil an den "
                           "Heizkosten um 3 % kürzen (§ 7 Abs. 4 CO2KostAufG). Liegt die Abrechnung eines "
                           "Messdienstes mit diesen Angaben bei, „Heizkostenabrechnung eines Messdienstes "
                           "liegt bei“ ankreuzen."});
    }
}

// While the program splits the heating costs, figures it cannot split leave the heating bills
// behind the figures; without the supplier's CO2 figures each tenant may cut his share.
void heizkostenaufteilung(const Lage& lage, Befunde& aus) {
    if (!heizung_verteilt(lage.mappe)) return;
    const Heizungsstand stand = heizungsabrechnung(lage.mappe);
    if (!stand.ergebnis.wert) {
        aus.push_back({Schwere::fehler,
                       {heizung(Heizangabe::heizkosten)},
                       "Die Heizkosten lassen sich nicht aufteilen, die Heizungsrechnungen der Mieter sind "
                       "nicht auf dem Stand: " +
                           stand.ergebnis.meldung});
        return;
    }
    if (!stand.ergebnis.wert->co2.stufe) {
        aus.push_back({Schwere::warnung,
                       {heizung(Heizangabe::co2_kosten), heizung(Heizangabe::co2_ausstoss)},
                       "Zur Aufteilung der Heizkosten fehlen die CO2-Kosten und der CO2-Ausstoß aus der "
                       "Rechnung des Lieferanten: ohne diese Angaben darf jeder Mieter seinen Anteil an den "
                       "Heizkosten um 3 % kürzen (§ 7 Abs. 4 CO2KostAufG)."});
    }
}

// A file changed with a text editor: its stored results are loaded as they stand, and the
// invoice would show them beside inputs they do not follow from.
void gespeicherte_ergebnisse(const Lage& lage, Befunde& aus) {
    for (const Abweichung& a : abweichungen(lage.mappe)) {
        aus.push_back({Schwere::fehler,
                       {a.feld},
                       "gespeichertes Ergebnis passt nicht zu den Eingaben: " +
                           (a.gespeichert.empty() ? std::string("leer") : a.gespeichert) + " statt " +
                           (a.berechnet.empty() ? std::string("leer") : a.berechnet) +
                           " (Rechnungen → Alles neu berechnen)"});
    }
}

void groessenordnung_der_zahlen(const Lage& lage, Befunde& aus) {
    std::vector<FeldId> felder = alle_felder();
    felder.insert(felder.end(), zusatzfelder().begin(), zusatzfelder().end());
    for (const FeldId f : felder) {
        const Feldart& art = feldart(f);
        const bool zahl =
            art.tastenfilter || f.name == Name::einheiten || f == heizung(Heizangabe::co2_ausstoss);
        if (!zahl || art.berechnung == Berechnung::nur_anzeige || lage.leer(f)) continue;
        if (!jenseits_jeder_groessenordnung(lage.wert(f))) continue;
        aus.push_back(
            {Schwere::fehler,
             {f},
             "Die Zahl ist eine Milliarde oder größer, weit jenseits dessen, was ein Haus kostet oder "
             "misst: vermutlich ein Tippfehler oder eine beschädigte Datei."});
    }
}

// One row per rule; a new rule is one more row.
struct Regel {
    std::string_view name;
    void (*pruefen)(const Lage&, Befunde&);
};

constexpr Regel regeln[] = {
    {"Abrechnungszeitraum und Frist", zeitraum_und_frist},
    {"Nicht umlegbare Kosten", kostenarten},
    {"Wohnflächen", flaechen},
    {"Lesbare Zahlen", zahlen},
    {"Monate", monate},
    {"Vorauszahlungen", vorauszahlungen},
    {"Wasserpreise", wasserpreise},
    {"Negative Werte", negative_werte},
    {"CO2-Kosten", co2_kosten},
    {"Heizkostenaufteilung", heizkostenaufteilung},
    {"Gespeicherte Ergebnisse", gespeicherte_ergebnisse},
    {"Größenordnung", groessenordnung_der_zahlen},
};

} // namespace

std::string_view schwere_text(Schwere s) {
    switch (s) {
    case Schwere::fehler:
        return "Fehler";
    case Schwere::warnung:
        return "Warnung";
    case Schwere::hinweis:
        return "Hinweis";
    }
    return "";
}

year_month_day abrechnungsfrist(year_month_day ende) {
    return zwoelf_monate_spaeter(ende);
}

std::vector<Befund> abrechnung_pruefen(const Arbeitsmappe& mappe, year_month_day heute) {
    const auto enden = zeitraum_enden(mappe.lesen(daten(16)));
    const Lage lage{mappe, heute,
                    enden ? std::optional(std::pair{als_chrono(enden->first), als_chrono(enden->second)})
                          : std::nullopt};
    std::vector<Befund> befunde;
    for (const Regel& regel : regeln) {
        Befunde gefunden;
        regel.pruefen(lage, gefunden);
        std::stable_sort(gefunden.begin(), gefunden.end(),
                         [](const Befund& a, const Befund& b) { return a.schwere < b.schwere; });
        befunde.insert(befunde.end(), gefunden.begin(), gefunden.end());
    }
    return befunde;
}

bool betrifft_blatt(const Befund& befund, int i) {
    return std::any_of(befund.felder.begin(), befund.felder.end(),
                       [i](FeldId f) { return !ist_blattfeld(f.name) || f.index == i; });
}

std::vector<Vorauszahlungsvorschlag> vorauszahlungen_vorschlagen(const Arbeitsmappe& mappe) {
    std::vector<Vorauszahlungsvorschlag> vorschlaege;
    for (int i = 0; i <= letzter_tab; ++i) {
        if (gekuerzt(mappe.lesen({Name::mieter1, i})).empty()) continue;
        const double m = zahlwert(mappe.lesen({Name::monateM, i}));
        if (!(m >= 1 && m <= hoechste_monate) || m != std::floor(m)) continue;
        const int monate = static_cast<int>(m);
        // What the invoice adds up, less the prepayments: the base costs for the months
        // (monthly extras included), the water bill and the one-off costs; heating apart.
        const std::string wohnumlagen =
            addieren(addieren(mappe.lesen({Name::Text1, i}), mappe.lesen({Name::wasserrech, i})),
                     mappe.lesen({Name::sonstM, i}));
        const std::string heizung = addieren(mappe.lesen({Name::heizrech, i}), "");
        // In whole cents, so that an amount that divides evenly is not rounded up by binary noise.
        const auto monatlich = [monate](const std::string& jahr) {
            const long long cent = std::llround(zahlwert(jahr) * 100);
            const long long teiler = 100LL * monate;
            const long long euro = cent <= 0 ? 0 : (cent + teiler - 1) / teiler;
            return std::to_string(euro) + ",00";
        };
        vorschlaege.push_back({i, monate, wohnumlagen, heizung, monatlich(wohnumlagen), monatlich(heizung)});
    }
    return vorschlaege;
}

void vorschlag_uebernehmen(Arbeitsmappe& mappe, const Vorauszahlungsvorschlag& vorschlag) {
    mappe.schreiben({Name::voraus, vorschlag.blatt}, vorschlag.wohnumlagen);
    mappe.schreiben({Name::MVheiz, vorschlag.blatt}, vorschlag.heizung);
}

} // namespace bk
