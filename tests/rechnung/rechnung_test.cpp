// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "rechnung/rechnung.hpp"

#include "../hilfen.hpp"
#include "datei/abrdatei.hpp"
#include "rechnung/druckzeilen.hpp"
#include "rechnung/programmname.hpp"
#include "text/zeichensatz.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace bk {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Checks the invoice as plain text: rechnung_erstellen turns the fields of one sheet into a header
// and a body, and the tests compare these whole or search them for single lines. Fields are
// written as text into an empty workbook or the loaded sample, addressed by name and sheet through
// this helper. The padding functions and the euro format, on which the columns rest, are tested on
// their own too. The last test sends an invoice on through druckzeilen, because the room for an
// address depends on the width of the printed line.
FeldId f(Name n, int i) {
    return {n, i};
}

// The spacing inside this text matters, as it goes unchanged into the comparison with the stored
// invoices.
constexpr std::string_view objekt = "Betriebskostenabrechnung für Objekt Am Quittenhang 7  12345 Musterstadt";

// festlang pads on the left and festlang_l on the right. Text longer than the width comes back
// whole, so a long amount or caption shifts its line instead of losing characters.
TEST(Festlang, RichtetAusOhneZuKuerzen) {
    EXPECT_EQ(festlang("12,5", 8), "    12,5");
    EXPECT_EQ(festlang_l("Müll", 6), "Müll  ");
    // The euro sign takes three bytes in UTF-8; counted in bytes it would fill the width of 3 and
    // get no padding.
    EXPECT_EQ(festlang("€", 3), "  €"); // characters, not bytes
    EXPECT_EQ(festlang("", 4), "    ");
    EXPECT_EQ(festlang("123456789", 8), "123456789");
    EXPECT_EQ(festlang_l("Straßenreinigung Nord", 17), "Straßenreinigung Nord");
}

TEST(Rechnung, LeereMappeHatNurDiePflichtzeilen) {
    const Rechnungstext r = rechnung_erstellen(Arbeitsmappe(), 0, "Objekt");
    // The header ends without a line end; whoever joins it to the body has to add one.
    EXPECT_EQ(r.kopf, "\r\n        Abrechnung erfolgt für Mietobjekt:\r\n        Objekt\r\n        " +
                          std::string(60, '_'));
    const std::string e = "        ";
    // Empty fields keep their captions and padding. The subtotal prints 0,00 while the amount due
    // stays blank, and a blank amount still brings the bank details. Some blank lines hold the
    // eight spaces of the indent and others nothing at all, a difference this comparison notices.
    const std::string erwartet =
        e + "Zeitraum \r\n" + e + "Betriebskostenabrechnung für  \r\n" + e + "Umlageschlüssel  m²\r\n" + e +
        std::string(60, '-') + "\r\n" + e + std::string(27, '-') + "\r\n" + e +
        "Anteil pro Monat          €\r\n" + e + "\r\n" + e + "Monate                   \r\n" + e + "\r\n" +
        e + "Zwischensumme        0,00 €\r\n" + "\r\n" + e + "Rechnungsbetrag           €\r\n" + e +
        "===============================\r\n" + e +
        "Bitte überweisen Sie den Betrag bis spätestens \r\n\r\n" + e + "Bankverbindung:\r\n" + e +
        "----------------------\r\n" + e + "Bank: \r\n" + e + "BLZ/BIC: \r\n" + e + "KNT/IBAN \r\n" + e +
        "Kontoinhaber \r\n" + "\r\n" + e + "\r\n" + e + "\r\n";
    EXPECT_EQ(r.rumpf, erwartet);
}

// Expected texts checked by hand against the layout: a back payment and a credit.
TEST(Rechnung, BeispielWieGeprueft) {
    Arbeitsmappe mappe;
    ASSERT_EQ(abr_laden(mappe, std::string(BK_BEISPIELE) + "/beispiel.abr").fehler, std::nullopt);
    for (const int blatt : {3, 2}) {
        const Rechnungstext r = rechnung_erstellen(mappe, blatt, objekt);
        const std::string datei =
            std::string(BK_TESTDATEN) + "/beispiel_rechnung_" + std::to_string(blatt) + ".txt";
        // The whole text is compared, so a change of layout means changing the stored files for
        // both sheets as well.
        EXPECT_EQ(r.kopf + "\r\n" + r.rumpf, test::lies_datei(datei)) << datei;
    }
}

TEST(Rechnung, VorzeichenEntscheidetUeberGutschrift) {
    // The cases tie the credit to a minus as the very first character, not to the value: "-" alone
    // counts as a credit, " -1" with its leading space does not.
    const struct {
        const char* betrag;
        bool gutschrift;
    } faelle[] = {{"-12,34", true}, {"0,00", false}, {"", false},
                  {"12,34", false}, {" -1", false},  {"-", true}};
    for (const auto& fall : faelle) {
        Arbeitsmappe mappe;
        mappe.schreiben(f(Name::gesamtmieter, 4), fall.betrag);
        const std::string rumpf = rechnung_erstellen(mappe, 4, "").rumpf;
        EXPECT_EQ(rumpf.find("Der Betrag versteht sich als Gutschrift.") != std::string::npos,
                  fall.gutschrift)
            << fall.betrag;
        // Credit sentence and bank details exclude each other: a tenant who gets money back is not
        // asked to transfer any.
        EXPECT_EQ(rumpf.find("Bankverbindung:") != std::string::npos, !fall.gutschrift) << fall.betrag;
    }
}

TEST(Rechnung, ZeilenNurMitBetrag) {
    Arbeitsmappe mappe;
    mappe.schreiben(sonstige(2), "Nur Beschriftung");
    mappe.schreiben(daten(26), "12,5"); // amount without caption
    mappe.schreiben(sonstige(12), "");
    mappe.schreiben(f(Name::voraus, 1), "50"); // prepayment without months
    mappe.schreiben(f(Name::WUges, 1), "600,00");
    mappe.schreiben(f(Name::MVheiz, 1), "123456,78"); // 9 characters push the rest right
    mappe.schreiben(f(Name::monateheiz, 1), "12");
    const std::string rumpf = rechnung_erstellen(mappe, 1, "").rumpf;
    EXPECT_THAT(rumpf, Not(HasSubstr("Nur Beschriftung")));
    // Eight spaces of indent, 17 for the missing caption, then the amount right-aligned in eight:
    // "12,5" becomes "   12,50".
    EXPECT_THAT(rumpf, HasSubstr("\r\n" + std::string(8 + 17, ' ') + "   12,50 €\r\n"));
    // The line end is part of the search, so the word is ruled out only at the end of a line.
    EXPECT_THAT(rumpf, Not(HasSubstr("Wohnumlagen\r\n")));
    // The amount has a column of eight characters; this one has nine, so it starts right at the
    // indent and moves the rest by one.
    EXPECT_THAT(rumpf,
                HasSubstr("Abzug Monatliche Vorauszahlung Heizung\r\n        123456,78 X   12 Monate = "));
}

TEST(Rechnung, SpaltenEndenAmLetztenZeichen) {
    Arbeitsmappe mappe;
    // 12,5 of 100 m² make 12,5 %, and 12,5 % of 12000 € is 1500 € a year or 125,00 € a month, the
    // figures expected below.
    mappe.schreiben(daten(0), "100");
    mappe.schreiben(daten(1), "12000");
    mappe.schreiben(f(Name::wf1, 0), "12,5");
    mappe.schreiben(f(Name::Text2, 0), "Garage mit langem Namen");
    mappe.schreiben(f(Name::frei, 0), "12,50");
    const std::string rumpf = rechnung_erstellen(mappe, 0, "").rumpf;
    EXPECT_THAT(rumpf, HasSubstr("        Ihre Wohnfläche      12,5 m² entspricht 12,5 %\r\n"));
    EXPECT_THAT(rumpf, HasSubstr("        Anteil pro Monat   125,00 €\r\n"));
    // The caption is longer than its 17 columns and is printed in full; the amount keeps its eight
    // columns behind it.
    EXPECT_THAT(rumpf, HasSubstr("        Garage mit langem Namen   12,50 € pro Monat\r\n"));
}

// Every amount in euros is printed with two decimals, whatever its field holds; what is no plain
// number, or has more decimals, is printed as it stands.
TEST(Rechnung, BetraegeMitZweiNachkommastellen) {
    // Only digits with an optional minus and a comma are completed: "12," gains two zeros, while
    // ",5" lacks the digit before the comma and "1.234" has a point, so both stay.
    const struct {
        const char* feld;
        const char* gedruckt;
    } faelle[] = {{"104,9", "104,90"}, {"250", "250,00"},  {"-3", "-3,00"},    {"0,5", "0,50"},
                  {"12,", "12,00"},    {"12,34", "12,34"}, {"4,875", "4,875"}, {"", ""},
                  {"12abc", "12abc"},  {"1.234", "1.234"}, {",5", ",5"},       {"-", "-"}};
    for (const auto& fall : faelle)
        EXPECT_EQ(euro(fall.feld), fall.gedruckt) << fall.feld;

    // Sample sheet 1: the monthly share is held as "104,9".
    Arbeitsmappe mappe;
    ASSERT_EQ(abr_laden(mappe, std::string(BK_BEISPIELE) + "/beispiel.abr").fehler, std::nullopt);
    // If the sample held "104,90" already, the check of the printed line would prove nothing about
    // the added zero.
    ASSERT_EQ(mappe.lesen(f(Name::Anteil, 1)), "104,9");
    mappe.schreiben(f(Name::voraus, 1), "125");
    mappe.schreiben(f(Name::heizrech, 1), "655,8");
    const std::string rumpf = rechnung_erstellen(mappe, 1, objekt).rumpf;
    EXPECT_THAT(rumpf, HasSubstr("        Anteil pro Monat   104,90 €\r\n"));
    EXPECT_THAT(rumpf, HasSubstr("        Heizungsrechnung   655,80 €\r\n"));
    EXPECT_THAT(rumpf, HasSubstr("          125,00 X   12 Monate =  1500,00 €\r\n"));
    // The second decimal exists in print only; making the invoice leaves the field as it was
    // typed.
    EXPECT_EQ(mappe.lesen(f(Name::Anteil, 1)), "104,9");
}

// The header line holds 30 characters of an address; the rest falls off the page.
TEST(Adressplatz, KopfzeileFasstDreissigZeichen) {
    // zeichen counts the full address, even beyond the room, and ueberstand is what follows the
    // 30th character: of 35 characters the last 5 remain.
    const struct {
        std::string_view adresse;
        std::size_t zeichen;
        std::string_view ueberstand;
    } faelle[] = {
        {"", 0, ""},
        {"Am Quittenhang 7", 16, ""},
        {"Am Quittenhang 7, 12345 Muster", 30, ""},
        {"Am Quittenhang 7, 12345 Musterstadt", 35, "stadt"},
        {"Königstraße 12 · 80331 München-Süd", 34, "-Süd"}, // characters, not bytes
    };
    for (const auto& fall : faelle) {
        const Adressplatz a = adressplatz(fall.adresse);
        EXPECT_EQ(a.platz, 30u);
        EXPECT_EQ(a.zeichen, fall.zeichen) << fall.adresse;
        EXPECT_EQ(a.ueberstand, fall.ueberstand) << fall.adresse;
    }
    // An address that fills its room ends the printed header line exactly at its last character.
    const std::string adresse(adressplatz("").platz, 'x');
    // Indent, the wording from objektbezeichnung and 30 characters together fill the printed line.
    // A change to any of them, or to the line width, changes the room adressplatz must report.
    const Rechnungstext r = rechnung_erstellen(Arbeitsmappe(), 0, objektbezeichnung(adresse));
    const auto zeilen = druckzeilen(r.kopf, r.rumpf, 0);
    const auto objektzeile = std::find_if(zeilen.begin(), zeilen.end(),
                                          [&](const Druckzeile& z) { return z.text.ends_with(adresse); });
    // The iterator is dereferenced below, so the test has to stop here if no line ends in the
    // address.
    ASSERT_NE(objektzeile, zeilen.end());
    EXPECT_EQ(zeichenzahl(objektzeile->text), zeichen_je_druckzeile);
    EXPECT_EQ(objektzeile->punkt, 12);
}

} // namespace
} // namespace bk
