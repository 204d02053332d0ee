// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "arbeitsmappe/arbeitsmappe.hpp"
#include "feldbox.hpp"

#include <QWidget>

#include <array>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace bk {

// "Rechnungen der Kostenart": the bills of one cost line, a row per bill with its date, issuer,
// number, amount and the period it covers, its part within the settlement period and its receipt.
// The boxes write the workbook's bill fields; the parts and the line's sum come from the core and
// follow every change. Typing into an empty row adds a bill, „Entfernen“ empties its row.
class Rechnungenfenster : public QWidget {
    Q_OBJECT

public:
    Rechnungenfenster(Arbeitsmappe& mappe, int zeile, QWidget* eltern = nullptr);

    int zeile() const { return zeile_; }
    // The box of a bill field of this line.
    Feldbox* box(FeldId f) const;
    // Bill n's part within the period, computed.
    QLineEdit* anteil(int n) const { return anteile_[static_cast<std::size_t>(n)]; }
    // The receipt of bill n as its name, or "kein Beleg".
    QLabel* beleg(int n) const { return belege_[static_cast<std::size_t>(n)]; }
    QPushButton* anhaengen_knopf(int n) const { return anhaengen_[static_cast<std::size_t>(n)]; }
    QPushButton* entfernen_knopf(int n) const { return entfernen_[static_cast<std::size_t>(n)]; }
    // "Summe im Zeitraum …": what the line's amount is now.
    QLabel* summe() const { return summe_; }
    // "Belege aufführen": the statement of costs lists every line's bills (one tick for all lines).
    QCheckBox* auffuehren() const { return auffuehren_; }
    // The bills' errors in red; empty when every bill is right.
    QLabel* meldung() const { return meldung_; }

    // Attaches the file as bill n's receipt; the reason when it cannot (also shown in the window).
    std::optional<QString> beleg_anhaengen(int n, const QString& datei);
    // Empties bill n: all its fields and its receipt.
    void entfernen(int n);

private:
    Feldbox* neue_box(FeldId f);
    void feld_geaendert(FeldId f);
    void aktualisieren();

    Arbeitsmappe& mappe_;
    int zeile_;
    static constexpr std::size_t spalten = 6;
    std::array<std::array<Feldbox*, spalten>, anzahl_rechnungen> zeilen_{};
    std::array<QLineEdit*, anzahl_rechnungen> anteile_{};
    std::array<QLabel*, anzahl_rechnungen> belege_{};
    std::array<QPushButton*, anzahl_rechnungen> anhaengen_{};
    std::array<QPushButton*, anzahl_rechnungen> entfernen_{};
    QLabel* summe_ = nullptr;
    QCheckBox* auffuehren_ = nullptr;
    QLabel* meldung_ = nullptr;
    Arbeitsmappe::Abonnement abonnement_;
    Arbeitsmappe::Abonnement abschluss_;
    bool veraltet_ = false;
};

} // namespace bk
