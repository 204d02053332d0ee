// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "einstellungen/einstellungen.hpp"

#include <optional>
#include <string>

// The landlord who signs the cover letter, kept in the settings store like the bank details.
namespace bk {

struct Vermieter {
    std::string name;     // "Gerda Hausmann"
    std::string strasse;  // "Lindenstraße 12"
    std::string plz_ort;  // "04109 Leipzig"
    std::string telefon;  // "0341 123456"
    std::string email;    // "hausmann@example.org"
    std::string briefort; // the place the letter is dated in: "Leipzig"
    friend bool operator==(const Vermieter&, const Vermieter&) = default;
};

// The six values below "Vermieter"; a missing one reads as "".
Vermieter vermieter_lesen(Einstellungen& einstellungen);

// All six as one change: all or, after a failure (returned), none.
std::optional<Schreibfehler> vermieter_speichern(Einstellungen& einstellungen, const Vermieter& vermieter);

} // namespace bk
