// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "startfenster.hpp"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace bk {
namespace {

TEST(Startfenster, KlickAufDieFlaecheUebergibtGenauEinmal) {
    int uebergaben = 0;
    Startfenster start([&] { ++uebergaben; });
    start.show();
    EXPECT_EQ(start.size(), QSize(397, 398));
    QTest::mouseClick(start.findChild<QLabel*>(QStringLiteral("Label1")), Qt::LeftButton);
    QTest::mouseClick(start.findChild<QLabel*>(QStringLiteral("H")), Qt::LeftButton);
    EXPECT_EQ(uebergaben, 0);
    QTest::mouseClick(&start, Qt::LeftButton, {}, QPoint(3, 60));
    EXPECT_EQ(uebergaben, 1);
    EXPECT_FALSE(start.isVisible());
    start.hauptfenster_zeigen(); // the timer after a click
    QTest::mouseClick(&start, Qt::LeftButton, {}, QPoint(3, 60));
    EXPECT_EQ(uebergaben, 1);
}

TEST(Startfenster, UebergibtNachVierSekunden) {
    int uebergaben = 0;
    Startfenster start([&] { ++uebergaben; });
    start.show();
    QTest::qWait(3500);
    EXPECT_EQ(uebergaben, 0);
    EXPECT_NE(start.titelfarbe(), QColor(Qt::black)); // the title's colour changes meanwhile
    EXPECT_TRUE(QTest::qWaitFor([&] { return uebergaben == 1; }, 2000));
}

TEST(Startfenster, ImmerDieselbeFarbfolge) {
    // The generator's first numbers are 0.7055475, 0.533424 and 0.5795186.
    Zufallsfolge folge;
    EXPECT_NEAR(folge.naechste(), 0.7055475, 1e-7);
    EXPECT_NEAR(folge.naechste(), 0.533424, 1e-6);
    EXPECT_NEAR(folge.naechste(), 0.5795186, 1e-7);
    Startfenster start([] {});
    start.show();
    QTest::qWait(150);
    EXPECT_EQ(start.titelfarbe(), QColor(180, 136, 148));
}

} // namespace
} // namespace bk
