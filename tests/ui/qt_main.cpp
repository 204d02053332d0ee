// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// The widget tests run without a screen unless one is asked for.
#include "startfenster.hpp"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bk::bilder_laden();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
