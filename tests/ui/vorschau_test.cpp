// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "druck.hpp"
#include "files/abrdatei.hpp"
#include "hauptfenster.hpp"
#include "testdialoge.hpp"
#include "vorschaufenster.hpp"
#include "workbook/programm.hpp"

#include "../hilfen.hpp"

#include <QApplication>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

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
        einstellungen.werte[std::string(objekt_schluessel)] = "Am Quittenhang 7";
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
    Hauptfenster fenster{einstellungen, mieterregister, dialoge, Umgebung{}};
};

TEST_F(Vorschau, ZeigtDieRechnungDesBlatts) {
    Vorschaufenster* v = oeffnen(3);
    ASSERT_TRUE(v);
    EXPECT_TRUE(v->isVisible());
    EXPECT_FALSE(v->isModal());
    const Rechnungstext erwartet = rechnung_erstellen(fenster.mappe(), 3, fenster.objektbezeichnung().toStdString());
    EXPECT_EQ(aus_textbox(v->kopfbox()->toPlainText()), erwartet.kopf);
    EXPECT_EQ(aus_textbox(v->rumpfbox()->toPlainText()), erwartet.rumpf);
    EXPECT_THAT(erwartet.kopf, HasSubstr("Betriebskostenabrechnung für Objekt Am Quittenhang 7"));
    EXPECT_TRUE(v->kopfbox()->font().bold());
    EXPECT_EQ(v->size(), QSize(789, 736));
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
        for (const auto& z : v->druckzeilen()) n += z.text == " " ? 1 : 0;
        return n;
    };
    EXPECT_EQ(leer(), 55 - zeilen);
    // The box shows the same lines as counted.
    EXPECT_EQ(v->rumpfbox()->document()->lineCount(), zeilen + 1);

    QString ohne_ende = v->rumpfbox()->toPlainText();
    ohne_ende.chop(1);
    v->rumpfbox()->setPlainText(ohne_ende);
    EXPECT_EQ(leer(), 55 - zeilen + 1);

    v->rumpfbox()->setPlainText(ohne_ende + QStringLiteral("\n") + QString(120, QLatin1Char('x')) + QStringLiteral("\n"));
    EXPECT_EQ(v->rumpfbox()->document()->lineCount(), zeilen + 3);
    EXPECT_EQ(leer(), 55 - zeilen - 2);
}

TEST_F(Vorschau, OhneDruckerEineMeldungUndDasFensterBleibt) {
    Vorschaufenster* v = oeffnen(2);
    v->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_EQ(dialoge.meldungen[0].titel, QStringLiteral("Drucken"));
    EXPECT_EQ(dialoge.meldungen[0].symbol, Dialoge::Symbol::fehler);
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The print procedure into a PDF, read back as text: a back payment and a credit.
TEST_F(Vorschau, PdfEnthaeltWasGedrucktWuerde) {
    for (const int blatt : {3, 2}) {
        Vorschaufenster* v = oeffnen(blatt);
        const QString pfad = QString::fromStdString((tmp / ("blatt" + std::to_string(blatt) + ".pdf")).string());
        dialoge.dateien = {pfad};
        v->findChild<QPushButton*>(QStringLiteral("Command3"))->click();
        EXPECT_THAT(dialoge.gefragt.last().toStdString(),
                    HasSubstr("PDF-Dateien (*.pdf) " + QDir::homePath().toStdString() + "/Abrechnung 01.01.2025 - 31.12.2025 "));
        QStringList zeilen = pdf_text(pfad).split(QLatin1Char('\n'));
        while (!zeilen.isEmpty() && zeilen.last().trimmed().isEmpty()) zeilen.removeLast();
        ASSERT_GT(zeilen.size(), 40);
        EXPECT_EQ(zeilen[0].trimmed(), QStringLiteral("Abrechnung erfolgt für Mietobjekt:"));
        EXPECT_EQ(zeilen[1].trimmed(), QStringLiteral("Betriebskostenabrechnung für Objekt Am Quittenhang 7"));
        EXPECT_EQ(zeilen.last().trimmed(), QStringLiteral("Betriebskostenabrechnung 1.0.0"));
        // Every line of the body stands on the page, in order (pdftotext does not keep runs of
        // blanks, so they are compared as single blanks).
        const QString seite = zeilen.join(QLatin1Char('\n'));
        qsizetype ab = 0;
        for (const QString& zeile : v->rumpfbox()->toPlainText().split(QLatin1Char('\n'))) {
            if (zeile.trimmed().isEmpty()) continue;
            const auto gefunden = std::find_if(zeilen.begin() + ab, zeilen.end(),
                                               [&](const QString& z) { return z.simplified() == zeile.simplified(); });
            ASSERT_NE(gefunden, zeilen.end()) << zeile.toStdString();
            ab = gefunden - zeilen.begin() + 1;
        }
        EXPECT_EQ(seite.contains(QStringLiteral("Der Betrag versteht sich als Gutschrift.")), blatt == 2);
        EXPECT_EQ(seite.contains(QStringLiteral("Bankverbindung:")), blatt == 3);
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
