// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "arbeitsmappe/heizabrechnung.hpp"

#include "arbeitsmappe/eingabe.hpp"
#include "arbeitsmappe/mietzeit.hpp"
#include "datei/abrdatei.hpp"
#include "rechnung/heizseite.hpp"
#include "zahlen/dezimal.hpp"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace bk {
namespace {

// Two flats of 80 and 320 m² in a building of 400 m², 10.000 € of heating costs.
class Heizabrechnung : public ::testing::Test {
protected:
    Heizabrechnung() {
        m.schreiben(daten(16), "01.01.2025 - 31.12.2025");
        m.schreiben(daten(0), "400");
        blatt(0, "Anna Alt", "80", "1250");
        blatt(1, "Bernd Berg", "320", "3750");
        m.schreiben(heizung(Heizangabe::heizkosten), "10.000,00");
    }
    void blatt(int k, const char* name, const char* flaeche, const char* einheiten) {
        m.schreiben({Name::mieter1, k}, name);
        m.schreiben({Name::monateM, k}, "12");
        m.schreiben({Name::wf1, k}, flaeche);
        m.schreiben({Name::einheiten, k}, einheiten);
    }
    const std::string& heizrech(int k) const { return m.lesen({Name::heizrech, k}); }

    Arbeitsmappe m;
};

// Only with the tick does the program write the heating bills, and then it keeps them in
// step with every figure they come from; without it the typed bills stay.
TEST_F(Heizabrechnung, HakenMachtDieHeizungsrechnungZurBerechnung) {
    m.schreiben({Name::heizrech, 0}, "999,00");
    m.schreiben({Name::heizrech, 5}, "12,00"); // a sheet without a flat
    EXPECT_EQ(berechnung(m, {Name::heizrech, 0}), Berechnung::eingabe);
    EXPECT_EQ(heizrech(0), "999,00");

    m.schreiben(heizung(Heizangabe::heizung_verteilen), "1");
    EXPECT_EQ(berechnung(m, {Name::heizrech, 0}), Berechnung::nur_anzeige);
    EXPECT_EQ(berechnung(m, {Name::wf1, 0}), Berechnung::eingabe);
    EXPECT_EQ(heizrech(0), "2350,00");
    EXPECT_EQ(heizrech(1), "7650,00");
    EXPECT_EQ(heizrech(5), "");
    EXPECT_EQ(m.lesen({Name::gesamtmieter, 0}), "2350,00");

    // Units, area, costs and the heated area each recompute every bill.
    m.schreiben({Name::einheiten, 1}, "8750");
    EXPECT_EQ(heizrech(0), "1475,00"); // 600 + 7000 × 1250 / 10000
    m.schreiben({Name::wf1, 1}, "220");
    EXPECT_EQ(heizrech(1), "7775,00"); // 1650 + 6125; 100 m² stay with the landlord
    m.schreiben(heizung(Heizangabe::beheizte_flaeche), "300");
    EXPECT_EQ(heizrech(0), "1675,00"); // 3000 × 80 / 300 + 875
    m.schreiben(heizung(Heizangabe::heizkosten), "20.000,00");
    EXPECT_EQ(heizrech(0), "3350,00");

    m.schreiben(heizung(Heizangabe::heizung_verteilen), "");
    EXPECT_EQ(berechnung(m, {Name::heizrech, 0}), Berechnung::eingabe);
    m.schreiben({Name::einheiten, 1}, "3750");
    EXPECT_EQ(heizrech(0), "3350,00");
}

// Figures that cannot be split name the field and the sheet, and leave the bills alone.
TEST_F(Heizabrechnung, FalscheAngabenLassenDieRechnungenStehen) {
    m.schreiben(heizung(Heizangabe::heizung_verteilen), "1");
    ASSERT_EQ(heizrech(0), "2350,00");
    const struct {
        FeldId feld;
        const char* text;
        const char* meldung;
    } faelle[] = {
        {heizung(Heizangabe::heizkosten), "", "„Heizkosten €“"},
        {heizung(Heizangabe::heizkosten), "0", "„Heizkosten €“"},
        {heizung(Heizangabe::verbrauchsanteil), "80", "zwischen 50 und 70 %"},
        {heizung(Heizangabe::beheizte_flaeche), "null", "„beheizte Fläche m²“"},
        {{Name::einheiten, 1}, "viele", "Tab 1 (Bernd Berg): In „Verbrauchseinheiten“ steht keine Zahl."},
        {{Name::einheiten, 1},
         "-3",
         "Tab 1 (Bernd Berg): Die Verbrauchseinheiten dürfen nicht negativ sein."},
        {{Name::wf1, 0}, "achtzig", "Tab 0 (Anna Alt): In „Wohnfläche m²“"},
        {heizung(Heizangabe::warmwasser_enthalten), "1", "„davon Warmwasser €“"},
        {{Name::auszug, 0}, "31.02.2025", "Tab 0 (Anna Alt): Auszug „31.02.2025“ ist kein Datum"},
    };
    for (const auto& f : faelle) {
        const std::string vorher = m.lesen(f.feld);
        m.schreiben(f.feld, f.text);
        const Heizungsstand stand = heizungsabrechnung(m);
        EXPECT_FALSE(stand.ergebnis.wert) << f.meldung;
        EXPECT_NE(stand.ergebnis.meldung.find(f.meldung), std::string::npos) << stand.ergebnis.meldung;
        EXPECT_EQ(heizrech(0), "2350,00") << f.meldung;
        EXPECT_EQ(heizseite_erstellen(m, 0), "") << f.meldung;
        m.schreiben(f.feld, vorher);
        EXPECT_TRUE(heizungsabrechnung(m).ergebnis.wert) << f.meldung;
    }
    // No units at all cannot be split by consumption.
    m.schreiben({Name::einheiten, 0}, "0");
    m.schreiben({Name::einheiten, 1}, "0");
    EXPECT_NE(heizungsabrechnung(m).ergebnis.meldung.find("Verbrauchseinheiten gesamt"), std::string::npos);
}

// Units and kilograms are read as every number: "1.250" is 1,25 or 1250, and the split computes
// nothing from it until the user says which; "1250" and "1.250,0" are a thousand and a quarter.
TEST_F(Heizabrechnung, MehrdeutigeEinheitenUndKilogramm) {
    m.schreiben({Name::einheiten, 0}, "");
    m.schreiben({Name::einheiten, 1}, "");
    tippen(m, {Name::einheiten, 0}, "1.250");
    tippen(m, {Name::einheiten, 1}, "3750");
    tippen(m, heizung(Heizangabe::co2_ausstoss), "12.060");
    m.schreiben(heizung(Heizangabe::co2_kosten), "789,33");
    feld_verlassen(m, {Name::einheiten, 0});
    EXPECT_EQ(m.lesen({Name::einheiten, 0}), "1.250"); // left as typed: only the user can decide
    m.schreiben(heizung(Heizangabe::heizung_verteilen), "1");
    EXPECT_EQ(heizungsabrechnung(m).ergebnis.meldung,
              "„12.060“: 12,06 kg oder 12060 kg? Bitte mit Komma schreiben");
    EXPECT_EQ(heizrech(0), ""); // nothing computed from a guess
    m.schreiben(heizung(Heizangabe::co2_ausstoss), "12060");
    EXPECT_EQ(heizungsabrechnung(m).ergebnis.meldung,
              "Tab 0 (Anna Alt): „1.250“: 1,25 oder 1250? Bitte mit Komma schreiben");
    m.schreiben({Name::einheiten, 0}, "1.250,0");
    EXPECT_EQ(heizrech(0), "2275,81"); // 581,06 + 1694,75 after the landlord's 315,73 of CO2
    const Heizungsstand stand = heizungsabrechnung(m);
    EXPECT_EQ(stand.ergebnis.wert->co2.kg_je_m2, "30,2");
}

// A change of tenant on 30.06.: each sheet bears the degree-day part of the flat's area
// share and its own units; the warm water billed in its price is taken out first.
TEST_F(Heizabrechnung, MieterwechselUndWarmwasser) {
    m.schreiben({Name::auszug, 0}, "30.06.2025");
    blatt(2, "Carla Neu", "80", "0");
    m.schreiben({Name::einzug, 2}, "01.07.2025");
    m.schreiben(heizung(Heizangabe::heizung_verteilen), "1");
    EXPECT_EQ(heizrech(0), "2100,00"); // 350,00 + 1750,00
    EXPECT_EQ(heizrech(2), "250,00");
    const Heizungsstand stand = heizungsabrechnung(m);
    const Heizungsabrechnung& h = *stand.ergebnis.wert;
    EXPECT_EQ(h.blaetter[0]->gradtage, "583,3");
    EXPECT_EQ(h.vermieter, "0,00");
    EXPECT_EQ(h.rundung, "0,00");

    m.schreiben(heizung(Heizangabe::warmwasser_enthalten), "1");
    m.schreiben(heizung(Heizangabe::warmwasser_kosten), "1.000,00");
    EXPECT_EQ(heizungsabrechnung(m).ergebnis.wert->verteilt, "9000,00");
    EXPECT_EQ(heizrech(1), "6885,00"); // 2160 + 4725
}

// While the warm water is split with the heating, a typed m³ of warm water is a new heating bill.
TEST_F(Heizabrechnung, WarmwasserMengeAendertDieHeizungsrechnung) {
    m.schreiben(heizung(Heizangabe::heizung_verteilen), "1");
    m.schreiben({Name::warm, 0}, "30");
    m.schreiben({Name::warm, 1}, "70");
    for (const auto& [a, text] :
         std::vector<std::pair<Heizangabe, const char*>>{{Heizangabe::warmwasser_menge, "80"},
                                                         {Heizangabe::warmwasser_temperatur, "60"},
                                                         {Heizangabe::brennstoff_kwh, "30000"},
                                                         {Heizangabe::brennstoff_kosten, "3000"}})
        m.schreiben(heizung(a), text);
    EXPECT_EQ(heizrech(0), "2350,00"); // the tick is clear: the heating alone
    m.schreiben(heizung(Heizangabe::warmwasser_aufteilen), "1");
    // 9000,00 € of heating: 540,00 + 1575,00; warm water 60,00 + 210,00.
    EXPECT_EQ(heizrech(0), "2385,00");
    m.schreiben({Name::warm, 0}, "130");
    // 700,00 × 130/200 = 455,00 by m³.
    EXPECT_EQ(heizrech(0), "2630,00");
}

// The split survives saving: the bills stand in lines 1 to 502 for the Windows program, the
// figures in the extension block; loading computes the same bills.
TEST_F(Heizabrechnung, DateiBehaeltAngabenUndRechnungen) {
    m.schreiben(heizung(Heizangabe::co2_kosten), "789,33");
    m.schreiben(heizung(Heizangabe::co2_ausstoss), "12060");
    m.schreiben(heizung(Heizangabe::denkmalschutz), "1");
    m.schreiben(heizung(Heizangabe::heizung_verteilen), "1");
    const std::string inhalt = abr_inhalt(m);
    const auto block = inhalt.find("Zusatzangaben 1\r\n");
    ASSERT_NE(block, std::string::npos);
    EXPECT_NE(inhalt.find("\r\n" + heizrech(0) + "\r\n"), std::string::npos);
    EXPECT_LT(inhalt.find("\r\n" + heizrech(0) + "\r\n"), block);
    EXPECT_NE(inhalt.find("heizung(6)=1\r\nheizung(9)=1\r\n", block), std::string::npos);

    Arbeitsmappe geladen;
    ASSERT_FALSE(abr_laden_aus(geladen, inhalt).fehler);
    EXPECT_EQ(abr_inhalt(geladen), inhalt);
    EXPECT_EQ(geladen.lesen({Name::heizrech, 1}), heizrech(1));
    EXPECT_EQ(heizungsabrechnung(geladen).ergebnis.wert->co2.vermieter, "157,87");
}

using Angaben = std::vector<std::pair<FeldId, const char*>>;

FeldId f(Name n, int i) {
    return {n, i};
}
FeldId h(Heizangabe a) {
    return heizung(a);
}

// The parts of the split add up to the heating costs, the rounding named; the warm water
// taken out first counts as a part of its own.
TEST(Heizungsbilanz, BilanzErgibtDieHeizkosten) {
    const struct {
        const char* fall;
        Angaben angaben;
        const char *mieter, *vermieter, *warmwasser, *rundung, *summe;
    } faelle[] = {
        {"70/30",
         {{daten(0), "400"},
          {h(Heizangabe::heizkosten), "10.000,00"},
          {f(Name::mieter1, 0), "Mieter 0"},
          {f(Name::monateM, 0), "12"},
          {f(Name::wf1, 0), "80"},
          {f(Name::einheiten, 0), "1250"},
          {f(Name::mieter1, 1), "Mieter 1"},
          {f(Name::monateM, 1), "12"},
          {f(Name::wf1, 1), "320"},
          {f(Name::einheiten, 1), "3750"}},
         "10000,00",
         "0,00",
         "0,00",
         "0,00",
         "10000,00"},
        {"drei gleiche Wohnungen",
         {{daten(0), "150"},
          {h(Heizangabe::heizkosten), "100"},
          {f(Name::mieter1, 0), "Mieter 0"},
          {f(Name::monateM, 0), "12"},
          {f(Name::wf1, 0), "50"},
          {f(Name::einheiten, 0), "1"},
          {f(Name::mieter1, 1), "Mieter 1"},
          {f(Name::monateM, 1), "12"},
          {f(Name::wf1, 1), "50"},
          {f(Name::einheiten, 1), "1"},
          {f(Name::mieter1, 2), "Mieter 2"},
          {f(Name::monateM, 2), "12"},
          {f(Name::wf1, 2), "50"},
          {f(Name::einheiten, 2), "1"}},
         "99,99",
         "0,00",
         "0,00",
         "0,01",
         "100,00"},
        {"Warmwasser im Warmwasserpreis",
         {{daten(0), "400"},
          {h(Heizangabe::heizkosten), "10000"},
          {h(Heizangabe::warmwasser_enthalten), "1"},
          {h(Heizangabe::warmwasser_kosten), "1000"},
          {f(Name::mieter1, 0), "Mieter 0"},
          {f(Name::monateM, 0), "12"},
          {f(Name::wf1, 0), "80"},
          {f(Name::einheiten, 0), "1250"},
          {f(Name::mieter1, 1), "Mieter 1"},
          {f(Name::monateM, 1), "12"},
          {f(Name::wf1, 1), "320"},
          {f(Name::einheiten, 1), "3750"}},
         "9000,00",
         "0,00",
         "1000,00",
         "0,00",
         "10000,00"},
        {"CO2 und leere Fläche beim Vermieter",
         {{h(Heizangabe::beheizte_flaeche), "400"},
          {daten(0), "400"},
          {h(Heizangabe::heizkosten), "10.000,01"},
          {h(Heizangabe::co2_kosten), "789,33"},
          {h(Heizangabe::co2_ausstoss), "12060"},
          {f(Name::mieter1, 0), "Mieter 0"},
          {f(Name::monateM, 0), "12"},
          {f(Name::wf1, 0), "80"},
          {f(Name::einheiten, 0), "1250"},
          {f(Name::mieter1, 1), "Mieter 1"},
          {f(Name::monateM, 1), "12"},
          {f(Name::wf1, 1), "120"},
          {f(Name::einheiten, 1), "2000"},
          {f(Name::mieter1, 5), "Mieter 5"},
          {f(Name::monateM, 5), "12"},
          {f(Name::wf1, 5), "150"},
          {f(Name::einheiten, 5), "1750"}},
         "9321,13",
         "678,89",
         "0,00",
         "-0,01",
         "10000,01"},
        // A flat on a sheet without a tenant is vacancy: its part is the landlord's.
        {"Wohnung ohne Mieter",
         {{h(Heizangabe::beheizte_flaeche), "100"},
          {h(Heizangabe::heizkosten), "1000"},
          {f(Name::mieter1, 0), "A"},
          {f(Name::monateM, 0), "12"},
          {f(Name::wf1, 0), "50"},
          {f(Name::einheiten, 0), "3000"},
          {f(Name::Bez, 1), "Wohnung 2"},
          {f(Name::wf1, 1), "50"},
          {f(Name::einheiten, 1), "1000"}},
         "675,00",
         "325,00",
         "0,00",
         "0,00",
         "1000,00"},
    };
    for (const auto& fall : faelle) {
        Arbeitsmappe mappe;
        for (const auto& [feld, text] : fall.angaben)
            mappe.schreiben(feld, text);
        const Heizungsstand stand = heizungsabrechnung(mappe);
        const auto b = heizungsbilanz(stand);
        ASSERT_TRUE(b) << fall.fall << ": " << stand.ergebnis.meldung;
        EXPECT_EQ(b->mieter, fall.mieter) << fall.fall;
        EXPECT_EQ(b->vermieter, fall.vermieter) << fall.fall;
        EXPECT_EQ(b->warmwasser, fall.warmwasser) << fall.fall;
        EXPECT_EQ(b->rundung, fall.rundung) << fall.fall;
        EXPECT_EQ(b->summe, fall.summe) << fall.fall;
    }
}

// While the split cannot be computed there is nothing to add up.
TEST(Heizungsbilanz, OhneErgebnisKeineBilanz) {
    Arbeitsmappe mappe;
    mappe.schreiben(daten(0), "400");
    mappe.schreiben(f(Name::wf1, 0), "80");
    mappe.schreiben(f(Name::einheiten, 0), "10");
    mappe.schreiben(h(Heizangabe::heizkosten), "1000");
    mappe.schreiben(h(Heizangabe::verbrauchsanteil), "80");
    const Heizungsstand stand = heizungsabrechnung(mappe);
    EXPECT_FALSE(heizungsbilanz(stand));
    EXPECT_NE(stand.ergebnis.meldung.find("zwischen 50 und 70 %"), std::string::npos);
}

// A sheet shares the heating when it has an area or units; only then is it checked.
TEST(Heizungsbilanz, WohnungHatFlaecheOderEinheiten) {
    Arbeitsmappe mappe;
    mappe.schreiben(f(Name::wf1, 2), "60");
    mappe.schreiben(f(Name::einheiten, 4), "0");
    mappe.schreiben(f(Name::mieter1, 7), "Nur ein Name");
    for (int k = 0; k <= letzter_tab; ++k)
        EXPECT_EQ(hat_wohnung(mappe, k), k == 2 || k == 4) << k;
}

} // namespace
} // namespace bk

namespace bk {
namespace {

// Every number field reads a text alike, as the area share does: "1.250" is 1,25 (and reported as
// ambiguous), "1.234,56" is 1234,56, whatever the field.
TEST(EineLesartJeFeld, JedesFeldLiestGleich) {
    const Name zahlenfelder[] = {Name::wf1,        Name::sonstM,    Name::frei,
                                 Name::monateM,    Name::heizrech,  Name::voraus,
                                 Name::monateneb,  Name::MVheiz,    Name::monateheiz,
                                 Name::uhrenkalt,  Name::uhrpreisk, Name::uhrenwarm,
                                 Name::uhrpreisw,  Name::kalt,      Name::warm,
                                 Name::wasserrech, Name::einheiten, Name::vorjahr_einheiten};
    for (const Name n : zahlenfelder) {
        EXPECT_EQ(feldzahl({n, 3}, "1.250"), 1.25) << feldname(n);
        EXPECT_EQ(feldzahl({n, 3}, "1.250"), zahlwert("1.250")) << feldname(n);
        EXPECT_EQ(feldzahl({n, 3}, "1.234,56"), 1234.56) << feldname(n);
        EXPECT_EQ(feldzahl({n, 3}, "12abc"), std::nullopt) << feldname(n);
    }
    for (const Heizangabe a : {Heizangabe::heizkosten, Heizangabe::co2_kosten, Heizangabe::co2_ausstoss,
                               Heizangabe::beheizte_flaeche, Heizangabe::verbrauchsanteil,
                               Heizangabe::warmwasser_kosten, Heizangabe::brennstoff_kwh})
        EXPECT_EQ(feldzahl(heizung(a), "1.250"), 1.25) << static_cast<int>(a);
    EXPECT_EQ(feldzahl(daten(0), "1.250"), 1.25);

    // The same area in the area share and in the heating split: 1,25 m² in both.
    Arbeitsmappe m;
    for (const auto& [feld, text] : {std::pair{daten(0), "100"},
                                     {heizung(Heizangabe::heizkosten), "1000"},
                                     {f(Name::mieter1, 0), "Mieterin"},
                                     {f(Name::monateM, 0), "12"},
                                     {f(Name::wf1, 0), "1,25"},
                                     {f(Name::einheiten, 0), "1250"},
                                     {f(Name::mieter1, 1), "Mieter"},
                                     {f(Name::monateM, 1), "12"},
                                     {f(Name::wf1, 1), "98,75"},
                                     {f(Name::einheiten, 1), "3750"},
                                     {heizung(Heizangabe::heizung_verteilen), "1"}})
        m.schreiben(feld, text);
    EXPECT_EQ(m.lesen(f(Name::proz1, 0)), "1,25");
    const Heizungsstand stand = heizungsabrechnung(m);
    ASSERT_TRUE(stand.ergebnis.wert) << stand.ergebnis.meldung;
    EXPECT_EQ(stand.ergebnis.wert->blaetter[0]->flaeche, "3,75");     // 300 × 1,25 ÷ 100
    EXPECT_EQ(stand.ergebnis.wert->blaetter[0]->verbrauch, "175,00"); // 700 × 1250 ÷ 5000
    EXPECT_EQ(m.lesen(f(Name::heizrech, 0)), "178,75");
}

} // namespace
} // namespace bk

namespace bk {
namespace {

// A flat without a tenant: the vacancy names its heating part as the landlord's, and it gets no
// heating bill of its own.
TEST(EineLesartJeFeld, LeereWohnungImLeerstand) {
    Arbeitsmappe m;
    for (const auto& [feld, text] : {std::pair{daten(16), "01.01.2025 - 31.12.2025"},
                                     {heizung(Heizangabe::heizkosten), "1000"},
                                     {heizung(Heizangabe::beheizte_flaeche), "100"},
                                     {f(Name::mieter1, 0), "A"},
                                     {f(Name::monateM, 0), "12"},
                                     {f(Name::Bez, 0), "Wohnung 1"},
                                     {f(Name::wf1, 0), "50"},
                                     {f(Name::einheiten, 0), "3000"},
                                     {f(Name::Bez, 1), "Wohnung 2"},
                                     {f(Name::wf1, 1), "50"},
                                     {f(Name::einheiten, 1), "1000"}})
        m.schreiben(feld, text);
    EXPECT_EQ(leerstand_text(leerstand(m)), "Wohnung 2: 01.01.2025 - 31.12.2025, 365 Tage, 0,00 €\n");
    m.schreiben(heizung(Heizangabe::heizung_verteilen), "1");
    EXPECT_EQ(
        leerstand_text(leerstand(m)),
        "Wohnung 2: 01.01.2025 - 31.12.2025, 365 Tage, 0,00 €\nWohnung 2: Heizkosten 325,00 € (Vermieter)\n");
    EXPECT_EQ(m.lesen(f(Name::heizrech, 0)), "675,00");
    EXPECT_EQ(m.lesen(f(Name::heizrech, 1)), "");
    EXPECT_EQ(heizseite_erstellen(m, 1), "");
    // A tenant's name without months or dates rents none of the period: still vacant.
    m.schreiben(f(Name::mieter1, 1), "B");
    EXPECT_EQ(m.lesen(f(Name::heizrech, 1)), "");
    EXPECT_EQ(
        leerstand_text(leerstand(m)),
        "Wohnung 2: 01.01.2025 - 31.12.2025, 365 Tage, 0,00 €\nWohnung 2: Heizkosten 325,00 € (Vermieter)\n");
    m.schreiben(f(Name::monateM, 1), "0");
    EXPECT_EQ(m.lesen(f(Name::heizrech, 1)), "");
    // The tenant rents the whole year: the flat is let, and billed.
    m.schreiben(f(Name::monateM, 1), "12");
    EXPECT_EQ(m.lesen(f(Name::heizrech, 1)), "325,00");
    EXPECT_EQ(leerstand_text(leerstand(m)), "Kein Leerstand.\n");
}

} // namespace
} // namespace bk
