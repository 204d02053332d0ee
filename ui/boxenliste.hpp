// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "feldbox.hpp"
#include "modell/feldtabelle.hpp"

#include <QString>

#include <functional>
#include <vector>

class QGroupBox;
class QLabel;
class QVariant;
class QWidget;

namespace bk {

// Menus and tabs take "&" as a mnemonic marker.
QString ohne_kuerzel(QString text);
// A frame of the main window with its caption and object name.
QGroupBox* rahmen(const QString& titel, const QString& name);
// Sets a property the main window's style sheet selects on, and restyles the widget when it changed.
void stileigenschaft(QWidget* w, const char* name, const QVariant& wert);
// What a screen reader says of a field besides its name: whether it is computed now, and
// its tool tip.
QString zugangsbeschreibung(FeldId f, Berechnung art);
// A caption; `fuer` is the box it names.
QLabel* beschriftung(const QString& text, QWidget* fuer = nullptr);

// Amounts in the building block need no more room than this.
constexpr int betragsbreite = 70;

template <typename Layout> Layout* eng(Layout* layout) {
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(3);
    return layout;
}

// The boxes of the main window, one per field of the building's costs and of the sheets,
// found by their field; and the order in which Tab visits the boxes and buttons.
class Boxenliste {
public:
    // `melden` shows a short text in the main window's status line.
    Boxenliste(Arbeitsmappe& mappe, std::function<void(const QString&)> melden);

    Feldbox* box(FeldId f) const;
    // The box of field f in the field's colour, with its tool tip, limit and accessible name;
    // it joins the tab order.
    Feldbox* neue_box(FeldId f);
    // A further control that Tab visits next.
    void folge(QWidget* w) { tabfolge_.push_back(w); }
    const std::vector<QWidget*>& tabfolge() const { return tabfolge_; }

    // What a screen reader announces for a field: its caption and, on a sheet, the sheet.
    QString zugangsname(FeldId f) const;
    void zugangsname_setzen(FeldId f);
    // The field's error as its tool tip and a red frame, or its tool tip when it is fine.
    void feldfehler_zeigen(FeldId f);
    // A free text with a length limit: its tool tip names the limit and the characters still free;
    // while the user types in it, the status bar says how many still fit.
    void zeichenplatz_zeigen(FeldId f);
    // The least widths of the boxes, from their length limits and contents.
    void breiten_setzen();

private:
    Arbeitsmappe& mappe_;
    std::function<void(const QString&)> melden_;
    std::vector<Feldbox*> boxen_;
    std::vector<QWidget*> tabfolge_;
};

} // namespace bk
