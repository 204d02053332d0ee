// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "arbeitsmappe/arbeitsmappe.hpp"

#include <QComboBox>

namespace bk {

// The choice of a cost line's distribution key, mirroring `schluessel(z)`: choosing writes the
// field once ("" for the living area, so that a settlement by area stays as it was), and a change
// of the field from elsewhere (a file, another window) shows in the choice. A text that names no
// key shows as no choice.
class Schluesselwahl : public QComboBox {
    Q_OBJECT

public:
    Schluesselwahl(Arbeitsmappe& mappe, int zeile, QWidget* eltern = nullptr);

    int zeile() const { return zeile_; }
    // Another cost line: the choice shows its key from now on.
    void zeile_setzen(int zeile);
    // Names the choice after the line for a screen reader: "Umlageschlüssel Müllabfuhr".
    void benennen(const QString& zeilenname);

private:
    void anzeigen();

    Arbeitsmappe& mappe_;
    int zeile_;
    Arbeitsmappe::Abonnement abonnement_;
};

// The name of cost line z (0 to 15) as the landlord knows it: "Grundsteuer", "Versicherung", the
// caption of the line, or "Kostenzeile 7" while it has none.
QString kostenzeilenname(const Arbeitsmappe& mappe, int zeile);

} // namespace bk
