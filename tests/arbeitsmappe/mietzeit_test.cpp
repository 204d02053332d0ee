// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "arbeitsmappe/mietzeit.hpp"

#include "../hilfen.hpp"
#include "../pruefung/regelfall.hpp"
#include "datei/abrdatei.hpp"

#include <gtest/gtest.h>

namespace bk {
namespace {

Arbeitsmappe beispiel() {
    Arbeitsmappe m;
    EXPECT_EQ(abr_laden(m, std::string(BK_BEISPIELE) + "/beispiel.abr").fehler, std::nullopt);
    return m;
}

TEST(Mietzeit, MonateMitSechsNachkommastellen) {
    EXPECT_EQ(monate_text(214, 365), "7,035616");
    EXPECT_EQ(monate_text(365, 365), "12,000000");
    EXPECT_EQ(monate_text(1, 365), "0,032877");   // 0,0328767… rounds up
    EXPECT_EQ(monate_text(151, 365), "4,964384"); // 4,9643835… rounds up
    EXPECT_EQ(monate_text(183, 366), "6,000000");
}

// The sample's sheet 3 (45 m² of 415, 81,34 € a month) moves in on 1 June.
TEST(Mietzeit, EinzugRechnetMonateUndGrundkosten) {
    Arbeitsmappe m = beispiel();
    EXPECT_EQ(m.lesen({Name::Text1, 3}), "569,38");
    m.schreiben({Name::einzug, 3}, "01.06.2025");
    EXPECT_EQ(m.lesen({Name::monateM, 3}), "7,035616");
    EXPECT_EQ(m.lesen({Name::Text1, 3}), "572,28");
    EXPECT_TRUE(monate_berechnet(m, 3));
    m.schreiben({Name::auszug, 3}, "30.09.2025");
    EXPECT_EQ(m.lesen({Name::monateM, 3}), monate_text(122, 365));
    // Another period recomputes every dated sheet.
    m.schreiben(daten(16), "01.01.2024 - 31.12.2025");
    EXPECT_EQ(m.lesen({Name::monateM, 3}), monate_text(122, 731));
}

// Clearing the last date gives the sheet the whole period again: 12 months, and every amount
// follows, the heating split's included, so that base costs and heating bill count the same time.
TEST(Mietzeit, OhneDatumWiederDerGanzeZeitraum) {
    for (const bool mit_heizung : {false, true}) {
        Arbeitsmappe m = beispiel();
        if (mit_heizung) {
            const std::pair<FeldId, const char*> angaben[] = {{heizung(Heizangabe::heizung_verteilen), "1"},
                                                              {heizung(Heizangabe::heizkosten), "6480,00"},
                                                              {heizung(Heizangabe::co2_kosten), "486,20"},
                                                              {heizung(Heizangabe::co2_ausstoss), "14940"},
                                                              {{Name::einheiten, 0}, "1180"},
                                                              {{Name::einheiten, 1}, "890"},
                                                              {{Name::einheiten, 2}, "1640"},
                                                              {{Name::einheiten, 3}, "560"},
                                                              {{Name::einheiten, 4}, "1310"},
                                                              {{Name::einheiten, 5}, "920"}};
            for (const auto& [f, text] : angaben)
                m.schreiben(f, text);
        }
        m.schreiben({Name::monateM, 5}, "12");
        const std::string heizrech = m.lesen({Name::heizrech, 5});
        const std::string betrag = m.lesen({Name::gesamtmieter, 5});
        m.schreiben({Name::einzug, 5}, "01.06.2025");
        EXPECT_EQ(m.lesen({Name::monateM, 5}), "7,035616");
        EXPECT_NE(m.lesen({Name::gesamtmieter, 5}), betrag);
        m.schreiben({Name::auszug, 5}, "30.11.2025");
        m.schreiben({Name::einzug, 5}, "");
        EXPECT_EQ(m.lesen({Name::monateM, 5}), monate_text(334, 365)) << "one date is left";
        m.schreiben({Name::auszug, 5}, "");
        EXPECT_FALSE(monate_berechnet(m, 5));
        EXPECT_EQ(m.lesen({Name::monateM, 5}), "12") << mit_heizung;
        EXPECT_EQ(m.lesen({Name::heizrech, 5}), heizrech) << mit_heizung;
        EXPECT_EQ(m.lesen({Name::gesamtmieter, 5}), betrag) << mit_heizung;
    }
    // A date that was never valid, cleared, leaves the months whole as well.
    Arbeitsmappe m = beispiel();
    m.schreiben({Name::monateM, 5}, "12");
    m.schreiben({Name::einzug, 5}, "31.02.2025");
    m.schreiben({Name::einzug, 5}, "");
    EXPECT_EQ(m.lesen({Name::monateM, 5}), "12");
}

TEST(Mietzeit, FehlerStehenAmFeldUndRechnenNichts) {
    const struct {
        const char* zeitraum;
        const char* einzug;
        const char* auszug;
        std::vector<FeldId> felder;
    } faelle[] = {
        {"Jahr 2025", "01.06.2025", "", {{Name::einzug, 3}, daten(16)}},
        {"01.01.2025 - 31.12.2025", "1. Juni", "", {{Name::einzug, 3}}},
        {"01.01.2025 - 31.12.2025", "01.06.2024", "", {{Name::einzug, 3}}},
        {"01.01.2025 - 31.12.2025", "", "01.01.2026", {{Name::auszug, 3}}},
        {"01.01.2025 - 31.12.2025", "01.06.2025", "31.05.2025", {{Name::einzug, 3}, {Name::auszug, 3}}},
    };
    for (const auto& fall : faelle) {
        Arbeitsmappe m = beispiel();
        m.schreiben(daten(16), fall.zeitraum);
        m.schreiben({Name::einzug, 3}, fall.einzug);
        m.schreiben({Name::auszug, 3}, fall.auszug);
        EXPECT_FALSE(mietzeit(m, 3).zeit) << fall.einzug;
        for (const FeldId f : {FeldId{Name::einzug, 3}, FeldId{Name::auszug, 3}, daten(16)}) {
            const bool erwartet = std::find(fall.felder.begin(), fall.felder.end(), f) != fall.felder.end();
            EXPECT_EQ(!feldfehler(m, f).empty(), erwartet)
                << fall.einzug << " " << fall.auszug << " " << feld_text(f);
        }
    }
}

TEST(Leerstand, EinzugLaesstDenAnfangLeer) {
    Arbeitsmappe m = beispiel();
    m.schreiben({Name::monateM, 3}, "12");
    EXPECT_EQ(leerstand_text(leerstand(m)), "Kein Leerstand.\n");
    m.schreiben({Name::einzug, 3}, "01.06.2025");
    EXPECT_EQ(leerstand_text(leerstand(m)), "1. OG rechts: 01.01.2025 - 31.05.2025, 151 Tage, 403,94 €\n");
}

// Sheets without dates give months, not days: the months a flat's sheets lack are its vacancy.
TEST(Leerstand, MonateOhneDatum) {
    Arbeitsmappe m = beispiel();
    const std::string bez = m.lesen({Name::Bez, 3});
    ASSERT_EQ(m.lesen({Name::monateM, 3}), "7");
    EXPECT_EQ(leerstand_text(leerstand(m)), bez + ": 5 Monate ohne Mieter (ohne Datum), 406,84 €\n");
    // A second tenant of the flat for three of the months, without dates too.
    m.schreiben({Name::mieter1, 9}, "Neue Mieterin");
    m.schreiben({Name::Bez, 9}, bez);
    m.schreiben({Name::monateM, 9}, "3");
    EXPECT_EQ(leerstand_text(leerstand(m)), bez + ": 2 Monate ohne Mieter (ohne Datum), 162,74 €\n");
    // With a date for the second one: 7 months and the 92 days from 01.10., 3,024658 months.
    m.schreiben({Name::einzug, 9}, "01.10.2025");
    EXPECT_EQ(leerstand_text(leerstand(m)), bez + ": 1,975342 Monate ohne Mieter (ohne Datum), 160,73 €\n");
    m.schreiben({Name::monateM, 9}, "");
    m.schreiben({Name::einzug, 9}, "");
    m.schreiben({Name::monateM, 9}, "6");
    EXPECT_EQ(leerstand_text(leerstand(m)),
              bez +
                  ": Die Mieterblätter der Wohnung ergeben zusammen 13 Monate, mehr als der Zeitraum hat.\n");
}

// In a keyed settlement the landlord's part of an empty flat comes from the split line by line:
// the area lines 7768,67 × 64 ÷ 415 = 1198,06 €, Müllabfuhr by persons (one for each empty day)
// 1236,00 × 365 ÷ 3650 = 123,60 € and the lift by units 400,00 ÷ 6 = 66,67 €. The flat's stored
// monthly share knows nothing of the keyed lines.
TEST(Leerstand, MitUmlageschluesselnZeileFuerZeile) {
    Arbeitsmappe m = beispiel();
    test::skript_anwenden(m, test::lies_datei(std::string(BK_BEISPIELE) + "/schluessel.skript"));
    m.schreiben({Name::mieter1, 5}, "");
    m.schreiben({Name::monateM, 5}, "");
    EXPECT_THAT(leerstand_text(leerstand(m)),
                ::testing::HasSubstr("DG rechts: 01.01.2025 - 31.12.2025, 365 Tage, 1388,33 €\n"));
}

TEST(Leerstand, MehrereMieterEinerWohnung) {
    Arbeitsmappe m = beispiel();
    const std::string bez = m.lesen({Name::Bez, 3});
    m.schreiben({Name::auszug, 3}, "31.03.2025");
    m.schreiben({Name::mieter1, 9}, "Neue Mieterin");
    m.schreiben({Name::Bez, 9}, bez);
    m.schreiben({Name::einzug, 9}, "02.04.2025");
    m.schreiben({Name::auszug, 9}, "30.12.2025");
    EXPECT_EQ(leerstand_text(leerstand(m)), bez + ": 01.04.2025 - 01.04.2025, 1 Tag, 2,68 €\n" + bez +
                                                ": 31.12.2025 - 31.12.2025, 1 Tag, 2,68 €\n");
    m.schreiben({Name::einzug, 9}, "31.03.2025");
    EXPECT_EQ(leerstand_text(leerstand(m)), bez + ": Die Mietzeiten von „" + m.tab_titel(3) +
                                                "“ und „Neue Mieterin“ überschneiden sich.\n");
    m.schreiben(daten(16), "Jahr 2025");
    EXPECT_EQ(leerstand_text(leerstand(m)),
              "Der Zeitraum ist nicht lesbar; er muss „TT.MM.JJJJ - TT.MM.JJJJ“ lauten.\n");
}

// Two tenancies of one flat overlap when they share a day; a sheet with a tenant, 12 months and no
// dates rents the whole period. A sheet without tenant and dates is no tenancy.
TEST(Mietzeit, UeberschneidungenEinerWohnung) {
    const struct {
        const char *auszug3, *einzug9, *auszug9;
        bool name9;
        std::optional<bool> datiert; // nothing: no overlap
    } faelle[] = {
        {"30.06.2025", "01.07.2025", "", true, std::nullopt},
        {"30.06.2025", "30.06.2025", "", true, true},
        {"30.06.2025", "01.06.2025", "", true, true},
        {"", "01.07.2025", "", true, false},
        {"", "", "", true, false},
        {"", "", "", false, std::nullopt},
        {"30.06.2025", "01.02.2025", "28.02.2025", true, true},
    };
    for (const auto& f : faelle) {
        Arbeitsmappe m = beispiel();
        m.schreiben({Name::auszug, 3}, f.auszug3);
        m.schreiben({Name::Bez, 9}, m.lesen({Name::Bez, 3}));
        if (f.name9) {
            m.schreiben({Name::mieter1, 9}, "Neue Mieterin");
            m.schreiben({Name::monateM, 9}, "12");
        }
        m.schreiben({Name::einzug, 9}, f.einzug9);
        m.schreiben({Name::auszug, 9}, f.auszug9);
        const auto liste = ueberschneidungen(m);
        const std::string fall = std::string(f.auszug3) + "/" + f.einzug9 + "-" + f.auszug9;
        ASSERT_EQ(liste.size(), f.datiert ? 1u : 0u) << fall;
        if (!f.datiert) continue;
        EXPECT_EQ(liste[0].erstes, 3) << fall;
        EXPECT_EQ(liste[0].zweites, 9) << fall;
        EXPECT_EQ(liste[0].datiert, *f.datiert) << fall;
        EXPECT_NE(liste[0].text.find("„Wilma Tannhauser“ und „Neue Mieterin“ in der Wohnung „1. OG rechts“"),
                  std::string::npos)
            << liste[0].text;
    }
}

} // namespace
} // namespace bk
