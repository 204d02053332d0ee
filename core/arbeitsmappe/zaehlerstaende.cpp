// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "arbeitsmappe/zaehlerstaende.hpp"

#include "arbeitsmappe/modell_lesen.hpp"
#include "modell/zaehler.hpp"

#include <algorithm>
#include <utility>

namespace bk {

// The temporary tenancy carries nothing but the meters, which is all that is set for
// blattverbrauch here.
bool verbrauch_berechnet(const Arbeitsmappe& mappe, FeldId verbrauch) {
    if (verbrauch.name != Name::kalt && verbrauch.name != Name::warm) return false;
    Mietverhaeltnis m;
    m.zaehler = zaehler_lesen(mappe, verbrauch.index);
    return blattverbrauch(m, verbrauch.name == Name::warm).aus_zaehlern;
}

// The meters are read once for both kinds, cold first and then warm.
void verbrauch_rechnen(Arbeitsmappe& mappe, int blatt) {
    Mietverhaeltnis m;
    m.zaehler = zaehler_lesen(mappe, blatt);
    for (const bool warm : {false, true}) {
        const Blattverbrauch b = blattverbrauch(m, warm);
        if (b.aus_zaehlern)
            mappe.schreiben({warm ? Name::warm : Name::kalt, blatt},
                            b.verbrauch ? verbrauch_text(*b.verbrauch) : std::string());
    }
}

// Cold water is asked first, so its error is the one returned when both kinds are wrong.
std::string verbrauchsfehler(const Arbeitsmappe& mappe, int blatt) {
    Mietverhaeltnis m;
    m.zaehler = zaehler_lesen(mappe, blatt);
    for (const bool warm : {false, true}) {
        // The error is a member of `b`, so it would be copied without the explicit move.
        if (Blattverbrauch b = blattverbrauch(m, warm); !b.fehler.empty()) return std::move(b.fehler);
    }
    return {};
}

std::string zaehler_feldfehler(const Arbeitsmappe& mappe, FeldId f) {
    if (!ist_zaehlerfeld(f.name)) return {};
    // The index packs both numbers: meter 3 of sheet 2 is 2 * zweiter_index + 3, so the division
    // gives the sheet and the remainder the meter.
    const auto alle = zaehler_lesen(mappe, f.index / zweiter_index);
    const Zaehlerverbrauch v = zaehlerverbrauch(alle[static_cast<std::size_t>(f.index % zweiter_index)]);
    if (std::find(v.fehlerfelder.begin(), v.fehlerfelder.end(), f) == v.fehlerfelder.end()) return {};
    return v.fehler;
}

} // namespace bk
