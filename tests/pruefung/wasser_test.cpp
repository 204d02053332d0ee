// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// Water prices, the water bill and the meters.
#include "regelfall.hpp"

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

// Checks what abrechnung_pruefen reports about water prices, the building's water bill, meter
// readings and labour shares. Rules that a few edits of the sample can show stand as rows in this
// table, with the edits, the day of the check and the findings to expect or to miss, and
// test::regelfaelle_pruefen works through them. The longer tests load the sample themselves, write
// fields as typed text, run the check again after a change and pick findings by severity, wording
// or fields. Messages are spelled out with their figures, so a reworded text or another rounding
// fails here.
const test::Regelfall regelfaelle[] = {
    {"Wasserverbrauch ohne Preis",
     {"daten(12)=", "daten(13)=0"},
     "01.03.2026",
     {"Hinweis kalt(0),daten(12) Kaltwasserverbrauch ohne Preis pro m³: der Verbrauch von „Heike Sonnenberg“ "
      "wird nicht berechnet.\n",
      "Hinweis warm(5),daten(13) Warmwasserverbrauch ohne Preis pro m³"},
     {},
     0},
    // Water billed by the m³ without the building's bill: the price cannot be followed.
    {"Wasser nach Preis ohne Wasserrechnung des Hauses",
     {"wasserrechnung(0)=", "wasserrechnung(1)="},
     "01.03.2026",
     {"Warnung wasserrechnung(0),wasserrechnung(1),daten(12) Gesamtkosten Wasser fehlen: das Wasser wird "
      "nach "
      "Preisen pro m³ berechnet, aber die Wasserrechnung des Hauses (Betrag und m³) ist nicht eingetragen; "
      "ohne sie kann kein Mieter den Preis nachrechnen. Bitte im Wasserrechner eintragen.\n"},
     {},
     0},
    {"ohne Wasserpreise keine Wasserrechnung nötig",
     {"wasserrechnung(0)=", "wasserrechnung(1)=", "daten(12)=", "daten(13)="},
     "01.03.2026",
     {},
     {"Gesamtkosten Wasser fehlen"},
     0},
};

// All rows go through the same helper, so a further rule of this kind needs a row in the table and
// no code here.
TEST(PruefungWasser, JeRegel) {
    test::regelfaelle_pruefen(regelfaelle);
}

// A reading below the one before is an error of that sheet naming the meter; the main meter is
// compared with the flats, a warning naming both figures when the flats used more.
TEST(Pruefung, Zaehlerstaende) {
    Arbeitsmappe mappe = beispiel();
    // Meter 2 of sheet 1 ends below its start with no exchange entered. The main meter is filled
    // in as well, 1000 − 700 = 300 m³, so only the faulty reading can hold the comparison back.
    mappe.schreiben(feld2(Name::zaehler_art, 1, 2), "warm");
    mappe.schreiben(feld2(Name::zaehler_nr, 1, 2), "88-3");
    mappe.schreiben(feld2(Name::zaehler_anfang, 1, 2), "20");
    mappe.schreiben(feld2(Name::zaehler_ende, 1, 2), "19,5");
    mappe.schreiben({Name::hauptzaehler, 0}, "700");
    mappe.schreiben({Name::hauptzaehler, 1}, "1000");
    std::vector<Befund> zaehler;
    for (const Befund& b :
         abrechnung_pruefen(mappe, {std::chrono::year{2026}, std::chrono::March, std::chrono::day{1}})) {
        // The search heeds upper and lower case: it finds "Warmwasserzähler" and
        // "Hauptwasserzähler", while "Zählerstand" alone would not match.
        if (b.text.find("zähler") != std::string::npos) zaehler.push_back(b);
    }
    // While a flat's reading is wrong, the flats' total is not known: no comparison.
    ASSERT_EQ(zaehler.size(), 1u);
    EXPECT_EQ(zaehler[0].schwere, Schwere::fehler);
    EXPECT_EQ(zaehler[0].text,
              "Jonas Krüger-Ebel: Warmwasserzähler Nr. 88-3: Der Zählerstand am Ende 19,5 ist "
              "kleiner als der am Anfang 20, ohne Zählerwechsel.");
    // A meter belongs to one flat: its error has to show on sheet 1 and must leave sheet 0 alone.
    EXPECT_TRUE(betrifft_blatt(zaehler[0], 1));
    EXPECT_FALSE(betrifft_blatt(zaehler[0], 0));
    // The reading put right (11,20 m³, as the sample has typed): the sample's flats 345,50 m³, the
    // main meter 300 m³.
    mappe.schreiben(feld2(Name::zaehler_ende, 1, 2), "31,2");
    // Without emptying the list, the error of the first run would be counted again in the size
    // check below.
    zaehler.clear();
    for (const Befund& b :
         abrechnung_pruefen(mappe, {std::chrono::year{2026}, std::chrono::March, std::chrono::day{1}})) {
        if (b.text.find("zähler") != std::string::npos) zaehler.push_back(b);
    }
    ASSERT_EQ(zaehler.size(), 1u);
    EXPECT_EQ(zaehler[0].schwere, Schwere::warnung);
    EXPECT_EQ(zaehler[0].felder.front(), (FeldId{Name::hauptzaehler, 1}));
    // 345,50 − 300,00 = 45,50 m³, and the percentage is taken of the main meter, not of the flats:
    // 45,50 ÷ 300 = 15,17 %, printed as 15,2 %.
    EXPECT_EQ(zaehler[0].text,
              "Die Wohnungen haben zusammen 345,50 m³ verbraucht, mehr als der Hauptwasserzähler "
              "mit 300,00 m³ zählt: 45,50 m³ (15,2 %) zu viel. Ist ein Zählerstand falsch "
              "abgelesen?");
    // 1100 − 700 = 400 m³ now lies above the flats' total. The gap of 54,50 m³ is 13,6 % of the
    // main meter and rates as a hint, no longer as a warning.
    mappe.schreiben({Name::hauptzaehler, 1}, "1100");
    for (const Befund& b :
         abrechnung_pruefen(mappe, {std::chrono::year{2026}, std::chrono::March, std::chrono::day{1}})) {
        // The finding is picked by its fields; comparing vectors heeds the order, so the end
        // reading has to come before the start reading.
        if (b.felder == std::vector<FeldId>{{Name::hauptzaehler, 1}, {Name::hauptzaehler, 0}}) {
            EXPECT_EQ(b.schwere, Schwere::hinweis);
            EXPECT_EQ(
                b.text,
                "Hauptwasserzähler 400,00 m³, Wohnungen zusammen 345,50 m³: Differenz 54,50 m³ (13,6 %).");
        }
    }
}

// The end readings of an exchanged meter typed the wrong way round: the check names the reading,
// and nothing stands on the sheet that "Alles neu berechnen" would put right.
TEST(Pruefung, VertauschteZaehlerstaendeNenntDieAblesung) {
    Arbeitsmappe mappe = beispiel();
    // Pairs in a list, because two names come twice and the later write replaces the earlier: the
    // old meter is left ending at 10,7 and the new one at 55,3. The total does not betray the
    // swap, since (55,3 − 45) + (10,7 − 0) and (10,7 − 45) + (55,3 − 0) both make 21,0 m³. Only a
    // look at each meter's own readings finds it.
    const std::vector<std::pair<Name, std::string>> eingaben = {
        {Name::zaehler_art, "warm"},      {Name::zaehler_nr, "W-1"},
        {Name::zaehler_anfang, "45"},     {Name::zaehler_wechsel, "15.06.2025"},
        {Name::zaehler_alt_ende, "55,3"}, {Name::zaehler_neu_anfang, "0"},
        {Name::zaehler_ende, "10,7"},     {Name::zaehler_ende, "55,3"},
        {Name::zaehler_alt_ende, "10,7"}};
    for (const auto& [name, text] : eingaben)
        mappe.schreiben(feld2(name, 0, 1), text);
    std::vector<Befund> blatt0;
    for (const Befund& b : mit_schwere(
             abrechnung_pruefen(mappe, {std::chrono::year{2026}, std::chrono::March, std::chrono::day{1}}),
             Schwere::fehler)) {
        // Asked of the errors on all sheets, before the filter for sheet 0.
        EXPECT_EQ(b.text.find("gespeichertes Ergebnis"), std::string::npos) << b.text;
        if (betrifft_blatt(b, 0)) blatt0.push_back(b);
    }
    ASSERT_EQ(blatt0.size(), 1u);
    EXPECT_EQ(blatt0[0].text,
              "Heike Sonnenberg: Warmwasserzähler Nr. W-1: Der Endstand des alten Zählers 10,7 "
              "ist kleiner als der Stand am Anfang 45.");
    // The reading at fault comes first, then the one it is measured against.
    EXPECT_EQ(blatt0[0].felder,
              (std::vector<FeldId>{feld2(Name::zaehler_alt_ende, 0, 1), feld2(Name::zaehler_anfang, 0, 1)}));
}

// The cold-water price against the water bill it should come from, and labour beyond its line.
// A meter exchanged outside the period or before the move-in, and a reading below zero: errors that
// name the meter, whatever the consumption comes to.
TEST(Pruefung, ZaehlerwechselUndNegativeStaende) {
    // erwartet is the whole message, or nullptr where the exchange must pass. The day in 2024 also
    // lies before the move-in, yet the message about the period is the only one expected. With −5
    // the consumption still comes out positive, (55,3 + 5) + 10,7 = 71,0 m³, so the reading itself
    // has to be looked at.
    const struct {
        const char* wechsel;
        const char* anfang;
        const char* erwartet;
    } faelle[] = {
        {"15.06.2024", "45",
         "Wilma Tannhauser: Warmwasserzähler Nr. W-7: Der Tag des Zählerwechsels 15.06.2024 liegt außerhalb "
         "des "
         "Zeitraums 01.01.2025 - 31.12.2025."},
        {"15.03.2025", "45",
         "Wilma Tannhauser: Warmwasserzähler Nr. W-7: Der Tag des Zählerwechsels 15.03.2025 liegt vor dem "
         "Einzug "
         "am 01.06.2025."},
        {"15.08.2025", "-5",
         "Wilma Tannhauser: Warmwasserzähler Nr. W-7: Der Zählerstand am Anfang -5 ist negativ."},
        {"15.08.2025", "45", nullptr},
    };
    for (const auto& fall : faelle) {
        Arbeitsmappe mappe = beispiel();
        // This move-in puts 15.03.2025 inside the period but before the tenancy, and 15.08.2025
        // inside both.
        mappe.schreiben({Name::einzug, 3}, "01.06.2025");
        for (const auto& [name, text] :
             std::vector<std::pair<Name, std::string>>{{Name::zaehler_art, "warm"},
                                                       {Name::zaehler_nr, "W-7"},
                                                       {Name::zaehler_anfang, fall.anfang},
                                                       {Name::zaehler_alt_ende, "55,3"},
                                                       {Name::zaehler_wechsel, fall.wechsel},
                                                       {Name::zaehler_neu_anfang, "0"},
                                                       {Name::zaehler_ende, "10,7"}})
            mappe.schreiben(feld2(name, 3, 1), text);
        std::vector<std::string> fehler;
        for (const Befund& b : abrechnung_pruefen(mappe, 2026y / March / 1)) {
            if (b.schwere == Schwere::fehler && b.text.find("zähler") != std::string::npos)
                fehler.push_back(b.text);
        }
        // A std::string cannot be made from nullptr, so the passing case needs its own branch.
        if (fall.erwartet) {
            EXPECT_EQ(fehler, std::vector<std::string>{fall.erwartet}) << fall.wechsel;
        } else {
            // gtest evaluates the streamed part only on failure, so front() is not called on an
            // empty list.
            EXPECT_TRUE(fehler.empty()) << fehler.front();
        }
    }
}

TEST(Pruefung, WasserrechnungUndLohnanteile) {
    Arbeitsmappe mappe = beispiel();
    // 1704,50 € ÷ 350 m³ = 4,87 €, the sample's cold-water price, so price and bill agree at
    // first.
    mappe.schreiben({Name::wasserrechnung, 0}, "1704,50");
    mappe.schreiben({Name::wasserrechnung, 1}, "350");
    // A labour share equal to its cost line is the limit that still passes; the cent added further
    // down makes it an error.
    mappe.schreiben({Name::lohnanteil, 2}, "1236,00"); // Müllabfuhr, all of it
    // A fixed day keeps the findings independent of when the test runs.
    const auto heute = 2026y / March / 1;
    const auto befunde = abrechnung_pruefen(mappe, heute);
    EXPECT_TRUE(mit_schwere(befunde, Schwere::fehler).empty());
    EXPECT_TRUE(mit_schwere(befunde, Schwere::warnung).empty());

    // Three cents off the bill's 4,87 € are enough for a warning. Both mistakes are entered
    // together, so the error must not keep the warning from being reported.
    mappe.schreiben(daten(12), "4,90");
    mappe.schreiben({Name::lohnanteil, 2}, "1236,01");
    const auto fehler = mit_schwere(abrechnung_pruefen(mappe, heute), Schwere::fehler);
    ASSERT_EQ(fehler.size(), 1u);
    // Labour share 2 is held against daten(3): the two indexes are not the same for one cost line.
    EXPECT_EQ(fehler[0].felder, (std::vector<FeldId>{{Name::lohnanteil, 2}, daten(3)}));
    EXPECT_EQ(fehler[0].text,
              "Müllabfuhr: Der Lohnanteil 1236,01 € ist größer als der Betrag der Kostenzeile 1236,00 €.");
    const auto warnungen = mit_schwere(abrechnung_pruefen(mappe, heute), Schwere::warnung);
    ASSERT_EQ(warnungen.size(), 1u);
    EXPECT_EQ(warnungen[0].felder.front(), daten(12));
    EXPECT_EQ(warnungen[0].text,
              "Der Preis m³ Kaltwasser 4,90 € passt nicht zur Wasserrechnung des Hauses: "
              "1704,50 € für 350 m³ = 4,87 €/m³. Die Aufstellung der Kosten zeigt beides.");
    // Unlike a meter error, these findings count for more than one sheet, because the price and
    // the cost line are shared.
    for (int k : {0, 5}) {
        EXPECT_TRUE(betrifft_blatt(fehler[0], k));
        EXPECT_TRUE(betrifft_blatt(warnungen[0], k));
    }
}

} // namespace
} // namespace bk
