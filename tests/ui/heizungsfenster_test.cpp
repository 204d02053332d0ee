// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "heizungsfenster.hpp"

#include "datei/abrdatei.hpp"
#include "programmstart.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

namespace bk {
namespace {

using enum Heizangabe;
using ::testing::HasSubstr;
using ::testing::StartsWith;

FeldId f(Name n, int i) {
    return {n, i};
}

// The columns of the window's table, as it names them.
enum Spalte { blatt, flaeche, einheiten, gradtage, grundkosten, verbrauch, betrag, co2 };

class Heizungsaufteilung : public test::Programmstart {
protected:
    Heizungsfenster& oeffnen() { return Programmstart::oeffnen<Heizungsfenster>("heizkosten", "Heizung"); }

    void schreiben(const std::vector<std::pair<FeldId, const char*>>& felder) {
        for (const auto& [feld, text] : felder)
            fenster().mappe().schreiben(feld, text);
    }
    // The two let flats of the 70/30 example: 400 m², 10.000,00 € split 30 % by area and 70 % by
    // units; sheet 0 bears 600,00 + 1750,00.
    void siebzig_dreissig() {
        schreiben({{daten(0), "400"},
                   {heizung(heizkosten), "10000,00"},
                   {f(Name::mieter1, 0), "Anna Alt"},
                   {f(Name::monateM, 0), "12"},
                   {f(Name::mieter1, 1), "Bernd Berg"},
                   {f(Name::monateM, 1), "12"},
                   {f(Name::wf1, 0), "80"},
                   {f(Name::einheiten, 0), "1250"},
                   {f(Name::wf1, 1), "320"},
                   {f(Name::einheiten, 1), "3750"}});
    }
    static QString zelle(Heizungsfenster& h, int zeile, int spalte) {
        QTableWidgetItem* z = h.tabelle()->item(zeile, spalte);
        return z ? z->text() : QString();
    }
    static QCheckBox* haken(Heizungsfenster& h, Heizangabe a) {
        return teil<QCheckBox>(&h, QString::fromStdString(feld_text(heizung(a))));
    }
    static void ergebnisse_leer(Heizungsfenster& h, const char* fall) {
        for (int e = 0; e < Heizungsfenster::ergebnisse; ++e)
            EXPECT_EQ(h.ergebnis(static_cast<Heizungsfenster::Ergebnis>(e))->text(), QString())
                << fall << " " << e;
        EXPECT_EQ(h.pruefzeile()->text(), QString()) << fall;
    }
};

// Typed into the window and ticked, the split becomes the heating bills in the workbook and
// in the main window, where they are computed and take no keys until the tick is cleared.
TEST_F(Heizungsaufteilung, SiebzigDreissigWirdDieHeizungsrechnung) {
    schreiben({{f(Name::mieter1, 0), "Anna Alt"},
               {f(Name::monateM, 0), "12"},
               {f(Name::mieter1, 1), "Bernd Berg"},
               {f(Name::monateM, 1), "12"},
               {f(Name::wf1, 0), "80"},
               {f(Name::wf1, 1), "320"},
               {f(Name::heizrech, 0), "500,00"}});
    Heizungsfenster& h = oeffnen();
    eingeben(h.box(heizkosten), QStringLiteral("10.000,00"));
    eingeben(h.box(beheizte_flaeche), QStringLiteral("400"));
    eingeben(fenster().box(f(Name::einheiten, 0)), QStringLiteral("1250"));
    eingeben(fenster().box(f(Name::einheiten, 1)), QStringLiteral("3750"));
    EXPECT_EQ(feld(heizung(heizkosten)), QStringLiteral("10000,00"));
    // Shown, but not yet written into the bills.
    EXPECT_EQ(zelle(h, 0, betrag), QStringLiteral("2350,00"));
    EXPECT_TRUE(h.hinweis()->isVisibleTo(&h));
    EXPECT_EQ(feld(f(Name::heizrech, 0)), QStringLiteral("500,00"));
    // The default shows; it is not written.
    EXPECT_EQ(h.box(verbrauchsanteil)->placeholderText(), QStringLiteral("70"));
    EXPECT_EQ(feld(heizung(verbrauchsanteil)), QString());

    haken(h, heizung_verteilen)->click();
    EXPECT_EQ(feld(heizung(heizung_verteilen)), QStringLiteral("1"));
    EXPECT_FALSE(h.hinweis()->isVisibleTo(&h));
    EXPECT_EQ(feld(f(Name::heizrech, 0)), QStringLiteral("2350,00"));
    EXPECT_EQ(feld(f(Name::heizrech, 1)), QStringLiteral("7650,00"));
    Feldbox* rechnung = fenster().box(f(Name::heizrech, 0));
    EXPECT_EQ(rechnung->text(), QStringLiteral("2350,00"));
    EXPECT_FALSE(rechnung->isEnabled());
    EXPECT_EQ(rechnung->palette().color(QPalette::Base), QColor(255, 192, 192));
    EXPECT_THAT(rechnung->accessibleDescription().toStdString(), StartsWith("berechnet;"));
    EXPECT_EQ(
        h.pruefzeile()->text(),
        QStringLiteral("Mieter 10000,00 € + Vermieter 0,00 € + Rundung 0,00 € = Heizkosten 10000,00 €"));

    haken(h, heizung_verteilen)->click();
    EXPECT_EQ(feld(heizung(heizung_verteilen)), QString());
    EXPECT_TRUE(rechnung->isEnabled());
    EXPECT_EQ(rechnung->palette().color(QPalette::Base), QColor(255, 255, 192));
    EXPECT_THAT(rechnung->accessibleDescription().toStdString(), ::testing::Not(HasSubstr("berechnet")));
    // Typed and left, the bill gets its two decimals like every amount.
    eingeben(rechnung, QStringLiteral("99"));
    EXPECT_EQ(feld(f(Name::heizrech, 0)), QStringLiteral("99,00"));

    // The menu brings the one window back.
    menue("heizkosten");
    EXPECT_EQ(fenster().heizungsfenster(), &h);
}

// A file that holds the tick makes the bills computed; one without it makes them inputs again.
TEST_F(Heizungsaufteilung, LadenSetztDieHeizungsrechnungenWieDieDatei) {
    Arbeitsmappe m;
    for (const auto& [feld, text] : {std::pair{daten(0), "400"},
                                     {heizung(heizkosten), "10000"},
                                     {f(Name::mieter1, 0), "Anna Alt"},
                                     {f(Name::monateM, 0), "12"},
                                     {f(Name::wf1, 0), "80"},
                                     {f(Name::einheiten, 0), "1250"},
                                     {heizung(heizung_verteilen), "1"}})
        m.schreiben(feld, text);
    const auto mit = tmp / "mit.abr";
    ASSERT_FALSE(abr_speichern(m, mit));
    m.schreiben(heizung(heizung_verteilen), "");
    const auto ohne = tmp / "ohne.abr";
    ASSERT_FALSE(abr_speichern(m, ohne));

    const struct {
        std::filesystem::path datei;
        bool berechnet;
    } faelle[] = {{mit, true}, {ohne, false}, {mit, true}};
    for (const auto& fall : faelle) {
        const QString pfad = QString::fromStdString(fall.datei.string());
        dialoge.dateien.push_back(pfad);
        fenster().datei_laden(pfad);
        for (const int k : {0, 9}) {
            EXPECT_EQ(fenster().box(f(Name::heizrech, k))->isEnabled(), !fall.berechnet)
                << pfad.toStdString();
        }
    }
    EXPECT_EQ(feld(f(Name::heizrech, 0)), QStringLiteral("7600,00"));
}

// Figures that cannot be split show a message that names the field; every result is empty
// and the heating bills keep what they held.
TEST_F(Heizungsaufteilung, FalscheAngabenNennenDasFeldUndLassenDieRechnungen) {
    siebzig_dreissig();
    Heizungsfenster& h = oeffnen();
    haken(h, heizung_verteilen)->click();
    ASSERT_EQ(feld(f(Name::heizrech, 0)), QStringLiteral("2350,00"));

    eingeben(h.box(verbrauchsanteil), QStringLiteral("80"));
    EXPECT_THAT(h.meldung()->text().toStdString(), HasSubstr("zwischen 50 und 70 %"));
    ergebnisse_leer(h, "80 %");
    EXPECT_EQ(zelle(h, 0, betrag), QString());
    EXPECT_EQ(zelle(h, 0, einheiten), QStringLiteral("1250"));
    EXPECT_EQ(feld(f(Name::heizrech, 0)), QStringLiteral("2350,00"));
    EXPECT_EQ(fenster().box(f(Name::heizrech, 0))->text(), QStringLiteral("2350,00"));
    haken(h, vereinbarung_10)->click();
    EXPECT_EQ(h.meldung()->text(), QString());
    EXPECT_EQ(feld(f(Name::heizrech, 0)), QStringLiteral("2400,00")); // 400,00 by area + 2000,00 by units
    EXPECT_EQ(h.ergebnis(Heizungsfenster::verteilt)->text(), QStringLiteral("10000,00"));
    haken(h, vereinbarung_10)->click();
    schreiben({{heizung(verbrauchsanteil), ""}});
    ASSERT_EQ(feld(f(Name::heizrech, 0)), QStringLiteral("2350,00"));

    // Each figure as a file or the keyboard may bring it.
    const struct {
        FeldId feld;
        const char* text;
        const char* genannt;
    } faelle[] = {
        {heizung(heizkosten), "", "„Heizkosten €“"},
        {heizung(heizkosten), "0", "„Heizkosten €“"},
        {heizung(heizkosten), "zehntausend", "„Heizkosten €“"},
        {heizung(beheizte_flaeche), "0", "„beheizte Fläche m²“"},
        {daten(0), "", "„beheizte Fläche m²“"},
        {heizung(co2_ausstoss), "viel", "„CO2-Ausstoß kg“"},
        {f(Name::einheiten, 1), "-5",
         "Tab 1 (Bernd Berg): Die Verbrauchseinheiten dürfen nicht negativ sein."},
        {f(Name::einheiten, 1), "drei", "Tab 1 (Bernd Berg): In „Verbrauchseinheiten“"},
    };
    for (const auto& fall : faelle) {
        const std::string vorher = fenster().mappe().lesen(fall.feld);
        schreiben({{fall.feld, fall.text}});
        EXPECT_THAT(h.meldung()->text().toStdString(), HasSubstr(fall.genannt)) << fall.text;
        ergebnisse_leer(h, fall.text);
        EXPECT_EQ(feld(f(Name::heizrech, 0)), QStringLiteral("2350,00")) << fall.text;
        schreiben({{fall.feld, vorher.c_str()}});
        EXPECT_EQ(h.meldung()->text(), QString()) << fall.text;
    }
    // Units that add up to nothing.
    schreiben({{f(Name::einheiten, 0), "0"}, {f(Name::einheiten, 1), "0"}});
    EXPECT_THAT(h.meldung()->text().toStdString(), HasSubstr("„Verbrauchseinheiten gesamt“"));
    ergebnisse_leer(h, "Einheiten 0");
}

// A row for each sheet with a flat, with the core's amounts; the check line names the cent
// that the roundings leave.
TEST_F(Heizungsaufteilung, TabelleUndPruefzeileMitRundungscent) {
    schreiben({{daten(0), "150"},
               {heizung(heizkosten), "100"},
               {f(Name::mieter1, 0), "Anna Alt"},
               {f(Name::monateM, 0), "12"},
               {f(Name::mieter1, 2), "Erna Beispiel"},
               {f(Name::monateM, 2), "12"},
               {f(Name::mieter1, 5), "Fritz Fünf"},
               {f(Name::monateM, 5), "12"}});
    for (const int k : {0, 2, 5})
        schreiben({{f(Name::wf1, k), "50"}, {f(Name::einheiten, k), "1"}});
    Heizungsfenster& h = oeffnen();
    ASSERT_EQ(h.tabelle()->rowCount(), 3);
    const QStringList zeilen[] = {
        {QStringLiteral("Tab 0 (Anna Alt)"), QStringLiteral("50"), QStringLiteral("1"), QString(),
         QStringLiteral("10,00"), QStringLiteral("23,33"), QStringLiteral("33,33"), QStringLiteral("0,00")},
        {QStringLiteral("Tab 2 (Erna Beispiel)"), QStringLiteral("50"), QStringLiteral("1"), QString(),
         QStringLiteral("10,00"), QStringLiteral("23,33"), QStringLiteral("33,33"), QStringLiteral("0,00")},
        {QStringLiteral("Tab 5 (Fritz Fünf)"), QStringLiteral("50"), QStringLiteral("1"), QString(),
         QStringLiteral("10,00"), QStringLiteral("23,33"), QStringLiteral("33,33"), QStringLiteral("0,00")},
    };
    for (int z = 0; z < 3; ++z) {
        for (int s = blatt; s <= co2; ++s)
            EXPECT_EQ(zelle(h, z, s), zeilen[z][s]) << z << "/" << s;
    }
    EXPECT_EQ(h.ergebnis(Heizungsfenster::rundung)->text(), QStringLiteral("0,01"));
    EXPECT_EQ(h.pruefzeile()->text(),
              QStringLiteral("Mieter 99,99 € + Vermieter 0,00 € + Rundung 0,01 € = Heizkosten 100,00 €"));

    // A move-in during the period: the area part by degree days; the flat area nobody
    // rented meanwhile falls to the landlord.
    schreiben({{daten(16), "01.01.2025 - 31.12.2025"}, {f(Name::einzug, 5), "01.07.2025"}});
    EXPECT_EQ(zelle(h, 2, gradtage), QStringLiteral("416,7"));
    EXPECT_EQ(zelle(h, 2, grundkosten), QStringLiteral("4,17"));
    EXPECT_EQ(h.ergebnis(Heizungsfenster::vermieter_flaeche)->text(), QStringLiteral("5,83"));
    EXPECT_EQ(h.pruefzeile()->text(),
              QStringLiteral("Mieter 94,16 € + Vermieter 5,83 € + Rundung 0,01 € = Heizkosten 100,00 €"));

    // A double-click on a row shows its sheet in the main window, with the units to type.
    QTableWidget* tabelle = h.tabelle();
    const QPoint mitte = tabelle->visualItemRect(tabelle->item(1, einheiten)).center();
    QTest::mouseClick(tabelle->viewport(), Qt::LeftButton, {}, mitte);
    QTest::mouseDClick(tabelle->viewport(), Qt::LeftButton, {}, mitte);
    EXPECT_EQ(fenster().reiter()->currentIndex(), 2);
    EXPECT_EQ(fenster().focusWidget(), fenster().box(f(Name::einheiten, 2)));

    // A flat without a tenant stays in the table as the landlord's.
    schreiben({{f(Name::mieter1, 0), ""}});
    EXPECT_EQ(zelle(h, 0, blatt), QStringLiteral("Tab 0 – Leerstand (Vermieter)"));
    EXPECT_EQ(zelle(h, 0, betrag), QStringLiteral("33,33"));
    EXPECT_EQ(zelle(h, 0, co2), QString());
    EXPECT_EQ(h.pruefzeile()->text(),
              QStringLiteral("Mieter 60,83 € + Vermieter 39,16 € + Rundung 0,01 € = Heizkosten 100,00 €"));

    // A sheet without area and units leaves the table.
    schreiben({{f(Name::wf1, 0), ""}, {f(Name::einheiten, 0), ""}});
    ASSERT_EQ(h.tabelle()->rowCount(), 2);
    EXPECT_EQ(zelle(h, 0, blatt), QStringLiteral("Tab 2 (Erna Beispiel)"));
}

// The units of every flat can be typed in the table, one place for the whole building: a typed
// cell is one write of the sheet's field, and the split and the main window follow. The other
// columns take no typing, and Tab leaves the table instead of walking its cells.
TEST_F(Heizungsaufteilung, EinheitenInDerTabelleUndTabVerlaesstSie) {
    siebzig_dreissig();
    Heizungsfenster& h = oeffnen();
    QTableWidget* tabelle = h.tabelle();
    int schreibvorgaenge = 0;
    const auto abo = fenster().mappe().beobachten([&](FeldId g) {
        if (g == f(Name::einheiten, 1)) ++schreibvorgaenge;
    });
    aktivieren(&h);
    tabelle->setFocus(Qt::TabFocusReason);
    tabelle->setCurrentCell(1, einheiten);
    for (const char c : std::string("2500"))
        QTest::keyClick(QApplication::focusWidget(), c);
    // The editor hands its text over once the events queued by Return are handled.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(fenster().mappe().lesen(f(Name::einheiten, 1)), "2500");
    EXPECT_EQ(schreibvorgaenge, 1);
    EXPECT_EQ(zelle(h, 1, einheiten), QStringLiteral("2500"));
    // 600,00 by area and 7000,00 × 1250/3750 by units.
    EXPECT_EQ(zelle(h, 0, betrag), QStringLiteral("2933,33"));
    EXPECT_EQ(fenster().box(f(Name::einheiten, 1))->text(), QStringLiteral("2500"));

    // Tab from a cell in the middle of the table goes on to the next part of the window.
    aktivieren(&h);
    tabelle->setFocus(Qt::TabFocusReason);
    tabelle->setCurrentCell(0, flaeche);
    ASSERT_EQ(QApplication::focusWidget(), tabelle);
    QTest::keyClick(tabelle, Qt::Key_Tab);
    QWidget* danach = QApplication::focusWidget();
    EXPECT_NE(danach, tabelle);
    EXPECT_FALSE(danach && tabelle->isAncestorOf(danach));

    // A key on the area column starts no editor; the field keeps its text.
    tabelle->setFocus(Qt::TabFocusReason);
    tabelle->setCurrentCell(0, flaeche);
    QTest::keyClick(tabelle, '9');
    EXPECT_EQ(QApplication::focusWidget(), tabelle);
    EXPECT_EQ(fenster().mappe().lesen(f(Name::wf1, 0)), "80");
    EXPECT_EQ(schreibvorgaenge, 1);
}

// The CO2 cost by the step table, halved for a listed building; the warm water's share is
// taken out first and named in the check line.
TEST_F(Heizungsaufteilung, Co2StufeDenkmalUndWarmwasser) {
    siebzig_dreissig();
    schreiben({{heizung(co2_kosten), "789,33"}, {heizung(co2_ausstoss), "12060"}});
    Heizungsfenster& h = oeffnen();
    const auto ergebnis = [&](Heizungsfenster::Ergebnis e) { return h.ergebnis(e)->text(); };
    EXPECT_EQ(ergebnis(Heizungsfenster::kg_je_m2), QStringLiteral("30,2"));
    EXPECT_EQ(ergebnis(Heizungsfenster::stufe), QStringLiteral("27 bis unter 32"));
    EXPECT_EQ(ergebnis(Heizungsfenster::vermieter_prozent), QStringLiteral("40"));
    EXPECT_EQ(ergebnis(Heizungsfenster::co2_vermieter), QStringLiteral("315,73"));
    EXPECT_EQ(ergebnis(Heizungsfenster::co2_mieter), QStringLiteral("473,60"));
    EXPECT_EQ(ergebnis(Heizungsfenster::verteilt), QStringLiteral("9684,27"));
    EXPECT_EQ(ergebnis(Heizungsfenster::vermieter), QStringLiteral("315,73"));
    haken(h, denkmalschutz)->click();
    EXPECT_EQ(feld(heizung(denkmalschutz)), QStringLiteral("1"));
    EXPECT_EQ(ergebnis(Heizungsfenster::vermieter_prozent), QStringLiteral("20"));
    EXPECT_EQ(ergebnis(Heizungsfenster::co2_vermieter), QStringLiteral("157,87"));
    // A period of 73 days: the figure per m² is one of those days, not one per year.
    const auto beschriftung = [&] {
        for (QLabel* l : h.findChildren<QLabel*>()) {
            if (l->buddy() == h.ergebnis(Heizungsfenster::kg_je_m2)) return l->text();
        }
        return QString();
    };
    EXPECT_EQ(beschriftung(), QStringLiteral("CO2 kg/m²·a"));
    schreiben({{daten(16), "01.01.2025 - 14.03.2025"}});
    EXPECT_EQ(beschriftung(), QStringLiteral("CO2 kg/m² in 73 Tagen"));
    schreiben({{daten(16), "01.01.2025 - 31.12.2025"}});
    EXPECT_EQ(beschriftung(), QStringLiteral("CO2 kg/m²·a"));

    auto* mit = teil<QRadioButton>(&h, QStringLiteral("mit_warmwasser"));
    auto* ohne = teil<QRadioButton>(&h, QStringLiteral("ohne_warmwasser"));
    EXPECT_TRUE(ohne->isChecked());
    EXPECT_FALSE(h.box(warmwasser_kosten)->isEnabled());
    mit->click();
    EXPECT_EQ(feld(heizung(warmwasser_enthalten)), QStringLiteral("1"));
    ASSERT_TRUE(h.box(warmwasser_kosten)->isEnabled());
    EXPECT_THAT(h.meldung()->text().toStdString(), HasSubstr("„davon Warmwasser €“"));
    eingeben(h.box(warmwasser_kosten), QStringLiteral("1000"));
    EXPECT_EQ(ergebnis(Heizungsfenster::verteilt), QStringLiteral("8842,13"));
    EXPECT_EQ(h.pruefzeile()->text(),
              QStringLiteral("Mieter 8842,13 € + Vermieter 157,87 € + Warmwasser 1000,00 € "
                             "+ Rundung 0,00 € = Heizkosten 10000,00 €"));
    // The choice follows the field, as a file sets it.
    schreiben({{heizung(warmwasser_enthalten), ""}});
    EXPECT_TRUE(ohne->isChecked());
    EXPECT_FALSE(h.box(warmwasser_kosten)->isEnabled());
    EXPECT_EQ(ergebnis(Heizungsfenster::verteilt), QStringLiteral("9842,13"));
    schreiben({{heizung(denkmalschutz), ""}});
    EXPECT_FALSE(haken(h, denkmalschutz)->isChecked());
}

// The warm water split with the heating: the third choice sets its tick, opens its boxes, and the
// window shows the heat and costs of § 9 Abs. 2 HeizkostenV.
TEST_F(Heizungsaufteilung, WarmwasserMitDerHeizungAufgeteilt) {
    siebzig_dreissig();
    schreiben({{f(Name::warm, 0), "30"}, {f(Name::warm, 1), "70"}});
    Heizungsfenster& h = oeffnen();
    auto* aufgeteilt = teil<QRadioButton>(&h, QStringLiteral("warmwasser_aufgeteilt"));
    EXPECT_FALSE(h.box(warmwasser_menge)->isEnabled());
    aufgeteilt->click();
    EXPECT_EQ(feld(heizung(warmwasser_aufteilen)), QStringLiteral("1"));
    EXPECT_EQ(feld(heizung(warmwasser_enthalten)), QString());
    ASSERT_TRUE(h.box(warmwasser_menge)->isEnabled());
    EXPECT_THAT(h.meldung()->text().toStdString(), HasSubstr("„Warmwasser gesamt m³“"));
    eingeben(h.box(warmwasser_menge), QStringLiteral("50"));
    eingeben(h.box(warmwasser_temperatur), QStringLiteral("60"));
    eingeben(h.box(brennstoff_kwh), QStringLiteral("30000"));
    eingeben(h.box(brennstoff_kosten), QStringLiteral("2400"));
    haken(h, brennwert)->click();
    EXPECT_EQ(h.warmwasser_ergebnis()->text(),
              QStringLiteral("Wärmemenge Q = 6937,5 kWh, Kosten des Warmwassers 555,00 €: 166,50 € nach "
                             "Fläche, 388,50 € nach Verbrauch (100 m³)"));
    EXPECT_EQ(h.ergebnis(Heizungsfenster::verteilt)->text(), QStringLiteral("9445,00"));
    // The price choice takes the warm water out instead, and the boxes close.
    teil<QRadioButton>(&h, QStringLiteral("mit_warmwasser"))->click();
    EXPECT_EQ(feld(heizung(warmwasser_aufteilen)), QString());
    EXPECT_FALSE(h.box(warmwasser_menge)->isEnabled());
    EXPECT_TRUE(h.warmwasser_ergebnis()->text().isEmpty());
}

// The CO2 rule of the building, offered with its paragraph: one click is one write, and the
// choice follows the field as a file sets it.
TEST_F(Heizungsaufteilung, Co2RegelMitIhremParagraphen) {
    siebzig_dreissig();
    schreiben({{heizung(co2_kosten), "789,33"}, {heizung(co2_ausstoss), "12060"}});
    Heizungsfenster& h = oeffnen();
    auto* stufen = teil<QRadioButton>(&h, QStringLiteral("co2_stufen"));
    auto* halb = teil<QRadioButton>(&h, QStringLiteral("co2_nichtwohngebaeude"));
    auto* keine = teil<QRadioButton>(&h, QStringLiteral("co2_keine"));
    EXPECT_TRUE(stufen->isChecked());
    EXPECT_THAT(halb->text().toStdString(), HasSubstr("§ 8 CO2KostAufG"));
    EXPECT_THAT(keine->text().toStdString(), HasSubstr("§ 9 Abs. 2 CO2KostAufG"));
    halb->click();
    EXPECT_EQ(feld(heizung(co2_regel)), QStringLiteral("8"));
    EXPECT_EQ(h.ergebnis(Heizungsfenster::vermieter_prozent)->text(), QStringLiteral("50"));
    keine->click();
    EXPECT_EQ(feld(heizung(co2_regel)), QStringLiteral("9.2"));
    EXPECT_EQ(h.ergebnis(Heizungsfenster::co2_vermieter)->text(), QStringLiteral("0,00"));
    schreiben({{heizung(co2_regel), ""}});
    EXPECT_TRUE(stufen->isChecked());
    EXPECT_EQ(h.ergebnis(Heizungsfenster::co2_vermieter)->text(), QStringLiteral("315,73"));
}

// A finding on a tick or on the CO2 rule puts the focus there, as on a box.
TEST_F(Heizungsaufteilung, BefundZeigtHakenUndCo2Regel) {
    fenster().feld_zeigen(heizung(fernablesbar));
    Heizungsfenster* h = fenster().heizungsfenster();
    ASSERT_TRUE(h);
    aktivieren(h);
    EXPECT_EQ(QApplication::focusWidget(), haken(*h, fernablesbar));
    fenster().mappe().schreiben(heizung(co2_regel), "9.2");
    fenster().feld_zeigen(heizung(co2_regel));
    EXPECT_EQ(QApplication::focusWidget(), teil<QRadioButton>(h, QStringLiteral("co2_keine")));
}

// A finding of the check on a heating figure brings up this window with the box in focus.
TEST_F(Heizungsaufteilung, BefundZeigtDasFeldImFenster) {
    fenster().feld_zeigen(heizung(co2_kosten));
    Heizungsfenster* h = fenster().heizungsfenster();
    ASSERT_TRUE(h);
    EXPECT_TRUE(h->isVisible());
    aktivieren(h);
    EXPECT_EQ(QApplication::focusWidget(), h->box(co2_kosten));
    // A tick has no box; the window comes up all the same.
    fenster().feld_zeigen(heizung(heizung_verteilen));
    EXPECT_EQ(fenster().heizungsfenster(), h);
}

} // namespace
} // namespace bk
