// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "workbook/mietzeit.hpp"

#include "../hilfen.hpp"
#include "files/abrdatei.hpp"

#include <gtest/gtest.h>

namespace bk {
namespace {

// Loads the sample afresh on each call, so one test's edits do not reach the next. The check is an
// EXPECT because ASSERT needs a function returning void; after a failed load the workbook is still
// returned and later checks fail as well.
Arbeitsmappe beispiel() {
    Arbeitsmappe m;
    EXPECT_EQ(abr_laden(m, std::string(BK_BEISPIELE) + "/beispiel.abr").fehler, std::nullopt);
    return m;
}

// The months are days × 12 ÷ days of the period: 214 × 12 ÷ 365 = 7,0356164…, cut to six places by
// rounding.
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
    // 569,38 is 81,34 × 7, the state before any date is entered.
    EXPECT_EQ(m.lesen({Name::Text1, 3}), "569,38");
    m.schreiben({Name::einzug, 3}, "01.06.2025");
    EXPECT_EQ(m.lesen({Name::monateM, 3}), "7,035616");
    // 81,34 × 7,035616 = 572,277, so the months feed the cost in their rounded six-place form.
    EXPECT_EQ(m.lesen({Name::Text1, 3}), "572,28");
    EXPECT_TRUE(monate_berechnet(m, 3));
    m.schreiben({Name::auszug, 3}, "30.09.2025");
    // Move-in and move-out day both count: 30 + 31 + 31 + 30 = 122 days.
    EXPECT_EQ(m.lesen({Name::monateM, 3}), monate_text(122, 365));
    // Another period recomputes every dated sheet.
    m.schreiben(daten(16), "01.01.2024 - 31.12.2025");
    // 2024 is a leap year, so the two years have 366 + 365 = 731 days. Sheet 3 is not written
    // again; changing the period alone must update it.
    EXPECT_EQ(m.lesen({Name::monateM, 3}), monate_text(122, 731));
}

TEST(Mietzeit, FehlerStehenAmFeldUndRechnenNichts) {
    // Each row lists the fields that must carry a message. A date outside the period marks its own
    // field, and a move-out one day before the move-in marks both, since either may be the
    // mistyped one.
    const struct {
        const char* zeitraum;
        const char* einzug;
        const char* auszug;
        std::vector<FeldId> felder;
    } faelle[] = {
        {"2025", "01.06.2025", "", {{Name::einzug, 3}, daten(16)}},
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
        // All three fields are checked in every row, so a message on the wrong field fails just
        // like a missing one.
        for (const FeldId f : {FeldId{Name::einzug, 3}, FeldId{Name::auszug, 3}, daten(16)}) {
            const bool erwartet = std::find(fall.felder.begin(), fall.felder.end(), f) != fall.felder.end();
            EXPECT_EQ(!feldfehler(m, f).empty(), erwartet)
                << fall.einzug << " " << fall.auszug << " " << feld_text(f);
        }
    }
}

TEST(Leerstand, EinzugLaesstDenAnfangLeer) {
    Arbeitsmappe m = beispiel();
    EXPECT_EQ(leerstand_text(leerstand(m)), "Kein Leerstand.\n");
    m.schreiben({Name::einzug, 3}, "01.06.2025");
    // 1 January to 31 May is 151 days, and 81,34 × 12 × 151 ÷ 365 = 403,80.
    EXPECT_EQ(leerstand_text(leerstand(m)), "1. OG rechts: 01.01.2025 - 31.05.2025, 151 Tage, 403,80 €\n");
}

TEST(Leerstand, MehrereMieterEinerWohnung) {
    Arbeitsmappe m = beispiel();
    // The flat's label is copied from sheet 3 because equal labels are what make two sheets
    // tenants of one flat.
    const std::string bez = m.lesen({Name::Bez, 3});
    m.schreiben({Name::auszug, 3}, "31.03.2025");
    m.schreiben({Name::mieter1, 9}, "Neue Mieterin");
    m.schreiben({Name::Bez, 9}, bez);
    m.schreiben({Name::einzug, 9}, "02.04.2025");
    m.schreiben({Name::auszug, 9}, "30.12.2025");
    // Leaving on 31.03. and arriving on 02.04. leaves only 01.04. empty; leaving on 30.12. leaves
    // the last day of the period. One day costs 81,34 × 12 ÷ 365 = 2,67, and the unit is the
    // singular "Tag".
    EXPECT_EQ(leerstand_text(leerstand(m)), bez + ": 01.04.2025 - 01.04.2025, 1 Tag, 2,67 €\n" + bez +
                                                ": 31.12.2025 - 31.12.2025, 1 Tag, 2,67 €\n");
    // Both dates are days of occupation, so moving in on the very day the other tenant leaves
    // already overlaps. The message takes the place of the flat's vacancy lines.
    m.schreiben({Name::einzug, 9}, "31.03.2025");
    EXPECT_EQ(leerstand_text(leerstand(m)), bez + ": Die Mietzeiten von „" + m.tab_titel(3) +
                                                "“ und „Neue Mieterin“ überschneiden sich.\n");
    // Without a readable period nothing can be compared, so this message also replaces the overlap
    // still present in the sheets.
    m.schreiben(daten(16), "Jahr 2025");
    EXPECT_EQ(leerstand_text(leerstand(m)),
              "Der Zeitraum ist nicht lesbar; er muss „TT.MM.JJJJ - TT.MM.JJJJ“ lauten.\n");
}

} // namespace
} // namespace bk
