// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// Every window on a small screen, also at 150 %: inside the screen's free area, beside the
// main window where there is room, and everything in the main window within reach.
// ctest runs these tests on a screen of 1366 × 768 pixels at 100 % and at 150 %
// (BK_SCHIRM names it), and once more on the default screen of the tests.
#include "alle_fenster.hpp"
#include "datei/abrdatei.hpp"
#include "formular.hpp"
#include "programmstart.hpp"
#include "vorschaufenster.hpp"

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <cmath>

namespace bk {
namespace {

const std::string beispiel = BK_BEISPIELE "/beispiel.abr";

std::string text(const QRect& r) {
    return QStringLiteral("%1,%2 %3×%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

class Bildschirm : public test::Programmstart {
protected:
    // The screen that the ctest entry set up: "1366x768@150" is 1366 × 768 pixels at 150 %.
    void schirm_pruefen() {
        const QByteArray erwartet = qgetenv("BK_SCHIRM");
        if (erwartet.isEmpty()) return;
        const QScreen* schirm = QGuiApplication::primaryScreen();
        ASSERT_TRUE(schirm);
        // Qt rounds the scaled size to whole pixels.
        const double faktor = schirm->devicePixelRatio();
        const auto pixel = [faktor](int n) { return static_cast<int>(std::floor(n * faktor)); };
        const QString ist = QStringLiteral("%1x%2@%3")
                                .arg(pixel(schirm->geometry().width()))
                                .arg(pixel(schirm->geometry().height()))
                                .arg(std::lround(faktor * 100));
        ASSERT_EQ(ist.toStdString(), erwartet.toStdString());
    }
};

TEST_F(Bildschirm, JedesFensterLiegtImFreienBereich) {
    schirm_pruefen();
    // The program in the build folder, with the manual beside it.
    umgebung.programmdatei = std::filesystem::path(BK_PROGRAMMORDNER) / "betriebskosten";
    abr_laden(fenster().mappe(), beispiel);
    test::alle_fenster_oeffnen(fenster());
    // The register dialog hid the main window; it is shown again as when the dialog is left.
    fenster().show();
    QCoreApplication::processEvents();
    const QRect bereich = fenster().screen()->availableGeometry();
    QStringList gesehen;
    for (QWidget* w : test::alle_fenster()) {
        if (w->objectName() == QLatin1String("Form2")) w->show();
        EXPECT_TRUE(bereich.contains(w->frameGeometry()))
            << w->objectName().toStdString() << ": " << text(w->frameGeometry()) << " nicht in "
            << text(bereich);
        gesehen << w->objectName();
    }
    gesehen.sort();
    EXPECT_EQ(gesehen.join(QLatin1Char(' ')).toStdString(),
              "Bankdaten Form1 Form2 Form3 Form4 Handbuch Heizung Leerstand Lohnanteile Pruefung "
              "Rechnungen(0) Umlage Zaehler(0)");
    // The preview and the check do not open over the main window's captions, unless they
    // need the whole width of the screen.
    for (const char* name : {"Form3", "Pruefung"}) {
        QWidget* w = fenster_namens<QWidget>(name);
        ASSERT_TRUE(w) << name;
        if (w->frameGeometry().width() < bereich.width()) {
            EXPECT_GT(w->frameGeometry().left(), fenster().frameGeometry().left()) << name;
        }
    }
}

// Whatever the window's size, every box can be scrolled into sight: the building's and those
// of each sheet lie inside the scrolled surface, which is never squeezed below its layout.
TEST_F(Bildschirm, HauptfensterRolltWasNichtPasst) {
    schirm_pruefen();
    const QRect bereich = fenster().screen()->availableGeometry();
    EXPECT_TRUE(bereich.contains(fenster().frameGeometry())) << text(fenster().frameGeometry());
    auto* rollbereich = qobject_cast<QScrollArea*>(fenster().centralWidget());
    ASSERT_TRUE(rollbereich);
    QWidget* flaeche = rollbereich->widget();
    const QSize sichtbar = rollbereich->viewport()->size();
    EXPECT_EQ(flaeche->width(), sichtbar.width() + rollbereich->horizontalScrollBar()->maximum());
    EXPECT_EQ(flaeche->height(), sichtbar.height() + rollbereich->verticalScrollBar()->maximum());
    for (const int blatt : {0, 15}) {
        fenster().reiter()->setCurrentIndex(blatt);
        QCoreApplication::processEvents();
        EXPECT_GE(flaeche->width(), flaeche->minimumSizeHint().width());
        EXPECT_GE(flaeche->height(), flaeche->minimumSizeHint().height());
        for (const FeldId f : alle_felder()) {
            Feldbox* b = fenster().box(f);
            if (!b->isVisibleTo(&fenster()) || (ist_blattfeld(f.name) && f.index != blatt)) continue;
            const QRect ort(b->mapTo(flaeche, QPoint()), b->size());
            EXPECT_TRUE(flaeche->rect().contains(ort)) << feld_text(f) << ": " << text(ort);
            // What the box needs to show its text fits into the visible part.
            EXPECT_LE(std::max(b->minimumWidth(), b->minimumSizeHint().width()), sichtbar.width())
                << feld_text(f);
        }
    }
}

struct Platzfall {
    const char* fall;
    QSize groesse;
    QRect neben, erwartet;
};

// Beside the main window where there is room, else at the right edge; always inside.
TEST(PlatzNeben, NebenDemHauptfensterSonstAmRand) {
    const QRect bereich(0, 30, 1366, 738);
    const Platzfall faelle[] = {
        {"rechts daneben", {400, 300}, {0, 30, 900, 700}, {900, 30, 400, 300}},
        {"links daneben", {400, 300}, {500, 100, 860, 600}, {100, 100, 400, 300}},
        {"kein Platz: am rechten Rand", {800, 700}, {0, 30, 1134, 700}, {566, 30, 800, 700}},
        {"unten abgeschnitten wird hochgeschoben", {400, 500}, {0, 400, 900, 300}, {900, 268, 400, 500}},
        {"größer als der Schirm", {1500, 900}, {0, 30, 600, 400}, {0, 30, 1366, 738}},
        {"ohne Hauptfenster in der Mitte", {400, 300}, {}, {483, 249, 400, 300}},
    };
    for (const Platzfall& f : faelle) {
        const QRect platz = formular::platz_neben(f.groesse, f.neben, bereich);
        EXPECT_EQ(platz, f.erwartet) << f.fall << ": " << text(platz);
        EXPECT_TRUE(bereich.contains(platz)) << f.fall;
    }
}

} // namespace
} // namespace bk
