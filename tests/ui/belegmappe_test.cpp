// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// The Belegmappe of a settlement with two PDF receipts and one JPEG, read back with pdfinfo and
// pdftotext.
#include "belegmappe.hpp"

#include "datei/abrdatei.hpp"
#include "datei/belege.hpp"
#include "modell/felder.hpp"

#include "../hilfen.hpp"

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace bk {
namespace {

// Makes its own receipts, attaches them to a sample settlement and follows them through two steps:
// belegliste collects the bills and their files from the Arbeitsmappe, and belegmappe_schreiben
// turns that list into one PDF. The settlement needs its file path before a receipt is attached,
// because the receipts are kept in a folder named after it. At the end the test removes one file
// there and damages another, to see which step reports what.
QString qpfad(const std::filesystem::path& p) {
    return QString::fromStdString(p.string());
}

// A receipt of `seiten` pages, each saying which it is.
void pdf_beleg(const std::filesystem::path& pfad, const QString& text, int seiten) {
    QPdfWriter pdf(qpfad(pfad));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    // Declared after pdf and so destroyed before it, which ends the painting and completes the
    // file by the time the function returns.
    QPainter maler(&pdf);
    for (int s = 1; s <= seiten; ++s) {
        // The painter has already begun the first page; a newPage before it would put a blank page
        // in front and spoil the page count.
        if (s > 1) pdf.newPage();
        maler.drawText(QPointF(200, 400), QStringLiteral("%1 Seite %2").arg(text).arg(s));
    }
}

// Waits up to 20 seconds for the program and returns its standard output. ASSERT cannot be used in
// a function that returns a value, so after a failure the caller goes on with whatever text came.
QString ausgabe(const QString& programm, const QStringList& argumente) {
    QProcess p;
    p.start(programm, argumente);
    EXPECT_TRUE(p.waitForFinished(20000)) << programm.toStdString() << " fehlt (poppler-utils)";
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(Belegmappe, ListeUndBelegeInIhrerReihenfolge) {
    const test::TempOrdner ordner;
    pdf_beleg(ordner / "police.pdf", QStringLiteral("Police"), 2);
    pdf_beleg(ordner / "muell.pdf", QStringLiteral("Abfallgebühren"), 1);
    QImage quittung(600, 900, QImage::Format_RGB32);
    quittung.fill(Qt::white);
    ASSERT_TRUE(quittung.save(qpfad(ordner / "kehrung.jpg"), "JPEG"));

    Arbeitsmappe m;
    ASSERT_EQ(abr_laden(m, std::string(BK_BEISPIELE) + "/beispiel.abr").fehler, std::nullopt);
    // From here on the settlement counts as lying in the temporary folder, so its receipts go to
    // "Haus 2025 Belege" there and not beside the sample.
    m.dateipfad_setzen((ordner / "Haus 2025.abr").string());
    // Fills bill n of cost line z; an empty datei leaves the bill without a receipt. The ASSERT
    // inside leaves only the lambda, not the test.
    const auto rechnung = [&](int z, int n, const std::string& aussteller, const std::string& betrag,
                              const std::string& von, const std::string& bis, const std::string& datei) {
        m.schreiben(feld2(Name::rechnung_aussteller, z, n), aussteller);
        m.schreiben(feld2(Name::rechnung_datum, z, n), "02.04.2025");
        m.schreiben(feld2(Name::rechnung_betrag, z, n), betrag);
        m.schreiben(feld2(Name::rechnung_von, z, n), von);
        m.schreiben(feld2(Name::rechnung_bis, z, n), bis);
        if (!datei.empty()) {
            ASSERT_EQ(beleg_anhaengen(m, z, n, ordner / datei), std::nullopt);
        }
    };
    // The bill covers 365 days, of which 275 (April to December) lie in 2025: 1200 × 275 / 365 =
    // 904.11 €. The bills without a period count in full.
    rechnung(1, 0, "Gebäudeversicherung", "1200", "01.04.2025", "31.03.2026", "police.pdf");
    rechnung(2, 0, "Stadtreinigung", "1236", "", "", "muell.pdf");
    rechnung(3, 0, "Schornsteinfeger", "90", "", "", "kehrung.jpg");
    rechnung(3, 1, "Nachzahlung", "10", "", "", "");

    const Belegliste liste = belegliste(m);
    // Three and not four: the Nachzahlung has no file, so it is neither a receipt nor missing, but
    // the list's page still names it with "ohne Beleg".
    ASSERT_EQ(liste.belege.size(), 3u);
    EXPECT_TRUE(liste.fehlende.empty());
    const auto ziel = ordner / "Belegmappe.pdf";
    ASSERT_EQ(belegmappe_schreiben(qpfad(ziel), liste), std::nullopt);

    // The list's page, the police's two, the refuse bill's one, the image's one.
    EXPECT_TRUE(ausgabe(QStringLiteral("pdfinfo"), {qpfad(ziel)})
                    .contains(QRegularExpression(QStringLiteral("Pages:\\s+5\\n"))));
    const QString text =
        ausgabe(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), qpfad(ziel), QStringLiteral("-")});
    // pdftotext ends each page with a form feed, so five pages give a sixth, empty part; hence the
    // check for at least five.
    const QStringList seiten = text.split(QLatin1Char('\f'));
    ASSERT_GE(seiten.size(), 5);
    for (const char* zeile :
         {"Belegmappe", "Zeitraum 01.01.2025 - 31.12.2025", "Versicherung: 904,11 €",
          "1. Gebäudeversicherung vom 02.04.2025", "Betrag 1200,00 € für 01.04.2025–31.03.2026",
          "davon 275 von 365 Tagen im Zeitraum: 904,11 €", "Betrag 90,00 €, im Zeitraum: 90,00 €",
          "Beleg 1: police.pdf", "Müllabfuhr: 1236,00 €", "Beleg 2: muell.pdf", "Beleg 3: kehrung.jpg",
          "4. Nachzahlung vom 02.04.2025", "ohne Beleg"})
        EXPECT_TRUE(seiten[0].contains(QString::fromUtf8(zeile))) << zeile << "\n" << seiten[0].toStdString();
    EXPECT_TRUE(seiten[1].contains(QStringLiteral("Police Seite 1")));
    EXPECT_TRUE(seiten[2].contains(QStringLiteral("Police Seite 2")));
    EXPECT_TRUE(seiten[3].contains(QStringLiteral("Abfallgebühren Seite 1")));
    EXPECT_TRUE(seiten[4].trimmed().isEmpty()); // the image has no text

    // A receipt gone from the folder is named and left out; a damaged one stops the whole.
    std::filesystem::remove(ordner / "Haus 2025 Belege" / "muell.pdf");
    // The list has to be made anew, since liste still holds the three receipts found before the
    // removal.
    const Belegliste ohne = belegliste(m);
    EXPECT_EQ(ohne.belege.size(), 2u);
    ASSERT_EQ(ohne.fehlende.size(), 1u);
    EXPECT_EQ(ohne.fehlende.front(), "Müllabfuhr, Stadtreinigung: Haus 2025 Belege/muell.pdf");
    // Damaged after ohne was made, so the list still names the file and the fault comes up while
    // writing.
    test::schreibe_datei(ordner / "Haus 2025 Belege" / "police.pdf", "%PDF-1.4 kaputt");
    const auto fehler = belegmappe_schreiben(qpfad(ordner / "Zweite.pdf"), ohne);
    ASSERT_TRUE(fehler);
    EXPECT_TRUE(fehler->contains(QStringLiteral("police.pdf"))) << fehler->toStdString();
    // After a failure nothing may stand under the target name, or a partial file could be taken
    // for a whole one.
    EXPECT_FALSE(std::filesystem::exists(ordner / "Zweite.pdf"));
}

} // namespace
} // namespace bk
