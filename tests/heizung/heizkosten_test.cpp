// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "heizung/heizkosten.hpp"

#include <gtest/gtest.h>

namespace bk {
namespace {

TEST(Heizkosten, SiebzigDreissig) {
    const auto h = heizkosten_verteilen("10.000,00", "70", "400", "5.000", "80", "1.250");
    ASSERT_TRUE(h.wert) << h.meldung;
    EXPECT_EQ(h.wert->flaeche, "600,00");
    EXPECT_EQ(h.wert->verbrauch, "1750,00");
    EXPECT_EQ(h.wert->betrag, "2350,00");
}

TEST(Heizkosten, Co2Stufen) {
    const struct {
        const char* fall;
        const char* kg;
        const char* kosten;
        int tage;
        bool denkmal;
        const char* kg_je_m2;
        const char* stufe;
        double prozent;
        const char* vermieter;
        const char* mieter;
    } faelle[] = {
        {"Stufe", "12.060", "789,33", 365, false, "30,2", "27 bis unter 32", 40, "315,73", "473,60"},
        {"Rundungsgrenze", "4.780", "100", 365, false, "12,0", "12 bis unter 17", 10, "10,00", "90,00"},
        {"kurzer Zeitraum", "2.390", "100", 181, false, "6,0", "12 bis unter 17", 10, "10,00", "90,00"},
        {"denkmalgeschützt", "12.060", "789,33", 365, true, "30,2", "27 bis unter 32", 20, "157,87",
         "631,46"},
        {"unter 12", "4.000", "100", 365, false, "10,0", "unter 12", 0, "0,00", "100,00"},
        {"ab 52", "21.000", "100", 365, false, "52,5", "52 und mehr", 95, "95,00", "5,00"},
    };
    for (const auto& f : faelle) {
        const auto z = co2_aufteilen(f.kg, "400", f.kosten, f.tage, 365, f.denkmal);
        ASSERT_TRUE(z.wert) << f.fall << ": " << z.meldung;
        EXPECT_EQ(z.wert->kg_je_m2, f.kg_je_m2) << f.fall;
        EXPECT_EQ(z.wert->stufe->text, f.stufe) << f.fall;
        EXPECT_DOUBLE_EQ(z.wert->vermieter_prozent, f.prozent) << f.fall;
        EXPECT_EQ(z.wert->vermieter, f.vermieter) << f.fall;
        EXPECT_EQ(z.wert->mieter, f.mieter) << f.fall;
    }
    EXPECT_EQ(co2_anteil_mieter("473,60", "23,5"), "111,30");
    EXPECT_EQ(co2_tabelle().gilt_ab, "01.01.2023");
}

TEST(Heizkosten, VerbrauchsanteilNurVonFuenfzigBisSiebzig) {
    EXPECT_EQ(verbrauchsanteil_pruefen("70", false), std::nullopt);
    EXPECT_EQ(verbrauchsanteil_pruefen("50", false), std::nullopt);
    const auto meldung = verbrauchsanteil_pruefen("80", false);
    ASSERT_TRUE(meldung);
    EXPECT_NE(meldung->find("zwischen 50 und 70 %"), std::string::npos);
    EXPECT_EQ(verbrauchsanteil_pruefen("80", true), std::nullopt);
    EXPECT_TRUE(verbrauchsanteil_pruefen("viel", true));
}

// Bad inputs leave the result empty and name the box.
TEST(Heizkosten, FalscheAngabenNennenDasFeld) {
    const struct {
        const char *kosten, *gesamtflaeche, *gesamteinheiten, *einheiten, *feld;
    } faelle[] = {
        {"", "400", "5000", "10", "Heizkosten €"},
        {"10000", "0", "5000", "10", "beheizte Fläche m²"},
        {"10000", "400", "0", "10", "Verbrauchseinheiten gesamt"},
        {"10000", "400", "5000", "zehn", "Verbrauchseinheiten"},
        {"10000", "400", "5000", "-3", "negativ"},
    };
    for (const auto& f : faelle) {
        const auto h =
            heizkosten_verteilen(f.kosten, "70", f.gesamtflaeche, f.gesamteinheiten, "80", f.einheiten);
        EXPECT_FALSE(h.wert) << f.feld;
        EXPECT_NE(h.meldung.find(f.feld), std::string::npos) << h.meldung;
    }
}

// HeizkostenV § 9b: the area part at a change of tenant on 30.06. by degree days.
TEST(Heizkosten, MieterwechselNachGradtagen) {
    EXPECT_EQ(gradtag_teil("600,00", 1, 1, 30, 6, 2025), "350,40");
    EXPECT_EQ(gradtag_teil("600,00", 1, 7, 31, 12, 2025), "249,60");
    EXPECT_EQ(gradtag_teil("600,00", 1, 1, 31, 12, 2025), "600,00");
    // Half of June (15 of 30 days) counts half of June's 14 per mille.
    EXPECT_EQ(gradtag_teil("1000,00", 1, 6, 15, 6, 2025), "7,00");
}

} // namespace
} // namespace bk
