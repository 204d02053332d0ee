// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// Every window can be used with the keyboard and read by a screen reader.
#include "alle_fenster.hpp"
#include "bankdialog.hpp"
#include "hauptfenster.hpp"
#include "heizungsfenster.hpp"
#include "mieterdialog.hpp"
#include "startfenster.hpp"
#include "testdialoge.hpp"
#include "testuhr.hpp"
#include "umlagefenster.hpp"
#include "vorschaufenster.hpp"
#include "wasserrechner.hpp"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace bk {
namespace {

QString zugangstext(QObject* o, QAccessible::Text art) {
    QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(o);
    return schnittstelle ? schnittstelle->text(art) : QString();
}

QAccessible::Role zugangsrolle(QObject* o) {
    QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(o);
    return schnittstelle ? schnittstelle->role() : QAccessible::NoRole;
}

// Every box and button has a name a person understands, every frame is announced with its
// own caption, no object name repeats, and the window presents itself as a window or a dialog.
void pruefe_fenster(QWidget* fenster) {
    const QAccessible::Role rolle = zugangsrolle(fenster);
    EXPECT_TRUE(rolle == QAccessible::Window || rolle == QAccessible::Dialog)
        << fenster->objectName().toStdString() << ": " << rolle;
    for (QGroupBox* rahmen : fenster->findChildren<QGroupBox*>()) {
        EXPECT_EQ(zugangstext(rahmen, QAccessible::Name), QString(rahmen->title()).remove(QLatin1Char('&')))
            << fenster->objectName().toStdString() << ": " << rahmen->objectName().toStdString();
    }
    QSet<QString> namen;
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))) {
            EXPECT_FALSE(namen.contains(w->objectName())) << w->objectName().toStdString();
            namen.insert(w->objectName());
        }
        const bool eingabe = qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
                             qobject_cast<QAbstractButton*>(w);
        if (eingabe && w->parent() && !w->objectName().startsWith(QLatin1String("qt_"))) {
            EXPECT_FALSE(zugangstext(w, QAccessible::Name).trimmed().isEmpty())
                << fenster->objectName().toStdString() << ": " << w->objectName().toStdString() << " "
                << w->metaObject()->className();
        }
    }
}

class Zugang : public ::testing::Test {
protected:
    Zugang() {
        fenster.laden();
        fenster.show();
        QApplication::setActiveWindow(&fenster);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&fenster));
    }

    // The boxes that Tab visits from `start`, `anzahl` steps.
    QStringList tab_weg(FeldId start, int anzahl) {
        fenster.box(start)->setFocus(Qt::TabFocusReason);
        QStringList weg{QApplication::focusWidget()->objectName()};
        for (int n = 0; n < anzahl; ++n) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            weg << QApplication::focusWidget()->objectName();
        }
        return weg;
    }

    test::Testeinstellungen einstellungen;
    test::Testregister mieterregister;
    test::Testdialoge dialoge;
    test::Testdrucker drucker;
    Hauptfenster fenster{einstellungen, mieterregister, dialoge,
                         drucker,       mit_handbuch(), test::kalender_am(2026, 3, 1)};

    // The program in the build folder, with the manual beside it.
    static Umgebung mit_handbuch() {
        Umgebung u;
        u.programmdatei = std::filesystem::path(BK_PROGRAMMORDNER) / "betriebskosten";
        return u;
    }
};

TEST_F(Zugang, JedesFeldHatNamenUndFeldnamen) {
    pruefe_fenster(&fenster);
    for (const FeldId f : alle_felder()) {
        Feldbox* b = fenster.box(f);
        ASSERT_TRUE(b) << feld_text(f);
        EXPECT_EQ(b->objectName().toStdString(), feld_text(f));
        EXPECT_EQ(zugangstext(b, QAccessible::Description).contains(QStringLiteral("berechnet")),
                  berechnet(f))
            << feld_text(f);
    }
    EXPECT_EQ(zugangstext(fenster.box({Name::kalt, 4}), QAccessible::Name),
              QStringLiteral("Verbrauch Kaltwasser m³, Tab 4"));
    fenster.mappe().schreiben({Name::mieter1, 4}, "Erna Beispiel");
    EXPECT_EQ(zugangstext(fenster.box({Name::kalt, 4}), QAccessible::Name),
              QStringLiteral("Verbrauch Kaltwasser m³, Erna Beispiel"));
    // The sheet's frames keep their own captions; the sheet's button names the tenant.
    const std::pair<const char*, const char*> rahmen[] = {
        {"M1(4)", "Erna Beispiel"}, {"Frame3(4)", "Heizung"},          {"Frame4(4)", "Anzahl der Monate"},
        {"Frame5(4)", "Wasser"},    {"Frame6(4)", "Vorrauszahlungen"}, {"Frame7(4)", "Zusatztext 2 Zeilen"},
    };
    for (const auto& [name, titel] : rahmen) {
        QWidget* r = fenster.findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_TRUE(r) << name;
        EXPECT_EQ(zugangstext(r, QAccessible::Name), QString::fromUtf8(titel)) << name;
        EXPECT_EQ(zugangsrolle(r), QAccessible::Grouping) << name;
    }
    EXPECT_EQ(zugangstext(fenster.findChild<QWidget*>(QStringLiteral("Command1(4)")), QAccessible::Name),
              QStringLiteral("Druckvorschau, Erna Beispiel"));
    EXPECT_EQ(zugangstext(fenster.findChild<QWidget*>(QStringLiteral("Command1(5)")), QAccessible::Name),
              QStringLiteral("Druckvorschau, Tab 5"));
    fenster.mappe().schreiben(sonstige(9), "Rauchmelder");
    EXPECT_EQ(zugangstext(fenster.box(daten(23)), QAccessible::Name),
              QStringLiteral("Betrag der Kostenart 10 € (Rauchmelder)"));
    EXPECT_EQ(zugangstext(fenster.box({Name::heizrech, 0}), QAccessible::Description),
              QStringLiteral("Heizungsrechnung für den Mieter lt. Tab"));
    QTabBar* reiter = fenster.reiter()->tabBar();
    for (int i = 0; i < reiter->count(); ++i)
        EXPECT_FALSE(reiter->tabText(i).isEmpty());
}

// Every window that a menu item or a sheet's button opens is checked as above, so that a
// window added later is checked without being named here first.
TEST_F(Zugang, JedesFensterDesProgramms) {
    test::alle_fenster_oeffnen(fenster);
    QStringList geprueft;
    for (QWidget* w : test::alle_fenster()) {
        pruefe_fenster(w);
        geprueft << w->objectName();
    }
    geprueft.sort();
    EXPECT_EQ(geprueft.join(QLatin1Char(' ')).toStdString(),
              "Bankdaten Form1 Form2 Form3 Form4 Handbuch Heizung Leerstand Lohnanteile Pruefung Umlage");
}

TEST_F(Zugang, TabFolgtDemLayoutUndUeberspringtBerechnetes) {
    // The metering service's tick right after the heating bill it stands beside; the tick that
    // accepts the proposed prepayments after the tenancy's dates, beside the preview button.
    EXPECT_EQ(
        tab_weg({Name::mieter1, 0}, 30).join(QLatin1Char(' ')),
        QStringLiteral("mieter1(0) Bez(0) wf1(0) personen(0) personen_ab(0) personen_neu(0) Text4(0) "
                       "sonstM(0) Text2(0) frei(0) heizrech(0) messdienst(0) "
                       "einheiten(0) "
                       "monateM(0) "
                       "einzug(0) auszug(0) anpassung(0) uhrenkalt(0) uhrpreisk(0) kalt(0) uhrenwarm(0) "
                       "uhrpreisw(0) warm(0) wasserrech(0) "
                       "voraus(0) monateneb(0) MVheiz(0) monateheiz(0) gesamtmieter(0) Text5(0) Text6(0)"));
    // The button to each cost line's bills, then its key, right after its amount.
    EXPECT_EQ(
        tab_weg(daten(0), 14).join(QLatin1Char(' ')),
        QStringLiteral("daten(0) daten(1) rechnungen(0) schluessel(0) daten(2) rechnungen(1) schluessel(1) "
                       "daten(12) daten(13) sonstige(0) daten(3) rechnungen(2) schluessel(2) sonstige(1) "
                       "daten(4)"));
    EXPECT_EQ(tab_weg(daten(27), 5).join(QLatin1Char(' ')),
              QStringLiteral("daten(27) rechnungen(15) schluessel(15) daten(16) daten(18) daten(17)"));
}

// The boxes that Tab visits in a window, from the box named `start`.
QStringList tab_weg_in(QWidget* fenster, const QString& start, int anzahl) {
    fenster->show();
    QApplication::setActiveWindow(fenster);
    EXPECT_TRUE(QTest::qWaitForWindowActive(fenster));
    fenster->findChild<QWidget*>(start)->setFocus(Qt::TabFocusReason);
    QStringList weg{QApplication::focusWidget()->objectName()};
    for (int n = 0; n < anzahl; ++n) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        weg << QApplication::focusWidget()->objectName();
    }
    return weg;
}

TEST_F(Zugang, Dialoge) {
    Mieterdialog mieter(mieterregister, fenster.mappe(), dialoge, nullptr);
    pruefe_fenster(&mieter);
    EXPECT_EQ(zugangsrolle(&mieter), QAccessible::Dialog);
    EXPECT_EQ(tab_weg_in(&mieter, QStringLiteral("Text1(0)"), 3).join(QLatin1Char(' ')),
              QStringLiteral("Text1(0) Text2(0) Text3(0) Text1(1)"));
    Bankdialog bank(einstellungen, fenster.mappe(), dialoge);
    pruefe_fenster(&bank);
    EXPECT_EQ(zugangsrolle(&bank), QAccessible::Dialog);
    Wasserrechner wasser(fenster.mappe(), dialoge);
    pruefe_fenster(&wasser);
    EXPECT_EQ(zugangsrolle(&wasser), QAccessible::Window);
    // Results are described as computed, inputs are not.
    for (QLineEdit* box : wasser.findChildren<QLineEdit*>()) {
        if (box->isHidden()) continue;
        EXPECT_EQ(zugangstext(box, QAccessible::Description).contains(QStringLiteral("berechnet")),
                  !box->isEnabled())
            << box->objectName().toStdString();
    }
    EXPECT_TRUE(zugangstext(mieter.findChild<QLineEdit*>(QStringLiteral("Text4")), QAccessible::Description)
                    .startsWith(QStringLiteral("berechnet")));
}

// "Heizkosten und CO2": inputs named by their captions, results described as computed, and
// Tab going down the window; the warm-water amount takes the focus only while it counts.
TEST_F(Zugang, Heizungsfenster) {
    Heizungsfenster heizfenster(fenster.mappe());
    pruefe_fenster(&heizfenster);
    EXPECT_EQ(zugangsrolle(&heizfenster), QAccessible::Window);
    for (QLineEdit* box : heizfenster.findChildren<QLineEdit*>()) {
        EXPECT_EQ(zugangstext(box, QAccessible::Description) == QStringLiteral("berechnet"),
                  qobject_cast<Feldbox*>(box) == nullptr)
            << box->objectName().toStdString();
    }
    EXPECT_EQ(zugangstext(heizfenster.box(Heizangabe::co2_ausstoss), QAccessible::Name),
              QStringLiteral("CO2-Ausstoß kg"));
    EXPECT_EQ(zugangstext(heizfenster.ergebnis(Heizungsfenster::rundung), QAccessible::Name),
              QStringLiteral("Rundung €"));
    // The warm-water figures are closed while the warm water is not split with the heating.
    EXPECT_EQ(tab_weg_in(&heizfenster, QStringLiteral("heizung(9)"), 20).join(QLatin1Char(' ')).toStdString(),
              "heizung(9) heizung(0) heizung(1) heizung(2) heizung(3) heizung(4) heizung(5) "
              "heizung(6) heizung(13) heizung(16) co2_stufen ohne_warmwasser heizung(18) heizung(19) "
              "heizung(20) heizung(21) heizung(22) heizung(23) heizung(24) Wohnungen heizung(9)");
    // The two choices are one stop, as radio buttons are; the arrow keys choose.
    fenster.mappe().schreiben(heizung(Heizangabe::warmwasser_enthalten), "1");
    EXPECT_EQ(
        tab_weg_in(&heizfenster, QStringLiteral("mit_warmwasser"), 2).join(QLatin1Char(' ')).toStdString(),
        "mit_warmwasser heizung(8) heizung(18)");
}

// "Umlageschlüssel": each flat's boxes named with the sheet, results described as computed, and
// Tab going from the line and its key through the flats row by row.
TEST_F(Zugang, Umlagefenster) {
    fenster.mappe().schreiben({Name::mieter1, 0}, "Anna");
    fenster.mappe().schreiben({Name::mieter1, 1}, "Bernd");
    fenster.mappe().schreiben({Name::schluessel, 2}, "Personen");
    Umlagefenster umlage(fenster.mappe());
    umlage.zeile_waehlen(2);
    pruefe_fenster(&umlage);
    EXPECT_EQ(zugangsrolle(&umlage), QAccessible::Window);
    EXPECT_EQ(zugangstext(umlage.box({Name::personen_ab, 1}), QAccessible::Name),
              QStringLiteral("Personen ändern sich ab, Tab 1 (Bernd)"));
    EXPECT_EQ(zugangstext(umlage.findChild<QLineEdit*>(QStringLiteral("anteil(0)")), QAccessible::Name),
              QStringLiteral("Anteil €, Tab 0 (Anna)"));
    for (QLineEdit* box : umlage.findChildren<QLineEdit*>()) {
        EXPECT_EQ(zugangstext(box, QAccessible::Description) == QStringLiteral("berechnet"),
                  qobject_cast<Feldbox*>(box) == nullptr)
            << box->objectName().toStdString();
    }
    EXPECT_EQ(tab_weg_in(&umlage, QStringLiteral("kostenzeile"), 8).join(QLatin1Char(' ')).toStdString(),
              "kostenzeile schluessel(2) personen(0) personen_ab(0) personen_neu(0) personen(1) "
              "personen_ab(1) personen_neu(1) kostenzeile");
}

TEST_F(Zugang, VorschauUndStartfenster) {
    fenster.vorschau(0);
    pruefe_fenster(fenster.vorschaufenster());
    EXPECT_EQ(zugangstext(fenster.vorschaufenster()->rumpfbox(), QAccessible::Name),
              QStringLiteral("Rechnungstext"));
    test::Testuhr uhr;
    Startfenster start([] {}, uhr);
    pruefe_fenster(&start);
    EXPECT_FALSE(zugangstext(start.findChild<QWidget*>(QStringLiteral("H")), QAccessible::Name).isEmpty());
}

} // namespace
} // namespace bk
