// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// The check's dates, its injected inputs and the prepayment proposal. The rules
// themselves are a table run through the command-line tool (tests/cli).
#include "datei/abrdatei.hpp"
#include "modell/berechnung.hpp"
#include "modell/feldtabelle.hpp"
#include "zahlen/dezimal.hpp"
#include "pruefung/pruefung.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace bk {
namespace {

using namespace std::chrono;

Arbeitsmappe beispiel() {
    Arbeitsmappe mappe;
    EXPECT_EQ(abr_laden(mappe, std::string(BK_BEISPIELE) + "/beispiel.abr").fehler, std::nullopt);
    return mappe;
}

std::vector<Befund> mit_schwere(const std::vector<Befund>& befunde, Schwere s) {
    std::vector<Befund> aus;
    std::copy_if(befunde.begin(), befunde.end(), std::back_inserter(aus),
                 [s](const Befund& b) { return b.schwere == s; });
    return aus;
}

TEST(Pruefung, DatumUndZeitraumLesen) {
    struct Fall {
        std::string_view text;
        std::optional<std::string> von, bis;
    };
    const Fall faelle[] = {
        {"01.01.2025 - 31.12.2025", "01.01.2025", "31.12.2025"},
        {"1.7.24-30.6.25", "01.07.2024", "30.06.2025"},
        {"  01.01.2024 -31.12.2024 ", "01.01.2024", "31.12.2024"},
        {"29.02.2024 - 28.02.2025", "29.02.2024", "28.02.2025"},
        {"29.02.2025 - 31.12.2025", std::nullopt, std::nullopt}, // no such day
        {"01.13.2025 - 31.12.2025", std::nullopt, std::nullopt},
        {"2025", "01.01.2025", "31.12.2025"},
        {"01.01.2025", std::nullopt, std::nullopt},
        {"01.01.2025 - 31.12.2025 - 01.01.2026", std::nullopt, std::nullopt},
        {"01.01.025 - 31.12.2025", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const Fall& f : faelle) {
        const auto z = zeitraum_lesen(f.text);
        ASSERT_EQ(z.has_value(), f.von.has_value()) << f.text;
        if (!z) continue;
        EXPECT_EQ(datum_text(z->von), *f.von) << f.text;
        EXPECT_EQ(datum_text(z->bis), *f.bis) << f.text;
    }
}

TEST(Pruefung, FristEndetZwoelfMonateNachDemZeitraum) {
    const std::pair<year_month_day, std::string_view> faelle[] = {
        {2025y / December / 31, "31.12.2026"},
        {2025y / June / 30, "30.06.2026"},
        {2024y / February / 29, "28.02.2025"}, // the later year has no 29 February
        {2025y / March / 15, "15.03.2026"},
    };
    for (const auto& [ende, frist] : faelle)
        EXPECT_EQ(datum_text(abrechnungsfrist(ende)), frist);
}

// A year from a day ends on the day before the same date a year later; a year from 29 February
// ends on 28 February (§ 188 Abs. 2 and 3 BGB). Only a longer period is an error.
TEST(Pruefung, ZeitraumLaengerAlsEinJahrNachDemKalender) {
    const struct {
        const char* zeitraum;
        bool zu_lang;
    } faelle[] = {
        {"29.02.2024 - 28.02.2025", false}, {"29.02.2024 - 01.03.2025", true},
        {"01.02.2024 - 31.01.2025", false}, {"01.02.2024 - 01.02.2025", true},
        {"01.03.2023 - 29.02.2024", false}, {"01.03.2023 - 01.03.2024", true},
        {"28.02.2023 - 27.02.2024", false}, {"28.02.2023 - 28.02.2024", true},
        {"31.01.2025 - 30.01.2026", false}, {"31.01.2025 - 31.01.2026", true},
        {"01.01.2025 - 31.12.2025", false}, {"01.01.2024 - 31.12.2024", false},
        {"31.12.2024 - 30.12.2025", false}, {"01.07.2024 - 30.06.2025", false},
        {"01.07.2024 - 01.07.2025", true},  {"29.02.2028 - 28.02.2029", false},
    };
    for (const auto& f : faelle) {
        Arbeitsmappe mappe;
        mappe.schreiben(daten(16), f.zeitraum);
        const auto befunde = abrechnung_pruefen(mappe, 2025y / March / 1);
        const bool zu_lang = std::any_of(befunde.begin(), befunde.end(), [](const Befund& b) {
            return b.text.find("länger als 12 Monate") != std::string::npos;
        });
        EXPECT_EQ(zu_lang, f.zu_lang) << f.zeitraum;
    }
}

// The sample passes every rule; without its ticks "Messdienst-Abrechnung liegt bei" each
// heating bill would lack its CO2 information.
TEST(Pruefung, BeispielOhneFehlerUndOhneWarnung) {
    Arbeitsmappe mappe = beispiel();
    const auto befunde = abrechnung_pruefen(mappe, 2026y / March / 1);
    EXPECT_TRUE(mit_schwere(befunde, Schwere::fehler).empty());
    EXPECT_TRUE(mit_schwere(befunde, Schwere::warnung).empty());

    mappe.schreiben({Name::messdienst, 4}, "");
    const auto ohne_haken = mit_schwere(abrechnung_pruefen(mappe, 2026y / March / 1), Schwere::warnung);
    ASSERT_EQ(ohne_haken.size(), 1u);
    EXPECT_EQ(
        ohne_haken[0].felder,
        (std::vector<FeldId>{heizung(Heizangabe::heizkosten), {Name::heizrech, 4}, {Name::messdienst, 4}}));
    EXPECT_NE(ohne_haken[0].text.find("„Heizkosten und CO2“"), std::string::npos);
    EXPECT_NE(ohne_haken[0].text.find("§ 7 Abs. 4 CO2KostAufG"), std::string::npos);
    EXPECT_NE(ohne_haken[0].text.find("Bernd und Ute Feldmann"), std::string::npos);
}

// The caption rules as the law reads them, for the periods 2023 and 2025: what a cost line
// with the caption gets (nothing, or a finding of a severity with these words).
TEST(Pruefung, KostenartenNachBetrKV) {
    const struct {
        const char* bezeichnung;
        int jahr;
        std::optional<Schwere> schwere;
        std::vector<std::string> woerter;
    } faelle[] = {
        {"Kabel-TV Betriebsstrom", 2025, std::nullopt, {}},
        {"Kabel-TV", 2023, std::nullopt, {}},
        {"Kabel-TV", 2025, Schwere::warnung, {"seit dem 01.07.2024", "§ 2 Nr. 15 BetrKV"}},
        {"Glasfaser Bereitstellung",
         2025,
         Schwere::hinweis,
         {"höchstens 60 € je Wohnung und Jahr", "§ 72 TKG"}},
        {"Breitbandanschluss", 2023, std::nullopt, {}},
        {"Breitbandanschluss", 2025, Schwere::warnung, {"Breitbandanschluss dürfen seit dem 01.07.2024"}},
        {"Hausmeister ohne Verwaltungsanteil", 2025, std::nullopt, {}},
        {"Hausmeister", 2025, std::nullopt, {}},
        {"Hausmeister (inkl. Verwaltung)",
         2025,
         Schwere::warnung,
         {"herausgerechnet", "§ 1 Abs. 2 Nr. 1 BetrKV"}},
        {"Rauchwarnmelder Miete/Wartung",
         2025,
         Schwere::warnung,
         {"Miete von Rauchmeldern", "VIII ZR 379/20"}},
        {"Rauchm. Wartung", 2025, std::nullopt, {}},
        {"Rauchmelder", 2023, Schwere::warnung, {"Miete von Rauchmeldern"}},
        {"Verwaltergebühr", 2025, Schwere::warnung, {"Verwaltungskosten", "§ 1 Abs. 2 Nr. 1 BetrKV"}},
        {"Erhaltungsrücklage", 2025, Schwere::warnung, {"Rücklage", "künftige Instandhaltung"}},
        {"Instandhaltungsrücklage", 2023, Schwere::warnung, {"Rücklage"}},
        {"Hausgeld", 2025, Schwere::warnung, {"Eigentümergemeinschaft", "Erhaltungsrücklage"}},
        {"Bankgebühren", 2025, Schwere::warnung, {"Bank- und Portokosten"}},
        {"Mietausfallversicherung", 2025, Schwere::warnung, {"§ 2 Nr. 13 BetrKV", "eigenes Risiko"}},
        {"Rechtsschutzversicherung", 2023, Schwere::warnung, {"eigenes Risiko"}},
        {"Schlüsseldienst", 2025, Schwere::warnung, {"Reparatur"}},
        {"Stellplatz", 2025, Schwere::warnung, {"ist Miete"}},
        {"Leerstandskosten", 2025, Schwere::warnung, {"leerer Wohnungen trägt der Vermieter"}},
        {"Zählertausch", 2025, Schwere::warnung, {"Erneuerung", "Eichung"}},
        {"Dachrinnenreinigung", 2025, Schwere::hinweis, {"regelmäßig", "§ 2 Nr. 17 BetrKV"}},
        {"Müllabfuhr", 2025, std::nullopt, {}},
        {"Sach- und Haftpflichtvers.", 2025, std::nullopt, {}},
    };
    for (const auto& f : faelle) {
        Arbeitsmappe mappe;
        const std::string j = std::to_string(f.jahr);
        mappe.schreiben(daten(16), "01.01." + j + " - 31.12." + j);
        mappe.schreiben(sonstige(8), f.bezeichnung);
        mappe.schreiben(daten(11), "100");
        std::vector<Befund> zur_zeile;
        for (const Befund& b : abrechnung_pruefen(mappe, 2026y / March / 1)) {
            if (std::find(b.felder.begin(), b.felder.end(), sonstige(8)) != b.felder.end())
                zur_zeile.push_back(b);
        }
        const std::string fall = std::string(f.bezeichnung) + " " + j;
        if (!f.schwere) {
            EXPECT_TRUE(zur_zeile.empty()) << fall << ": " << zur_zeile[0].text;
            continue;
        }
        ASSERT_EQ(zur_zeile.size(), 1u) << fall;
        EXPECT_EQ(zur_zeile[0].schwere, *f.schwere) << fall;
        for (const std::string& w : f.woerter)
            EXPECT_NE(zur_zeile[0].text.find(w), std::string::npos) << fall << ": " << zur_zeile[0].text;
    }

    // A sheet's monthly and one-off lines are read with the same table.
    Arbeitsmappe blatt;
    blatt.schreiben(daten(16), "01.01.2025 - 31.12.2025");
    blatt.schreiben({Name::Text2, 1}, "Stellplatz");
    blatt.schreiben({Name::frei, 1}, "15");
    blatt.schreiben({Name::Text4, 3}, "Zählertausch");
    blatt.schreiben({Name::sonstM, 3}, "85");
    const auto befunde = abrechnung_pruefen(blatt, 2026y / March / 1);
    for (const FeldId f : {FeldId{Name::Text2, 1}, FeldId{Name::Text4, 3}}) {
        EXPECT_TRUE(std::any_of(befunde.begin(), befunde.end(), [&](const Befund& b) {
            return b.schwere == Schwere::warnung && b.felder.front() == f;
        })) << feld_text(f);
    }
}

// Work billed twice: the caretaker's own work on lines of their own, the heating's costs among
// the building's while the program splits the heating, and a metering service's statement
// beside the program's own.
TEST(Pruefung, DoppeltAbgerechnet) {
    Arbeitsmappe mappe = beispiel();
    const auto hinweise = [&](std::string_view wort) {
        std::vector<Befund> aus;
        for (const Befund& b : abrechnung_pruefen(mappe, 2026y / March / 1)) {
            if (b.text.find(wort) != std::string::npos) aus.push_back(b);
        }
        return aus;
    };
    auto hausmeister = hinweise("§ 2 Nr. 14 BetrKV");
    ASSERT_EQ(hausmeister.size(), 1u);
    EXPECT_EQ(hausmeister[0].schwere, Schwere::hinweis);
    EXPECT_EQ(hausmeister[0].felder, (std::vector<FeldId>{sonstige(3), sonstige(4), sonstige(6)}));
    EXPECT_NE(hausmeister[0].text.find("„Hausmeister“ und „Gartenpflege“, „Treppenhausrein.“"),
              std::string::npos);
    mappe.schreiben(sonstige(3), "Wäscherei");
    EXPECT_TRUE(hinweise("§ 2 Nr. 14 BetrKV").empty());

    // The sample bills the chimney sweep among the building's costs and ticks the metering service.
    EXPECT_TRUE(hinweise("§ 7 Abs. 2 HeizkostenV").empty());
    EXPECT_TRUE(hinweise("zwei Heizkostenabrechnungen").empty());
    mappe.schreiben(heizung(Heizangabe::heizung_verteilen), "1");
    const auto schornstein = hinweise("§ 7 Abs. 2 HeizkostenV");
    ASSERT_EQ(schornstein.size(), 1u);
    EXPECT_EQ(schornstein[0].felder, (std::vector<FeldId>{sonstige(5), kostenbetrag(5)}));
    EXPECT_EQ(hinweise("zwei Heizkostenabrechnungen").size(), 6u);
}

TEST(Pruefung, BefundGehoertZuSeinemBlattUndHauskostenZuAllen) {
    const Befund blatt3{Schwere::fehler, {{Name::kalt, 3}}, ""};
    const Befund haus{Schwere::fehler, {daten(0), {Name::wf1, 2}}, ""};
    EXPECT_TRUE(betrifft_blatt(blatt3, 3));
    EXPECT_FALSE(betrifft_blatt(blatt3, 2));
    EXPECT_TRUE(betrifft_blatt(haus, 7));
}

// A reading below the one before is an error of that sheet naming the meter; the main meter is
// compared with the flats, a warning naming both figures when the flats used more.
TEST(Pruefung, Zaehlerstaende) {
    Arbeitsmappe mappe = beispiel();
    mappe.schreiben(feld2(Name::zaehler_art, 1, 2), "warm");
    mappe.schreiben(feld2(Name::zaehler_nr, 1, 2), "88-3");
    mappe.schreiben(feld2(Name::zaehler_anfang, 1, 2), "20");
    mappe.schreiben(feld2(Name::zaehler_ende, 1, 2), "19,5");
    mappe.schreiben({Name::hauptzaehler, 0}, "700");
    mappe.schreiben({Name::hauptzaehler, 1}, "1000");
    std::vector<Befund> zaehler;
    for (const Befund& b :
         abrechnung_pruefen(mappe, {std::chrono::year{2026}, std::chrono::March, std::chrono::day{1}})) {
        if (b.text.find("zähler") != std::string::npos) zaehler.push_back(b);
    }
    // While a flat's reading is wrong, the flats' total is not known: no comparison.
    ASSERT_EQ(zaehler.size(), 1u);
    EXPECT_EQ(zaehler[0].schwere, Schwere::fehler);
    EXPECT_EQ(zaehler[0].text,
              "Jonas Krüger-Ebel: Warmwasserzähler Nr. 88-3: Der Zählerstand am Ende 19,5 ist "
              "kleiner als der am Anfang 20, ohne Zählerwechsel.");
    EXPECT_TRUE(betrifft_blatt(zaehler[0], 1));
    EXPECT_FALSE(betrifft_blatt(zaehler[0], 0));
    // The reading put right (11,20 m³, as the sample has typed): the sample's flats 345,50 m³, the
    // main meter 300 m³.
    mappe.schreiben(feld2(Name::zaehler_ende, 1, 2), "31,2");
    zaehler.clear();
    for (const Befund& b :
         abrechnung_pruefen(mappe, {std::chrono::year{2026}, std::chrono::March, std::chrono::day{1}})) {
        if (b.text.find("zähler") != std::string::npos) zaehler.push_back(b);
    }
    ASSERT_EQ(zaehler.size(), 1u);
    EXPECT_EQ(zaehler[0].schwere, Schwere::warnung);
    EXPECT_EQ(zaehler[0].felder.front(), (FeldId{Name::hauptzaehler, 1}));
    EXPECT_EQ(zaehler[0].text,
              "Die Wohnungen haben zusammen 345,50 m³ verbraucht, mehr als der Hauptwasserzähler "
              "mit 300,00 m³ zählt: 45,50 m³ (15,2 %) zu viel. Ist ein Zählerstand falsch "
              "abgelesen?");
    mappe.schreiben({Name::hauptzaehler, 1}, "1100");
    for (const Befund& b :
         abrechnung_pruefen(mappe, {std::chrono::year{2026}, std::chrono::March, std::chrono::day{1}})) {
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
        EXPECT_EQ(b.text.find("gespeichertes Ergebnis"), std::string::npos) << b.text;
        if (betrifft_blatt(b, 0)) blatt0.push_back(b);
    }
    ASSERT_EQ(blatt0.size(), 1u);
    EXPECT_EQ(blatt0[0].text,
              "Heike Sonnenberg: Warmwasserzähler Nr. W-1: Der Endstand des alten Zählers 10,7 "
              "ist kleiner als der Stand am Anfang 45.");
    EXPECT_EQ(blatt0[0].felder,
              (std::vector<FeldId>{feld2(Name::zaehler_alt_ende, 0, 1), feld2(Name::zaehler_anfang, 0, 1)}));
}

// The cold-water price against the water bill it should come from, and labour beyond its line.
// A meter exchanged outside the period or before the move-in, and a reading below zero: errors that
// name the meter, whatever the consumption comes to.
TEST(Pruefung, ZaehlerwechselUndNegativeStaende) {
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
        if (fall.erwartet) {
            EXPECT_EQ(fehler, std::vector<std::string>{fall.erwartet}) << fall.wechsel;
        } else {
            EXPECT_TRUE(fehler.empty()) << fehler.front();
        }
    }
}

TEST(Pruefung, WasserrechnungUndLohnanteile) {
    Arbeitsmappe mappe = beispiel();
    mappe.schreiben({Name::wasserrechnung, 0}, "1704,50");
    mappe.schreiben({Name::wasserrechnung, 1}, "350");
    mappe.schreiben({Name::lohnanteil, 2}, "1236,00"); // Müllabfuhr, all of it
    const auto heute = 2026y / March / 1;
    const auto befunde = abrechnung_pruefen(mappe, heute);
    EXPECT_TRUE(mit_schwere(befunde, Schwere::fehler).empty());
    EXPECT_TRUE(mit_schwere(befunde, Schwere::warnung).empty());

    mappe.schreiben(daten(12), "4,90");
    mappe.schreiben({Name::lohnanteil, 2}, "1236,01");
    const auto fehler = mit_schwere(abrechnung_pruefen(mappe, heute), Schwere::fehler);
    ASSERT_EQ(fehler.size(), 1u);
    EXPECT_EQ(fehler[0].felder, (std::vector<FeldId>{{Name::lohnanteil, 2}, daten(3)}));
    EXPECT_EQ(fehler[0].text,
              "Müllabfuhr: Der Lohnanteil 1236,01 € ist größer als der Betrag der Kostenzeile 1236,00 €.");
    const auto warnungen = mit_schwere(abrechnung_pruefen(mappe, heute), Schwere::warnung);
    ASSERT_EQ(warnungen.size(), 1u);
    EXPECT_EQ(warnungen[0].felder.front(), daten(12));
    EXPECT_EQ(warnungen[0].text,
              "Der Preis m³ Kaltwasser 4,90 € passt nicht zur Wasserrechnung des Hauses: "
              "1704,50 € für 350 m³ = 4,87 €/m³. Die Aufstellung der Kosten zeigt beides.");
    for (int k : {0, 5}) {
        EXPECT_TRUE(betrifft_blatt(fehler[0], k));
        EXPECT_TRUE(betrifft_blatt(warnungen[0], k));
    }
}

// "1.480" is 1,48 € to the chain and 1480 € to the landlord who typed it: an error on that field, in
// the main form as in the extension block, which every invoice's preview names; a value typed over
// is told as typed over.
TEST(Pruefung, MehrdeutigeZahlUndUeberschriebenerWert) {
    Arbeitsmappe mappe = beispiel();
    const auto heute = 2026y / March / 1;
    mappe.schreiben(daten(2), "1.480");
    mappe.schreiben({Name::einheiten, 2}, "1.640");
    mappe.schreiben({Name::kalt, 4}, "10.250");
    const auto fehler = mit_schwere(abrechnung_pruefen(mappe, heute), Schwere::fehler);
    const auto text = [&](FeldId f) {
        for (const Befund& b : fehler) {
            if (b.felder == std::vector<FeldId>{f}) return b.text;
        }
        return std::string("kein Befund");
    };
    EXPECT_EQ(text(daten(2)), "„1.480“: 1,48 € oder 1480,00 €? Bitte mit Komma schreiben");
    EXPECT_EQ(text({Name::einheiten, 2}), "„1.640“: 1,64 oder 1640? Bitte mit Komma schreiben");
    EXPECT_EQ(text({Name::kalt, 4}), "„10.250“: 10,25 m³ oder 10250 m³? Bitte mit Komma schreiben");
    EXPECT_EQ(mappe.lesen(daten(15)), "7525,40"); // the chain reads it as the Windows program does
    for (int k : {0, 4})
        EXPECT_TRUE(betrifft_blatt(fehler.front(), k));

    mappe.schreiben(daten(2), "1480");
    mappe.schreiben({Name::einheiten, 2}, "1640");
    mappe.schreiben({Name::kalt, 4}, "10,25");
    mappe.schreiben({Name::wasserrech, 1}, "200");
    EXPECT_TRUE(mit_schwere(abrechnung_pruefen(mappe, heute), Schwere::fehler).empty());
    std::vector<std::string> hinweise;
    for (const Befund& b : mit_schwere(abrechnung_pruefen(mappe, heute), Schwere::hinweis)) {
        if (b.felder == std::vector<FeldId>{{Name::wasserrech, 1}}) hinweise.push_back(b.text);
    }
    ASSERT_EQ(hinweise.size(), 1u);
    EXPECT_EQ(hinweise[0].substr(0, hinweise[0].find(" statt")).substr(hinweise[0].find("“:")),
              "“: von Hand überschrieben mit 200");
}

// Persons are whole and from 0 to 1000, on any sheet and with any key; numbers too large for the
// exact arithmetic stop the computation, and the check says so.
TEST(Pruefung, PersonenUndZahlenZuGrossZumRechnen) {
    const auto heute = 2026y / March / 1;
    const struct {
        FeldId feld;
        const char* text;
        const char* fehler; // nullptr: none
    } faelle[] = {
        {{Name::personen, 0}, "-3", "„-3“ ist keine ganze Zahl von 0 bis 1000 (Personen)."},
        {{Name::personen, 15}, "1,5", "„1,5“ ist keine ganze Zahl von 0 bis 1000 (Personen)."},
        {{Name::personen, 2}, "999999999", "„999999999“ ist keine ganze Zahl von 0 bis 1000 (Personen)."},
        {{Name::personen, 3}, "1001", "„1001“ ist keine ganze Zahl von 0 bis 1000 (Personen)."},
        {{Name::personen_neu, 1}, "-1", "„-1“ ist keine ganze Zahl von 0 bis 1000 (Personen ab dem Tag)."},
        {{Name::personen, 4}, "1000", nullptr},
        {{Name::personen, 5}, "0", nullptr},
        {{Name::personen_neu, 5}, "2", nullptr},
    };
    for (const auto& f : faelle) {
        Arbeitsmappe mappe = beispiel();
        mappe.schreiben(f.feld, f.text);
        std::vector<std::string> texte;
        for (const Befund& b : mit_schwere(abrechnung_pruefen(mappe, heute), Schwere::fehler)) {
            if (b.felder == std::vector<FeldId>{f.feld}) texte.push_back(b.text);
        }
        if (f.fehler) {
            EXPECT_EQ(texte, std::vector<std::string>{f.fehler}) << f.text;
        } else {
            EXPECT_TRUE(texte.empty()) << f.text;
        }
    }

    Arbeitsmappe mappe = beispiel();
    mappe.schreiben(daten(0), "9000000000000");
    ASSERT_FALSE(mappe.auswertung()->ergebnis.ueberlauf.empty());
    const auto fehler = mit_schwere(abrechnung_pruefen(mappe, heute), Schwere::fehler);
    EXPECT_TRUE(std::any_of(fehler.begin(), fehler.end(), [&](const Befund& b) {
        return b.felder.empty() && b.text == mappe.auswertung()->ergebnis.ueberlauf;
    }));
    EXPECT_TRUE(std::any_of(fehler.begin(), fehler.end(),
                            [](const Befund& b) { return b.felder == std::vector<FeldId>{daten(0)}; }));
}

// The address of the building heads every invoice: missing, it is an error of every invoice;
// a caller without the settings (nothing given) does not have it checked.
TEST(Pruefung, ObjektadresseFehlt) {
    const Arbeitsmappe mappe = beispiel();
    const struct {
        std::optional<std::string_view> adresse;
        bool fehlt;
    } faelle[] = {
        {std::nullopt, false},
        {"", true},
        {"  \t ", true},
        {"Lindenhof 3  54321 Beispielstadt", false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.adresse.value_or("(nicht bekannt)")));
        const auto fehler =
            mit_schwere(abrechnung_pruefen(mappe, 2026y / March / 1, f.adresse), Schwere::fehler);
        ASSERT_EQ(fehler.size(), f.fehlt ? 1u : 0u);
        if (!f.fehlt) continue;
        EXPECT_TRUE(fehler[0].felder.empty());
        EXPECT_NE(fehler[0].text.find("„Objekt festlegen ...“"), std::string::npos) << fehler[0].text;
        for (int i = 0; i <= letzter_tab; ++i)
            EXPECT_TRUE(betrifft_blatt(fehler[0], i)) << i;
    }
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
        {"2400,00", "12", "200,00"},      {"2400,01", "12", "201,00"}, {"1188,42", "12", "100,00"},
        {"700,00", "7", "100,00"},        {"0,07", "7", "1,00"},       {"", "12", "0,00"},
        {"-50,00", "12", "0,00"},         {"650,00", "6,5", "100,00"}, {"703,56", "7,035616", "100,00"},
        {"703,57", "7,035616", "101,00"},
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

} // namespace
} // namespace bk

namespace bk {
namespace {

// A tenancy from June pays next winter too: its heating consumption is made a year's by degree
// days (June to December: 430 ‰), not by its months.
TEST(Vorauszahlungsvorschlag, HeizungEinesTeiljahresNachGradtagen) {
    EXPECT_EQ(jahresheizung("376,13", Bruch{430, 1000}, "202,89"), "1077,61");
    EXPECT_EQ(jahresheizung("0,00", Bruch{430, 1000}, "202,89"), "202,89");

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
    // The whole year's: consumption ÷ 0,430 + the flat's area part of the year, ÷ 12, rounded up.
    const std::string jahr = jahresheizung(ben.verbrauch, Bruch{430, 1000}, ben.flaeche_ganz);
    EXPECT_EQ(vorschlaege[1].heizung,
              std::to_string(static_cast<long long>(std::ceil(zahlwert(jahr) / 12 - 1e-9))) + ",00");
    EXPECT_EQ(vorschlaege[1].rechenweg_heizung,
              ben.verbrauch + " € ÷ 0,430 + " + ben.flaeche_ganz + " € = " + jahr + " € ÷ 12 Monate");
    // Dividing the bill by the months would ask for less.
    EXPECT_LT(std::ceil(zahlwert(vorschlaege[1].kosten_heizung) / zahlwert(vorschlaege[1].monate)),
              zahlwert(vorschlaege[1].heizung));
    // A whole year's tenancy is divided by its months as before.
    EXPECT_TRUE(vorschlaege[0].rechenweg_heizung.empty());
}

} // namespace
} // namespace bk
