// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "arbeitsmappe/arbeitsmappe.hpp"

#include <QWidget>

class QPlainTextEdit;

namespace bk {

// "Leerstand": per flat the days of the period that no tenant rents and their share of
// the building costs, which the landlord bears; kept up to date while it is open.
class Leerstandfenster : public QWidget {
    Q_OBJECT

public:
    explicit Leerstandfenster(Arbeitsmappe& mappe, QWidget* eltern = nullptr);

    QString text() const;

private:
    void aktualisieren();

    Arbeitsmappe& mappe_;
    QPlainTextEdit* text_ = nullptr;
    Arbeitsmappe::Abonnement abonnement_;
};

} // namespace bk
