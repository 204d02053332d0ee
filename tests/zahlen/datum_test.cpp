// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "zahlen/datum.hpp"

#include <gtest/gtest.h>

namespace bk {
namespace {

TEST(Datum, ReadsGermanDatesAndRefusesTheRest) {
    // Single digits, a two-digit year and surrounding blanks are accepted. The day must exist in
    // its month: 29 February is read for 2024 but refused for 2025, and for 1900, which is
    // divisible by 100 but not by 400. Signs and trailing characters make the whole text invalid.
    const std::pair<std::string_view, std::optional<Datum>> faelle[] = {
        {"01.06.2025", Datum{2025, 6, 1}}, {" 1.6.2025 ", Datum{2025, 6, 1}},
        {"31.12.25", Datum{2025, 12, 31}}, {"29.02.2024", Datum{2024, 2, 29}},
        {"29.02.2025", std::nullopt},      {"29.02.1900", std::nullopt},
        {"31.04.2025", std::nullopt},      {"00.01.2025", std::nullopt},
        {"01.13.2025", std::nullopt},      {"01.06.202", std::nullopt},
        {"2025-06-01", std::nullopt},      {"", std::nullopt},
        {"01.06.-2025", std::nullopt},     {"01.06.2025x", std::nullopt},
        {"+1.06.2025", std::nullopt},
    };
    for (const auto& [text, erwartet] : faelle)
        EXPECT_EQ(datum_lesen(text), erwartet) << text;
}

// Day numbers count across month, year and leap-year ends, and come back as dates.
TEST(Datum, DayNumbersRoundTrip) {
    // Day 0 is 1 January 1970.
    EXPECT_EQ(tagnummer({1970, 1, 1}), 0);
    // 31 + 28 + 31 + 30 + 31 = 151.
    EXPECT_EQ(tagnummer({2025, 6, 1}) - tagnummer({2025, 1, 1}), 151);
    EXPECT_EQ(tagnummer({2025, 1, 1}) - tagnummer({2024, 1, 1}), 366);
    // The range covers 29 February 2000, a leap day in a century year, and two turns of the year.
    for (long n = tagnummer({1999, 12, 1}); n < tagnummer({2001, 3, 31}); ++n)
        EXPECT_EQ(tagnummer(aus_tagnummer(n)), n);
    EXPECT_EQ(datum_text(aus_tagnummer(tagnummer({2024, 2, 28}) + 1)), "29.02.2024");
}

TEST(Datum, ReadsPeriods) {
    const auto z = zeitraum_lesen("01.01.2025 - 31.12.2025");
    ASSERT_TRUE(z);
    // tage() counts the first and the last day, one more than the difference of their day numbers.
    EXPECT_EQ(z->tage(), 365);
    EXPECT_EQ(zeitraum_text(*z), "01.01.2025 - 31.12.2025");
    // The blanks around the dash may be missing. No 29 February lies between these dates, so a
    // period across two years also has 365 days.
    EXPECT_EQ(zeitraum_lesen("1.7.24-30.6.25")->tage(), 365);
    EXPECT_EQ(zeitraum_lesen("01.01.2024 - 31.12.2024")->tage(), 366);
    EXPECT_FALSE(zeitraum_lesen("31.12.2025 - 01.01.2025")); // reversed
    EXPECT_FALSE(zeitraum_lesen("01.01.2025 bis 31.12.2025"));
}

// A bare year, as the box's hint "Abrechnungsjahr" invites, is that calendar year.
TEST(Datum, JahreszahlIstDasKalenderjahr) {
    // Exactly four digits are needed, with blanks allowed around them. "0999" is refused although
    // it has four, and "25" is not expanded as it would be inside a full date.
    const struct {
        const char* text;
        const char* gelesen; // nullptr: not a period
    } faelle[] = {
        {"2025", "01.01.2025 - 31.12.2025"},
        {" 2024 ", "01.01.2024 - 31.12.2024"},
        {"2025 ", "01.01.2025 - 31.12.2025"},
        {"25", nullptr},
        {"20255", nullptr},
        {"2025/26", nullptr},
        {"Jahr 2025", nullptr},
        {"0999", nullptr},
        {"", nullptr},
    };
    for (const auto& f : faelle) {
        const auto z = zeitraum_lesen(f.text);
        // Stops the test before a period that was not read could be dereferenced.
        ASSERT_EQ(z.has_value(), f.gelesen != nullptr) << f.text;
        if (z) {
            EXPECT_EQ(zeitraum_text(*z), f.gelesen) << f.text;
        }
    }
    EXPECT_EQ(zeitraum_lesen("2024")->tage(), 366);
}

} // namespace
} // namespace bk
