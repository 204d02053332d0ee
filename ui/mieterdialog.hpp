// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "arbeitsmappe/arbeitsmappe.hpp"
#include "dialoge.hpp"
#include "mieter/mieterdaten.hpp"
#include "mieter/mieterregister.hpp"

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;

namespace bk {

// The tenant register dialog "Mieterdaten": name, apartment and living area of the 16
// tenants. While the user edits the areas, their total goes into the main window's
// total living area at once. The dialog has no close box; it is only ever hidden, by
// "Daten speichern" or "Abbrechen".
class Mieterdialog : public QWidget {
    Q_OBJECT

public:
    // `label3` is the main window's label whose caption the dialog repeats (in a label
    // below its visible area).
    Mieterdialog(Mieterregister& verzeichnis, Arbeitsmappe& mappe, Dialoge& dialoge, const QLabel* label3,
                 QWidget* eltern = nullptr);

    // Fills the 48 boxes from the register. An area box whose text changes updates the
    // total.
    void daten_lesen();

    // What the boxes hold.
    Mieterliste angaben() const;

signals:
    // The register has been written; the sheets should take it over. A write that failed
    // is reported, and the dialog stays open with what was typed.
    void gespeichert();
    // The dialog has hidden itself.
    void verlassen();

protected:
    void showEvent(QShowEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void flaeche_geaendert();
    void speichern();
    void abbrechen();

    Mieterregister& verzeichnis_;
    Arbeitsmappe& mappe_;
    Dialoge& dialoge_;
    const QLabel* hinweis_hauptfenster_;
    std::array<QLineEdit*, anzahl_blaetter> namen_{};
    std::array<QLineEdit*, anzahl_blaetter> wohnungen_{};
    std::array<QLineEdit*, anzahl_blaetter> flaechen_{};
    QLineEdit* gesamtflaeche_ = nullptr;
    QLabel* hinweis_ = nullptr;
    QLabel* programmtitel_ = nullptr;
};

} // namespace bk
