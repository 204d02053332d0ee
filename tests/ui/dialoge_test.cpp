// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// The toolkit's own dialogs as the windows call them, answered by a "user" from inside.
#include "dialoge.hpp"

#include "../hilfen.hpp"

#include <QApplication>
#include <QFileDialog>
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

} // namespace
} // namespace bk
