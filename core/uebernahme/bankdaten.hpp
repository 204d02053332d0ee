// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "settings/bankdaten.hpp"
#include "workbook/arbeitsmappe.hpp"

// The stored bank details in a settlement: the settings know nothing of settlements, and the
// workbook nothing of the settings.
namespace bk {

// When the switch is set, the details go into `daten(17)`, `daten(19)`, `daten(20)` and
// `daten(21)`; otherwise these four are emptied. Each write runs its recalculation.
void bank_eintragen(Arbeitsmappe& mappe, const Bankangaben& bank);

} // namespace bk
