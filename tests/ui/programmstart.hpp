// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "hauptfenster.hpp"
#include "testdialoge.hpp"

#include "../hilfen.hpp"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace bk::test {

// The program as a user meets it: a program folder, settings and desktop folders of
// its own, the real register file, and the main window after its start-up. Starting
// again keeps the stores, as the next run of the program would.
class Programmstart : public ::testing::Test {
protected:
    Programmstart() {
        std::filesystem::create_directories(tmp / "programm");
        umgebung = {tmp / "programm" / "betriebskosten", tmp / "config", tmp / "data", ""};
        mieterregister = std::make_unique<Mieterregisterdatei>(umgebung);
    }

    Hauptfenster& fenster() {
        if (!fenster_) {
            fenster_ = std::make_unique<Hauptfenster>(einstellungen, *mieterregister, dialoge, drucker,
                                                      umgebung, [this] { return heute; });
            fenster_->laden();
            fenster_->show();
            aktivieren(fenster_.get());
        }
        return *fenster_;
    }
    void neu_starten() {
        fenster_.reset();
        fenster();
    }

    static void aktivieren(QWidget* w) {
        QApplication::setActiveWindow(w);
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    }
    // Types key by key; characters beyond ASCII arrive as text, as from a German keyboard.
    static void tippen(QWidget* w, const QString& text) {
        for (const QChar c : text) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(w, c.toLatin1());
            } else {
                QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
            }
        }
    }
    // Selects all and deletes it, as the user empties a box.
    static void leeren(QLineEdit* box) {
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
    }
    // Types into a box and leaves it, as the user does.
    static void eingeben(QLineEdit* box, const QString& text) {
        aktivieren(box->window());
        box->setFocus(Qt::TabFocusReason);
        leeren(box);
        tippen(box, text);
        box->clearFocus();
    }
    void menue(const char* name) {
        QAction* eintrag = fenster().findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_TRUE(eintrag) << name;
        eintrag->trigger();
    }
    // A window of the program beside the main window, by its name.
    template <typename T> static T* fenster_namens(const char* name) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String(name)) return qobject_cast<T*>(w);
        }
        return nullptr;
    }
    // Opens such a window from the menu, as the user does.
    template <typename T> T& oeffnen(const char* menueeintrag, const char* name) {
        menue(menueeintrag);
        T* w = fenster_namens<T>(name);
        EXPECT_TRUE(w && w->isVisible()) << name;
        return *w;
    }
    template <typename T> static T* teil(QWidget* fenster, const QString& name) {
        T* t = fenster->findChild<T*>(name);
        EXPECT_TRUE(t) << name.toStdString();
        return t;
    }
    QString feld(FeldId f) { return QString::fromStdString(fenster().mappe().lesen(f)); }

    TempOrdner tmp;
    // The day the program takes for today.
    std::chrono::year_month_day heute{std::chrono::year{2026}, std::chrono::March, std::chrono::day{1}};
    Umgebung umgebung;
    Testeinstellungen einstellungen;
    Testdialoge dialoge;
    Testdrucker drucker;
    std::unique_ptr<Mieterregisterdatei> mieterregister;
    std::unique_ptr<Hauptfenster> fenster_;
};

} // namespace bk::test
