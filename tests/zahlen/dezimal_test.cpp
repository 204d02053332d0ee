// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "zahlen/dezimal.hpp"

#include "zahlen/betrag.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>

namespace bk {
namespace {

TEST(Zahlwert, LiestNachsichtig) {
    // This reading takes a value from any text and never reports an error. Blanks, tabs and line
    // ends are skipped even between digits, and reading stops at the first character that does not
    // fit: "12-3" gives 12. An exponent without digits is ignored, and a value too large for a
    // double gives 0. Points are dropped as thousands separators only in proper groups of three
    // before a comma with digits after it, so "1.234," stays 1.234.
    const struct {
        const char* text;
        double wert;
    } faelle[] = {
        {"", 0},
        {"12,5", 12.5},
        {"12,5 m²", 12.5},
        {"1,2,3", 1.2},
        {" 1 000,5", 1000.5},
        {"abc", 0},
        {"-", 0},
        {",", 0},
        {",5", 0.5},
        {"5,", 5},
        {"-3,25", -3.25},
        {"+7", 7},
        {"\t4\n2", 42},
        {"1,5e3", 1500},
        {"2D2", 200},
        {"1e", 1},
        {"1e+", 1},
        {"12-3", 12},
        {"1.5", 1.5},
        {"- 5", -5},
        {"1e999", 0},
        {"€ 5", 0},
        // German amounts with thousands points read as what they say.
        {"1.234,56", 1234.56},
        {"-12.000,5", -12000.5},
        {" 1.234.567,89 ", 1234567.89},
        {"12.345,6", 12345.6},
        {"1.234", 1.234},
        {"1234.567,8", 1234.567},
        {"1.23,4", 1.23},
        {"1.234,", 1.234},
        {"1.2345,6", 1.2345},
    };
    for (const auto& f : faelle)
        EXPECT_DOUBLE_EQ(zahlwert(f.text), f.wert) << '"' << f.text << '"';
}

TEST(Zweistellig, RundetAuf15StellenDannHalbeWegVonNull) {
    // 2.675 is held as a double slightly below that value, and rounding it directly would give
    // 2,67. Taking 15 significant digits first restores 2,67500000000000, and the half then goes
    // up to 2,68. 0.0049999999999999 has only 14 digits, so it stays below the half and gives
    // 0,00. Infinity prints as 0,00, and a result of zero has no minus sign.
    const struct {
        double x;
        const char* text;
    } faelle[] = {
        {2.675, "2,68"},
        {1.005, "1,01"},
        {0.125, "0,13"},
        {-1.005, "-1,01"},
        {0.1 + 0.2, "0,30"},
        {100.0 / 3, "33,33"},
        {1234567.891, "1234567,89"},
        {0, "0,00"},
        {-0.004, "0,00"},
        {-0.005, "-0,01"},
        {0.995, "1,00"},
        {999.995, "1000,00"},
        {1e16, "10000000000000000,00"},
        {0.0049999999999999, "0,00"},
        {std::numeric_limits<double>::infinity(), "0,00"},
        {-2, "-2,00"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(zweistellig(f.x), f.text) << f.x;
}

// One reading for every field and window: a point followed by exactly three digits and no comma
// is 1,48 to the Windows program and 1480 to most landlords, so it is reported and never computed
// with by the calculators; everything else has one value.
TEST(EindeutigeZahl, EinPunktVorDreiZiffernIstMehrdeutig) {
    // The same text goes through each reading. An empty value in the second column does not mean a
    // message in the last: "abc" and "1.000.000" are no numbers at all, hence not ambiguous.
    // "0.500" has one value because no thousands group starts with a lone zero.
    const struct {
        const char* text;
        std::optional<double> wert;    // what every calculator reads
        std::optional<double> lenient; // what the workbook's chain reads, as the Windows program
        const char* meldung;           // with the unit "€"
    } faelle[] = {
        {"1.480", std::nullopt, 1.48, "„1.480“: 1,48 € oder 1480,00 €? Bitte mit Komma schreiben"},
        {"10.250", std::nullopt, 10.25, "„10.250“: 10,25 € oder 10250,00 €? Bitte mit Komma schreiben"},
        {"2.000", std::nullopt, 2, "„2.000“: 2,00 € oder 2000,00 €? Bitte mit Komma schreiben"},
        {"-1.480", std::nullopt, -1.48, "„-1.480“: -1,48 € oder -1480,00 €? Bitte mit Komma schreiben"},
        {" 1.480 ", std::nullopt, 1.48, "„1.480“: 1,48 € oder 1480,00 €? Bitte mit Komma schreiben"},
        {"1.480,00", 1480, 1480, ""},
        {"1,480", 1.48, 1.48, ""},
        {"1.48", 1.48, 1.48, ""},
        {"1.4800", 1.48, 1.48, ""},
        {"0.500", 0.5, 0.5, ""},
        {"1.234,5", 1234.5, 1234.5, ""},
        {"2.5", 2.5, 2.5, ""},
        {" -3,5\t", -3.5, -3.5, ""},
        {"5,", 5, 5, ""},
        {",5", 0.5, 0.5, ""},
        {"250", 250, 250, ""},
        {"1.000.000", std::nullopt, 1, ""}, // no number in the strict sense: the check says so
        {"", std::nullopt, 0, ""},
        {"abc", std::nullopt, 0, ""},
        {"1,2,3", std::nullopt, 1.2, ""},
        {"12-3", std::nullopt, 12, ""},
        {"5 m³", std::nullopt, 5, ""},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(eindeutige_zahl(fall.text), fall.wert) << '"' << fall.text << '"';
        EXPECT_EQ(zahlwert(fall.text), fall.lenient) << '"' << fall.text << '"';
        EXPECT_EQ(mehrdeutig_meldung(fall.text, "€"), fall.meldung) << '"' << fall.text << '"';
        // An empty expected message starts with the terminating zero, so this compares whether
        // there is a message with whether mehrdeutig finds two readings.
        EXPECT_EQ(mehrdeutig(fall.text).has_value(), *fall.meldung != 0) << '"' << fall.text << '"';
        // The exact and the floating-point reading must refuse the same texts.
        EXPECT_EQ(eindeutiger_betrag(fall.text).has_value(), fall.wert.has_value())
            << '"' << fall.text << '"';
    }
    // Other units are written short: "„10.250“: 10,25 m³ oder 10250 m³? …".
    EXPECT_EQ(mehrdeutig_meldung("10.250", "m³"),
              "„10.250“: 10,25 m³ oder 10250 m³? Bitte mit Komma schreiben");
    EXPECT_EQ(mehrdeutig_meldung("1.640"), "„1.640“: 1,64 oder 1640? Bitte mit Komma schreiben");
}

// Leaving a field never turns an ambiguous text into one of its readings.
TEST(EindeutigeZahl, VerlassenEntscheidetNichtStattDesBenutzers) {
    // formatieren writes two decimals but leaves this text alone, so the question of 1,48 or 1480
    // stays visible in the field.
    EXPECT_EQ(formatieren("1.480"), "1.480");
    EXPECT_EQ(formatieren("1.480,00"), "1480,00");
    EXPECT_EQ(formatieren("1.48"), "1,48");
    EXPECT_EQ(mit_komma("1.480"), "1.480");
    // mit_komma changes the notation only and adds no second decimal, whereas formatieren would
    // give 72,50.
    EXPECT_EQ(mit_komma("72.5"), "72,5");
    EXPECT_EQ(mit_komma("1.234,5"), "1234,5");
    EXPECT_EQ(mit_komma("12-3"), "12-3");
}

TEST(DezimalGerundet, AndereStellenzahlenRundenWieZweistellig) {
    EXPECT_EQ(dezimal_gerundet(4780.0 / 400, 1), "12,0"); // 11.95 held as 11.9499…
    // 30,15 is a half at one decimal and goes up, as in zweistellig.
    EXPECT_EQ(dezimal_gerundet(12060.0 / 400, 1), "30,2");
    EXPECT_EQ(dezimal_gerundet(0.04, 1), "0,0");
    EXPECT_EQ(dezimal_gerundet(-2.25, 1), "-2,3");
    EXPECT_EQ(dezimal_gerundet(7.035616438, 6), "7,035616");
    // With no decimals the comma is left out as well.
    EXPECT_EQ(dezimal_gerundet(99.5, 0), "100");
}

TEST(Rechnen, DreiOperationenMitRundung) {
    // The operands go through the lenient reading, so an empty field counts as 0 and "12,5 m²" as
    // 12,5. Results have two decimals in every case.
    EXPECT_EQ(addieren("", ""), "0,00");
    EXPECT_EQ(abzug("1,5", ""), "1,50");
    EXPECT_EQ(abzug("", "1,5"), "-1,50");
    // The product 2,675 is rounded like a displayed value, halves away from zero.
    EXPECT_EQ(multiplizieren("2,675", "1"), "2,68");
    EXPECT_EQ(addieren("1,005", "0"), "1,01");
    EXPECT_EQ(multiplizieren("12,5 m²", "2"), "25,00");
    EXPECT_EQ(addieren("1,2,3", "0"), "1,20");
    EXPECT_EQ(abzug("4892,55", "5160"), "-267,45");
}

TEST(Formatieren, NormalisiertNurStrengeZahlen) {
    // A strict number gets two decimals. A text that is not one is still not always returned as it
    // was: its points become commas, so "1.23,4" turns into "1,23,4" and even the date range at
    // the end of the table changes. The ambiguous "1.234" is the exception and keeps its point.
    const struct {
        const char* ein;
        const char* aus;
    } faelle[] = {
        {"12.5", "12,50"},
        {"7", "7,00"},
        {",5", "0,50"},
        {"5-", "-5,00"},
        {"5,", "5,00"},
        {"+3", "3,00"},
        {" 4 ", "4,00"},
        {"-2,675", "-2,68"},
        {"", ""},
        {"12,5abc", "12,5abc"},
        {"1,2,3", "1,2,3"},
        {",", ","},
        {"-", "-"},
        {"1.234,5", "1234,50"},
        {"12-3", "12-3"},
        {"-5-", "-5-"},
        {"1.234,56", "1234,56"},
        {"-12.000,5", "-12000,50"},
        {" 1.234.567,89", "1234567,89"},
        {"1.234", "1.234"}, // 1,234 or 1234: left for the user to decide
        {"1.23,4", "1,23,4"},
        {"1234.567,8", "1234,567,8"},
        {"1.234,5,6", "1,234,5,6"},
        {"1 000", "1 000"},
        {"01.01. - 31.12.", "01,01, - 31,12,"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(formatieren(f.ein), f.aus) << '"' << f.ein << '"';
}

TEST(Prozent, NurFuerPositiveWerte) {
    // The first argument is the whole, the second the part: 50 of 200 is 25,00. A part larger than
    // the whole is allowed.
    EXPECT_EQ(prozent("200", "50"), "25,00");
    EXPECT_EQ(prozent("300", "100"), "33,33");
    EXPECT_EQ(prozent("200", "300"), "150,00");
    // Whole and part must both be above zero. The empty part reads as 0, and two negative values
    // are refused although their quotient would be positive.
    for (const auto& [ganzes, teil] : {std::pair{"0", "50"}, {"200", ""}, {"200", "-5"}, {"-1", "-1"}})
        EXPECT_FALSE(prozent(ganzes, teil)) << ganzes << " " << teil;
}

TEST(Ersetzen, StartAnzahlUndVergleich) {
    EXPECT_EQ(ersetzen("1,2,3", ",", "."), "1.2.3");
    // An empty search text matches nothing and leaves the input as it is.
    EXPECT_EQ(ersetzen("abc", "", "x"), "abc");
    EXPECT_EQ(ersetzen("aaaa", "aa", "b"), "bb");           // no overlap
    // Positions start at 1. Starting at 3, the comma at position 2 is not replaced, but the text
    // before the start still belongs to the result.
    EXPECT_EQ(ersetzen("a,b,c,d", ",", ";", 3), "a,b;c;d"); // text before start kept
    // The fifth argument limits the number of replacements: two commas are changed, the third
    // stays.
    EXPECT_EQ(ersetzen("a,b,c,d", ",", ";", 1, 2), "a;b;c,d");
    // A last argument of 1 ignores upper and lower case. It does not equate ß with ss, so "Straße"
    // stays.
    EXPECT_EQ(ersetzen("Straße STRASSE", "strasse", "Weg", 1, 9, 1), "Straße Weg");
    EXPECT_EQ(ersetzen("ÄPFEL äpfel", "äpfel", "Birnen", 1, 9, 1), "Birnen Birnen");
    // By default case counts, for umlauts too.
    EXPECT_EQ(ersetzen("Über über", "über", "x"), "Über x");
    // In UTF-8 the ä takes two bytes, so a start counted in bytes would fall inside it.
    EXPECT_EQ(ersetzen("äöü", "ö", "o", 2), "äoü"); // positions count characters
}

TEST(RundenUndKurzform, GeradeNachbarnUndKurzeSchreibweise) {
    // runden sends exact halves to the even neighbour, 0,125 to 0,12 and 0,375 to 0,38, while
    // zweistellig gives 0,13 for the same value. The two cannot be exchanged without changing
    // results.
    EXPECT_DOUBLE_EQ(runden(0.125), 0.12);
    EXPECT_DOUBLE_EQ(runden(0.375), 0.38);
    EXPECT_DOUBLE_EQ(runden(241.254966666), 241.25);
    EXPECT_EQ(zweistellig(0.125), "0,13");
    // kurzform keeps up to 15 significant digits and writes them without exponent or trailing
    // zeros. That turns 0.1 + 0.2 into 0,3 and fills the last places of an 18-digit number with
    // zeros. Negative zero prints as plain 0.
    const struct {
        double x;
        const char* text;
    } faelle[] = {
        {25, "25"},
        {12.5, "12,5"},
        {0.5, "0,5"},
        {33.33, "33,33"},
        {0, "0"},
        {-0.0, "0"},
        {-12.5, "-12,5"},
        {0.1 + 0.2, "0,3"},
        {29.375, "29,375"},
        {1e20, "100000000000000000000"},
        {0.000123, "0,000123"},
        {123456789012345678.0, "123456789012346000"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(kurzform(f.x), f.text) << f.x;
}

// The short paths for everyday texts and values must give exactly what the general
// ones give: compared here with the C library on many random values.
TEST(Genauigkeit, WieDieAllgemeinenWege) {
    std::mt19937_64 zufall(20261216);
    // At most 15 digits, the range a double can hold without losing one.
    std::uniform_int_distribution<std::uint64_t> ganz(0, 999999999999999ULL);
    std::uniform_int_distribution<int> stellen(0, 15);
    std::uniform_real_distribution<double> betrag(-1e7, 1e7);
    for (int n = 0; n < 20000; ++n) {
        // The shift by 0 to 15 bits varies the size, so shorter numbers appear as well.
        std::string text = std::to_string(ganz(zufall) >> stellen(zufall));
        // Limited to the length of the text; at that limit the comma lands in front of all digits,
        // as in ",25".
        const int nachkomma = std::min<int>(stellen(zufall), static_cast<int>(text.size()));
        if (nachkomma > 0) text.insert(text.size() - static_cast<std::size_t>(nachkomma), ",");
        if (n % 2) text.insert(0, "-");
        std::string mit_punkt = text;
        // strtod expects a point in the default locale, so it gets its own copy while zahlwert
        // reads the comma.
        std::replace(mit_punkt.begin(), mit_punkt.end(), ',', '.');
        EXPECT_EQ(zahlwert(text), std::strtod(mit_punkt.c_str(), nullptr)) << text;

        // The two-decimal form from printf's 15 significant digits, rounded in whole
        // numbers: cents = digits / 10^k, halves away from zero (|x| < 1e7, so k >= 6).
        const double x = n % 3 ? betrag(zufall) : std::round(betrag(zufall) * 1000) / 1000;
        char puffer[64];
        // Without a sign the layout is fixed: one digit, the point, 14 digits, "e", then the
        // exponent from position 17. The digits and the exponent below are picked by these
        // positions.
        std::snprintf(puffer, sizeof puffer, "%.14e", std::fabs(x));
        std::string ziffern = std::string(1, puffer[0]) + std::string(puffer + 2, 14);
        // The 15 digits stand for x × 10^(14 − exponent), and cents are x × 100, which leaves 12 −
        // exponent places to remove. For 2,675 that is k = 12: 267500000000000 ÷ 10¹² = 267, the
        // remainder is exactly half, and the result is 268 cents.
        const int k = 12 - std::atoi(puffer + 17);
        std::uint64_t zehn_k = 1;
        for (int j = 0; j < k; ++j)
            zehn_k *= 10;
        const std::uint64_t m = std::stoull(ziffern);
        // Above 18 the power of ten may no longer fit into 64 bits, so it is not used; 15 digits
        // divided by that much round to 0 anyway.
        const std::uint64_t cent = k > 18 ? 0 : m / zehn_k + (m % zehn_k * 2 >= zehn_k ? 1 : 0);
        std::string erwartet =
            std::to_string(cent / 100) + "," + (cent % 100 < 10 ? "0" : "") + std::to_string(cent % 100);
        // The sign is added only if a cent remains, since zweistellig writes no "-0,00".
        if (x < 0 && cent != 0) erwartet.insert(0, "-");
        EXPECT_EQ(zweistellig(x), erwartet) << puffer;
    }
}

// A German locale prints and reads numbers with a decimal comma; the program must not care.
TEST(Gebietsschema, AendertNichts) {
    const char* alt = std::setlocale(LC_ALL, nullptr);
    // Copied into a string because a later setlocale call may overwrite the text behind the
    // returned pointer.
    const std::string vorher = alt ? alt : "C";
    // Skipped rather than failed, since not every system has this locale installed.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 nicht installiert";
    EXPECT_DOUBLE_EQ(zahlwert("12,5"), 12.5);
    EXPECT_EQ(addieren("1,5", "1.25"), "2,75");
    EXPECT_EQ(kurzform(12.5), "12,5");
    // The locale applies to the whole process; left in place, it would also affect tests that run
    // afterwards, such as those using strtod and printf.
    std::setlocale(LC_ALL, vorher.c_str());
}

// The strict reading is the one that decides what `formatieren` normalises.
TEST(StrengGelesen, GenauDieZahlenDieFormatierenNormalisiert) {
    // For these texts formatting must equal the strict value in two decimals. The value is
    // dereferenced directly, so only texts that the strict reading accepts belong in this list.
    for (const std::string_view t : {"12,5", "12.5", " 7 ", "5-", ",5", "1.234,56", "-12.000,5"})
        EXPECT_EQ(formatieren(t), zweistellig(*streng_gelesen(t))) << t;
    // Some of these, such as "12,5 m²" and "1,2,3", still have a value in the lenient reading; the
    // strict one refuses the whole text instead of using its beginning.
    for (const std::string_view t : {"", "12-3", "1,2,3", "12,5 m²", "-", ",", "1.234,5.6", "+5-"})
        EXPECT_EQ(streng_gelesen(t), std::nullopt) << t;
}

} // namespace
} // namespace bk
