// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

// The rules of the check, one file per family; pruefung.cpp holds the one table that runs them in
// order. A new rule is a function in its family's file, declared here, and one row of that table.
#include "pruefung/pruefung.hpp"

#include "modell/berechnung.hpp"
#include "modell/felder.hpp"
#include "text/textregeln.hpp"
#include "zahlen/dezimal.hpp"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bk::pruefregeln {

// A tenancy's months and a year's prepayments count at most twelve months.
inline constexpr int hoechste_monate = 12;

// A number no house comes near is a slip of the keyboard or a damaged file, and the
// calculation makes nonsense of it: a 300-digit amount, months of 9⁹⁹.
inline constexpr double groessenordnung = 1e9;

// Whether `wort` occurs in `text`, without letter case, umlauts included.
bool enthaelt(std::string_view text, std::string_view wort);

// `vorlage` with its '%' replaced by `einsatz`.
std::string mit(std::string_view vorlage, std::string_view einsatz);

bool jenseits_jeder_groessenordnung(double wert);

// What the rules look at: the workbook, the day and the caller's ticks.
struct Lage {
    const Arbeitsmappe& mappe;
    std::chrono::year_month_day heute;
    // The period's ends as written, also when they are the wrong way round.
    std::optional<std::pair<std::chrono::year_month_day, std::chrono::year_month_day>> zeitraum;
    std::optional<std::string_view> objektadresse;
    const Vermieter* vermieter;
    // The model and its result, read once for all rules.
    std::shared_ptr<const Auswertung> auswertung;

    const std::string& text(FeldId f) const { return mappe.lesen(f); }
    double wert(FeldId f) const { return zahlwert(mappe.lesen(f)); }
    bool leer(FeldId f) const { return ohne_rand(mappe.lesen(f)).empty(); }
    bool benannt(int i) const { return !leer({Name::mieter1, i}); }
    std::string blattname(int i) const {
        return benannt(i) ? std::string(ohne_rand(text({Name::mieter1, i}))) : "Tab " + std::to_string(i);
    }
};

using Befunde = std::vector<Befund>;

// The caption of a building cost line that has an amount, or nothing.
std::optional<std::string_view> kostenzeile(const Lage& lage, int k);

// Deadlines and dates (fristen.cpp).
void zeitraum_und_frist(const Lage& lage, Befunde& aus);
void mietzeiten(const Lage& lage, Befunde& aus);
void zahlungsziel(const Lage& lage, Befunde& aus);

// Cost captions (kostenarten.cpp).
void kostenarten(const Lage& lage, Befunde& aus);
void doppelt_abgerechnet(const Lage& lage, Befunde& aus);

// Areas and months (flaechen.cpp).
void flaechen(const Lage& lage, Befunde& aus);
void monate(const Lage& lage, Befunde& aus);
void leerstand_nennen(const Lage& lage, Befunde& aus);

// Prepayments (vorauszahlungen.cpp).
void vorauszahlungen(const Lage& lage, Befunde& aus);

// Water and meters (wasser.cpp).
void wasserpreise(const Lage& lage, Befunde& aus);
void zaehlerstaende(const Lage& lage, Befunde& aus);
void wasserrechnung(const Lage& lage, Befunde& aus);

// Heating and CO2 (heizung.cpp).
void warmwasser_doppelt(const Lage& lage, Befunde& aus);
void co2_kosten(const Lage& lage, Befunde& aus);
void heizkostenaufteilung(const Lage& lage, Befunde& aus);

// Keys (schluessel.cpp), labour (lohn.cpp), last year (vorjahr.cpp).
void umlageschluessel(const Lage& lage, Befunde& aus);
void lohnanteile(const Lage& lage, Befunde& aus);
void vorjahresvergleich(const Lage& lage, Befunde& aus);

// The bills of the cost lines and their receipts (belege.cpp).
void rechnungen_und_belege(const Lage& lage, Befunde& aus);

// The landlord's details in the cover letter (brief.cpp).
void briefangaben(const Lage& lage, Befunde& aus);

// The inputs themselves (angaben.cpp).
void zahlen(const Lage& lage, Befunde& aus);
void negative_werte(const Lage& lage, Befunde& aus);
void bankverbindung(const Lage& lage, Befunde& aus);
void objektadresse(const Lage& lage, Befunde& aus);
void gespeicherte_ergebnisse(const Lage& lage, Befunde& aus);
void groessenordnung_der_zahlen(const Lage& lage, Befunde& aus);
void doppelte_zusatzangaben(const Lage& lage, Befunde& aus);

} // namespace bk::pruefregeln
