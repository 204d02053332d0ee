// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "modell/zaehler.hpp"

#include <gtest/gtest.h>

namespace bk {
namespace {

// Checks how typed water meter readings become a consumption: for one meter, for the meters of one
// kind on a sheet, and for the house's main meter against the sum of the sheets. zahl() pairs a
// text with what betrag_lesen makes of it, so a field keeps the typed words even when they are no
// number. zaehler() builds a meter from a Stand of such texts, and the tests hand it to the
// calculation and compare the printed result or a part of the German error.
Zahlfeld zahl(const std::string& text) {
    return {text, betrag_lesen(text)};
}

struct Stand {
    std::string art, nr, anfang, ende, wechsel, alt_ende, neu_anfang;
};

// Takes the readings as text, so that a case can hold an empty or unreadable one. A meter without
// nr is named by its number counted from 1: nummer 0 appears as "Warmwasserzähler 1".
Wasserzaehler zaehler(const Stand& s, int nummer = 0) {
    Wasserzaehler z;
    // Not 0, so that the index check on the error fields notices a field that points to the first
    // sheet.
    z.blatt = 2;
    z.nummer = nummer;
    z.art = s.art;
    // The kind is kept as typed in art and as read in warm; the error for „kühl“ quotes the typed
    // word.
    z.warm = zaehlerart_lesen(s.art);
    z.nr = s.nr;
    z.anfang = zahl(s.anfang);
    z.ende = zahl(s.ende);
    z.wechsel = s.wechsel;
    z.alt_ende = zahl(s.alt_ende);
    z.neu_anfang = zahl(s.neu_anfang);
    return z;
}

TEST(Zaehler, VerbrauchAusDenStaenden) {
    // Rows fill Stand by position. In the exchange row the end 20 is below the start 100 and still
    // valid, because both meters' parts are added: (130 - 100) + (20 - 0,5) = 49,50.
    const struct {
        Stand stand;
        std::string verbrauch; // empty: an error
        std::string fehler;    // part of the error
    } faelle[] = {
        {{"kalt", "4711", "100", "145,25", "", "", ""}, "45,25", ""},
        {{" Warm ", "", "10,125", "20,25", "", "", ""}, "10,125", ""},
        {{"kalt", "", "100", "100", "", "", ""}, "0,00", ""},
        // An exchange: 100 to 130 on the old meter, 0,5 to 20 on the new one.
        {{"kalt", "4711", "100", "20", "01.07.2025", "130", "0,5"}, "49,50", ""},
        // Lower than the reading before, without an exchange: the meter is named.
        {{"kalt", "4711", "120", "95", "", "", ""},
         "",
         "Kaltwasserzähler Nr. 4711: Der Zählerstand am Ende 95 ist kleiner als der am Anfang 120"},
        {{"warm", "", "120", "95", "", "", ""}, "", "Warmwasserzähler 1: "},
        {{"kalt", "4711", "100", "20", "01.07.2025", "90", "0,5"},
         "",
         "Endstand des alten Zählers 90 ist kleiner"},
        {{"kalt", "4711", "100", "20", "01.07.2025", "130", "25"}, "", "Anfangsstand des neuen Zählers 25"},
        {{"kalt", "4711", "100", "20", "", "130", "0,5"}, "", "Tag des Zählerwechsels fehlt"},
        {{"kalt", "4711", "100", "20", "1. Juli", "130", "0,5"}, "", "kein Datum"},
        {{"kalt", "", "100", "", "", "", ""}, "", "Zählerstand am Ende fehlt"},
        {{"kalt", "", "hundert", "120", "", "", ""}, "", "„hundert“ ist keine Zahl"},
        {{"kühl", "", "100", "120", "", "", ""}, "", "Wasserzähler 1: Die Zählerart „kühl“ ist weder"},
        // Readings near the readers' bound: refused, never a difference that leaves the arithmetic.
        {{"kalt", "", "-9000000000000", "9000000000000", "", "", ""},
         "",
         "Der Zählerstand am Anfang -9000000000000 ist zu groß: kein Zähler zählt eine Milliarde m³."},
        {{"kalt", "", "100", "1000000000", "", "", ""},
         "",
         "Der Zählerstand am Ende 1000000000 ist zu groß: kein Zähler zählt eine Milliarde m³."},
        {{"kalt", "4711", "100", "20", "01.07.2025", "9000000000000", "0,5"},
         "",
         "Der Endstand des alten Zählers 9000000000000 ist zu groß: kein Zähler zählt eine Milliarde m³."},
        {{"kalt", "", "0", "999999999", "", "", ""}, "999999999,00", ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.stand.anfang + " " + f.stand.ende + " " + f.stand.art);
        const Zaehlerverbrauch v = zaehlerverbrauch(zaehler(f.stand));
        if (f.verbrauch.empty()) {
            EXPECT_FALSE(v.verbrauch);
            EXPECT_NE(v.fehler.find(f.fehler), std::string::npos) << v.fehler;
            // Needed before the loop, which would pass without checking anything on an empty list.
            EXPECT_FALSE(v.fehlerfelder.empty());
            for (const FeldId feld : v.fehlerfelder)
                EXPECT_EQ(feld.index, 2 * zweiter_index);
        } else {
            // ASSERT, because the next line dereferences the consumption.
            ASSERT_TRUE(v.verbrauch) << v.fehler;
            // At least two places are printed and a third is kept: 100 to 100 gives 0,00, but
            // 10,125 to 20,25 gives 10,125.
            EXPECT_EQ(verbrauch_text(*v.verbrauch), f.verbrauch);
            EXPECT_EQ(v.fehler, "");
        }
    }
    // A meter with no reading is not in use: no consumption and no error.
    const Zaehlerverbrauch leer = zaehlerverbrauch(zaehler({"kalt", "4711", "", "", "", "", ""}));
    // A missing consumption alone is therefore no sign of an error; fehler has to be looked at
    // too.
    EXPECT_FALSE(leer.verbrauch);
    EXPECT_EQ(leer.fehler, "");
}

// The meters of one kind are added up: (30,5 - 10) + (7 - 5) = 22,50. The second argument of
// blattverbrauch picks the kind, true for warm.
TEST(Zaehler, BlattverbrauchJeArt) {
    Mietverhaeltnis m;
    m.zaehler[0] = zaehler({"kalt", "1", "10", "30,5", "", "", ""}, 0);
    m.zaehler[1] = zaehler({"kalt", "2", "5", "7", "", "", ""}, 1);
    m.zaehler[4] = zaehler({"warm", "3", "", "", "", "", ""}, 4);
    const Blattverbrauch kalt = blattverbrauch(m, false);
    ASSERT_TRUE(kalt.verbrauch);
    EXPECT_EQ(verbrauch_text(*kalt.verbrauch), "22,50");
    // The warm meter has no reading: warm water stays typed.
    EXPECT_FALSE(blattverbrauch(m, true).aus_zaehlern);

    // One wrong meter: the sheet's consumption of that kind is not computed, the error names it.
    m.zaehler[1] = zaehler({"kalt", "2", "7", "5", "", "", ""}, 1);
    const Blattverbrauch falsch = blattverbrauch(m, false);
    // Stays true without a result, which tells a wrong meter from a kind that has no readings. The
    // first meter's 20,5 is not offered as a partial sum.
    EXPECT_TRUE(falsch.aus_zaehlern);
    EXPECT_FALSE(falsch.verbrauch);
    EXPECT_NE(falsch.fehler.find("Kaltwasserzähler Nr. 2"), std::string::npos);
}

// The percentage is the difference divided by the main meter's consumption: 20 ÷ 300 = 6,7 %. With
// 239,90 the difference 60,10 still prints as 20,0 %, yet the warning comes, so the rounded
// percentage does not decide it.
TEST(Zaehler, HauptzaehlerGegenDieWohnungen) {
    const struct {
        std::string anfang, ende, kalt, warm;
        bool vergleich, warnung;
        std::string text; // part of the text
    } faelle[] = {
        {"1000", "1300", "200", "80", true, false,
         "Hauptwasserzähler 300,00 m³, Wohnungen zusammen 280,00 m³: Differenz 20,00 m³ (6,7 %)."},
        // Exactly 80 %: no warning yet.
        {"1000", "1300", "200", "40", true, false, "Differenz 60,00 m³ (20,0 %)"},
        {"1000", "1300", "200", "39,9", true, true,
         "nur 239,90 m³ verbraucht, der Hauptwasserzähler zählt 300,00 m³: 60,10 m³ (20,0 %)"},
        {"1000", "1300", "250", "62,5", true, true,
         "zusammen 312,50 m³ verbraucht, mehr als der Hauptwasserzähler mit 300,00 m³ zählt: 12,50 m³ (4,2 "
         "%)"},
        {"1000", "", "250", "62,5", false, false, ""},
        {"1300", "1000", "250", "62,5", false, false, ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.ende + " " + f.kalt + " " + f.warm);
        Abrechnung a;
        a.haus.hauptzaehler_anfang = zahl(f.anfang);
        a.haus.hauptzaehler_ende = zahl(f.ende);
        // The two amounts lie on different sheets and of different kinds, so the total is right
        // only when both are summed across the sheets.
        a.blaetter[0].kalt = zahl(f.kalt);
        a.blaetter[5].warm = zahl(f.warm);
        const Hauptzaehlerangabe h = hauptzaehler_vergleichen(a);
        // A missing end or an end below the start gives no comparison at all; for those rows the
        // remaining columns are not looked at.
        ASSERT_EQ(h.vergleich.has_value(), f.vergleich);
        if (!h.vergleich) continue;
        EXPECT_EQ(h.vergleich->warnung, f.warnung);
        EXPECT_NE(h.vergleich->text.find(f.text), std::string::npos) << h.vergleich->text;
    }
    // The loop only sees that a backward main meter gives no comparison; here its error text is
    // checked, with no consumption on the sheets.
    Abrechnung rueckwaerts;
    rueckwaerts.haus.hauptzaehler_anfang = zahl("1300");
    rueckwaerts.haus.hauptzaehler_ende = zahl("1000");
    EXPECT_EQ(hauptzaehler_vergleichen(rueckwaerts).fehler,
              "Der Hauptwasserzähler zeigt am Ende 1000, weniger als am Anfang 1300.");
}

} // namespace
} // namespace bk
