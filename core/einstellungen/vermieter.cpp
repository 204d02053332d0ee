// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "einstellungen/vermieter.hpp"

#include "einstellungen/schluessel.hpp"

#include <array>
#include <utility>

namespace bk {
namespace {

// The value names and the member each one keeps.
constexpr std::array<std::pair<std::string_view, std::string Vermieter::*>, 6> werte{{
    {"Name", &Vermieter::name},
    {"Strasse", &Vermieter::strasse},
    {"PlzOrt", &Vermieter::plz_ort},
    {"Telefon", &Vermieter::telefon},
    {"EMail", &Vermieter::email},
    {"Briefort", &Vermieter::briefort},
}};

} // namespace

// Reading and saving both walk the table above, so a new field needs a row there and nothing in
// the two functions. A row's name goes behind the key's path: "Name" gives "...\Vermieter\Name".
Vermieter vermieter_lesen(Einstellungen& einstellungen) {
    Vermieter v;
    for (const auto& [name, feld] : werte)
        v.*feld = einstellungen.reg_lesen(schluessel::wert(schluessel::vermieter, name));
    return v;
}

std::optional<Schreibfehler> vermieter_speichern(Einstellungen& einstellungen, const Vermieter& vermieter) {
    std::vector<Einstellungswert> eintraege;
    for (const auto& [name, feld] : werte)
        eintraege.push_back({schluessel::wert(schluessel::vermieter, name), vermieter.*feld});
    // One call for the whole list: with a write per value, a failure halfway could leave a new
    // name above an old street.
    return einstellungen.werte_schreiben(eintraege);
}

} // namespace bk
