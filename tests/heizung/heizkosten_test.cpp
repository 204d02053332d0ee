// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "heizung/heizkosten.hpp"

#include "numeric/dezimal.hpp"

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
    const auto zeit = [](const char* text) { return *zeitraum_lesen(text); };
    const Zeitraum jahr = zeit("01.01.2025 - 31.12.2025");
    EXPECT_EQ(gradtag_teil("600,00", zeit("01.01.2025 - 30.06.2025"), jahr), "350,40");
    EXPECT_EQ(gradtag_teil("600,00", zeit("01.07.2025 - 31.12.2025"), jahr), "249,60");
    EXPECT_EQ(gradtag_teil("600,00", jahr, jahr), "600,00");
    // Half of June (15 of 30 days) counts half of June's 14 per mille.
    EXPECT_EQ(gradtag_teil("1000,00", zeit("01.06.2025 - 15.06.2025"), jahr), "7,00");
    // A period across the turn of the year: the tenancy's part of the period's degree days.
    const Zeitraum heizjahr = zeit("01.07.2025 - 30.06.2026");
    EXPECT_DOUBLE_EQ(gradtag_promille(heizjahr), 1000);
    EXPECT_EQ(gradtag_teil("600,00", zeit("01.07.2025 - 31.12.2025"), heizjahr), "249,60");
    // A short period: a tenant who rents all of it bears all of its area share.
    const Zeitraum halbjahr = zeit("01.01.2026 - 30.06.2026");
    EXPECT_EQ(gradtag_teil("600,00", halbjahr, halbjahr), "600,00");
    EXPECT_EQ(jahrestage_ab({2026, 1, 1}), 365);
    EXPECT_EQ(jahrestage_ab({2024, 1, 1}), 366);
    EXPECT_EQ(jahrestage_ab({2024, 3, 1}), 365);
}

// The whole building: the tenants' amounts, the landlord's part (CO2 share, an area nobody
// rents) and the rounding add up to the costs.
TEST(Heizkosten, GanzesHausGehtAufDenCentAuf) {
    const std::vector<Heizungsblatt> blaetter = {
        {"80", "1.250", {}}, {"120", "2.000", {}}, {"150", "1.750", {}}, {"", "", {}}};
    Heizungsangaben a;
    a.kosten = "10.000,00";
    a.flaeche = "400";
    auto h = heizung_abrechnen(a, blaetter);
    ASSERT_TRUE(h.wert) << h.meldung;
    EXPECT_EQ(h.wert->blaetter[0]->betrag, "2350,00");
    EXPECT_EQ(h.wert->blaetter[1]->betrag, "3700,00");
    EXPECT_EQ(h.wert->blaetter[2]->betrag, "3575,00");
    EXPECT_FALSE(h.wert->blaetter[3]);
    EXPECT_EQ(h.wert->vermieter_flaeche, "375,00"); // 50 m² nobody rents
    EXPECT_EQ(h.wert->vermieter, "375,00");
    EXPECT_EQ(h.wert->rundung, "0,00");

    a.co2_kosten = "789,33";
    a.co2_kg = "12.060";
    a.kosten = "10.000,01";
    h = heizung_abrechnen(a, blaetter);
    ASSERT_TRUE(h.wert) << h.meldung;
    EXPECT_EQ(h.wert->co2.vermieter, "315,73");
    EXPECT_EQ(h.wert->verteilt, "9684,28");
    std::string summe = addieren(h.wert->vermieter, h.wert->rundung);
    std::string co2 = "0,00";
    for (std::size_t i = 0; i < 3; ++i) {
        summe = addieren(summe, h.wert->blaetter[i]->betrag);
        co2 = addieren(co2, h.wert->blaetter[i]->co2);
    }
    EXPECT_EQ(summe, "10000,01");
    EXPECT_EQ(addieren(addieren(h.wert->mieter, h.wert->vermieter), h.wert->rundung), "10000,01");
    // The tenants in their flats bear the tenants' CO2 cost less the vacant area's part.
    EXPECT_EQ(co2, zweistellig(zahlwert(h.wert->co2.mieter) * 9625.0 / 10000));

    a.verbrauchsanteil = "80";
    EXPECT_FALSE(heizung_abrechnen(a, blaetter).wert);
    a.vereinbarung_10 = true;
    EXPECT_TRUE(heizung_abrechnen(a, blaetter).wert);
}

} // namespace
} // namespace bk
