// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "text/zeichensatz.hpp"

#include <gtest/gtest.h>

namespace bk {
namespace {

TEST(Zeichensatz, UmlauteUndEuroHabenIhreBytes) {
    EXPECT_EQ(utf8_nach_cp1252("Gesamtwohnfläche m³ €"), "Gesamtwohnfl\xE4"
                                                         "che m\xB3 \x80");
    EXPECT_EQ(cp1252_nach_utf8("Gesamtwohnfl\xE4"
                               "che m\xB3 \x80"),
              "Gesamtwohnfläche m³ €");
}

TEST(Zeichensatz, JedesByteKommtUnveraendertZurueck) {
    std::string alle;
    for (int b = 0; b < 256; ++b)
        alle.push_back(static_cast<char>(b));
    const std::string text = cp1252_nach_utf8(alle);
    EXPECT_EQ(speicherbar(text), speicherbar(speicherbar(text)));
    EXPECT_EQ(utf8_nach_cp1252(text), alle);
    EXPECT_EQ(zeichenzahl(text), 256u);
}

TEST(Zeichensatz, FehlendeZeichenWieWindowsNaechstbeste) {
    struct Fall {
        std::string ein, aus;
    } faelle[] = {
        {"Ayşe Yılmaz", "Ayse Yilmaz"},
        {"Łukasz Wójcik", "Lukasz Wójcik"},
        {"Łódź", "Lódz"},
        {"ğ ő ș ț ă ć ń ś ź ż č ř", "g o s t a c n s z z c r"},
        {"Ş Ğ İ Ő Ș Ț Ă Ć Ń Ś Ź Ż Č Ř", "S G I O S T A C N S Z Z C R"},
        {"ž Ž š Š", "ž Ž š Š"},     // these the code page holds
        {"−5", "-5"},               // minus sign U+2212
        {"1 234 €", "1 234 €"},     // thin and narrow no-break space
        {"René Zürn", "René Zürn"}, // letters with combining accents
        {"ş", "s"},                 // an accent the code page lacks with this letter
        {"a\xFF"
         "b",
         "a?b"},                                // invalid UTF-8 byte
        {"😀 ∑ 漢", "? ? ?"},                    // nothing stands in for these
        {"Müller – „Haus“", "Müller – „Haus“"}, // dash and quotes exist in Windows-1252
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(speicherbar(f.ein), f.aus) << f.ein;
        EXPECT_EQ(utf8_nach_cp1252(f.ein), utf8_nach_cp1252(f.aus)) << f.ein;
    }
    EXPECT_EQ(speicherbar("Zeile1\r\nZeile2"), "Zeile1  Zeile2");
}

// Every dash of Unicode's dash punctuation and every minus sign keeps its meaning as "-"; a
// pasted superscript or subscript minus keeps the sign of the number behind it.
TEST(Zeichensatz, JederStrichUndJedesMinusWirdZumBindestrich) {
    const char32_t striche[] = {0x02D7, 0x058A, 0x05BE, 0x1400, 0x1806, 0x2010, 0x2011, 0x2012,
                                0x2015, 0x2052, 0x207B, 0x208B, 0x2212, 0x2796, 0x2E17, 0x2E1A,
                                0x2E3A, 0x2E3B, 0x2E40, 0x2E5D, 0x301C, 0x3030, 0x30A0, 0xFE31,
                                0xFE32, 0xFE58, 0xFE63, 0xFF0D, 0x10EAD};
    for (const char32_t c : striche) {
        std::string text = "a";
        zeichen_anhaengen(text, c);
        text += "b";
        EXPECT_EQ(speicherbar(text), "a-b") << std::hex << static_cast<unsigned>(c);
        EXPECT_EQ(utf8_nach_cp1252(text), "a-b") << std::hex << static_cast<unsigned>(c);
    }
    EXPECT_EQ(speicherbar("\u207B5"), "-5");
    EXPECT_EQ(speicherbar("a\u2015b"), "a-b");
    // En and em dash are characters of the code page and stay what they are.
    EXPECT_EQ(speicherbar("a\u2013b\u2014c"), "a\u2013b\u2014c");
}

TEST(Zeichensatz, ZaehltZeichenNichtBytes) {
    EXPECT_EQ(zeichenzahl("Größe €"), 7u);
    EXPECT_EQ(zeichenzahl(""), 0u);
    // The first characters, never a byte of one cut off.
    EXPECT_EQ(erste_zeichen("Straßenreinigung", 5), "Straß");
    EXPECT_EQ(erste_zeichen("Größe €", 7), "Größe €");
    EXPECT_EQ(erste_zeichen("ab", 5), "ab");
    EXPECT_EQ(erste_zeichen("", 3), "");
}

TEST(Druckbar, SteuerzeichenSichtbarRichtungszeichenFort) {
    const std::pair<std::string, std::string> faelle[] = {
        {"Anna Schmidt", "Anna Schmidt"},
        {"Müller & Söhne €", "Müller & Söhne €"},
        {"", ""},
        {"a\tb", "a b"},
        {"a\x1b[31mb", "a\uFFFD[31mb"},
        {std::string("a\x07\x00"
                     "b",
                     4),
         "a\uFFFD\uFFFDb"},
        {"Seite\fzwei", "Seite\uFFFDzwei"},
        {"Zeile\r\nzwei", "Zeile\uFFFD\uFFFDzwei"},
        {"del\x7f", "del\uFFFD"},
        {"c1\u0085\u009b", "c1\uFFFD\uFFFD"},
        {"absatz\u2028\u2029", "absatz\uFFFD\uFFFD"},
        {"Anna \u202Eetfos\u202C Ende", "Anna etfos Ende"},
        {"\u202A\u202B\u202D\u2066\u2067\u2068\u2069x", "x"},
        // Marks that only hint the direction of one character stay.
        {"\u200Fא\u200E", "\u200Fא\u200E"},
    };
    for (const auto& [text, gedruckt] : faelle)
        EXPECT_EQ(druckbar(text), gedruckt) << text;
}

} // namespace
} // namespace bk
