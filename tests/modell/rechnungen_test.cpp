// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "modell/rechnungen.hpp"

#include "zahlen/datum.hpp"

#include <gtest/gtest.h>

namespace bk {
namespace {

// A text that does not parse fails the test with the text named, and a default period stands in
// for it, so no empty optional is dereferenced.
Zeitraum zeitraum(const std::string& text) {
    const auto z = zeitraum_lesen(text);
    EXPECT_TRUE(z) << text;
    return z.value_or(Zeitraum{});
}

Rechnung rechnung(const std::string& betrag, const std::string& von, const std::string& bis, int nummer = 0) {
    Rechnung r;
    r.zeile = 1;
    r.nummer = nummer;
    r.aussteller = "Gebäudeversicherung";
    // The typed text stays beside the parsed value because the error for "zwölf" quotes it.
    r.betrag = {betrag, betrag_lesen(betrag)};
    r.von = von;
    r.bis = bis;
    return r;
}

// The expected share is the amount times the days within the settlement period, divided by all
// days of the bill, with both end days counted: 1200 × 275 ÷ 365 = 904,1096, so 904,11.
TEST(Rechnungen, AnteilImZeitraumTagesgenau) {
    const struct {
        std::string_view name;
        std::string betrag, rechnung, abrechnung;
        long tage;          // days of the bill within the settlement period
        std::string anteil; // to the cent
    } faelle[] = {
        {"Versicherungsjahr über den Jahreswechsel", "1200", "01.04.2025 - 31.03.2026",
         "01.01.2025 - 31.12.2025", 275, "904,11"},
        // With 29 February 2024 the bill April to March has 366 days, 91 of them in 2024.
        {"Schaltjahr in der Rechnung", "1200", "01.04.2023 - 31.03.2024", "01.01.2024 - 31.12.2024", 91,
         "298,36"},
        {"Schaltjahr als Abrechnungszeitraum", "366", "01.01.2024 - 31.12.2024", "01.01.2024 - 31.12.2024",
         366, "366,00"},
        {"Rechnung über zwei Jahre", "730,50", "01.01.2025 - 31.12.2026", "01.01.2025 - 31.12.2025", 365,
         "365,25"},
        {"Rechnung endet im Zeitraum", "300", "01.10.2024 - 31.03.2025", "01.01.2025 - 31.12.2025", 90,
         "148,35"},
        {"Rechnung ganz außerhalb", "500", "01.01.2024 - 31.12.2024", "01.01.2025 - 31.12.2025", 0, "0,00"},
        {"Rechnung im Zeitraum", "123,45", "01.03.2025 - 31.05.2025", "01.01.2025 - 31.12.2025", 92,
         "123,45"},
        // Half a cent rounds up: 1 € over 8 days, one of them in the period, is 0,125 €.
        {"halber Cent aufgerundet", "1", "25.12.2024 - 01.01.2025", "01.01.2025 - 31.12.2025", 1, "0,13"},
        {"Gutschrift, halber Cent vom Null weg", "-1", "25.12.2024 - 01.01.2025", "01.01.2025 - 31.12.2025",
         1, "-0,13"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const Zeitraum abrechnung = zeitraum(f.abrechnung);
        // The table writes both dates as one text: ten characters of start, three of " - ", then
        // the end from position 13. A start written shorter than dd.mm.yyyy would shift both cuts.
        const Rechnung r = rechnung(f.betrag, f.rechnung.substr(0, 10), f.rechnung.substr(13));
        const Rechnungsanteil a = rechnungsanteil(r, abrechnung);
        // ASSERT, because the next line dereferences the share; a failure leaves the whole test,
        // not just this case.
        ASSERT_TRUE(a.anteil) << a.fehler;
        EXPECT_EQ(a.anteil->text(2), f.anteil);
        EXPECT_EQ(a.tage_im_zeitraum, f.tage);
        // The same split asked for directly with parsed periods, so the path through the bill's
        // texts and the bare calculation cannot drift apart.
        EXPECT_EQ(anteil_im_zeitraum(*r.betrag.wert, zeitraum(f.rechnung), abrechnung).text(2), f.anteil);
    }
}

TEST(Rechnungen, OhneEigenenZeitraumZaehltDerGanzeBetrag) {
    Rechnung r = rechnung("312,40", "", "");
    // The date of the bill alone does not prorate anything; it appears in the printed line as "vom
    // 15.03.2025".
    r.datum = "15.03.2025";
    const auto abrechnung = zeitraum_lesen("01.01.2025 - 31.12.2025");
    EXPECT_EQ(rechnungsanteil(r, abrechnung).anteil->text(2), "312,40");
    // Not even the period is needed then.
    EXPECT_EQ(rechnungsanteil(r, std::nullopt).anteil->text(2), "312,40");
    EXPECT_EQ(rechnungszeile(r, abrechnung), "Gebäudeversicherung 312,40 € vom 15.03.2025: 312,40 €");
}

TEST(Rechnungen, EinLeeresEndeIstDasEndeDesZeitraums) {
    const auto abrechnung = zeitraum_lesen("01.01.2025 - 31.12.2025");
    // The open end is filled from the settlement period, which makes 184 days of 2024 plus 365 of
    // 2025: 730 × 365 ÷ 549 = 485,337, so 485,34.
    const Rechnungsanteil a = rechnungsanteil(rechnung("730", "01.07.2024", ""), abrechnung);
    ASSERT_TRUE(a.zeitraum);
    EXPECT_EQ(zeitraum_text(*a.zeitraum), "01.07.2024 - 31.12.2025");
    EXPECT_EQ(a.anteil->text(2), "485,34"); // 365 of 549 days
}

TEST(Rechnungen, Fehler) {
    const auto abrechnung = zeitraum_lesen("01.01.2025 - 31.12.2025");
    // The bill has a number, R-1, yet the expected message names it by its issuer.
    Rechnung ohne_betrag = rechnung("", "", "");
    ohne_betrag.nr = "R-1";
    // An unreadable bill date is an error even though this bill has no period and its date would
    // not change the share.
    Rechnung falsches_datum = rechnung("10", "", "");
    falsches_datum.datum = "März";
    const struct {
        std::string_view name;
        Rechnung r;
        std::optional<Zeitraum> abrechnung;
        std::string fehler;
        Name feld;
    } faelle[] = {
        {"kein Betrag", ohne_betrag, abrechnung, "Gebäudeversicherung: Der Rechnungsbetrag fehlt.",
         Name::rechnung_betrag},
        {"keine Zahl", rechnung("zwölf", "", ""), abrechnung, "„zwölf“ ist keine Zahl",
         Name::rechnung_betrag},
        {"Datum", falsches_datum, abrechnung, "„März“ ist kein Datum", Name::rechnung_datum},
        {"Beginn", rechnung("10", "1.4.", "31.03.2026"), abrechnung, "„1.4.“ ist kein Datum",
         Name::rechnung_von},
        {"verkehrt", rechnung("10", "01.04.2026", "31.03.2025"), abrechnung, "endet vor seinem Beginn",
         Name::rechnung_von},
        {"Zeitraum der Abrechnung unlesbar", rechnung("10", "01.04.2025", "31.03.2026"), std::nullopt,
         "Abrechnungszeitraum ist nicht lesbar", Name::daten},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const Rechnungsanteil a = rechnungsanteil(f.r, f.abrechnung);
        EXPECT_FALSE(a.anteil);
        // Most cases give just a part of the message, so a substring is searched.
        EXPECT_NE(a.fehler.find(f.fehler), std::string::npos) << a.fehler;
        ASSERT_FALSE(a.fehlerfelder.empty());
        // The first error field is the one compared: a reversed period is reported on its start,
        // an unreadable settlement period on the field of the master data and not on the bill.
        EXPECT_EQ(a.fehlerfelder.front().name, f.feld);
        // A bill with an error prints no line at all, rather than one without a share.
        EXPECT_EQ(rechnungszeile(f.r, f.abrechnung), "");
    }
    EXPECT_EQ(rechnung_name(rechnung("", "", "", 4)), "Gebäudeversicherung");
    Rechnung namenlos = rechnung("", "", "", 4);
    // An issuer of blanks counts as none. The name then comes from the index plus one, so 4
    // becomes "Rechnung 5".
    namenlos.aussteller = " ";
    EXPECT_EQ(rechnung_name(namenlos), "Rechnung 5");
}

// The line is the sum of its parts each rounded: three bills of a third each add up to what the
// statement prints for them, not to the rounded third of the whole.
TEST(Rechnungen, DieZeileIstDieSummeDerGedrucktenAnteile) {
    const auto abrechnung = zeitraum_lesen("01.01.2025 - 31.12.2025");
    Kostenzeile zeile;
    // Without bills the sum does not claim the line, which tells "no bills" apart from "bills with
    // an error".
    EXPECT_FALSE(rechnungssumme(zeile, abrechnung).aus_rechnungen);
    Betrag gedruckt;
    for (int n = 0; n < 3; ++n) {
        // Each bill has 1 of its 8 days in the period: 0,125, printed as 0,13. Three make 0,39,
        // while 3 × 0,125 = 0,375 rounded once would give 0,38.
        zeile.rechnungen.push_back(rechnung("1", "25.12.2024", "01.01.2025", n));
        const std::string t = rechnungszeile(zeile.rechnungen.back(), abrechnung);
        // Takes the printed share back out of the line: from behind the last ": " up to the
        // closing " €", which is four bytes, a blank and three for the euro sign in UTF-8.
        gedruckt += *betrag_lesen(t.substr(t.rfind(": ") + 2, t.size() - t.rfind(": ") - 2 - 4));
    }
    const Rechnungssumme s = rechnungssumme(zeile, abrechnung);
    ASSERT_TRUE(s.aus_rechnungen);
    ASSERT_TRUE(s.summe);
    EXPECT_EQ(s.summe->text(2), "0,39");
    EXPECT_EQ(*s.summe, gedruckt);
    // A wrong bill: no sum, its error.
    zeile.rechnungen.push_back(rechnung("", "", "", 3));
    const Rechnungssumme falsch = rechnungssumme(zeile, abrechnung);
    EXPECT_FALSE(falsch.summe);
    EXPECT_EQ(falsch.fehlerfelder, std::vector<FeldId>{feld2(Name::rechnung_betrag, 1, 3)});
}

TEST(Rechnungen, ZeileDerAufstellung) {
    const auto abrechnung = zeitraum_lesen("01.01.2025 - 31.12.2025");
    // The bill's days are named because part of it lies outside the period; the printed share is
    // the rounded 904,11.
    EXPECT_EQ(rechnungszeile(rechnung("1200", "01.04.2025", "31.03.2026"), abrechnung),
              "Gebäudeversicherung 1200,00 € für 01.04.2025–31.03.2026, davon 275 von 365 Tagen: 904,11 €");
    // Wholly within: no days named.
    EXPECT_EQ(rechnungszeile(rechnung("90", "01.01.2025", "31.03.2025"), abrechnung),
              "Gebäudeversicherung 90,00 € für 01.01.2025–31.03.2025: 90,00 €");
}

TEST(Rechnungen, ZweiStellenJeKostenzeileMitVierundzwanzigRechnungen) {
    // The highest valid pair: lines run from 0 to 15, bills from 0 to 23. One step further on
    // either index must not parse.
    const FeldId f = feld2(Name::rechnung_betrag, 15, 23);
    EXPECT_EQ(feld_text(f), "rechnung_betrag(15,23)");
    EXPECT_EQ(feld_aus_text("rechnung_betrag(15,23)"), f);
    EXPECT_EQ(feld_aus_text("rechnung_betrag(15,24)"), std::nullopt);
    EXPECT_EQ(feld_aus_text("rechnung_betrag(16,0)"), std::nullopt);
    // The water meters and the keys' figures keep their places.
    EXPECT_EQ(feld_aus_text("verbrauch(15,15)"), feld2(Name::verbrauch, 15, 15));
    // The second index has its own bound for each kind of field, so the 24 bills must not widen
    // the others.
    EXPECT_EQ(feld_aus_text("zaehler_nr(3,6)"), std::nullopt);
    EXPECT_TRUE(gueltig({Name::belege_auffuehren, 0}));
    EXPECT_FALSE(gueltig({Name::belege_auffuehren, 1}));
}

} // namespace
} // namespace bk
