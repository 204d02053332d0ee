// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "hauptfenster.hpp"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>

#include <vector>

namespace bk::test {

// Every item of the main window's menus and of its menu bar, each triggered once, but ending
// the program and changing the desktop's file association; then the first sheet's
// "Druckvorschau" and "Zählerstände …" and the first cost line's bills. So every window the program has is
// opened, also one added later.
inline void alle_fenster_oeffnen(Hauptfenster& fenster) {
    const QSet<QString> ausgenommen = {QStringLiteral("ende"), QStringLiteral("datend")};
    std::vector<QAction*> eintraege;
    for (QAction* a : fenster.menuBar()->actions()) {
        if (a->menu()) {
            for (QAction* b : a->menu()->actions())
                eintraege.push_back(b);
        } else {
            eintraege.push_back(a);
        }
    }
    for (QAction* a : eintraege) {
        if (a->isEnabled() && !a->isSeparator() && !ausgenommen.contains(a->objectName())) a->trigger();
    }
    for (const QString& name : {QStringLiteral("Command1(0)"), QStringLiteral("Zaehlerknopf(0)"),
                                QStringLiteral("rechnungen(0)")}) {
        for (QPushButton* knopf : fenster.findChildren<QPushButton*>(name))
            knopf->click();
    }
}

// The program's windows, shown or hidden: its top-level windows and dialogs, no menus or tool tips.
inline std::vector<QWidget*> alle_fenster() {
    std::vector<QWidget*> fenster;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog) fenster.push_back(w);
    }
    return fenster;
}

} // namespace bk::test
