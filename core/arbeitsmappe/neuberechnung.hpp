// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "arbeitsmappe/arbeitsmappe.hpp"

#include <string>
#include <vector>

// The computed fields against their inputs. A settlement file stores computed values, and a
// load takes them as they stand, as the Windows program does; a file changed with a text
// editor then holds results that no longer follow from its inputs.
namespace bk {

// A computed field whose text does not follow from the inputs.
struct Abweichung {
    FeldId feld;
    std::string gespeichert; // what the field holds
    std::string berechnet;   // what the inputs give
    friend bool operator==(const Abweichung&, const Abweichung&) = default;
};

// Every computed field whose value differs from what the inputs give, in the order of the
// fields. The inputs are replayed into a fresh workbook in the order a load writes them,
// so the workbook's own recalculation computes the results; a computed field the user
// has typed over (it differs from what its own fields give) stays typed over there and
// is no finding. Texts of the same value ("" and "0,00") do not differ.
std::vector<Abweichung> abweichungen(const Arbeitsmappe& mappe);

// The computed fields the user has typed over (a water bill from the supplier's figures, an
// invoice amount): what each holds, and what its own fields give.
std::vector<Abweichung> ueberschriebene(const Arbeitsmappe& mappe);

// Writes the recomputed values into the workbook, each write running its recalculation;
// what the user has typed over stays. Afterwards `abweichungen` finds nothing.
void alles_neu_berechnen(Arbeitsmappe& mappe);

} // namespace bk
