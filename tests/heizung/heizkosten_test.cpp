// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "heizung/heizkosten.hpp"

#include "zahlen/dezimal.hpp"

#include <gtest/gtest.h>

namespace bk {
namespace {

TEST(Heizkosten, SiebzigDreissig) {
    const auto h = heizkosten_verteilen("10.000,00", "70", "400", "5000", "80", "1250");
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
        {"Stufe", "12060", "789,33", 365, false, "30,2", "27 bis unter 32", 40, "315,73", "473,60"},
        {"Rundungsgrenze", "4780", "100", 365, false, "12,0", "12 bis unter 17", 10, "10,00", "90,00"},
        {"kurzer Zeitraum", "2390", "100", 181, false, "6,0", "12 bis unter 17", 10, "10,00", "90,00"},
        {"denkmalgeschützt", "12060", "789,33", 365, true, "30,2", "27 bis unter 32", 20, "157,87", "631,46"},
        {"unter 12", "4000", "100", 365, false, "10,0", "unter 12", 0, "0,00", "100,00"},
        {"ab 52", "21000", "100", 365, false, "52,5", "52 und mehr", 95, "95,00", "5,00"},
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

// A figure exactly on a bound shrunk for a short period reaches the higher step: 12 × 73/365
// is 2,4, and 2,4 kg/m² must not count as "unter 12" because 2,4 is held as 2,3999… in binary.
// A period longer than a year raises the bounds the same way.
TEST(Heizkosten, Co2StufeGenauAufDerGekuerztenGrenze) {
    const struct {
        const char* kg; // on 100 m²
        int tage;
        const char* stufe;
        const char* vermieter; // of 100,00 €
    } faelle[] = {
        {"240", 73, "12 bis unter 17", "10,00"},
        {"340", 73, "17 bis unter 22", "20,00"},
        {"480", 146, "12 bis unter 17", "10,00"},
        {"680", 146, "17 bis unter 22", "20,00"},
        {"960", 292, "12 bis unter 17", "10,00"},
        {"1360", 292, "17 bis unter 22", "20,00"},
        // Just below a shrunk bound, after rounding to one decimal, stays below.
        {"234", 73, "unter 12", "0,00"},
        {"1354", 292, "12 bis unter 17", "10,00"},
        // A longer period has higher bounds: 12 × 400/365 = 13,15…, 17 × 400/365 = 18,63….
        {"1310", 400, "unter 12", "0,00"},
        {"1320", 400, "12 bis unter 17", "10,00"},
        {"1860", 400, "12 bis unter 17", "10,00"},
        {"1870", 400, "17 bis unter 22", "20,00"},
    };
    for (const auto& f : faelle) {
        const auto z = co2_aufteilen(f.kg, "100", "100,00", f.tage, 365, false);
        ASSERT_TRUE(z.wert) << f.kg << ": " << z.meldung;
        EXPECT_EQ(z.wert->stufe->text, f.stufe) << f.kg << " in " << f.tage << " Tagen";
        EXPECT_EQ(z.wert->vermieter, f.vermieter) << f.kg << " in " << f.tage << " Tagen";
    }
}

// CO2 cost and emissions belong together: one without the other is an error naming the
// missing figure, not a silent 0 %.
TEST(Heizkosten, Co2KostenUndAusstossNurZusammen) {
    const struct {
        const char *kg, *kosten, *meldung;
        Heizfeld feld;
    } faelle[] = {
        {"0", "486,20", "„CO2-Ausstoß kg“", Heizfeld::co2_kg},
        {"", "486,20", "„CO2-Ausstoß kg“", Heizfeld::co2_kg},
        {"14940", "0", "„CO2-Kosten €“", Heizfeld::co2_kosten},
        {"14940", "", "„CO2-Kosten €“", Heizfeld::co2_kosten},
    };
    for (const auto& f : faelle) {
        const auto z = co2_aufteilen(f.kg, "415", f.kosten, 365, 365, false);
        EXPECT_FALSE(z.wert) << f.kg << " / " << f.kosten;
        EXPECT_NE(z.meldung.find(f.meldung), std::string::npos) << z.meldung;
        EXPECT_EQ(z.feld, f.feld) << f.kg << " / " << f.kosten;
    }
    // Neither: no CO2 cost at all.
    const auto ohne = co2_aufteilen("0", "415", "0", 365, 365, false);
    ASSERT_TRUE(ohne.wert) << ohne.meldung;
    EXPECT_EQ(ohne.wert->vermieter, "0,00");
}

// 50 to 70 % by consumption; an agreement (§ 10 HeizkostenV) allows more, up to 100 %, but never
// less than 50 %.
TEST(Heizkosten, VerbrauchsanteilFuenfzigBisSiebzigMitVereinbarungBisHundert) {
    const struct {
        const char* p;
        bool vereinbarung;
        const char* meldung; // nullptr: allowed
    } faelle[] = {
        {"70", false, nullptr},
        {"50", false, nullptr},
        {"80", false, "zwischen 50 und 70 %"},
        {"80", true, nullptr},
        {"100", true, nullptr},
        {"49,9", false, "mindestens 50 %"},
        {"40", true, "mindestens 50 %"},
        {"0", true, "mindestens 50 %"},
        {"101", true, "mindestens 50 %"},
        {"viel", true, "keine Zahl"},
    };
    for (const auto& f : faelle) {
        const auto meldung = verbrauchsanteil_pruefen(f.p, f.vereinbarung);
        if (!f.meldung) {
            EXPECT_EQ(meldung, std::nullopt) << f.p << " " << f.vereinbarung;
        } else {
            ASSERT_TRUE(meldung) << f.p << " " << f.vereinbarung;
            EXPECT_NE(meldung->find(f.meldung), std::string::npos) << *meldung;
        }
    }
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

// HeizkostenV § 9b: the area part at a change of tenant by degree days. June, July and August
// count 40 ‰ together, 13⅓ ‰ each, exactly: no third of a per mille is lost to rounding.
TEST(Heizkosten, MieterwechselNachGradtagen) {
    const auto zeit = [](const char* text) { return *zeitraum_lesen(text); };
    const struct {
        const char* anteil;
        const char* miete;
        const char* zeitraum;
        const char* teil;
    } faelle[] = {
        {"600,00", "01.01.2025 - 30.06.2025", "01.01.2025 - 31.12.2025", "350,00"},
        {"600,00", "01.07.2025 - 31.12.2025", "01.01.2025 - 31.12.2025", "250,00"},
        {"600,00", "01.01.2025 - 31.12.2025", "01.01.2025 - 31.12.2025", "600,00"},
        // The summer alone: 40 ‰, each month a third of it.
        {"1000,00", "01.06.2025 - 31.08.2025", "01.01.2025 - 31.12.2025", "40,00"},
        {"3000,00", "01.07.2025 - 31.07.2025", "01.01.2025 - 31.12.2025", "40,00"},
        // Half of June (15 of 30 days) counts half of June's 13⅓ ‰.
        {"3000,00", "01.06.2025 - 15.06.2025", "01.01.2025 - 31.12.2025", "20,00"},
        // 202,89 € of a period from 01.06.: 430 ‰.
        {"202,89", "01.06.2025 - 31.12.2025", "01.01.2025 - 31.12.2025", "87,24"},
        // A period across the turn of the year: the tenancy's part of the period's degree days.
        {"600,00", "01.07.2025 - 31.12.2025", "01.07.2025 - 30.06.2026", "250,00"},
        // A short period: a tenant who rents all of it bears all of its area share.
        {"600,00", "01.01.2026 - 30.06.2026", "01.01.2026 - 30.06.2026", "600,00"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(gradtag_teil(f.anteil, zeit(f.miete), zeit(f.zeitraum)), f.teil) << f.miete;
    const Bruch jahr = gradtag_promille(zeit("01.07.2025 - 30.06.2026"));
    EXPECT_EQ(jahr.zaehler, 1000);
    EXPECT_EQ(jahr.nenner, 1);
    const Bruch juni = gradtag_promille(zeit("01.06.2025 - 30.06.2025"));
    EXPECT_EQ(juni.zaehler, 40);
    EXPECT_EQ(juni.nenner, 3);
    EXPECT_EQ(jahrestage_ab({2026, 1, 1}), 365);
    EXPECT_EQ(jahrestage_ab({2024, 1, 1}), 366);
    EXPECT_EQ(jahrestage_ab({2024, 3, 1}), 365);
}

// The whole building: the tenants' amounts, the landlord's part (CO2 share, an area nobody
// rents) and the rounding add up to the costs.
TEST(Heizkosten, GanzesHausGehtAufDenCentAuf) {
    const std::vector<Heizungsblatt> blaetter = {
        {"80", "1250", {}}, {"120", "2000", {}}, {"150", "1750", {}}, {"", "", {}}};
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
    a.co2_kg = "12060";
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

// 10000,00 € of heating with 1000,00 € CO2 for 12000 kg on 200 m², the warm water split with it:
// 100 m³ at 60 °C of a 9000,00 € fuel bill for 100000 kWh.
Heizungsangaben mit_warmwasser() {
    Heizungsangaben a;
    a.kosten = "10000,00";
    a.co2_kosten = "1000,00";
    a.co2_kg = "12000";
    a.flaeche = "200";
    a.warmwasser_aufteilen = true;
    a.warmwasser_menge = "100";
    a.warmwasser_temperatur = "60";
    a.brennstoff_kwh = "100000";
    a.brennstoff_kosten = "9000,00";
    return a;
}

// Flat A with most of the heating, flat B with most of the warm water.
std::vector<Heizungsblatt> zwei_wohnungen_mit_warmwasser() {
    return {{"100", "900", {}, false, "", "10"}, {"100", "100", {}, false, "", "90"}};
}

// The landlord's CO2 share comes off the building's CO2 cost before heating and warm water are
// split, so both bear it in their fuel shares (§ 7 Abs. 1 CO2KostAufG): 12000 kg on 200 m² is the
// top step, 95 % of 1000,00 € = 950,00 €; the warm water takes Q = 2,5 × 100 m³ × 50 K = 12500 of
// 100000 kWh, 1125,00 € of the 9000,00 € fuel bill, less 950,00 × 12500 ÷ 100000 = 118,75 €.
// Flat B, with most of the warm water, paid 66,50 € too much while the warm water bore none of it.
TEST(Heizkosten, Co2AnteilDesVermietersVonHeizungUndWarmwasser) {
    const std::vector<Heizungsblatt> blaetter = zwei_wohnungen_mit_warmwasser();
    const Heizungsangaben a = mit_warmwasser();
    const auto h = heizung_abrechnen(a, blaetter);
    ASSERT_TRUE(h.wert) << h.meldung;
    const Heizungsabrechnung& r = *h.wert;
    EXPECT_EQ(r.co2.vermieter, "950,00");
    ASSERT_TRUE(r.warmwasser);
    EXPECT_EQ(r.warmwasser->waerme.kosten, "1125,00");
    EXPECT_EQ(r.warmwasser->co2_vermieter, "118,75");
    EXPECT_EQ(r.warmwasser->kosten, "1006,25");
    EXPECT_EQ(r.verteilt, "8043,75"); // 10000,00 − 950,00 − 1006,25
    // B: heating 1206,56 + 563,06, warm water 150,94 + 633,94.
    EXPECT_EQ(r.blaetter[1]->betrag, "2554,50");
    EXPECT_EQ(r.blaetter[0]->betrag, "6495,50");
    // Each tenant's CO2 is his share of the tenants' 50,00 € by his whole bill, heating and warm water.
    EXPECT_EQ(r.blaetter[0]->co2, "35,89"); // 50 × 6495,50 ÷ 9050,00
    EXPECT_EQ(r.blaetter[1]->co2, "14,11");
    EXPECT_EQ(addieren(addieren(r.mieter, r.vermieter), r.rundung), "10000,00");
}

// The plant's other costs (operating power, maintenance, metering) are the warm water's in its fuel
// share too (§ 9 Abs. 1 HeizkostenV): of 800,00 € it bears 800,00 × 12500 ÷ 100000 = 100,00 €, and
// the heating that much less. Without them, as before.
TEST(Heizkosten, UebrigeKostenDerAnlageNachBrennstoffanteil) {
    const std::vector<Heizungsblatt> blaetter = zwei_wohnungen_mit_warmwasser();
    struct Fall {
        std::string_view anlage, anteil, warmwasser, heizung;
    };
    const Fall faelle[] = {
        {"", "0,00", "1006,25", "8043,75"},
        {"800,00", "100,00", "1106,25", "7943,75"},
    };
    for (const Fall& f : faelle) {
        Heizungsangaben a = mit_warmwasser();
        a.anlagenkosten = f.anlage;
        const auto h = heizung_abrechnen(a, blaetter);
        ASSERT_TRUE(h.wert) << h.meldung;
        ASSERT_TRUE(h.wert->warmwasser);
        EXPECT_EQ(h.wert->warmwasser->anlagenteil, f.anteil) << f.anlage;
        EXPECT_EQ(h.wert->warmwasser->kosten, f.warmwasser) << f.anlage; // 1125,00 + part − 118,75
        EXPECT_EQ(h.wert->verteilt, f.heizung) << f.anlage;
        EXPECT_EQ(addieren(addieren(h.wert->mieter, h.wert->vermieter), h.wert->rundung), "10000,00");
    }
}

// The CO2 step is measured per m² of living area, the split by the heated area: 14940 kg on the
// 415 m² of living area is 36,0 kg/m², 50 % for the landlord, though 480 m² are heated.
TEST(Heizkosten, Co2StufeNachWohnflaeche) {
    const std::vector<Heizungsblatt> blaetter = {{"215", "1000", {}}, {"200", "1000", {}}};
    Heizungsangaben a;
    a.kosten = "6480,00";
    a.co2_kosten = "977,82";
    a.co2_kg = "14940";
    a.flaeche = "480";
    const auto beheizt = heizung_abrechnen(a, blaetter);
    ASSERT_TRUE(beheizt.wert) << beheizt.meldung;
    EXPECT_EQ(beheizt.wert->co2.kg_je_m2, "31,1");
    a.wohnflaeche = "415";
    const auto h = heizung_abrechnen(a, blaetter);
    ASSERT_TRUE(h.wert) << h.meldung;
    EXPECT_EQ(h.wert->co2.kg_je_m2, "36,0");
    EXPECT_EQ(h.wert->co2.vermieter, "488,91");
    // The area part still by the heated area: 65 m² of 480 nobody rents.
    EXPECT_EQ(h.wert->flaechenkosten, "1797,33");
}

// Figures the split must refuse, each naming the box, where the tenants would otherwise pay
// more or less than the costs without a word.
TEST(Heizkosten, GanzesHausWeistUnmoeglicheAngabenAb) {
    const std::vector<Heizungsblatt> blaetter = {{"80", "1250", {}}, {"320", "3750", {}}};
    Heizungsangaben a;
    a.kosten = "6480,00";
    a.flaeche = "400";
    a.co2_kosten = "9000,00";
    a.co2_kg = "14940";
    auto h = heizung_abrechnen(a, blaetter);
    EXPECT_FALSE(h.wert);
    EXPECT_NE(h.meldung.find("ist größer als „Heizkosten €“"), std::string::npos) << h.meldung;
    EXPECT_EQ(h.feld, Heizfeld::co2_kosten);

    a.co2_kosten = "486,20";
    a.flaeche = "150";
    h = heizung_abrechnen(a, blaetter);
    EXPECT_FALSE(h.wert);
    EXPECT_NE(h.meldung.find("Die beheizte Fläche (150 m²) ist kleiner"), std::string::npos) << h.meldung;
    EXPECT_EQ(h.feld, Heizfeld::flaeche);
}

// The act covers periods that begin on or after 01.01.2023 (§ 11 Abs. 2 CO2KostAufG): before,
// nothing is split and the landlord bears no CO2 cost.
TEST(Heizkosten, KeineCo2AufteilungVor2023) {
    const std::vector<Heizungsblatt> blaetter = {{"80", "1250", {}}, {"320", "3750", {}}};
    Heizungsangaben a;
    a.kosten = "10.000,00";
    a.flaeche = "400";
    a.co2_kosten = "789,33";
    a.co2_kg = "12060";
    const struct {
        const char* zeitraum;
        bool gilt;
        const char* vermieter;
    } faelle[] = {
        {"01.01.2022 - 31.12.2022", false, "0,00"},
        {"01.07.2022 - 30.06.2023", false, "0,00"},
        {"31.12.2022 - 30.12.2023", false, "0,00"},
        {"01.01.2023 - 31.12.2023", true, "315,73"},
    };
    for (const auto& f : faelle) {
        a.zeitraum = zeitraum_lesen(f.zeitraum);
        const auto h = heizung_abrechnen(a, blaetter);
        ASSERT_TRUE(h.wert) << f.zeitraum << ": " << h.meldung;
        EXPECT_EQ(h.wert->co2_gesetz_gilt, f.gilt) << f.zeitraum;
        EXPECT_EQ(h.wert->co2.vermieter, f.vermieter) << f.zeitraum;
        EXPECT_EQ(h.wert->vermieter, f.vermieter) << f.zeitraum;
        EXPECT_EQ(h.wert->co2.stufe != nullptr, f.gilt) << f.zeitraum;
    }
}

// A flat nobody rents is billed to nobody: its part is the landlord's, and the proof still
// adds up to the costs.
TEST(Heizkosten, LeereWohnungTraegtDerVermieter) {
    std::vector<Heizungsblatt> blaetter = {{"50", "3000", {}}, {"50", "1000", {}}};
    blaetter[1].leer = true;
    Heizungsangaben a;
    a.kosten = "1000";
    a.flaeche = "100";
    const auto h = heizung_abrechnen(a, blaetter);
    ASSERT_TRUE(h.wert) << h.meldung;
    EXPECT_EQ(h.wert->blaetter[0]->betrag, "675,00");
    EXPECT_FALSE(h.wert->blaetter[0]->leerstand);
    EXPECT_EQ(h.wert->blaetter[1]->betrag, "325,00");
    EXPECT_TRUE(h.wert->blaetter[1]->leerstand);
    EXPECT_EQ(h.wert->mieter, "675,00");
    EXPECT_EQ(h.wert->vermieter_leerstand, "325,00");
    EXPECT_EQ(h.wert->vermieter, "325,00");
    EXPECT_EQ(h.wert->rundung, "0,00");
}

} // namespace
// A tenant without dates who rents 7 of the 12 months bears 7/12 of his flat's area part, not
// all of it; the landlord bears the rest as the area nobody is billed for. The degree days give
// the figure a move-in on 01.06. would give.
TEST(Heizkosten, MieterOhneDatumZahltSeineMonate) {
    std::vector<Heizungsblatt> blaetter = {{"45", "0", {}}, {"370", "1000", {}}};
    Heizungsangaben a;
    a.kosten = "6237,00";
    a.flaeche = "415";
    a.zeitraum = zeitraum_lesen("01.01.2025 - 31.12.2025");
    auto h = heizung_abrechnen(a, blaetter);
    ASSERT_TRUE(h.wert) << h.meldung;
    EXPECT_EQ(h.wert->blaetter[0]->flaeche, "202,89");
    EXPECT_TRUE(h.wert->blaetter[0]->monate.empty());

    blaetter[0].monate = "7";
    h = heizung_abrechnen(a, blaetter);
    ASSERT_TRUE(h.wert) << h.meldung;
    const Heizanteil& t = *h.wert->blaetter[0];
    EXPECT_EQ(t.flaeche, "118,35");
    EXPECT_EQ(t.betrag, "118,35");
    EXPECT_EQ(t.monate, "7");
    ASSERT_TRUE(t.einzug_nach_monaten);
    EXPECT_EQ(datum_text(*t.einzug_nach_monaten), "01.06.2025");
    EXPECT_EQ(t.flaeche_nach_gradtagen, "87,24");
    // The five empty months' area part is the landlord's, and the split still adds up.
    EXPECT_EQ(h.wert->vermieter_flaeche, "84,54");
    EXPECT_EQ(h.wert->rundung, "0,00");

    // A period from July: the seven months end on 30.06. and begin on 01.12.
    a.zeitraum = zeitraum_lesen("01.07.2025 - 30.06.2026");
    h = heizung_abrechnen(a, blaetter);
    ASSERT_TRUE(h.wert) << h.meldung;
    EXPECT_EQ(datum_text(*h.wert->blaetter[0]->einzug_nach_monaten), "01.12.2025");
}

} // namespace bk

namespace bk {
namespace {

// § 9 Abs. 2 HeizkostenV: the warm water's heat and its part of the fuel bill, and the figures
// it refuses, each naming its box.
TEST(Heizkosten, WarmwasserwaermeNachParagraph9) {
    const struct {
        const char* fall;
        const char* menge;
        const char* temperatur;
        const char* kwh;
        const char* euro;
        bool brennwert;
        const char* waerme; // empty: refused
        const char* kosten;
        Heizfeld feld;
    } faelle[] = {
        {"Brennwert", "50", "60", "30000", "2400,00", true, "6937,5", "555,00", Heizfeld::keins},
        {"Heizwert", "50", "60", "30000", "2400,00", false, "6250,0", "500,00", Heizfeld::keins},
        {"kälter als das Kaltwasser", "50", "10", "30000", "2400,00", false, "", "",
         Heizfeld::warmwasser_temperatur},
        {"keine Menge", "0", "60", "30000", "2400,00", false, "", "", Heizfeld::warmwasser_menge},
        {"keine kWh", "50", "60", "", "2400,00", false, "", "", Heizfeld::brennstoff_kwh},
        {"mehr Wärme als Brennstoff", "500", "60", "30000", "2400,00", false, "", "",
         Heizfeld::warmwasser_menge},
    };
    for (const auto& f : faelle) {
        const auto w = warmwasserwaerme(f.menge, f.temperatur, f.kwh, f.euro, f.brennwert);
        if (*f.waerme == '\0') {
            EXPECT_FALSE(w.wert) << f.fall;
            EXPECT_EQ(w.feld, f.feld) << f.fall;
            EXPECT_FALSE(w.meldung.empty()) << f.fall;
            continue;
        }
        ASSERT_TRUE(w.wert) << f.fall << ": " << w.meldung;
        EXPECT_EQ(w.wert->waermemenge, f.waerme) << f.fall;
        EXPECT_EQ(w.wert->kosten, f.kosten) << f.fall;
    }
}

// The warm water split like the heating (§ 8): 1000,00 € of warm water, 400 m², 100 m³, 70 %;
// the flat of 80 m² with 30 m³ pays 60,00 + 210,00 = 270,00 €, not 300,00 € by m³ alone. The
// rest of the costs is the heating's; everything adds up to the costs.
TEST(Heizkosten, WarmwasserNachVerbrauchUndFlaeche) {
    std::vector<Heizungsblatt> blaetter = {{"80", "1250", {}}, {"320", "3750", {}}};
    blaetter[0].warmwasser = "30";
    blaetter[1].warmwasser = "70";
    Heizungsangaben a;
    a.kosten = "4000,00";
    a.flaeche = "400";
    a.zeitraum = zeitraum_lesen("01.01.2025 - 31.12.2025");
    a.warmwasser_aufteilen = true;
    a.warmwasser_menge = "80";
    a.warmwasser_temperatur = "60";
    a.brennstoff_kwh = "30000";
    a.brennstoff_kosten = "3000";
    auto h = heizung_abrechnen(a, blaetter);
    ASSERT_TRUE(h.wert) << h.meldung;
    ASSERT_TRUE(h.wert->warmwasser);
    EXPECT_EQ(h.wert->warmwasser->waerme.kosten, "1000,00");
    EXPECT_EQ(h.wert->warmwasser->flaechenkosten, "300,00");
    EXPECT_EQ(h.wert->warmwasser->verbrauchskosten, "700,00");
    EXPECT_EQ(h.wert->verteilt, "3000,00");
    const Heizanteil& t = *h.wert->blaetter[0];
    EXPECT_EQ(t.warmwasser_flaeche, "60,00");
    EXPECT_EQ(t.warmwasser_verbrauch, "210,00");
    EXPECT_EQ(t.warmwasser, "270,00");
    EXPECT_EQ(t.betrag, addieren(addieren(t.flaeche, t.verbrauch), "270,00"));
    EXPECT_EQ(h.wert->blaetter[1]->warmwasser, "730,00");
    EXPECT_EQ(addieren(addieren(h.wert->mieter, h.wert->vermieter), h.wert->rundung), "4000,00");

    // A tenant of half the year bears the warm water's area part by days, not by degree days;
    // the landlord bears the rest.
    blaetter[0].miete = zeitraum_lesen("01.07.2025 - 31.12.2025");
    h = heizung_abrechnen(a, blaetter);
    ASSERT_TRUE(h.wert) << h.meldung;
    EXPECT_EQ(h.wert->blaetter[0]->warmwasser_flaeche, "30,25"); // 60,00 × 184/365
    EXPECT_EQ(addieren(addieren(h.wert->mieter, h.wert->vermieter), h.wert->rundung), "4000,00");

    // Without any tenant's m³ there is nothing to split by consumption.
    blaetter[0].warmwasser = "";
    blaetter[1].warmwasser = "0";
    EXPECT_FALSE(heizung_abrechnen(a, blaetter).wert);
}

} // namespace
} // namespace bk

namespace bk {
namespace {

// The supplier's CO2 cost against the national price of the period's days with its VAT: the
// sample's 486,20 € for 14,94 t is far below 2025's 55 €/t.
TEST(Heizkosten, Co2PreisJeTonneGegenDenCo2PreisDesZeitraums) {
    const struct {
        const char* fall;
        const char* kosten;
        const char* zeitraum;
        bool gas;
        const char* euro_je_t;
        const char* preis;
        const char* netto;
        const char* brutto;
        bool abweichend;
    } faelle[] = {
        {"zu niedrig", "486,20", "01.01.2025 - 31.12.2025", true, "32,54", "55", "821,70", "977,82", true},
        {"brutto", "977,82", "01.01.2025 - 31.12.2025", true, "65,45", "55", "821,70", "977,82", false},
        {"Gas 2023 mit 7 %", "479,57", "01.01.2023 - 31.12.2023", true, "32,10", "30", "448,20", "479,57",
         false},
        {"Öl 2023 mit 19 %", "479,57", "01.01.2023 - 31.12.2023", false, "32,10", "30", "448,20", "533,36",
         false},
        {"über den Jahreswechsel", "900,00", "01.07.2024 - 30.06.2025", true, "60,24", "49,96", "746,39",
         "888,20", false},
        // 92 days at 30 € with 7 %, 91 at 45 € with 7 %, 183 at 45 € with 19 %.
        {"über einen Preis- und einen Steuerwechsel", "650,00", "01.10.2023 - 30.09.2024", true, "43,51",
         "41,23", "615,97", "699,42", false},
    };
    for (const auto& f : faelle) {
        const auto v = co2_preis_vergleichen(f.kosten, "14940", *zeitraum_lesen(f.zeitraum), f.gas);
        ASSERT_TRUE(v) << f.fall;
        EXPECT_EQ(v->tonnen, "14,94") << f.fall;
        EXPECT_EQ(v->euro_je_t, f.euro_je_t) << f.fall;
        EXPECT_EQ(v->preis_je_t, f.preis) << f.fall;
        EXPECT_EQ(v->erwartet_netto, f.netto) << f.fall;
        EXPECT_EQ(v->erwartet_brutto, f.brutto) << f.fall;
        EXPECT_EQ(v->abweichend, f.abweichend) << f.fall;
    }
    // A year whose price is not known yet, and a bill without emissions, are not compared.
    EXPECT_FALSE(co2_preis_vergleichen("486,20", "14940", *zeitraum_lesen("01.01.2027 - 31.12.2027"), true));
    EXPECT_FALSE(co2_preis_vergleichen("486,20", "0", *zeitraum_lesen("01.01.2025 - 31.12.2025"), true));
}

// § 8 CO2KostAufG: half each in a non-residential building, halved again for a listed one; § 9
// Abs. 2: no split at all. The step stays as the building's classification.
TEST(Heizkosten, Co2RegelDesGebaeudes) {
    const struct {
        const char* text;
        Co2Regel regel;
        bool denkmal;
        double prozent;
        const char* vermieter;
    } faelle[] = {
        {"", Co2Regel::stufen, false, 40, "315,73"},
        {"8", Co2Regel::nichtwohngebaeude, false, 50, "394,67"},
        {"8", Co2Regel::nichtwohngebaeude, true, 25, "197,33"},
        {"9.2", Co2Regel::keine, false, 0, "0,00"},
    };
    for (const auto& f : faelle) {
        ASSERT_EQ(co2_regel_lesen(f.text), f.regel) << f.text;
        const auto z = co2_aufteilen("12060", "400", "789,33", 365, 365, f.denkmal, f.regel);
        ASSERT_TRUE(z.wert) << z.meldung;
        EXPECT_EQ(z.wert->stufe->text, "27 bis unter 32") << f.text;
        EXPECT_EQ(z.wert->vermieter_prozent, f.prozent) << f.text;
        EXPECT_EQ(z.wert->vermieter, f.vermieter) << f.text;
        EXPECT_EQ(addieren(z.wert->vermieter, z.wert->mieter), "789,33") << f.text;
    }
    EXPECT_FALSE(co2_regel_lesen("9"));
}

} // namespace
} // namespace bk

namespace bk {
namespace {

// § 6a Abs. 3 Nr. 5 HeizkostenV: 1800 units last period, 1640 now: −8,9 %; with the degree days
// 3500 (long-term), 3300 and 3600: 1909,1 → 1594,4, −16,5 %, drawn as two bars.
TEST(Heizkosten, VerbrauchGegenVorjahrRohUndWitterungsbereinigt) {
    const struct {
        const char* vorjahr;
        const char* jahr;
        const char* lang;
        const char* aenderung;
        const char* bereinigt; // empty: not adjusted
    } faelle[] = {
        {"1800", "1640", "3500", "−8,9 %", "−16,5 %"},
        {"1000", "1030", "3500", "+3,0 %", "−5,6 %"},
        {"1800", "1640", "", "−8,9 %", ""},
    };
    for (const auto& f : faelle) {
        const auto v = verbrauch_vergleichen(f.vorjahr, f.jahr, f.lang, "3300", "3600");
        ASSERT_TRUE(v) << f.vorjahr;
        EXPECT_EQ(v->aenderung, f.aenderung) << f.vorjahr;
        EXPECT_EQ(v->aenderung_bereinigt, f.bereinigt) << f.vorjahr;
        EXPECT_EQ(v->jahr_bereinigt.has_value(), *f.bereinigt != '\0') << f.vorjahr;
    }
    const auto v = verbrauch_vergleichen("1800", "1640", "3500", "3300", "3600");
    EXPECT_EQ(dezimal_gerundet(*v->vorjahr_bereinigt, 1), "1909,1");
    EXPECT_EQ(dezimal_gerundet(*v->jahr_bereinigt, 1), "1594,4");
    // The larger bar is 30 blocks, the smaller in proportion; a value above 0 shows at least one.
    const auto bloecke = [](const std::string& b) { return b.size() / std::string("▆").size(); };
    EXPECT_EQ(bloecke(balken(*v->vorjahr_bereinigt, *v->vorjahr_bereinigt, 30)), 30u);
    EXPECT_EQ(bloecke(balken(*v->jahr_bereinigt, *v->vorjahr_bereinigt, 30)), 25u);
    EXPECT_EQ(bloecke(balken(0.01, 1000, 30)), 1u);
    EXPECT_EQ(balken(0, 1000, 30), "");
    // Without last period's units there is nothing to compare.
    EXPECT_FALSE(verbrauch_vergleichen("", "1640", "3500", "3300", "3600"));
    EXPECT_FALSE(verbrauch_vergleichen("0", "1640", "3500", "3300", "3600"));
}

} // namespace
} // namespace bk
