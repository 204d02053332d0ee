// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "settings/bankdaten.hpp"

#include "numeric/dezimal.hpp"

#include <cmath>

namespace bk {
namespace {

// Carries the bank details between the settings and the workbook. `bank_lesen` and
// `bank_speichern` use values under `bank_schluessel`, `bank_eintragen` fills fields of the
// workbook. They share one index, so `werte`, `felder` and `text1` must keep the same order and
// length: `text1[1]` is "BLZ" and goes to field 19.
constexpr std::string_view werte[] = {"Konto-Nr", "BLZ", "BankName", "KontoInhaber"};
constexpr int felder[] = {17, 19, 20, 21};

std::string pfad(std::string_view wert) { return std::string(bank_schluessel).append(wert); }

} // namespace

// Only a number that rounds to 1 switches it on; 2 is off.
bool bank_schalter(std::string_view wert) { return std::nearbyint(zahlwert(wert)) == 1; }

Bankangaben bank_lesen(Einstellungen& einstellungen) {
    Bankangaben bank;
    bank.eintragen = bank_schalter(einstellungen.reg_lesen(pfad("Visible")));
    for (std::size_t i = 0; i < bank.text1.size(); ++i) bank.text1[i] = einstellungen.reg_lesen(pfad(werte[i]));
    return bank;
}

void bank_speichern(Einstellungen& einstellungen, const Bankangaben& bank) {
    for (std::size_t i = 0; i < bank.text1.size(); ++i)
        einstellungen.reg_schreiben(pfad(werte[i]), bank.text1[i], "REG_SZ");
    einstellungen.reg_schreiben(pfad("Visible"), bank.eintragen ? "1" : "0", "REG_SZ");
}

void bank_eintragen(Arbeitsmappe& mappe, const Bankangaben& bank) {
    for (std::size_t i = 0; i < bank.text1.size(); ++i) {
        // Switched off, the fields are written empty rather than skipped.
        mappe.schreiben(daten(felder[i]), bank.eintragen ? std::string_view(bank.text1[i]) : std::string_view());
    }
}

} // namespace bk
