// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "arbeitsmappe/arbeitsmappe.hpp"
#include "feldbox.hpp"

#include <QWidget>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace bk {

// "Lohnanteile (§ 35a EStG)": per cost line the labour in it without material, and whether it is
// tradesmen's work or a household service; below, what each tenant's statement under § 35a EStG
// will certify, and in red what is wrong with the labour entered. The boxes write the workbook's
// fields; everything else comes from the core and follows every change.
class Lohnfenster : public QWidget {
    Q_OBJECT

public:
    explicit Lohnfenster(Arbeitsmappe& mappe, QWidget* eltern = nullptr);

    Feldbox* lohn(int zeile) const { return zeilen_[static_cast<std::size_t>(zeile)].lohn; }
    QCheckBox* handwerker(int zeile) const { return zeilen_[static_cast<std::size_t>(zeile)].handwerker; }
    // Whether cost line z has a row: a line with a caption, an amount or labour.
    bool zeigt_zeile(int zeile) const;
    // Sheet k's certified amounts, "898,35"; empty while the sheet has no tenant.
    QString haushaltsnah(int k) const;
    QString handwerkerleistung(int k) const;
    bool zeigt_blatt(int k) const;
    QLabel* meldung() const { return meldung_; }

private:
    void feld_geaendert(FeldId f);
    void aktualisieren();

    Arbeitsmappe& mappe_;
    struct Zeile {
        QLabel* name = nullptr;
        QLineEdit* betrag = nullptr;
        Feldbox* lohn = nullptr;
        QCheckBox* handwerker = nullptr;
    };
    std::array<Zeile, 16> zeilen_{};
    struct Mieter {
        QLabel* name = nullptr;
        QLineEdit* haushaltsnah = nullptr;
        QLineEdit* handwerker = nullptr;
    };
    std::array<Mieter, anzahl_blaetter> mieter_{};
    QLabel* meldung_ = nullptr;
    Arbeitsmappe::Abonnement abonnement_;
    Arbeitsmappe::Abonnement abschluss_;
};

} // namespace bk
