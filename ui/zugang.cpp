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

// Whether the class is one of ours built directly on a plain widget. A box of ours (a line
// edit, a combo box) is a window too while it has no parent yet; asked about then, it must
// still get the toolkit's own interface, or it stays a mere frame without text or value,
// as the interface is kept for the object's life.
bool auf_blankem_widget(const QObject* objekt) {
    const QMetaObject* klasse = objekt->metaObject();
    while (klasse && QLatin1String(klasse->className()).startsWith(QLatin1String("bk::")))
        klasse = klasse->superClass();
    return klasse == &QWidget::staticMetaObject;
}

QAccessibleInterface* fensterrolle(const QString& klasse, QObject* objekt) {
    auto* fenster = qobject_cast<QWidget*>(objekt);
    if (!fenster || !fenster->isWindow() || !klasse.startsWith(QLatin1String("bk::"))) return nullptr;
    if (!auf_blankem_widget(fenster)) return nullptr;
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
