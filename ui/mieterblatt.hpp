// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "boxenliste.hpp"

#include <QObject>

class QCheckBox;
class QFontMetrics;
class QGroupBox;
class QPushButton;
class QWidget;

namespace bk {

// One tenant sheet of the main window, sixteen of them behind the tabs: the tenant, the
// costs of the flat, heating, water and prepayments, and its buttons. Its boxes go into the
// main window's `Boxenliste`.
class Mieterblatt : public QObject {
    Q_OBJECT

public:
    Mieterblatt(Arbeitsmappe& mappe, Boxenliste& boxen, int blatt);

    // The sheet's page behind its tab; `schrift` measures the room between its groups.
    QWidget* aufbauen(const QFontMetrics& schrift);
    QGroupBox* rahmen() const { return rahmen_; }

    // What a change of field f shows on this sheet: the tenant's name in the frame and in
    // what a screen reader announces, the dates' errors, the consumption from meters, the ticks.
    void feld_geaendert(FeldId f);

signals:
    // "Druckvorschau" and "Zählerstände …" of the sheet.
    void vorschau_gewuenscht(int blatt);
    void zaehler_gewuenscht(int blatt);

private:
    // The sheet's buttons and the prepayment tick, named with the sheet's tab title, so that
    // each of the sixteen says which sheet it belongs to.
    void knoepfe_benennen();
    // A red frame and the error as tool tip on the sheet's date fields and the period,
    // and the months computed or typed, as the sheet's dates say.
    void mietzeit_zeigen();
    // While the program splits the heating costs, the heating bill is computed: greyed,
    // in the colour of computed fields and announced so.
    void heizrech_darstellen();
    // Consumption from meter readings is computed and locked; while a reading is wrong,
    // the consumption and the amounts from it are empty and marked.
    void verbrauch_zeigen();
    // A tick that mirrors a field holding "1" or nothing.
    QCheckBox* haken(Name n, const QString& name, const QString& text);

    Arbeitsmappe& mappe_;
    Boxenliste& boxen_;
    int blatt_;
    QGroupBox* rahmen_ = nullptr;
    QCheckBox* messdienst_ = nullptr;
    QCheckBox* anpassung_ = nullptr;
    QPushButton* druckknopf_ = nullptr;
    QPushButton* zaehlerknopf_ = nullptr;
};

} // namespace bk
