// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "zahlen/betrag.hpp"

#include "zahlen/dezimal.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <random>

namespace bk {
namespace {

TEST(Betrag, LiestWieFormatierenOhneBinaerePunkte) {
    // The expected text is compared with kurz(), which drops trailing zeros. The rows fix the
    // limits of the reading: a minus may stand before or after but not both, a seventh decimal is
    // rounded (0,0000005 becomes 0,000001), and a number beyond the bound of 9 × 10¹² is refused
    // like a text.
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
        // ASSERT stops at the first row where number and no number are confused; the branch below
        // then dereferences only real values.
        ASSERT_EQ(b.has_value(), f.wert != nullptr) << f.text;
        if (b) {
            EXPECT_EQ(b->kurz(), f.wert) << f.text;
        }
    }
    // betrag_lesen takes this text as 1,25, as the table shows. eindeutiger_betrag is the stricter
    // entry and refuses it.
    EXPECT_FALSE(eindeutiger_betrag("1.250")); // 1,25 or 1250: see EindeutigeZahl
    EXPECT_EQ(eindeutiger_betrag("12.5")->kurz(), "12,5");
    EXPECT_EQ(eindeutiger_betrag("1.234,5")->kurz(), "1234,5");
    EXPECT_FALSE(eindeutiger_betrag("1,2,3"));
    EXPECT_FALSE(eindeutiger_betrag("viele"));
}

// Whatever the strict reading takes as a number, the exact one takes too, with the same value
// (up to six places: the exact reading rounds a seventh).
TEST(Betrag, GleicherWertWieDieStrengeLesung) {
    // A fixed seed, so a failing text turns up again on the next run.
    std::mt19937 zufall(7);
    // Signs, separators and blanks are in the mix to produce many malformed texts. At most nine
    // characters keep every number far below the bound, where the two readings could differ for
    // another reason.
    const std::string zeichen = "0123456789,.-+ ";
    for (int n = 0; n < 200000; ++n) {
        std::string text;
        const int laenge = std::uniform_int_distribution<int>(1, 9)(zufall);
        for (int i = 0; i < laenge; ++i)
            text.push_back(
                zeichen[std::uniform_int_distribution<std::size_t>(0, zeichen.size() - 1)(zufall)]);
        const auto komma = text.find_first_of(",.");
        // The difference includes the separator itself, so more than 7 means more than six
        // characters after it: "1,123456" gives 8 − 1 = 7 and is tested, "1,1234567" gives 8 and
        // is skipped.
        if (komma != std::string::npos && text.size() - komma > 7) continue;
        const auto streng = streng_gelesen(text);
        const auto genau = betrag_lesen(text);
        ASSERT_EQ(genau.has_value(), streng.has_value()) << "„" << text << "“";
        if (genau) {
            // Compared without tolerance: both readings must end at the same double.
            ASSERT_EQ(genau->als_double(), *streng) << "„" << text << "“";
        }
    }
}

TEST(Betrag, RechnetGenauUndRundetEinmal) {
    const Betrag a = *betrag_lesen("1236,00");
    // 1236 × 1460 ÷ 3650 = 494,4 exactly; 1236 × 214 ÷ 3650 = 72,46684…
    EXPECT_EQ(Betrag::anteil(a, Betrag::ganz(1460), Betrag::ganz(3650))->text(2), "494,40");
    // The product is formed before the division. Rounding 214 ÷ 3650 to 0,058630 first would give
    // 72,466680.
    EXPECT_EQ(Betrag::anteil(a, Betrag::ganz(214), Betrag::ganz(3650))->text(6), "72,466849");
    // Rounding down keeps 72,46 where ordinary rounding of 72,466849 would give 72,47.
    EXPECT_EQ(Betrag::anteil(a, Betrag::ganz(214), Betrag::ganz(3650))->abgerundet_auf_cent().text(2),
              "72,46");
    // A share of a total of zero has no value and comes back empty rather than throwing.
    EXPECT_FALSE(Betrag::anteil(a, Betrag::ganz(1), Betrag()));
    // 0,1 + 0,2 is 0,3, not 0,30000000000000004.
    EXPECT_EQ((*betrag_lesen("0,1") + *betrag_lesen("0,2")).kurz(), "0,3");
    EXPECT_EQ((*betrag_lesen("2,675") * Betrag::ganz(1)).text(2), "2,68");
    // Halves go away from zero on the negative side as well.
    EXPECT_EQ((*betrag_lesen("-1,005")).text(2), "-1,01");
    // A negative amount that rounds to zero loses its sign.
    EXPECT_EQ((*betrag_lesen("-0,004")).text(2), "0,00");
    EXPECT_EQ((*betrag_lesen("81,34") * *betrag_lesen("7,035616")).text(2), "572,28");
    // Down means towards the smaller number, not towards zero: cutting the digits off would give
    // -0,01.
    EXPECT_EQ(betrag_lesen("-0,015")->abgerundet_auf_cent().text(2), "-0,02");
    // cent() rounds to the nearest cent: 1234,56 becomes 1235.
    EXPECT_EQ(betrag_lesen("12,3456")->cent(), 1235);
}

// Near the readers' bound (±9 × 10¹²) a sum or a product leaves the 64 bits of millionths: the
// arithmetic reports it and never wraps round.
TEST(Betrag, UeberlaufWirdGemeldet) {
    // In millionths this is 9 × 10¹⁸, just under the largest 64-bit value of about 9,22 × 10¹⁸.
    // Adding 1 still fits, doubling does not.
    const Betrag grenze = *betrag_lesen("9000000000000");
    const Betrag groesster = Betrag::aus_millionsteln(INT64_MAX);
    const Betrag kleinster = Betrag::aus_millionsteln(INT64_MIN);
    // Only a result that does not fit may be reported, not a large intermediate value. 3 000 000 ×
    // 3 000 000 multiplies 3 × 10¹² by 3 × 10¹² millionths, far beyond 64 bits, yet the result 9 ×
    // 10¹² fits. Likewise the bound × 2 ÷ 2 must come back unchanged, while × 2 ÷ 1 must throw.
    const struct {
        const char* fall;
        // A plain function pointer is enough because the lambdas capture nothing; each receives
        // all three limits and uses what it needs.
        Betrag (*rechnen)(Betrag grenze, Betrag groesster, Betrag kleinster);
        const char* wert; // nullptr: overflow
    } faelle[] = {
        {"Grenze + Grenze", [](Betrag g, Betrag, Betrag) { return g + g; }, nullptr},
        {"Grenze - (-Grenze)", [](Betrag g, Betrag, Betrag) { return g - -g; }, nullptr},
        {"-Grenze - Grenze", [](Betrag g, Betrag, Betrag) { return -g - g; }, nullptr},
        {"Grenze + 1", [](Betrag g, Betrag, Betrag) { return g + Betrag::ganz(1); }, "9000000000001"},
        {"größter + 1 Millionstel", [](Betrag, Betrag x, Betrag) { return x + Betrag::aus_millionsteln(1); },
         nullptr},
        {"-kleinster", [](Betrag, Betrag, Betrag n) { return -n; }, nullptr},
        {"kleinster - 1 Millionstel",
         [](Betrag, Betrag, Betrag n) { return n - Betrag::aus_millionsteln(1); }, nullptr},
        {"+= über 16 Zeilen",
         [](Betrag g, Betrag, Betrag) {
             Betrag summe;
             // The second step already leaves the range, so += has to check every step and not
             // just the final sum.
             for (int i = 0; i < 16; ++i)
                 summe += g;
             return summe;
         },
         nullptr},
        {"-= über 16 Zeilen",
         [](Betrag g, Betrag, Betrag) {
             Betrag summe;
             // The same towards the negative end, which has its own limit.
             for (int i = 0; i < 16; ++i)
                 summe -= g;
             return summe;
         },
         nullptr},
        {"Grenze × 2", [](Betrag g, Betrag, Betrag) { return g * Betrag::ganz(2); }, nullptr},
        {"Grenze × 1", [](Betrag g, Betrag, Betrag) { return g * Betrag::ganz(1); }, "9000000000000"},
        {"Personen × Tage × 12",
         [](Betrag, Betrag, Betrag) {
             return Betrag::ganz(999999999) * Betrag::ganz(365) * Betrag::ganz(12);
         },
         "4379999995620"},
        {"Personentage × 12 dreimal",
         [](Betrag, Betrag, Betrag) {
             // p is 4379999995620 and fits; 2 × p still fits, and only the third addition exceeds
             // about 9,22 × 10¹².
             const Betrag p = Betrag::ganz(999999999) * Betrag::ganz(365) * Betrag::ganz(12);
             return p + p + p;
         },
         nullptr},
        {"3 000 000 × 3 000 000",
         [](Betrag, Betrag, Betrag) { return Betrag::ganz(3000000) * Betrag::ganz(3000000); },
         "9000000000000"},
        {"Anteil Grenze × 2 ÷ 1",
         [](Betrag g, Betrag, Betrag) { return *Betrag::anteil(g, Betrag::ganz(2), Betrag::ganz(1)); },
         nullptr},
        {"Anteil Grenze × 2 ÷ 2",
         [](Betrag g, Betrag, Betrag) { return *Betrag::anteil(g, Betrag::ganz(2), Betrag::ganz(2)); },
         "9000000000000"},
        {"ganz(10¹³)", [](Betrag, Betrag, Betrag) { return Betrag::ganz(10'000'000'000'000); }, nullptr},
        {"Cent 10¹⁶", [](Betrag, Betrag, Betrag) { return Betrag::aus_cent(10'000'000'000'000'000); },
         nullptr},
        {"größter auf ganze gerundet", [](Betrag, Betrag x, Betrag) { return x.gerundet(0); }, nullptr},
        {"kleinster auf Cent abgerundet", [](Betrag, Betrag, Betrag n) { return n.abgerundet_auf_cent(); },
         nullptr},
    };
    // The extremes themselves print with all their digits.
    EXPECT_EQ(groesster.kurz(), "9223372036854,775807");
    // The smallest value has no positive counterpart in 64 bits, so printing it must not rely on
    // negating it first.
    EXPECT_EQ(kleinster.kurz(), "-9223372036854,775808");
    for (const auto& f : faelle) {
        if (f.wert) {
            EXPECT_EQ(f.rechnen(grenze, groesster, kleinster).kurz(), f.wert) << f.fall;
        } else {
            // Only Betragsueberlauf passes; another exception type or a wrapped result fails the
            // row.
            EXPECT_THROW(f.rechnen(grenze, groesster, kleinster), Betragsueberlauf) << f.fall;
        }
    }
}

} // namespace
} // namespace bk
