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
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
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
              "Bankdaten Form1 Form2 Form3 Form4 Handbuch Heizung Leerstand Lohnanteile Pruefung "
              "Rechnungen(0) Umlage Zaehler(0)");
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

// A screen reader is listening from the start, as under a desktop with its accessibility bus:
// every change a window makes while it is built is then announced, and the toolkit keeps the
// interface it made for each object the first time.
class Lesegeraet {
public:
    Lesegeraet() { QAccessible::setActive(true); }
    ~Lesegeraet() { QAccessible::setActive(false); }
    Lesegeraet(const Lesegeraet&) = delete;
    Lesegeraet& operator=(const Lesegeraet&) = delete;
};

// The objects a screen reader reaches from the window, going down its accessible tree.
void baum_sammeln(QAccessibleInterface* knoten, QSet<QObject*>& erreicht, int tiefe = 0) {
    if (!knoten || tiefe > 40) return;
    if (QObject* o = knoten->object()) erreicht.insert(o);
    for (int i = 0; i < knoten->childCount(); ++i)
        baum_sammeln(knoten->child(i), erreicht, tiefe + 1);
}

std::string wer(QWidget* w) {
    return (w->window()->objectName() + QStringLiteral(": ") + w->objectName() + QStringLiteral(" ") +
            QString::fromLatin1(w->metaObject()->className()))
        .toStdString();
}

// Every box in sight is reached in the window's tree and is what it looks like: a text box an
// editable text with its value, a choice a combo box with its items and its choice, a tick a
// check box with its state; nothing unnamed takes the focus.
void pruefe_baum(QWidget* fenster) {
    QAccessibleInterface* wurzel = QAccessible::queryAccessibleInterface(fenster);
    ASSERT_TRUE(wurzel) << fenster->objectName().toStdString();
    QSet<QObject*> erreicht;
    baum_sammeln(wurzel, erreicht);
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(fenster) || w->window() != fenster) continue;
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
        ASSERT_TRUE(i) << wer(w);
        // The text of a combo box or a spin box is part of it.
        const bool teil =
            qobject_cast<QComboBox*>(w->parentWidget()) || qobject_cast<QAbstractSpinBox*>(w->parentWidget());
        if (teil) continue;
        const bool box = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                         qobject_cast<QCheckBox*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
                         qobject_cast<QAbstractSpinBox*>(w);
        if (box) {
            EXPECT_TRUE(erreicht.contains(w)) << wer(w);
        }
        if (auto* zeile = qobject_cast<QLineEdit*>(w)) {
            EXPECT_EQ(i->role(), QAccessible::EditableText) << wer(w);
            ASSERT_TRUE(i->textInterface()) << wer(w);
            EXPECT_EQ(i->text(QAccessible::Value), zeile->text()) << wer(w);
            EXPECT_EQ(i->textInterface()->text(0, i->textInterface()->characterCount()), zeile->text())
                << wer(w);
            EXPECT_EQ(i->state().readOnly, zeile->isReadOnly()) << wer(w);
            if (!zeile->isReadOnly()) {
                EXPECT_TRUE(i->editableTextInterface()) << wer(w);
            }
        } else if (auto* wahl = qobject_cast<QComboBox*>(w)) {
            EXPECT_EQ(i->role(), QAccessible::ComboBox) << wer(w);
            EXPECT_EQ(i->text(QAccessible::Value), wahl->currentText()) << wer(w);
            ASSERT_GE(i->childCount(), 1) << wer(w);
            QAccessibleInterface* liste = i->child(0);
            ASSERT_TRUE(liste) << wer(w);
            ASSERT_EQ(liste->childCount(), wahl->count()) << wer(w);
            for (int n = 0; n < wahl->count(); ++n)
                EXPECT_EQ(liste->child(n)->text(QAccessible::Name), wahl->itemText(n)) << wer(w) << " " << n;
        } else if (auto* zahl = qobject_cast<QAbstractSpinBox*>(w)) {
            EXPECT_EQ(i->role(), QAccessible::SpinBox) << wer(w);
            EXPECT_EQ(i->text(QAccessible::Value), zahl->text()) << wer(w);
        } else if (auto* haken = qobject_cast<QCheckBox*>(w)) {
            EXPECT_EQ(i->role(), QAccessible::CheckBox) << wer(w);
            EXPECT_EQ(i->state().checked, haken->isChecked()) << wer(w);
        } else if (auto* text = qobject_cast<QPlainTextEdit*>(w)) {
            EXPECT_EQ(i->role(), QAccessible::EditableText) << wer(w);
            ASSERT_TRUE(i->textInterface()) << wer(w);
            EXPECT_EQ(i->textInterface()->characterCount(), text->toPlainText().size()) << wer(w);
        }
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && !w->focusProxy()) {
            EXPECT_FALSE(i->text(QAccessible::Name).trimmed().isEmpty()) << wer(w);
        }
    }
}

class Zugangsbaum : public ::testing::Test {
protected:
    Lesegeraet lesegeraet; // before any window is built
    test::Testeinstellungen einstellungen;
    test::Testregister mieterregister;
    test::Testdialoge dialoge;
    test::Testdrucker drucker;
    Hauptfenster fenster{einstellungen, mieterregister, dialoge,
                         drucker,       Umgebung{},     test::kalender_am(2026, 3, 1)};
};

// Every window of the program, with a settlement that fills boxes, ticks and choices, so that
// values are compared with something.
TEST_F(Zugangsbaum, JedeBoxMitRolleTextUndWert) {
    fenster.laden();
    fenster.show();
    // Opened first: the new year's settlement that one item makes empties the ticks.
    test::alle_fenster_oeffnen(fenster);
    Arbeitsmappe& mappe = fenster.mappe();
    mappe.schreiben({Name::mieter1, 0}, "Anna");
    mappe.schreiben({Name::wf1, 0}, "54,5");
    fenster.findChild<QCheckBox*>(QStringLiteral("anpassung(0)"))->click();
    mappe.schreiben({Name::schluessel, 2}, "Personen");
    mappe.schreiben(sonstige(0), "Rauchmelder");
    Mieterdialog mieter(mieterregister, mappe, dialoge, nullptr);
    Bankdialog bank(einstellungen, mappe, dialoge);
    test::Testuhr uhr;
    Startfenster start([] {}, uhr);
    std::vector<QWidget*> fenster_liste = test::alle_fenster();
    QStringList geprueft;
    for (QWidget* w : fenster_liste) {
        SCOPED_TRACE(w->objectName().toStdString());
        pruefe_baum(w);
        geprueft << w->objectName();
    }
    // The windows named here hold boxes of every kind; the list above is every window.
    for (const char* name : {"Form1", "Umlage", "Heizung", "Zaehler(0)", "Bankdaten"})
        EXPECT_TRUE(geprueft.contains(QString::fromLatin1(name))) << name;
    // The sheet's box and its tick, as a screen reader has them.
    QAccessibleInterface* wf = QAccessible::queryAccessibleInterface(fenster.box({Name::wf1, 0}));
    EXPECT_EQ(wf->text(QAccessible::Value), QStringLiteral("54,5"));
    QAccessibleInterface* anpassung =
        QAccessible::queryAccessibleInterface(fenster.findChild<QCheckBox*>(QStringLiteral("anpassung(0)")));
    EXPECT_TRUE(anpassung->state().checked);
}

// Each of the sixteen sheets' buttons and ticks says which sheet it belongs to; they follow the
// tenant's name.
TEST_F(Zugang, KnoepfeDerBlaetterNennenIhrBlatt) {
    fenster.mappe().schreiben({Name::mieter1, 3}, "Erna Beispiel");
    const struct {
        const char* name;
        const char* text;
    } faelle[] = {
        {"anpassung(3)", "Vorauszahlungen anpassen (§ 560 BGB), Erna Beispiel"},
        {"anpassung(7)", "Vorauszahlungen anpassen (§ 560 BGB), Tab 7"},
        {"Zaehlerknopf(3)", "Zählerstände …, Erna Beispiel"},
        {"Zaehlerknopf(15)", "Zählerstände …, Tab 15"},
        {"Command1(3)", "Druckvorschau, Erna Beispiel"},
    };
    for (const auto& fall : faelle) {
        QWidget* w = fenster.findChild<QWidget*>(QString::fromLatin1(fall.name));
        ASSERT_TRUE(w) << fall.name;
        EXPECT_EQ(zugangstext(w, QAccessible::Name), QString::fromUtf8(fall.text)) << fall.name;
    }
    // Sixteen of each, no two alike.
    for (const char* art : {"anpassung(%1)", "Zaehlerknopf(%1)"}) {
        QSet<QString> namen;
        for (int k = 0; k < 16; ++k)
            namen.insert(
                zugangstext(fenster.findChild<QWidget*>(QString::fromLatin1(art).arg(k)), QAccessible::Name));
        EXPECT_EQ(namen.size(), 16) << art;
    }
    EXPECT_EQ(zugangstext(fenster.box({Name::personen_neu, 3}), QAccessible::Name),
              QStringLiteral("Anzahl der Personen ab dem Tag, Erna Beispiel"));
}

// In the key window a flat's input and the figure computed from it are told apart by name, for
// every key.
TEST_F(Zugang, UmlagefensterEingabeUndErgebnisGetrennt) {
    fenster.mappe().schreiben({Name::mieter1, 0}, "Anna");
    Umlagefenster umlage(fenster.mappe());
    umlage.zeile_waehlen(2);
    for (const char* schluessel : {"", "Personen", "Verbrauch", "Fester Anteil", "Wohneinheiten"}) {
        fenster.mappe().schreiben({Name::schluessel, 2}, schluessel);
        QSet<QString> namen;
        for (QLineEdit* box : umlage.findChildren<QLineEdit*>()) {
            if (!box->isVisibleTo(&umlage)) continue;
            const QString name = zugangstext(box, QAccessible::Name);
            EXPECT_FALSE(namen.contains(name)) << schluessel << ": " << name.toStdString();
            namen.insert(name);
        }
    }
    fenster.mappe().schreiben({Name::schluessel, 2}, "Verbrauch");
    EXPECT_EQ(zugangstext(umlage.findChild<QLineEdit*>(QStringLiteral("figur(0)")), QAccessible::Name),
              QStringLiteral("Umlagegröße Verbrauch, Tab 0 (Anna)"));
}

} // namespace
} // namespace bk
