// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "zugang.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialog>
#include <QMainWindow>
#include <QWidget>

namespace bk {
namespace {

constexpr const char* dialog_eigenschaft = "bk_dialog";

QAccessibleInterface* fensterrolle(const QString& klasse, QObject* objekt) {
    auto* fenster = qobject_cast<QWidget*>(objekt);
    if (!fenster || !fenster->isWindow() || !klasse.startsWith(QLatin1String("bk::"))) return nullptr;
    if (qobject_cast<QMainWindow*>(fenster) || qobject_cast<QDialog*>(fenster)) return nullptr;
    const bool dialog = fenster->property(dialog_eigenschaft).toBool();
    return new QAccessibleWidget(fenster, dialog ? QAccessible::Dialog : QAccessible::Window);
}

} // namespace

void fensterrollen_melden() {
    static const bool gemeldet = [] {
        QAccessible::installFactory(fensterrolle);
        return true;
    }();
    (void)gemeldet;
}

void als_dialog(QWidget* fenster) {
    fenster->setProperty(dialog_eigenschaft, true);
}

} // namespace bk
