// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "arbeitsmappe/eingabe.hpp"

#include <gtest/gtest.h>

namespace bk {
namespace {

FeldId f(Name n, int i) {
    return {n, i};
}

TEST(Tastenfilter, LaesstNurZahlzeichenDurch) {
    const Taste komma{U','};
    const struct {
        char32_t ein;
        const char* text;
        std::optional<Taste> aus;
    } faelle[] = {
        {U'7', "", Taste{U'7'}},
        {U'.', "1", Taste{U'.'}}, // stays a point until the field is left: "1.480" asks
        {U',', "1", komma},
        {U'-', "", Taste{U'-'}},
        {U'-', "-5", Taste{U'-'}},
        {ruecktaste, "1,5", Taste{ruecktaste}},
        {U',', "1,5", std::nullopt},
        {U'.', "1,5", std::nullopt},
        {U'a', "", std::nullopt},
        {U' ', "", std::nullopt},
        {U'+', "", std::nullopt},
        {U':', "", std::nullopt},
        {U'€', "", std::nullopt},
        {3, "", std::nullopt}, // Ctrl+C as a character
        {22, "", std::nullopt},
        // Thousands points before the comma part.
        {U',', "1.234", komma},
        {U'.', "1.234", Taste{U'.'}},
        {U'.', "1,234", std::nullopt},
        {U',', "1,234", std::nullopt},
        {U'5', "1.234", Taste{U'5'}},
        {U',', "1.5", std::nullopt}, // after a decimal point no comma, and no second point
        {U'.', "1.5", std::nullopt},
        {U',', "1.2345", std::nullopt},
        {U',', "-12.000.000", komma},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(tastenfilter(f(Name::kalt, 0), fall.ein, fall.text), fall.aus)
            << static_cast<unsigned>(fall.ein) << " in \"" << fall.text << '"';
    }
}

// Persons are counted whole from 0: their boxes take digits only, no sign and no comma.
TEST(Tastenfilter, PersonenNurZiffern) {
    for (const Name n : {Name::personen, Name::personen_neu}) {
        for (const int i : {0, 15}) {
            EXPECT_EQ(tastenfilter(f(n, i), U'3', ""), Taste{U'3'});
            EXPECT_EQ(tastenfilter(f(n, i), ruecktaste, "3"), Taste{ruecktaste});
            for (const char32_t zeichen : {U'-', U',', U'.', U'+'})
                EXPECT_EQ(tastenfilter(f(n, i), zeichen, "3"), std::nullopt)
                    << static_cast<unsigned>(zeichen);
        }
    }
    // Other number fields keep their sign.
    EXPECT_EQ(tastenfilter(f(Name::wf1, 0), U'-', ""), Taste{U'-'});
}

TEST(Tippen, PunkteBleibenBisDerSinnKlarIst) {
    const struct {
        Name name;
        const char* getippt;
        const char* text;
        const char* verlassen;
    } faelle[] = {
        {Name::sonstM, "1.234,56", "1.234,56", "1234,56"},
        {Name::sonstM, "1.234.567,89", "1.234.567,89", "1234567,89"},
        {Name::sonstM, "-12.000,5", "-12.000,5", "-12000,50"},
        {Name::wf1, "1.234,5", "1.234,5", "1234,5"}, // not normalised, but the file keeps no points
        {Name::sonstM, "12,50.", "12,50", "12,50"},
        {Name::sonstM, "0,125,", "0,125", "0,13"},
        // A thousands point or the keypad's decimal point: only the user can say, so it stays.
        {Name::sonstM, "1.234", "1.234", "1.234"},
        {Name::wf1, "72.500", "72.500", "72.500"},
        {Name::kalt, "1.5", "1.5", "1,50"},
        {Name::wf1, "72.5", "72.5", "72,5"},
        {Name::monateM, "8.5", "8.5", "8,5"},
    };
    for (const auto& fall : faelle) {
        Arbeitsmappe mappe;
        const FeldId feld = f(fall.name, 0);
        tippen(mappe, feld, fall.getippt);
        EXPECT_EQ(mappe.lesen(feld), fall.text) << fall.getippt;
        feld_verlassen(mappe, feld);
        EXPECT_EQ(mappe.lesen(feld), fall.verlassen) << fall.getippt;
    }
}

TEST(Tastenfilter, MitgliederUndFreitextfelder) {
    for (const FeldId feld : {daten(0),
                              daten(13),
                              daten(23),
                              daten(27),
                              f(Name::wf1, 15),
                              f(Name::monateM, 0),
                              f(Name::monateneb, 1),
                              f(Name::monateheiz, 2),
                              f(Name::uhrenkalt, 3),
                              f(Name::uhrenwarm, 4),
                              f(Name::heizrech, 5),
                              f(Name::wasserrech, 6),
                              f(Name::sonstM, 7),
                              f(Name::frei, 8),
                              f(Name::voraus, 9),
                              f(Name::MVheiz, 10),
                              f(Name::uhrpreisk, 11),
                              f(Name::uhrpreisw, 12),
                              f(Name::kalt, 13),
                              f(Name::warm, 14)})
        EXPECT_FALSE(tastenfilter(feld, U'x', "")) << feld_text(feld);
    for (const FeldId feld : {daten(16), daten(17), daten(19), daten(21), sonstige(0), f(Name::mieter1, 0),
                              f(Name::Bez, 0), f(Name::Text2, 0), f(Name::Text4, 0), f(Name::Text5, 0),
                              f(Name::Text6, 0), f(Name::gesamtmieter, 0)})
        EXPECT_EQ(tastenfilter(feld, U'x', ""), Taste{U'x'}) << feld_text(feld);
}

TEST(Tippen, PunktWirdKommaUndVerlassenNormalisiert) {
    Arbeitsmappe mappe;
    tippen(mappe, f(Name::kalt, 0), "1.5,.x");
    EXPECT_EQ(mappe.lesen(f(Name::kalt, 0)), "1.5"); // the point becomes a comma on leaving
    feld_verlassen(mappe, f(Name::kalt, 0));
    EXPECT_EQ(mappe.lesen(f(Name::kalt, 0)), "1,50");
    tippen(mappe, f(Name::kalt, 0), "\b\b");
    EXPECT_EQ(mappe.lesen(f(Name::kalt, 0)), "1,");
    tippen(mappe, daten(16), "01.01. - 31.12.");
    EXPECT_EQ(mappe.lesen(daten(16)), "01.01. - 31.12.");
    tippen(mappe, daten(17), "DE12 ÄÖ");
    EXPECT_EQ(mappe.lesen(daten(17)), "DE12 ÄÖ");
}

TEST(Verlassen, NurNormalisierteFelder) {
    const struct {
        Name name;
        const char* getippt;
        const char* danach;
    } faelle[] = {
        {Name::sonstM, "-5", "-5,00"},       {Name::wf1, "-5", "-5"},       {Name::voraus, ",", ","},
        {Name::frei, "12-3", "12-3"},        {Name::heizrech, "7", "7,00"}, {Name::warm, "5-", "-5,00"},
        {Name::wasserrech, "80,5", "80,50"}, {Name::monateM, "7", "7"},     {Name::mieter1, "7", "7"},
    };
    for (const auto& fall : faelle) {
        Arbeitsmappe mappe;
        mappe.schreiben(f(fall.name, 0), fall.getippt);
        feld_verlassen(mappe, f(fall.name, 0));
        EXPECT_EQ(mappe.lesen(f(fall.name, 0)), fall.danach) << name_text(fall.name);
    }
}

// A box shows a computed amount to the cent; the field keeps its places for the Windows version.
// A typed amount is shown as typed until the field is left.
TEST(Anzeige, BerechneteBetraegeMitZweiNachkommastellen) {
    const struct {
        FeldId feld;
        const char* text;
        const char* angezeigt;
    } faelle[] = {
        {f(Name::Anteil, 0), "130,086667", "130,09"},
        {f(Name::Anteil, 1), "104,9", "104,90"},
        {f(Name::Anteil, 2), "", ""},
        {f(Name::WUges, 3), "4200,00", "4200,00"},
        {daten(15), "12,5", "12,50"},
        {f(Name::monateM, 0), "8,975342", "8,975342"},
        {f(Name::proz1, 0), "25,5", "25,5"},
        {f(Name::heizrech, 0), "1010", "1010"},
        {f(Name::Anteil, 4), "abc", "abc"},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(anzeigetext(fall.feld, fall.text), fall.angezeigt) << feld_text(fall.feld);
}

// A limited free text says how many characters still fit, a cost caption as the invoice prints it.
TEST(Zeichenplatz, FreitexteMitGrenze) {
    const struct {
        FeldId feld;
        const char* text;
        const char* platz;
    } faelle[] = {
        {sonstige(0), "", "Noch 16 von 16 Zeichen frei."},
        {sonstige(3), "Treppenhaus", "Noch 5 von 16 Zeichen frei."},
        {sonstige(13), "Müllabfuhr", "Noch 6 von 16 Zeichen frei."},
        {sonstige(1), "Treppenhausreini", "Alle 16 Zeichen belegt; mehr fasst das Feld nicht."},
        {daten(21), "Anna", "Noch 26 von 30 Zeichen frei."},
        {f(Name::Text5, 2), "", "Noch 60 von 60 Zeichen frei."},
        {f(Name::Text2, 1), "frei", ""},
        {f(Name::einzug, 0), "01.06.", ""},
        {f(Name::wf1, 0), "58", ""},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(zeichenplatz(fall.feld, fall.text), fall.platz) << feld_text(fall.feld) << " " << fall.text;
    EXPECT_EQ(zeichengrenze(sonstige(5)), "Höchstens 16 Zeichen.");
    EXPECT_EQ(zeichengrenze(f(Name::einzug, 0)), "");
}

TEST(Verlassen, WasserpreisLaeuftMitGleichemErgebnisDurch) {
    Arbeitsmappe mappe;
    mappe.schreiben(f(Name::kalt, 0), "10");
    mappe.schreiben(daten(12), "2,1");
    std::vector<std::string> gemeldet;
    auto abo = mappe.beobachten([&](FeldId feld) { gemeldet.push_back(feld_text(feld)); });
    feld_verlassen(mappe, daten(12));
    EXPECT_EQ(mappe.lesen(daten(12)), "2,10");
    EXPECT_EQ(gemeldet, std::vector<std::string>{"daten(12)"});
    EXPECT_EQ(mappe.lesen(f(Name::wasserges, 0)), "21,00");
}

} // namespace
} // namespace bk
