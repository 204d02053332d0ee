// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "workbook/zaehlerstaende.hpp"

#include "../hilfen.hpp"
#include "files/abrdatei.hpp"
#include "modell/feldtabelle.hpp"
#include "workbook/mietzeit.hpp"

#include <gtest/gtest.h>

namespace bk {
namespace {

// Gives each caller its own freshly loaded sample; a load error is recorded as a test failure but
// does not stop the caller.
Arbeitsmappe beispiel() {
    Arbeitsmappe m;
    EXPECT_EQ(abr_laden(m, std::string(BK_BEISPIELE) + "/beispiel.abr").fehler, std::nullopt);
    return m;
}

// Fills one meter slot field by field, the end reading last. The number is "Z" plus the slot,
// which lets a test recognise the meter in a message. The exchange fields are left alone, and no
// recalculation is requested: the tests read the new consumption straight after the writes.
void zaehler_schreiben(Arbeitsmappe& m, int blatt, int n, const std::string& art, const std::string& anfang,
                       const std::string& ende) {
    m.schreiben(feld2(Name::zaehler_art, blatt, n), art);
    m.schreiben(feld2(Name::zaehler_nr, blatt, n), "Z" + std::to_string(n));
    m.schreiben(feld2(Name::zaehler_anfang, blatt, n), anfang);
    m.schreiben(feld2(Name::zaehler_ende, blatt, n), ende);
}

// The sample's sheet 0: 38,40 m³ cold and 17,90 m³ warm typed, 359,74 € of water.
TEST(Zaehlerstaende, VerbrauchFolgtDenStaenden) {
    Arbeitsmappe m = beispiel();
    // An untouched second copy, the reference for the sheets that must not change.
    const Arbeitsmappe vorher = beispiel();
    // Without meters the consumption counts as typed, not computed.
    EXPECT_FALSE(verbrauch_berechnet(m, {Name::kalt, 0}));
    zaehler_schreiben(m, 0, 0, "kalt", "100", "120");
    zaehler_schreiben(m, 0, 1, "kalt", "50,5", "71");
    // The two cold meters add up: (120 − 100) + (71 − 50,5) = 40,50, replacing the typed 38,40.
    EXPECT_EQ(m.lesen({Name::kalt, 0}), "40,50");
    EXPECT_EQ(m.lesen({Name::warm, 0}), "17,90"); // no warm meter: still typed
    // The 2,10 m³ of extra cold water raise the cost from 359,74 to 369,97, so the computed
    // consumption reaches the amounts that depend on it.
    EXPECT_EQ(m.lesen({Name::wasserges, 0}), "369,97");
    EXPECT_TRUE(verbrauch_berechnet(m, {Name::kalt, 0}));
    EXPECT_FALSE(verbrauch_berechnet(m, {Name::warm, 0}));

    // An exchange of meter 0: 100 to 112 on the old one, 0 to 9 on the new one.
    m.schreiben(feld2(Name::zaehler_wechsel, 0, 0), "01.07.2025");
    m.schreiben(feld2(Name::zaehler_alt_ende, 0, 0), "112");
    m.schreiben(feld2(Name::zaehler_neu_anfang, 0, 0), "0");
    m.schreiben(feld2(Name::zaehler_ende, 0, 0), "9");
    // The exchanged meter gives (112 − 100) + (9 − 0) = 21, and the other one still 20,5. The end
    // reading 9 lies below the start reading 100, which is accepted only because an exchange is
    // entered.
    EXPECT_EQ(m.lesen({Name::kalt, 0}), "41,50");

    // A reading below the one before: an error on the meter, the consumption is left as it was.
    m.schreiben(feld2(Name::zaehler_ende, 0, 1), "40");
    // The faulty meter is not simply dropped from the sum, which would show 21,00 from meter 0
    // alone.
    EXPECT_EQ(m.lesen({Name::kalt, 0}), "41,50");
    // The message sits on the end reading and names the meter by its number; the next check makes
    // sure the number field itself stays free of it.
    EXPECT_EQ(feldfehler(m, feld2(Name::zaehler_ende, 0, 1)),
              "Kaltwasserzähler Nr. Z1: Der Zählerstand am Ende 40 ist kleiner als der am Anfang 50,5, ohne "
              "Zählerwechsel.");
    EXPECT_EQ(feldfehler(m, feld2(Name::zaehler_nr, 0, 1)), "");

    // Every other sheet is as typed.
    for (int k = 1; k <= letzter_tab; ++k) {
        for (const Name n : {Name::kalt, Name::warm, Name::wasserrech, Name::gesamtmieter})
            EXPECT_EQ(m.lesen({n, k}), vorher.lesen({n, k})) << feld_text({n, k});
    }
}

TEST(Zaehlerstaende, DateiHaeltDenVerbrauchInDenZeilen) {
    test::TempOrdner ordner;
    Arbeitsmappe m = beispiel();
    // Slot 3 is used while 0 to 2 stay empty, so gaps between the slots have to be accepted and
    // kept.
    zaehler_schreiben(m, 2, 3, "warm", "10,125", "40,25");
    m.schreiben({Name::hauptzaehler, 0}, "1000");
    m.schreiben({Name::hauptzaehler, 1}, "1200");
    // 40,25 − 10,125 = 30,125: the third decimal is kept and not rounded to two places.
    EXPECT_EQ(m.lesen({Name::warm, 2}), "30,125");
    const auto pfad = ordner.pfad() / "zaehler.abr";
    // ASSERT, because everything below reads the file this call writes.
    ASSERT_EQ(abr_speichern(m, pfad), std::nullopt);
    // Lines 1 to 502 hold the consumption as if it had been typed.
    const std::string inhalt = test::lies_datei(pfad);
    const auto zeilen = abr_zeilen(inhalt);
    // File lines count from 1 and the vector from 0, hence the − 1. With at() a file that is too
    // short throws and fails the test instead of reading past the end.
    EXPECT_EQ(zeilen.at(static_cast<std::size_t>(dateizeile({Name::warm, 2}) - 1)), "30,125");
    // The readings themselves are stored too, as named entries with both indices; without them the
    // consumption could not be computed again after loading.
    EXPECT_NE(inhalt.find("zaehler_ende(2,3)=40,25"), std::string::npos);

    Arbeitsmappe geladen;
    ASSERT_EQ(abr_laden(geladen, pfad).fehler, std::nullopt);
    // Typed and computed fields are compared alike, so loading must neither lose a reading nor
    // arrive at a different result.
    for (const FeldId f : alle_felder())
        EXPECT_EQ(geladen.lesen(f), m.lesen(f)) << feld_text(f);
    for (const FeldId f : zusatzfelder())
        EXPECT_EQ(geladen.lesen(f), m.lesen(f)) << feld_text(f);
}

TEST(Zaehlerstaende, ZaehlerfelderMitZweiIndizes) {
    EXPECT_EQ(feld_text(feld2(Name::zaehler_nr, 3, 1)), "zaehler_nr(3,1)");
    EXPECT_EQ(feld_aus_text("zaehler_nr(3,1)"), feld2(Name::zaehler_nr, 3, 1));
    // Slots run from 0 to anzahl_zaehler − 1. Building the text from the constant keeps this the
    // first invalid index if the number of slots changes.
    EXPECT_EQ(feld_aus_text("zaehler_nr(3," + std::to_string(anzahl_zaehler) + ")"), std::nullopt);
    // For meters, sheet 16 is already out of range.
    EXPECT_EQ(feld_aus_text("zaehler_nr(16,0)"), std::nullopt);
    // Fields with a single index go through the same reader and keep their old form.
    EXPECT_EQ(feld_aus_text("hauptzaehler(1)"), (FeldId{Name::hauptzaehler, 1}));
}

} // namespace
} // namespace bk
