// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "modell/feldtabelle.hpp"

#include <QColor>
#include <QString>

#include <string_view>

// How each field of the main window looks before any data arrives: its background,
// tool tip, length limit and whether the user may type into it, all as the field
// table says.
namespace bk {

// The program's texts are UTF-8.
inline QString qtext(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

Feldfarbe feldfarbe(FeldId f);
QColor farbwert(Feldfarbe farbe);
// The name under which the window's style sheet knows the colour.
QString farbname(Feldfarbe farbe);

QString tooltip(FeldId f);

// 0: no limit.
int laengengrenze(FeldId f);

// Fields the program computes (some of them the user may still overwrite).
bool berechnet(FeldId f);

// What the field is called for a person, as a screen reader announces it: its
// caption with the unit. A tenant sheet's field names its sheet separately.
QString feldbeschriftung(FeldId f);

// The window's colours: the design colours, or grey when the colour switch is set.
struct Farbschema {
    QColor fenster;
    QColor blatt;
};
Farbschema entwurfsfarben();
Farbschema graue_farben();

} // namespace bk
