// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "rechnung/aufstellung.hpp"

#include "datei/abrdatei.hpp"
#include "rechnung/rechnung.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace bk {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

Arbeitsmappe beispiel() {
    Arbeitsmappe m;
    EXPECT_EQ(abr_laden(m, std::string(BK_BEISPIELE) + "/beispiel.abr").fehler, std::nullopt);
    return m;
}

// The sample's first tenant, all lines by living area: the sum, the yearly share as a
// calculation, the water as calculations that add up to the invoice's water costs.
TEST(Aufstellung, BeispielBlatt0RechnetJedenBetragVor) {
    Arbeitsmappe m = beispiel();
    m.schreiben({Name::wasserrechnung, 0}, "1704,50");
    m.schreiben({Name::wasserrechnung, 1}, "350");
    const std::string seite = aufstellung_erstellen(m, 0);
    for (const char* zeile : {
             "        Aufstellung der Kosten\r\n",
             "        Summe der Kosten                 9004,67 €      1573,08 €\r\n",
             "        Ihr Anteil 17,47 % = 131,09 € pro Monat × 12 Monate = 1573,08 €\r\n",
             "        Wasserrechnung des Hauses 1704,50 € für 350 m³ = 4,87 €/m³\r\n",
             // 187,008 + 172,735 = 359,743 is rounded once by the invoice: 359,74 + 29,40 = 389,14,
             // while the printed parts add up to 389,15.
             "        Kaltwasser 38,40 m³ × 4,87 € = 187,01 €\r\n",
             "        Warmwasser 17,90 m³ × 9,65 € = 172,74 €\r\n",
             "        Wasseruhren kalt 1 × 1,10 € × 12 Monate = 13,20 €\r\n",
             "        Wasseruhren warm 1 × 1,35 € × 12 Monate = 16,20 €\r\n",
             "        Rundung −0,01 €\r\n",
             "        Ihre Wasserkosten 389,14 €\r\n",
         }) {
        EXPECT_THAT(seite, HasSubstr(zeile));
    }
    // Every area line is its printed calculation, 17,47 % of the line (612,40 × 17,47 % = 106,99,
    // 1236,00 × 17,47 % = 215,93); the lines add up to 1573,04, the invoice's area part is 1573,08.
    for (const char* zeile : {
             "        Grundsteuer                       612,40 €       106,99 €\r\n"
             "          17,47 % von 612,40 € (72,5 von 415 m²)\r\n",
             "        Müllabfuhr                       1236,00 €       215,93 €\r\n"
             "          17,47 % von 1236,00 € (72,5 von 415 m²)\r\n",
             "        Rundung                                           −0,04 €\r\n"
             "        ------------------------------------------------------------\r\n"
             "        Summe der Kosten                 9004,67 €      1573,08 €\r\n",
         }) {
        EXPECT_THAT(seite, HasSubstr(zeile));
    }
}

// The water part of the page: every amount to the cent, and the printed lines add up to the
// printed water costs, with one rounding line where the invoice rounds the unrounded sum.
TEST(Aufstellung, WasserzeilenErgebenDieWasserkosten) {
    struct Fall {
        const char *kalt, *warm;
        std::vector<const char*> zeilen, ohne;
    };
    const Fall faelle[] = {
        // 187,008 + 330,5125 = 517,5205: the rounded parts 187,01 + 330,51 already make 517,52.
        {"38,40",
         "34,25",
         {"Kaltwasser 38,40 m³ × 4,87 € = 187,01 €\r\n", "Warmwasser 34,25 m³ × 9,65 € = 330,51 €\r\n",
          "Wasseruhren warm 1 × 1,35 € × 12 Monate = 16,20 €\r\n", "Ihre Wasserkosten 546,92 €\r\n"},
         {"187,008", "330,5125", "Rundung −", "Rundung +"}},
        // 4,87 × 10,5 = 51,135 and 9,65 × 10,5 = 101,325: 152,46 + 29,40 = 181,86 against the parts' 181,87.
        {"10,5",
         "10,5",
         {"Kaltwasser 10,5 m³ × 4,87 € = 51,14 €\r\n", "Warmwasser 10,5 m³ × 9,65 € = 101,33 €\r\n",
          "Wasseruhren warm 1 × 1,35 € × 12 Monate = 16,20 €\r\n        Rundung −0,01 €\r\n"
          "        Ihre Wasserkosten 181,86 €\r\n"},
         {"51,135", "101,325"}},
        // Whole cents in every part: nothing to round.
        {"10",
         "20",
         {"Kaltwasser 10 m³ × 4,87 € = 48,70 €\r\n", "Warmwasser 20 m³ × 9,65 € = 193,00 €\r\n",
          "Ihre Wasserkosten 271,10 €\r\n"},
         {"Rundung −", "Rundung +"}},
    };
    for (const Fall& f : faelle) {
        Arbeitsmappe m = beispiel();
        m.schreiben({Name::kalt, 0}, f.kalt);
        m.schreiben({Name::warm, 0}, f.warm);
        const std::string seite = aufstellung_erstellen(m, 0);
        for (const char* zeile : f.zeilen)
            EXPECT_THAT(seite, HasSubstr(zeile)) << f.kalt << " / " << f.warm;
        for (const char* text : f.ohne)
            EXPECT_THAT(seite, Not(HasSubstr(text))) << f.kalt << " / " << f.warm;
    }
}

// An area line is its calculation: the percentage of the line's amount, and the months of a
// tenancy shorter than the year; the area lines and one rounding line add up to the invoice's area
// part, whatever the months.
TEST(Aufstellung, FlaechenzeileIstIhreRechnung) {
    struct Fall {
        const char *monate, *zeile, *rundung, *summe;
    };
    const Fall faelle[] = {
        {"12", " 106,99 €\r\n          17,47 % von 612,40 € (72,5 von 415 m²)\r\n", "−0,04 €",
         "      1573,08 €"},
        // 612,40 × 17,47 % × 7/12 = 62,41; 131,09 × 7 = 917,63 against the lines' 917,66.
        {"7", " 62,41 €\r\n          17,47 % von 612,40 € × 7/12 Monate (72,5 von 415 m²)\r\n", "−0,03 €",
         "       917,63 €"},
        {"7,5", " 66,87 €\r\n          17,47 % von 612,40 € × 7,5/12 Monate (72,5 von 415 m²)\r\n", "−0,03 €",
         "       983,18 €"},
    };
    for (const Fall& f : faelle) {
        Arbeitsmappe m = beispiel();
        m.schreiben({Name::monateM, 0}, f.monate);
        const std::string seite = aufstellung_erstellen(m, 0);
        EXPECT_THAT(seite, HasSubstr(f.zeile)) << f.monate;
        EXPECT_THAT(seite, HasSubstr(std::string("Rundung                                           ") +
                                     f.rundung + "\r\n"))
            << f.monate;
        EXPECT_THAT(seite, HasSubstr(std::string("Summe der Kosten                 9004,67 €") + f.summe))
            << f.monate;
    }
}

// Without the calculator's figures, or with figures that give no price, there is no bill line;
// a line that shows nothing of the water is left out whole.
TEST(Aufstellung, WasserrechnungNurMitIhrenZahlen) {
    const std::pair<const char*, const char*> faelle[] = {{"", ""}, {"1704,50", ""}, {"1704,50", "0"}};
    for (const auto& [betrag, menge] : faelle) {
        Arbeitsmappe m = beispiel();
        m.schreiben({Name::wasserrechnung, 0}, betrag);
        m.schreiben({Name::wasserrechnung, 1}, menge);
        EXPECT_THAT(aufstellung_erstellen(m, 0), Not(HasSubstr("Wasserrechnung des Hauses")));
    }
    Arbeitsmappe m = beispiel();
    for (const Name n : {Name::kalt, Name::warm, Name::uhrenkalt, Name::uhrenwarm})
        m.schreiben({n, 0}, "");
    m.schreiben({Name::wasserrechnung, 0}, "");
    const std::string seite = aufstellung_erstellen(m, 0);
    EXPECT_THAT(seite, Not(HasSubstr("wasser")));
    EXPECT_THAT(seite, Not(HasSubstr("Wasser")));
}

// While the warm-water price holds the water's heating, deducted from the heating costs, the page
// shows how the price is made: the building's warm m³ at the cold-water price plus that heating,
// divided by the m³; each printed figure follows from the ones before it. A tenant without warm
// water and a settlement without the deduction get no such lines.
TEST(Aufstellung, WarmwasserpreisAusWasserUndErwaermung) {
    Arbeitsmappe m = beispiel();
    m.schreiben(heizung(Heizangabe::warmwasser_enthalten), "1");
    m.schreiben(heizung(Heizangabe::warmwasser_kosten), "513,85");
    EXPECT_THAT(aufstellung_erstellen(m, 2),
                HasSubstr("Warmwasser des Hauses: Wasser 107,50 m³ × 4,87 € = 523,53 €\r\n"
                          "          + Erwärmung aus den Heizkosten 513,85 € = 1037,38 €\r\n"
                          "          ÷ 107,50 m³ = 9,65 €/m³\r\n"));
    m.schreiben({Name::warm, 2}, "");
    EXPECT_THAT(aufstellung_erstellen(m, 2), Not(HasSubstr("Warmwasser des Hauses")));
    m.schreiben({Name::warm, 2}, "34,25");
    m.schreiben(heizung(Heizangabe::warmwasser_kosten), "");
    EXPECT_THAT(aufstellung_erstellen(m, 2), Not(HasSubstr("Warmwasser des Hauses")));
}

} // namespace
} // namespace bk

namespace bk {
namespace {

// The bills of a line with the part taken, only with "Belege aufführen"; without the tick the page
// is the page of the same amounts without bills.
TEST(Aufstellung, BelegeAufgefuehrt) {
    Arbeitsmappe m = beispiel();
    m.schreiben(feld2(Name::rechnung_aussteller, 1, 0), "Gebäudeversicherung");
    m.schreiben(feld2(Name::rechnung_betrag, 1, 0), "1200");
    m.schreiben(feld2(Name::rechnung_von, 1, 0), "01.04.2025");
    m.schreiben(feld2(Name::rechnung_bis, 1, 0), "31.03.2026");
    m.schreiben(feld2(Name::rechnung_aussteller, 1, 1), "Haftpflicht");
    m.schreiben(feld2(Name::rechnung_datum, 1, 1), "10.02.2025");
    m.schreiben(feld2(Name::rechnung_betrag, 1, 1), "96,89");
    ASSERT_EQ(m.lesen(daten(2)), "1001,00");
    Arbeitsmappe getippt = beispiel();
    getippt.schreiben(daten(2), "1001,00");
    const std::string ohne = aufstellung_erstellen(m, 0);
    EXPECT_EQ(ohne, aufstellung_erstellen(getippt, 0));

    m.schreiben({Name::belege_auffuehren, 0}, "1");
    const std::string seite = aufstellung_erstellen(m, 0);
    // Below the line and its explanation.
    const auto zeile = seite.find("\r\n        Versicherung ");
    ASSERT_NE(zeile, std::string::npos) << seite;
    const auto erklaerung = seite.find("\r\n", zeile + 2);
    const std::string danach = seite.substr(seite.find("\r\n", erklaerung + 2) + 2);
    EXPECT_TRUE(danach.starts_with("            Gebäudeversicherung 1200,00 € für 01.04.2025–31.03.2026, "
                                   "davon 275 von 365 Tagen: 904,11 €\r\n"
                                   "            Haftpflicht 96,89 € vom 10.02.2025: 96,89 €\r\n"))
        << seite;
    // Nothing else of the page changes.
    std::string ohne_belege = seite;
    for (const std::string_view z : {"            Gebäudeversicherung 1200,00 € für 01.04.2025–31.03.2026, "
                                     "davon 275 von 365 Tagen: 904,11 €\r\n",
                                     "            Haftpflicht 96,89 € vom 10.02.2025: 96,89 €\r\n"})
        ohne_belege.erase(ohne_belege.find(z), z.size());
    EXPECT_EQ(ohne_belege, ohne);
}

// A line billed directly to another flat stands on the statement with 0,00 €, as it stands on the
// invoice: both pages of a tenant list the same lines and the same "Summe der Kosten".
TEST(Aufstellung, DirekteZeileEinesAnderenBlattsSteht0Euro) {
    Arbeitsmappe m = beispiel();
    m.schreiben({Name::schluessel, 7}, "Direkt");
    m.schreiben({Name::direkt, 7}, "3");
    const std::string seite = aufstellung_erstellen(m, 0);
    EXPECT_THAT(seite, HasSubstr("Schornsteinfeger                  168,30 €         0,00 €\r\n"
                                 "          direkt einer anderen Wohnung zugeordnet\r\n"));
    EXPECT_THAT(seite, HasSubstr("Summe der Kosten                 9004,67 €"));
    EXPECT_THAT(aufstellung_erstellen(m, 3), HasSubstr("direkt Ihrer Wohnung zugeordnet"));
    // The invoice names the same lines.
    EXPECT_THAT(rechnung_erstellen(m, 0, "X").rumpf, HasSubstr("Schornsteinfeger   168,30 €"));
}

} // namespace
} // namespace bk
