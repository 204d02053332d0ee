// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "arbeitsmappe/arbeitsmappe.hpp"

#include "modell/feldtabelle.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <random>
#include <stdexcept>

namespace bk {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Builds the id of a field that exists once per sheet; i is the sheet number, 0 to 15. Nothing is
// checked here: a bad index only shows when the workbook is asked, as with wf1(16) below.
FeldId f(Name n, int i) {
    return {n, i};
}

// GoogleTest builds a new fixture for each test, so each one starts from an empty workbook and no
// typed value carries over.
class Mappe : public ::testing::Test {
protected:
    // A write also runs the recalculation that hangs on the field, so the order of the setze calls
    // is part of what a test checks.
    void setze(FeldId feld, std::string_view text) { mappe.schreiben(feld, text); }
    const std::string& hol(FeldId feld) const { return mappe.lesen(feld); }

    // Records every change the workbook reports.
    void mitschreiben() {
        // Starts from an empty list, so that the tests can compare the whole sequence and not just
        // its tail. Reports of earlier setup writes never get in, because the subscription begins
        // here.
        gemeldet.clear();
        abo = mappe.beobachten([this](FeldId feld) { gemeldet.push_back(feld_text(feld)); });
    }

    Arbeitsmappe mappe;
    std::vector<std::string> gemeldet;
    // Declared last and therefore destroyed first: the subscription's callback writes into
    // gemeldet through this, so it must end before the list and the workbook go.
    Arbeitsmappe::Abonnement abo;
};

// The steps build on rounded results: 100 of 300 gives 33,33 percent, and 12000 * 33,33 % / 12
// gives 333,3, not 333,33. Twelve months make 3999,60, and frei adds 25 * 12 = 300.
TEST_F(Mappe, FlaechenanteilMonatsanteilUndMietkosten) {
    setze(daten(0), "300");
    setze(daten(1), "12000");
    setze(f(Name::wf1, 2), "100");
    EXPECT_EQ(hol(daten(15)), "12000,00");
    EXPECT_EQ(hol(f(Name::proz1, 2)), "33,33");
    EXPECT_EQ(hol(f(Name::Anteil, 2)), "333,3");
    setze(f(Name::monateM, 2), "12");
    EXPECT_EQ(hol(f(Name::Text1, 2)), "3999,60");
    setze(f(Name::frei, 2), "25");
    EXPECT_EQ(hol(f(Name::Text1, 2)), "4299,60");
    EXPECT_EQ(hol(f(Name::gesamtmieter, 2)), "4299,60");
}

// 1 of 1000 is 0,1 percent, and 1500 * 0,1 % / 12 is exactly 0,125. A tie goes to the even last
// digit, hence 0,12. Rounding half up here would move amounts by a cent.
TEST_F(Mappe, MonatsanteilRundetZumGeradenNachbarn) {
    setze(daten(0), "1000");
    setze(daten(1), "1500");
    setze(f(Name::wf1, 0), "1");
    EXPECT_EQ(hol(f(Name::proz1, 0)), "0,1");
    EXPECT_EQ(hol(f(Name::Anteil, 0)), "0,12"); // 0.125, not 0,13
    setze(f(Name::wf1, 0), "300");
    setze(daten(0), "200");
    EXPECT_EQ(hol(f(Name::proz1, 0)), "150"); // larger than the total is accepted
}

// A missing total area must not lead to a division by zero. Entering wf1 alone leaves the share
// empty; a new cost changes the total, which recomputes every sheet and writes 0 there.
TEST_F(Mappe, OhneGesamtflaecheRechnetDieMieterflaecheNichts) {
    setze(f(Name::wf1, 4), "80");
    EXPECT_THAT(hol(f(Name::proz1, 4)), IsEmpty());
    setze(daten(2), "500");
    for (int blatt = 0; blatt <= letzter_tab; ++blatt) {
        EXPECT_EQ(hol(f(Name::proz1, blatt)), "0");
        EXPECT_EQ(hol(f(Name::Anteil, blatt)), "0");
    }
    EXPECT_EQ(hol(f(Name::Text1, 4)), "0,00"); // no months, no base costs
}

// 450,00 + 1200,50 + 99,99 = 1750,49. The later writes to daten(12) and daten(0) prove that these
// two number fields stay out of the sum.
TEST_F(Mappe, GesamtkostenRundetJedeAddition) {
    setze(daten(3), "450,00");
    setze(daten(4), "1200,50");
    setze(daten(27), "99,99");
    EXPECT_EQ(hol(daten(15)), "1750,49");
    setze(daten(12), "1000"); // water prices are not costs
    setze(daten(0), "1000");
    EXPECT_EQ(hol(daten(15)), "1750,49");
}

// A tab click recomputes the area share of sheet 0 only: 50 of 100 gives 50 again, while the x on
// sheet 7 stays. The prepayment totals are filled in on other sheets too.
TEST_F(Mappe, TabKlickRechnetBlattNullUndVorauszahlungen) {
    setze(f(Name::wf1, 0), "50");
    setze(f(Name::wf1, 7), "50");
    // Spoil both shares by hand, so that a recomputation shows.
    setze(daten(0), "100");
    setze(f(Name::proz1, 0), "x");
    setze(f(Name::proz1, 7), "x");
    mappe.tab_klick();
    EXPECT_EQ(hol(f(Name::proz1, 0)), "50");
    EXPECT_EQ(hol(f(Name::proz1, 7)), "x");
    EXPECT_EQ(hol(f(Name::WUges, 7)), "0,00");
}

// Each case overwrites all four inputs on the same sheet, so nothing remains of the case before.
// The first gives 12,5 * 2,35 = 29,375, shown as 29,38. A negative quantity or price ends at 0,00
// instead of a credit, and an empty field counts as nothing.
TEST_F(Mappe, Wasserkosten) {
    const struct {
        const char *kalt, *preis_kalt, *warm, *preis_warm, *wasserges;
    } faelle[] = {
        {"12,5", "2,35", "", "", "29,38"},
        {"1", "0,005", "1", "0,005", "0,01"}, // the products are summed before rounding
        {"0", "2", "-3", "5", "0,00"},
        {"45,5", "2,1", "20", "6,85", "232,55"},
        {"4", "-2", "", "7", "0,00"},
    };
    for (const auto& w : faelle) {
        setze(f(Name::kalt, 1), w.kalt);
        setze(daten(12), w.preis_kalt);
        setze(f(Name::warm, 1), w.warm);
        setze(daten(13), w.preis_warm);
        EXPECT_EQ(hol(f(Name::wasserges, 1)), w.wasserges) << w.kalt << " " << w.warm;
    }
}

// The rents per month are 2 * 1,25 + 1 * 1,5 = 4,00, which twelve months turn into 48,00. The
// water bill adds the water costs of 232,55 and so reaches 280,55. Entering the months last shows
// that they trigger the whole chain.
TEST_F(Mappe, UhrenmieteUndWasserrechnung) {
    setze(f(Name::kalt, 0), "45,5");
    setze(f(Name::warm, 0), "20");
    setze(daten(12), "2,1");
    setze(daten(13), "6,85");
    setze(f(Name::uhrenkalt, 0), "2");
    setze(f(Name::uhrpreisk, 0), "1,25");
    setze(f(Name::uhrenwarm, 0), "1");
    setze(f(Name::uhrpreisw, 0), "1,5");
    EXPECT_EQ(hol(f(Name::uhrengesamt, 0)), "0,00"); // no months yet
    setze(f(Name::monateM, 0), "12");
    EXPECT_EQ(hol(f(Name::uhrengesamt, 0)), "48,00");
    EXPECT_EQ(hol(f(Name::wasserrech, 0)), "280,55");
}

// One price serves all sheets, so changing it has to reach each of them down to the invoice
// amount. The quantities differ per sheet, 1 to 16, so that a result landing on the wrong sheet
// would show: sheet 15 expects 32,00.
TEST_F(Mappe, WasserpreisRechnetAlleBlaetter) {
    for (int blatt = 0; blatt <= letzter_tab; ++blatt)
        setze(f(Name::kalt, blatt), std::to_string(blatt + 1));
    setze(daten(12), "2");
    for (int blatt = 0; blatt <= letzter_tab; ++blatt) {
        const std::string erwartet = std::to_string(2 * (blatt + 1)) + ",00";
        EXPECT_EQ(hol(f(Name::wasserges, blatt)), erwartet);
        EXPECT_EQ(hol(f(Name::wasserrech, blatt)), erwartet);
        EXPECT_EQ(hol(f(Name::gesamtmieter, blatt)), erwartet);
    }
}

// A result typed over by hand holds until one of its own inputs changes. Heating bill and
// prepayment only feed the invoice amount, so 99,99 survives them; the new quantity 11 at price 2
// replaces it with 22,00.
TEST_F(Mappe, GetippteWasserrechnungBleibtBisSichEineEingabeAendert) {
    setze(f(Name::kalt, 3), "10");
    setze(daten(12), "2");
    setze(f(Name::wasserrech, 3), "99,99");
    EXPECT_EQ(hol(f(Name::gesamtmieter, 3)), "99,99");
    setze(f(Name::heizrech, 3), "100");
    setze(f(Name::voraus, 3), "10");
    EXPECT_EQ(hol(f(Name::wasserrech, 3)), "99,99");
    setze(f(Name::kalt, 3), "11");
    EXPECT_EQ(hol(f(Name::wasserrech, 3)), "22,00");
}

// The amount is costs less prepayments: 3999,60 + 280,55 + 612,40 = 4892,55, minus 4200,00 and
// 960,00 gives -267,45. A negative amount is kept, unlike with the water costs. sonstM raises it
// by 150.
TEST_F(Mappe, VorauszahlungenUndRechnungsbetrag) {
    setze(f(Name::voraus, 0), "350");
    setze(f(Name::monateneb, 0), "12");
    setze(f(Name::MVheiz, 0), "80");
    setze(f(Name::monateheiz, 0), "12");
    EXPECT_EQ(hol(f(Name::WUges, 0)), "4200,00");
    EXPECT_EQ(hol(f(Name::vorheizges, 0)), "960,00");
    setze(f(Name::Text1, 0), "3999,60");
    setze(f(Name::wasserrech, 0), "280,55");
    setze(f(Name::heizrech, 0), "612,40");
    EXPECT_EQ(hol(f(Name::gesamtmieter, 0)), "-267,45");
    setze(f(Name::sonstM, 0), "150");
    EXPECT_EQ(hol(f(Name::gesamtmieter, 0)), "-117,45");
    EXPECT_EQ(mappe.rechnungsbetrag(0), "-117,45");
    EXPECT_EQ(mappe.rechnungsbetrag(9), "0,00");
    EXPECT_THROW(mappe.rechnungsbetrag(16), std::out_of_range);
}

// The hand-typed totals on sheets 2 and 9 act as markers: a recalculation that ran over other
// sheets would overwrite them. The list is not cleared between the two checks, so the second still
// begins with the first report.
TEST_F(Mappe, VorauszahlungAufEinemBlattLaesstAndereBetraegeStehen) {
    setze(f(Name::voraus, 2), "100");
    setze(f(Name::monateneb, 2), "12");
    setze(f(Name::gesamtmieter, 2), "von Hand");
    setze(f(Name::gesamtmieter, 9), "auch von Hand");
    mitschreiben();
    setze(f(Name::voraus, 5), "50");
    // Sheet 5's total stays 0,00 without months: nothing else changes.
    EXPECT_THAT(gemeldet, ElementsAre("voraus(5)"));
    setze(f(Name::monateneb, 5), "2");
    EXPECT_THAT(gemeldet, ElementsAre("voraus(5)", "monateneb(5)", "WUges(5)", "gesamtmieter(5)"));
    EXPECT_EQ(hol(f(Name::gesamtmieter, 2)), "von Hand");
    EXPECT_EQ(hol(f(Name::gesamtmieter, 9)), "auch von Hand");
    EXPECT_EQ(hol(f(Name::gesamtmieter, 5)), "-100,00");
}

// Each sheet holds 6,25 of 100, so 1200 a year gives 6,25 a month. Only sheet 0 has months, 6,25 *
// 12 = 75,00; on the others the costs stay the same and just Anteil is reported. Raising the area
// to 25 makes it 25 * 12 = 300,00.
TEST_F(Mappe, MeldetInDerReihenfolgeDerSchreibvorgaenge) {
    for (int blatt = 0; blatt <= letzter_tab; ++blatt)
        setze(f(Name::wf1, blatt), "6,25");
    setze(daten(0), "100");
    setze(f(Name::monateM, 0), "12");
    mitschreiben();
    setze(daten(1), "1200");
    // The total's own reaction recomputes the shares, nested inside the first step.
    std::vector<std::string> erwartet = {"daten(1)", "daten(15)", "Anteil(0)", "Text1(0)", "gesamtmieter(0)"};
    for (int blatt = 1; blatt <= letzter_tab; ++blatt)
        erwartet.push_back("Anteil(" + std::to_string(blatt) + ")");
    EXPECT_EQ(gemeldet, erwartet);
    EXPECT_EQ(hol(f(Name::gesamtmieter, 0)), "75,00");
    gemeldet.clear();
    setze(f(Name::wf1, 0), "25");
    EXPECT_THAT(gemeldet, ElementsAre("wf1(0)", "proz1(0)", "Anteil(0)", "Text1(0)", "gesamtmieter(0)"));
    EXPECT_EQ(hol(f(Name::gesamtmieter, 0)), "300,00");
    gemeldet.clear();
    setze(f(Name::wf1, 0), "25");
    EXPECT_THAT(gemeldet, IsEmpty()); // same text: nothing runs
}

TEST_F(Mappe, AbonnementEndetMitSeinemObjekt) {
    int anzahl = 0;
    {
        auto abonnement = mappe.beobachten([&](FeldId) { ++anzahl; });
        setze(f(Name::Bez, 0), "EG links");
    }
    setze(f(Name::Bez, 0), "EG rechts");
    EXPECT_EQ(anzahl, 1);
}

// The placeholder with the sheet number stands only until a name is first written. Clearing the
// name leaves an empty title and does not bring "Tab 3" back.
TEST_F(Mappe, TabTitelFolgtDemMieternamen) {
    EXPECT_EQ(mappe.tab_titel(3), "Tab 3");
    setze(f(Name::mieter1, 3), "Erna Beispiel");
    EXPECT_EQ(mappe.tab_titel(3), "Erna Beispiel");
    setze(f(Name::mieter1, 3), "");
    EXPECT_EQ(mappe.tab_titel(3), "");
}

// Free texts keep what was typed (the file keeps the exact text after line 502); a
// number field holds only what Windows-1252 can spell. No field holds a line break.
TEST_F(Mappe, FreitexteBleibenGenauZahlenfelderSpeicherbar) {
    setze(f(Name::mieter1, 0), "Łukasz Wąs");
    EXPECT_EQ(hol(f(Name::mieter1, 0)), "Łukasz Wąs");
    setze(sonstige(0), "Müll – € ³");
    EXPECT_EQ(hol(sonstige(0)), "Müll – € ³");
    // CR and LF are replaced one by one, so a Windows line break leaves two blanks.
    setze(daten(16), "01.01.2025\r\n– 31.12.2025");
    EXPECT_EQ(hol(daten(16)), "01.01.2025  – 31.12.2025");
    // The literal is split because a hex escape takes in all hex digits that follow: "\xFFb" would
    // read the b as part of the number. The lone byte is no valid UTF-8 and becomes a question
    // mark.
    setze(f(Name::Text5, 2), std::string("a\xFF") + "b");
    EXPECT_EQ(hol(f(Name::Text5, 2)), "a?b");
    // The input holds the typographic minus sign U+2212, which Windows-1252 lacks; the number
    // field turns it into the plain hyphen.
    setze(f(Name::wf1, 0), "−45");
    EXPECT_EQ(hol(f(Name::wf1, 0)), "-45");
}

// The indices of daten have gaps at 14 and 22, and sheets end at 15. Reading and writing both
// refuse such a field with an exception.
TEST_F(Mappe, UnbekannteFelderWerdenAbgewiesen) {
    EXPECT_THROW(setze(daten(14), "1"), std::out_of_range);
    EXPECT_THROW(hol(daten(22)), std::out_of_range);
    EXPECT_THROW(hol(f(Name::wf1, 16)), std::out_of_range);
}

// The positions pin the order of the list: 26 daten fields (0 to 27 without 14 and 22), 14 of
// sonstige, then 30 per sheet. That makes 40 + 16 * 30 = 520. Names must match exactly, including
// case and the closing bracket.
TEST(Felder, NamenUndListe) {
    const auto& liste = alle_felder();
    ASSERT_EQ(liste.size(), 520u);
    EXPECT_EQ(feld_text(liste[25]), "daten(27)");
    EXPECT_EQ(feld_text(liste[26]), "sonstige(0)");
    EXPECT_EQ(feld_text(liste[40]), "mieter1(0)");
    EXPECT_EQ(feld_text(liste[69]), "Text6(0)");
    EXPECT_EQ(feld_text(liste[519]), "Text6(15)");
    for (const auto& feld : liste)
        EXPECT_EQ(feld_aus_text(feld_text(feld)), feld);
    for (const char* falsch :
         {"daten(14)", "daten(22)", "wf1(16)", "wf1(-1)", "wf1()", "wf1", "Wf1(0)", "wf1(0", "x(1)"})
        EXPECT_FALSE(feld_aus_text(falsch)) << falsch;
}

} // namespace
} // namespace bk

namespace bk {
namespace {

// A batch leaves every field as the same writes one by one leave it, whatever the writes are:
// typed-over results, unreadable numbers, dates, the heating split switched on, a workbook that
// held another settlement. Observers hear of each changed field once, when the batch ends.
TEST(Stapel, EndetWieDieEinzelnenSchreibvorgaenge) {
    // A fixed seed repeats the same runs each time, so a failing run number can be reproduced.
    std::mt19937 zufall(20261216);
    // Returns a copy, as text_fuer passes braced lists that are gone after the call. The list must
    // not be empty, or size() - 1 would wrap around.
    const auto eines = [&](const std::vector<std::string>& aus) {
        return aus[std::uniform_int_distribution<std::size_t>(0, aus.size() - 1)(zufall)];
    };
    const std::vector<std::string> zahlen = {"",    "0",        "12", "12,5",  "1.250", "-3",  "12-3",
                                             "abc", "1.234,56", "7",  "0,005", "99,99", "415", "3,7"};
    const std::vector<std::string> texte = {"", "Anna", "Bernd Berg", "EG links", "Ayşe", "EG rechts"};
    const std::vector<std::string> tage = {"", "01.06.2025", "31.12.2025", "31.02.2025", "15.03.2025", "x"};
    const std::vector<std::string> zeitraeume = {"01.01.2025 - 31.12.2025", "2025", "",
                                                 "01.07.2024 - 30.06.2025", "Jahr"};
    // Picks a text that suits the field, so that most runs get past the parsing and into the
    // calculation; each list still mixes in unusable entries. The "1" stands twice among the
    // heating switches, which turns them on in two of three draws.
    const auto text_fuer = [&](FeldId f) -> std::string {
        switch (f.name) {
        case Name::mieter1:
        case Name::Bez:
        case Name::sonstige:
        case Name::Text2:
        case Name::Text4:
        case Name::Text5:
        case Name::Text6:
            return eines(texte);
        case Name::einzug:
        case Name::auszug:
            return eines(tage);
        case Name::messdienst:
            return eines({"", "1"});
        case Name::daten:
            if (f.index == 16) return eines(zeitraeume);
            if (f.index >= 17 && f.index <= 21) return eines(texte);
            return eines(zahlen);
        case Name::heizung:
            if (f.index >= 5 && f.index != 8) return eines({"", "1", "1"});
            return eines(zahlen);
        default:
            return eines(zahlen);
        }
    };
    // Every field, in an order of its own in each run.
    std::vector<FeldId> reihe(alle_felder().begin(), alle_felder().end());
    reihe.insert(reihe.end(), zusatzfelder().begin(), zusatzfelder().end());

    for (int lauf = 0; lauf < 300; ++lauf) {
        // The order decides which typed-over results survive a later input, so each run shuffles
        // it anew. Both workbooks then get the same order.
        std::shuffle(reihe.begin(), reihe.end(), zufall);
        std::vector<std::pair<FeldId, std::string>> vorher, schreibvorgaenge;
        for (const FeldId f : reihe) {
            // About a third of the fields get an earlier value and, drawn independently, three
            // quarters are written afterwards. Some fields therefore keep old content that the
            // batch must respect.
            if (zufall() % 3 == 0) vorher.emplace_back(f, text_fuer(f));
            if (zufall() % 4 != 0) schreibvorgaenge.emplace_back(f, text_fuer(f));
        }
        Arbeitsmappe einzeln, gebuendelt;
        for (const auto& [f, t] : vorher) {
            einzeln.schreiben(f, t);
            gebuendelt.schreiben(f, t);
        }
        std::vector<std::string> alt;
        for (const FeldId f : reihe)
            alt.push_back(gebuendelt.lesen(f));
        std::vector<FeldId> gemeldet;
        // Subscribed only after the earlier values are in, so that gemeldet holds nothing but the
        // reports of the batch.
        const auto abo = gebuendelt.beobachten([&](FeldId f) { gemeldet.push_back(f); });
        for (const auto& [f, t] : schreibvorgaenge)
            einzeln.schreiben(f, t);
        {
            // The batch ends with this block, when stapel is destroyed; recalculated fields may be
            // compared only after that.
            const Arbeitsmappe::Stapel stapel(gebuendelt);
            for (const auto& [f, t] : schreibvorgaenge)
                gebuendelt.schreiben(f, t);
            EXPECT_TRUE(gemeldet.empty());
        }
        for (std::size_t k = 0; k < reihe.size(); ++k) {
            const FeldId f = reihe[k];
            // Prints the writes that can have influenced the field before the assertion below ends
            // the test: V for earlier values, S for the compared writes, then partial results as
            // single / batched.
            if (gebuendelt.lesen(f) != einzeln.lesen(f)) {
                for (const auto& [g, t] : vorher)
                    if (g.index == f.index && ist_blattfeld(g.name))
                        std::cerr << "V " << feld_text(g) << "=" << t << "\n";
                for (const auto& [g, t] : schreibvorgaenge)
                    if ((g.index == f.index && ist_blattfeld(g.name)) || !ist_blattfeld(g.name))
                        std::cerr << "S " << feld_text(g) << "=" << t << "\n";
                for (Name n : {Name::Text1, Name::wasserrech, Name::sonstM, Name::heizrech, Name::WUges,
                               Name::vorheizges})
                    std::cerr << feld_text({n, f.index}) << " " << einzeln.lesen({n, f.index}) << " / "
                              << gebuendelt.lesen({n, f.index}) << "\n";
            }
            ASSERT_EQ(gebuendelt.lesen(f), einzeln.lesen(f)) << "Lauf " << lauf << ": " << feld_text(f);
            const bool geaendert = alt[k] != gebuendelt.lesen(f);
            const auto mal = std::count(gemeldet.begin(), gemeldet.end(), f);
            EXPECT_LE(mal, 1) << feld_text(f);
            // Only a field whose text differs in the end must be reported. One that was reported
            // but reads as before is tolerated, as long as it comes once at most.
            if (geaendert) {
                EXPECT_EQ(mal, 1) << feld_text(f);
            }
        }
        // Titles are compared separately, since a never named sheet and one with a cleared name
        // have the same field text but different titles.
        for (int i = 0; i <= letzter_tab; ++i)
            ASSERT_EQ(gebuendelt.tab_titel(i), einzeln.tab_titel(i));
    }
}

} // namespace
} // namespace bk

namespace bk {
namespace {

// A change is complete once a write and everything it recalculates, or a whole batch, is done:
// then, and only if a field changed, the observers of complete changes hear of it once.
TEST(NachJederAenderung, EinmalJeVollstaendigerAenderung) {
    Arbeitsmappe m;
    m.schreiben(daten(0), "400");
    m.schreiben(daten(1), "1200");
    int aufrufe = 0;
    int felder = 0;
    std::string betrag_beim_aufruf;
    const auto ende = m.nach_jeder_aenderung([&] {
        ++aufrufe;
        // Reads the amount inside the callback, to catch what an observer sees at that moment; a
        // call in mid-cascade could give an outdated text.
        betrag_beim_aufruf = m.lesen({Name::gesamtmieter, 0});
    });
    const auto einzeln = m.beobachten([&](FeldId) { ++felder; });

    m.schreiben({Name::wf1, 0}, "100"); // area share, monthly share, costs, invoice amount
    EXPECT_EQ(aufrufe, 1);
    // At least wf1 itself, the share of 25 percent and the monthly 1200 * 25 % / 12 = 25 change,
    // yet the observer above is called once.
    EXPECT_GE(felder, 3);
    EXPECT_EQ(betrag_beim_aufruf, m.lesen({Name::gesamtmieter, 0})) << "heard after the cascade";

    m.schreiben({Name::wf1, 0}, "100");
    EXPECT_EQ(aufrufe, 1) << "nothing changed";

    {
        // Two writes on different sheets count as one change: the counter goes from 1 to 2, not to
        // 3.
        const Arbeitsmappe::Stapel stapel(m);
        m.schreiben({Name::wf1, 1}, "50");
        m.schreiben({Name::wf1, 2}, "60");
        EXPECT_EQ(aufrufe, 1) << "not before the batch ends";
    }
    EXPECT_EQ(aufrufe, 2);
}

} // namespace
} // namespace bk
