// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "alle_fenster.hpp"
#include "hauptfenster.hpp"

#include "../hilfen.hpp"
#include "arbeitsmappe/eingabe.hpp"
#include "datei/abrdatei.hpp"
#include "einstellungen/bankdaten.hpp"
#include "einstellungen/einstellungsspeicher.hpp"
#include "einstellungen/schluessel.hpp"
#include "pruefung/pruefung.hpp"
#include "rechnung/programmname.hpp"
#include "sichtbar.hpp"
#include "testdialoge.hpp"
#include "testuhr.hpp"
#include "twips.hpp"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCheckBox>

#include <algorithm>
#include <functional>
#include <map>

#include <sys/stat.h>

namespace bk {
namespace {

namespace fs = std::filesystem;
using test::lies_datei;
using test::schreibe_datei;
using test::TempOrdner;

const QString beispiel = QStringLiteral(BK_BEISPIELE "/beispiel.abr");

FeldId f(Name n, int i) {
    return {n, i};
}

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
            fenster_ = std::make_unique<Hauptfenster>(einstellungen, mieterregister, dialoge, drucker,
                                                      umgebung, test::kalender_am(2026, 3, 1));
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
    test::Testdrucker drucker;
    std::unique_ptr<Hauptfenster> fenster_;
};

TEST_F(Fenster, TippenFiltertUndVerlassenNormalisiert) {
    fenster().mappe().schreiben(daten(12), "2");
    tippe(f(Name::kalt, 0), QStringLiteral("1.5a ,"));
    EXPECT_EQ(text(f(Name::kalt, 0)), QStringLiteral("1.5")); // a comma after the decimal point is swallowed
    EXPECT_EQ(text(f(Name::wasserges, 0)), QStringLiteral("3,00"));
    EXPECT_EQ(text(f(Name::wasserrech, 0)), QStringLiteral("3,00"));
    EXPECT_EQ(text(f(Name::gesamtmieter, 0)), QStringLiteral("3,00"));
    verlasse();
    EXPECT_EQ(text(f(Name::kalt, 0)), QStringLiteral("1,50"));
    EXPECT_EQ(fenster().mappe().lesen(f(Name::kalt, 0)), "1,50");
}

TEST_F(Fenster, TausenderpunkteBleibenEinBetrag) {
    tippe(f(Name::heizrech, 0), QStringLiteral("1.234,56"));
    EXPECT_EQ(fenster().mappe().lesen(f(Name::gesamtmieter, 0)), "1234,56");
    verlasse();
    EXPECT_NE(text(f(Name::heizrech, 0)).indexOf(QStringLiteral("1234,56")), -1); // the file keeps no point
    EXPECT_EQ(fenster().mappe().lesen(f(Name::heizrech, 0)).find('.'), std::string::npos);
}

// "1.480" typed, pasted or loaded: 1,48 € to the chain, 1480 € to the landlord. The box says so at
// once and keeps the text until the landlord writes a comma; every window's box does the same.
TEST_F(Fenster, MehrdeutigerPunktWirdSofortMarkiert) {
    tippe(daten(2), QStringLiteral("1.480"));
    EXPECT_EQ(box(daten(2))->mehrdeutig(),
              QStringLiteral("„1.480“: 1,48 € oder 1480,00 €? Bitte mit Komma schreiben"));
    verlasse();
    EXPECT_EQ(text(daten(2)), QStringLiteral("1.480")); // leaving decides nothing
    EXPECT_EQ(fenster().mappe().lesen(daten(15)), "1,48");
    Feldbox* b = box(daten(2));
    b->setFocus();
    b->setCursorPosition(static_cast<int>(b->text().size()));
    tippe(daten(2), QStringLiteral(",00"));
    EXPECT_TRUE(b->mehrdeutig().isEmpty());
    verlasse();
    EXPECT_EQ(text(daten(2)), QStringLiteral("1480,00"));
    EXPECT_EQ(fenster().mappe().lesen(daten(15)), "1480,00");

    fenster().mappe().schreiben({Name::kalt, 3}, "10.250");
    EXPECT_EQ(box({Name::kalt, 3})->mehrdeutig(),
              QStringLiteral("„10.250“: 10,25 m³ oder 10250 m³? Bitte mit Komma schreiben"));
    fenster().mappe().schreiben({Name::kalt, 3}, "10250");
    EXPECT_TRUE(box({Name::kalt, 3})->mehrdeutig().isEmpty());
}

// One rule for amounts: a typed heating bill gets its two decimals when left, as every other
// amount does; a computed monthly share shows the cent while the field keeps its six places.
TEST_F(Fenster, BetraegeMitZweiNachkommastellen) {
    fenster().mappe().schreiben(f(Name::heizrech, 0), "");
    tippe(f(Name::heizrech, 0), QStringLiteral("1010"));
    EXPECT_EQ(text(f(Name::heizrech, 0)), QStringLiteral("1010"));
    verlasse();
    EXPECT_EQ(text(f(Name::heizrech, 0)), QStringLiteral("1010,00"));
    EXPECT_EQ(fenster().mappe().lesen(f(Name::heizrech, 0)), "1010,00");
    fenster().mappe().schreiben(f(Name::Anteil, 1), "130,086667");
    EXPECT_EQ(text(f(Name::Anteil, 1)), QStringLiteral("130,09"));
    EXPECT_EQ(fenster().mappe().lesen(f(Name::Anteil, 1)), "130,086667");
}

// A cost caption holds 16 characters, as the invoice prints it: while typing, the status bar says
// how many still fit, and the tool tip names the limit.
TEST_F(Fenster, KostenbezeichnungZeigtFreieZeichen) {
    fenster().mappe().schreiben(sonstige(4), "");
    tippe(sonstige(4), QStringLiteral("Treppenhaus"));
    EXPECT_EQ(fenster().statusBar()->currentMessage(), QStringLiteral("Noch 5 von 16 Zeichen frei."));
    tippe(sonstige(4), QStringLiteral("reinigung"));
    EXPECT_EQ(text(sonstige(4)), QStringLiteral("Treppenhausreini"));
    EXPECT_EQ(fenster().statusBar()->currentMessage(),
              QStringLiteral("Alle 16 Zeichen belegt; mehr fasst das Feld nicht."));
    EXPECT_EQ(
        box(sonstige(4))->toolTip(),
        QStringLiteral("Kostenbezeichnungsfeld\nHöchstens 16 Zeichen. Alle 16 Zeichen belegt; mehr fasst das "
                       "Feld nicht."));
    QTest::keyClick(box(sonstige(4)), Qt::Key_Backspace);
    EXPECT_EQ(fenster().statusBar()->currentMessage(), QStringLiteral("Noch 1 von 16 Zeichen frei."));
    // A caption the program writes is no typing: the tool tip follows, the status bar stays quiet.
    fenster().statusBar()->clearMessage();
    fenster().mappe().schreiben(sonstige(5), "Hausmeister");
    EXPECT_EQ(box(sonstige(5))->toolTip(),
              QStringLiteral("Kostenbezeichnungsfeld\nHöchstens 16 Zeichen. Noch 5 von 16 Zeichen frei."));
    EXPECT_EQ(fenster().statusBar()->currentMessage(), QString());
    EXPECT_EQ(box(f(Name::wf1, 2))->toolTip(), QStringLiteral("Anrechenbare Gesamtwohnfläche des Mieters"));
}

// The tick "Messdienst-Abrechnung liegt bei" is a field of its sheet, in both directions.
TEST_F(Fenster, MessdienstHakenIstEinFeld) {
    auto* haken = fenster().findChild<QCheckBox*>(QStringLiteral("messdienst(3)"));
    ASSERT_TRUE(haken);
    EXPECT_FALSE(haken->isChecked());
    haken->click();
    EXPECT_EQ(fenster().mappe().lesen({Name::messdienst, 3}), "1");
    fenster().mappe().schreiben({Name::messdienst, 3}, "");
    EXPECT_FALSE(haken->isChecked());
    EXPECT_EQ(haken->accessibleName(),
              QStringLiteral("Heizkostenabrechnung eines Messdienstes liegt bei, Tab 3"));
    fenster().mappe().schreiben({Name::mieter1, 3}, "Wilma Tannhauser");
    EXPECT_EQ(haken->accessibleName(),
              QStringLiteral("Heizkostenabrechnung eines Messdienstes liegt bei, Wilma Tannhauser"));
}

TEST_F(Fenster, WasserpreisRechnetAlleBlaetterSichtbar) {
    for (int i = 0; i <= letzter_tab; ++i)
        fenster().mappe().schreiben(f(Name::kalt, i), std::to_string(i + 1));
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
    // A name keeps every letter as typed; so do the tab and the frame.
    tippe(f(Name::mieter1, 3), QStringLiteral("Ł∑"));
    EXPECT_EQ(text(f(Name::mieter1, 3)), QStringLiteral("Müller & SöhneŁ∑"));
    EXPECT_EQ(fenster().reiter()->tabText(3), QStringLiteral("Müller && SöhneŁ∑"));
}

// Text an input method commits (a dead key, compose, IBus) is filtered like typed text
// in number fields; text fields take it as it comes.
TEST_F(Fenster, EingabemethodeWirdWieGetippteTextGefiltert) {
    const auto festlegen = [](Feldbox* b, const QString& vorlaeufig, const QString& fest) {
        QInputMethodEvent ereignis(vorlaeufig, {});
        ereignis.setCommitString(fest);
        QApplication::sendEvent(b, &ereignis);
    };
    const struct {
        FeldId feld;
        QStringList festgelegt;
        const char* erwartet;
    } faelle[] = {
        {f(Name::kalt, 0), {QStringLiteral("1é x")}, "1"},
        {f(Name::kalt, 1), {QStringLiteral("1"), QStringLiteral(".5"), QStringLiteral(".")}, "1.5"},
        {daten(12), {QStringLiteral("-3,2,1\t")}, "-3,21"},
        {f(Name::wf1, 2), {QStringLiteral("´"), QStringLiteral("é")}, ""},
        {f(Name::mieter1, 3), {QStringLiteral("Andr"), QStringLiteral("é 2.")}, "André 2."},
    };
    for (const auto& fall : faelle) {
        Feldbox* b = box(fall.feld);
        b->setFocus();
        for (const QString& fest : fall.festgelegt) {
            festlegen(b, QStringLiteral("´"), {}); // the dead key waits as preedit text
            festlegen(b, {}, fest);
        }
        EXPECT_EQ(fenster().mappe().lesen(fall.feld), fall.erwartet) << feld_text(fall.feld);
        EXPECT_EQ(b->text(), QString::fromUtf8(fall.erwartet)) << feld_text(fall.feld);
    }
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
    einstellungen.werte[std::string(schluessel::datei)] = "/ordner/letzte.abr";
    dialoge.dateien = {beispiel};
    fenster().findChild<QAction*>(QStringLiteral("open"))->trigger();
    EXPECT_THAT(dialoge.gefragt,
                ::testing::ElementsAre(QStringLiteral("oeffnen Hausabrechnungs-Daten (*.abr) /ordner|")));
    EXPECT_TRUE(dialoge.meldungen.empty());
    Arbeitsmappe erwartet;
    abr_laden(erwartet, beispiel.toStdString());
    // Each box shows its field as the display rule has it: a computed amount to the cent.
    for (const FeldId feld : alle_felder()) {
        EXPECT_EQ(text(feld).toStdString(), anzeigetext(feld, erwartet.lesen(feld))) << feld_text(feld);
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
    for (int n = 0; n < 60; ++n)
        ende = ganz.find('\n', ende) + 1;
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
    fenster().findChild<QAction*>(QStringLiteral("speichern_unter"))->trigger();
    EXPECT_EQ(lies_datei(ziel), abr_inhalt(fenster().mappe()));
    EXPECT_EQ(einstellungen.werte[std::string(schluessel::datei)], ziel.string());
    // The new name is asked for in the folder of the file opened.
    EXPECT_EQ(dialoge.gefragt.last(), QStringLiteral("speichern Textdateien (*.abr) ") +
                                          QFileInfo(beispiel).absolutePath() + QLatin1Char('/'));
}

// A water bill and an invoice amount typed over come back from the file as they were saved, over
// whatever the window showed before.
TEST_F(Fenster, WiederOeffnenZeigtWasGespeichertWurde) {
    dialoge.dateien = {beispiel};
    fenster().datei_laden({});
    box(f(Name::wasserrech, 1))->selectAll();
    tippe(f(Name::wasserrech, 1), QStringLiteral("168"));
    verlasse();
    box(f(Name::gesamtmieter, 3))->selectAll();
    tippe(f(Name::gesamtmieter, 3), QStringLiteral("500"));
    verlasse();
    const fs::path ziel = tmp / "ueberschrieben.abr";
    dialoge.dateien = {QString::fromStdString(ziel.string())};
    fenster().findChild<QAction*>(QStringLiteral("speichern_unter"))->trigger();
    fenster().mappe().schreiben(f(Name::wasserrech, 1), "1");
    dialoge.dateien = {QString::fromStdString(ziel.string())};
    fenster().datei_laden({});
    EXPECT_EQ(text(f(Name::wasserrech, 1)), QStringLiteral("168,00"));
    EXPECT_EQ(text(f(Name::gesamtmieter, 3)), QStringLiteral("500"));
    EXPECT_EQ(abr_inhalt(fenster().mappe()), lies_datei(ziel));
}

TEST_F(Fenster, FehlgeschlagenesSpeichernMeldetUndLaesstAllesStehen) {
    einstellungen.werte[std::string(schluessel::datei)] = "/vorher.abr";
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
    EXPECT_EQ(einstellungen.werte[std::string(schluessel::datei)], "/vorher.abr");
    EXPECT_EQ(lies_datei(ziel), "alt");
    EXPECT_TRUE(fs::is_directory(tmp / "ordner" / "weg.abr"));
}

// A settlement the Windows version shows alike saves without a word. A named sheet without months
// or dates rents nothing, so a line "Direkt" to it bears no share the Windows version could not
// carry: the check reports the line instead, and the save still says nothing.
TEST_F(Fenster, SpeichernSagtWasDieWindowsFassungAndersZeigt) {
    dialoge.dateien = {beispiel};
    fenster().datei_laden({});
    dialoge.dateien = {QString::fromStdString((tmp / "gleich.abr").string())};
    fenster().mappe().schreiben({Name::schluessel, 2}, "Wohneinheiten");
    fenster().datei_speichern_unter();
    EXPECT_TRUE(dialoge.meldungen.empty());
    fenster().mappe().schreiben({Name::mieter1, 7}, "Neu");
    fenster().mappe().schreiben({Name::schluessel, 3}, "Direkt");
    fenster().mappe().schreiben({Name::direkt, 3}, "7");
    dialoge.dateien = {QString::fromStdString((tmp / "anders.abr").string())};
    fenster().datei_speichern_unter();
    EXPECT_TRUE(fs::exists(tmp / "anders.abr"));
    EXPECT_TRUE(dialoge.meldungen.empty());
    bool gemeldet = false;
    for (const Befund& b : abrechnung_pruefen(fenster().mappe(), std::chrono::year_month_day{}))
        gemeldet = gemeldet || b.text.find("„Tab 7 (Neu)“ wohnt kein Mieter") != std::string::npos;
    EXPECT_TRUE(gemeldet);
}

// A settlement from a newer version of the program: its extension block is named on loading and
// saved unchanged; once this settlement has a block of its own, the save asks before it replaces
// the newer one, and "Nein" writes nothing.
TEST_F(Fenster, ZusatzangabenEinerNeuerenFassungGehenNichtUngefragtVerloren) {
    std::string bytes = lies_datei(beispiel.toStdString());
    bytes.replace(bytes.find("Zusatzangaben 1\r\n"), 17, "Zusatzangaben 2\r\n");
    const fs::path datei = tmp / "neuer.abr";
    schreibe_datei(datei, bytes);
    const QString pfad = QString::fromStdString(datei.string());
    dialoge.dateien = {pfad};
    fenster().datei_laden({});
    ASSERT_EQ(dialoge.meldungen.size(), 1U);
    EXPECT_TRUE(
        dialoge.meldungen[0].text.contains(QStringLiteral("neueren Fassung des Programms (Fassung 2)")));

    fenster().mappe().schreiben({Name::mieter1, 0}, "Anna Neu");
    dialoge.dateien = {pfad};
    fenster().datei_speichern();
    EXPECT_EQ(dialoge.meldungen.size(), 1U);
    EXPECT_EQ(lies_datei(datei), abr_inhalt(fenster().mappe()));
    EXPECT_NE(lies_datei(datei).find("Zusatzangaben 2\r\n"), std::string::npos);
    const std::string gespeichert = lies_datei(datei);

    fenster().mappe().schreiben({Name::einzug, 3}, "01.06.2025");
    dialoge.antworten = {Dialoge::Antwort::nein};
    dialoge.dateien = {pfad};
    fenster().datei_speichern();
    ASSERT_EQ(dialoge.meldungen.size(), 2U);
    EXPECT_EQ(dialoge.meldungen[1].symbol, Dialoge::Symbol::frage);
    EXPECT_TRUE(dialoge.meldungen[1].text.contains(QStringLiteral("gehen verloren")));
    EXPECT_EQ(lies_datei(datei), gespeichert);
}

// Two running copies open the same settlement; the second saves first. The first asks before
// it writes over that, and "Nein" keeps the other's file. So does a change by an editor.
TEST_F(Fenster, ZweiKopienFragenVorDemUeberschreiben) {
    const fs::path datei = tmp / "haus.abr";
    fs::copy_file(beispiel.toStdString(), datei);
    const QString pfad = QString::fromStdString(datei.string());
    Hauptfenster zweite(einstellungen, mieterregister, dialoge, drucker, umgebung,
                        test::kalender_am(2026, 3, 1));
    zweite.laden();
    dialoge.dateien = {pfad, pfad};
    fenster().datei_laden({});
    zweite.datei_laden({});

    zweite.mappe().schreiben(daten(2), "2000,00");
    dialoge.dateien = {pfad};
    zweite.datei_speichern();
    ASSERT_TRUE(dialoge.meldungen.empty()) << "its own file, unchanged since it was opened";
    const std::string von_der_zweiten = lies_datei(datei);

    fenster().mappe().schreiben(daten(1), "700,00");
    dialoge.dateien = {pfad};
    fenster().datei_speichern();
    ASSERT_EQ(dialoge.meldungen.size(), 1U);
    EXPECT_EQ(dialoge.meldungen[0].text,
              QStringLiteral(
                  "Die Datei wurde inzwischen von einem anderen Programm geändert. Trotzdem überschreiben?"));
    EXPECT_EQ(dialoge.meldungen[0].symbol, Dialoge::Symbol::frage);
    EXPECT_EQ(lies_datei(datei), von_der_zweiten);

    dialoge.antworten = {Dialoge::Antwort::ja};
    dialoge.dateien = {pfad};
    fenster().datei_speichern();
    EXPECT_EQ(lies_datei(datei), abr_inhalt(fenster().mappe()));
    dialoge.dateien = {pfad};
    fenster().datei_speichern();
    EXPECT_EQ(dialoge.meldungen.size(), 2U) << "saved by itself: no question";

    // An editor changes the file.
    schreibe_datei(datei, lies_datei(datei) + "\r\n");
    dialoge.dateien = {pfad};
    fenster().datei_speichern();
    EXPECT_EQ(dialoge.meldungen.size(), 3U);
    // Another name is the save dialog's to confirm.
    dialoge.dateien = {QString::fromStdString((tmp / "anders.abr").string())};
    fenster().datei_speichern_unter();
    EXPECT_EQ(dialoge.meldungen.size(), 3U);
}

// The settings store is read once however much the start-up reads from it; one the program
// refuses to read is named at start.
TEST_F(Fenster, EinstellungenBeimStartEinmalGelesenOderAbgewiesen) {
    const fs::path datei = tmp / "config" / "Wohnumlagen" / "registry.reg";
    fs::create_directories(datei.parent_path());
    {
        Einstellungsspeicher vorher(datei);
        ASSERT_FALSE(bank_speichern(vorher, {{"DE12", "BIC", "Bank", "Inhaber"}, true}));
        Einstellungsspeicher speicher(datei);
        Hauptfenster f(speicher, mieterregister, dialoge, drucker, umgebung, test::kalender_am(2026, 3, 1));
        f.laden();
        EXPECT_EQ(f.mappe().lesen(daten(17)), "DE12");
        EXPECT_EQ(speicher.lesevorgaenge(), 1U);
        EXPECT_TRUE(dialoge.meldungen.empty());
    }
    schreibe_datei(datei, std::string(2 << 20, ';'));
    Einstellungsspeicher speicher(datei);
    Hauptfenster f(speicher, mieterregister, dialoge, drucker, umgebung, test::kalender_am(2026, 3, 1));
    f.laden();
    ASSERT_EQ(dialoge.meldungen.size(), 1U);
    EXPECT_EQ(dialoge.meldungen[0].titel, QStringLiteral("Einstellungen"));
    EXPECT_TRUE(dialoge.meldungen[0].text.contains(
        QStringLiteral("„%1“ ist größer als 1 MiB").arg(QString::fromStdString(datei.string()))))
        << dialoge.meldungen[0].text.toStdString();
    EXPECT_EQ(lies_datei(datei), std::string(2 << 20, ';'));
}

// An address that cannot be stored: the dialog comes again with what was typed, and the title
// keeps the stored address.
TEST_F(Fenster, ObjektadresseNichtGespeichertFragtMitDemGetipptenNeu) {
    Hauptfenster& erst = fenster();
    const QString titel = erst.windowTitle();
    schreibe_datei(tmp / "gesperrt", "kein Ordner");
    Einstellungsspeicher speicher(tmp / "gesperrt" / "Wohnumlagen" / "registry.reg");
    Hauptfenster f(speicher, mieterregister, dialoge, drucker, umgebung, test::kalender_am(2026, 3, 1));
    f.laden();
    dialoge.meldungen.clear();
    dialoge.texte = {QStringLiteral("Neue Straße 1"), std::nullopt};
    f.objekt_festlegen();
    EXPECT_EQ(dialoge.gefragt,
              (QStringList{QStringLiteral("objekt "), QStringLiteral("objekt Neue Straße 1")}));
    ASSERT_EQ(dialoge.meldungen.size(), 1U);
    EXPECT_TRUE(dialoge.meldungen[0].text.startsWith(
        QStringLiteral("Die Adresse des Objekts konnte nicht in „%1“ gespeichert werden:")
            .arg(QString::fromStdString((tmp / "gesperrt" / "Wohnumlagen").string()))))
        << dialoge.meldungen[0].text.toStdString();
    EXPECT_EQ(f.windowTitle(), titel);
}

TEST_F(Fenster, LetzteDateiNurWennSieNochDaIst) {
    einstellungen.werte[std::string(schluessel::datei)] = (tmp / "weg.abr").string();
    EXPECT_EQ(fenster().letzte_datei()->text(), QString());
    fenster().letzte_datei()->trigger(); // does nothing
    EXPECT_TRUE(dialoge.gefragt.empty());

    Fenster::fenster_.reset();
    einstellungen.werte[std::string(schluessel::datei)] = beispiel.toStdString();
    EXPECT_EQ(fenster().letzte_datei()->text(), beispiel);
    fenster().letzte_datei()->trigger(); // opens it at once
    EXPECT_TRUE(dialoge.gefragt.empty());
    EXPECT_EQ(text(f(Name::mieter1, 0)), QStringLiteral("Heike Sonnenberg"));
}

TEST_F(Fenster, BefehlszeileWirdZusammengesetzt) {
    const QString ordner = QString::fromStdString(tmp.pfad().string());
    fenster().befehlszeile_oeffnen(
        {QStringLiteral("/ein"), QStringLiteral("pfad"), QStringLiteral("mit Blanks.abr")}, ordner);
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_EQ(dialoge.meldungen[0].text, QStringLiteral("Die Datei existiert nicht !"));
    schreibe_datei(tmp / "mit Blank.abr", lies_datei(beispiel.toStdString()));
    dialoge.dateien = {QString::fromStdString((tmp / "mit Blank.abr").string())};
    fenster().befehlszeile_oeffnen({ordner + QStringLiteral("/mit"), QStringLiteral("Blank.abr")},
                                   QStringLiteral("/"));
    EXPECT_EQ(text(f(Name::mieter1, 1)), QStringLiteral("Jonas Krüger-Ebel"));
}

// A relative path names a file in the folder the program was started in, whatever folder
// the open dialog starts in: the dialog proposes exactly that file.
TEST_F(Fenster, BefehlszeileRelativZumArbeitsordner) {
    const QString examples = QStringLiteral(BK_BEISPIELE);
    const QString projekt = QFileInfo(examples).path();
    einstellungen.werte[std::string(schluessel::datei)] = "/ordner/letzte.abr";
    const struct {
        QString arbeitsordner;
        QString argument;
    } faelle[] = {
        {projekt, QStringLiteral("examples/beispiel.abr")},
        {examples, QStringLiteral("beispiel.abr")},
        {examples + QStringLiteral("/../tests"), QStringLiteral("../examples/./beispiel.abr")},
    };
    for (const auto& fall : faelle) {
        dialoge.gefragt.clear();
        dialoge.dateien = {beispiel};
        fenster().befehlszeile_oeffnen({fall.argument}, fall.arbeitsordner);
        EXPECT_TRUE(dialoge.meldungen.empty()) << fall.argument.toStdString();
        EXPECT_THAT(dialoge.gefragt,
                    ::testing::ElementsAre(QStringLiteral("oeffnen Hausabrechnungs-Daten (*.abr) /ordner|") +
                                           beispiel))
            << fall.argument.toStdString();
    }
    EXPECT_EQ(text(f(Name::mieter1, 0)), QStringLiteral("Heike Sonnenberg"));
    // A quoted path keeps its quotes and names no file.
    fenster().befehlszeile_oeffnen({QStringLiteral("\"beispiel.abr\"")}, examples);
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_EQ(dialoge.meldungen[0].text, QStringLiteral("Die Datei existiert nicht !"));
}

// While the window is taken down, a box that loses the focus late still finds the
// workbook alive: the boxes go before it.
TEST_F(Fenster, AbbauLaesstDieMappeLebenBisDieFelderWegSind) {
    Arbeitsmappe& mappe = fenster().mappe();
    const std::string lang = "Ein Zusatztext, länger als fünfzehn Zeichen";
    mappe.schreiben(f(Name::Text5, 0), lang);
    tippe(f(Name::kalt, 7), QStringLiteral("1.5"));
    // Held as a plain object: a box's own signal of its end comes while it is taken down.
    QPointer<QObject> spaet = box(f(Name::kalt, 7));
    QObject wache;
    std::vector<std::string> gelesen;
    std::string verlassen;
    for (Feldbox* b : fenster().findChildren<Feldbox*>()) {
        QObject::connect(b, &QObject::destroyed, &wache, [&](QObject* zerstoert) {
            gelesen.push_back(mappe.lesen(f(Name::Text5, 0)));
            if (spaet && spaet != zerstoert && verlassen.empty()) {
                QFocusEvent weg(QEvent::FocusOut, Qt::TabFocusReason);
                QApplication::sendEvent(spaet, &weg);
                verlassen = mappe.lesen(f(Name::kalt, 7));
            }
        });
    }
    const auto anzahl = fenster().findChildren<Feldbox*>().size();
    fenster_.reset();
    EXPECT_EQ(gelesen.size(), static_cast<std::size_t>(anzahl));
    EXPECT_TRUE(std::all_of(gelesen.begin(), gelesen.end(), [&](const std::string& t) { return t == lang; }));
    EXPECT_EQ(verlassen, "1,50");
}

TEST_F(Fenster, BeendenFragtUndAbbrechenBehaeltDasFenster) {
    tippe(f(Name::kalt, 0), QStringLiteral("1"));
    dialoge.aenderungen = {Dialoge::Antwort::abbrechen};
    EXPECT_FALSE(fenster().close());
    EXPECT_TRUE(fenster().isVisible());
    EXPECT_EQ(dialoge.aenderungsfragen, QStringList{QStringLiteral("Beenden")});
    dialoge.aenderungen = {Dialoge::Antwort::verwerfen};
    EXPECT_TRUE(fenster().close());
}

// A message longer than the window is wide wraps in the status line; nothing of it is cut.
TEST_F(Fenster, StatuszeileSchneidetNichtsAb) {
    fenster().resize(500, fenster().height());
    // A recent file that is gone is reported there with its whole path.
    const QString pfad = QString::fromStdString(
        (tmp / "ein recht langer Ordner" / "mit vielen Teilen" / "Abrechnung 2025 Haus Lindenhof.abr")
            .string());
    fenster().zuletzt_oeffnen(pfad);
    const QString lang = QStringLiteral("„%1“ gibt es nicht mehr; aus der Liste entfernt").arg(pfad);
    QApplication::processEvents();
    auto* meldung = fenster().statusBar()->findChild<QLabel*>(QStringLiteral("Statusmeldung"));
    ASSERT_TRUE(meldung);
    EXPECT_EQ(meldung->text(), lang);
    EXPECT_TRUE(meldung->isVisible());
    EXPECT_LE(meldung->geometry().right(), fenster().statusBar()->width());
    EXPECT_GE(meldung->height(), meldung->heightForWidth(meldung->width()));
    EXPECT_GT(meldung->height(), 2 * meldung->fontMetrics().height() - 1) << "two lines at least";
    fenster().statusBar()->clearMessage();
    EXPECT_TRUE(meldung->text().isEmpty());
}

// The fourteen free cost rows of an empty form say which box takes the name and which the amount.
TEST_F(Fenster, FreieKostenzeilenZeigenWasHineingehoert) {
    for (int k = 0; k < 14; ++k) {
        EXPECT_TRUE(box(sonstige(k))->text().isEmpty()) << k;
        EXPECT_EQ(box(sonstige(k))->placeholderText(), QStringLiteral("Kostenart")) << k;
        EXPECT_EQ(box(kostenbetrag(k))->placeholderText(), QStringLiteral("€")) << k;
    }
    // The fixed lines have captions beside them and no placeholder.
    EXPECT_TRUE(box(daten(1))->placeholderText().isEmpty());
}

// "Speichern" before the end saves first: a settlement without a file asks for the name, and
// a cancelled dialog keeps the program open.
TEST_F(Fenster, BeendenMitSpeichernSpeichertErst) {
    tippe(f(Name::kalt, 0), QStringLiteral("1"));
    dialoge.aenderungen = {Dialoge::Antwort::speichern};
    EXPECT_FALSE(fenster().close());
    EXPECT_TRUE(fenster().isVisible());
    ASSERT_EQ(dialoge.gefragt.size(), 1);
    EXPECT_TRUE(dialoge.gefragt[0].startsWith(QStringLiteral("speichern ")));
    const fs::path ziel = tmp / "beim Beenden.abr";
    dialoge.aenderungen = {Dialoge::Antwort::speichern};
    dialoge.dateien = {QString::fromStdString(ziel.string())};
    EXPECT_TRUE(fenster().close());
    EXPECT_EQ(lies_datei(ziel), abr_inhalt(fenster().mappe()));
    EXPECT_EQ(dialoge.aenderungsfragen.size(), 2);
}

// Escape closes every window beside the main window, as it closes a dialog.
TEST_F(Fenster, EscapeSchliesstJedesFenster) {
    test::alle_fenster_oeffnen(fenster());
    QStringList offen;
    for (QWidget* w : test::alle_fenster()) {
        if (w == &fenster() || !w->isVisible()) continue;
        offen << w->objectName();
        w->activateWindow();
        QApplication::setActiveWindow(w);
        EXPECT_TRUE(QTest::qWaitForWindowActive(w)) << w->objectName().toStdString();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Escape);
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    }
    EXPECT_GE(offen.size(), 8) << offen.join(QLatin1Char(' ')).toStdString();
}

// "Ja" at the end of the session holds for the close it brings; when the session goes
// on and the user works in the program again, every attempt to end it asks again.
TEST_F(Fenster, SitzungsendeJaGiltNurBisDieSitzungWeitergeht) {
    tippe(f(Name::kalt, 0), QStringLiteral("1"));
    dialoge.aenderungen = {Dialoge::Antwort::abbrechen};
    EXPECT_FALSE(fenster().sitzungsende_fragen());
    dialoge.aenderungen = {Dialoge::Antwort::verwerfen};
    EXPECT_TRUE(fenster().sitzungsende_fragen());
    EXPECT_EQ(dialoge.aenderungsfragen.size(), 2); // each session end asks

    const std::function<void()> weiterarbeiten[] = {
        [&] { tippe(f(Name::kalt, 0), QStringLiteral("1")); },
        [&] { QTest::mouseClick(box(f(Name::wf1, 1)), Qt::LeftButton); },
    };
    for (const auto& arbeit : weiterarbeiten) {
        dialoge.aenderungsfragen.clear();
        dialoge.aenderungen = {Dialoge::Antwort::verwerfen};
        EXPECT_TRUE(fenster().sitzungsende_fragen());
        arbeit(); // the logout was cancelled; the user goes on
        dialoge.aenderungen = {Dialoge::Antwort::abbrechen};
        EXPECT_FALSE(fenster().close());
        EXPECT_TRUE(fenster().isVisible());
        EXPECT_EQ(dialoge.aenderungsfragen.size(), 2);
    }

    // The session ends: its close asks no second time.
    dialoge.aenderungsfragen.clear();
    dialoge.aenderungen = {Dialoge::Antwort::verwerfen};
    EXPECT_TRUE(fenster().sitzungsende_fragen());
    EXPECT_TRUE(fenster().close());
    EXPECT_EQ(dialoge.aenderungsfragen.size(), 1);
}

// Nothing is lost after the start, a save or a load: "Beenden" and the end of the session ask
// only after a change since.
TEST_F(Fenster, BeendenFragtNurNachEinerAenderung) {
    const QString ziel = QString::fromStdString((tmp / "Abrechnung 2025.abr").string());
    const struct {
        const char* schritt;
        std::function<void()> tun;
        bool fragt;
    } schritte[] = {
        {"Start", [] {}, false},
        {"getippt", [&] { tippe(f(Name::kalt, 0), QStringLiteral("1")); }, true},
        {"gespeichert",
         [&] {
             dialoge.dateien = {ziel};
             fenster().datei_speichern();
         },
         false},
        {"Zusatztext", [&] { tippe(f(Name::Text5, 3), QStringLiteral("x")); }, true},
        {"Speichern unter abgebrochen", [&] { fenster().datei_speichern_unter(); }, true},
        {"geöffnet",
         [&] {
             dialoge.dateien = {beispiel};
             fenster().datei_laden({});
         },
         false},
    };
    for (const auto& s : schritte) {
        SCOPED_TRACE(s.schritt);
        s.tun();
        dialoge.aenderungsfragen.clear();
        dialoge.aenderungen = {Dialoge::Antwort::abbrechen};
        EXPECT_EQ(fenster().geaendert(), s.fragt);
        EXPECT_EQ(fenster().beenden_fragen(), !s.fragt);
        EXPECT_EQ(dialoge.aenderungsfragen.size(), s.fragt ? 1 : 0);
        dialoge.aenderungen = {Dialoge::Antwort::abbrechen};
        EXPECT_EQ(fenster().sitzungsende_fragen(), !s.fragt);
    }
    EXPECT_TRUE(fenster().close());
}

// The title names the building and then the file saved or opened; the status line says
// what was saved, and a failed save says nothing there.
TEST_F(Fenster, TitelUndStatuszeileNennenDieDatei) {
    einstellungen.werte[std::string(schluessel::objekt)] = "Lindenhof 3";
    const QString objekt = QStringLiteral("Betriebskostenabrechnung für Objekt Lindenhof 3");
    EXPECT_EQ(fenster().windowTitle(), objekt);
    EXPECT_EQ(fenster().statusBar()->currentMessage(), QString());

    dialoge.dateien = {QString::fromStdString((tmp / "Abrechnung 2025.abr").string())};
    fenster().datei_speichern();
    EXPECT_EQ(fenster().windowTitle(), objekt + QStringLiteral(" – Abrechnung 2025.abr"));
    EXPECT_EQ(fenster().statusBar()->currentMessage(), QStringLiteral("Gespeichert: Abrechnung 2025.abr"));

    dialoge.dateien = {beispiel};
    fenster().datei_laden({});
    EXPECT_EQ(fenster().windowTitle(), objekt + QStringLiteral(" – beispiel.abr"));

    fenster().statusBar()->clearMessage();
    fs::create_directories(tmp / "weg.abr");
    dialoge.dateien = {QString::fromStdString((tmp / "weg.abr").string())};
    fenster().datei_speichern_unter();
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_EQ(fenster().statusBar()->currentMessage(), QString());
    EXPECT_EQ(fenster().windowTitle(), objekt + QStringLiteral(" – beispiel.abr"));

    // A new address follows in the title, the file stays.
    dialoge.text = QStringLiteral("Am Markt 1");
    fenster().objekt_festlegen();
    EXPECT_EQ(fenster().windowTitle(),
              QStringLiteral("Betriebskostenabrechnung für Objekt Am Markt 1 – beispiel.abr"));
}

// A settlement never saved is saved into the documents folder; one opened or saved before
// goes to its own file without a dialog, and "Speichern unter …" asks in its folder.
TEST_F(Fenster, SpeichernBeginntImDokumentenordner) {
    fenster().datei_speichern();
    EXPECT_EQ(dialoge.gefragt.last(),
              QStringLiteral("speichern Textdateien (*.abr) ") + dokumentenordner() + QLatin1Char('/'));
    const fs::path datei = tmp / "haus.abr";
    fs::copy_file(beispiel.toStdString(), datei);
    dialoge.dateien = {QString::fromStdString(datei.string())};
    fenster().datei_laden({});
    dialoge.gefragt.clear();
    fenster().mappe().schreiben(daten(1), "700,00");
    QTest::keyClick(&fenster(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(dialoge.gefragt.empty());
    EXPECT_TRUE(dialoge.meldungen.empty());
    EXPECT_FALSE(fenster().geaendert());
    EXPECT_EQ(lies_datei(datei), abr_inhalt(fenster().mappe()));
    fenster().datei_speichern_unter();
    EXPECT_EQ(dialoge.gefragt, QStringList{QStringLiteral("speichern Textdateien (*.abr) ") +
                                           QString::fromStdString(tmp.pfad().string()) + QLatin1Char('/')});
}

// "Folgejahr anlegen …" asks once whether the amounts stay, shows the next year at once with a
// note for each emptied sheet, and offers to save it under a new name in the same folder; the
// year before stays as it was on disk.
TEST_F(Fenster, FolgejahrAnlegenUndUnterNeuemNamenSpeichern) {
    const fs::path alt = tmp / "2025.abr";
    fs::copy_file(beispiel.toStdString(), alt);
    const std::string vorher = lies_datei(alt);
    dialoge.dateien = {QString::fromStdString(alt.string())};
    fenster().datei_laden({});
    fenster().mappe().schreiben({Name::auszug, 3}, "31.07.2025");

    const QString neu = QString::fromStdString((tmp / "2026.abr").string());
    dialoge.antworten = {Dialoge::Antwort::nein};
    dialoge.dateien = {neu};
    dialoge.meldungen.clear();
    for (QAction* a : fenster().findChildren<QAction*>()) {
        if (a->objectName() == QStringLiteral("folgejahr")) a->trigger();
    }
    ASSERT_EQ(dialoge.meldungen.size(), 2U);
    EXPECT_EQ(dialoge.meldungen[0].titel, QStringLiteral("Folgejahr anlegen"));
    EXPECT_EQ(dialoge.meldungen[0].symbol, Dialoge::Symbol::frage);
    EXPECT_TRUE(
        dialoge.meldungen[1].text.contains(QStringLiteral("Blatt 3 ist für den nächsten Mieter geleert")));
    EXPECT_EQ(dialoge.gefragt.last(), QStringLiteral("speichern Textdateien (*.abr) ") +
                                          QString::fromStdString(tmp.pfad().string()) + QLatin1Char('/'));
    EXPECT_EQ(fenster().box(daten(16))->text(), QStringLiteral("01.01.2026 - 31.12.2026"));
    EXPECT_EQ(fenster().box(kostenbetrag(0))->text(), QString());
    EXPECT_EQ(lies_datei(neu.toStdString()), abr_inhalt(fenster().mappe()));
    EXPECT_EQ(lies_datei(alt), vorher);
    EXPECT_TRUE(fenster().windowTitle().endsWith(QStringLiteral("2026.abr")));
}

// The first start, with no address stored, asks for it before the file of the command line
// is opened; a start with an address asks nothing.
TEST_F(Fenster, ErsterStartFragtNachDerAdresse) {
    const struct {
        const char* gespeichert;
        bool fragt;
    } faelle[] = {{nullptr, true}, {"  ", true}, {"Lindenhof 3", false}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.gespeichert ? fall.gespeichert : "(keine)");
        einstellungen.werte.clear();
        if (fall.gespeichert) einstellungen.werte[std::string(schluessel::objekt)] = fall.gespeichert;
        dialoge.gefragt.clear();
        dialoge.text = QStringLiteral("Am Markt 1  12345 Musterstadt");
        dialoge.dateien = {beispiel};
        Hauptfenster w(einstellungen, mieterregister, dialoge, drucker, umgebung,
                       test::kalender_am(2026, 3, 1));
        w.starten({beispiel}, QStringLiteral("/"));
        ASSERT_EQ(dialoge.gefragt.size(), fall.fragt ? 2 : 1)
            << dialoge.gefragt.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(w.isVisible());
        if (fall.fragt) {
            EXPECT_EQ(dialoge.gefragt[0], QStringLiteral("objekt ") + QString::fromLatin1(fall.gespeichert));
            EXPECT_EQ(einstellungen.werte[std::string(schluessel::objekt)], "Am Markt 1  12345 Musterstadt");
        }
        EXPECT_TRUE(dialoge.gefragt.last().startsWith(QStringLiteral("oeffnen ")));
        EXPECT_EQ(w.mappe().lesen({Name::mieter1, 0}), "Heike Sonnenberg");
        w.hide();
    }
    // Cancelled: the next start asks again.
    einstellungen.werte.clear();
    dialoge.gefragt.clear();
    dialoge.text.reset();
    for (int start = 0; start < 2; ++start) {
        Hauptfenster w(einstellungen, mieterregister, dialoge, drucker, umgebung,
                       test::kalender_am(2026, 3, 1));
        w.starten({}, QStringLiteral("/"));
        w.hide();
    }
    EXPECT_EQ(dialoge.gefragt, (QStringList{QStringLiteral("objekt "), QStringLiteral("objekt ")}));
}

// "Monate" and "Einzug" stand apart on every sheet.
TEST_F(Fenster, MonateUndEinzugStehenAuseinander) {
    for (const int i : {0, 7}) {
        SCOPED_TRACE(i);
        fenster().reiter()->setCurrentIndex(i);
        QLabel* monate = nullptr;
        QLabel* einzug = nullptr;
        for (QLabel* l : fenster().blattrahmen(i)->findChildren<QLabel*>()) {
            if (l->text() == QStringLiteral("Monate") && l->buddy() == box(f(Name::monateM, i))) monate = l;
            if (l->text() == QStringLiteral("Einzug")) einzug = l;
        }
        ASSERT_TRUE(monate && einzug);
        const int abstand = einzug->mapTo(&fenster(), QPoint()).x() -
                            (monate->mapTo(&fenster(), QPoint()).x() + monate->width());
        EXPECT_GE(abstand, einzug->fontMetrics().averageCharWidth() * 2);
    }
}

TEST_F(Fenster, ObjektbezeichnungUndFarben) {
    einstellungen.werte[std::string(schluessel::objekt)] = "Lindenhof 3";
    einstellungen.werte[std::string(schluessel::farbe)] = "0";
    EXPECT_EQ(fenster().windowTitle(), QStringLiteral("Betriebskostenabrechnung für Objekt Lindenhof 3"));
    EXPECT_EQ(fenster().farben().fenster, QColor(192, 192, 192));
    dialoge.text = QStringLiteral("Am Markt 1  12345 Musterstadt");
    fenster().findChild<QAction*>(QStringLiteral("objekt"))->trigger();
    EXPECT_EQ(dialoge.gefragt.last(), QStringLiteral("objekt Lindenhof 3"));
    EXPECT_EQ(fenster().objektbezeichnung(),
              QStringLiteral("Betriebskostenabrechnung für Objekt Am Markt 1  12345 Musterstadt"));
    EXPECT_EQ(einstellungen.werte[std::string(schluessel::objekt)], "Am Markt 1  12345 Musterstadt");
}

// The grey scheme changes background colours only: every part of the window keeps its
// font and its size.
TEST_F(Fenster, GrauesFarbschemaAendertNurFarben) {
    const auto vermessen = [](QWidget& w) {
        std::map<QString, std::pair<QString, QRect>> teile;
        w.resize(w.size()); // the same size for both
        for (QWidget* t : w.findChildren<QWidget*>()) {
            if (t->objectName().isEmpty()) continue;
            teile[t->objectName()] = {t->font().toString(), t->geometry()};
        }
        return teile;
    };
    const auto entwurf = vermessen(fenster());
    const QColor entwurfsfarbe = fenster().blattrahmen(2)->palette().color(QPalette::Window);
    fenster_.reset();
    einstellungen.werte[std::string(schluessel::farbe)] = "0";
    const auto grau = vermessen(fenster());
    ASSERT_EQ(grau.size(), entwurf.size());
    for (const auto& [name, teil] : entwurf) {
        EXPECT_EQ(grau.at(name).first.toStdString(), teil.first.toStdString()) << name.toStdString();
        EXPECT_TRUE(grau.at(name).second == teil.second) << name.toStdString();
    }
    EXPECT_EQ(fenster().blattrahmen(2)->palette().color(QPalette::Window), QColor(192, 192, 192));
    EXPECT_NE(entwurfsfarbe, QColor(192, 192, 192));
    EXPECT_EQ(box(f(Name::kalt, 3))->font().pointSizeF(), 8.25);
    EXPECT_EQ(fenster().blattrahmen(3)->font().pointSizeF(), 8.25);
}

// The longest texts of the boxes with a length limit, and full IBANs, are shown whole at
// the window's first size and at the smallest it can be made, which fits a 1366×768 screen.
TEST_F(Fenster, LaengsteTexteSindGanzZuSehen) {
    const std::pair<FeldId, QString> texte[] = {
        {sonstige(0), QStringLiteral("GEBÄUDEREINIGUNG")},
        {sonstige(6), QStringLiteral("SCHORNSTEINFEGER")},
        {sonstige(7), QStringLiteral("HAUSMEISTER+GRÜN")},
        {sonstige(13), QStringLiteral("Straßenreinigung")},
        {daten(17), QStringLiteral("DE89 3704 0044 0532 0130 00")},
        {daten(17), QStringLiteral("MT84 MALT 0110 0001 2345 MTLC AST0 01S")},
        {daten(17), QStringLiteral("RU02 0445 2560 0407 0281 0412 3456 7890 1")},
        {daten(19), QStringLiteral("BEISDEX1XXX")},
        {daten(21), QStringLiteral("GERDA HAUSMANN-SCHMIDT-WOLTERS")},
        {f(Name::Text2, 0), QStringLiteral("MONATL. GARAGE 3")},
        {f(Name::Text5, 0), QStringLiteral("BITTE ÜBERWEISEN SIE DEN BETRAG BIS ZUM 31.03. AUF DAS KONTO")},
        {f(Name::Text6, 0), QStringLiteral("Die Nachzahlung für 2025 enthält die neue Grundsteuer (B).  ")},
    };
    const auto pruefen = [&](const char* groesse) {
        for (const auto& [feld, text] : texte) {
            if (laengengrenze(feld) > 0) {
                ASSERT_LE(text.size(), laengengrenze(feld)) << feld_text(feld);
            }
            fenster().mappe().schreiben(feld, text.toStdString());
            EXPECT_TRUE(test::ganz_sichtbar(box(feld)))
                << groesse << ": " << feld_text(feld) << " " << text.toStdString();
        }
    };
    // As designed where the screen has room.
    EXPECT_GE(fenster().width(), std::min(px(12990), fenster().screen()->availableGeometry().width() - 4));
    pruefen("Anfangsgröße");
    // Made much smaller, the window scrolls, and the boxes keep their widths.
    fenster().resize(300, 200);
    QCoreApplication::processEvents();
    EXPECT_LT(fenster().width(), 400);
    pruefen("kleinste Größe");
}

TEST_F(Fenster, DarstellungDerFelder) {
    EXPECT_FALSE(box(f(Name::proz1, 7))->isEnabled());
    EXPECT_FALSE(box(daten(15))->isEnabled());
    EXPECT_TRUE(box(f(Name::gesamtmieter, 7))->isEnabled());
    EXPECT_FALSE(box(f(Name::Text1, 7))->isVisible());
    EXPECT_EQ(box(sonstige(3))->maxLength(), 16);
    fenster().mappe().schreiben(sonstige(3),
                                "Straßenreinigung Nord"); // longer texts from files are shown whole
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

namespace bk {
namespace {

// Move-in and move-out sit beside the months; a date makes the months computed, a wrong
// one gets a red frame and says why in its tool tip, and nothing is computed from it.
TEST_F(Fenster, EinzugRechnetMonateUndZeigtFehlerAmFeld) {
    dialoge.dateien.push_back(beispiel);
    fenster().datei_laden(beispiel);
    ASSERT_TRUE(box(f(Name::einzug, 3)));
    EXPECT_TRUE(box(f(Name::monateM, 3))->isEnabled());
    tippe(f(Name::einzug, 3), QStringLiteral("01.06.2025"));
    EXPECT_EQ(text(f(Name::monateM, 3)), QStringLiteral("7,035616"));
    EXPECT_FALSE(box(f(Name::monateM, 3))->isEnabled());
    EXPECT_FALSE(box(f(Name::einzug, 3))->property("fehler").toBool());

    tippe(f(Name::auszug, 3), QStringLiteral("01.05.2025"));
    EXPECT_TRUE(box(f(Name::auszug, 3))->property("fehler").toBool());
    EXPECT_TRUE(box(f(Name::einzug, 3))->property("fehler").toBool());
    EXPECT_EQ(box(f(Name::auszug, 3))->toolTip(), QStringLiteral("Der Auszug liegt vor dem Einzug."));
    EXPECT_EQ(text(f(Name::monateM, 3)), QStringLiteral("7,035616"));

    fenster().mappe().schreiben(f(Name::auszug, 3), "");
    EXPECT_FALSE(box(f(Name::auszug, 3))->property("fehler").toBool());
    fenster().mappe().schreiben(daten(16), "das Jahr 2025");
    EXPECT_TRUE(box(daten(16))->property("fehler").toBool());
    EXPECT_THAT(box(daten(16))->toolTip().toStdString(), ::testing::HasSubstr("nicht lesbar"));
    fenster().mappe().schreiben(f(Name::einzug, 3), "");
    // A period that cannot be read is wrong whether or not a date needs it.
    EXPECT_TRUE(box(daten(16))->property("fehler").toBool());
    EXPECT_TRUE(box(f(Name::monateM, 3))->isEnabled());
    // A bare year is that calendar year, and the tool tip says so.
    fenster().mappe().schreiben(daten(16), "2025");
    EXPECT_FALSE(box(daten(16))->property("fehler").toBool());
    EXPECT_THAT(box(daten(16))->toolTip().toStdString(),
                ::testing::HasSubstr("Gelesen als 01.01.2025 - 31.12.2025 (365 Tage)"));
}

// The IBAN box is marked with each key: one digit too many is an error with its reason, taken back
// it is fine again; an old account number is no IBAN and stays unmarked.
TEST_F(Fenster, FalscheIbanSofortAmFeld) {
    dialoge.dateien = {beispiel};
    fenster().datei_laden({});
    const QString iban = QStringLiteral("DE43 1234 5678 9012 3456 78");
    ASSERT_EQ(text(daten(17)), iban);
    EXPECT_FALSE(box(daten(17))->property("fehler").toBool());
    box(daten(17))->end(false);
    tippe(daten(17), QStringLiteral("9"));
    EXPECT_TRUE(box(daten(17))->property("fehler").toBool());
    EXPECT_EQ(box(daten(17))->toolTip(),
              QStringLiteral("Die IBAN „DE43 1234 5678 9012 3456 789“ ist nicht gültig: sie hat 23 Stellen, "
                             "eine IBAN aus DE hat 22."));
    QTest::keyClick(box(daten(17)), Qt::Key_Backspace);
    EXPECT_EQ(text(daten(17)), iban);
    EXPECT_FALSE(box(daten(17))->property("fehler").toBool());
    box(daten(17))->selectAll();
    tippe(daten(17), QStringLiteral("DE44 1234 5678 9012 3456 78"));
    EXPECT_EQ(text(daten(17)), QStringLiteral("DE44 1234 5678 9012 3456 78"));
    EXPECT_TRUE(box(daten(17))->property("fehler").toBool());
    EXPECT_THAT(box(daten(17))->toolTip().toStdString(), ::testing::HasSubstr("die Prüfziffer stimmt nicht"));
    fenster().mappe().schreiben(daten(17), "0532013000");
    EXPECT_FALSE(box(daten(17))->property("fehler").toBool());
}

// Bank details corrected in the main window: after the save the program asks once whether the
// settlements to come get them too. "Nein" keeps the stored ones and is not asked again for the
// file; "Ja" stores them, and then there is nothing left to ask.
TEST_F(Fenster, KorrigierteBankdatenEinmalZumSpeichernAngeboten) {
    const Bankangaben gespeichert{{"DE00 1234 5678 9012 3456 78", "BLZ", "Bank", "Inhaber"}, true};
    ASSERT_FALSE(bank_speichern(einstellungen, gespeichert));
    ASSERT_EQ(text(daten(17)), QStringLiteral("DE00 1234 5678 9012 3456 78"));
    fenster().mappe().schreiben(daten(17), "DE43 1234 5678 9012 3456 78");
    const auto fragen = [&] {
        return std::count_if(dialoge.meldungen.begin(), dialoge.meldungen.end(), [](const auto& m) {
            return m.text.endsWith(QStringLiteral("Bankdaten auch für neue Abrechnungen übernehmen?"));
        });
    };
    const QString erste = QString::fromStdString((tmp / "erste.abr").string());
    dialoge.dateien = {erste};
    fenster().datei_speichern();
    ASSERT_TRUE(fs::exists(tmp / "erste.abr"));
    EXPECT_EQ(fragen(), 1);
    EXPECT_EQ(bank_lesen(einstellungen), gespeichert);
    dialoge.dateien = {erste};
    fenster().datei_speichern();
    EXPECT_EQ(fragen(), 1);

    dialoge.dateien = {QString::fromStdString((tmp / "zweite.abr").string())};
    dialoge.antworten = {Dialoge::Antwort::ja};
    fenster().datei_speichern_unter();
    EXPECT_EQ(fragen(), 2);
    Bankangaben neu = gespeichert;
    neu.angaben[0] = "DE43 1234 5678 9012 3456 78";
    EXPECT_EQ(bank_lesen(einstellungen), neu);
    dialoge.dateien = {QString::fromStdString((tmp / "dritte.abr").string())};
    fenster().datei_speichern_unter();
    EXPECT_EQ(fragen(), 2);
    EXPECT_TRUE(dialoge.antworten.empty());
}

TEST_F(Fenster, LeerstandFensterFolgtDenFeldern) {
    dialoge.dateien.push_back(beispiel);
    fenster().datei_laden(beispiel);
    auto* aktion = fenster().findChild<QAction*>(QStringLiteral("leerstand"));
    ASSERT_TRUE(aktion);
    aktion->trigger();
    Leerstandfenster* l = fenster().leerstandfenster();
    ASSERT_TRUE(l);
    EXPECT_TRUE(l->isVisible());
    // Sheet 3 rents 7 months without dates.
    EXPECT_EQ(l->text(), QStringLiteral("1. OG rechts: 5 Monate ohne Mieter (ohne Datum), 406,84 €"));
    fenster().mappe().schreiben(f(Name::einzug, 3), "01.06.2025");
    EXPECT_EQ(l->text(), QStringLiteral("1. OG rechts: 01.01.2025 - 31.05.2025, 151 Tage, 403,94 €"));
}

// A block that no longer matches its lines asks; Ja keeps it, Nein drops it.
TEST_F(Fenster, AbweichendeZusatzangabenFragen) {
    Arbeitsmappe m;
    ASSERT_FALSE(abr_laden(m, beispiel.toStdString()).fehler);
    m.schreiben(f(Name::einzug, 3), "01.06.2025");
    m.schreiben(f(Name::mieter1, 2), "Ayşe Yılmaz");
    std::string bytes = abr_inhalt(m);
    bytes.replace(bytes.find("Heike"), 5, "Heidi");
    const auto datei = tmp / "geaendert.abr";
    test::schreibe_datei(datei, bytes);
    const QString pfad = QString::fromStdString(datei.string());

    dialoge.dateien = {pfad, pfad};
    dialoge.antworten = {Dialoge::Antwort::ja};
    fenster();
    fenster().datei_laden(pfad);
    ASSERT_FALSE(dialoge.meldungen.empty());
    EXPECT_EQ(dialoge.meldungen.back().text, qtext(frage_zusatz_abweichend));
    EXPECT_EQ(dialoge.meldungen.back().symbol, Dialoge::Symbol::frage);
    EXPECT_EQ(text(f(Name::einzug, 3)), QStringLiteral("01.06.2025"));
    EXPECT_EQ(text(f(Name::mieter1, 2)), QStringLiteral("Ayşe Yılmaz"));
    EXPECT_EQ(fenster().reiter()->tabText(2), QStringLiteral("Ayşe Yılmaz"));

    dialoge.antworten = {Dialoge::Antwort::nein};
    fenster().datei_laden(pfad);
    EXPECT_EQ(text(f(Name::einzug, 3)), QString());
    EXPECT_EQ(text(f(Name::mieter1, 2)), QStringLiteral("Ayse Yilmaz"));
}

} // namespace
} // namespace bk
