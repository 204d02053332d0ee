// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "darstellung.hpp"

namespace bk {

// Turns a field's entry in the field table into what the window needs: colour, tool tip, length
// limit and caption. These are lookups without a workbook, so they do not depend on the settlement
// that is open.
Feldfarbe feldfarbe(FeldId f) {
    return feldart(f).farbe;
}

// Turquoise leaves the switch for the last return, which also answers a value outside the
// enumeration; without a default, the compiler can warn of a colour left out.
QColor farbwert(Feldfarbe farbe) {
    switch (farbe) {
    case Feldfarbe::gruen:
        return {192, 255, 192};
    case Feldfarbe::gelb:
        return {255, 255, 192};
    case Feldfarbe::rot:
        return {255, 192, 192};
    case Feldfarbe::blau:
        return {192, 192, 255};
    case Feldfarbe::tuerkis:
        break;
    }
    return {192, 255, 255};
}

// Built like farbwert, so a value outside the enumeration gets the name that matches its colour
// there.
QString farbname(Feldfarbe farbe) {
    switch (farbe) {
    case Feldfarbe::gruen:
        return QStringLiteral("gruen");
    case Feldfarbe::gelb:
        return QStringLiteral("gelb");
    case Feldfarbe::rot:
        return QStringLiteral("rot");
    case Feldfarbe::blau:
        return QStringLiteral("blau");
    case Feldfarbe::tuerkis:
        break;
    }
    return QStringLiteral("tuerkis");
}

QString tooltip(FeldId f) {
    return qtext(feldart(f).tooltip);
}

int laengengrenze(FeldId f) {
    return feldart(f).laengengrenze;
}

bool berechnet(FeldId f) {
    return feldart(f).berechnung != Berechnung::eingabe;
}

QString feldbeschriftung(FeldId f) {
    // The caption beside the box stands after the number of persons; heard alone, it
    // has to say what the box holds.
    if (f.name == Name::personen_neu) return QStringLiteral("Anzahl der Personen ab dem Tag");
    return qtext(beschriftung(f));
}

Farbschema entwurfsfarben() {
    return {{237, 180, 101}, {255, 192, 128}};
}
Farbschema graue_farben() {
    return {{192, 192, 192}, {192, 192, 192}};
}

} // namespace bk
