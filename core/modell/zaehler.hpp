// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "modell/abrechnung.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Water consumption from meter readings: each meter's consumption over the tenancy within the
// period, with an exchange of the meter on the way; a sheet's cold and warm consumption as the
// sum of its meters; and the building's main meter against the flats.
namespace bk {

// What a meter's readings give: its consumption, or an error naming the meter. A meter without
// any reading is not in use and gives neither.
struct Zaehlerverbrauch {
    std::optional<Betrag> verbrauch;
    std::string fehler;
    std::vector<FeldId> fehlerfelder;
};

// What a meter's kind names: false for "kalt", true for "warm" (letter case and blanks aside).
std::optional<bool> zaehlerart_lesen(std::string_view art);

// "Kaltwasserzähler Nr. 4711", or "Kaltwasserzähler 2" without a number: the meter as a message
// names it.
std::string zaehler_name(const Wasserzaehler& z);

// Whether any reading or exchange figure of the meter is typed.
bool in_gebrauch(const Wasserzaehler& z);

// Start to end, or with an exchange start to the old meter's final reading and the new meter's
// first reading to the end. A reading lower than the one before it is an error naming the meter.
Zaehlerverbrauch zaehlerverbrauch(const Wasserzaehler& z);

// A sheet's consumption of one kind from its meters: nothing while none of that kind is in use
// (the consumption is typed), else the sum, or the first meter's error.
struct Blattverbrauch {
    bool aus_zaehlern = false;
    std::optional<Betrag> verbrauch;
    std::string fehler;
    std::vector<FeldId> fehlerfelder;
};
Blattverbrauch blattverbrauch(const Mietverhaeltnis& m, bool warm);

// A consumption as the sheet's `kalt` or `warm` holds it: two places, three when the readings
// have litres ("45,125").
std::string verbrauch_text(Betrag verbrauch);

// The main meter against the flats: what the main meter counted, what the flats used together
// (every sheet's cold and warm consumption), the difference main − flats in m³ and in % of the
// main meter. A warning when the flats used more than the main meter or less than 80 % of it.
struct Hauptzaehlervergleich {
    Betrag haus;
    Betrag wohnungen;
    Betrag differenz;
    std::optional<double> prozent;
    bool warnung = false;
    std::string text;
};

// Nothing while the main meter lacks a reading or a flat's readings are wrong; an error text when
// its end lies below its start.
struct Hauptzaehlerangabe {
    std::optional<Hauptzaehlervergleich> vergleich;
    std::string fehler;
};
Hauptzaehlerangabe hauptzaehler_vergleichen(const Abrechnung& a);

// Every meter in use with its readings and consumption, sheet by sheet, each sheet's cold and warm
// consumption, then the main meter and its comparison: what `abrechnung zaehler` prints.
struct Zaehlerbericht {
    std::string text;
    bool fehler = false; // a meter's or the main meter's readings cannot be right
};
Zaehlerbericht zaehlerbericht(const Abrechnung& a);

} // namespace bk
