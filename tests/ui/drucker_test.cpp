// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// Printed pages as a printer gets them: printed through a QPrinter into a PDF file (never on
// a printer of the machine) and measured with pdftotext.
#include "druck.hpp"
#include "drucker.hpp"
#include "rechnung/druckzeilen.hpp"

#include "../hilfen.hpp"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>

namespace bk {
namespace {

constexpr double mm = 72.0 / 25.4;

struct Seite {
    double breite = 0, hoehe = 0;
    double links = 1e9, oben = 1e9, rechts = 0, unten = 0; // the box around all its words
    QString text;
};

// Each page of the PDF with the box around its words, in points from its top left corner.
std::vector<Seite> seiten_lesen(const QString& pdf) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(20000)) << "pdftotext fehlt (poppler-utils)";
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    const QRegularExpression seite(QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
    const QRegularExpression wort(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<Seite> seiten;
    for (const QString& teil : html.split(QStringLiteral("</page>"))) {
        const auto kopf = seite.match(teil);
        if (!kopf.hasMatch()) continue;
        Seite s;
        s.breite = kopf.captured(1).toDouble();
        s.hoehe = kopf.captured(2).toDouble();
        for (auto it = wort.globalMatch(teil); it.hasNext();) {
            const auto w = it.next();
            s.links = std::min(s.links, w.captured(1).toDouble());
            s.oben = std::min(s.oben, w.captured(2).toDouble());
            s.rechts = std::max(s.rechts, w.captured(3).toDouble());
            s.unten = std::max(s.unten, w.captured(4).toDouble());
            s.text += w.captured(5) + QLatin1Char(' ');
        }
        seiten.push_back(s);
    }
    return seiten;
}

// An invoice of `zeilen` body lines with the heating page after it.
std::vector<Druckzeile> rechnung(int zeilen) {
    std::string rumpf;
    for (int n = 1; n <= zeilen; ++n)
        rumpf += "Zeile " + std::to_string(n) + " der Rechnung\r\n";
    return druckzeilen("\r\nBetriebskostenabrechnung\r\n", rumpf, zeilen,
                       "Heizkosten- und CO2-Aufteilung\r\nErste Zeile der zweiten Seite\r\n");
}

class Druck : public ::testing::Test {
protected:
    Druck() {
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(pdf);
        drucker.setPageSize(QPageSize(QPageSize::A4));
    }
    test::TempOrdner tmp;
    const QString pdf = QString::fromStdString((tmp / "druck.pdf").string());
    QPrinter drucker{QPrinter::HighResolution};
};

// Every page keeps 10 mm at the top and the bottom, 12 mm at the left: the heating page
// that follows the invoice, and a page begun because the text ran on.
TEST_F(Druck, JedeSeiteHaeltDieRaender) {
    const std::pair<const char*, int> faelle[] = {{"Rechnung und Heizseite", 40}, {"langer Text", 90}};
    for (const auto& [fall, zeilen] : faelle) {
        SCOPED_TRACE(fall);
        ASSERT_EQ(auf_drucker(drucker, rechnung(zeilen)), std::nullopt);
        const std::vector<Seite> seiten = seiten_lesen(pdf);
        ASSERT_EQ(seiten.size(), zeilen > 60 ? 3u : 2u);
        // The glyphs stand up to about half a millimetre above their line.
        const double spiel = 1 * mm;
        for (std::size_t n = 0; n < seiten.size(); ++n) {
            const Seite& s = seiten[n];
            SCOPED_TRACE(::testing::Message() << "Seite " << n + 1 << ": " << s.text.left(60).toStdString());
            EXPECT_NEAR(s.breite, 210 * mm, 1);
            EXPECT_GE(s.oben, 10 * mm - spiel);
            EXPECT_GE(s.links, 12 * mm - spiel);
            EXPECT_LE(s.unten, s.hoehe - 10 * mm + spiel);
            EXPECT_LE(s.rechts, s.breite - 8 * mm + spiel);
        }
        EXPECT_TRUE(seiten.back().text.startsWith(QStringLiteral("Heizkosten- und CO2-Aufteilung")));
    }
}

// The print dialog's choice of pages and copies.
TEST_F(Druck, SeitenUndKopienWieGewaehlt) {
    drucker.setPrintRange(QPrinter::PageRange);
    drucker.setFromTo(2, 2);
    ASSERT_EQ(auf_drucker(drucker, rechnung(40)), std::nullopt);
    auto seiten = seiten_lesen(pdf);
    ASSERT_EQ(seiten.size(), 1u);
    EXPECT_TRUE(seiten[0].text.startsWith(QStringLiteral("Heizkosten- und CO2-Aufteilung")));

    drucker.setFromTo(3, 4);
    EXPECT_EQ(auf_drucker(drucker, rechnung(40)),
              QStringLiteral("Die Rechnung hat 2 Seiten, die gewählten Seiten gibt es nicht."));

    drucker.setPrintRange(QPrinter::AllPages);
    drucker.setCopyCount(2);
    ASSERT_EQ(auf_drucker(drucker, rechnung(40)), std::nullopt);
    // A PDF file makes no copies of its own: each copy is printed whole, one after the other.
    ASSERT_FALSE(drucker.supportsMultipleCopies());
    seiten = seiten_lesen(pdf);
    ASSERT_EQ(seiten.size(), 4u);
    EXPECT_TRUE(seiten[2].text.startsWith(QStringLiteral("Betriebskostenabrechnung")));
}

} // namespace
} // namespace bk
