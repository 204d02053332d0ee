// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "arbeitsmappe/zaehlerstaende.hpp"

#include "../hilfen.hpp"
#include "arbeitsmappe/mietzeit.hpp"
#include "arbeitsmappe/neuberechnung.hpp"
#include "datei/abrdatei.hpp"
#include "modell/feldtabelle.hpp"

#include <gtest/gtest.h>

namespace bk {
namespace {

Arbeitsmappe beispiel() {
    Arbeitsmappe m;
    EXPECT_EQ(abr_laden(m, std::string(BK_BEISPIELE) + "/beispiel.abr").fehler, std::nullopt);
    return m;
}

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
    const Arbeitsmappe vorher = beispiel();
    EXPECT_FALSE(verbrauch_berechnet(m, {Name::kalt, 0}));
    zaehler_schreiben(m, 0, 0, "kalt", "100", "120");
    zaehler_schreiben(m, 0, 1, "kalt", "50,5", "71");
    EXPECT_EQ(m.lesen({Name::kalt, 0}), "40,50");
    EXPECT_EQ(m.lesen({Name::warm, 0}), "17,90"); // no warm meter: still typed
    EXPECT_EQ(m.lesen({Name::wasserges, 0}), "369,97");
    EXPECT_TRUE(verbrauch_berechnet(m, {Name::kalt, 0}));
    EXPECT_FALSE(verbrauch_berechnet(m, {Name::warm, 0}));

    // An exchange of meter 0: 100 to 112 on the old one, 0 to 9 on the new one.
    m.schreiben(feld2(Name::zaehler_wechsel, 0, 0), "01.07.2025");
    m.schreiben(feld2(Name::zaehler_alt_ende, 0, 0), "112");
    m.schreiben(feld2(Name::zaehler_neu_anfang, 0, 0), "0");
    m.schreiben(feld2(Name::zaehler_ende, 0, 0), "9");
    EXPECT_EQ(m.lesen({Name::kalt, 0}), "41,50");

    // A reading below the one before: an error on the meter, and no consumption of that kind.
    m.schreiben(feld2(Name::zaehler_ende, 0, 1), "40");
    EXPECT_EQ(m.lesen({Name::kalt, 0}), "");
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
    zaehler_schreiben(m, 2, 3, "warm", "10,125", "40,25");
    m.schreiben({Name::hauptzaehler, 0}, "1000");
    m.schreiben({Name::hauptzaehler, 1}, "1200");
    EXPECT_EQ(m.lesen({Name::warm, 2}), "30,125");
    const auto pfad = ordner.pfad() / "zaehler.abr";
    ASSERT_EQ(abr_speichern(m, pfad), std::nullopt);
    // Lines 1 to 502 hold the consumption as if it had been typed.
    const std::string inhalt = test::lies_datei(pfad);
    const auto zeilen = abr_zeilen(inhalt);
    EXPECT_EQ(zeilen.at(static_cast<std::size_t>(dateizeile({Name::warm, 2}) - 1)), "30,125");
    EXPECT_NE(inhalt.find("zaehler_ende(2,3)=40,25"), std::string::npos);

    Arbeitsmappe geladen;
    ASSERT_EQ(abr_laden(geladen, pfad).fehler, std::nullopt);
    for (const FeldId f : alle_felder())
        EXPECT_EQ(geladen.lesen(f), m.lesen(f)) << feld_text(f);
    for (const FeldId f : zusatzfelder())
        EXPECT_EQ(geladen.lesen(f), m.lesen(f)) << feld_text(f);
}

// A warm meter of sheet 0 exchanged on 15.06.2025: 45 to 55,3 on the old one, 0 to 10,7 on the
// new one, 21,00 m³. Each case types the readings in its order, the last ones wrong.
struct Fehlablesung {
    const char* fall;
    std::vector<std::pair<Name, std::string>> eingaben;
    const char* fehler;
};

TEST(Zaehlerstaende, FalscheAblesungMachtVerbrauchUndBetraegeNichtBerechenbar) {
    const std::vector<Fehlablesung> faelle = {
        {"Endstände vertauscht",
         {{Name::zaehler_anfang, "45"},
          {Name::zaehler_wechsel, "15.06.2025"},
          {Name::zaehler_alt_ende, "55,3"},
          {Name::zaehler_neu_anfang, "0"},
          {Name::zaehler_ende, "10,7"},
          {Name::zaehler_ende, "55,3"},
          {Name::zaehler_alt_ende, "10,7"}},
         "Warmwasserzähler Nr. W7: Der Endstand des alten Zählers 10,7 ist kleiner als der Stand am Anfang "
         "45."},
        {"Ende unter dem Anfang ohne Wechsel",
         {{Name::zaehler_anfang, "45"}, {Name::zaehler_ende, "55,3"}, {Name::zaehler_ende, "10,7"}},
         "Warmwasserzähler Nr. W7: Der Zählerstand am Ende 10,7 ist kleiner als der am Anfang 45, ohne "
         "Zählerwechsel."},
        {"Wechsel ohne Tag",
         {{Name::zaehler_anfang, "45"},
          {Name::zaehler_ende, "10,7"},
          {Name::zaehler_alt_ende, "55,3"},
          {Name::zaehler_neu_anfang, "0"}},
         "Warmwasserzähler Nr. W7: Der Tag des Zählerwechsels fehlt."},
    };
    const std::vector<Name> betraege = {Name::warm, Name::wasserges, Name::wasserrech, Name::gesamtmieter};
    const Arbeitsmappe vorher = beispiel();
    for (const Fehlablesung& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        test::TempOrdner ordner;
        Arbeitsmappe m = beispiel();
        m.schreiben(feld2(Name::zaehler_art, 0, 1), "warm");
        m.schreiben(feld2(Name::zaehler_nr, 0, 1), "W7");
        for (const auto& [name, text] : fall.eingaben)
            m.schreiben(feld2(name, 0, 1), text);
        EXPECT_EQ(verbrauchsfehler(m, 0), fall.fehler);
        // Nothing of the sheet stands from an earlier state of the readings.
        for (const Name n : betraege)
            EXPECT_EQ(m.lesen({n, 0}), "") << feld_text({n, 0});
        EXPECT_EQ(m.rechnungsbetrag(0), "");
        EXPECT_EQ(m.wasserrechnung(0), "");
        EXPECT_EQ(m.lesen({Name::kalt, 0}), vorher.lesen({Name::kalt, 0})); // no cold meter: typed
        EXPECT_EQ(m.lesen({Name::gesamtmieter, 1}), vorher.lesen({Name::gesamtmieter, 1}));
        EXPECT_TRUE(abweichungen(m).empty());

        // Saved and loaded: the same fields, in the lines and in the extension block.
        const auto pfad = ordner.pfad() / "fehler.abr";
        ASSERT_EQ(abr_speichern(m, pfad), std::nullopt);
        Arbeitsmappe geladen;
        ASSERT_EQ(abr_laden(geladen, pfad).fehler, std::nullopt);
        for (const FeldId f : alle_felder())
            EXPECT_EQ(geladen.lesen(f), m.lesen(f)) << feld_text(f);
        for (const FeldId f : zusatzfelder())
            EXPECT_EQ(geladen.lesen(f), m.lesen(f)) << feld_text(f);
        EXPECT_TRUE(abweichungen(geladen).empty());

        // The readings put right: the consumption and every amount follow again.
        for (Arbeitsmappe* mappe : {&m, &geladen}) {
            mappe->schreiben(feld2(Name::zaehler_wechsel, 0, 1), "15.06.2025");
            mappe->schreiben(feld2(Name::zaehler_alt_ende, 0, 1), "55,3");
            mappe->schreiben(feld2(Name::zaehler_neu_anfang, 0, 1), "0");
            mappe->schreiben(feld2(Name::zaehler_ende, 0, 1), "10,7");
            EXPECT_EQ(verbrauchsfehler(*mappe, 0), "");
            EXPECT_EQ(mappe->lesen({Name::warm, 0}), "21,00");
            EXPECT_EQ(mappe->lesen({Name::wasserrech, 0}), mappe->wasserrechnung(0));
            EXPECT_EQ(mappe->lesen({Name::gesamtmieter, 0}), mappe->rechnungsbetrag(0));
            EXPECT_NE(mappe->lesen({Name::gesamtmieter, 0}), "");
            EXPECT_TRUE(abweichungen(*mappe).empty());
        }
    }
}

// A sheet whose readings were wrong while it had no water price still gets its water bill (the
// meters' rent) back once they are right: the chain runs again though the costs stay empty.
TEST(Zaehlerstaende, RichtigeAblesungBringtDieWasserrechnungZurueck) {
    Arbeitsmappe m = beispiel();
    m.schreiben(daten(12), "");
    m.schreiben(daten(13), "");
    const std::string miete = m.lesen({Name::wasserrech, 0});
    ASSERT_EQ(miete, m.lesen({Name::uhrengesamt, 0}));
    ASSERT_NE(miete, "");
    const std::string betrag = m.lesen({Name::gesamtmieter, 0});
    zaehler_schreiben(m, 0, 0, "kalt", "100", "90");
    EXPECT_EQ(m.lesen({Name::wasserrech, 0}), "");
    EXPECT_EQ(m.lesen({Name::gesamtmieter, 0}), "");
    m.schreiben(feld2(Name::zaehler_ende, 0, 0), "120");
    EXPECT_EQ(m.lesen({Name::kalt, 0}), "20,00");
    EXPECT_EQ(m.lesen({Name::wasserrech, 0}), miete);
    EXPECT_EQ(m.lesen({Name::gesamtmieter, 0}), betrag);
}

TEST(Zaehlerstaende, ZaehlerfelderMitZweiIndizes) {
    EXPECT_EQ(feld_text(feld2(Name::zaehler_nr, 3, 1)), "zaehler_nr(3,1)");
    EXPECT_EQ(feld_aus_text("zaehler_nr(3,1)"), feld2(Name::zaehler_nr, 3, 1));
    EXPECT_EQ(feld_aus_text("zaehler_nr(3," + std::to_string(anzahl_zaehler) + ")"), std::nullopt);
    EXPECT_EQ(feld_aus_text("zaehler_nr(16,0)"), std::nullopt);
    EXPECT_EQ(feld_aus_text("hauptzaehler(1)"), (FeldId{Name::hauptzaehler, 1}));
}

} // namespace
} // namespace bk
