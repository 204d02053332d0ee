// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "arbeitsmappe/heizabrechnung.hpp"

#include "modell/berechnung.hpp"

namespace bk {

bool heizung_verteilt(const Arbeitsmappe& mappe) {
    return !mappe.lesen(heizung(Heizangabe::heizung_verteilen)).empty();
}

Berechnung berechnung(const Arbeitsmappe& mappe, FeldId f) {
    if (f.name == Name::heizrech && heizung_verteilt(mappe)) return Berechnung::nur_anzeige;
    return feldart(f).berechnung;
}

bool wirkt_auf_heizung(FeldId f) {
    switch (f.name) {
    case Name::heizung:
    case Name::einheiten:
    // The warm water's m³, while it is split with the heating.
    case Name::warm:
    case Name::wf1:
    case Name::einzug:
    case Name::auszug:
    // Whether a flat is let, for how many months, and which sheets share a flat.
    case Name::monateM:
    case Name::mieter1:
    case Name::Bez:
        return true;
    case Name::daten:
        return f.index == 0 || f.index == 16;
    default:
        return false;
    }
}

bool hat_wohnung(const Arbeitsmappe& mappe, int k) {
    return hat_wohnung(mappe.auswertung()->modell.blaetter.at(static_cast<std::size_t>(k)));
}

std::string blattname(const Arbeitsmappe& mappe, int k) {
    return blattname(mappe.auswertung()->modell.blaetter.at(static_cast<std::size_t>(k)));
}

Heizungsstand heizungsabrechnung(const Arbeitsmappe& mappe) {
    return mappe.auswertung()->ergebnis.heizung;
}

} // namespace bk
