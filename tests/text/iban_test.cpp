// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "text/iban.hpp"

#include <gtest/gtest.h>

namespace bk {
namespace {

TEST(Iban, GueltigOderDerGrund) {
    struct Fall {
        std::string text, grund;
    } faelle[] = {
        // Valid, in groups of four, as one word, in small letters, with blanks around.
        {"DE43 1234 5678 9012 3456 78", ""},
        {"DE43123456789012345678", ""},
        {"de43 1234 5678 9012 3456 78", ""},
        {"  DE43 1234 5678 9012 3456 78 ", ""},
        // Other countries, letters in the national part where the country has them.
        {"GB82 WEST 1234 5698 7654 32", ""},
        {"FR14 2004 1010 0505 0001 3M02 606", ""},
        {"CH93 0076 2011 6238 5295 7", ""},
        {"gb82 west 1234 5698 7654 32", ""},
        // Check digits that do not fit: never set, one digit off, two digits swapped.
        {"DE00 1234 5678 9012 3456 78", "die Prüfziffer stimmt nicht"},
        {"DE44 1234 5678 9012 3456 78", "die Prüfziffer stimmt nicht"},
        {"DE43 1234 5678 9012 3456 87", "die Prüfziffer stimmt nicht"},
        {"GB82 WEST 1234 5698 7654 23", "die Prüfziffer stimmt nicht"},
        {"DEAB 1234 5678 9012 3456 78",
         "an der dritten und vierten Stelle steht die Prüfziffer, zwei Ziffern"},
        // A digit missing or one too many.
        {"DE43 1234 5678 9012 3456 7", "sie hat 21 Stellen, eine IBAN aus DE hat 22"},
        {"DE43 1234 5678 9012 3456 789", "sie hat 23 Stellen, eine IBAN aus DE hat 22"},
        {"GB82 WEST 1234 5698 7654 3", "sie hat 21 Stellen, eine IBAN aus GB hat 22"},
        {"DE", "sie hat 2 Stellen, eine IBAN aus DE hat 22"},
        // No such country.
        {"XY43 1234 5678 9012 3456 78", "das Länderkennzeichen „XY“ gibt es nicht"},
        {"dx43 1234 5678 9012 3456 78", "das Länderkennzeichen „DX“ gibt es nicht"},
        // A letter where the country has digits only, a character no IBAN has.
        {"DE43 1234 5678 9012 3456 7B", "hinter der Prüfziffer stehen in einer IBAN aus DE nur Ziffern"},
        {"DE43-1234-5678-9012-3456-78",
         "sie enthält „-“; erlaubt sind nur Buchstaben, Ziffern und Leerzeichen"},
        {"DE43 1234 5678 9012 3456 7ß",
         "sie enthält „ß“; erlaubt sind nur Buchstaben, Ziffern und Leerzeichen"},
        // Not meant as an IBAN: an old account number, nothing.
        {"1234567", ""},
        {"0532013000", ""},
        {"", ""},
        {"   ", ""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(iban_fehler(f.text), f.grund) << f.text;
}

TEST(Iban, MeldungNenntDieIbanWieGetipptUndDenGrund) {
    EXPECT_EQ(iban_meldung(" DE00 1234 5678 9012 3456 78"),
              "Die IBAN „DE00 1234 5678 9012 3456 78“ ist nicht gültig: die Prüfziffer stimmt nicht.");
    EXPECT_EQ(iban_meldung("DE43 1234 5678 9012 3456 78"), "");
    EXPECT_EQ(iban_meldung("1234567"), "");
    EXPECT_TRUE(sieht_wie_iban_aus(" de"));
    EXPECT_FALSE(sieht_wie_iban_aus("D1"));
    EXPECT_FALSE(sieht_wie_iban_aus("12DE"));
}

} // namespace
} // namespace bk
