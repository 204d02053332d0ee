// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "files/zeichensatz.hpp"

#include <gtest/gtest.h>

namespace bk {
namespace {

// Checks conversion between UTF-8 and Windows-1252 in both directions, the replacement of text
// that the code page cannot hold, and counting by character.
TEST(Zeichensatz, UmlauteUndEuroHabenIhreBytes) {
    // The literal is split after \xE4 because the following "c" would otherwise be read as another
    // hex digit.
    EXPECT_EQ(utf8_nach_cp1252("Gesamtwohnfläche m³ €"), "Gesamtwohnfl\xE4" "che m\xB3 \x80");
    EXPECT_EQ(cp1252_nach_utf8("Gesamtwohnfl\xE4" "che m\xB3 \x80"), "Gesamtwohnfläche m³ €");
}

TEST(Zeichensatz, JedesByteKommtUnveraendertZurueck) {
    std::string alle;
    for (int b = 0; b < 256; ++b) alle.push_back(static_cast<char>(b));
    const std::string text = cp1252_nach_utf8(alle);
    // Compared with a second pass, not with text itself, since text contains CR and LF, which
    // speicherbar turns into spaces.
    EXPECT_EQ(speicherbar(text), speicherbar(speicherbar(text)));
    EXPECT_EQ(utf8_nach_cp1252(text), alle);
    EXPECT_EQ(zeichenzahl(text), 256u);
}

TEST(Zeichensatz, NichtDarstellbaresWirdFragezeichen) {
    struct Fall {
        std::string ein, aus;
    } faelle[] = {
        {"Łódź", "?ód?"},          // Polish letters outside the code page
        {"a\xFF" "b", "a?b"},      // invalid UTF-8 byte
        {"😀", "?"},               // one character, four bytes
        {"Zeile1\r\nZeile2", "Zeile1  Zeile2"},
        {"Müller – „Haus“", "Müller – „Haus“"}, // dash and quotes exist in Windows-1252
    };
    for (const auto& f : faelle) EXPECT_EQ(speicherbar(f.ein), f.aus) << f.ein;
}

TEST(Zeichensatz, ZaehltZeichenNichtBytes) {
    // Seven characters in eleven bytes: ö and ß take two each, € three.
    EXPECT_EQ(zeichenzahl("Größe €"), 7u);
    EXPECT_EQ(zeichenzahl(""), 0u);
}

} // namespace
} // namespace bk
