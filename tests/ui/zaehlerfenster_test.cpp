// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "zaehlerfenster.hpp"

#include "files/abrdatei.hpp"
#include "programmstart.hpp"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gmock/gmock.h>

namespace bk {
namespace {

using ::testing::HasSubstr;

class Zaehlerstaende : public test::Programmstart {
protected:
    // The sample, and the meter window of sheet `i` opened with the sheet's button.
    Zaehlerfenster& oeffnen(int i) {
        EXPECT_EQ(abr_laden(fenster().mappe(), std::string(BK_BEISPIELE) + "/beispiel.abr").fehler,
                  std::nullopt);
        auto* knopf = teil<QPushButton>(&fenster(), QStringLiteral("Zaehlerknopf(%1)").arg(i));
        QTest::mouseClick(knopf, Qt::LeftButton);
        auto* z = fenster_namens<Zaehlerfenster>(QStringLiteral("Zaehler(%1)").arg(i).toLatin1().constData());
        EXPECT_TRUE(z && z->isVisible());
        return *z;
    }
};

// Readings typed into the window become the sheet's cold water, computed and locked in the main
// window; a reading below the one before is shown as an error naming the meter.
TEST_F(Zaehlerstaende, StaendeWerdenZumVerbrauch) {
    Zaehlerfenster& z = oeffnen(0);
    EXPECT_EQ(z.windowTitle(), QStringLiteral("Zähler – Heike Sonnenberg"));
    Feldbox* kalt = nullptr;
    for (Feldbox* b : fenster().findChildren<Feldbox*>()) {
        if (b->feld() == FeldId{Name::kalt, 0}) kalt = b;
    }
    ASSERT_TRUE(kalt);
    EXPECT_TRUE(kalt->isEnabled());

    eingeben(z.box(feld2(Name::zaehler_art, 0, 0)), QStringLiteral("kalt"));
    eingeben(z.box(feld2(Name::zaehler_nr, 0, 0)), QStringLiteral("K-1"));
    eingeben(z.box(feld2(Name::zaehler_anfang, 0, 0)), QStringLiteral("100"));
    eingeben(z.box(feld2(Name::zaehler_ende, 0, 0)), QStringLiteral("142,5"));
    EXPECT_EQ(feld({Name::kalt, 0}), QStringLiteral("42,50"));
    EXPECT_EQ(kalt->text(), QStringLiteral("42,50"));
    EXPECT_FALSE(kalt->isEnabled());
    EXPECT_EQ(z.verbrauch(0)->text(), QStringLiteral("42,50"));
    EXPECT_EQ(
        z.summe()->text(),
        QStringLiteral("Kaltwasser 42,50 m³ (aus den Zählerständen), Warmwasser 17,90 m³ (eingetippt)"));
    EXPECT_EQ(z.meldung()->text(), QString());

    eingeben(z.box(feld2(Name::zaehler_ende, 0, 0)), QStringLiteral("90"));
    EXPECT_EQ(z.verbrauch(0)->text(), QString());
    EXPECT_THAT(z.summe()->text().toStdString(),
                HasSubstr("Kaltwasser 42,50 m³ (zuletzt berechnet; ein Zählerstand ist falsch)"));
    EXPECT_THAT(z.meldung()->text().toStdString(),
                HasSubstr("Kaltwasserzähler Nr. K-1: Der Zählerstand am Ende 90 ist kleiner"));
    EXPECT_THAT(z.box(feld2(Name::zaehler_ende, 0, 0))->accessibleDescription().toStdString(),
                HasSubstr("Fehler: "));

    // The main meter against the sample's flats (345,50 m³ typed, 42,50 now on sheet 0 until the
    // error: the last consumption stays).
    eingeben(z.box({Name::hauptzaehler, 0}), QStringLiteral("1000"));
    eingeben(z.box({Name::hauptzaehler, 1}), QStringLiteral("1400"));
    EXPECT_THAT(z.vergleich()->text().toStdString(),
                HasSubstr("Hauptwasserzähler 400,00 m³, Wohnungen zusammen 349,60 m³"));
    // The same figures in the sheet windows of every other sheet.
    fenster().zaehler_zeigen(3);
    ASSERT_TRUE(fenster().zaehlerfenster(3));
    EXPECT_EQ(fenster().zaehlerfenster(3)->vergleich()->text(), z.vergleich()->text());
}

// Every box has a name for a screen reader, and Tab goes along a meter's row.
TEST_F(Zaehlerstaende, TastaturUndVorleser) {
    Zaehlerfenster& z = oeffnen(1);
    for (Feldbox* b : z.findChildren<Feldbox*>())
        EXPECT_FALSE(b->accessibleName().isEmpty()) << feld_text(b->feld());
    EXPECT_EQ(z.box(feld2(Name::zaehler_nr, 1, 2))->accessibleName(), QStringLiteral("Nummer, Zähler 3"));
    Feldbox* art = z.box(feld2(Name::zaehler_art, 1, 0));
    aktivieren(&z);
    art->setFocus(Qt::TabFocusReason);
    QTest::keyClick(art, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), z.box(feld2(Name::zaehler_nr, 1, 0)));
}

} // namespace
} // namespace bk
