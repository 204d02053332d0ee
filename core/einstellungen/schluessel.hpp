// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include <string>
#include <string_view>

// Every place the program keeps a setting, in the store's key tree. A path that ends in a
// backslash names its key's default value.
namespace bk::schluessel {

inline constexpr std::string_view wurzel = "HKEY_CURRENT_USER\\Software\\Wohnumlagen\\";

// The settlement file saved last.
inline constexpr std::string_view datei = "HKEY_CURRENT_USER\\Software\\Wohnumlagen\\datei\\";
// The colour switch: any text makes the main window grey.
inline constexpr std::string_view farbe = "HKEY_CURRENT_USER\\Software\\Wohnumlagen\\Farbe\\";
// The building's address, behind "Betriebskostenabrechnung für Objekt ".
inline constexpr std::string_view objekt = "HKEY_CURRENT_USER\\Software\\Wohnumlagen\\Objekt\\";
// The program of an outdated ".abr" association whose replacement the user declined.
inline constexpr std::string_view verknuepfung_abgelehnt =
    "HKEY_CURRENT_USER\\Software\\Wohnumlagen\\Dateiendung\\Abgelehnt";
// The settlements opened or saved last: the values "Datei1" (the newest) to "Datei5".
inline constexpr std::string_view zuletzt = "HKEY_CURRENT_USER\\Software\\Wohnumlagen\\Zuletzt\\";

// The landlord's bank details: a key with five values.
inline constexpr std::string_view bank = "HKEY_CURRENT_USER\\Software\\Wohnumlagen\\Bank\\";
inline constexpr std::string_view bank_konto = "Konto-Nr";
inline constexpr std::string_view bank_blz = "BLZ";
inline constexpr std::string_view bank_name = "BankName";
inline constexpr std::string_view bank_inhaber = "KontoInhaber";
inline constexpr std::string_view bank_eintragen = "Visible";

// The landlord as the cover letter names him: a key with six values.
inline constexpr std::string_view vermieter = "HKEY_CURRENT_USER\\Software\\Wohnumlagen\\Vermieter\\";
// Which pages "Alle Abrechnungen drucken …" puts in, their words separated by commas.
inline constexpr std::string_view seitenwahl = "HKEY_CURRENT_USER\\Software\\Wohnumlagen\\Seiten\\";

// The path of a value below a key.
inline std::string wert(std::string_view schluessel, std::string_view name) {
    return std::string(schluessel).append(name);
}

} // namespace bk::schluessel
