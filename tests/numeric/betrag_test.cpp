// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "numeric/betrag.hpp"

#include "numeric/dezimal.hpp"

#include <gtest/gtest.h>

#include <random>

namespace bk {
namespace {

// Checks the decimal amounts: how typed text is read, that the exact reading agrees with the
// strict one on random texts, and how sums, products and shares are rounded. Results are mostly
// compared as printed text, so a wrong last digit shows up.
TEST(Betrag, LiestWieFormatierenOhneBinaerePunkte) {
    // A lone dot is a decimal point, so "1.250" is 1,25; with a comma behind it, it groups
    // thousands. The seventh place is rounded: 0,0000005 becomes 0,000001 and 0,0000004 becomes 0.
    const struct {
        const char* text;
        const char* wert; // nullptr: no number
    } faelle[] = {
        {"12,5", "12,5"},
        {"12.5", "12,5"},
        {" 7 ", "7"},
        {"-3", "-3"},
        {"5-", "-5"},
        {"+2,25", "2,25"},
        {",5", "0,5"},
        {"5,", "5"},
        {"1.234,56", "1234,56"},
        {"-12.000,5", "-12000,5"},
        {"1.250", "1,25"},
        {"0,005", "0,005"},
        {"7,035616", "7,035616"},
        {"0,0000005", "0,000001"},
        {"0,0000004", "0"},
        {"", nullptr},
        {"-", nullptr},
        {",", nullptr},
        {"1,2,3", nullptr},
        {"12-3", nullptr},
        {"abc", nullptr},
        {"1 000", nullptr},
        {"-5-", nullptr},
        {"99999999999999", nullptr},
    };
    for (const auto& f : faelle) {
        const auto b = betrag_lesen(f.text);
        ASSERT_EQ(b.has_value(), f.wert != nullptr) << f.text;
        if (b) {
            EXPECT_EQ(b->kurz(), f.wert) << f.text;
        }
    }
    EXPECT_FALSE(eindeutiger_betrag("1.250")); // 1,25 or 1250: see EindeutigeZahl
    // One digit behind the dot cannot be a thousands group, so this text has one meaning.
    EXPECT_EQ(eindeutiger_betrag("12.5")->kurz(), "12,5");
    EXPECT_EQ(eindeutiger_betrag("1.234,5")->kurz(), "1234,5");
    EXPECT_FALSE(eindeutiger_betrag("1,2,3"));
    EXPECT_FALSE(eindeutiger_betrag("viele"));
}

// Whatever the strict reading takes as a number, the exact one takes too, with the same value
// (up to six places: the exact reading rounds a seventh).
TEST(Betrag, GleicherWertWieDieStrengeLesung) {
    // The fixed seed repeats the same texts on each run, so a failure can be reproduced.
    std::mt19937 zufall(7);
    const std::string zeichen = "0123456789,.-+ ";
    for (int n = 0; n < 200000; ++n) {
        std::string text;
        const int laenge = std::uniform_int_distribution<int>(1, 9)(zufall);
        for (int i = 0; i < laenge; ++i)
            text.push_back(
                zeichen[std::uniform_int_distribution<std::size_t>(0, zeichen.size() - 1)(zufall)]);
        const auto komma = text.find_first_of(",.");
        // The difference counts the separator too: ",123456" gives 7 and is compared, ",1234567"
        // gives 8 and is skipped.
        if (komma != std::string::npos && text.size() - komma > 7) continue;
        const auto streng = streng_gelesen(text);
        const auto genau = betrag_lesen(text);
        // Works in both directions: the exact reading may not accept a text the strict one refuses
        // either.
        ASSERT_EQ(genau.has_value(), streng.has_value()) << "„" << text << "“";
        if (genau) {
            ASSERT_EQ(genau->als_double(), *streng) << "„" << text << "“";
        }
    }
}

TEST(Betrag, RechnetGenauUndRundetEinmal) {
    const Betrag a = *betrag_lesen("1236,00");
    // 1236 × 1460 ÷ 3650 = 494,4 exactly; 1236 × 214 ÷ 3650 = 72,46684…
    EXPECT_EQ(Betrag::anteil(a, Betrag::ganz(1460), Betrag::ganz(3650))->text(2), "494,40");
    EXPECT_EQ(Betrag::anteil(a, Betrag::ganz(214), Betrag::ganz(3650))->text(6), "72,466849");
    // Rounding to the nearest cent would give 72,47.
    EXPECT_EQ(Betrag::anteil(a, Betrag::ganz(214), Betrag::ganz(3650))->abgerundet_auf_cent().text(2),
              "72,46");
    EXPECT_FALSE(Betrag::anteil(a, Betrag::ganz(1), Betrag()));
    // 0,1 + 0,2 is 0,3, not 0,30000000000000004.
    EXPECT_EQ((*betrag_lesen("0,1") + *betrag_lesen("0,2")).kurz(), "0,3");
    // As a binary double 2,675 lies just below the half and would round to 2,67.
    EXPECT_EQ((*betrag_lesen("2,675") * Betrag::ganz(1)).text(2), "2,68");
    // A half is rounded away from zero.
    EXPECT_EQ((*betrag_lesen("-1,005")).text(2), "-1,01");
    // A negative amount that rounds to zero loses its sign.
    EXPECT_EQ((*betrag_lesen("-0,004")).text(2), "0,00");
    EXPECT_EQ((*betrag_lesen("81,34") * *betrag_lesen("7,035616")).text(2), "572,28");
    // Down means towards minus infinity, not towards zero, which would give -0,01.
    EXPECT_EQ(betrag_lesen("-0,015")->abgerundet_auf_cent().text(2), "-0,02");
    // Rounded to the nearest cent; cutting off would give 1234.
    EXPECT_EQ(betrag_lesen("12,3456")->cent(), 1235);
}

} // namespace
} // namespace bk
