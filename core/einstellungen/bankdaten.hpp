// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "einstellungen/einstellungen.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The landlord's bank details, kept in the settings store so that they need not be
// typed into every settlement.
namespace bk {

// The four details in the order of the dialog's rows: account number or IBAN, bank
// code or BIC, name of the bank, account holder; and whether they go into the main
// window at every start.
struct Bankangaben {
    std::array<std::string, 4> angaben;
    bool eintragen = false;
    friend bool operator==(const Bankangaben&, const Bankangaben&) = default;
};

// The stored switch: a value that reads as 1, its leading number rounded to the nearest
// whole number with ties to the even one ("1", " 1", "1,4", "0,6"), means "enter them";
// everything else, missing and unreadable values included, means "do not".
bool bank_schalter(std::string_view wert);

// The switch, then "Konto-Nr", "BLZ", "BankName" and "KontoInhaber".
Bankangaben bank_lesen(Einstellungen& einstellungen);

// The four details, then the switch as "1" or "0", as one change: all or, after a
// failure (returned), none.
std::optional<Schreibfehler> bank_speichern(Einstellungen& einstellungen, const Bankangaben& bank);

} // namespace bk
