// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// The menus as desktop users expect them: keys, the settlements used last, printing with the
// print dialog and the manual.
#include "alle_fenster.hpp"
#include "einstellungen/schluessel.hpp"
#include "handbuchfenster.hpp"
#include "programmstart.hpp"
#include "vorschaufenster.hpp"

#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBrowser>

namespace bk {
namespace {

namespace fs = std::filesystem;

const fs::path beispiel = BK_BEISPIELE "/beispiel.abr";

class Menue : public test::Programmstart {
protected:
    QAction* eintrag(const char* name) { return fenster().findChild<QAction*>(QString::fromLatin1(name)); }
    // The file items of "Rechnungen" that are shown, from the top.
    QStringList dateieintraege() {
        QStringList pfade;
        for (QAction* a : fenster().findChild<QMenu*>(QStringLiteral("datei"))->actions()) {
            if (a->isVisible() && !a->data().toString().isEmpty()) pfade << a->data().toString();
        }
        return pfade;
    }
    QString neue_abrechnung(const char* name) {
        const fs::path pfad = tmp / name;
        fs::copy_file(beispiel, pfad);
        return QString::fromStdString(pfad.string());
    }
    void oeffnen_ueber_dialog(const QString& pfad) {
        dialoge.dateien.push_back(pfad);
        menue("open");
    }
};

// Each key stands at its item in a menu, where the menu shows it.
TEST_F(Menue, TastenStehenAnDenEintraegen) {
    const std::pair<const char*, QKeySequence> tasten[] = {
        {"open", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"save", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"speichern_unter", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {"drucken", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {"ende", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"handbuch", QKeySequence(Qt::Key_F1)},
    };
    for (const auto& [name, taste] : tasten) {
        QAction* a = eintrag(name);
        ASSERT_TRUE(a) << name;
        EXPECT_EQ(a->shortcut(), taste) << name;
        const QList<QObject*> orte = a->associatedObjects();
        const bool in_einem_menue = std::any_of(
            orte.begin(), orte.end(), [](QObject* o) { return qobject_cast<QMenu*>(o) != nullptr; });
        EXPECT_TRUE(in_einem_menue) << name;
    }
    // "Beenden" stays in the menu bar too, and the manual is under "?".
    EXPECT_TRUE(fenster().menuBar()->actions().contains(eintrag("ende")));
    EXPECT_EQ(eintrag("handbuch")->associatedObjects().value(0),
              fenster().findChild<QMenu*>(QStringLiteral("hilfe")));
    EXPECT_EQ(fenster().findChild<QMenu*>(QStringLiteral("hilfe"))->title(), QStringLiteral("?"));
}

// Ctrl+P in the main window prints the invoice of the sheet in front with the print dialog; a
// preview of that sheet that is open is printed with its edits.
TEST_F(Menue, StrgPDrucktDasVordereBlattMitDemDruckdialog) {
    oeffnen_ueber_dialog(neue_abrechnung("haus.abr"));
    fenster().reiter()->setCurrentIndex(3);
    QTest::keyClick(&fenster(), Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(drucker.auftraege.size(), 1u);
    EXPECT_TRUE(drucker.auftraege[0].mit_dialog);
    Vorschaufenster* v = fenster().vorschaufenster();
    ASSERT_TRUE(v && v->isVisible());
    EXPECT_EQ(drucker.auftraege[0].zeilen, v->druckzeilen());
    const std::string name3 = fenster().mappe().lesen({Name::mieter1, 3});
    EXPECT_NE(v->rumpfbox()->toPlainText().toStdString().find(name3), std::string::npos);

    v->rumpfbox()->appendPlainText(QStringLiteral("von Hand ergänzt"));
    aktivieren(&fenster());
    QTest::keyClick(&fenster(), Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(drucker.auftraege.size(), 2u);
    EXPECT_EQ(drucker.auftraege[1].zeilen, v->druckzeilen());
    EXPECT_TRUE(v->rumpfbox()->toPlainText().contains(QStringLiteral("von Hand ergänzt")));

    fenster().reiter()->setCurrentIndex(4);
    aktivieren(&fenster());
    QTest::keyClick(&fenster(), Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(drucker.auftraege.size(), 3u);
    const std::string name4 = fenster().mappe().lesen({Name::mieter1, 4});
    EXPECT_NE(v->rumpfbox()->toPlainText().toStdString().find(name4), std::string::npos);
    EXPECT_FALSE(v->rumpfbox()->toPlainText().contains(QStringLiteral("von Hand ergänzt")));
}

// Five settlements under "Rechnungen": the one saved last first, as at the start, then those
// opened or saved last, newest first, each once; a click opens the file as the last-file item does.
TEST_F(Menue, ZuletztVerwendeteAbrechnungen) {
    QStringList dateien;
    for (const char* name : {"2020.abr", "2021.abr", "2022.abr", "2023.abr", "2024.abr", "2025.abr"})
        dateien << neue_abrechnung(name);
    for (const QString& d : dateien)
        oeffnen_ueber_dialog(d);
    EXPECT_EQ(dateieintraege(), (QStringList{dateien[5], dateien[4], dateien[3], dateien[2], dateien[1]}));

    oeffnen_ueber_dialog(dateien[2]);
    EXPECT_EQ(dateieintraege(), (QStringList{dateien[2], dateien[5], dateien[4], dateien[3], dateien[1]}));

    const QString neu = QString::fromStdString((tmp / "2026.abr").string());
    dialoge.dateien.push_back(neu);
    menue("speichern_unter");
    // The last-file item keeps what it showed at the start; the list has the new file first.
    EXPECT_EQ(dateieintraege(), (QStringList{neu, dateien[2], dateien[5], dateien[4], dateien[3]}));
    EXPECT_TRUE(eintrag("letzte")->text().isEmpty());

    // The next start: the file saved last in its own item, the others after it.
    fs::remove(dateien[5].toStdString());
    neu_starten();
    EXPECT_EQ(eintrag("letzte")->data().toString(), neu);
    EXPECT_EQ(dateieintraege(), (QStringList{neu, dateien[2], dateien[4], dateien[3]}));

    // A recent file opens at once, without the open dialog, and comes first after the last-file item.
    dialoge.gefragt.clear();
    eintrag("zuletzt2")->trigger();
    EXPECT_TRUE(dialoge.gefragt.empty());
    EXPECT_TRUE(fenster().windowTitle().endsWith(QStringLiteral(" – 2024.abr")));
    EXPECT_EQ(dateieintraege(), (QStringList{neu, dateien[4], dateien[2], dateien[3]}));

    // A file gone since the menu was filled leaves the list, with a word in the status line.
    fs::remove(dateien[3].toStdString());
    eintrag("zuletzt3")->trigger();
    EXPECT_TRUE(dialoge.gefragt.empty());
    EXPECT_TRUE(dialoge.meldungen.empty());
    EXPECT_TRUE(fenster().windowTitle().endsWith(QStringLiteral(" – 2024.abr")));
    EXPECT_EQ(dateieintraege(), (QStringList{neu, dateien[4], dateien[2]}));
    EXPECT_EQ(fenster().statusBar()->currentMessage(),
              QStringLiteral("„%1“ gibt es nicht mehr; aus der Liste entfernt").arg(dateien[3]));
}

// Changes not saved before another file opens: "Abbrechen" keeps them, "Speichern" saves them
// to the open file first, "Verwerfen" drops them; from the open dialog and from a recent file.
TEST_F(Menue, OeffnenMitAenderungenFragt) {
    const QString a = neue_abrechnung("a.abr");
    const QString b = neue_abrechnung("b.abr");
    oeffnen_ueber_dialog(a);
    const struct {
        Dialoge::Antwort antwort;
        bool ueber_menue;
        const char* danach_offen;
        bool a_gespeichert;
    } faelle[] = {
        {Dialoge::Antwort::abbrechen, true, "a.abr", false},
        {Dialoge::Antwort::abbrechen, false, "a.abr", false},
        {Dialoge::Antwort::speichern, true, "b.abr", true},
        {Dialoge::Antwort::verwerfen, false, "b.abr", false},
    };
    int betrag = 700;
    for (const auto& fall : faelle) {
        SCOPED_TRACE(static_cast<int>(fall.antwort) * 10 + fall.ueber_menue);
        oeffnen_ueber_dialog(a);
        const std::string vorher = test::lies_datei(a.toStdString());
        fenster().mappe().schreiben(daten(1), std::to_string(++betrag) + ",00");
        dialoge.aenderungsfragen.clear();
        dialoge.aenderungen = {fall.antwort};
        if (fall.ueber_menue) {
            dialoge.dateien = {b};
            menue("open");
        } else {
            fenster().zuletzt_oeffnen(b);
        }
        EXPECT_EQ(dialoge.aenderungsfragen, QStringList{QStringLiteral("Öffnen")});
        EXPECT_TRUE(fenster().windowTitle().endsWith(QString::fromLatin1(fall.danach_offen)));
        EXPECT_EQ(test::lies_datei(a.toStdString()) != vorher, fall.a_gespeichert);
        dialoge.dateien.clear();
    }
}

// Before the first save "Rechnungen" shows no empty line; once a settlement was saved, the
// next start offers it in the last-file item.
TEST_F(Menue, KeinLeererEintragOhneLetzteDatei) {
    const auto leere_zeilen = [&] {
        int leer = 0;
        for (QAction* a : fenster().findChild<QMenu*>(QStringLiteral("datei"))->actions())
            leer += a->isVisible() && !a->isSeparator() && a->text().isEmpty();
        return leer;
    };
    EXPECT_EQ(leere_zeilen(), 0);
    EXPECT_FALSE(eintrag("letzte")->isVisible());
    dialoge.dateien.push_back(QString::fromStdString((tmp / "2025.abr").string()));
    menue("save");
    EXPECT_EQ(leere_zeilen(), 0);
    neu_starten();
    EXPECT_TRUE(eintrag("letzte")->isVisible());
    EXPECT_EQ(eintrag("letzte")->text(), QString::fromStdString((tmp / "2025.abr").string()));
    EXPECT_EQ(leere_zeilen(), 0);
}

// "Speichern unter …" asks for a new name in the folder of the open settlement; cancelled, the
// next "Speichern" proposes the open file again.
TEST_F(Menue, SpeichernUnterFragtNachEinemNeuenNamen) {
    const QString haus = neue_abrechnung("haus.abr");
    oeffnen_ueber_dialog(haus);
    dialoge.gefragt.clear();
    menue("speichern_unter");
    menue("save");
    const QString ordner = QString::fromStdString(tmp.pfad().string()) + QLatin1Char('/');
    // "Speichern" then saves to the open file, without a dialog.
    EXPECT_EQ(dialoge.gefragt, (QStringList{QStringLiteral("speichern Textdateien (*.abr) ") + ordner}));
}

// F1 opens the manual from every window, in a window of the program's own; links inside it
// are followed, links elsewhere are not.
TEST_F(Menue, F1OeffnetDasHandbuch) {
    umgebung.programmdatei = fs::path(BK_PROGRAMMORDNER) / "betriebskosten";
    fenster().vorschau(0);
    Vorschaufenster* v = fenster().vorschaufenster();
    aktivieren(v);
    QTest::keyClick(v, Qt::Key_F1);
    Handbuchfenster* h = fenster().handbuchfenster();
    ASSERT_TRUE(h);
    EXPECT_TRUE(h->isVisible());
    EXPECT_TRUE(dialoge.meldungen.empty());
    const QUrl anfang = QUrl::fromLocalFile(QStringLiteral(BK_PROGRAMMORDNER "/handbuch/handbuch.html"));
    EXPECT_EQ(h->text()->source(), anfang);
    EXPECT_EQ(h->text()->documentTitle(), QStringLiteral("Handbuch – Betriebskostenabrechnung"));
    EXPECT_TRUE(h->text()->toPlainText().contains(QStringLiteral("Tastenkürzel")));

    emit h->text()->anchorClicked(QUrl(QStringLiteral("https://example.org/")));
    EXPECT_EQ(h->text()->source(), anfang);
    emit h->text()->anchorClicked(QUrl(QStringLiteral("#tasten")));
    EXPECT_EQ(h->text()->source().fileName(), QStringLiteral("handbuch.html"));
    EXPECT_EQ(h->text()->source().fragment(), QStringLiteral("tasten"));

    // Pressed again, the same window comes to the front.
    aktivieren(&fenster());
    QTest::keyClick(&fenster(), Qt::Key_F1);
    EXPECT_EQ(fenster().handbuchfenster(), h);
}

TEST_F(Menue, OhneHandbuchSagtEsWoEsGesuchtWurde) {
    menue("handbuch");
    EXPECT_EQ(fenster().handbuchfenster(), nullptr);
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_EQ(dialoge.meldungen[0].titel, QStringLiteral("Handbuch"));
    EXPECT_TRUE(dialoge.meldungen[0].text.contains(
        QString::fromStdString((umgebung.programmordner() / "handbuch" / "handbuch.html").string())));
    EXPECT_TRUE(
        dialoge.meldungen[0].text.contains(QStringLiteral("share/betriebskosten/handbuch/handbuch.html")));
}

} // namespace
} // namespace bk

namespace bk {
namespace {

// The manual's text after the anchor `anker`, up to the end of its heading, list item, cell or
// paragraph, without tags; empty when the manual has no such anchor.
QString abschnitt_nach(const QString& html, const QString& anker) {
    const qsizetype anfang = html.indexOf(QStringLiteral("<a name=\"%1\"></a>").arg(anker));
    if (anfang < 0) return {};
    static const QRegularExpression ende(QStringLiteral("</(h2|h3|li|p|td)>"));
    const QRegularExpressionMatch treffer = ende.match(html, anfang);
    QString text = html.mid(anfang, treffer.hasMatch() ? treffer.capturedStart() - anfang : -1);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    return text.remove(tag).replace(QStringLiteral("&nbsp;"), QStringLiteral(" ")).simplified();
}

// Every item of the menus and every window of the program has its place in the manual (F1): an
// anchor "menue-<item>" before the item's text, and "fenster-<window>" before the window's title.
// Both are collected from the program itself, so a new item or window without a section fails.
TEST_F(Menue, HandbuchHatEinenAbschnittJeEintragUndFenster) {
    // The program beside its manual, so that the manual's own window opens too.
    umgebung.programmdatei = fs::path(BK_PROGRAMMORDNER) / "betriebskosten";
    QFile datei(QStringLiteral(BK_BEISPIELE "/../docs/handbuch.html"));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(datei.readAll());
    QStringList fehlt;
    int eintraege = 0;
    for (QAction* oben : fenster().menuBar()->actions()) {
        const QList<QAction*> liste = oben->menu() ? oben->menu()->actions() : QList<QAction*>{oben};
        for (QAction* a : liste) {
            // Separators, the fillers of the menu bar and the recent files (empty at first) have none.
            const QString text = QString(a->text()).remove(QLatin1Char('&')).simplified();
            if (a->isSeparator() || !a->isEnabled() || text.isEmpty()) continue;
            ++eintraege;
            const QString anker = QStringLiteral("menue-") + a->objectName();
            if (!abschnitt_nach(html, anker).contains(text))
                fehlt << anker + QStringLiteral(" „") + text + QStringLiteral("“");
        }
    }
    EXPECT_GE(eintraege, 20);
    test::alle_fenster_oeffnen(fenster());
    int fenster_zahl = 0;
    for (QWidget* w : test::alle_fenster()) {
        ++fenster_zahl;
        static const QRegularExpression blattnummer(QStringLiteral("\\(\\d+\\)$"));
        const QString anker = QStringLiteral("fenster-") + w->objectName().toLower().remove(blattnummer);
        // The title without what changes with the settlement: the tenant, the building.
        const QString titel = w->windowTitle()
                                  .section(QStringLiteral(" – "), 0, 0)
                                  .section(QStringLiteral(" für "), 0, 0)
                                  .simplified();
        EXPECT_FALSE(titel.isEmpty()) << w->objectName().toStdString();
        if (!abschnitt_nach(html, anker).contains(titel))
            fehlt << anker + QStringLiteral(" „") + titel + QStringLiteral("“");
    }
    EXPECT_GE(fenster_zahl, 12);
    EXPECT_TRUE(fehlt.isEmpty()) << fehlt.join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace bk
