// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// Prepayments and the proposal of new ones.
#include "regelfall.hpp"

#include "../hilfen.hpp"

#include "datei/abrdatei.hpp"
#include "modell/berechnung.hpp"
#include "modell/feldtabelle.hpp"
#include "pruefung/pruefung.hpp"
#include "zahlen/dezimal.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace bk {
namespace {

using namespace std::chrono;
using test::beispiel;
using test::mit_schwere;

const test::Regelfall regelfaelle[] = {
    {"mehr Vorauszahlungsmonate als Mietmonate",
     {"monateneb(3)=12", "monateheiz(3)=8"},
     "01.03.2026",
     {"Warnung monateneb(3),monateM(3) Monate der Vorauszahlung Wohnumlagen ist 12, gemietet waren nur 7 "
      "Monate",
      "Warnung monateheiz(3),monateM(3) Monate der Vorauszahlung Heizung ist 8"},
     {},
     0},
    // Prepayments are paid for whole months: 273 days are 8,975342 months, paid as 9.
    {"Vorauszahlungsmonate wie die gerundeten Mietmonate",
     {"einzug(3)=03.04.2025", "monateneb(3)=9", "monateheiz(3)=9"},
     "01.03.2026",
     {},
     {"Monate der Vorauszahlung"},
     0},
    {"mehr Vorauszahlungsmonate als gerundete Mietmonate",
     {"einzug(3)=03.04.2025", "monateneb(3)=10", "monateheiz(3)=9"},
     "01.03.2026",
     {"Warnung monateneb(3),monateM(3) Monate der Vorauszahlung Wohnumlagen ist 10, gemietet waren nur "
      "8,975342 Monate"},
     {"Monate der Vorauszahlung Heizung"},
     0},
    // A tenant without months or dates rents none of the period: the flat is vacant all year, in
    // the vacancy as in the heating split, and the check says what is missing.
    {"ein benanntes Blatt ohne Vorauszahlungen",
     {"voraus(1)=", "monateheiz(1)=", "mieter1(7)=Neuer Mieter", "monateM(7)=12"},
     "01.03.2026",
     {"Hinweis voraus(1),MVheiz(1) Für „Jonas Krüger-Ebel“ sind keine Vorauszahlungen eingetragen",
      "Hinweis voraus(7),MVheiz(7) Für „Neuer Mieter“"},
     {"voraus(0)"},
     0},
};

TEST(PruefungVorauszahlungen, JeRegel) {
    test::regelfaelle_pruefen(regelfaelle);
}

TEST(Vorauszahlungsvorschlag, BeispielBlatt2) {
    const Arbeitsmappe mappe = beispiel();
    const auto vorschlaege = vorauszahlungen_vorschlagen(mappe);
    ASSERT_EQ(vorschlaege.size(), 6u);
    const auto& v = vorschlaege[2];
    EXPECT_EQ(v, (Vorauszahlungsvorschlag{2, "12", "2767,68", "1188,42", "231,00", "100,00"}));
    // Seven months for the tenant who moved in during the year.
    EXPECT_EQ(vorschlaege[3].monate, "7");
}

// One-off costs do not come again: with 85,00 € of them on sample sheet 3, its 715,04 € for
// 7 months give 103,00 € a month, not 115,00 €. With a move-in date the months are day-exact,
// and the sheet is proposed like every other.
TEST(Vorauszahlungsvorschlag, OhneEinmaligeKostenUndAuchTagesgenau) {
    Arbeitsmappe mappe = beispiel();
    mappe.schreiben({Name::Text4, 3}, "Zählertausch");
    mappe.schreiben({Name::sonstM, 3}, "85,00");
    auto v = vorauszahlungen_vorschlagen(mappe)[3];
    EXPECT_EQ(v.kosten_wohnumlagen, "715,04");
    EXPECT_EQ(v.wohnumlagen, "103,00");

    mappe.schreiben({Name::einzug, 3}, "01.06.2025");
    const auto vorschlaege = vorauszahlungen_vorschlagen(mappe);
    ASSERT_EQ(vorschlaege.size(), 6u);
    v = vorschlaege[3];
    EXPECT_EQ(v.blatt, 3);
    EXPECT_EQ(v.monate, "7,035616");
    EXPECT_EQ(v.kosten_wohnumlagen, "718,03");
    EXPECT_EQ(v.wohnumlagen, "103,00"); // 718,03 ÷ 7,035616 = 102,06
}

// Rounded up to whole euros, but an amount that divides evenly stays as it is.
TEST(Vorauszahlungsvorschlag, AufVolleEuroAufgerundet) {
    struct Fall {
        std::string_view heizung, monate, vorschlag;
    };
    const Fall faelle[] = {
        {"2400,00", "12", "200,00"},
        {"2400,06", "12", "201,00"},
        {"1188,42", "12", "100,00"},
        {"700,00", "7", "100,00"},
        {"0,07", "7", "1,00"},
        {"", "12", "0,00"},
        {"-50,00", "12", "0,00"},
        {"650,00", "6,5", "100,00"},
        {"703,56", "7,035616", "100,00"},
        {"703,64", "7,035616", "101,00"},
        // The monthly amount is rounded to the cent before it is raised to whole euros: 50,0008 €
        // and 200,0008 € are 50,00 € and 200,00 €, not 51 and 201.
        {"302,47", "6,049315", "50,00"},
        {"2400,01", "12", "200,00"},
        {"703,57", "7,035616", "100,00"},
    };
    for (const Fall& f : faelle) {
        Arbeitsmappe mappe;
        mappe.schreiben({Name::mieter1, 5}, "Mieterin");
        mappe.schreiben({Name::monateM, 5}, f.monate);
        mappe.schreiben({Name::heizrech, 5}, f.heizung);
        const auto vorschlaege = vorauszahlungen_vorschlagen(mappe);
        ASSERT_EQ(vorschlaege.size(), 1u);
        EXPECT_EQ(vorschlaege[0].heizung, f.vorschlag) << f.heizung << " / " << f.monate;
    }
}

// No proposal without a name or without months of tenancy within a year.
TEST(Vorauszahlungsvorschlag, NurMitNamenUndMonatenEinesJahres) {
    for (const std::string_view monate : {"", "0", "13", "-1", "viele"}) {
        Arbeitsmappe mappe;
        mappe.schreiben({Name::mieter1, 0}, "Mieter");
        mappe.schreiben({Name::monateM, 0}, monate);
        mappe.schreiben({Name::heizrech, 0}, "600");
        EXPECT_TRUE(vorauszahlungen_vorschlagen(mappe).empty()) << monate;
    }
    Arbeitsmappe ohne_namen;
    ohne_namen.schreiben({Name::monateM, 0}, "12");
    ohne_namen.schreiben({Name::heizrech, 0}, "600");
    EXPECT_TRUE(vorauszahlungen_vorschlagen(ohne_namen).empty());
}

TEST(Vorauszahlungsvorschlag, UebernehmenSchreibtVorausUndHeizung) {
    Arbeitsmappe mappe = beispiel();
    const auto v = vorauszahlungen_vorschlagen(mappe)[2];
    vorschlag_uebernehmen(mappe, v);
    EXPECT_EQ(mappe.lesen({Name::voraus, 2}), "231,00");
    EXPECT_EQ(mappe.lesen({Name::MVheiz, 2}), "100,00");
    // The totals follow, as after typing.
    EXPECT_EQ(mappe.lesen({Name::WUges, 2}), "2772,00");
    EXPECT_EQ(mappe.lesen({Name::vorheizges, 2}), "1200,00");
}

// A tenancy from June pays next winter too: its heating consumption is made a year's by degree
// days (June to December: 430 ‰), not by its months.
TEST(Vorauszahlungsvorschlag, HeizungEinesTeiljahresNachGradtagen) {
    EXPECT_EQ(jahresheizung("376,13", Bruch{430, 1000}, "202,89"), "1077,61");
    EXPECT_EQ(jahresheizung("0,00", Bruch{430, 1000}, "202,89"), "202,89");
    // The degree days are divided by as printed: 1538/3000 = 0,512667 is 512,7 ‰, and
    // 644,28 ÷ 0,5127 + 314,44 = 1571,08 (not 1571,16 with the unprinted places).
    EXPECT_EQ(promille(Bruch{1538, 3000}).text(1), "512,7");
    EXPECT_EQ(jahresheizung("644,28", Bruch{1538, 3000}, "314,44"), "1571,08");

    Arbeitsmappe m;
    m.schreiben(daten(16), "01.01.2025 - 31.12.2025");
    m.schreiben(daten(0), "200");
    m.schreiben(heizung(Heizangabe::heizkosten), "8.000,00");
    m.schreiben(heizung(Heizangabe::co2_kosten), "0");
    m.schreiben(heizung(Heizangabe::co2_ausstoss), "0");
    m.schreiben(heizung(Heizangabe::heizung_verteilen), "1");
    for (int k : {0, 1}) {
        m.schreiben({Name::mieter1, k}, k == 0 ? "Anna" : "Ben");
        m.schreiben({Name::wf1, k}, "100");
        m.schreiben({Name::einheiten, k}, "1000");
    }
    m.schreiben({Name::monateM, 0}, "12");
    m.schreiben({Name::einzug, 1}, "01.06.2025");
    const auto vorschlaege = vorauszahlungen_vorschlagen(m);
    ASSERT_EQ(vorschlaege.size(), 2U);
    const auto a = m.auswertung();
    const Heizanteil& ben = *a->ergebnis.blaetter[1].heizung;
    ASSERT_EQ(ben.gradtage, "430,0");
    // The whole year's: consumption ÷ 430,0 ‰ + the flat's area part of the year, ÷ 12, rounded up.
    const std::string jahr = jahresheizung(ben.verbrauch, Bruch{430, 1000}, ben.flaeche_ganz);
    EXPECT_EQ(vorschlaege[1].heizung,
              std::to_string(static_cast<long long>(std::ceil(zahlwert(jahr) / 12 - 1e-9))) + ",00");
    EXPECT_EQ(vorschlaege[1].rechenweg_heizung,
              ben.verbrauch + " € ÷ 430,0 ‰ + " + ben.flaeche_ganz + " € = " + jahr + " € ÷ 12 Monate");
    // Dividing the bill by the months would ask for less.
    EXPECT_LT(std::ceil(zahlwert(vorschlaege[1].kosten_heizung) / zahlwert(vorschlaege[1].monate)),
              zahlwert(vorschlaege[1].heizung));
    // A whole year's tenancy is divided by its months as before.
    EXPECT_TRUE(vorschlaege[0].rechenweg_heizung.empty());
}

// Warm water split with the heating is used all year alike: a tenancy from June has its warm
// water made a year's by days (214 of 365: 586,3 ‰) and its area part for the whole year, beside
// the heating by degree days. Without the warm water the proposal asked 73 € instead of 81 €.
TEST(Vorauszahlungsvorschlag, WarmwasserEinesTeiljahresNachTagen) {
    Arbeitsmappe mappe = beispiel();
    test::skript_anwenden(mappe, test::lies_datei(std::string(BK_BEISPIELE) + "/heizkosten.skript"));
    for (const auto& [feld, text] : std::initializer_list<std::pair<FeldId, std::string_view>>{
             {heizung(Heizangabe::warmwasser_enthalten), ""},
             {heizung(Heizangabe::warmwasser_kosten), ""},
             {heizung(Heizangabe::warmwasser_aufteilen), "1"},
             {heizung(Heizangabe::warmwasser_menge), "107,50"},
             {heizung(Heizangabe::warmwasser_temperatur), "55"},
             {heizung(Heizangabe::brennstoff_kosten), "6480,00"},
             {daten(13), ""},
             {{Name::einzug, 3}, "01.06.2025"}})
        mappe.schreiben(feld, text);
    const auto v = vorauszahlungen_vorschlagen(mappe).at(3);
    EXPECT_EQ(v.rechenweg_heizung,
              "302,52 € ÷ 430,0 ‰ + 163,18 € = 866,71 €, Warmwasser 38,72 € ÷ 586,3 ‰ der "
              "Tage + 31,71 € = 97,75 €; zusammen 964,46 € ÷ 12 Monate");
    EXPECT_EQ(v.heizung, "81,00"); // 964,46 ÷ 12 = 80,37
    // The parts are the sheet's heating split.
    const Heizanteil& h = *mappe.auswertung()->ergebnis.blaetter[3].heizung;
    EXPECT_EQ(h.warmwasser_verbrauch, "38,72");
    EXPECT_EQ(h.warmwasser_flaeche_ganz, "31,71");
}

} // namespace
} // namespace bk
