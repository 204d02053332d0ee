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

TEST(Zeichensatz, ZaehltZeichenNichtBytes) {
    EXPECT_EQ(zeichenzahl("Größe €"), 7u);
    EXPECT_EQ(zeichenzahl(""), 0u);
}

} // namespace
} // namespace bk
