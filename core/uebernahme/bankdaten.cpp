// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "uebernahme/bankdaten.hpp"

#include "modell/feldtabelle.hpp"

namespace bk {
namespace {

// The fields of the four details, in the order of `Bankangaben::angaben`.
constexpr int felder[] = {17, 19, 20, 21};

} // namespace

void bank_eintragen(Arbeitsmappe& mappe, const Bankangaben& bank) {
    for (std::size_t i = 0; i < bank.angaben.size(); ++i) {
        mappe.schreiben(daten(felder[i]),
                        bank.eintragen ? std::string_view(bank.angaben[i]) : std::string_view());
    }
}

} // namespace bk
