// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// The period, the deadline for the statement, the tenancies' dates and the payment date.
#include "pruefung/regeln.hpp"

#include "arbeitsmappe/mietzeit.hpp"
#include "modell/feldtabelle.hpp"
#include "zahlen/datum.hpp"

namespace bk::pruefregeln {

using namespace std::chrono;

namespace {

constexpr int warnfrist_tage = 30;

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

} // namespace

void zeitraum_und_frist(const Lage& lage, Befunde& aus) {
    const FeldId feld = daten(16);
    const std::string_view text = ohne_rand(lage.text(feld));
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

} // namespace bk::pruefregeln

namespace bk {

using namespace std::chrono;
using namespace pruefregeln;

year_month_day abrechnungsfrist(year_month_day ende) {
    return zwoelf_monate_spaeter(ende);
}

} // namespace bk
