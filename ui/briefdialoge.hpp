// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "seiten/seitenart.hpp"
#include "einstellungen/vermieter.hpp"

#include <QDialog>

#include <array>
#include <vector>

class QCheckBox;
class QDateEdit;
class QLineEdit;

namespace bk {

// "Vermieter": who writes the cover letter, with address, telephone, e-mail and the place the
// letter is dated in.
class Vermieterdialog : public QDialog {
    Q_OBJECT

public:
    Vermieterdialog(const Vermieter& vermieter, QWidget* eltern = nullptr);
    Vermieter vermieter() const;
    QLineEdit* feld(std::size_t n) const { return felder_[n]; }

private:
    std::array<QLineEdit*, 6> felder_{};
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
