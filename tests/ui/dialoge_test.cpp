// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// The toolkit's own dialogs as the windows call them, answered by a "user" from inside.
#include "dialoge.hpp"
#include "objektdialog.hpp"

#include "../hilfen.hpp"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace bk {
namespace {

// Types `name` into the next file dialog and confirms it.
void antworten(const QString& name) {
    QTimer::singleShot(0, qApp, [name] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        dialog->selectFile(name);
        QMetaObject::invokeMethod(dialog, "accept"); // as "Speichern" does
    });
}

TEST(QtDialoge, SpeichernGibtEinemNamenOhneEndungDieDesFilters) {
    test::TempOrdner tmp;
    const QString ordner = QString::fromStdString(tmp.pfad().string());
    const struct {
        QString filter;
        QString getippt;
        QString datei;
    } faelle[] = {
        {QStringLiteral("Textdateien (*.abr)"), QStringLiteral("Abrechnung 2025"),
         QStringLiteral("Abrechnung 2025.abr")},
        {QStringLiteral("Textdateien (*.abr)"), QStringLiteral("fertig.abr"), QStringLiteral("fertig.abr")},
        {QStringLiteral("PDF-Dateien (*.pdf)"), QStringLiteral("Rechnung Krüger"),
         QStringLiteral("Rechnung Krüger.pdf")},
    };
    QtDialoge dialoge;
    for (const auto& fall : faelle) {
        antworten(fall.getippt);
        const auto pfad = dialoge.datei_speichern(nullptr, fall.filter, ordner + QStringLiteral("/"));
        ASSERT_TRUE(pfad) << fall.getippt.toStdString();
        EXPECT_EQ(*pfad, ordner + QLatin1Char('/') + fall.datei);
    }
}

// The address dialog shows a whole address and says, while the user types, how much of
// it the printed header line holds; it warns about the part the page would cut off.
// The test run has a home of its own and no desktop folder list: the documents folder is
// HOME/Documents once it exists, the home folder before.
TEST(Dokumentenordner, DokumenteSonstHeimordner) {
    const QDir heim = QDir::home();
    ASSERT_FALSE(heim.exists(QStringLiteral("Documents")));
    EXPECT_EQ(dokumentenordner(), heim.path());
    ASSERT_TRUE(heim.mkdir(QStringLiteral("Documents")));
    EXPECT_EQ(dokumentenordner(), heim.filePath(QStringLiteral("Documents")));
    ASSERT_TRUE(heim.rmdir(QStringLiteral("Documents")));
}

TEST(Objektdialog, ZeigtWievielInDieKopfzeilePasst) {
    Objektdialog dialog(QStringLiteral("Am Quittenhang 7"));
    dialog.show();
    EXPECT_EQ(dialog.platzanzeige()->text(),
              QStringLiteral("Die Adresse hat 16 Zeichen; die Kopfzeile der gedruckten Rechnung fasst 30."));
    EXPECT_FALSE(dialog.warnung()->isVisible());

    QTest::keyClicks(dialog.adressbox(), QStringLiteral(", 12345 Musterstadt"));
    EXPECT_EQ(dialog.adresse(), QStringLiteral("Am Quittenhang 7, 12345 Musterstadt"));
    EXPECT_TRUE(dialog.platzanzeige()->text().startsWith(QStringLiteral("Die Adresse hat 35 Zeichen;")));
    EXPECT_TRUE(dialog.warnung()->isVisible());
    EXPECT_TRUE(dialog.warnung()->text().contains(QStringLiteral("5 Zeichen zu lang: „stadt“")))
        << dialog.warnung()->text().toStdString();
    EXPECT_TRUE(dialog.adressbox()->accessibleDescription().contains(QStringLiteral("zu lang")));

    for (int n = 0; n < 5; ++n)
        QTest::keyClick(dialog.adressbox(), Qt::Key_Backspace);
    EXPECT_TRUE(dialog.platzanzeige()->text().startsWith(QStringLiteral("Die Adresse hat 30 Zeichen;")));
    EXPECT_FALSE(dialog.warnung()->isVisible());

    // A long address with its town is shown whole.
    const QString lang = QStringLiteral("Hauptstraße 123a, Hinterhaus links, 12345 Musterstadt-Unterdorf");
    dialog.adressbox()->setText(lang);
    EXPECT_LT(dialog.adressbox()->fontMetrics().horizontalAdvance(lang), dialog.adressbox()->width() - 12);
}

} // namespace
} // namespace bk
