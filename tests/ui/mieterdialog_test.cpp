// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "mieterdialog.hpp"

#include "programmstart.hpp"
#include "startfenster.hpp"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace bk {
namespace {

// Drives the tenant dialog through key presses and button clicks and checks what reaches three
// places: the dialog's own boxes, the sheets of the main window and the register file. An edit to
// an area box changes the total in the sheet at once, while names, flats and single areas reach
// register and sheets only through Command1; Command2 leaves without storing them. The window is
// built at the first fenster() call and reads the register then, so a test prepares the register
// or its folder before that call. neu_starten() builds a new window over the same stores, which
// shows what was really kept.
const QString beispiel = QStringLiteral(BK_BEISPIELE "/beispiel.abr");

class Registerdialog : public test::Programmstart {
protected:
    // This name hides the template of the base class, hence the qualified call. It triggers the
    // menu item "grund" and then looks for the top-level window "Form2".
    Mieterdialog& oeffnen() { return Programmstart::oeffnen<Mieterdialog>("grund", "Form2"); }
    QLineEdit* box(Mieterdialog& dialog, const QString& name) { return teil<QLineEdit>(&dialog, name); }
};

TEST_F(Registerdialog, TippenRechnetDieGesamtflaecheSofort) {
    Mieterdialog& dialog = oeffnen();
    EXPECT_FALSE(fenster().isVisible());
    // The box is never left here, so the total has to follow the typing itself and not a loss of
    // focus.
    tippen(box(dialog, QStringLiteral("Text3(0)")), QStringLiteral("64,5"));
    EXPECT_EQ(box(dialog, QStringLiteral("Text4"))->text(), QStringLiteral("64,50"));
    EXPECT_EQ(feld(daten(0)), QStringLiteral("64,50"));
    EXPECT_EQ(fenster().box(daten(0))->text(), QStringLiteral("64,50"));

    // Each area read leniently, added up unrounded.
    tippen(box(dialog, QStringLiteral("Text3(15)")), QStringLiteral("35.5 m²"));
    // 64,5 + 35,5 = 100,00: the point counts as a decimal sign like the comma, and the unit after
    // the number is ignored.
    EXPECT_EQ(feld(daten(0)), QStringLiteral("100,00"));
    leeren(box(dialog, QStringLiteral("Text3(15)")));
    leeren(box(dialog, QStringLiteral("Text3(0)")));
    // Areas emptied by hand give a total of 0,00, whereas opening the dialog on an empty register
    // leaves the total alone.
    EXPECT_EQ(box(dialog, QStringLiteral("Text4"))->text(), QStringLiteral("0,00"));
    EXPECT_EQ(feld(daten(0)), QStringLiteral("0,00"));
}

TEST_F(Registerdialog, SpeichernSchreibtDasRegisterUndFuelltDieBlaetter) {
    dialoge.dateien = {beispiel};
    fenster().datei_laden(QString());
    // Proves that the example was loaded with a name for tenant 0. Without it, the empty name
    // expected after saving would show nothing.
    ASSERT_EQ(feld({Name::mieter1, 0}), QStringLiteral("Heike Sonnenberg"));

    Mieterdialog& dialog = oeffnen();
    tippen(box(dialog, QStringLiteral("Text1(15)")), QStringLiteral("Erna Müller"));
    tippen(box(dialog, QStringLiteral("Text2(15)")), QStringLiteral("DG rechts"));
    tippen(box(dialog, QStringLiteral("Text3(15)")), QStringLiteral("48"));
    teil<QPushButton>(&dialog, QStringLiteral("Command1"))->click();

    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(fenster().isVisible());
    // The register file holds the entry in the section of the sixteenth tenant.
    Mieterregisterdatei datei(umgebung);
    // A second register object on the same umgebung does the reading, so the values cannot come
    // from state held by the fixture's mieterregister.
    EXPECT_EQ(datei.ini_lesen("Mieter 15", "Name"), "Erna Müller");
    EXPECT_EQ(datei.ini_lesen("Mieter 15", "Wohnung"), "DG rechts");
    EXPECT_EQ(datei.ini_lesen("Mieter 15", "m"), "48");
    // The register replaces what the settlement file brought, empty entries too.
    EXPECT_EQ(feld({Name::mieter1, 15}), QStringLiteral("Erna Müller"));
    EXPECT_EQ(feld({Name::Bez, 15}), QStringLiteral("DG rechts"));
    EXPECT_EQ(feld({Name::wf1, 15}), QStringLiteral("48"));
    EXPECT_EQ(feld({Name::mieter1, 0}), QString());
    EXPECT_EQ(fenster().reiter()->tabText(15), QStringLiteral("Erna Müller"));

    // The next start fills the sheets from the register.
    neu_starten();
    EXPECT_EQ(feld({Name::mieter1, 15}), QStringLiteral("Erna Müller"));
    // 48 is the only area stored, so it is the whole total; the total gets two decimals, while wf1
    // keeps "48" as typed.
    EXPECT_EQ(feld(daten(0)), QStringLiteral("48,00"));
}

// A name beyond Windows-1252 reaches the tab and the sheet as typed, now and at the next
// start, while the register's "Name" keeps what the Windows program can read.
TEST_F(Registerdialog, GenauerNameErreichtReiterUndBlatt) {
    Mieterdialog& dialog = oeffnen();
    tippen(box(dialog, QStringLiteral("Text1(2)")), QStringLiteral("Familie Şahin"));
    teil<QPushButton>(&dialog, QStringLiteral("Command1"))->click();
    // The first pass sees what saving put into the sheets, the second what start-up loads from the
    // stores.
    for (const bool neu : {false, true}) {
        SCOPED_TRACE(neu ? "nach dem Neustart" : "nach dem Speichern");
        if (neu) neu_starten();
        EXPECT_EQ(feld({Name::mieter1, 2}), QStringLiteral("Familie Şahin"));
        EXPECT_EQ(fenster().reiter()->tabText(2), QStringLiteral("Familie Şahin"));
        EXPECT_EQ(box(oeffnen(), QStringLiteral("Text1(2)"))->text(), QStringLiteral("Familie Şahin"));
        // Closes the dialog without saving, so the second pass still depends on the one save
        // above. The dialog is looked up by name because a restart replaces the main window.
        teil<QPushButton>(fenster_namens<Mieterdialog>("Form2"), QStringLiteral("Command2"))->click();
    }
    // "Ş" has no place in Windows-1252 and becomes "S". As the exact name survives the restart, it
    // must be stored apart from this value.
    EXPECT_EQ(Mieterregisterdatei(umgebung).ini_lesen("Mieter 2", "Name"), "Familie Sahin");
}

TEST_F(Registerdialog, AbbrechenLaesstDieSummeStehenUndOeffnenLiestNeu) {
    // Written before feld() builds the main window, so that start-up already finds the 50.
    mieterregister->ini_schreiben("Mieter 0", "m", "50");
    EXPECT_EQ(feld(daten(0)), QStringLiteral("50,00"));
    EXPECT_EQ(feld({Name::wf1, 0}), QStringLiteral("50"));

    Mieterdialog& dialog = oeffnen();
    tippen(box(dialog, QStringLiteral("Text3(1)")), QStringLiteral("30"));
    teil<QPushButton>(&dialog, QStringLiteral("Command2"))->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(fenster().isVisible());
    // 50 + 30 = 80: the total written while typing outlives the cancel, but the area of tenant 1
    // reaches neither its sheet nor the register.
    EXPECT_EQ(feld(daten(0)), QStringLiteral("80,00"));
    EXPECT_EQ(feld({Name::wf1, 1}), QString());
    EXPECT_EQ(mieterregister->ini_lesen("Mieter 1", "m"), "");

    // Opening again reads the register, which brings back the stored total.
    oeffnen();
    // Uses the reference from the first opening, so the test relies on the dialog object outliving
    // its cancel.
    EXPECT_EQ(box(dialog, QStringLiteral("Text3(1)"))->text(), QString());
    EXPECT_EQ(feld(daten(0)), QStringLiteral("50,00"));
}

TEST_F(Registerdialog, LeeresRegisterLaesstDieGesamtflaecheInRuhe) {
    Mieterdialog& dialog = oeffnen();
    EXPECT_EQ(box(dialog, QStringLiteral("Text4"))->text(), QString());
    EXPECT_EQ(feld(daten(0)), QString());
    teil<QPushButton>(&dialog, QStringLiteral("Command2"))->click();
    fenster().mappe().schreiben(daten(0), "720");
    oeffnen();
    // Not even the format changes: "720" does not turn into "720,00", so opening wrote nothing to
    // the field.
    EXPECT_EQ(feld(daten(0)), QStringLiteral("720"));
}

// A register that cannot be written (here a file stands where its folder belongs): the
// dialog says where and why, stays open with what was typed, and the sheets keep theirs.
TEST_F(Registerdialog, FehlgeschlagenesSpeichernMeldetUndBleibtOffen) {
    std::filesystem::create_directories(umgebung.daten);
    // A plain file takes the name of a folder on the register's path, so creating "WU-Daten" below
    // it must fail.
    test::schreibe_datei(umgebung.daten / "Wohnumlagen", "kein Ordner");
    Mieterdialog& dialog = oeffnen();
    tippen(box(dialog, QStringLiteral("Text1(0)")), QStringLiteral("Neu"));
    tippen(box(dialog, QStringLiteral("Text3(0)")), QStringLiteral("50"));
    teil<QPushButton>(&dialog, QStringLiteral("Command1"))->click();

    ASSERT_EQ(dialoge.meldungen.size(), 1U);
    const auto& m = dialoge.meldungen.front();
    EXPECT_EQ(m.titel, QStringLiteral("Dateifehler"));
    EXPECT_EQ(m.symbol, Dialoge::Symbol::fehler);
    const QString ordner = QString::fromStdString((umgebung.daten / "Wohnumlagen" / "WU-Daten").string());
    EXPECT_TRUE(m.text.startsWith(QStringLiteral("Die Mieterdaten konnten nicht in „%1“ gespeichert werden:\n"
                                                 "Der Ordner kann nicht angelegt werden: Ein Teil des Pfades "
                                                 "ist kein Ordner")
                                      .arg(ordner)))
        << m.text.toStdString();
    // The full stop matters: the error text itself contains "gespeichert werden", so only a
    // sentence ending in "gespeichert." would fail here.
    EXPECT_FALSE(m.text.contains(QStringLiteral("gespeichert.")));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(fenster().isVisible());
    EXPECT_EQ(box(dialog, QStringLiteral("Text1(0)"))->text(), QStringLiteral("Neu"));
    EXPECT_EQ(feld({Name::mieter1, 0}), QString());
    EXPECT_EQ(mieterregister->ini_lesen("Mieter 0", "Name"), "");
}

TEST_F(Registerdialog, FensterUndBeschriftungen) {
    Mieterdialog& dialog = oeffnen();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Mieterdaten"));
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    // close() returns false when the window refuses the close event, so this also covers ways of
    // closing other than the title bar button.
    EXPECT_FALSE(dialog.close()) << "left only by its buttons";
    EXPECT_TRUE(dialog.isVisible());
    // Captions count from one, indexes and register sections from zero: Frame1(15) reads "Mieter
    // 16", and its entry is stored under "Mieter 15".
    EXPECT_EQ(teil<QGroupBox>(&dialog, QStringLiteral("Frame1(15)"))->title(), QStringLiteral("Mieter 16"));
    EXPECT_EQ(box(dialog, QStringLiteral("Text1(3)"))->toolTip(),
              QStringLiteral("Name und Vorname des Mieters"));
    EXPECT_EQ(box(dialog, QStringLiteral("Text2(3)"))->toolTip(),
              QStringLiteral("Wohnung (z.B.  1.Etage links)"));
    EXPECT_EQ(box(dialog, QStringLiteral("Text3(0)"))->toolTip(), QStringLiteral("Quadratmeter der Wohnung"));
    EXPECT_EQ(box(dialog, QStringLiteral("Text3(1)"))->toolTip(), QStringLiteral("Qudratmeter der Wohnung"));
    EXPECT_EQ(teil<QLabel>(&dialog, QStringLiteral("Label6"))->text(), Startfenster::titel());
    const QString label3 = teil<QLabel>(&fenster(), QStringLiteral("Label3"))->text();
    // Two empty labels would also be equal, so the text is checked before the comparison.
    EXPECT_FALSE(label3.isEmpty());
    EXPECT_EQ(teil<QLabel>(&dialog, QStringLiteral("Label5"))->text(), label3);
    EXPECT_EQ(dialog.palette().color(QPalette::Window), QColor(255, 224, 192));
}

} // namespace
} // namespace bk
