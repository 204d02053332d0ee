// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "einstellungen/objekt.hpp"

#include "einstellungen/schluessel.hpp"

namespace bk {

// Holds one address in memory beside the settings store, so that asking for it costs no further
// read; a new address reaches this copy only once the store has taken it.
Objekt::Objekt(Einstellungen& einstellungen)
    : einstellungen_(einstellungen), adresse_(einstellungen.reg_lesen(schluessel::objekt)) {}

std::optional<Schreibfehler> Objekt::adresse_setzen(std::string_view adresse) {
    auto fehler = einstellungen_.werte_schreiben({{std::string(schluessel::objekt), std::string(adresse)}});
    if (!fehler) adresse_ = adresse;
    return fehler;
}

} // namespace bk
