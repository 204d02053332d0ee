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

// One row per rule; a new rule is one more row.
struct Regel {
    std::string_view name;
    void (*pruefen)(const Lage&, Befunde&);
};

constexpr Regel regeln[] = {
    {"Objektadresse", objektadresse},
    {"Anschreiben", briefangaben},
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
    return "";
}

std::vector<Befund> abrechnung_pruefen(const Arbeitsmappe& mappe, year_month_day heute,
                                       std::optional<std::string_view> objektadresse,
                                       const Vermieter* vermieter) {
    const auto enden = zeitraum_enden(mappe.lesen(daten(16)));
    const Lage lage{mappe,
                    heute,
                    enden ? std::optional(std::pair{als_chrono(enden->first), als_chrono(enden->second)})
                          : std::nullopt,
                    objektadresse,
                    vermieter,
                    mappe.auswertung()};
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
    return ohne_rand(adresse).empty();
}

bool betrifft_blatt(const Befund& befund, int i) {
    if (befund.felder.empty()) return true;
    return std::any_of(befund.felder.begin(), befund.felder.end(), [i](FeldId f) {
        if (ist_zaehlerfeld(f.name)) return f.index / zweiter_index == i;
        return !ist_blattfeld(f.name) || f.index == i;
    });
}

} // namespace bk
