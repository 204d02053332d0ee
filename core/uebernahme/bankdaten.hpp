// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "arbeitsmappe/arbeitsmappe.hpp"
#include "einstellungen/bankdaten.hpp"

#include <optional>

// The stored bank details in a settlement: the settings know nothing of settlements, and the
// workbook nothing of the settings.
namespace bk {

// When the switch is set, the details go into `daten(17)`, `daten(19)`, `daten(20)` and
// `daten(21)`; otherwise these four are emptied. Each write runs its recalculation.
void bank_eintragen(Arbeitsmappe& mappe, const Bankangaben& bank);

// The settlement's four details, to be offered as the stored ones: only while the stored ones
// go into every new settlement (the switch) and the settlement's, not all empty, differ from
// them, as after a correction typed into the main window. Nothing otherwise.
std::optional<Bankangaben> bank_abweichend(const Arbeitsmappe& mappe, const Bankangaben& gespeichert);

} // namespace bk
