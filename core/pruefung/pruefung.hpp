// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "arbeitsmappe/arbeitsmappe.hpp"
#include "heizung/heizkosten.hpp"
#include "modell/felder.hpp"
#include "zahlen/datum.hpp"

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

struct Vermieter;

enum class Schwere : std::uint8_t { fehler, warnung, hinweis };

// "Fehler", "Warnung", "Hinweis".
std::string_view schwere_text(Schwere s);

struct Befund {
    Schwere schwere;
    // The fields concerned, the one to look at first in front. A finding about the
    // building's address names none: the address is a setting, not a field.
    std::vector<FeldId> felder;
    std::string text;
    // For a finding about a setting (no fields): the menu item where it is set; empty for the
    // building's address, "Objekt festlegen ...".
    std::string_view einstellung = {};
    friend bool operator==(const Befund&, const Befund&) = default;
};

// The findings of every rule, in the order of the rules, errors of a rule first where
// a rule finds several. `heute` is the day the check is made for; the check never asks
// the clock. `objektadresse` is the building's address the invoices' header names; a
// caller that does not know it (a file checked without the program's settings) passes
// nothing, and the address is not checked; so with `vermieter`, the landlord's details the
// cover letter prints.
std::vector<Befund> abrechnung_pruefen(const Arbeitsmappe& mappe, std::chrono::year_month_day heute,
                                       std::optional<std::string_view> objektadresse = std::nullopt,
                                       const Vermieter* vermieter = nullptr);

// Whether an address names no building: empty or blanks only.
bool objektadresse_fehlt(std::string_view adresse);

// Whether the finding touches the invoice of sheet i: it names a field of that sheet or
// a building field, which every invoice is made of, or no field at all (the address).
bool betrifft_blatt(const Befund& befund, int i);

// The day by which the settlement must reach the tenants: the end of the twelfth month
// after the period's end, the same day number a year later (the last day of February
// when that day does not exist).
std::chrono::year_month_day abrechnungsfrist(std::chrono::year_month_day ende);

// New monthly prepayments for the next period: this year's costs of the tenant divided
// by the months of the tenancy, rounded up to whole euros. One-off costs do not come again
// and are left out.
struct Vorauszahlungsvorschlag {
    int blatt;
    std::string monate;             // as the sheet holds them: "12", "7,035616" from dates
    std::string kosten_wohnumlagen; // base costs with monthly extras and the water bill
    std::string kosten_heizung;     // the heating bill
    std::string wohnumlagen;        // proposed `voraus`, "231,00"
    std::string heizung;            // proposed `MVheiz`
    // How the heating amount was found when not as kosten_heizung ÷ monate (a part-year tenancy's
    // heating made a whole year's by degree days); empty otherwise.
    std::string rechenweg_heizung = {};
    friend bool operator==(const Vorauszahlungsvorschlag&, const Vorauszahlungsvorschlag&) = default;
};

// One proposal per sheet with a tenant name and more than 0, at most 12 months of tenancy, whole
// or day-exact.
std::vector<Vorauszahlungsvorschlag> vorauszahlungen_vorschlagen(const Arbeitsmappe& mappe);

// Whether new prepayments may be proposed for sheet i: not for a tenancy that ended (a move-out
// date), which pays none again.
bool anpassung_moeglich(const Auswertung& a, int i);

// Why the § 560 letter of sheet i is not printed on the day `heute`, empty when it may be: the
// tenancy ended, the check finds an error on the sheet's invoice, or a cost may not be passed on.
std::string anpassung_gesperrt(const Arbeitsmappe& mappe, int i, std::chrono::year_month_day heute);

// Writes the proposal into `voraus` and `MVheiz` of its sheet.
void vorschlag_uebernehmen(Arbeitsmappe& mappe, const Vorauszahlungsvorschlag& vorschlag);

} // namespace bk
