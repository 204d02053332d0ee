// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "umlagefenster.hpp"

#include "datei/abrdatei.hpp"
#include "programmstart.hpp"
#include "schluesselwahl.hpp"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTest>

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

namespace bk {
namespace {

using ::testing::HasSubstr;

FeldId f(Name n, int i) {
    return {n, i};
}
FeldId schluessel(int z) {
    return {Name::schluessel, z};
}

class Umlageschluessel : public test::Programmstart {
protected:
    Umlagefenster& oeffnen() { return Programmstart::oeffnen<Umlagefenster>("umlage", "Umlage"); }

    // Types into a box and leaves it, as the user does.
    void eingeben(QLineEdit* box, const QString& text) {
        ASSERT_TRUE(box);
        aktivieren(box->window());
        box->setFocus(Qt::TabFocusReason);
        leeren(box);
        tippen(box, text);
        box->clearFocus();
    }
    // Chooses in a closed choice with the arrow keys, as the keyboard does.
    void waehlen(QComboBox* wahl, int nummer) {
        aktivieren(wahl->window());
        wahl->setFocus(Qt::TabFocusReason);
        while (wahl->currentIndex() != nummer) {
            const int vorher = wahl->currentIndex();
            QTest::keyClick(wahl, nummer > wahl->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
            ASSERT_NE(wahl->currentIndex(), vorher);
        }
    }
    void schreiben(const std::vector<std::pair<FeldId, const char*>>& felder) {
        for (const auto& [feld, text] : felder)
            fenster().mappe().schreiben(feld, text);
    }
    // Six flats A to F let for the whole of 2025, with Müllabfuhr and Aufzug as lines 3 and 4.
    void sechs_wohnungen() {
        schreiben({{daten(16), "01.01.2025 - 31.12.2025"},
                   {sonstige(0), "Müllabfuhr"},
                   {kostenbetrag(0), "1236,00"},
                   {sonstige(1), "Aufzug"},
                   {kostenbetrag(1), "400,00"}});
        const char* namen[] = {"Anna", "Bernd", "Carla", "Dora", "Emil", "Fritz"};
        for (int k = 0; k < 6; ++k)
            schreiben({{f(Name::mieter1, k), namen[k]}, {f(Name::monateM, k), "12"}});
    }
    // The shares of sheets 0 to 5 as the window shows them.
    static std::vector<QString> anteile(const Umlagefenster& u) {
        std::vector<QString> a;
        for (int k = 0; k < 6; ++k)
            a.push_back(u.anteil(k));
        return a;
    }
    static std::vector<QString> texte(std::initializer_list<const char*> t) {
        std::vector<QString> a;
        for (const char* s : t)
            a.push_back(QString::fromUtf8(s));
        return a;
    }
};

// The cases of the persons and the units keys, typed through the window: the choice of the line
// and of its key, each flat's persons and the move-in on the sheet.
TEST_F(Umlageschluessel, PersonenUndWohneinheitenDurchDasFenster) {
    sechs_wohnungen();
    Umlagefenster& u = oeffnen();
    EXPECT_EQ(fenster().umlagefenster(), &u);
    waehlen(u.zeilenwahl(), 2);
    EXPECT_EQ(u.zeilenwahl()->currentText(), QStringLiteral("3: Müllabfuhr"));
    waehlen(u.schluesselwahl(), 1);
    EXPECT_EQ(feld(schluessel(2)), QStringLiteral("Personen"));
    // Until every let flat has its persons the line is not split, and the message says why.
    EXPECT_THAT(u.meldung()->text().toStdString(), HasSubstr("fehlt die Zahl der Personen"));
    EXPECT_EQ(u.anteil(0), QString());

    // A screen reader names each box after its sheet, also after the tenant's name changed.
    EXPECT_THAT(u.box({Name::personen, 2})->accessibleName().toStdString(), HasSubstr("Personen, Tab 2"));
    schreiben({{f(Name::mieter1, 2), "Familie Neu"}});
    EXPECT_THAT(u.box({Name::personen, 2})->accessibleName().toStdString(), HasSubstr("Familie Neu"));

    const char* personen[] = {"1", "1", "4", "1", "2", "1"};
    for (int k = 0; k < 6; ++k)
        eingeben(u.box(f(Name::personen, k)), QString::fromLatin1(personen[k]));
    eingeben(fenster().box(f(Name::einzug, 3)), QStringLiteral("01.06.2025"));
    EXPECT_EQ(feld(f(Name::personen, 2)), QStringLiteral("4"));
    // The same field on the sheet follows.
    EXPECT_EQ(fenster().box(f(Name::personen, 2))->text(), QStringLiteral("4"));
    EXPECT_EQ(u.meldung()->text(), QString());
    EXPECT_EQ(anteile(u), texte({"123,60", "123,60", "494,40", "72,47", "247,20", "123,60"}));
    EXPECT_EQ(u.figur(2), QStringLiteral("1460"));
    EXPECT_EQ(u.figur(3), QStringLiteral("214"));
    EXPECT_EQ(u.summe()->text(), QStringLiteral("3650 Personentage"));
    EXPECT_EQ(u.vermieter_figur()->text(), QStringLiteral("151 Personentage"));
    EXPECT_EQ(u.vermieter()->text(), QStringLiteral("51,13"));
    EXPECT_EQ(u.pruefzeile()->text(),
              QStringLiteral("Mieter 1184,87 € + Vermieter 51,13 € = Betrag 1236,00 €"));
    // Only the sheets with a tenant have a row.
    EXPECT_TRUE(u.zeigt_blatt(5));
    EXPECT_FALSE(u.zeigt_blatt(6));

    // A change of persons from a day on counts from that day.
    eingeben(u.box(f(Name::personen_ab, 0)), QStringLiteral("01.07.2025"));
    EXPECT_THAT(u.meldung()->text().toStdString(), HasSubstr("es fehlt die Zahl der Personen ab 01.07.2025"));
    eingeben(u.box(f(Name::personen_neu, 0)), QStringLiteral("2"));
    EXPECT_EQ(u.figur(0), QStringLiteral("549")); // 181 days × 1 + 184 days × 2
    EXPECT_EQ(u.meldung()->text(), QString());

    // Units over six flats let all year: the two cents left over go to the first sheets.
    schreiben({{f(Name::einzug, 3), ""}, {f(Name::monateM, 3), "12"}});
    waehlen(u.zeilenwahl(), 3);
    waehlen(u.schluesselwahl(), 2);
    EXPECT_EQ(feld(schluessel(3)), QStringLiteral("Wohneinheiten"));
    EXPECT_EQ(anteile(u), texte({"66,67", "66,67", "66,67", "66,67", "66,66", "66,66"}));
    EXPECT_EQ(u.vermieter()->text(), QStringLiteral("0,00"));
    // The persons' line keeps its key and its shares.
    EXPECT_EQ(feld(schluessel(2)), QStringLiteral("Personen"));
}

// "Direkt" asks for the sheet, "Verbrauch" and "Fester Anteil" for each flat's figure and the
// building's whole; each shows what is missing until it is given.
TEST_F(Umlageschluessel, DirektVerbrauchUndFesterAnteil) {
    sechs_wohnungen();
    schreiben({{sonstige(2), "Hauswart"}, {kostenbetrag(2), "85,00"}});
    Umlagefenster& u = oeffnen();
    waehlen(u.zeilenwahl(), 4);
    EXPECT_FALSE(u.direktwahl()->isVisibleTo(&u));
    waehlen(u.schluesselwahl(), 4);
    EXPECT_EQ(feld(schluessel(4)), QStringLiteral("Direkt"));
    EXPECT_TRUE(u.direktwahl()->isVisibleTo(&u));
    EXPECT_THAT(u.meldung()->text().toStdString(), HasSubstr("es fehlt das Blatt"));
    waehlen(u.direktwahl(), 3);
    EXPECT_EQ(feld(f(Name::direkt, 4)), QStringLiteral("3"));
    EXPECT_EQ(anteile(u), texte({"0,00", "0,00", "0,00", "85,00", "0,00", "0,00"}));
    // A file's sheet number with blanks around it is the sheet the line is split to, and shown.
    schreiben({{f(Name::direkt, 4), " 2 "}});
    EXPECT_EQ(u.direktwahl()->currentIndex(), 2);
    EXPECT_EQ(anteile(u), texte({"0,00", "0,00", "85,00", "0,00", "0,00", "0,00"}));

    waehlen(u.schluesselwahl(), 3);
    EXPECT_THAT(u.meldung()->text().toStdString(), HasSubstr("es fehlen die Verbrauchswerte"));
    for (int k = 0; k < 6; ++k)
        eingeben(u.box(feld2(Name::verbrauch, 4, k)), QStringLiteral("10"));
    eingeben(u.box({Name::verbrauch_gesamt, 4}), QStringLiteral("68"));
    EXPECT_EQ(feld(feld2(Name::verbrauch, 4, 5)), QStringLiteral("10"));
    EXPECT_EQ(u.vermieter_figur()->text(), QStringLiteral("8 Verbrauch"));
    EXPECT_EQ(u.vermieter()->text(), QStringLiteral("10,00"));
    EXPECT_EQ(u.anteil(0), QStringLiteral("12,50"));

    waehlen(u.schluesselwahl(), 5);
    EXPECT_EQ(u.box(feld2(Name::verbrauch, 4, 0)), nullptr);
    for (int k = 0; k < 6; ++k)
        eingeben(u.box(feld2(Name::festanteil, 4, k)), QStringLiteral("100"));
    EXPECT_THAT(u.meldung()->text().toStdString(), HasSubstr("ergeben 600 statt 1000"));
    EXPECT_EQ(u.anteil(0), QString());
    eingeben(u.box({Name::festanteil_gesamt, 4}), QStringLiteral("600"));
    EXPECT_EQ(u.meldung()->text(), QString());
    EXPECT_EQ(anteile(u), texte({"14,17", "14,17", "14,17", "14,17", "14,16", "14,16"}));
}

// The choice beside each amount in the main window writes the key once; the living area writes
// nothing, so that a settlement by area stays as it was. A key written elsewhere shows in both
// windows; a text that names no key shows as no choice.
TEST_F(Umlageschluessel, WahlImHauptfensterSchreibtDasFeld) {
    Schluesselwahl* wahl = fenster().schluesselwahl(4);
    ASSERT_TRUE(wahl);
    EXPECT_EQ(wahl->currentText(), QStringLiteral("Wohnfläche"));
    waehlen(wahl, 4);
    EXPECT_EQ(feld(schluessel(4)), QStringLiteral("Direkt"));
    waehlen(wahl, 0);
    EXPECT_EQ(feld(schluessel(4)), QString());

    Umlagefenster& u = oeffnen();
    waehlen(u.zeilenwahl(), 4);
    const struct {
        const char* text;
        int wahl;
    } faelle[] = {{"personen", 1}, {"Fester Anteil", 5}, {"festanteil", 5}, {"Kopfzahl", -1}, {"", 0}};
    for (const auto& fall : faelle) {
        schreiben({{schluessel(4), fall.text}});
        EXPECT_EQ(wahl->currentIndex(), fall.wahl) << fall.text;
        EXPECT_EQ(u.schluesselwahl()->currentIndex(), fall.wahl) << fall.text;
    }
    schreiben({{schluessel(4), "Kopfzahl"}});
    EXPECT_THAT(u.findChild<QLabel*>(QStringLiteral("Hinweis"))->text().toStdString(),
                HasSubstr("„Kopfzahl“ ist kein Umlageschlüssel"));
    // A text of the file that names the chosen key is kept.
    schreiben({{schluessel(4), "personen"}});
    waehlen(wahl, 1);
    EXPECT_EQ(feld(schluessel(4)), QStringLiteral("personen"));
    // The screen reader names the line the choice belongs to.
    schreiben({{sonstige(2), "Hauswart"}});
    EXPECT_EQ(wahl->accessibleName(), QStringLiteral("Umlageschlüssel Hauswart"));
    EXPECT_EQ(fenster().schluesselwahl(0)->accessibleName(), QStringLiteral("Umlageschlüssel Grundsteuer"));
}

// A finding of the check on a line's key puts the focus on its choice beside the amount.
TEST_F(Umlageschluessel, BefundZeigtDieWahl) {
    fenster().feld_zeigen(schluessel(4));
    aktivieren(&fenster());
    EXPECT_EQ(QApplication::focusWidget(), fenster().schluesselwahl(4));
}

// A file brings its keys into the choices; a settlement by area in which a key was chosen and
// then set back to the living area is, byte for byte, what it was.
TEST_F(Umlageschluessel, DateiBringtDieSchluesselFlaecheBleibtWieSieWar) {
    const auto laden = [this](const std::filesystem::path& pfad) {
        dialoge.dateien.push_back(QString::fromStdString(pfad.string()));
        fenster().datei_laden(QString::fromStdString(pfad.string()));
    };
    laden(BK_BEISPIELE "/beispiel.abr");
    const std::string vorher = abr_inhalt(fenster().mappe());
    Schluesselwahl* wahl = fenster().schluesselwahl(2);
    waehlen(wahl, 1);
    EXPECT_NE(abr_inhalt(fenster().mappe()), vorher);
    waehlen(wahl, 0);
    EXPECT_EQ(abr_inhalt(fenster().mappe()), vorher);

    Arbeitsmappe m;
    m.schreiben(schluessel(2), "Personen");
    m.schreiben(schluessel(9), "festanteil");
    const auto mit = tmp / "mit.abr";
    ASSERT_FALSE(abr_speichern(m, mit));
    Umlagefenster& u = oeffnen();
    laden(mit);
    EXPECT_EQ(wahl->currentText(), QStringLiteral("Personen"));
    EXPECT_EQ(fenster().schluesselwahl(9)->currentText(), QStringLiteral("Fester Anteil"));
    EXPECT_EQ(u.schluesselwahl()->currentText(), QStringLiteral("Wohnfläche"));
    waehlen(u.zeilenwahl(), 2);
    EXPECT_EQ(u.schluesselwahl()->currentText(), QStringLiteral("Personen"));
    // The boxes follow the key of the line the file brought.
    EXPECT_NE(u.box(f(Name::personen, 0)), nullptr);
}

} // namespace
} // namespace bk
