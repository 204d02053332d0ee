// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "arbeitsmappe/arbeitsmappe.hpp"
#include "dialoge.hpp"
#include "einstellungen/bankdaten.hpp"
#include "einstellungen/einstellungen.hpp"

#include <QWidget>

#include <array>

class QCheckBox;
class QLineEdit;

namespace bk {

// The bank details dialog "Bankdaten": account, bank code, bank and account holder,
// kept in the settings store, and whether they go into the main window at every start.
// Closing it with the close box discards it with what was typed.
class Bankdialog : public QWidget {
    Q_OBJECT

public:
    Bankdialog(Einstellungen& einstellungen, Arbeitsmappe& mappe, Dialoge& dialoge,
               QWidget* eltern = nullptr);

    // Fills the dialog from the settings store, then enters the details into the main
    // window, or empties its four bank fields when they are not to be entered.
    void bank_load();

    // Fills the dialog from the settings store and leaves the main window alone.
    void gespeichertes_zeigen();

    Bankangaben angaben() const;

private:
    // A write that failed is reported, and the dialog stays open with what was typed.
    void speichern();

    Einstellungen& einstellungen_;
    Arbeitsmappe& mappe_;
    Dialoge& dialoge_;
    std::array<QLineEdit*, 4> angaben_{};
    QCheckBox* beim_start_eintragen_ = nullptr;
};

} // namespace bk
