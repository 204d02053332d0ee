// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include <string_view>

namespace bk {

// The program's name. It titles message boxes that have no title of their own,
// opens the invoice body and names the file type.
#define BK_PROGRAMMNAME "Betriebskostenabrechnung"
inline constexpr std::string_view programmtitel = BK_PROGRAMMNAME;

// The start window's large title, which printed invoices repeat in their last line.
inline constexpr std::string_view starttitel = BK_PROGRAMMNAME " " BK_VERSION;

// The fixed captions of the main window that the settlement file and the invoice
// repeat, trailing blanks included. Other indices give the empty text.
constexpr std::string_view label1(int n) {
    switch (n) {
    case 0: return "Gesamtwohnfläche";
    case 1: return "Grundsteuer";
    case 2: return "Versicherung";
    case 10: return "Kontoinhaber ";
    case 38: return "Gesamt ";
    case 42: return "Preis m³ Kalt";
    case 43: return "Preis m³ Warm";
    case 195: return "Zeitraum";
    case 322: return "BLZ/BIC";
    case 323: return "Bank ";
    case 326: return "KNT/IBAN";
    case 327: return "Zahlungsziel ";
    default: return "";
    }
}

} // namespace bk

#include <string>

namespace bk {

// Where the building's address is kept in the settings store.
inline constexpr std::string_view objekt_schluessel = "HKEY_CURRENT_USER\\Software\\Wohnumlagen\\Objekt\\";

// The object designation: the main window's title and the second header line of
// every invoice.
inline std::string objektbezeichnung(std::string_view adresse) {
    return std::string("Betriebskostenabrechnung für Objekt ").append(adresse);
}

} // namespace bk
