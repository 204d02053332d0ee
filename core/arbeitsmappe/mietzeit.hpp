// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "arbeitsmappe/arbeitsmappe.hpp"
#include "modell/zeiten.hpp"

#include <string>
#include <vector>

// The tenancies of the workbook's sheets, read from its one result (`Arbeitsmappe::auswertung`).
namespace bk {

// Whether the sheet has a move-in or move-out date, so that the program computes its months
// instead of taking them as typed.
bool monate_berechnet(const Arbeitsmappe& mappe, int blatt);

Mietzeitangabe mietzeit(const Arbeitsmappe& mappe, int blatt);

// The error shown on a field: a date that cannot be read, lies outside the period or
// before the move-in, a period that cannot be read, or an IBAN that is none. Empty when the
// field is fine.
std::string feldfehler(const Arbeitsmappe& mappe, FeldId f);

// How a field that is fine was read, for its tool tip: the period as dates, "Gelesen als
// 01.01.2025 - 31.12.2025 (365 Tage)"; empty for other fields.
std::string feldhinweis(const Arbeitsmappe& mappe, FeldId f);

// The vacancy of every flat, with the heating part of a flat without a tenant while the program
// splits the heating costs.
Leerstand leerstand(const Arbeitsmappe& mappe);

std::vector<Ueberschneidung> ueberschneidungen(const Arbeitsmappe& mappe);

} // namespace bk
