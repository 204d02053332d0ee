// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "einstellungen/vermieter.hpp"
#include "seiten/seitenart.hpp"

#include <QDialog>

#include <array>
#include <vector>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;

namespace bk {

// "Vermieter": who writes the cover letter, with address, telephone, e-mail and the place the
// letter is dated in. Beside each box, how many of the characters the letter holds are used; below,
// the same for the sender line above the address. What is longer the letter shortens.
class Vermieterdialog : public QDialog {
    Q_OBJECT

public:
    Vermieterdialog(const Vermieter& vermieter, QWidget* eltern = nullptr);
    Vermieter vermieter() const;
    QLineEdit* feld(std::size_t n) const { return felder_[n]; }
    QLabel* zaehler(std::size_t n) const { return zaehler_[n]; }
    QLabel* absenderzaehler() const { return absender_; }

private:
    void zaehlen();

    std::array<QLineEdit*, 6> felder_{};
    std::array<QLabel*, 6> zaehler_{};
    QLabel* absender_ = nullptr;
};

// "Seiten wählen": a tick per page of the page table and the date.
class Seitendialog : public QDialog {
    Q_OBJECT

public:
    Seitendialog(const std::vector<Seitenart>& seiten, const Datum& datum, QWidget* eltern = nullptr);
    std::vector<Seitenart> seiten() const;
    Datum datum() const;

private:
    std::vector<QCheckBox*> haken_;
    QDateEdit* datum_;
};

} // namespace bk
