// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "pruefung/pruefung.hpp"

#include "pruefung/regeln.hpp"

#include "modell/feldtabelle.hpp"
#include "zahlen/datum.hpp"

#include <algorithm>

namespace bk {
namespace {

using namespace std::chrono;
using namespace pruefregeln;

// Runs a table of rules over one shared `Lage`, keeps each finding together with its rule's name,
// and decides from that list which § 560 letters are held back. `funde` collects;
// `abrechnung_pruefen` drops the names and appends the letter findings, while `anpassung_gesperrt`
// collects anew for a single sheet. `gesperrt_durch` recognises the rule on costs by comparing
// names, so its table row and that comparison must use this same constant.
constexpr std::string_view nicht_umlegbar = "Nicht umlegbare Kosten";

// One row per rule; a new rule is one more row.
struct Regel {
    std::string_view name;
    void (*pruefen)(const Lage&, Befunde&);
};

// The order of the rows is the order of the findings, and it also decides which reason
// `gesperrt_durch` gives, as that returns the first match.
constexpr Regel regeln[] = {
    {"Objektadresse", objektadresse},
    {"Anschreiben", briefangaben},
    {"Abrechnungszeitraum und Frist", zeitraum_und_frist},
    {"Zahlungsziel", zahlungsziel},
    {"Bankverbindung", bankverbindung},
    {nicht_umlegbar, kostenarten},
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
    {"Doppelte Zusatzangaben", doppelte_zusatzangaben},
    {"Größenordnung", groessenordnung_der_zahlen},
    {"Umlageschlüssel", umlageschluessel},
    {"Vergleich mit dem Vorjahr", vorjahresvergleich},
    {"Zählerstände", zaehlerstaende},
    {"Lohnanteile", lohnanteile},
    {"Rechnungen und Belege", rechnungen_und_belege},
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
    // Reached only with a value outside the enumerators; without a `default` the compiler can warn
    // when a new severity has no text.
    return "";
}

namespace {

// `Befund` does not say which rule made it. `regel` is a view of a literal in the table, so it
// outlives the list.
struct Fund {
    std::string_view regel;
    Befund befund;
};

std::vector<Fund> funde(const Arbeitsmappe& mappe, year_month_day heute,
                        std::optional<std::string_view> objektadresse, const Vermieter* vermieter) {
    // An unreadable period becomes `nullopt` instead of ending the check; a rule must test
    // `zeitraum` before using it.
    const auto enden = zeitraum_enden(mappe.lesen(daten(16)));
    const Lage lage{mappe,
                    heute,
                    enden ? std::optional(std::pair{als_chrono(enden->first), als_chrono(enden->second)})
                          : std::nullopt,
                    objektadresse,
                    vermieter,
                    mappe.auswertung()};
    std::vector<Fund> alle;
    for (const Regel& regel : regeln) {
        Befunde gefunden;
        regel.pruefen(lage, gefunden);
        // `Schwere` is declared from `fehler` to `hinweis`, so `<` puts errors first. The sort
        // covers one rule's findings and is stable: hint, error, hint becomes error, first hint,
        // second hint.
        std::stable_sort(gefunden.begin(), gefunden.end(),
                         [](const Befund& a, const Befund& b) { return a.schwere < b.schwere; });
        for (Befund& b : gefunden)
            alle.push_back({regel.name, std::move(b)});
    }
    return alle;
}

// An increase of the prepayments may rest only on a settlement without material faults: none while
// the sheet's invoice has an error, or a cost is passed on that may not be.
std::string gesperrt_durch(const std::vector<Fund>& alle, int i) {
    // Errors get a pass of their own before the warnings, so an error from a late row is named
    // even when a cost warning stands earlier in the list.
    for (const Fund& f : alle) {
        if (f.befund.schwere == Schwere::fehler && betrifft_blatt(f.befund, i))
            return "Die Prüfung findet einen Fehler: " + f.befund.text;
    }
    // Only warnings count here: a hint of the same rule, such as the one for "Glasfaser", holds no
    // letter back.
    for (const Fund& f : alle) {
        if (f.regel == nicht_umlegbar && f.befund.schwere == Schwere::warnung)
            return "Eine Kostenart ist nicht umlegbar: " + f.befund.text;
    }
    return {};
}

} // namespace

std::vector<Befund> abrechnung_pruefen(const Arbeitsmappe& mappe, year_month_day heute,
                                       std::optional<std::string_view> objektadresse,
                                       const Vermieter* vermieter) {
    const std::vector<Fund> alle = funde(mappe, heute, objektadresse, vermieter);
    std::vector<Befund> befunde;
    befunde.reserve(alle.size());
    // Copied, not moved: `gesperrt_durch` still reads the texts in `alle` below.
    for (const Fund& f : alle)
        befunde.push_back(f.befund);
    // The § 560 letters that will not be printed, and why.
    const auto stand = mappe.auswertung();
    for (int i = 0; i <= letzter_tab; ++i) {
        const Mietverhaeltnis& mv = stand->modell.blaetter[static_cast<std::size_t>(i)];
        if (!mv.anpassung || ohne_rand(mv.name).empty()) continue;
        const std::string name(ohne_rand(mv.name));
        // Tested before the findings: for an ended tenancy the letter is dropped with a mere hint,
        // and errors on the sheet add no second finding about it.
        if (!anpassung_moeglich(*stand, i)) {
            befunde.push_back({Schwere::hinweis,
                               {{Name::anpassung, i}},
                               "Für „" + name +
                                   "“ wird keine Anpassung der Vorauszahlungen gedruckt: das Mietverhältnis "
                                   "endet mit dem Auszug, es folgen keine Vorauszahlungen mehr."});
        } else if (const std::string grund = gesperrt_durch(alle, i); !grund.empty()) {
            befunde.push_back(
                {Schwere::warnung,
                 {{Name::anpassung, i}},
                 "Die Anpassung der Vorauszahlungen (§ 560 Abs. 4 BGB) für „" + name +
                     "“ wird nicht gedruckt: eine Erhöhung darf nur auf einer inhaltlich richtigen "
                     "Abrechnung beruhen (BGH VIII ZR 245/11). " +
                     grund});
        }
    }
    return befunde;
}

std::string anpassung_gesperrt(const Arbeitsmappe& mappe, int i, year_month_day heute) {
    // Answered from the model alone, so the rules need not run for an ended tenancy.
    if (!anpassung_moeglich(*mappe.auswertung(), i))
        return "Das Mietverhältnis endet mit dem Auszug; es folgen keine Vorauszahlungen mehr.";
    return gesperrt_durch(funde(mappe, heute, std::nullopt, nullptr), i);
}

bool objektadresse_fehlt(std::string_view adresse) {
    return ohne_rand(adresse).empty();
}

bool betrifft_blatt(const Befund& befund, int i) {
    // `any_of` over an empty list is false, so a finding without fields needs this line to count
    // for every sheet.
    if (befund.felder.empty()) return true;
    return std::any_of(befund.felder.begin(), befund.felder.end(), [i](FeldId f) {
        // A meter field's index holds the sheet as its quotient by `zweiter_index`, so it must be
        // tested before the plain comparison with `i`.
        if (ist_zaehlerfeld(f.name)) return f.index / zweiter_index == i;
        return !ist_blattfeld(f.name) || f.index == i;
    });
}

} // namespace bk
