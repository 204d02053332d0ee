// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "pruefung/pruefung.hpp"

#include "modell/berechnung.hpp"
#include "modell/feldtabelle.hpp"
#include "zahlen/dezimal.hpp"
#include "text/iban.hpp"
#include "arbeitsmappe/heizabrechnung.hpp"
#include "arbeitsmappe/mietzeit.hpp"
#include "arbeitsmappe/neuberechnung.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

namespace bk {
namespace {

using namespace std::chrono;

// ---- Data the rules read -------------------------------------------------------------

// Words in a cost caption that mark a cost which may not, or no longer, be passed on, or only
// under a condition. A caption matches when it contains one of `woerter`, one of `auch` when
// that is not empty, and none of `ausser` (letter case ignored); with `nach`, only when the period
// reaches beyond that day.
struct Kostenwort {
    std::vector<std::string_view> woerter;
    std::vector<std::string_view> auch;
    std::vector<std::string_view> ausser;
    std::optional<year_month_day> nach;
    Schwere schwere;
    // "%" stands for the caption.
    std::string_view text;
};

const std::vector<Kostenwort>& kostenwoerter() {
    constexpr std::string_view rauchmelder[] = {"Rauchmelder", "Rauchwarnmelder", "Rauchm"};
    constexpr std::string_view hausmeister[] = {"Hausmeister", "Hauswart"};
    static const std::vector<Kostenwort> liste = {
        // § 1 Abs. 2 Nr. 1 BetrKV: administration, also what the caretaker does for it (§ 2 Nr. 14).
        {{"Verwalt"},
         {},
         {"Hausmeister", "Hauswart"},
         std::nullopt,
         Schwere::warnung,
         "„%“ ist keine Betriebskostenart: Verwaltungskosten darf der Vermieter nicht auf die Mieter umlegen "
         "(§ 1 Abs. 2 Nr. 1 BetrKV)."},
        // § 2 Nr. 14 BetrKV: the caretaker is an operating cost, the administration he does is not.
        {{std::begin(hausmeister), std::end(hausmeister)},
         {"Verwalt"},
         {"ohne"},
         std::nullopt,
         Schwere::warnung,
         "„%“: der Hausmeister ist umlegbar (§ 2 Nr. 14 BetrKV), seine Verwaltungsarbeit nicht; deren Anteil "
         "muss herausgerechnet werden (§ 1 Abs. 2 Nr. 1 BetrKV)."},
        // § 1 Abs. 2 Nr. 1 BetrKV: bank charges and postage are costs of administration.
        {{"Kontoführung", "Bankgebühr", "Porto"},
         {},
         {},
         std::nullopt,
         Schwere::warnung,
         "„%“ ist keine Betriebskostenart: Bank- und Portokosten gehören zur Verwaltung und dürfen nicht "
         "umgelegt werden (§ 1 Abs. 2 Nr. 1 BetrKV)."},
        // § 1 Abs. 2 Nr. 2 BetrKV: maintenance and repair.
        {{"Reparatur", "Instandhaltung", "Instandsetzung"},
         {},
         {"Rücklage"},
         std::nullopt,
         Schwere::warnung,
         "„%“ ist keine Betriebskostenart: Instandhaltung und Instandsetzung darf der Vermieter nicht auf "
         "die "
         "Mieter umlegen (§ 1 Abs. 2 Nr. 2 BetrKV)."},
        // § 1 Abs. 1 BetrKV: only costs that arise; a reserve is money put aside for repairs.
        {{"Rücklage"},
         {},
         {},
         std::nullopt,
         Schwere::warnung,
         "„%“ ist keine Betriebskostenart: eine Rücklage ist Geld für künftige Instandhaltung, keine laufend "
         "entstandene Kosten (§ 1 Abs. 1 und Abs. 2 Nr. 2 BetrKV)."},
        // The owners' association's payment holds administration and the reserve besides operating costs.
        {{"Hausgeld", "Wohngeld"},
         {},
         {},
         std::nullopt,
         Schwere::warnung,
         "„%“: das Hausgeld der Eigentümergemeinschaft enthält Verwaltungskosten und die Erhaltungsrücklage; "
         "umlegen dürfen Sie nur die Betriebskosten daraus, je Kostenart (§ 1 Abs. 2 BetrKV)."},
        // § 2 Nr. 13 BetrKV: only insurance of the building against damage and liability; the landlord's
        // own risks are his.
        {{"Mietausfall", "Rechtsschutz", "Mietverlust"},
         {},
         {},
         std::nullopt,
         Schwere::warnung,
         "„%“ ist keine Betriebskostenart: umlegbar sind nur Sach- und Haftpflichtversicherungen des "
         "Gebäudes "
         "(§ 2 Nr. 13 BetrKV); diese Versicherung deckt ein eigenes Risiko des Vermieters."},
        // § 1 Abs. 1 BetrKV: not a running cost but a repair when something is lost or broken.
        {{"Schlüsseldienst"},
         {},
         {},
         std::nullopt,
         Schwere::warnung,
         "„%“ ist keine Betriebskostenart: ein Schlüsseldienst ist keine laufend entstehende Kosten, sondern "
         "eine Reparatur (§ 1 Abs. 1 und Abs. 2 Nr. 2 BetrKV)."},
        // A parking space is let, its rent is rent and no operating cost.
        {{"Stellplatz", "Garagenmiete"},
         {},
         {},
         std::nullopt,
         Schwere::warnung,
         "„%“ ist Miete, keine Betriebskostenart (§ 556 Abs. 1 BGB, § 2 BetrKV): gehört nicht in die "
         "Betriebskostenabrechnung."},
        // The landlord bears the vacancy; its costs are no tenant's operating costs.
        {{"Leerstand"},
         {},
         {},
         std::nullopt,
         Schwere::warnung,
         "„%“ ist keine Betriebskostenart: die Kosten leerer Wohnungen trägt der Vermieter (§ 556a Abs. 1 "
         "BGB)."},
        // A new meter is a replacement (§ 1 Abs. 2 Nr. 2 BetrKV); the meters' calibration and rent are
        // water costs (§ 2 Nr. 2 BetrKV).
        {{"Zählertausch", "Zähleraustausch", "Zählerwechsel"},
         {},
         {},
         std::nullopt,
         Schwere::warnung,
         "„%“ ist keine laufende Betriebskostenart: ein neuer Zähler ist eine Erneuerung (§ 1 Abs. 2 Nr. 2 "
         "BetrKV); umlegbar sind nur die Eichung und die Miete der Zähler (§ 2 Nr. 2 BetrKV)."},
        // § 2 Nr. 15 a, b BetrKV: cable television and the broadband connection's fees only until
        // 30.06.2024 (§ 230 Abs. 4 TKG); the operating current stays allocable.
        {{"Kabel", "Breitband"},
         {},
         {"Betriebsstrom", "Glasfaser"},
         year_month_day{2024y / June / 30},
         Schwere::warnung,
         "„%“: Kabelfernsehen und Breitbandanschluss dürfen seit dem 01.07.2024 nicht mehr als "
         "Betriebskosten "
         "umgelegt werden (§ 2 Nr. 15 BetrKV, § 230 Abs. 4 TKG); höchstens die Kosten bis zum 30.06.2024 und "
         "der Betriebsstrom."},
        // § 2 Nr. 15 c BetrKV, § 72 TKG: the fee for a new fibre network, within limits.
        {{"Glasfaser"},
         {},
         {"Betriebsstrom"},
         std::nullopt,
         Schwere::hinweis,
         "„%“: das Bereitstellungsentgelt für ein Glasfasernetz ist umlegbar, höchstens 60 € je Wohnung und "
         "Jahr, längstens 9 Jahre (§ 72 TKG, § 2 Nr. 15 c BetrKV)."},
        // BGH VIII ZR 379/20: the rent of smoke detectors is no operating cost, their maintenance is one
        // when the lease names it.
        {{std::begin(rauchmelder), std::end(rauchmelder)},
         {"Miete", "Leasing"},
         {},
         std::nullopt,
         Schwere::warnung,
         "„%“: die Miete von Rauchmeldern darf nicht umgelegt werden (BGH VIII ZR 379/20); nur den Anteil "
         "der "
         "Wartung, wenn der Mietvertrag sie als Betriebskosten nennt."},
        {{std::begin(rauchmelder), std::end(rauchmelder)},
         {},
         {"Wartung", "Wart.", "Miete", "Leasing"},
         std::nullopt,
         Schwere::warnung,
         "„%“: die Miete von Rauchmeldern darf nicht umgelegt werden (BGH VIII ZR 379/20), ihre "
         "Wartung nur, wenn der Mietvertrag sie als Betriebskosten nennt."},
        // § 2 Nr. 17 BetrKV: other operating costs only when they arise regularly and the lease names them
        // (BGH VIII ZR 167/03).
        {{"Dachrinne"},
         {},
         {},
         std::nullopt,
         Schwere::hinweis,
         "„%“: nur umlegbar, wenn die Reinigung regelmäßig geschieht und der Mietvertrag sie als sonstige "
         "Betriebskosten nennt (§ 2 Nr. 17 BetrKV)."},
    };
    return liste;
}

// Work a caretaker may do himself: billed both as his work and on its own line, it is billed twice.
constexpr std::string_view hausmeisterarbeiten[] = {"Garten", "Treppenhaus", "Winterdienst", "Schnee"};

// Building lines that belong to the heating costs (§ 7 Abs. 2 HeizkostenV).
constexpr std::string_view heizungsnebenkosten[] = {"Schornsteinfeger", "Immissionsmessung",
                                                    "Heizungswartung", "Wartung Heizung"};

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

// A year from a day ends on the day before the same date a year later; from 29 February that
// date is missing, and the year ends on 28 February (§ 188 Abs. 2 and 3 BGB).
bool laenger_als_ein_jahr(year_month_day von, year_month_day bis) {
    // The date a year later, counted on into March when it does not exist.
    const sys_days spaeter{von + years{1}};
    return sys_days{bis} > spaeter - days{1};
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
    std::optional<std::string_view> objektadresse;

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
    if (laenger_als_ein_jahr(von, bis)) {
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
        if (!regel.auch.empty() && !std::any_of(regel.auch.begin(), regel.auch.end(), trifft)) continue;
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
    // "1.480" is a number to both readings, and which one the user meant only he can say.
    for (const auto* liste : {&alle_felder(), &zusatzfelder()}) {
        for (const FeldId f : *liste) {
            const Feldart& art = feldart(f);
            if (!art.tastenfilter && art.berechnung != Berechnung::ueberschreibbar) continue;
            if (std::string m = mehrdeutig_meldung(lage.text(f), einheit(f)); !m.empty())
                aus.push_back({Schwere::fehler, {f}, std::move(m)});
        }
    }
    for (const FeldId f : alle_felder()) {
        const Feldart& art = feldart(f);
        if (!art.tastenfilter && art.berechnung != Berechnung::ueberschreibbar) continue;
        if (lage.leer(f) || streng_gelesen(lage.text(f))) continue;
        aus.push_back(
            {Schwere::fehler, {f}, "nicht lesbare Zahl: wird als " + kurzform(lage.wert(f)) + " gerechnet"});
    }
}

void monate(const Lage& lage, Befunde& aus) {
    const auto stand = lage.mappe.auswertung();
    for (int i = 0; i <= letzter_tab; ++i) {
        const Mietverhaeltnis& blatt = stand->modell.blaetter[static_cast<std::size_t>(i)];
        const FeldId miete{Name::monateM, i};
        if (ohne_mietzeit(blatt)) {
            aus.push_back(
                {Schwere::fehler,
                 {miete, {Name::einzug, i}, {Name::auszug, i}},
                 "Für „" + lage.blattname(i) +
                     "“ fehlen Monate oder Ein- und Auszug. Bis dahin zählt das Blatt als nicht vermietet: "
                     "den Anteil der Wohnung an den Kosten trägt der Vermieter."});
        }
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
        // Prepayments are paid for whole months: a tenancy of 8,975342 months paid 9 of them.
        const double gemietet = ganze_mietmonate(blatt).als_double();
        for (const Name n : {Name::monateneb, Name::monateheiz}) {
            const FeldId f{n, i};
            if (lage.leer(f) || !(lage.wert(f) > gemietet)) continue;
            if (jenseits_jeder_groessenordnung(lage.wert(f)) ||
                jenseits_jeder_groessenordnung(lage.wert(miete)))
                continue;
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
    const auto stand = lage.mappe.auswertung();
    for (int i = 0; i <= letzter_tab; ++i) {
        // A sheet without months or dates is the error of the months.
        if (!lage.benannt(i) || ohne_mietzeit(stand->modell.blaetter[static_cast<std::size_t>(i)])) continue;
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

// While the program splits the heating costs, they hold the warm water's heating, unless the
// tick says the warm-water price bills it: a warm-water price above the cold-water price then
// bills the heating of every m³ twice.
void warmwasser_doppelt(const Lage& lage, Befunde& aus) {
    if (!heizung_verteilt(lage.mappe) || !lage.leer(heizung(Heizangabe::warmwasser_enthalten))) return;
    if (!(lage.wert(daten(13)) > lage.wert(daten(12)))) return;
    std::string menge = "0,00";
    for (int i = 0; i <= letzter_tab; ++i)
        menge = addieren(menge, lage.text({Name::warm, i}));
    if (!(zahlwert(menge) > 0)) return;
    const std::string erwaermung = abzug(lage.text(daten(13)), lage.text(daten(12)));
    aus.push_back({Schwere::warnung,
                   {daten(13), daten(12), heizung(Heizangabe::warmwasser_enthalten)},
                   erwaermung + " €/m³ Erwärmung × " + menge + " m³ = " + multiplizieren(erwaermung, menge) +
                       " € stehen im Warmwasserpreis und zugleich in den Heizkosten. Entweder der "
                       "Warmwasserpreis berechnet nur das Wasser (wie der Kaltwasserpreis) und das Programm "
                       "teilt das Warmwasser mit der Heizung auf, oder im Fenster „Heizkosten und CO2“ "
                       "„Warmwasser ist im Warmwasserpreis enthalten“ wählen."});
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

// Whether the CO2 cost sharing act covers the period: it begins on or after the day the act's
// table applies from. A period that cannot be read might.
bool co2_gesetz_gilt(const Lage& lage) {
    const auto ab = datum_lesen(co2_tabelle().gilt_ab);
    return !lage.zeitraum || !ab || !(sys_days{lage.zeitraum->first} < sys_days{als_chrono(*ab)});
}

void co2_kosten(const Lage& lage, Befunde& aus) {
    // The program's own split prints the CO2 figures on each tenant's heating page.
    if (heizung_verteilt(lage.mappe) || !co2_gesetz_gilt(lage)) return;
    for (int i = 0; i <= letzter_tab; ++i) {
        const FeldId rechnung{Name::heizrech, i};
        if (!(lage.wert(rechnung) > 0)) continue;
        // "Heizkostenabrechnung eines Messdienstes liegt bei" ticked on the sheet.
        if (!lage.leer({Name::messdienst, i})) continue;
        // The heating window first: a double-click opens it; the sheet's boxes follow.
        aus.push_back({Schwere::warnung,
                       {heizung(Heizangabe::heizkosten), rechnung, {Name::messdienst, i}},
                       "Zur Heizungsrechnung von „" + lage.blattname(i) +
                           "“ fehlen die Angaben zu den CO2-Kosten: der Mieter darf seinen Anteil an den "
                           "Heizkosten um 3 % kürzen (§ 7 Abs. 4 CO2KostAufG). Zwei Wege: liegt der Rechnung "
                           "die Abrechnung eines Messdienstes mit diesen Angaben bei, auf dem Mieterblatt "
                           "„Heizkostenabrechnung eines Messdienstes liegt bei“ ankreuzen; oder das Programm "
                           "die Heizkosten mit den CO2-Angaben des Lieferanten aufteilen lassen, im Fenster "
                           "„Heizkosten und CO2“ (Doppelklick öffnet es)."});
    }
}

// The supplier's CO2 cost is the emissions times the national price of the period with VAT (§ 3
// Abs. 3 CO2KostAufG); a price per tonne far from it is a figure typed from the wrong line of the bill.
void co2_preis(const Lage& lage, const Heizungsstand& stand, Befunde& aus) {
    const Heizungsabrechnung& h = *stand.ergebnis.wert;
    if (!h.co2_gesetz_gilt || !h.co2.stufe || !stand.angaben.zeitraum) return;
    const std::string& traeger = lage.text(heizung(Heizangabe::energietraeger));
    const bool gas = traeger.empty() || enthaelt(traeger, "gas");
    const auto v =
        co2_preis_vergleichen(stand.angaben.co2_kosten, stand.angaben.co2_kg, *stand.angaben.zeitraum, gas);
    if (!v || !v->abweichend) return;
    aus.push_back({Schwere::warnung,
                   {heizung(Heizangabe::co2_kosten), heizung(Heizangabe::co2_ausstoss)},
                   "CO2-Kosten " + zweistellig(zahlwert(stand.angaben.co2_kosten)) + " € für " + v->tonnen +
                       " t = " + v->euro_je_t + " €/t; der CO2-Preis des Zeitraums ist " + v->preis_je_t +
                       " €/t netto: erwartet " + v->erwartet_netto + " € netto / " + v->erwartet_brutto +
                       " € brutto. Bitte „davon CO2-Kosten €“ und „CO2-Ausstoß kg“ mit der Rechnung des "
                       "Lieferanten vergleichen (§ 3 CO2KostAufG)."});
}

// Without the information of § 6a HeizkostenV, or without remote-readable meters in a period from
// 2027 on (§ 5 Abs. 3), each tenant may cut 3 % of his heating bill (§ 12 Abs. 1 S. 2 and 3): the
// check names each tenant's figure.
void angaben_6a(const Lage& lage, const Heizungsstand& stand, Befunde& aus) {
    const auto auswertung = lage.mappe.auswertung();
    const Abrechnung& modell = auswertung->modell;
    const Heizungsabrechnung& h = *stand.ergebnis.wert;
    const bool ab_2027 = lage.zeitraum && !(sys_days{lage.zeitraum->second} < sys_days{year{2027} / 1 / 1}) &&
                         !modell.haus.heizung.fernablesbar;
    for (int k = 0; k <= letzter_tab; ++k) {
        const auto& anteil = h.blaetter[static_cast<std::size_t>(k)];
        if (!anteil || anteil->leerstand) continue;
        const std::string kuerzung = lage.blattname(k) + " " + multiplizieren(anteil->betrag, "0,03") + " €";
        const std::vector<FeldId> fehlt =
            fehlende_6a_angaben(modell, modell.blaetter[static_cast<std::size_t>(k)]);
        if (!fehlt.empty()) {
            std::string namen;
            for (const FeldId f : fehlt)
                namen += (namen.empty() ? "" : ", ") + ("„" + beschriftung(f) + "“");
            aus.push_back(
                {Schwere::warnung, fehlt,
                 "§ 6a-Angaben fehlen: der Mieter darf 3 % kürzen (§ 12 Abs. 1 S. 3 HeizkostenV), " +
                     kuerzung + ". Es fehlen " + namen + "."});
        }
        if (ab_2027) {
            aus.push_back(
                {Schwere::warnung,
                 {heizung(Heizangabe::fernablesbar)},
                 "Zähler nicht fernablesbar: seit 01.01.2027 darf der Mieter 3 % kürzen (§ 5 Abs. 3, "
                 "§ 12 Abs. 1 S. 2 HeizkostenV), " +
                     kuerzung +
                     ". Sind die Zähler fernablesbar, im Fenster „Heizkosten und CO2“ "
                     "„Zähler fernablesbar“ ankreuzen."});
        }
    }
}

// While the program splits the heating costs, figures it cannot split leave the heating bills
// behind the figures; without the supplier's CO2 figures each tenant may cut his share.
void heizkostenaufteilung(const Lage& lage, Befunde& aus) {
    if (!heizung_verteilt(lage.mappe)) return;
    const Heizungsstand stand = heizungsabrechnung(lage.mappe);
    if (!stand.ergebnis.wert) {
        aus.push_back(
            {Schwere::fehler,
             stand.fehlerfelder.empty() ? std::vector{heizung(Heizangabe::heizkosten)} : stand.fehlerfelder,
             "Die Heizkosten lassen sich nicht aufteilen, die Heizungsrechnungen der Mieter sind "
             "nicht auf dem Stand: " +
                 stand.ergebnis.meldung});
        return;
    }
    const Heizungsabrechnung& h = *stand.ergebnis.wert;
    for (int k = 0; k <= letzter_tab; ++k) {
        const auto& anteil = h.blaetter[static_cast<std::size_t>(k)];
        if (!anteil || !anteil->leerstand) continue;
        const std::string& bez = lage.text({Name::Bez, k});
        aus.push_back({Schwere::hinweis,
                       {{Name::mieter1, k}, {Name::heizrech, k}},
                       (bez.empty() ? "„" + lage.blattname(k) + "“"
                                    : "Die Wohnung „" + bez + "“ (Tab " + std::to_string(k) + ")") +
                           " hat keinen Mieter: ihren Anteil an den Heizkosten, " + anteil->betrag +
                           " €, trägt der Vermieter (Leerstand); eine Rechnung gibt es für sie nicht."});
    }
    // A tenancy without dates bears its months' share of the area part; the ordinance asks for
    // degree days, which only its dates can give.
    for (int k = 0; k <= letzter_tab; ++k) {
        const auto& anteil = h.blaetter[static_cast<std::size_t>(k)];
        if (!anteil || anteil->monate.empty() || !anteil->einzug_nach_monaten) continue;
        const Datum& einzug = *anteil->einzug_nach_monaten;
        aus.push_back(
            {Schwere::warnung,
             {{Name::einzug, k}, {Name::auszug, k}, {Name::monateM, k}},
             "„" + lage.blattname(k) + "“: Heizkosten nach Fläche für " + anteil->monate +
                 " von 12 Monaten, " + anteil->flaeche +
                 " €. Ein- oder Auszugsdatum eintragen: nach Gradtagen (§ 9b) wären es bei Einzug " +
                 datum_text(einzug).substr(0, 6) + " " + anteil->flaeche_nach_gradtagen + " €"});
    }
    if (h.co2_gesetz_gilt && !h.co2.stufe) {
        aus.push_back({Schwere::warnung,
                       {heizung(Heizangabe::co2_kosten), heizung(Heizangabe::co2_ausstoss)},
                       "Zur Aufteilung der Heizkosten fehlen die CO2-Kosten und der CO2-Ausstoß aus der "
                       "Rechnung des Lieferanten: ohne diese Angaben darf jeder Mieter seinen Anteil an den "
                       "Heizkosten um 3 % kürzen (§ 7 Abs. 4 CO2KostAufG)."});
    }
    co2_preis(lage, stand, aus);
    angaben_6a(lage, stand, aus);
}

// A move-in or move-out that is no date, lies outside the period or the wrong way round: the
// months of the sheet cannot be computed from it, whatever else is switched on. Two tenancies of
// one flat with dates that share days bill those days twice.
void mietzeiten(const Lage& lage, Befunde& aus) {
    for (int i = 0; i <= letzter_tab; ++i) {
        const Mietzeitangabe a = mietzeit(lage.mappe, i);
        // An unreadable period is the period's own error.
        if (a.fehler.empty() ||
            std::find(a.fehlerfelder.begin(), a.fehlerfelder.end(), daten(16)) != a.fehlerfelder.end())
            continue;
        aus.push_back({Schwere::fehler, a.fehlerfelder,
                       "„" + lage.blattname(i) + "“: " + a.fehler +
                           " Die Monate des Blatts lassen sich daraus nicht berechnen."});
    }
    for (const Ueberschneidung& u : ueberschneidungen(lage.mappe)) {
        if (!u.datiert) continue;
        aus.push_back({Schwere::fehler,
                       {{Name::einzug, u.zweites}, {Name::auszug, u.erstes}},
                       u.text + " Diese Tage werden beiden Mietern berechnet."});
    }
}

// The first sheet of the flat named `wohnung`.
FeldId wohnungsfeld(const Lage& lage, const std::string& wohnung) {
    for (int k = 0; k <= letzter_tab; ++k) {
        if (lage.text({Name::Bez, k}) == wohnung) return {Name::Bez, k};
    }
    return daten(0);
}

// Days or months of a flat without a tenant: the landlord bears their share.
void leerstand_nennen(const Lage& lage, Befunde& aus) {
    const Leerstand l = leerstand(lage.mappe);
    for (const Wohnungsleerstand& w : l.wohnungen) {
        const FeldId feld = wohnungsfeld(lage, w.wohnung);
        const std::string wohnung = "Die Wohnung „" + w.wohnung + "“";
        for (const Leerzeit& z : w.luecken) {
            aus.push_back({Schwere::hinweis,
                           {feld},
                           wohnung + " ist " + std::to_string(z.tage) + (z.tage == 1 ? " Tag" : " Tage") +
                               " ohne Mieter (" + zeitraum_text(z.zeit) +
                               "): ihren Anteil an den Hauskosten, " + z.betrag +
                               " €, trägt der Vermieter."});
        }
        if (w.leermonate) {
            aus.push_back({Schwere::hinweis,
                           {feld},
                           wohnung + " ist nach den Monaten ihrer Mieterblätter " + w.leermonate->monate +
                               (w.leermonate->monate == "1" ? " Monat" : " Monate") +
                               " ohne Mieter: ihren Anteil an den Hauskosten, " + w.leermonate->betrag +
                               " €, trägt der Vermieter. Mit Ein- und Auszugsdatum wird der Leerstand "
                               "tagesgenau."});
        }
        // Date errors and overlapping dates are the rule of the tenancies'.
        if (w.fehler.starts_with("Die Mieterblätter")) {
            aus.push_back(
                {Schwere::warnung,
                 {feld},
                 wohnung + ": " + w.fehler + " Es werden mehr Monate berechnet, als der Zeitraum hat."});
        }
    }
}

// The caption of a building cost line that has an amount, or nothing.
std::optional<std::string_view> kostenzeile(const Lage& lage, int k) {
    const std::string_view text = gekuerzt(lage.text(sonstige(k)));
    if (text.empty() || lage.wert(kostenbetrag(k)) == 0) return std::nullopt;
    return text;
}

// § 2 Nr. 14 BetrKV: what the caretaker does himself may not be billed again on its own line.
void doppelt_abgerechnet(const Lage& lage, Befunde& aus) {
    const auto eines = [](std::string_view text, auto&& woerter) {
        return std::any_of(std::begin(woerter), std::end(woerter),
                           [&](std::string_view w) { return enthaelt(text, w); });
    };
    constexpr std::string_view hausmeister[] = {"Hausmeister", "Hauswart"};
    std::vector<FeldId> felder;
    std::string hauswart;
    std::vector<std::string> arbeiten;
    for (int k = 0; k < anzahl_sonstige; ++k) {
        const auto text = kostenzeile(lage, k);
        if (!text) continue;
        if (eines(*text, hausmeister)) {
            if (hauswart.empty()) hauswart = "„" + std::string(*text) + "“";
            felder.insert(felder.begin(), sonstige(k));
        } else if (eines(*text, hausmeisterarbeiten)) {
            felder.push_back(sonstige(k));
            arbeiten.push_back("„" + std::string(*text) + "“");
        }
    }
    if (!hauswart.empty() && !arbeiten.empty()) {
        std::string liste;
        for (const std::string& a : arbeiten)
            liste += (liste.empty() ? "" : ", ") + a;
        aus.push_back({Schwere::hinweis, felder,
                       hauswart + " und " + liste +
                           ": § 2 Nr. 14 BetrKV: Arbeiten des Hausmeisters, die unter Nr. 2 bis 10 und 16 "
                           "fallen, nicht doppelt abrechnen."});
    }

    // While the program splits the heating costs, the heating's own costs belong to them.
    if (!heizung_verteilt(lage.mappe)) return;
    for (int k = 0; k < anzahl_sonstige; ++k) {
        const auto text = kostenzeile(lage, k);
        if (!text || !eines(*text, heizungsnebenkosten)) continue;
        aus.push_back(
            {Schwere::hinweis,
             {sonstige(k), kostenbetrag(k)},
             "„" + std::string(*text) +
                 "“ gehört, soweit es die Heizung betrifft, zu den Heizkosten (§ 7 Abs. 2 "
                 "HeizkostenV) und wird mit ihnen aufgeteilt: nehmen Sie den Betrag in „Heizkosten €“ "
                 "auf statt in die Hauskosten."});
    }
    for (int i = 0; i <= letzter_tab; ++i) {
        if (lage.leer({Name::messdienst, i})) continue;
        aus.push_back(
            {Schwere::hinweis,
             {{Name::messdienst, i}},
             "„" + lage.blattname(i) +
                 "“: „Heizkostenabrechnung eines Messdienstes liegt bei“ ist angekreuzt, das Programm "
                 "teilt die Heizkosten aber selbst auf; zwei Heizkostenabrechnungen widersprechen "
                 "sich."});
    }
}

// A payment date that has passed asks the tenant for the impossible.
void zahlungsziel(const Lage& lage, Befunde& aus) {
    const std::string& text = lage.text(daten(18));
    const auto tag = datum_lesen(text);
    if (!tag || !(sys_days{als_chrono(*tag)} < sys_days{lage.heute})) return;
    aus.push_back({Schwere::warnung,
                   {daten(18)},
                   "Das Zahlungsziel " + datum_text(*tag) + " liegt vor dem heutigen Tag (" +
                       datum_text(lage.heute) + "): bitte ein späteres Datum eintragen."});
}

// Every invoice asks the tenant to pay to this account; an IBAN with a typing error sends the
// money nowhere or to someone else. An old account number is no IBAN and is not checked.
void bankverbindung(const Lage& lage, Befunde& aus) {
    const std::string meldung = iban_meldung(lage.mappe.auswertung()->modell.haus.konto);
    if (!meldung.empty()) aus.push_back({Schwere::fehler, {daten(17)}, meldung});
}

// Every invoice names the building after "Betriebskostenabrechnung für Objekt"; without an
// address it names none, and the tenant cannot tell which house the bill is for.
void objektadresse(const Lage& lage, Befunde& aus) {
    if (!lage.objektadresse || !objektadresse_fehlt(*lage.objektadresse)) return;
    aus.push_back({Schwere::fehler,
                   {},
                   "Die Adresse des Objekts fehlt: jede Rechnung nennt nach „Betriebskostenabrechnung für "
                   "Objekt“ kein Haus. Tragen Sie sie unter Einstellungen → „Objekt festlegen ...“ ein."});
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
    // A value typed over stays until one of its inputs changes, in the file as on the screen.
    for (const Abweichung& a : ueberschriebene(lage.mappe)) {
        aus.push_back({Schwere::hinweis,
                       {a.feld},
                       "„" + lage.blattname(a.feld.index) + "“: von Hand überschrieben mit " + a.gespeichert +
                           " statt berechnet " + a.berechnet +
                           "; das bleibt, bis sich eine Eingabe ändert."});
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
        if (std::string m = anzahlfehler(f, lage.text(f)); !m.empty()) {
            aus.push_back({Schwere::fehler, {f}, std::move(m)});
            continue;
        }
        if (!jenseits_jeder_groessenordnung(lage.wert(f))) continue;
        aus.push_back(
            {Schwere::fehler,
             {f},
             "Die Zahl ist eine Milliarde oder größer, weit jenseits dessen, was ein Haus kostet oder "
             "misst: vermutlich ein Tippfehler oder eine beschädigte Datei."});
    }
    const auto stand = lage.mappe.auswertung();
    if (!stand->ergebnis.ueberlauf.empty()) aus.push_back({Schwere::fehler, {}, stand->ergebnis.ueberlauf});
}

// With last year's figures in the file (next year's settlement made by the program): a cost
// line that changed by more than a fifth, and a tenant's consumption that changed by more than
// half, are worth a look before the invoices go out.
void vorjahresvergleich(const Lage& lage, Befunde& aus) {
    const auto prozent = [](double neu, double alt) {
        const long p = std::lround((neu - alt) / alt * 100);
        return (p > 0 ? "+" : "") + std::to_string(p) + " %";
    };
    const auto stand = lage.mappe.auswertung();
    for (int z = 0; z < 16; ++z) {
        const FeldId vorjahr{Name::vorjahr, z};
        const FeldId betrag = kostenzeilenbetrag(z);
        if (lage.leer(vorjahr) || lage.leer(betrag)) continue;
        const double alt = lage.wert(vorjahr);
        const double neu = lage.wert(betrag);
        if (alt <= 0 || std::abs(neu - alt) <= alt / 5) continue;
        const std::string name = zeilenname(stand->modell.haus.kosten[static_cast<std::size_t>(z)], z);
        aus.push_back({Schwere::hinweis,
                       {betrag},
                       name + " " + zweistellig(neu) + " € statt " + zweistellig(alt) + " € (" +
                           prozent(neu, alt) + ") gegenüber dem Vorjahr."});
    }
    const struct {
        Name jetzt, vorjahr;
        std::string_view was, einheit;
    } verbraeuche[] = {{Name::kalt, Name::vorjahr_kalt, "Kaltwasser", " m³"},
                       {Name::warm, Name::vorjahr_warm, "Warmwasser", " m³"},
                       {Name::einheiten, Name::vorjahr_einheiten, "Verbrauchseinheiten", ""}};
    for (int i = 0; i <= letzter_tab; ++i) {
        if (!lage.benannt(i)) continue;
        for (const auto& v : verbraeuche) {
            const FeldId jetzt{v.jetzt, i}, vorjahr{v.vorjahr, i};
            if (lage.leer(jetzt) || lage.leer(vorjahr)) continue;
            const auto alt = feldzahl(vorjahr, lage.text(vorjahr));
            const auto neu = feldzahl(jetzt, lage.text(jetzt));
            if (!alt || !neu || *alt <= 0 || std::abs(*neu - *alt) <= *alt / 2) continue;
            aus.push_back({Schwere::hinweis,
                           {jetzt},
                           lage.blattname(i) + ": " + std::string(v.was) + " " + lage.text(jetzt) +
                               std::string(v.einheit) + " statt " + lage.text(vorjahr) +
                               std::string(v.einheit) + " (" + prozent(*neu, *alt) +
                               ") gegenüber dem Vorjahr."});
        }
    }
}

// The lines split by their keys: a line that cannot be split is an error; a key other than last
// year's a warning, for a key may change only for a future period unless the lease allows it.
void umlageschluessel(const Lage& lage, Befunde& aus) {
    const auto stand = lage.mappe.auswertung();
    for (const Schluesselzeile& s : stand->ergebnis.schluessel) {
        if (!s.fehler.empty()) aus.push_back({Schwere::fehler, {{Name::schluessel, s.zeile}}, s.fehler});
    }
    if (lage.leer({Name::vorjahr, 16})) return;
    for (int z = 0; z < 16; ++z) {
        const Kostenzeile& zeile = stand->modell.haus.kosten[static_cast<std::size_t>(z)];
        if (zeile.betrag.leer()) continue;
        const auto jetzt = zeile.schluessel;
        const auto vorjahr = schluessel_lesen(zeile.vorjahr_schluessel);
        if (!jetzt || !vorjahr || *jetzt == *vorjahr) continue;
        const std::string name = zeilenname(zeile, z);
        aus.push_back({Schwere::warnung,
                       {{Name::schluessel, z}},
                       name + ": Umlageschlüssel " + std::string(schluessel_text(*jetzt)) + " statt " +
                           std::string(schluessel_text(*vorjahr)) +
                           " im Vorjahr. Ein Umlageschlüssel darf nur für einen künftigen Zeitraum geändert "
                           "werden, wenn der Mietvertrag nichts anderes erlaubt."});
    }
}

// Every meter whose readings cannot be right, and the main meter against the flats.
void zaehlerstaende(const Lage& lage, Befunde& aus) {
    const auto stand = lage.mappe.auswertung();
    for (const Mietverhaeltnis& m : stand->modell.blaetter) {
        const Mietzeitangabe& zeit = stand->ergebnis.blaetter[static_cast<std::size_t>(m.blatt)].mietzeit;
        for (const Wasserzaehler& z : m.zaehler) {
            const Zaehlerverbrauch v = zaehlerverbrauch(z);
            if (!v.fehler.empty())
                aus.push_back({Schwere::fehler, v.fehlerfelder, lage.blattname(m.blatt) + ": " + v.fehler});
            // An exchange the period or the tenancy does not hold: the readings around it are not
            // the tenant's consumption.
            const auto tag = datum_lesen(z.wechsel);
            if (!tag || !in_gebrauch(z)) continue;
            const FeldId feld = feld2(Name::zaehler_wechsel, z.blatt, z.nummer);
            const std::string wer = lage.blattname(m.blatt) + ": " + zaehler_name(z) +
                                    ": Der Tag des Zählerwechsels " + datum_text(*tag);
            const auto& zeitraum = stand->modell.haus.zeitraum;
            if (zeitraum && (*tag < zeitraum->von || zeitraum->bis < *tag)) {
                aus.push_back({Schwere::fehler,
                               {feld},
                               wer + " liegt außerhalb des Zeitraums " + zeitraum_text(*zeitraum) + "."});
            } else if (zeit.zeit && *tag < zeit.zeit->miete.von) {
                aus.push_back({Schwere::fehler,
                               {feld},
                               wer + " liegt vor dem Einzug am " + datum_text(zeit.zeit->miete.von) + "."});
            }
        }
    }
    const Hauptzaehlerangabe& haupt = stand->ergebnis.hauptzaehler;
    const std::vector<FeldId> felder = {{Name::hauptzaehler, 1}, {Name::hauptzaehler, 0}};
    if (!haupt.fehler.empty()) aus.push_back({Schwere::fehler, felder, haupt.fehler});
    if (haupt.vergleich)
        aus.push_back(
            {haupt.vergleich->warnung ? Schwere::warnung : Schwere::hinweis, felder, haupt.vergleich->text});
}

void lohnanteile(const Lage& lage, Befunde& aus) {
    const auto stand = lage.mappe.auswertung();
    const Haus& h = stand->modell.haus;
    for (int z = 0; z < 16; ++z) {
        const std::string fehler = lohnanteil_fehler(h, z);
        if (!fehler.empty())
            aus.push_back({Schwere::fehler,
                           {{Name::lohnanteil, z}, h.kosten[static_cast<std::size_t>(z)].feld},
                           fehler});
    }
}

// The cold-water price should be the one the building's water bill gives, which the statement of
// the costs shows beside it.
void wasserrechnung(const Lage& lage, Befunde& aus) {
    const auto stand = lage.mappe.auswertung();
    const Haus& h = stand->modell.haus;
    const auto preis = wasserpreis_der_rechnung(h);
    if (!preis || !h.preis_kalt.wert || *h.preis_kalt.wert == *preis) return;
    aus.push_back({Schwere::warnung,
                   {daten(12), {Name::wasserrechnung, 0}, {Name::wasserrechnung, 1}},
                   "Der Preis m³ Kaltwasser " + h.preis_kalt.wert->text(2) +
                       " € passt nicht zur Wasserrechnung des Hauses: " + wasserrechnung_text(h) +
                       ". Die Aufstellung der Kosten zeigt beides."});
}

// One row per rule; a new rule is one more row.
struct Regel {
    std::string_view name;
    void (*pruefen)(const Lage&, Befunde&);
};

constexpr Regel regeln[] = {
    {"Objektadresse", objektadresse},
    {"Abrechnungszeitraum und Frist", zeitraum_und_frist},
    {"Zahlungsziel", zahlungsziel},
    {"Bankverbindung", bankverbindung},
    {"Nicht umlegbare Kosten", kostenarten},
    {"Wohnflächen", flaechen},
    {"Leerstand", leerstand_nennen},
    {"Doppelt abgerechnet", doppelt_abgerechnet},
    {"Lesbare Zahlen", zahlen},
    {"Monate", monate},
    {"Vorauszahlungen", vorauszahlungen},
    {"Wasserpreise", wasserpreise},
    {"Wasserrechnung", wasserrechnung},
    {"Negative Werte", negative_werte},
    {"Mietzeiten", mietzeiten},
    {"CO2-Kosten", co2_kosten},
    {"Heizkostenaufteilung", heizkostenaufteilung},
    {"Warmwasser doppelt", warmwasser_doppelt},
    {"Gespeicherte Ergebnisse", gespeicherte_ergebnisse},
    {"Größenordnung", groessenordnung_der_zahlen},
    {"Umlageschlüssel", umlageschluessel},
    {"Vergleich mit dem Vorjahr", vorjahresvergleich},
    {"Zählerstände", zaehlerstaende},
    {"Lohnanteile", lohnanteile},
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

std::vector<Befund> abrechnung_pruefen(const Arbeitsmappe& mappe, year_month_day heute,
                                       std::optional<std::string_view> objektadresse) {
    const auto enden = zeitraum_enden(mappe.lesen(daten(16)));
    const Lage lage{mappe, heute,
                    enden ? std::optional(std::pair{als_chrono(enden->first), als_chrono(enden->second)})
                          : std::nullopt,
                    objektadresse};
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

bool objektadresse_fehlt(std::string_view adresse) {
    return gekuerzt(adresse).empty();
}

bool betrifft_blatt(const Befund& befund, int i) {
    if (befund.felder.empty()) return true;
    return std::any_of(befund.felder.begin(), befund.felder.end(), [i](FeldId f) {
        if (ist_zaehlerfeld(f.name)) return f.index / zweiter_index == i;
        return !ist_blattfeld(f.name) || f.index == i;
    });
}

std::vector<Vorauszahlungsvorschlag> vorauszahlungen_vorschlagen(const Arbeitsmappe& mappe) {
    std::vector<Vorauszahlungsvorschlag> vorschlaege;
    const auto auswertung = mappe.auswertung();
    for (int i = 0; i <= letzter_tab; ++i) {
        const Mietverhaeltnis& mv = auswertung->modell.blaetter[static_cast<std::size_t>(i)];
        const Rechnungsposten& rechnung = auswertung->ergebnis.blaetter[static_cast<std::size_t>(i)].rechnung;
        if (gekuerzt(mv.name).empty()) continue;
        const std::string& monate = mv.monate.text;
        const double m = zahlwert(monate);
        if (!(m > 0 && m <= hoechste_monate)) continue;
        // Months in millionths, as the day-exact months are written ("7,035616").
        const long long millionstel = std::llround(m * 1000000);
        // What the invoice adds up, less the prepayments and the one-off costs, which do not come
        // again: the base costs for the months (monthly extras included) and the water bill;
        // heating apart.
        const std::string& wohnumlagen = rechnung.grundkosten_und_wasser.text;
        const std::string& heizung = rechnung.heizung.text;
        // In whole cents, so that an amount that divides evenly is not rounded up by binary noise.
        const auto monatlich = [millionstel](const std::string& jahr) {
            const long long cent = std::llround(zahlwert(jahr) * 100);
            // euro = cent ÷ 100 ÷ (millionstel ÷ 10⁶), rounded up.
            const long long zaehler = cent * 10000;
            const long long euro = cent <= 0 ? 0 : (zaehler + millionstel - 1) / millionstel;
            return std::to_string(euro) + ",00";
        };
        Vorauszahlungsvorschlag v{
            i, monate, wohnumlagen, heizung, monatlich(wohnumlagen), monatlich(heizung)};
        // A part-year tenancy pays next year's winter too: its heating is made a whole year's by
        // degree days, not by months, and divided by 12.
        const Blattergebnis& erg = auswertung->ergebnis.blaetter[static_cast<std::size_t>(i)];
        const auto& zeit = erg.mietzeit.zeit;
        if (erg.heizung && !erg.heizung->gradtage.empty() && !erg.heizung->flaeche_ganz.empty() && zeit) {
            const Bruch g = gradtag_anteil(zeit->miete, zeit->zeitraum);
            const std::string jahr = jahresheizung(erg.heizung->verbrauch, g, erg.heizung->flaeche_ganz);
            const long long cent = std::llround(zahlwert(jahr) * 100);
            v.heizung = std::to_string(cent <= 0 ? 0 : (cent + 1199) / 1200) + ",00";
            v.rechenweg_heizung = erg.heizung->verbrauch + " € ÷ " +
                                  Betrag::aus_millionsteln(g.zaehler * Betrag::eins / g.nenner).text(3) +
                                  " + " + erg.heizung->flaeche_ganz + " € = " + jahr + " € ÷ 12 Monate";
        }
        vorschlaege.push_back(std::move(v));
    }
    return vorschlaege;
}

std::string jahresheizung(std::string_view verbrauch, Bruch gradtage, std::string_view flaeche_ganz) {
    const Betrag v = betrag_lesen(verbrauch).value_or(Betrag());
    const auto jahr = Betrag::anteil(v, Betrag::ganz(gradtage.nenner), Betrag::ganz(gradtage.zaehler));
    if (!jahr) return zweistellig(zahlwert(flaeche_ganz));
    return addieren(jahr->text(2), flaeche_ganz);
}

void vorschlag_uebernehmen(Arbeitsmappe& mappe, const Vorauszahlungsvorschlag& vorschlag) {
    mappe.schreiben({Name::voraus, vorschlag.blatt}, vorschlag.wohnumlagen);
    mappe.schreiben({Name::MVheiz, vorschlag.blatt}, vorschlag.heizung);
}

} // namespace bk
