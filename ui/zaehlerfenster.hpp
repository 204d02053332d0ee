// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "arbeitsmappe/arbeitsmappe.hpp"
#include "feldbox.hpp"

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;

namespace bk {

// "Zähler": the water meters of one tenant sheet, a row per meter with its kind, number, readings
// and an exchange, and the building's main meter. The boxes write the workbook's meter fields;
// the consumption of each meter, the sheet's cold and warm water and the main meter's comparison
// come from the core and follow every change.
class Zaehlerfenster : public QWidget {
    Q_OBJECT

public:
    Zaehlerfenster(Arbeitsmappe& mappe, int blatt, QWidget* eltern = nullptr);

    int blatt() const { return blatt_; }
    // The box of a meter field of this sheet, or of the main meter.
    Feldbox* box(FeldId f) const;
    // Meter n's consumption, computed.
    QLineEdit* verbrauch(int n) const { return verbrauch_[static_cast<std::size_t>(n)]; }
    // "Kaltwasser … m³, Warmwasser … m³": what the sheet's consumption is now.
    QLabel* summe() const { return summe_; }
    // The meters' errors in red; empty when every reading can be right.
    QLabel* meldung() const { return meldung_; }
    // The main meter against the flats.
    QLabel* vergleich() const { return vergleich_; }

private:
    Feldbox* neue_box(FeldId f);
    void feld_geaendert(FeldId f);
    void aktualisieren();

    Arbeitsmappe& mappe_;
    int blatt_;
    static constexpr std::size_t spalten = 8;
    std::array<std::array<Feldbox*, spalten>, anzahl_zaehler> zeilen_{};
    std::array<QLineEdit*, anzahl_zaehler> verbrauch_{};
    std::array<Feldbox*, 2> haupt_{};
    QLabel* summe_ = nullptr;
    QLabel* meldung_ = nullptr;
    QLabel* vergleich_ = nullptr;
    Arbeitsmappe::Abonnement abonnement_;
    Arbeitsmappe::Abonnement abschluss_;
    bool veraltet_ = false;
};

} // namespace bk
