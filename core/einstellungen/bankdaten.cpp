// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "einstellungen/bankdaten.hpp"

#include "einstellungen/schluessel.hpp"
#include "zahlen/dezimal.hpp"

#include <cmath>

namespace bk {
namespace {

// Maps the bank details to entries of the settings store in both directions; reading and writing
// walk this array by index, so its order must stay that of `Bankangaben::angaben`.
constexpr std::string_view werte[] = {schluessel::bank_konto, schluessel::bank_blz, schluessel::bank_name,
                                      schluessel::bank_inhaber};

std::string pfad(std::string_view wert) {
    return schluessel::wert(schluessel::bank, wert);
}

} // namespace

bool bank_schalter(std::string_view wert) {
    // In the default rounding mode ties go to the even number: "0,5" gives 0 and "1,5" gives 2, so
    // neither switches on.
    return std::nearbyint(zahlwert(wert)) == 1;
}

Bankangaben bank_lesen(Einstellungen& einstellungen) {
    Bankangaben bank;
    bank.eintragen = bank_schalter(einstellungen.reg_lesen(pfad(schluessel::bank_eintragen)));
    for (std::size_t i = 0; i < bank.angaben.size(); ++i)
        bank.angaben[i] = einstellungen.reg_lesen(pfad(werte[i]));
    return bank;
}

std::optional<Schreibfehler> bank_speichern(Einstellungen& einstellungen, const Bankangaben& bank) {
    std::vector<Einstellungswert> eintraege;
    for (std::size_t i = 0; i < bank.angaben.size(); ++i)
        eintraege.push_back({pfad(werte[i]), bank.angaben[i]});
    // The switch joins the same batch, so it cannot be stored without the details it refers to.
    eintraege.push_back({pfad(schluessel::bank_eintragen), bank.eintragen ? "1" : "0"});
    return einstellungen.werte_schreiben(eintraege);
}

} // namespace bk
