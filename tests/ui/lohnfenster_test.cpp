// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "lohnfenster.hpp"

#include "datei/abrdatei.hpp"
#include "programmstart.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTest>

#include <gmock/gmock.h>

namespace bk {
namespace {

using ::testing::HasSubstr;

// The sample's cost lines 6 to 9: Hausmeister 2760,00, Gartenpflege 540,00, Schornsteinfeger
// 168,30 and Treppenhausreinigung 1104,00.
constexpr int hausmeister = 5, garten = 6, schornstein = 7, treppe = 8;

class Lohnanteile : public test::Programmstart {
protected:
    Lohnfenster& oeffnen() {
        EXPECT_EQ(abr_laden(fenster().mappe(), std::string(BK_BEISPIELE) + "/beispiel.abr").fehler,
                  std::nullopt);
        return test::Programmstart::oeffnen<Lohnfenster>("lohnanteile", "Lohnanteile");
    }
};

// The labour typed per line, its kind ticked, becomes what each tenant's statement certifies:
// sheet 0 bears 72,5 of 415 m² of every line for the whole year.
TEST_F(Lohnanteile, EingabenWerdenZurBescheinigung) {
    Lohnfenster& l = oeffnen();
    EXPECT_EQ(l.haushaltsnah(0), QStringLiteral("0,00"));
    eingeben(l.lohn(hausmeister), QStringLiteral("2400"));
    eingeben(l.lohn(garten), QStringLiteral("450"));
    eingeben(l.lohn(treppe), QStringLiteral("1104"));
    eingeben(l.lohn(schornstein), QStringLiteral("120"));
    QTest::mouseClick(l.handwerker(schornstein), Qt::LeftButton);
    EXPECT_EQ(feld({Name::lohnanteil, hausmeister}), QStringLiteral("2400,00"));
    EXPECT_EQ(feld({Name::handwerker, schornstein}), QStringLiteral("1"));
    EXPECT_EQ(feld({Name::handwerker, garten}), QString());
    // Each line's share as the statement of costs charges it (17,47 % of the line) × labour ÷ line:
    // Hausmeister 482,17 × 2400 ÷ 2760 = 419,28, Treppenhaus 192,87, Garten 94,34 × 450 ÷ 540 = 78,62;
    // Schornsteinfeger 29,40 × 120 ÷ 168,30 = 20,96.
    EXPECT_EQ(l.haushaltsnah(0), QStringLiteral("690,77"));
    EXPECT_EQ(l.handwerkerleistung(0), QStringLiteral("20,96"));
    EXPECT_EQ(l.meldung()->text(), QString());

    // Unticked, the chimney sweep is a household service again.
    QTest::mouseClick(l.handwerker(schornstein), Qt::LeftButton);
    EXPECT_EQ(feld({Name::handwerker, schornstein}), QString());
    EXPECT_EQ(l.handwerkerleistung(0), QStringLiteral("0,00"));
    EXPECT_EQ(l.haushaltsnah(0), QStringLiteral("711,73")); // 690,77 + 20,96

    // More labour than the line costs is named in red and on the box.
    eingeben(l.lohn(schornstein), QStringLiteral("300"));
    EXPECT_THAT(l.meldung()->text().toStdString(),
                HasSubstr("Schornsteinfeger: Der Lohnanteil 300,00 € ist größer als der Betrag der "
                          "Kostenzeile 168,30 €."));
    EXPECT_THAT(l.lohn(schornstein)->accessibleDescription().toStdString(), HasSubstr("Fehler: "));

    // A change made elsewhere shows here.
    fenster().mappe().schreiben({Name::lohnanteil, hausmeister}, "");
    fenster().mappe().schreiben({Name::handwerker, treppe}, "1");
    EXPECT_EQ(l.lohn(hausmeister)->text(), QString());
    EXPECT_TRUE(l.handwerker(treppe)->isChecked());
}

// A finding of the check on the labour or its kind brings up this window with that box in focus.
TEST_F(Lohnanteile, BefundZeigtDasFeldImFenster) {
    ASSERT_EQ(abr_laden(fenster().mappe(), std::string(BK_BEISPIELE) + "/beispiel.abr").fehler, std::nullopt);
    fenster().feld_zeigen({Name::lohnanteil, schornstein});
    Lohnfenster* l = fenster().lohnfenster();
    ASSERT_TRUE(l);
    EXPECT_TRUE(l->isVisible());
    aktivieren(l);
    EXPECT_EQ(QApplication::focusWidget(), l->lohn(schornstein));
    fenster().feld_zeigen({Name::handwerker, treppe});
    EXPECT_EQ(fenster().lohnfenster(), l);
    EXPECT_EQ(QApplication::focusWidget(), l->handwerker(treppe));
}

// Only lines with a caption, an amount or labour have a row, only tenants a certificate; every
// box has a name for a screen reader, and Tab goes along a line, then to the next.
TEST_F(Lohnanteile, ZeilenTastaturUndVorleser) {
    Lohnfenster& l = oeffnen();
    EXPECT_TRUE(l.zeigt_zeile(0));
    EXPECT_TRUE(l.zeigt_zeile(treppe));
    EXPECT_FALSE(l.zeigt_zeile(15));
    fenster().mappe().schreiben({Name::lohnanteil, 15}, "10");
    EXPECT_TRUE(l.zeigt_zeile(15));
    EXPECT_TRUE(l.zeigt_blatt(0));
    EXPECT_FALSE(l.zeigt_blatt(15));

    EXPECT_EQ(l.lohn(hausmeister)->accessibleName(), QStringLiteral("Lohnanteil €, Hausmeister"));
    EXPECT_EQ(l.handwerker(hausmeister)->accessibleName(), QStringLiteral("Handwerkerleistung, Hausmeister"));
    for (QWidget* w : l.findChildren<QWidget*>()) {
        if ((qobject_cast<QLineEdit*>(w) || qobject_cast<QCheckBox*>(w)) && !w->isHidden()) {
            EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
        }
    }
    aktivieren(&l);
    l.lohn(hausmeister)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(l.lohn(hausmeister), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), l.handwerker(hausmeister));
    QTest::keyClick(l.handwerker(hausmeister), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), l.lohn(garten));
}

// A line's labour in error says so as a box in error does in every window: red, the error as its
// tool tip and announced as "Fehler: …"; set right, it has its colour and tool tip again.
TEST_F(Lohnanteile, FehlerAnDerBoxWieInJedemFenster) {
    Lohnfenster& l = oeffnen();
    Feldbox* box = l.lohn(schornstein);
    const QColor farbe = box->palette().color(QPalette::Base);
    const QString tipp = box->toolTip();
    const QColor rot(255, 128, 128);
    ASSERT_NE(farbe, rot);
    ASSERT_FALSE(tipp.isEmpty());
    const struct {
        QString eingabe;
        bool falsch;
    } faelle[] = {{QStringLiteral("300"), true},
                  {QStringLiteral("100"), false},
                  {QStringLiteral("168,31"), true},
                  {QString(), false}};
    for (const auto& f : faelle) {
        eingeben(box, f.eingabe);
        const std::string name = f.eingabe.toStdString();
        EXPECT_EQ(box->palette().color(QPalette::Base), f.falsch ? rot : farbe) << name;
        if (f.falsch) {
            EXPECT_THAT(box->toolTip().toStdString(), HasSubstr("größer als der Betrag der Kostenzeile"))
                << name;
            EXPECT_EQ(box->accessibleDescription(), QStringLiteral("Fehler: ") + box->toolTip()) << name;
        } else {
            EXPECT_EQ(box->toolTip(), tipp) << name;
            EXPECT_EQ(box->accessibleDescription(), QString()) << name;
        }
    }
}

} // namespace
} // namespace bk
