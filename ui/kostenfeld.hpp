// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "boxenliste.hpp"

#include <array>
#include <functional>

class QLabel;
class QPushButton;
class QWidget;

namespace bk {

class Schluesselwahl;

// The building's costs above the sheets ("Grund-Kosten"): area, tax, insurance, water prices,
// the further cost lines with their captions and keys, period, due date and bank account.
// Its boxes go into the main window's `Boxenliste`.
class Kostenfeld {
public:
    Kostenfeld(Arbeitsmappe& mappe, Boxenliste& boxen);

    QWidget* aufbauen();
    // The key of cost line z (0 to 15) beside its amount.
    Schluesselwahl* wahl(int zeile) const { return wahlen_[static_cast<std::size_t>(zeile)]; }
    // "Alle Beträge in Euro mit Dezimalkomma", below the water prices.
    QLabel* betragshinweis() const { return betragshinweis_; }
    // The caption of further cost line k changed: its amount and key are announced with it.
    void kostenart_benannt(int k);
    // The small button beside the amount of cost line z that opens its bills.
    QPushButton* rechnungsknopf(int zeile) const {
        return rechnungsknoepfe_[static_cast<std::size_t>(zeile)];
    }
    // Called with the cost line whose bills the user wants to see.
    std::function<void(int)> rechnungen_gewuenscht;

private:
    // The key beside the amount of cost line z.
    QWidget* neue_wahl(int zeile);
    // The button to the bills beside the amount of cost line z.
    QWidget* neuer_rechnungsknopf(int zeile);
    // While cost line z has bills its amount is their sum: the box shows it and takes no keys.
    void betrag_sperren(int zeile);

    Arbeitsmappe& mappe_;
    Boxenliste& boxen_;
    std::array<Schluesselwahl*, 16> wahlen_{};
    QLabel* betragshinweis_ = nullptr;
    std::array<QPushButton*, 16> rechnungsknoepfe_{};
    Arbeitsmappe::Abonnement abonnement_;
};

} // namespace bk
