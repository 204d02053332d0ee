// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// The widget tests run without a screen unless one is asked for.
#include "startfenster.hpp"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // What the toolkit keeps of its own (the file dialog's history, for one) goes to a
    // home of the run's own, never to the user's.
    const QTemporaryDir heim;
    if (!heim.isValid()) return 1;
    qputenv("HOME", heim.path().toLocal8Bit());
    for (const char* ordner : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
        qputenv(ordner, (heim.path() + QLatin1Char('/') + QLatin1String(ordner)).toLocal8Bit());
    }
    // No printer of the machine: the printing system is asked at a place where none answers.
    qputenv("CUPS_SERVER", (heim.path() + QStringLiteral("/kein-cups")).toLocal8Bit());
    QApplication app(argc, argv);
    bk::bilder_laden();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
