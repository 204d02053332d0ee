// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "modell/feldtabelle.hpp"

#include "arbeitsmappe/eingabe.hpp"
#include "datei/abrdatei.hpp"

#include <gtest/gtest.h>

#include <set>

namespace bk {
namespace {

// Every line of the settlement file holds exactly one thing: a fixed text or one field.
TEST(Feldtabelle, JedeDateizeileGenauEinmal) {
    std::set<int> belegt;
    int gespeichert = 0;
    for (const FeldId f : alle_felder()) {
        const int zeile = dateizeile(f);
        if (zeile == 0) continue;
        ++gespeichert;
        EXPECT_TRUE(zeile >= 1 && zeile <= abr_zeilenzahl) << feld_text(f);
        EXPECT_TRUE(belegt.insert(zeile).second) << feld_text(f) << " teilt Zeile " << zeile;
    }
    EXPECT_EQ(gespeichert, abr_zeilenzahl - 14); // the identification lines and 12 captions are fixed
    for (int zeile = 1; zeile <= abr_zeilenzahl; ++zeile) {
        const AbrZeile& z = abr_aufbau()[static_cast<std::size_t>(zeile - 1)];
        EXPECT_EQ(z.feld.has_value(), belegt.contains(zeile)) << zeile;
        if (z.feld) {
            EXPECT_EQ(dateizeile(*z.feld), zeile);
        }
    }
    EXPECT_EQ(dateizeile({Name::mieter1, 15}), 475);
    EXPECT_EQ(dateizeile({Name::Text6, 15}), 502);
    EXPECT_EQ(dateizeile(daten(27)), 35);
    EXPECT_EQ(dateizeile({Name::proz1, 0}), 0);
}

TEST(Feldtabelle, KostenzeilenUndIhreBeschriftung) {
    for (int k = 0; k < anzahl_sonstige; ++k) {
        EXPECT_EQ(kostenart(kostenbetrag(k)), k);
        EXPECT_EQ(dateizeile(kostenbetrag(k)), dateizeile(sonstige(k)) + 1) << k;
        EXPECT_EQ(beschriftung(kostenbetrag(k)), "Betrag der Kostenart " + std::to_string(k + 1) + " €");
    }
    EXPECT_EQ(kostenbetrag(8), daten(11));
    EXPECT_EQ(kostenbetrag(9), daten(23));
    EXPECT_EQ(kostenart(daten(12)), std::nullopt);
    EXPECT_EQ(kostenart({Name::wf1, 3}), std::nullopt);
    EXPECT_EQ(beschriftung(sonstige(13)), "Bezeichnung der Kostenart 14");
    EXPECT_EQ(beschriftung({Name::wf1, 3}), "Wohnfläche m²");
}

// A cost line's figures of each sheet have two indices: the line, then the sheet.
TEST(Feldtabelle, ZweiIndizes) {
    EXPECT_EQ(feld_aus_text("verbrauch(4,2)"), feld2(Name::verbrauch, 4, 2));
    EXPECT_EQ(feld_text(feld2(Name::festanteil, 15, 15)), "festanteil(15,15)");
    EXPECT_EQ(feld_aus_text("festanteil(15,15)"), feld2(Name::festanteil, 15, 15));
    for (const char* falsch : {"verbrauch(4)", "verbrauch(16,0)", "verbrauch(0,16)", "verbrauch(-1,2)",
                               "verbrauch(1,2,3)", "wf1(1,2)", "verbrauch(,2)", "verbrauch(1,)"}) {
        EXPECT_EQ(feld_aus_text(falsch), std::nullopt) << falsch;
    }
    EXPECT_TRUE(im_zusatzblock(feld2(Name::verbrauch, 4, 2)));
    EXPECT_EQ(beschriftung(feld2(Name::verbrauch, 4, 2)), "Verbrauch Kostenzeile 5");
    EXPECT_EQ(beschriftung({Name::schluessel, 2}), "Umlageschlüssel Kostenzeile 3");
    EXPECT_EQ(beschriftung({Name::vorjahr, 2}), "Vorjahr Kostenzeile 3");
}

// The length limits hold for typing, in the windows as in the tool.
TEST(Feldtabelle, LaengengrenzenGeltenBeimTippen) {
    const struct {
        FeldId feld;
        std::size_t grenze;
    } faelle[] = {
        {sonstige(0), 16},      {daten(21), 30},        {{Name::Text5, 4}, 60},
        {{Name::Text6, 4}, 60}, {{Name::Text2, 0}, 16},
    };
    for (const auto& fall : faelle) {
        Arbeitsmappe mappe;
        tippen(mappe, fall.feld, std::string(100, 'x'));
        EXPECT_EQ(mappe.lesen(fall.feld), std::string(fall.grenze, 'x')) << feld_text(fall.feld);
        tippen(mappe, fall.feld, "\bÄ");
        EXPECT_EQ(mappe.lesen(fall.feld), std::string(fall.grenze - 1, 'x') + "Ä") << feld_text(fall.feld);
    }
    Arbeitsmappe mappe;
    tippen(mappe, {Name::Text2, 1}, std::string(100, 'x'));
    EXPECT_EQ(mappe.lesen({Name::Text2, 1}).size(), 100u); // only the first sheet's caption is limited
}

// One rule for amounts: every euro field that takes typed numbers gets two decimals when left.
TEST(Feldtabelle, JederEurobetragWirdNormalisiert) {
    int euro = 0;
    std::vector<FeldId> felder = alle_felder();
    felder.insert(felder.end(), zusatzfelder().begin(), zusatzfelder().end());
    for (const FeldId f : felder) {
        if (!eurofeld(f) || !hat_tastenfilter(f)) continue;
        ++euro;
        EXPECT_TRUE(wird_normalisiert(f)) << feld_text(f);
    }
    EXPECT_GT(euro, 16 * 8); // the sheets' amounts, the heating bill among them
    EXPECT_TRUE(eurofeld({Name::heizrech, 3}));
    EXPECT_FALSE(eurofeld({Name::monateM, 3}));
}

} // namespace
} // namespace bk
