// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// Cost lines split by their own keys: a model built by hand, the result compared.
#include "modell/berechnung.hpp"
#include "modell/feldtabelle.hpp"
#include "modell/schluessel.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bk {
namespace {

// Keeps the typed text next to its parsed value; the error messages below quote that text, as in
// „1,5“ or „tausend“.
Zahlfeld zahl(const std::string& text) {
    return {text, betrag_lesen(text)};
}

// Dereferences without a check, so it is for literals that are known to parse.
Betrag b(const char* text) {
    return *betrag_lesen(text);
}

// Six flats of 60 m², let the whole of 2025 unless a case changes it; Grundsteuer 720,00 by area.
Abrechnung sechs_wohnungen() {
    // The starting point of the cases: 6 × 60 m² fill the 360 m² exactly, so area leaves nothing
    // over, and one person per flat for 365 days gives 2190 person-days before a case changes
    // anything.
    Abrechnung a;
    a.haus.zeitraum_text = "01.01.2025 - 31.12.2025";
    a.haus.zeitraum = Zeitraum{{2025, 1, 1}, {2025, 12, 31}};
    a.haus.gesamtflaeche = zahl("360");
    a.haus.kosten[0].feld = daten(1);
    a.haus.kosten[0].bezeichnung = "Grundsteuer";
    a.haus.kosten[0].betrag = zahl("720,00");
    const char* namen[] = {"A", "B", "C", "D", "E", "F"};
    for (int k = 0; k < anzahl_blaetter; ++k) {
        Mietverhaeltnis& m = a.blaetter[static_cast<std::size_t>(k)];
        m.blatt = k;
        // Sheets from 6 on get just their index. Without a name they hold no tenancy, which the
        // cases for a direct line to sheet 12 and for sheet 7 rely on.
        if (k >= 6) continue;
        m.name = namen[k];
        m.flaeche = zahl("60");
        m.monate = zahl("12");
        m.personen = zahl("1");
    }
    return a;
}

// Turns line zeile into a cost line with its own key and returns it, so that a caller can add
// direkt or consumption figures. The reference points into a and is valid as long as a lives.
Kostenzeile& linie(Abrechnung& a, int zeile, const char* name, const char* betrag, Schluessel s) {
    Kostenzeile& z = a.haus.kosten[static_cast<std::size_t>(zeile)];
    z.feld = kostenbetrag(zeile - 2);
    z.bezeichnung = name;
    z.betrag = zahl(betrag);
    z.schluessel = s;
    // Key and text are set together so that they agree; the case of the unknown key further down
    // separates them on purpose.
    z.schluessel_text = std::string(schluessel_text(s));
    return z;
}

// Finds the line by its number, not by its position in the result. The reference points into r, so
// the Resultat has to be kept in a variable while the line is read.
const Schluesselzeile& zeile_von(const Resultat& r, int zeile) {
    for (const Schluesselzeile& s : r.schluessel) {
        if (s.zeile == zeile) return s;
    }
    // A line missing from the result ends the test with an exception instead of a comparison
    // against some other line.
    throw std::out_of_range("keine Zeile");
}

// The shares of sheets 0 to 5 and the landlord's, as "123,60".
std::vector<std::string> anteile(const Schluesselzeile& s) {
    // A sheet without a share shows as "-", which keeps it apart from a sheet that takes part with
    // 0,00.
    std::vector<std::string> t;
    for (std::size_t k = 0; k < 6; ++k)
        t.push_back(s.blaetter[k] ? s.blaetter[k]->betrag.text(2) : "-");
    t.push_back(s.vermieter.betrag.text(2));
    return t;
}

TEST(Schluessel, PersonenWohneinheitenDirekt) {
    Abrechnung personen = sechs_wohnungen();
    // Persons are weighted by days: 3 × 365 + 1460 + 214 + 730 + 151 = 3650 person-days, so one
    // person for the whole year bears 1236 × 365 ÷ 3650 = 123,60.
    linie(personen, 2, "Müllabfuhr", "1236,00", Schluessel::personen);
    personen.blaetter[2].personen = zahl("4");
    // The 151 days before the move-in count as one person and fall to the landlord: 1236 × 151 ÷
    // 3650 = 51,13.
    personen.blaetter[3].einzug = "01.06.2025"; // 214 days; the flat is empty for 151
    personen.blaetter[3].monate = zahl("7,035616");
    personen.blaetter[4].personen = zahl("2");

    Abrechnung einheiten = sechs_wohnungen();
    // Units are weighted by days as well, 6 × 365 = 2190. 400 ÷ 6 leaves four cents after rounding
    // down, and with equal remainders they go to the first four sheets.
    linie(einheiten, 3, "Aufzug", "400,00", Schluessel::wohneinheiten);

    Abrechnung direkt = sechs_wohnungen();
    // direkt holds the sheet's index as text, counted from 0, so "3" is the fourth flat. The whole
    // line goes there, with a key total of 1.
    linie(direkt, 4, "Reparatur Balkon", "85,00", Schluessel::direkt).direkt = "3";

    const struct {
        const char* fall;
        const Abrechnung& a;
        int zeile;
        std::vector<std::string> erwartet; // sheets 0 to 5, then the landlord
        const char* gesamt;
    } faelle[] = {
        {"Personen",
         personen,
         2,
         {"123,60", "123,60", "494,40", "72,47", "247,20", "123,60", "51,13"},
         "3650"},
        {"Wohneinheiten",
         einheiten,
         3,
         {"66,67", "66,67", "66,67", "66,67", "66,66", "66,66", "0,00"},
         "2190"},
        {"Direkt", direkt, 4, {"-", "-", "-", "85,00", "-", "-", "0,00"}, "1"},
    };
    for (const auto& f : faelle) {
        const Resultat r = berechnen(f.a);
        const Schluesselzeile& s = zeile_von(r, f.zeile);
        EXPECT_EQ(s.fehler, "") << f.fall;
        EXPECT_EQ(anteile(s), f.erwartet) << f.fall;
        EXPECT_EQ(s.figur_gesamt, b(f.gesamt)) << f.fall;
        // The rule behind every split: the shares of the sheets and the landlord add up to the
        // line's amount to the cent. A sheet without a share counts as 0.
        Betrag summe = s.vermieter.betrag;
        for (const auto& t : s.blaetter)
            summe += t ? t->betrag : Betrag();
        EXPECT_EQ(summe, s.betrag) << f.fall;
    }
    // The figures the statement names: C's 1460 of 3650 person-days, D's 214 days.
    const Resultat r = berechnen(personen);
    const Schluesselzeile& s = zeile_von(r, 2);
    // Four persons over 365 days.
    EXPECT_EQ(s.blaetter[2]->figur, b("1460"));
    EXPECT_EQ(s.blaetter[3]->figur, b("214"));
    EXPECT_EQ(s.blaetter[3]->zeit, "214 von 365 Tagen");
    // The landlord's figure is in the same unit as the tenants', here the days the flat of sheet 3
    // stood empty.
    EXPECT_EQ(s.vermieter.figur, b("151"));
}

// A tenancy by months only counts its months as twelfths of the period; a change of the persons
// counts from its day.
TEST(Schluessel, PersonenNachMonatenUndMitWechsel) {
    Abrechnung a = sechs_wohnungen();
    linie(a, 2, "Müllabfuhr", "1000,00", Schluessel::personen);
    // No dates are given, so the months decide: 365 × 6 ÷ 12 = 182,5 days for the tenant and as
    // many for the landlord.
    a.blaetter[0].monate = zahl("6"); // the flat is empty for the other six months
    // The new number counts from 1 July itself: 181 days with one person before it, 184 days with
    // three from it on.
    a.blaetter[1].personen_ab = "01.07.2025";
    a.blaetter[1].personen_neu = zahl("3"); // 1 × 181 + 3 × 184 = 733
    const Resultat r = berechnen(a);
    const Schluesselzeile& s = zeile_von(r, 2);
    ASSERT_EQ(s.fehler, "");
    EXPECT_EQ(s.blaetter[0]->figur, b("182,5"));
    EXPECT_EQ(s.blaetter[0]->zeit, "6 von 12 Monaten");
    EXPECT_EQ(s.blaetter[1]->figur, b("733"));
    EXPECT_EQ(s.vermieter.figur, b("182,5"));
    EXPECT_EQ(s.figur_gesamt, b("2558")); // 182,5 + 733 + 4 × 365 + 182,5
    // 1000 × 733 ÷ 2558 = 286,552. The remainder of 0,2 cent is the smallest of all, so this share
    // stays at the amount rounded down.
    EXPECT_EQ(s.blaetter[1]->betrag, b("286,55"));
    // 71,34 and 142,68 rounded down leave 5 cents: the four 142,68 and then the first of the equal
    // remainders, sheet 0 before the landlord.
    EXPECT_EQ(s.blaetter[2]->betrag, b("142,69"));
    EXPECT_EQ(s.blaetter[0]->betrag, b("71,35"));
    EXPECT_EQ(s.vermieter.betrag, b("71,34"));
}

TEST(Schluessel, VerbrauchUndFesterAnteil) {
    Abrechnung verbrauch = sechs_wohnungen();
    Kostenzeile& strom = linie(verbrauch, 5, "Allgemeinstrom", "300,00", Schluessel::verbrauch);
    // The meter of the whole house shows 1000, the flats together 800. The difference is not
    // spread over the tenants but stays with the landlord: 300 × 200 ÷ 1000 = 60,00.
    strom.verbrauch_gesamt = zahl("1000");
    const char* kwh[] = {"100", "200", "300", "0", "100", "100"};
    for (std::size_t k = 0; k < 6; ++k)
        strom.verbrauch[k] = zahl(kwh[k]);

    Abrechnung fest = sechs_wohnungen();
    Kostenzeile& verwaltung = linie(fest, 6, "Verwaltung", "1000,00", Schluessel::fester_anteil);
    // These add up to 1000, which is the whole when festanteil_gesamt is left empty, as here.
    const char* promille[] = {"100", "150", "150", "200", "200", "200"};
    for (std::size_t k = 0; k < 6; ++k)
        verwaltung.festanteil[k] = zahl(promille[k]);
    // A fixed share is cut by the rented days: 200,00 × 184 ÷ 365 = 100,82 for the tenant, and the
    // remaining 99,18 go to the landlord, not to the other flats.
    fest.blaetter[5].einzug = "01.07.2025"; // 184 days: 200 ‰ × 181/365 stay with the landlord
    fest.blaetter[5].monate = zahl("6,049315");

    const Resultat rv = berechnen(verbrauch);
    const Schluesselzeile& v = zeile_von(rv, 5);
    EXPECT_EQ(v.fehler, "");
    // The flat with a reading of 0 still takes part and shows 0,00, not "-".
    EXPECT_EQ(anteile(v),
              (std::vector<std::string>{"30,00", "60,00", "90,00", "0,00", "30,00", "30,00", "60,00"}));
    EXPECT_EQ(v.vermieter.figur, b("200")); // metered by no flat

    const Resultat rf = berechnen(fest);
    const Schluesselzeile& f = zeile_von(rf, 6);
    EXPECT_EQ(f.fehler, "");
    EXPECT_EQ(anteile(f), (std::vector<std::string>{"100,00", "150,00", "150,00", "200,00", "200,00",
                                                    "100,82", "99,18"}));
    EXPECT_EQ(f.blaetter[5]->zeit, "184 von 365 Tagen");
}

// A line that cannot be split names itself and what is missing; its shares are all 0.
TEST(Schluessel, FehlerNennenZeileUndWasFehlt) {
    const struct {
        const char* fall;
        Schluessel schluessel;
        // A plain function pointer is enough because the lambdas capture nothing; each one changes
        // the model it is handed.
        void (*aendern)(Abrechnung&);
        const char* fehler;
    } faelle[] = {
        {"feste Anteile ergeben nicht das Ganze", Schluessel::fester_anteil,
         [](Abrechnung& a) {
             // 6 × 150 = 900 falls short of the 1000 that apply when no total is given.
             for (std::size_t k = 0; k < 6; ++k)
                 a.haus.kosten[2].festanteil[k] = zahl("150");
         },
         "Hauswart (Fester Anteil): die festen Anteile ergeben 900 statt 1000."},
        {"keine Personen", Schluessel::personen,
         [](Abrechnung& a) {
             // Empties text and value alike, which means "not stated". The message lists every
             // tenancy concerned in one go, not just the first.
             for (std::size_t k = 0; k < 6; ++k)
                 a.blaetter[k].personen = {};
         },
         "Hauswart (Personen): für „Tab 0 (A)“, „Tab 1 (B)“, „Tab 2 (C)“, „Tab 3 (D)“, „Tab 4 (E)“, „Tab 5 "
         "(F)“ "
         "fehlt die Zahl der Personen."},
        {"ein Blatt ohne Personen", Schluessel::personen, [](Abrechnung& a) { a.blaetter[4].personen = {}; },
         "Hauswart (Personen): für „Tab 4 (E)“ fehlt die Zahl der Personen."},
        {"alle Personen 0", Schluessel::personen,
         [](Abrechnung& a) {
             // A stated 0 is a valid number for one flat, so the error is a different one: the
             // total weight is 0 and nobody could bear the line.
             for (std::size_t k = 0; k < 6; ++k)
                 a.blaetter[k].personen = zahl("0");
         },
         "Hauswart (Personen): in keiner Wohnung leben Personen."},
        {"kein Verbrauch", Schluessel::verbrauch, [](Abrechnung&) {},
         "Hauswart (Verbrauch): es fehlen die Verbrauchswerte der Wohnungen."},
        {"mehr Verbrauch als das Haus", Schluessel::verbrauch,
         [](Abrechnung& a) {
             // 80 + 30 = 110 against 100 for the house would leave the landlord a negative
             // remainder, so the line is refused.
             a.haus.kosten[2].verbrauch[0] = zahl("80");
             a.haus.kosten[2].verbrauch[1] = zahl("30");
             a.haus.kosten[2].verbrauch_gesamt = zahl("100");
         },
         "Hauswart (Verbrauch): die Wohnungen verbrauchten zusammen 110, mehr als das ganze Haus (100)."},
        // A whole of 0 or no number would split the line among nobody, without a word.
        {"Verbrauch des Hauses 0", Schluessel::verbrauch,
         [](Abrechnung& a) {
             a.haus.kosten[2].verbrauch[0] = zahl("80");
             a.haus.kosten[2].verbrauch_gesamt = zahl("0");
         },
         "Hauswart (Verbrauch): „0“ ist kein Verbrauch (ganzes Haus)."},
        {"Summe der festen Anteile 0", Schluessel::fester_anteil,
         [](Abrechnung& a) { a.haus.kosten[2].festanteil_gesamt = zahl("0"); },
         "Hauswart (Fester Anteil): „0“ ist kein Anteil (Summe der festen Anteile)."},
        {"Summe der festen Anteile keine Zahl", Schluessel::fester_anteil,
         [](Abrechnung& a) {
             // Sheet 0 alone reaches 1000, so an unreadable total that was quietly taken as the
             // usual 1000 would go through. The case makes sure it is reported.
             a.haus.kosten[2].festanteil[0] = zahl("1000");
             a.haus.kosten[2].festanteil_gesamt = zahl("tausend");
         },
         "Hauswart (Fester Anteil): „tausend“ ist kein Anteil (Summe der festen Anteile)."},
        {"Direkt ohne Blatt", Schluessel::direkt, [](Abrechnung&) {},
         "Hauswart (Direkt): es fehlt das Blatt, das die Kosten trägt."},
        {"Direkt an ein Blatt, das es nicht gibt", Schluessel::direkt,
         [](Abrechnung& a) { a.haus.kosten[2].direkt = "16"; },
         "Hauswart (Direkt): „16“ ist kein Blatt (0 bis 15)."},
        // A sheet without a tenant would bear the line for no one.
        {"Direkt an ein Blatt ohne Mieter", Schluessel::direkt,
         [](Abrechnung& a) { a.haus.kosten[2].direkt = "12"; },
         "Hauswart (Direkt): auf „Tab 12“ wohnt kein Mieter, der die Kosten trägt."},
        {"Direkt an eine leere Wohnung", Schluessel::direkt,
         [](Abrechnung& a) {
             // Area and months stay; clearing the name is enough to end the tenancy, and the
             // message then shows the tab without a tenant in brackets.
             a.blaetter[5].name.clear();
             a.haus.kosten[2].direkt = "5";
         },
         "Hauswart (Direkt): auf „Tab 5“ wohnt kein Mieter, der die Kosten trägt."},
        // Negative or fractional persons would shift the costs between the tenants.
        {"negative Personen", Schluessel::personen,
         [](Abrechnung& a) { a.blaetter[0].personen = zahl("-3"); },
         "Hauswart (Personen): „Tab 0 (A)“: „-3“ ist keine ganze Zahl von 0 bis 1000 (Personen)."},
        {"gebrochene Personen", Schluessel::personen,
         [](Abrechnung& a) { a.blaetter[1].personen = zahl("1,5"); },
         "Hauswart (Personen): „Tab 1 (B)“: „1,5“ ist keine ganze Zahl von 0 bis 1000 (Personen)."},
        {"mehr als 1000 Personen", Schluessel::personen,
         [](Abrechnung& a) { a.blaetter[2].personen = zahl("999999999"); },
         "Hauswart (Personen): „Tab 2 (C)“: „999999999“ ist keine ganze Zahl von 0 bis 1000 (Personen)."},
        {"Personen keine Zahl", Schluessel::personen,
         [](Abrechnung& a) { a.blaetter[3].personen = zahl("drei"); },
         "Hauswart (Personen): „Tab 3 (D)“: „drei“ ist keine ganze Zahl von 0 bis 1000 (Personen)."},
        {"negative Personen ab dem Tag", Schluessel::personen,
         [](Abrechnung& a) {
             // The number from the change day on obeys the same range as the first one, but the
             // message names it separately.
             a.blaetter[4].personen_ab = "01.07.2025";
             a.blaetter[4].personen_neu = zahl("-1");
         },
         "Hauswart (Personen): „Tab 4 (E)“: „-1“ ist keine ganze Zahl von 0 bis 1000 (Personen ab dem Tag)."},
        // Figures near the readers' bound: their sum leaves the exact arithmetic.
        {"Verbrauch zu groß zum Rechnen", Schluessel::verbrauch,
         [](Abrechnung& a) {
             // Both readings parse on their own; it is the calculation with them that must be
             // refused, with the error kept to this line.
             a.haus.kosten[2].verbrauch[0] = zahl("9000000000000");
             a.haus.kosten[2].verbrauch[1] = zahl("9000000000000");
         },
         "Hauswart (Verbrauch): die Zahlen des Schlüssels sind zu groß zum Rechnen."},
        {"feste Anteile zu groß zum Rechnen", Schluessel::fester_anteil,
         [](Abrechnung& a) {
             // Share and total agree here, so the check of the sum has nothing to object to and
             // the size is what the message must name.
             a.haus.kosten[2].festanteil[0] = zahl("9000000000000");
             a.haus.kosten[2].festanteil_gesamt = zahl("9000000000000");
         },
         "Hauswart (Fester Anteil): die Zahlen des Schlüssels sind zu groß zum Rechnen."},
    };
    for (const auto& f : faelle) {
        // A fresh model for each case, since aendern alters it and a leftover change would show up
        // in the next one.
        Abrechnung a = sechs_wohnungen();
        // The messages quote a sheet as „Tab 4 (E)“, the tab and then the tenant. Sheet 12 gets no
        // tab name here, and its case still expects „Tab 12“.
        for (std::size_t k = 0; k < 6; ++k)
            a.blaetter[k].reiter = "Tab " + std::to_string(k);
        linie(a, 2, "Hauswart", "600,00", f.schluessel);
        f.aendern(a);
        const Resultat r = berechnen(a);
        const Schluesselzeile& s = zeile_von(r, 2);
        // Compared in full, so a change of wording in the messages has to be made here too.
        EXPECT_EQ(s.fehler, f.fehler) << f.fall;
        // The landlord gets nothing either: a line in error is not shifted onto him, it stays
        // unsplit until the input is corrected.
        EXPECT_EQ(s.vermieter.betrag, Betrag()) << f.fall;
        for (const auto& t : s.blaetter)
            EXPECT_FALSE(t.has_value()) << f.fall;
    }
    // A key the program does not know.
    Abrechnung a = sechs_wohnungen();
    linie(a, 2, "Hauswart", "600,00", Schluessel::personen);
    // No key, but a text that is not empty: this pair stands for a name that could not be read.
    // The message quotes the text and lists the valid names.
    a.haus.kosten[2].schluessel = std::nullopt;
    a.haus.kosten[2].schluessel_text = "Köpfe";
    const Resultat r = berechnen(a);
    EXPECT_EQ(zeile_von(r, 2).fehler,
              "Hauswart: „Köpfe“ ist kein Umlageschlüssel (Wohnfläche, Personen, Wohneinheiten, Verbrauch, "
              "Direkt, Fester Anteil)");
}

// A sum or product beyond the exact arithmetic stops the computation with the reason, and no
// value that wrapped round reaches a view.
TEST(Schluessel, UeberlaufBerechnetNichts) {
    Abrechnung a = sechs_wohnungen();
    // The unchanged model computes without overflow, so the message below comes from the changed
    // area alone.
    EXPECT_EQ(berechnen(a).ueberlauf, "");
    // This number parses, so the reader does not stop it; the overflow is found during the
    // computation.
    a.haus.gesamtflaeche = zahl("9000000000000");
    const Resultat r = berechnen(a);
    // Unlike a key whose figures are too large, which is the error of its own line, this stops the
    // whole settlement.
    EXPECT_EQ(r.ueberlauf, "Die Zahlen der Abrechnung sind zu groß zum Rechnen; sie wird nicht berechnet. "
                           "Eine Zahl von einer Milliarde an ist vermutlich ein Tippfehler.");
    for (const Blattergebnis& b : r.blaetter)
        EXPECT_TRUE(b.kosten.empty());
}

// The base costs of a sheet: the area lines as the monthly share computes them, plus the other
// lines' shares; lines 1 to 502 carry them as the monthly share with six places.
TEST(Schluessel, GrundkostenEinesBlatts) {
    Abrechnung a = sechs_wohnungen();
    linie(a, 2, "Müllabfuhr", "1236,00", Schluessel::personen);
    a.blaetter[2].personen = zahl("4");
    a.blaetter[3].einzug = "01.06.2025";
    a.blaetter[3].monate = zahl("7,035616");
    a.blaetter[4].personen = zahl("2");
    // A monthly amount of the sheet's own: 10 × 12 = 120,00 is added to the 367,20 from the cost
    // lines and gives the 487,20 expected below.
    a.blaetter[4].monatlich = zahl("10");
    const Resultat r = berechnen(a);
    const struct {
        std::size_t blatt;
        const char* flaechenanteil;
        const char* flaeche;
        const char* summe;
        const char* anteil;
        const char* grundkosten;
    } faelle[] = {
        // 720,00 × 16,67 % ÷ 12 = 10,0020 → 10 a month.
        {0, "10", "120,00", "243,60", "20,3", "243,60"},
        {2, "10", "120,00", "614,40", "51,2", "614,40"},
        {3, "10", "70,36", "142,83", "20,300994", "142,83"},
        {4, "10", "120,00", "367,20", "30,6", "487,20"},
    };
    // Sheet 3 shows the chain: the area part is 10 × 7,035616 months = 70,36, with the persons'
    // share of 72,47 that makes 142,83, and divided by the months again 20,300994. Six decimals
    // are needed so that the monthly figure times the months comes back to 142,83.
    for (const auto& f : faelle) {
        const auto& u = r.blaetter[f.blatt].umlage;
        // ASSERT, as the checks below dereference u.
        ASSERT_TRUE(u) << f.blatt;
        EXPECT_EQ(u->flaechenanteil, f.flaechenanteil) << f.blatt;
        EXPECT_EQ(u->flaeche, b(f.flaeche)) << f.blatt;
        EXPECT_EQ(u->summe, b(f.summe)) << f.blatt;
        EXPECT_EQ(u->anteil, f.anteil) << f.blatt;
        EXPECT_EQ(u->grundkosten, f.grundkosten) << f.blatt;
        // False means that the monthly share with its six places reproduces the sheet's base
        // costs.
        EXPECT_FALSE(u->windows_abweichend) << f.blatt;
    }
    // Each line's share for the statement; the area line carries the area part.
    const auto& kosten = r.blaetter[2].kosten;
    // One entry for the area line and one for the line by persons.
    ASSERT_EQ(kosten.size(), 2u);
    EXPECT_EQ(kosten[0].schluessel, Schluessel::wohnflaeche);
    EXPECT_EQ(kosten[0].betrag, b("120,00"));
    EXPECT_EQ(kosten[1].schluessel, Schluessel::personen);
    EXPECT_EQ(kosten[1].basis, b("1460"));
    EXPECT_EQ(kosten[1].basis_gesamt, b("3650"));
    EXPECT_EQ(kosten[1].betrag, b("494,40"));

    // A tenant without months or dates rents nothing of the period: a line "Direkt" to that sheet
    // would bill nobody, so it is the line's error, and the sheet bears no share the Windows version
    // could not carry.
    a.blaetter[7].name = "G";
    // The sheet has a name but neither months nor dates, so it counts as rented for no day.
    a.blaetter[7].personen = zahl("0");
    linie(a, 3, "Reparatur", "50,00", Schluessel::direkt).direkt = "7";
    const Resultat direkt = berechnen(a);
    const auto& u = direkt.blaetter[7].umlage;
    ASSERT_TRUE(u);
    // The sheet still has a breakdown, with base costs of 0,00 instead of the 50,00.
    EXPECT_EQ(u->grundkosten, "0,00");
    EXPECT_FALSE(u->windows_abweichend);
    bool gemeldet = false;
    for (const Schluesselzeile& z : direkt.schluessel)
        gemeldet = gemeldet ||
                   z.fehler == "Reparatur (Direkt): auf „Tab 7 (G)“ wohnt kein Mieter, der die Kosten trägt.";
    EXPECT_TRUE(gemeldet);
    // Every line by area: the result has no line-by-line base costs.
    EXPECT_FALSE(berechnen(sechs_wohnungen()).blaetter[0].umlage.has_value());
}

// Each share is rounded down to the cent, then the cents left over go one by one to the largest
// remainders, and among equal ones to the earlier. For 0,05 in three parts that is 0,01 each and
// two cents more for the first two; for 10,00 by 1, 0 and 2 the last cent goes to 6,666.
TEST(Schluessel, NachGroesstenResten) {
    const struct {
        const char* betrag;
        std::vector<const char*> gewichte;
        std::vector<const char*> teile;
    } faelle[] = {
        {"400,00", {"1", "1", "1", "1", "1", "1"}, {"66,67", "66,67", "66,67", "66,67", "66,66", "66,66"}},
        {"0,05", {"1", "1", "1"}, {"0,02", "0,02", "0,01"}},
        {"10,00", {"1", "0", "2"}, {"3,33", "0,00", "6,67"}},
        // A credit: the same cents with the sign; no share beyond its exact part.
        {"-400,00",
         {"1", "1", "1", "1", "1", "1"},
         {"-66,67", "-66,67", "-66,67", "-66,67", "-66,66", "-66,66"}},
        {"100,00", {"0", "0"}, {"0,00", "0,00"}},
    };
    for (const auto& f : faelle) {
        std::vector<Betrag> gewichte;
        for (const char* g : f.gewichte)
            gewichte.push_back(b(g));
        // With weights that are all 0 the parts are 0,00 and do not add up to the amount, so a
        // caller has to rule out a total weight of 0 beforehand.
        const std::vector<Betrag> teile = nach_groessten_resten(b(f.betrag), gewichte);
        std::vector<std::string> texte;
        for (const Betrag t : teile)
            texte.push_back(t.text(2));
        EXPECT_EQ(texte, std::vector<std::string>(f.teile.begin(), f.teile.end())) << f.betrag;
    }
}

TEST(Schluessel, NamenLesen) {
    // What schluessel_text writes, schluessel_lesen must read back as the same key.
    for (const Schluessel s : {Schluessel::wohnflaeche, Schluessel::personen, Schluessel::wohneinheiten,
                               Schluessel::verbrauch, Schluessel::direkt, Schluessel::fester_anteil}) {
        EXPECT_EQ(schluessel_lesen(schluessel_text(s)), s);
    }
    EXPECT_EQ(schluessel_lesen(""), Schluessel::wohnflaeche);
    // Blanks around the name and lower case are accepted, as are the spellings "festanteil" and
    // "wohnflaeche" besides the displayed names.
    EXPECT_EQ(schluessel_lesen(" personen "), Schluessel::personen);
    EXPECT_EQ(schluessel_lesen("festanteil"), Schluessel::fester_anteil);
    EXPECT_EQ(schluessel_lesen("wohnflaeche"), Schluessel::wohnflaeche);
    // An unknown name gives no key rather than falling back to the area, so the cost line can
    // report it.
    EXPECT_EQ(schluessel_lesen("Köpfe"), std::nullopt);
}

} // namespace
} // namespace bk
