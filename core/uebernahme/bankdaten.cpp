// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "uebernahme/bankdaten.hpp"

#include "modell/feldtabelle.hpp"

#include <algorithm>

namespace bk {
namespace {

// The fields of the four details, in the order of `Bankangaben::angaben`.
constexpr int felder[] = {17, 19, 20, 21};

} // namespace

// Carries the four bank details between the stored settings and a settlement's workbook, pairing
// detail i with the field number felder[i]. One function writes them into the workbook, the other
// reads them back and compares them with the stored ones.
void bank_eintragen(Arbeitsmappe& mappe, const Bankangaben& bank) {
    for (std::size_t i = 0; i < bank.angaben.size(); ++i) {
        mappe.schreiben(daten(felder[i]),
                        bank.eintragen ? std::string_view(bank.angaben[i]) : std::string_view());
    }
}

std::optional<Bankangaben> bank_abweichend(const Arbeitsmappe& mappe, const Bankangaben& gespeichert) {
    if (!gespeichert.eintragen) return std::nullopt;
    // Starts as a copy so that the switch carries over and only the four details can make the
    // comparison below differ.
    Bankangaben bank = gespeichert;
    for (std::size_t i = 0; i < bank.angaben.size(); ++i)
        bank.angaben[i] = mappe.lesen(daten(felder[i]));
    const bool leer =
        std::all_of(bank.angaben.begin(), bank.angaben.end(), [](const std::string& a) { return a.empty(); });
    if (leer || bank == gespeichert) return std::nullopt;
    return bank;
}

} // namespace bk
