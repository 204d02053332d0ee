// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "zugang.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace bk {
namespace {

QAccessibleInterface* fensterrolle(const QString& klasse, QObject* objekt) {
    auto* fenster = qobject_cast<QWidget*>(objekt);
    if (!fenster || !fenster->isWindow()) return nullptr;
    if (klasse == QLatin1String("bk::Mieterdialog") || klasse == QLatin1String("bk::Bankdialog")) {
        return new QAccessibleWidget(fenster, QAccessible::Dialog);
    }
    if (klasse == QLatin1String("bk::Wasserrechner") || klasse == QLatin1String("bk::Vorschaufenster") ||
        klasse == QLatin1String("bk::Startfenster") || klasse == QLatin1String("bk::Heizungsfenster")) {
        return new QAccessibleWidget(fenster, QAccessible::Window);
    }
    return nullptr;
}

} // namespace

void fensterrollen_melden() {
    static const bool gemeldet = [] {
        QAccessible::installFactory(fensterrolle);
        return true;
    }();
    (void)gemeldet;
}

} // namespace bk
