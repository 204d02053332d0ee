// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "hauptfenster.hpp"

#include "../hilfen.hpp"
#include "files/abrdatei.hpp"
#include "testdialoge.hpp"
#include "workbook/programm.hpp"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace bk {
namespace {

namespace fs = std::filesystem;
using test::lies_datei;
using test::schreibe_datei;
using test::TempOrdner;

const QString beispiel = QStringLiteral(BK_BEISPIELE "/beispiel.abr");

FeldId f(Name n, int i) { return {n, i}; }

class Fenster : public ::testing::Test {
protected:
    Fenster() {
        umgebung.programmdatei = tmp / "programm" / "betriebskosten";
        umgebung.konfiguration = tmp / "config";
        umgebung.daten = tmp / "data";
    }

    // The window after its start-up, shown and active so that focus moves as for a user.
    Hauptfenster& fenster() {
        if (!fenster_) {
            fenster_ = std::make_unique<Hauptfenster>(einstellungen, mieterregister, dialoge, umgebung);
            fenster_->laden();
            fenster_->show();
            QApplication::setActiveWindow(fenster_.get());
            EXPECT_TRUE(QTest::qWaitForWindowActive(fenster_.get()));
        }
        return *fenster_;
    }
    Feldbox* box(FeldId feld) { return fenster().box(feld); }
    QString text(FeldId feld) { return box(feld)->text(); }

    void tippe(FeldId feld, const QString& zeichen) {
        Feldbox* b = box(feld);
        b->setFocus();
        for (const QChar c : zeichen) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(b, c.toLatin1());
            } else {
                QTest::sendKeyEvent(QTest::Click, b, Qt::Key_unknown, QString(c), Qt::NoModifier);
            }
        }
    }
    // Leaves the field the way a user does: by going into another one.
    void verlasse() { box(f(Name::mieter1, 15))->setFocus(Qt::TabFocusReason); }

    TempOrdner tmp;
    Umgebung umgebung;
    test::Testeinstellungen einstellungen;
    test::Testregister mieterregister;
    test::Testdialoge dialoge;
    std::unique_ptr<Hauptfenster> fenster_;
};

TEST_F(Fenster, TippenFiltertUndVerlassenNormalisiert) {
    fenster().mappe().schreiben(daten(12), "2");
    tippe(f(Name::kalt, 0), QStringLiteral("1.5a ,"));
    EXPECT_EQ(text(f(Name::kalt, 0)), QStringLiteral("1,5"));
    EXPECT_EQ(text(f(Name::wasserges, 0)), QStringLiteral("3,00"));
    EXPECT_EQ(text(f(Name::wasserrech, 0)), QStringLiteral("3,00"));
    EXPECT_EQ(text(f(Name::gesamtmieter, 0)), QStringLiteral("3,00"));
    verlasse();
    EXPECT_EQ(text(f(Name::kalt, 0)), QStringLiteral("1,50"));
    EXPECT_EQ(fenster().mappe().lesen(f(Name::kalt, 0)), "1,50");
}

TEST_F(Fenster, TausenderpunkteBleibenEinBetrag) {
    tippe(f(Name::heizrech, 0), QStringLiteral("1.234,56"));
    EXPECT_EQ(text(f(Name::heizrech, 0)), QStringLiteral("1234,56"));
    EXPECT_EQ(fenster().mappe().lesen(f(Name::gesamtmieter, 0)), "1234,56");
    // The thousands comma before the cursor goes; the cursor stays where it was typed.
    Feldbox* b = box(f(Name::sonstM, 0));
    tippe(f(Name::sonstM, 0), QStringLiteral("12,000"));
    b->setCursorPosition(1);
    tippe(f(Name::sonstM, 0), QStringLiteral("."));
    EXPECT_EQ(text(f(Name::sonstM, 0)), QStringLiteral("1,2000"));
    EXPECT_EQ(fenster().mappe().lesen(f(Name::sonstM, 0)), "1,2000");
}

TEST_F(Fenster, WasserpreisRechnetAlleBlaetterSichtbar) {
    for (int i = 0; i <= letzter_tab; ++i) fenster().mappe().schreiben(f(Name::kalt, i), std::to_string(i + 1));
    tippe(daten(12), QStringLiteral("2"));
    for (int i = 0; i <= letzter_tab; ++i) {
        EXPECT_EQ(text(f(Name::wasserges, i)), QStringLiteral("%1,00").arg(2 * (i + 1))) << i;
    }
}

TEST_F(Fenster, MieternameBenenntReiterUndRahmen) {
    EXPECT_EQ(fenster().reiter()->tabText(3), QStringLiteral("Tab 3"));
    tippe(f(Name::mieter1, 3), QStringLiteral("Müller & Söhne"));
    EXPECT_EQ(fenster().reiter()->tabText(3), QStringLiteral("Müller && Söhne"));
    EXPECT_EQ(fenster().blattrahmen(3)->title(), QStringLiteral("Müller && Söhne"));
    // What the settlement file cannot hold is shown as it will be saved.
    tippe(f(Name::mieter1, 3), QStringLiteral("Ł∑"));
    EXPECT_EQ(text(f(Name::mieter1, 3)), QStringLiteral("Müller & SöhneL?"));
}

TEST_F(Fenster, TastenkuerzelWirkenInZahlfeldern) {
    Feldbox* b = box(f(Name::voraus, 2));
    tippe(f(Name::voraus, 2), QStringLiteral("350"));
    QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(b->selectedText(), QStringLiteral("350"));
    QTest::keyClick(b, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("350"));
    QApplication::clipboard()->setText(QStringLiteral("12.5x"));
    QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier); // pasted text is not filtered
    EXPECT_EQ(fenster().mappe().lesen(f(Name::voraus, 2)), "12.5x");
    QTest::keyClick(b, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(fenster().mappe().lesen(f(Name::voraus, 2)), "350");
}

TEST_F(Fenster, ReiterwechselRechnetBlattNull) {
    fenster().mappe().schreiben(daten(0), "100");
    fenster().mappe().schreiben(f(Name::wf1, 0), "25");
    fenster().mappe().schreiben(f(Name::proz1, 0), "verdorben");
    fenster().reiter()->setCurrentIndex(5);
    EXPECT_EQ(text(f(Name::proz1, 0)), QStringLiteral("25"));
}

TEST_F(Fenster, OeffnenZeigtDasBeispiel) {
    einstellungen.werte[std::string(datei_schluessel)] = "/ordner/letzte.abr";
    dialoge.dateien = {beispiel};
    fenster().findChild<QAction*>(QStringLiteral("open"))->trigger();
    EXPECT_THAT(dialoge.gefragt, ::testing::ElementsAre(QStringLiteral("oeffnen Hausabrechnungs-Daten (*.abr) /ordner|")));
    EXPECT_TRUE(dialoge.meldungen.empty());
    Arbeitsmappe erwartet;
    abr_laden(erwartet, beispiel.toStdString());
    for (const FeldId feld : alle_felder()) {
        EXPECT_EQ(text(feld).toStdString(), erwartet.lesen(feld)) << feld_text(feld);
    }
    EXPECT_EQ(fenster().reiter()->tabText(2), QStringLiteral("Familie Özdemir"));
}

TEST_F(Fenster, LadeMeldungenLassenDieMappeStehen) {
    schreibe_datei(tmp / "falsch.abr", "Wohnumlagen 16 Tabs\r\n");
    const QString falsch = QString::fromStdString((tmp / "falsch.abr").string());
    fenster().mappe().schreiben(daten(1), "ungespeichert");

    fenster().datei_laden(QString::fromStdString((tmp / "fehlt.abr").string()));
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_EQ(dialoge.meldungen[0].text, QStringLiteral("Die Datei existiert nicht !"));
    EXPECT_EQ(dialoge.meldungen[0].titel, QStringLiteral("Dateifehler"));
    EXPECT_TRUE(dialoge.gefragt.empty()); // no dialog for a missing file

    dialoge.dateien = {falsch};
    fenster().datei_laden({});
    ASSERT_EQ(dialoge.meldungen.size(), 2u);
    EXPECT_EQ(dialoge.meldungen[1].text, QStringLiteral("Ladefehler"));
    EXPECT_EQ(dialoge.meldungen[1].titel, QStringLiteral("Betriebskostenabrechnung"));
    EXPECT_EQ(text(daten(1)), QStringLiteral("ungespeichert"));

    // Cancelled while the dialog still holds an existing file's name.
    fenster().datei_laden(beispiel);
    ASSERT_EQ(dialoge.meldungen.size(), 3u);
    EXPECT_EQ(dialoge.meldungen[2].text, QStringLiteral("Fehler"));
    EXPECT_EQ(dialoge.gefragt.last(), QStringLiteral("oeffnen Hausabrechnungs-Daten (*.abr) |") + beispiel);
    EXPECT_EQ(text(daten(1)), QStringLiteral("ungespeichert"));

    // A file that ends early loads, and the user learns that fields are missing.
    const std::string ganz = test::lies_datei(beispiel.toStdString());
    std::size_t ende = 0;
    for (int n = 0; n < 60; ++n) ende = ganz.find('\n', ende) + 1;
    schreibe_datei(tmp / "kurz.abr", ganz.substr(0, ende));
    dialoge.dateien = {QString::fromStdString((tmp / "kurz.abr").string())};
    fenster().datei_laden({});
    ASSERT_EQ(dialoge.meldungen.size(), 4u);
    EXPECT_EQ(dialoge.meldungen[3].text,
              QStringLiteral("Die Datei ist unvollständig: 60 von 502 Zeilen. Fehlende Angaben sind leer."));
    EXPECT_EQ(dialoge.meldungen[3].symbol, Dialoge::Symbol::hinweis);
    EXPECT_EQ(text(daten(1)), QStringLiteral("612,40"));
}

TEST_F(Fenster, SpeichernSchreibtWasDerKernSchreibt) {
    dialoge.dateien = {beispiel};
    fenster().datei_laden({});
    tippe(f(Name::Text6, 4), QStringLiteral("Neu getippt"));
    const fs::path ziel = tmp / "gespeichert.abr";
    dialoge.dateien = {QString::fromStdString(ziel.string())};
    fenster().findChild<QAction*>(QStringLiteral("save"))->trigger();
    EXPECT_EQ(lies_datei(ziel), abr_inhalt(fenster().mappe()));
    EXPECT_EQ(einstellungen.werte[std::string(datei_schluessel)], ziel.string());
    // The open and the save dialog share the file name.
    EXPECT_EQ(dialoge.gefragt.last(), QStringLiteral("speichern Textdateien (*.abr) ") + beispiel);
}

TEST_F(Fenster, FehlgeschlagenesSpeichernMeldetUndLaesstAllesStehen) {
    einstellungen.werte[std::string(datei_schluessel)] = "/vorher.abr";
    const fs::path ziel = tmp / "ordner" / "alt.abr";
    fs::create_directories(ziel.parent_path());
    schreibe_datei(ziel, "alt");
    // A folder in the way of the file cannot be replaced by it.
    fs::create_directories(tmp / "ordner" / "weg.abr");
    dialoge.dateien = {QString::fromStdString((tmp / "ordner" / "weg.abr").string())};
    fenster().datei_speichern();
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_EQ(dialoge.meldungen[0].titel, QStringLiteral("Dateifehler"));
    EXPECT_EQ(dialoge.meldungen[0].symbol, Dialoge::Symbol::fehler);
    EXPECT_TRUE(dialoge.meldungen[0].text.contains(QStringLiteral("weg.abr")));
    EXPECT_EQ(einstellungen.werte[std::string(datei_schluessel)], "/vorher.abr");
    EXPECT_EQ(lies_datei(ziel), "alt");
    EXPECT_TRUE(fs::is_directory(tmp / "ordner" / "weg.abr"));
}

TEST_F(Fenster, LetzteDateiNurWennSieNochDaIst) {
    einstellungen.werte[std::string(datei_schluessel)] = (tmp / "weg.abr").string();
    EXPECT_EQ(fenster().letzte_datei()->text(), QString());
    fenster().letzte_datei()->trigger(); // does nothing
    EXPECT_TRUE(dialoge.gefragt.empty());

    Fenster::fenster_.reset();
    einstellungen.werte[std::string(datei_schluessel)] = beispiel.toStdString();
    EXPECT_EQ(fenster().letzte_datei()->text(), beispiel);
    dialoge.dateien = {beispiel};
    fenster().letzte_datei()->trigger();
    EXPECT_EQ(dialoge.gefragt.last(), QStringLiteral("oeffnen Hausabrechnungs-Daten (*.abr) " BK_BEISPIELE "|") + beispiel);
    EXPECT_EQ(text(f(Name::mieter1, 0)), QStringLiteral("Heike Sonnenberg"));
}

TEST_F(Fenster, BefehlszeileWirdZusammengesetzt) {
    fenster().befehlszeile_oeffnen({QStringLiteral("/ein"), QStringLiteral("pfad"), QStringLiteral("mit Blanks.abr")});
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_EQ(dialoge.meldungen[0].text, QStringLiteral("Die Datei existiert nicht !"));
    schreibe_datei(tmp / "mit Blank.abr", lies_datei(beispiel.toStdString()));
    dialoge.dateien = {QString::fromStdString((tmp / "mit Blank.abr").string())};
    const QString ordner = QString::fromStdString(tmp.pfad().string());
    fenster().befehlszeile_oeffnen({ordner + QStringLiteral("/mit"), QStringLiteral("Blank.abr")});
    EXPECT_EQ(text(f(Name::mieter1, 1)), QStringLiteral("Jonas Krüger-Ebel"));
}

TEST_F(Fenster, BeendenFragtUndNeinBehaeltDasFenster) {
    fenster();
    dialoge.antworten = {Dialoge::Antwort::nein};
    EXPECT_FALSE(fenster().close());
    EXPECT_TRUE(fenster().isVisible());
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_EQ(dialoge.meldungen[0].text,
              QStringLiteral("Möchten Sie das Programm wirklich beenden? Nicht gespeicherte Daten gehen verloren !"));
    EXPECT_EQ(dialoge.meldungen[0].titel, QStringLiteral("Beenden ???"));
    EXPECT_EQ(dialoge.meldungen[0].symbol, Dialoge::Symbol::frage);
    dialoge.antworten = {Dialoge::Antwort::ja};
    EXPECT_TRUE(fenster().close());
}

TEST_F(Fenster, ObjektbezeichnungUndFarben) {
    einstellungen.werte[std::string(objekt_schluessel)] = "Lindenhof 3";
    einstellungen.werte[std::string(farbe_schluessel)] = "0";
    EXPECT_EQ(fenster().windowTitle(), QStringLiteral("Betriebskostenabrechnung für Objekt Lindenhof 3"));
    EXPECT_EQ(fenster().farben().fenster, QColor(192, 192, 192));
    dialoge.text = QStringLiteral("Am Markt 1  12345 Musterstadt");
    fenster().findChild<QAction*>(QStringLiteral("objekt"))->trigger();
    EXPECT_EQ(fenster().objektbezeichnung(), QStringLiteral("Betriebskostenabrechnung für Objekt Am Markt 1  12345 Musterstadt"));
    EXPECT_EQ(einstellungen.werte[std::string(objekt_schluessel)], "Am Markt 1  12345 Musterstadt");
}

TEST_F(Fenster, DarstellungDerFelder) {
    EXPECT_FALSE(box(f(Name::proz1, 7))->isEnabled());
    EXPECT_FALSE(box(daten(15))->isEnabled());
    EXPECT_TRUE(box(f(Name::gesamtmieter, 7))->isEnabled());
    EXPECT_FALSE(box(f(Name::Text1, 7))->isVisible());
    EXPECT_EQ(box(sonstige(3))->maxLength(), 16);
    fenster().mappe().schreiben(sonstige(3), "Straßenreinigung Nord"); // longer texts from files are shown whole
    EXPECT_EQ(text(sonstige(3)), QStringLiteral("Straßenreinigung Nord"));
    tippe(sonstige(3), QStringLiteral("x"));
    EXPECT_EQ(text(sonstige(3)), QStringLiteral("Straßenreinigung Nord"));
    EXPECT_EQ(box(daten(21))->maxLength(), 30);
    EXPECT_EQ(box(f(Name::Text2, 0))->maxLength(), 16);
    EXPECT_GT(box(f(Name::Text2, 1))->maxLength(), 1000);
    EXPECT_EQ(box(f(Name::Text4, 0))->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(box(f(Name::Text4, 5))->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(box(f(Name::wf1, 2))->toolTip(), QStringLiteral("Anrechenbare Gesamtwohnfläche des Mieters"));
    EXPECT_EQ(box(f(Name::heizrech, 2))->palette().color(QPalette::Base), QColor(255, 255, 192));
    EXPECT_EQ(box(f(Name::WUges, 2))->palette().color(QPalette::Base), QColor(255, 192, 192));
}

} // namespace
} // namespace bk
