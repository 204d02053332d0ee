// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "arbeitsmappe/arbeitsmappe.hpp"
#include "mieter/mieterregister.hpp"

#include <array>
#include <optional>
#include <string>

// The tenant register as the register dialog shows it, and its way into the sheets.
namespace bk {

// Name, apartment and living area of one tenant, as typed.
struct Mieterangaben {
    std::string name;
    std::string wohnung;
    std::string flaeche;
    friend bool operator==(const Mieterangaben&, const Mieterangaben&) = default;
};
using Mieterliste = std::array<Mieterangaben, anzahl_blaetter>;

// The register section of sheet k: "Mieter 0" to "Mieter 15".
std::string mieterabschnitt(int k);

// The key beside "Name" that keeps the name exactly as typed. The register is Windows-1252
// for the Windows program, which has no "Ş" and writes "S" for it; this key holds the
// name's UTF-8 bytes in ASCII ("%C5%9E"), and the Windows program ignores it. It is
// empty for a name that Windows-1252 holds as it is.
inline constexpr std::string_view genauer_name_schluessel = "Name-UTF8";

// The name as the register gives it: the exact one of `genau` (as the key holds it) where
// it is stored as `name`; `name` where the exact one is missing or unreadable, or where
// `name` was changed since (by the Windows program) and the exact one no longer becomes it.
std::string registername(std::string_view name, std::string_view genau);

// The exact name as the key holds it: every byte beyond letters, digits and "-._,()&/+"
// as "%" and two hex digits.
std::string genauer_name_kodiert(std::string_view name);

// All values, tenant by tenant, each as "Name", "Wohnung", "m" and the exact name, from
// one state of the register.
Mieterliste mieter_lesen(Mieterregister& verzeichnis);

// Writes all values in the same order, empty ones too, as one change: the register
// holds the old list or the new one, never a mix. Returns why the write failed.
std::optional<Schreibfehler> mieter_schreiben(Mieterregister& verzeichnis, const Mieterliste& mieter);

// Names, apartments and areas into `mieter1`, `Bez` and `wf1` of the 16 sheets, sheet by
// sheet; each write that changes a field runs its recalculation.
void mieter_uebernehmen(Arbeitsmappe& mappe, const Mieterliste& mieter);

// The total of the living areas, each read leniently (an empty or unreadable text is
// 0), added unrounded and written with two decimals once.
std::string gesamtflaeche(const std::array<std::string, anzahl_blaetter>& flaechen);

} // namespace bk
