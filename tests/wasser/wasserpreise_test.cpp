// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "wasser/wasserpreise.hpp"

#include "modell/berechnung.hpp"

#include <gtest/gtest.h>

#include <map>

namespace bk {
namespace {

using namespace wasserbox;

// The calculator with some boxes filled in, as a user types them.
Wasserpreise rechner(const std::map<int, std::string>& boxen) {
    Wasserpreise w;
    for (const auto& [i, text] : boxen)
        w.setzen(i, text);
    return w;
}

const std::map<int, std::string> warmwasser = {
    {heizwert, "10"},   {brennstoff, "3000"},          {menge_warm, "50"},
    {temperatur, "60"}, {rechnung_brennstoff, "2400"},
};

std::map<int, std::string> mit(std::map<int, std::string> boxen, const std::map<int, std::string>& dazu) {
    for (const auto& [i, text] : dazu)
        boxen[i] = text;
    return boxen;
}

// Text1(2), (7), (9), (10), (11) and the hidden Text2, Text3, Text4.
std::vector<std::string> ergebnisse(const Wasserpreise& w) {
    return {w.box(preis_kalt), w.box(kosten_warmwasser), w.box(erwaermung),    w.box(restkosten),
            w.box(preis_warm), w.brennstoffmenge(),      w.warmwasseranteil(), w.heizanteil()};
}
using E = std::vector<std::string>;

TEST(Wasserpreise, KaltwasserpreisSobaldBeideBoxenZahlenHalten) {
    // One change after the other, and the price after each.
    const struct {
        int box;
        const char* text;
        const char* preis;
    } schritte[] = {
        {menge_kalt, "250", ""},       {rechnung_wasser, "1050,00", "4,20"},
        {menge_kalt, "", "4,20"},      // an empty box stops the computation; the price stays
        {menge_kalt, "2.5", "420,00"}, // the keypad's decimal point, as in every window
        {menge_kalt, "2.500", ""},     // 2,5 or 2500? nothing computed from a guess
        {menge_kalt, "0", ""},         // no price from a zero volume
        {menge_kalt, "100", "10,50"},  {rechnung_wasser, "viel", ""}, // nor from a text that is no number
    };
    Wasserpreise w;
    for (const auto& s : schritte) {
        w.setzen(s.box, s.text);
        EXPECT_EQ(w.box(preis_kalt), s.preis) << s.box << " = \"" << s.text << '"';
    }
}

// "4.200" is 4,20 € or 4200,00 €: the box says so, and the message of "Jetzt errechnen" names it.
TEST(Wasserpreise, MehrdeutigeZahlWirdGenannt) {
    Wasserpreise w = rechner({{menge_kalt, "250"}, {rechnung_wasser, "4.200"}});
    EXPECT_EQ(w.boxfehler(rechnung_wasser), "„4.200“: 4,20 € oder 4200,00 €? Bitte mit Komma schreiben");
    EXPECT_EQ(w.boxfehler(menge_kalt), "");
    EXPECT_EQ(w.box(preis_kalt), "");
    EXPECT_EQ(w.errechnen(),
              "„Gesamt Rechnungsbetrag“: „4.200“: 4,20 € oder 4200,00 €? Bitte mit Komma schreiben");
    w.setzen(rechnung_wasser, "4200");
    EXPECT_EQ(w.boxfehler(rechnung_wasser), "");
    EXPECT_EQ(w.box(preis_kalt), "16,80");
}

TEST(Wasserpreise, VerlassenSchreibtZweiNachkommastellen) {
    const std::pair<std::string, std::string> faelle[] = {
        {"2.5", "2,50"}, {"4,2", "4,20"}, {"-1", "-1,00"},  {"1.234,567", "1234,57"},
        {"", ""},        {"abc", "abc"},  {"12-3", "12-3"}, {"4.200", "4.200"},
    };
    for (const auto& [ein, aus] : faelle) {
        Wasserpreise w = rechner({{heizwert, ein}});
        w.verlassen(heizwert);
        EXPECT_EQ(w.box(heizwert), aus) << ein;
    }
    // The rewritten text is a change like any other.
    Wasserpreise w = rechner({{menge_kalt, "3"}, {rechnung_wasser, "10"}});
    EXPECT_EQ(w.box(preis_kalt), "3,33");
    w.setzen(menge_kalt, "3.");
    w.verlassen(menge_kalt);
    EXPECT_EQ(w.box(menge_kalt), "3,00");
    EXPECT_EQ(w.box(preis_kalt), "3,33");
}

TEST(Wasserpreise, WarmwasserNachDerHeizkostenverordnung) {
    Wasserpreise w = rechner(mit(warmwasser, {{menge_kalt, "250"}, {rechnung_wasser, "1050,00"}}));
    EXPECT_EQ(w.errechnen(), std::nullopt);
    EXPECT_EQ(ergebnisse(w), (E{"4,20", "499,92", "10,00", "1900,08", "14,20", "625", "20,83", "79,17"}));

    // Below 10 °C the shares turn round; nothing is checked.
    w.setzen(temperatur, "5");
    EXPECT_EQ(w.errechnen(), std::nullopt);
    EXPECT_EQ(ergebnisse(w), (E{"4,20", "-49,92", "-1,00", "2449,92", "3,20", "-62,5", "-2,08", "102,08"}));

    // W = 12,125 exactly: the shares round a tie to the even digit (12,12, not 12,13), and
    // the price per m³ comes from the unrounded share (12,50, not 12,49).
    w = rechner({{heizwert, "200"},
                 {brennstoff, "100"},
                 {menge_warm, "97"},
                 {temperatur, "20"},
                 {rechnung_brennstoff, "10000"},
                 {menge_kalt, "100"},
                 {rechnung_wasser, "100"}});
    EXPECT_EQ(w.errechnen(), std::nullopt);
    EXPECT_EQ(ergebnisse(w), (E{"1,00", "1212,00", "12,50", "8788,00", "13,50", "12,125", "12,12", "87,88"}));
}

// Gas billed by its gross calorific value: 1.11 times the fuel for the warm water; the
// roundings stay where they were.
TEST(Wasserpreise, BrennwertFaktor) {
    Wasserpreise w = rechner(warmwasser);
    w.brennwert_setzen(true);
    EXPECT_EQ(w.errechnen(), std::nullopt);
    EXPECT_EQ(w.brennstoffmenge(), "693,75");
    EXPECT_EQ(w.warmwasseranteil(), "23,12"); // 23,125 ties to the even digit
    EXPECT_EQ(w.box(erwaermung), "11,10");
    EXPECT_EQ(w.box(kosten_warmwasser), "554,88");
    EXPECT_EQ(w.box(restkosten), "1845,12");
    w.brennwert_setzen(false);
    EXPECT_EQ(w.errechnen(), std::nullopt);
    EXPECT_EQ(w.box(erwaermung), "10,00");
    EXPECT_EQ(w.box(kosten_warmwasser), "499,92");
    EXPECT_EQ(w.box(restkosten), "1900,08");
}

TEST(Wasserpreise, OhneKaltwasserpreisBleibtDerWarmwasserpreisStehen) {
    Wasserpreise w = rechner(warmwasser);
    EXPECT_EQ(w.errechnen(), std::nullopt);
    EXPECT_EQ(ergebnisse(w), (E{"0", "499,92", "10,00", "1900,08", "", "625", "20,83", "79,17"}));

    // A price of 0 or less leaves the warm-water price as it was.
    w = rechner(mit(warmwasser, {{menge_kalt, "250"}, {rechnung_wasser, "1050"}}));
    w.errechnen();
    EXPECT_EQ(w.box(preis_warm), "14,20");
    w.setzen(rechnung_wasser, "-1050");
    w.setzen(rechnung_brennstoff, "4800");
    EXPECT_EQ(w.errechnen(), std::nullopt);
    EXPECT_EQ(ergebnisse(w), (E{"-4,20", "999,84", "20,00", "3800,16", "14,20", "625", "20,83", "79,17"}));
}

TEST(Wasserpreise, EineLeereWarmwasserangabeAendertNichts) {
    for (const auto& [leer, text] : warmwasser) {
        Wasserpreise w =
            rechner(mit(warmwasser, {{menge_kalt, "250"}, {rechnung_wasser, "1050"}, {leer, ""}}));
        const E vorher = ergebnisse(w);
        EXPECT_EQ(w.errechnen(), std::nullopt) << leer;
        EXPECT_EQ(ergebnisse(w), vorher) << leer;
    }
    // The cold-water price is set to 0 first.
    Wasserpreise w = rechner({{heizwert, "10"}});
    EXPECT_EQ(w.errechnen(), std::nullopt);
    EXPECT_EQ(ergebnisse(w), (E{"0", "", "", "", "", "", "", ""}));
}

TEST(Wasserpreise, UngueltigeAngabenLassenDieAbhaengigenErgebnisseLeer) {
    const std::string keine_zahl = " steht keine Zahl. Bitte tragen Sie dort eine Zahl ein.";
    const std::string null = " darf nicht 0 sein. Bitte tragen Sie dort eine Zahl ungleich 0 ein.";
    const struct {
        std::map<int, std::string> boxen;
        E erwartet;
        std::string meldung;
    } faelle[] = {
        {{{heizwert, "0"}}, {"4,20", "", "", "", "", "", "", ""}, "„Heizwert vom Brennstoff“" + null},
        {{{brennstoff, "0"}}, {"4,20", "", "", "", "", "625", "", ""}, "„Gesamtverbrauch Brennstoff“" + null},
        {{{menge_warm, "0,00"}},
         {"4,20", "0,00", "", "2400,00", "", "0", "0", "100"},
         "„Gesamtverbrauch m³ Warmwasser“" + null},
        {{{temperatur, "warm"}},
         {"4,20", "", "", "", "", "", "", ""},
         "In „Ø Warmwasser Temperatur“" + keine_zahl},
        {{{rechnung_brennstoff, "2400 €"}},
         {"4,20", "", "", "", "", "625", "20,83", "79,17"},
         "In „Gesamt - Rechnung Brennstoff“" + keine_zahl},
        // The first box in the window's order is named.
        {{{brennstoff, "0"}, {heizwert, "x"}},
         {"4,20", "", "", "", "", "", "", ""},
         "In „Heizwert vom Brennstoff“" + keine_zahl},
        {{{menge_kalt, "0"}},
         {"", "499,92", "10,00", "1900,08", "", "625", "20,83", "79,17"},
         "„Gesamt m³ lt. Rechnung“" + null},
        {{{rechnung_wasser, "1.050,00 €"}},
         {"", "499,92", "10,00", "1900,08", "", "625", "20,83", "79,17"},
         "In „Gesamt Rechnungsbetrag“" + keine_zahl},
    };
    for (const auto& fall : faelle) {
        // Results of an earlier computation do not survive next to the new inputs.
        Wasserpreise w = rechner(mit(warmwasser, {{menge_kalt, "250"}, {rechnung_wasser, "1050"}}));
        w.errechnen();
        for (const auto& [i, text] : fall.boxen)
            w.setzen(i, text);
        EXPECT_EQ(w.errechnen(), fall.meldung) << fall.meldung;
        EXPECT_EQ(ergebnisse(w), fall.erwartet) << fall.meldung;
    }
}

TEST(Wasserpreise, KaltwasserfehlerWirdAuchOhneWarmwasserGemeldet) {
    Wasserpreise w = rechner({{menge_kalt, "0"}, {rechnung_wasser, "1050"}});
    EXPECT_EQ(w.errechnen(),
              "„Gesamt m³ lt. Rechnung“ darf nicht 0 sein. Bitte tragen Sie dort eine Zahl ungleich 0 ein.");
    EXPECT_EQ(w.box(preis_kalt), "");
    // One box alone computes nothing and so reports nothing.
    w = rechner({{menge_kalt, "0"}});
    EXPECT_EQ(w.errechnen(), std::nullopt);
    EXPECT_EQ(w.box(preis_kalt), "0");
}

TEST(Wasserpreise, UebertragenSchreibtBeidePreiseInDieMappe) {
    Arbeitsmappe mappe;
    mappe.schreiben(daten(12), "9");
    mappe.schreiben({Name::kalt, 0}, "10");
    mappe.schreiben({Name::warm, 0}, "2");
    Wasserpreise w;
    w.uebertragen(mappe); // before any computation: two empty texts
    EXPECT_EQ(mappe.lesen(daten(12)), "");
    EXPECT_EQ(mappe.lesen({Name::wasserges, 0}), "0,00");

    w = rechner(mit(warmwasser, {{menge_kalt, "250"}, {rechnung_wasser, "1050"}}));
    w.errechnen();
    w.uebertragen(mappe);
    EXPECT_EQ(mappe.lesen(daten(12)), "4,20");
    EXPECT_EQ(mappe.lesen(daten(13)), "14,20");
    EXPECT_EQ(mappe.lesen({Name::wasserges, 0}), "70,40");
    // The bill behind the cold-water price goes with it, for the statement of the costs.
    EXPECT_EQ(mappe.lesen({Name::wasserrechnung, 0}), "1050");
    EXPECT_EQ(mappe.lesen({Name::wasserrechnung, 1}), "250");
    EXPECT_EQ(wasserpreis_der_rechnung(mappe.auswertung()->modell.haus)->text(2), "4,20");
}

} // namespace
} // namespace bk

namespace bk {
namespace {

using namespace wasserbox;

// While the program splits the heating, the calculator's warm-water figures go into the split
// and the warm-water price bills only the water; the tick "im Warmwasserpreis enthalten" keeps
// the price with the heating in it.
TEST(Wasserpreise, UebertragenFuelltDieHeizungsaufteilung) {
    for (const bool im_preis : {false, true}) {
        Arbeitsmappe mappe;
        mappe.schreiben(heizung(Heizangabe::heizung_verteilen), "1");
        if (im_preis) mappe.schreiben(heizung(Heizangabe::warmwasser_enthalten), "1");
        Wasserpreise w;
        for (const auto& [i, text] : std::map<int, std::string>{{heizwert, "10"},
                                                                {brennstoff, "3000"},
                                                                {menge_warm, "50"},
                                                                {temperatur, "60"},
                                                                {rechnung_brennstoff, "2400"},
                                                                {menge_kalt, "250"},
                                                                {rechnung_wasser, "1050"}})
            w.setzen(i, text);
        w.brennwert_setzen(true);
        w.errechnen();
        w.uebertragen(mappe);
        EXPECT_EQ(mappe.lesen(daten(12)), "4,20");
        if (im_preis) {
            EXPECT_EQ(mappe.lesen(daten(13)), w.box(preis_warm));
            EXPECT_EQ(mappe.lesen(heizung(Heizangabe::warmwasser_menge)), "");
            continue;
        }
        EXPECT_EQ(mappe.lesen(daten(13)), "4,20");
        EXPECT_EQ(mappe.lesen(heizung(Heizangabe::warmwasser_aufteilen)), "1");
        EXPECT_EQ(mappe.lesen(heizung(Heizangabe::warmwasser_menge)), "50");
        EXPECT_EQ(mappe.lesen(heizung(Heizangabe::warmwasser_temperatur)), "60");
        EXPECT_EQ(mappe.lesen(heizung(Heizangabe::brennstoff_kwh)), "30000");
        EXPECT_EQ(mappe.lesen(heizung(Heizangabe::brennstoff_kosten)), "2400");
        EXPECT_EQ(mappe.lesen(heizung(Heizangabe::brennwert)), "1");
    }
}

} // namespace
} // namespace bk
