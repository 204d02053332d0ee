// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "workbook/arbeitsmappe.hpp"
#include "workbook/felder.hpp"

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// "Abrechnung prüfen": what a tenant could dispute in the open settlement, found before
// the invoices go out. The check only reads the workbook; the one thing it may write is
// a prepayment proposal the user has chosen to apply.
namespace bk {

enum class Schwere : std::uint8_t { fehler, warnung, hinweis };

// "Fehler", "Warnung", "Hinweis".
std::string_view schwere_text(Schwere s);

struct Befund {
    Schwere schwere;
    // The fields concerned, the one to look at first in front.
    std::vector<FeldId> felder;
    std::string text;
    friend bool operator==(const Befund&, const Befund&) = default;
};

// What the check needs beyond the workbook's fields. Whether the heating cost statement
// of a metering service goes with a sheet's invoice ("Heizkostenabrechnung eines
// Messdienstes liegt bei") is ticked per sheet by the caller; not ticked unless said.
struct Pruefangaben {
    std::array<bool, anzahl_blaetter> messdienst_abrechnung_liegt_bei{};
};

// The findings of every rule, in the order of the rules, errors of a rule first where
// a rule finds several. `heute` is the day the check is made for; the check never asks
// the clock.
std::vector<Befund> abrechnung_pruefen(const Arbeitsmappe& mappe, std::chrono::year_month_day heute,
                                       const Pruefangaben& angaben = {});

// Whether the finding touches the invoice of sheet i: it names a field of that sheet or
// a building field, which every invoice is made of.
bool betrifft_blatt(const Befund& befund, int i);

// "TT.MM.JJJJ" or "TT.MM.JJ" (20JJ), day and month also with one digit; nothing for
// anything else or a day the calendar does not have.
std::optional<std::chrono::year_month_day> datum_lesen(std::string_view text);
// "TT.MM.JJJJ".
std::string datum_text(std::chrono::year_month_day tag);

struct Zeitraum {
    std::chrono::year_month_day von, bis;
};
// The settlement period as typed into daten(16): "TT.MM.JJJJ - TT.MM.JJJJ", blanks
// around the dash optional. Nothing unless both dates are days of the calendar.
std::optional<Zeitraum> zeitraum_lesen(std::string_view text);

// The day by which the settlement must reach the tenants: the end of the twelfth month
// after the period's end, the same day number a year later (the last day of February
// when that day does not exist).
std::chrono::year_month_day abrechnungsfrist(std::chrono::year_month_day ende);

// New monthly prepayments for the next period: this year's costs of the tenant divided
// by the months of the tenancy, rounded up to whole euros.
struct Vorauszahlungsvorschlag {
    int blatt;
    int monate;
    std::string kosten_wohnumlagen; // base costs with monthly extras, water bill, one-off costs
    std::string kosten_heizung;     // the heating bill
    std::string wohnumlagen;        // proposed `voraus`, "231,00"
    std::string heizung;            // proposed `MVheiz`
    friend bool operator==(const Vorauszahlungsvorschlag&, const Vorauszahlungsvorschlag&) = default;
};

// One proposal per sheet with a tenant name and 1 to 12 whole months of tenancy.
std::vector<Vorauszahlungsvorschlag> vorauszahlungen_vorschlagen(const Arbeitsmappe& mappe);

// Writes the proposal into `voraus` and `MVheiz` of its sheet.
void vorschlag_uebernehmen(Arbeitsmappe& mappe, const Vorauszahlungsvorschlag& vorschlag);

} // namespace bk
