// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "startfenster.hpp"
#include "testuhr.hpp"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace bk {
namespace {

// A click on the window's own area hands over at once, a click on a label does not, and once it
// has happened neither the clock nor a second click may repeat it.
TEST(Startfenster, KlickAufDieFlaecheUebergibtGenauEinmal) {
    // Declared before the window so that it outlives it: the clock's timers hold a reference to
    // its current time.
    test::Testuhr uhr;
    int uebergaben = 0;
    Startfenster start([&] { ++uebergaben; }, uhr);
    start.show();
    EXPECT_EQ(start.size(), QSize(397, 398));
    QTest::mouseClick(start.findChild<QLabel*>(QStringLiteral("Label1")), Qt::LeftButton);
    QTest::mouseClick(start.findChild<QLabel*>(QStringLiteral("H")), Qt::LeftButton);
    EXPECT_EQ(uebergaben, 0);
    QTest::mouseClick(&start, Qt::LeftButton, {}, QPoint(3, 60));
    EXPECT_EQ(uebergaben, 1);
    EXPECT_FALSE(start.isVisible());
    uhr.vorstellen(5000); // the four seconds run out after the click
    QTest::mouseClick(&start, Qt::LeftButton, {}, QPoint(3, 60));
    EXPECT_EQ(uebergaben, 1);
}

TEST(Startfenster, UebergibtNachVierSekundenUndDieFarbeStehtDann) {
    test::Testuhr uhr;
    int uebergaben = 0;
    Startfenster start([&] { ++uebergaben; }, uhr);
    start.show();
    EXPECT_EQ(start.titelfarbe(), QColor(Qt::black));
    // One millisecond short of the limit; `vorstellen` also runs ticks due exactly at its target,
    // so one more reaches 4000.
    uhr.vorstellen(3999);
    EXPECT_EQ(uebergaben, 0);
    EXPECT_TRUE(start.isVisible());
    EXPECT_NE(start.titelfarbe(), QColor(Qt::black)); // the title's colour changes meanwhile
    uhr.vorstellen(1);
    EXPECT_EQ(uebergaben, 1);
    EXPECT_FALSE(start.isVisible());
    const QColor zuletzt = start.titelfarbe();
    // A colour timer still running would tick many times here and change the title.
    uhr.vorstellen(10000);
    EXPECT_EQ(uebergaben, 1);
    EXPECT_EQ(start.titelfarbe(), zuletzt);
}

TEST(Startfenster, ImmerDieselbeFarbfolge) {
    // The generator's first numbers are 0.7055475, 0.533424 and 0.5795186.
    Zufallsfolge folge;
    EXPECT_NEAR(folge.naechste(), 0.7055475, 1e-7);
    // Each call advances the sequence, so the order counts; this expected value has only six
    // decimals, hence the wider tolerance.
    EXPECT_NEAR(folge.naechste(), 0.533424, 1e-6);
    EXPECT_NEAR(folge.naechste(), 0.5795186, 1e-7);
    test::Testuhr uhr;
    Startfenster start([] {}, uhr);
    start.show();
    uhr.vorstellen(99);
    EXPECT_EQ(start.titelfarbe(), QColor(Qt::black));
    uhr.vorstellen(1);
    // The window draws from its own fresh sequence, not from `folge`: red, green and blue are the
    // three numbers scaled up, e.g. 0.533424 × 255 ≈ 136.
    EXPECT_EQ(start.titelfarbe(), QColor(180, 136, 148));
}

} // namespace
} // namespace bk
