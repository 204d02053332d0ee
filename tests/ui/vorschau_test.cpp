// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "datei/abrdatei.hpp"
#include "druck.hpp"
#include "einstellungen/schluessel.hpp"
#include "hauptfenster.hpp"
#include "rechnung/programmname.hpp"
#include "rechnung/rechnung.hpp"
#include "testdialoge.hpp"
#include "testuhr.hpp"
#include "text/zeichensatz.hpp"
#include "vorschaufenster.hpp"

#include "../hilfen.hpp"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace bk {
namespace {

namespace fs = std::filesystem;

using ::testing::HasSubstr;

const QString beispiel = QStringLiteral(BK_BEISPIELE "/beispiel.abr");

// The text of a PDF, laid out as on the page.
QString pdf_text(const QString& pfad) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pfad, QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(20000)) << "pdftotext fehlt (poppler-utils)";
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

class Vorschau : public ::testing::Test {
protected:
    Vorschau() {
        einstellungen.werte[std::string(schluessel::objekt)] = "Am Quittenhang 7";
        // The invoice and its heating page: the pages around them are tested in briefseiten_test.
        einstellungen.werte[schluessel::wert(schluessel::seitenwahl, "Seiten")] = "rechnung,heizung";
        fenster.laden();
        abr_laden(fenster.mappe(), beispiel.toStdString());
        fenster.show();
    }
    Vorschaufenster* oeffnen(int blatt) {
        fenster.findChild<QPushButton*>(QStringLiteral("Command1(%1)").arg(blatt))->click();
        return fenster.vorschaufenster();
    }

    test::TempOrdner tmp;
    test::Testeinstellungen einstellungen;
    test::Testregister mieterregister;
    test::Testdialoge dialoge;
    test::Testdrucker drucker;
    Hauptfenster fenster{einstellungen, mieterregister, dialoge,
                         drucker,       Umgebung{},     test::kalender_am(2026, 3, 1)};
};

TEST_F(Vorschau, ZeigtDieRechnungDesBlatts) {
    Vorschaufenster* v = oeffnen(3);
    ASSERT_TRUE(v);
    EXPECT_TRUE(v->isVisible());
    EXPECT_FALSE(v->isModal());
    const Rechnungstext erwartet =
        rechnung_erstellen(fenster.mappe(), 3, fenster.objektbezeichnung().toStdString());
    EXPECT_EQ(aus_textbox(v->kopfbox()->toPlainText()), erwartet.kopf);
    EXPECT_EQ(aus_textbox(v->rumpfbox()->toPlainText()), erwartet.rumpf);
    EXPECT_THAT(erwartet.kopf, HasSubstr("Betriebskostenabrechnung für Objekt Am Quittenhang 7"));
    EXPECT_TRUE(v->kopfbox()->font().bold());
    EXPECT_EQ(v->size(), QSize(789, 736));
}

// A sheet whose meter readings are wrong has no invoice: the preview says why, and printing and
// the PDF refuse with the same reason instead of putting out the amounts of another state.
TEST_F(Vorschau, FalscheZaehlerstaendeSperrenDruckUndPdf) {
    Arbeitsmappe& m = fenster.mappe();
    for (const auto& [name, text] : std::vector<std::pair<Name, std::string>>{{Name::zaehler_art, "warm"},
                                                                              {Name::zaehler_nr, "W-1"},
                                                                              {Name::zaehler_anfang, "45"},
                                                                              {Name::zaehler_ende, "10,7"}})
        m.schreiben(feld2(name, 0, 1), text);
    const QString grund = QStringLiteral(
        "Keine Rechnung: Der Wasserverbrauch ist nicht berechenbar. Warmwasserzähler Nr. W-1: Der "
        "Zählerstand am Ende 10,7 ist kleiner als der am Anfang 45, ohne Zählerwechsel.");
    Vorschaufenster* v = oeffnen(0);
    ASSERT_TRUE(v);
    EXPECT_TRUE(v->pruefhinweis()->isVisible());
    EXPECT_TRUE(v->pruefhinweis()->text().startsWith(grund)) << v->pruefhinweis()->text().toStdString();
    EXPECT_EQ(v->rumpfbox()->toPlainText(), QString());
    dialoge.dateien = {QString::fromStdString((tmp / "blatt0.pdf").string())};
    dialoge.meldungen.clear();
    for (const char* knopf : {"Command2", "Command5", "Command3"})
        v->findChild<QPushButton*>(QString::fromLatin1(knopf))->click();
    EXPECT_TRUE(drucker.auftraege.empty());
    EXPECT_FALSE(fs::exists(tmp / "blatt0.pdf"));
    ASSERT_EQ(dialoge.meldungen.size(), 3u);
    for (const auto& meldung : dialoge.meldungen) {
        EXPECT_EQ(meldung.text, grund);
        EXPECT_EQ(meldung.symbol, Dialoge::Symbol::fehler);
    }
    // The readings put right, the invoice is there again and prints.
    m.schreiben(feld2(Name::zaehler_ende, 0, 1), "55,3");
    v = oeffnen(0);
    EXPECT_THAT(v->rumpfbox()->toPlainText().toStdString(), HasSubstr("Verbrauch Warmw."));
    v->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    EXPECT_EQ(drucker.auftraege.size(), 1u);
}

TEST_F(Vorschau, SchliessenBehaeltDenTextNeueVorschauBautIhnNeu) {
    Vorschaufenster* v = oeffnen(0);
    v->rumpfbox()->appendPlainText(QStringLiteral("von Hand ergänzt"));
    v->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    EXPECT_FALSE(v->isVisible());
    EXPECT_TRUE(v->rumpfbox()->toPlainText().contains(QStringLiteral("von Hand ergänzt")));
    EXPECT_EQ(oeffnen(0), v);
    EXPECT_FALSE(v->rumpfbox()->toPlainText().contains(QStringLiteral("von Hand ergänzt")));
    oeffnen(5);
    EXPECT_TRUE(v->rumpfbox()->toPlainText().contains(QStringLiteral("Lea Marquardt")));
    // The close box discards the window; the next preview makes a new one.
    v->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(fenster.vorschaufenster(), nullptr);
    EXPECT_TRUE(oeffnen(1));
}

TEST_F(Vorschau, ZeilenzahlZaehltUmbrochenesUndDasLetzteZeilenende) {
    Vorschaufenster* v = oeffnen(3);
    const int zeilen = static_cast<int>(v->rumpfbox()->toPlainText().count(QLatin1Char('\n')));
    const auto leer = [&] {
        int n = 0;
        for (const auto& z : v->druckzeilen())
            n += z.text == " " ? 1 : 0;
        return n;
    };
    EXPECT_EQ(leer(), 55 - zeilen);
    // The box shows the same lines as counted.
    EXPECT_EQ(v->rumpfbox()->document()->lineCount(), zeilen + 1);

    QString ohne_ende = v->rumpfbox()->toPlainText();
    ohne_ende.chop(1);
    v->rumpfbox()->setPlainText(ohne_ende);
    EXPECT_EQ(leer(), 55 - zeilen + 1);

    v->rumpfbox()->setPlainText(ohne_ende + QStringLiteral("\n") + QString(120, QLatin1Char('x')) +
                                QStringLiteral("\n"));
    EXPECT_EQ(v->rumpfbox()->document()->lineCount(), zeilen + 3);
    EXPECT_EQ(leer(), 55 - zeilen - 2);
}

// "Jetzt drucken" hands the lines to the default printer, "Drucken …" (also Ctrl+P) to the
// print dialog, and to nothing else; a printer that fails is reported and the window stays.
TEST_F(Vorschau, DruckenSchicktDieZeilenAnDenDrucker) {
    const std::optional<QString> antworten[] = {std::nullopt,
                                                QStringLiteral("Es ist kein Standarddrucker eingerichtet.")};
    const std::pair<QString, bool> wege[] = {{QStringLiteral("Command2"), false},
                                             {QStringLiteral("Command5"), true},
                                             {QStringLiteral("Strg+P"), true}};
    for (const auto& [weg, mit_dialog] : wege) {
        for (const auto& antwort : antworten) {
            SCOPED_TRACE(weg.toStdString());
            drucker.auftraege.clear();
            drucker.fehler = antwort;
            dialoge.meldungen.clear();
            Vorschaufenster* v = oeffnen(2);
            v->rumpfbox()->appendPlainText(QStringLiteral("von Hand ergänzt"));
            if (weg.startsWith(QLatin1String("Command"))) {
                v->findChild<QPushButton*>(weg)->click();
            } else {
                QApplication::setActiveWindow(v);
                ASSERT_TRUE(QTest::qWaitForWindowActive(v));
                QTest::keyClick(v->rumpfbox(), Qt::Key_P, Qt::ControlModifier);
            }
            ASSERT_EQ(drucker.auftraege.size(), 1u);
            EXPECT_EQ(drucker.auftraege[0].mit_dialog, mit_dialog);
            EXPECT_EQ(drucker.auftraege[0].zeilen, v->druckzeilen());
            // The job is named after the tenant and the period, as the PDF file.
            EXPECT_EQ(drucker.auftraege[0].dokument,
                      QStringLiteral("Abrechnung 01.01.2025 - 31.12.2025 Familie Özdemir"));
            EXPECT_TRUE(std::any_of(drucker.auftraege[0].zeilen.begin(), drucker.auftraege[0].zeilen.end(),
                                    [](const Druckzeile& z) { return z.text == "von Hand ergänzt"; }));
            // Success is said beside the buttons and in the main window's status line.
            const QString gesendet =
                antwort ? QString() : QStringLiteral("An den Drucker Testdrucker gesendet");
            EXPECT_EQ(v->meldezeile()->text(), gesendet);
            EXPECT_EQ(fenster.statusBar()->currentMessage(), gesendet);
            fenster.statusBar()->clearMessage();
            if (antwort) {
                ASSERT_EQ(dialoge.meldungen.size(), 1u);
                EXPECT_EQ(dialoge.meldungen[0].titel, QStringLiteral("Drucken"));
                EXPECT_EQ(dialoge.meldungen[0].symbol, Dialoge::Symbol::fehler);
                EXPECT_TRUE(dialoge.meldungen[0].text.startsWith(*antwort));
            } else {
                EXPECT_TRUE(dialoge.meldungen.empty());
            }
            EXPECT_TRUE(v->isVisible());
            EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        }
    }
}

// The preview is a window of its own, not a dialog over the main window, and it goes
// with the main window.
TEST(VorschauFenster, StehtNebenDemHauptfensterUndEndetMitIhm) {
    test::Testeinstellungen einstellungen;
    test::Testregister mieterregister;
    test::Testdialoge dialoge;
    test::Testdrucker drucker;
    auto fenster = std::make_unique<Hauptfenster>(einstellungen, mieterregister, dialoge, drucker, Umgebung{},
                                                  test::kalender_am(2026, 3, 1));
    fenster->laden();
    fenster->show();
    fenster->vorschau(0);
    QPointer<Vorschaufenster> v = fenster->vorschaufenster();
    ASSERT_TRUE(v);
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(v->parentWidget(), nullptr);
    EXPECT_EQ(v->windowType(), Qt::Window);
    EXPECT_FALSE(v->isModal());
    EXPECT_TRUE(QApplication::topLevelWidgets().contains(v.data()));
    fenster.reset();
    EXPECT_TRUE(v.isNull());
}

// A text longer than a box can be scrolled to its end; a short one shows no scroll bar.
TEST_F(Vorschau, LangerTextLaesstSichBisZumEndeRollen) {
    Vorschaufenster* v = oeffnen(3);
    QCoreApplication::processEvents();
    for (QPlainTextEdit* box : {v->kopfbox(), v->rumpfbox()}) {
        EXPECT_FALSE(box->verticalScrollBar()->isVisible()) << box->objectName().toStdString();
        QStringList zeilen;
        for (int n = 1; n <= 60; ++n)
            zeilen << QStringLiteral("        Zeile %1").arg(n);
        box->setPlainText(zeilen.join(QLatin1Char('\n')));
        QCoreApplication::processEvents();
        EXPECT_TRUE(box->verticalScrollBar()->isVisible()) << box->objectName().toStdString();
        box->moveCursor(QTextCursor::End);
        box->ensureCursorVisible();
        const QRect letzte = box->cursorRect();
        EXPECT_TRUE(box->viewport()->rect().contains(letzte)) << box->objectName().toStdString();
    }
    // The invoice's own lines are not wrapped, with the scroll bar or without it.
    v->rumpfbox()->setPlainText(fuer_textbox(rechnung_erstellen(fenster.mappe(), 3, "Objekt").rumpf) +
                                QString(20, QLatin1Char('\n')));
    QCoreApplication::processEvents();
    EXPECT_TRUE(v->rumpfbox()->verticalScrollBar()->isVisible());
    EXPECT_EQ(v->rumpfbox()->document()->lineCount(), v->rumpfbox()->document()->blockCount());
}

// The print procedure into a PDF, read back as text: a back payment and a credit.
TEST_F(Vorschau, PdfEnthaeltWasGedrucktWuerde) {
    for (const int blatt : {3, 2}) {
        Vorschaufenster* v = oeffnen(blatt);
        const QString pfad =
            QString::fromStdString((tmp / ("blatt" + std::to_string(blatt) + ".pdf")).string());
        dialoge.dateien = {pfad};
        v->findChild<QPushButton*>(QStringLiteral("Command3"))->click();
        EXPECT_THAT(dialoge.gefragt.last().toStdString(),
                    HasSubstr("PDF-Dateien (*.pdf) " + dokumentenordner().toStdString() +
                              "/Abrechnung 01.01.2025 - 31.12.2025 "));
        EXPECT_EQ(v->meldezeile()->text(), QStringLiteral("PDF gespeichert: ") + pfad);
        EXPECT_EQ(fenster.statusBar()->currentMessage(), v->meldezeile()->text());
        // A few seconds later the line is empty again.
        ASSERT_TRUE(v->meldezeit()->isActive());
        EXPECT_EQ(v->meldezeit()->interval(), meldedauer_ms);
        QMetaObject::invokeMethod(v->meldezeit(), "timeout", Qt::DirectConnection);
        EXPECT_EQ(v->meldezeile()->text(), QString());
        QStringList zeilen = pdf_text(pfad).split(QLatin1Char('\n'));
        while (!zeilen.isEmpty() && zeilen.last().trimmed().isEmpty())
            zeilen.removeLast();
        ASSERT_GT(zeilen.size(), 40);
        EXPECT_EQ(zeilen[0].trimmed(), QStringLiteral("Abrechnung erfolgt für Mietobjekt:"));
        EXPECT_EQ(zeilen[1].trimmed(),
                  QStringLiteral("Betriebskostenabrechnung für Objekt Am Quittenhang 7"));
        EXPECT_EQ(zeilen.last().trimmed(), QStringLiteral("Betriebskostenabrechnung 1.0.0"));
        // Every line of the body stands on the page, in order (pdftotext does not keep runs of
        // blanks, so they are compared as single blanks).
        const QString seite = zeilen.join(QLatin1Char('\n'));
        qsizetype ab = 0;
        for (const QString& zeile : v->rumpfbox()->toPlainText().split(QLatin1Char('\n'))) {
            if (zeile.trimmed().isEmpty()) continue;
            const auto gefunden = std::find_if(zeilen.begin() + ab, zeilen.end(), [&](const QString& z) {
                return z.simplified() == zeile.simplified();
            });
            ASSERT_NE(gefunden, zeilen.end()) << zeile.toStdString();
            ab = gefunden - zeilen.begin() + 1;
        }
        EXPECT_EQ(seite.contains(QStringLiteral("Der Betrag versteht sich als Gutschrift.")), blatt == 2);
        EXPECT_EQ(seite.contains(QStringLiteral("Bankverbindung:")), blatt == 3);
    }
}

// While the program splits the heating costs, the invoice is followed by the page
// "Heizkosten- und CO2-Aufteilung": in the preview behind a button, printed and in the PDF
// on a page of its own.
TEST_F(Vorschau, HeizkostenseiteFolgtAufEinerEigenenSeite) {
    Vorschaufenster* v = oeffnen(3);
    EXPECT_FALSE(v->seitenknopf()->isVisible());
    const auto ohne = v->druckzeilen();
    EXPECT_TRUE(std::none_of(ohne.begin(), ohne.end(), [](const Druckzeile& z) { return z.neue_seite; }));

    Arbeitsmappe& mappe = fenster.mappe();
    for (int k = 0; k <= letzter_tab; ++k) {
        if (!mappe.lesen({Name::wf1, k}).empty())
            mappe.schreiben({Name::einheiten, k}, std::to_string(1000 + k));
    }
    mappe.schreiben(heizung(Heizangabe::heizkosten), "12.000,00");
    mappe.schreiben(heizung(Heizangabe::co2_kosten), "800,00");
    mappe.schreiben(heizung(Heizangabe::co2_ausstoss), "12060");
    mappe.schreiben(heizung(Heizangabe::heizung_verteilen), "1");
    v = oeffnen(3);
    const Rechnungstext erwartet = rechnung_erstellen(mappe, 3, fenster.objektbezeichnung().toStdString());
    ASSERT_FALSE(erwartet.heizseite.empty());
    EXPECT_EQ(aus_textbox(v->heizseitenbox()->toPlainText()), erwartet.heizseite);
    EXPECT_TRUE(v->seitenknopf()->isVisible());
    EXPECT_TRUE(v->rumpfbox()->isVisible());
    EXPECT_FALSE(v->heizseitenbox()->isVisible());
    // Without further pages the heating page is the second.
    EXPECT_EQ(v->seitenknopf()->text(), QStringLiteral("Seite 2:\nHeizkosten und CO2"));
    v->seitenknopf()->click();
    EXPECT_EQ(v->seitenknopf()->text(), QStringLiteral("Seite 1:\nRechnung"));
    EXPECT_TRUE(v->heizseitenbox()->isVisible());
    EXPECT_FALSE(v->rumpfbox()->isVisible());
    v->heizseitenbox()->appendPlainText(QStringLiteral("von Hand ergänzt"));

    const auto zeilen = v->druckzeilen();
    const auto seite2 =
        std::find_if(zeilen.begin(), zeilen.end(), [](const Druckzeile& z) { return z.neue_seite; });
    ASSERT_NE(seite2, zeilen.end());
    EXPECT_EQ(seite2->text, "        Heizkosten- und CO2-Aufteilung");
    EXPECT_TRUE(seite2->fett);
    // The invoice before it keeps its lines and footer; the page ends with the footer too.
    EXPECT_EQ(std::prev(seite2)->punkt, 8);
    EXPECT_EQ(zeilen.back().punkt, 8);
    EXPECT_TRUE(
        std::any_of(seite2, zeilen.end(), [](const Druckzeile& z) { return z.text == "von Hand ergänzt"; }));

    const QString pfad = QString::fromStdString((tmp / "heizung.pdf").string());
    dialoge.dateien = {pfad};
    v->findChild<QPushButton*>(QStringLiteral("Command3"))->click();
    const QStringList seiten = pdf_text(pfad).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_EQ(seiten.size(), 2);
    EXPECT_TRUE(
        seiten[0].contains(QStringLiteral("(aufgeteilt auf der Seite „Heizkosten- und CO2-Aufteilung“)")));
    EXPECT_TRUE(seiten[1].trimmed().startsWith(QStringLiteral("Heizkosten- und CO2-Aufteilung")));
    EXPECT_TRUE(seiten[1].contains(QStringLiteral("Stufe 27 bis unter 32")));
    EXPECT_TRUE(seiten[1].contains(QStringLiteral("von Hand ergänzt")));

    // Another sheet's preview starts on the invoice again.
    oeffnen(0);
    EXPECT_TRUE(v->rumpfbox()->isVisible());
    EXPECT_FALSE(v->heizseitenbox()->isVisible());
}

// A free text from a file, longer than a printed line: printed and in the PDF it goes on in the
// next line, nothing cut off at the page's edge.
TEST_F(Vorschau, LangerFreierTextWirdGedrucktUndImPdfUmbrochen) {
    const std::string frei = "Bitte beachten Sie: Die Gartenpflege wird ab dem kommenden Jahr nach Fläche "
                             "umgelegt, wie in der Versammlung beschlossen. ENDE-DES-TEXTES";
    fenster.mappe().schreiben({Name::Text5, 3}, frei);
    Vorschaufenster* v = oeffnen(3);
    v->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    ASSERT_EQ(drucker.auftraege.size(), 1u);
    std::string gedruckt;
    for (const Druckzeile& z : drucker.auftraege[0].zeilen) {
        EXPECT_LE(zeichenzahl(z.text), zeichen_je_druckzeile) << z.text;
        gedruckt += z.text + "\n";
    }
    EXPECT_THAT(gedruckt,
                HasSubstr("Jahr\n        nach Fläche umgelegt, wie in der Versammlung beschlossen.\n"
                          "        ENDE-DES-TEXTES\n"));

    const QString pfad = QString::fromStdString((tmp / "lang.pdf").string());
    dialoge.dateien = {pfad};
    v->findChild<QPushButton*>(QStringLiteral("Command3"))->click();
    const QString seite = pdf_text(pfad);
    EXPECT_TRUE(seite.contains(QStringLiteral("in der Versammlung beschlossen."))) << seite.toStdString();
    EXPECT_TRUE(seite.contains(QStringLiteral("ENDE-DES-TEXTES"))) << seite.toStdString();
}

// An opened settlement's invoices are proposed in its folder.
TEST_F(Vorschau, PdfImOrdnerDerAbrechnung) {
    fs::create_directories(tmp / "Haus");
    const QString datei = QString::fromStdString((tmp / "Haus" / "Abrechnung 2025.abr").string());
    test::schreibe_datei(datei.toStdString(), test::lies_datei(beispiel.toStdString()));
    dialoge.dateien = {datei};
    fenster.datei_laden({});
    Vorschaufenster* v = oeffnen(2);
    v->findChild<QPushButton*>(QStringLiteral("Command3"))->click(); // cancelled
    EXPECT_EQ(dialoge.gefragt.last(),
              QStringLiteral(
                  "speichern PDF-Dateien (*.pdf) %1/Abrechnung 01.01.2025 - 31.12.2025 Familie Özdemir.pdf")
                  .arg(QString::fromStdString((tmp / "Haus").string())));
    EXPECT_EQ(v->meldezeile()->text(), QString());
}

// Without the building's address the invoice names no house: the preview says so above it,
// as it says every error of the check that concerns the invoice.
TEST_F(Vorschau, FehlendeAdresseStehtUeberDerRechnung) {
    for (const std::string adresse : {"Am Quittenhang 7", ""}) {
        einstellungen.werte[std::string(schluessel::objekt)] = adresse;
        Hauptfenster w(einstellungen, mieterregister, dialoge, drucker, Umgebung{},
                       test::kalender_am(2026, 3, 1));
        w.laden();
        abr_laden(w.mappe(), beispiel.toStdString());
        w.vorschau(2);
        QLabel* hinweis = w.vorschaufenster()->pruefhinweis();
        EXPECT_EQ(hinweis->isVisibleTo(w.vorschaufenster()), adresse.empty());
        EXPECT_EQ(hinweis->text().contains(QStringLiteral("Die Adresse des Objekts fehlt")), adresse.empty())
            << hinweis->text().toStdString();
    }
}

// An ambiguous building figure ("1.480") touches every invoice: each preview names it above the text.
TEST_F(Vorschau, MehrdeutigeZahlStehtUeberJederRechnung) {
    fenster.mappe().schreiben(daten(2), "1.480");
    for (const int blatt : {0, 4}) {
        fenster.vorschau(blatt);
        QLabel* hinweis = fenster.vorschaufenster()->pruefhinweis();
        EXPECT_TRUE(hinweis->isVisibleTo(fenster.vorschaufenster()));
        EXPECT_TRUE(hinweis->text().contains(
            QStringLiteral("„1.480“: 1,48 € oder 1480,00 €? Bitte mit Komma schreiben")))
            << hinweis->text().toStdString();
    }
}

TEST_F(Vorschau, PdfDasNichtGeschriebenWerdenKannWirdGemeldet) {
    Vorschaufenster* v = oeffnen(2);
    const fs::path schreibgeschuetzt = tmp / "alt.pdf";
    test::schreibe_datei(schreibgeschuetzt, "alt");
    fs::permissions(schreibgeschuetzt, fs::perms::owner_read);
    for (const fs::path& ziel : {tmp / "fehlt" / "neu.pdf", schreibgeschuetzt}) {
        dialoge.meldungen.clear();
        dialoge.dateien = {QString::fromStdString(ziel.string())};
        v->findChild<QPushButton*>(QStringLiteral("Command3"))->click();
        ASSERT_EQ(dialoge.meldungen.size(), 1u) << ziel;
        EXPECT_EQ(dialoge.meldungen[0].titel, QStringLiteral("Dateifehler"));
        EXPECT_EQ(dialoge.meldungen[0].symbol, Dialoge::Symbol::fehler);
    }
    EXPECT_FALSE(fs::exists(tmp / "fehlt"));
    EXPECT_EQ(test::lies_datei(schreibgeschuetzt), "alt");
}

} // namespace
} // namespace bk
