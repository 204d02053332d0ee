// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "arbeitsmappe/rechnungsbetraege.hpp"

#include "arbeitsmappe/mietzeit.hpp"
#include "datei/abrdatei.hpp"
#include "modell/feldtabelle.hpp"

#include <gtest/gtest.h>

namespace bk {
namespace {

Arbeitsmappe beispiel() {
    Arbeitsmappe m;
    EXPECT_EQ(abr_laden(m, std::string(BK_BEISPIELE) + "/beispiel.abr").fehler, std::nullopt);
    return m;
}

void rechnung_schreiben(Arbeitsmappe& m, int z, int n, const std::string& betrag, const std::string& von,
                        const std::string& bis) {
    m.schreiben(feld2(Name::rechnung_aussteller, z, n), "Versicherer " + std::to_string(n));
    m.schreiben(feld2(Name::rechnung_betrag, z, n), betrag);
    m.schreiben(feld2(Name::rechnung_von, z, n), von);
    m.schreiben(feld2(Name::rechnung_bis, z, n), bis);
}

// The sample: period 2025, insurance (line 1, daten(2)) 1480,75 € typed, 612,40 € property tax.
TEST(Rechnungsbetraege, DerBetragDerZeileFolgtDenRechnungen) {
    Arbeitsmappe m = beispiel();
    const std::string gesamt_vorher = m.lesen(daten(15));
    const std::string betrag_vorher = m.lesen({Name::gesamtmieter, 0});
    EXPECT_FALSE(betrag_aus_rechnungen(m, daten(2)));

    rechnung_schreiben(m, 1, 0, "1200", "01.04.2025", "31.03.2026"); // 275 of 365 days: 904,11
    EXPECT_EQ(m.lesen(daten(2)), "904,11");
    EXPECT_TRUE(betrag_aus_rechnungen(m, daten(2)));
    EXPECT_FALSE(betrag_aus_rechnungen(m, daten(1)));
    rechnung_schreiben(m, 1, 3, "600", "01.04.2024", "31.03.2025"); // 90 of 365 days: 147,95
    EXPECT_EQ(m.lesen(daten(2)), "1052,06");
    // The cascade runs on: the total and every invoice follow.
    EXPECT_NE(m.lesen(daten(15)), gesamt_vorher);
    EXPECT_NE(m.lesen({Name::gesamtmieter, 0}), betrag_vorher);

    // The period moves a year on: the parts follow it.
    m.schreiben(daten(16), "01.01.2026 - 31.12.2026");
    EXPECT_EQ(m.lesen(daten(2)), "295,89"); // 90 of 365 days of the first bill, none of the second

    // A wrong bill empties the line and names itself.
    m.schreiben(feld2(Name::rechnung_bis, 1, 3), "31.13.2025");
    EXPECT_EQ(m.lesen(daten(2)), "");
    EXPECT_EQ(feldfehler(m, feld2(Name::rechnung_bis, 1, 3)),
              "Versicherer 3: „31.13.2025“ ist kein Datum (TT.MM.JJJJ).");
    EXPECT_EQ(feldfehler(m, feld2(Name::rechnung_von, 1, 3)), "");
    EXPECT_EQ(feldfehler(m, feld2(Name::rechnung_bis, 1, 0)), "");

    // The last bill removed: the line keeps its last amount for typing.
    for (const int n : {0, 3})
        for (const Name name :
             {Name::rechnung_aussteller, Name::rechnung_betrag, Name::rechnung_von, Name::rechnung_bis})
            m.schreiben(feld2(name, 1, n), "");
    EXPECT_FALSE(betrag_aus_rechnungen(m, daten(2)));
    m.schreiben(daten(2), "1480,75");
    EXPECT_EQ(m.lesen(daten(2)), "1480,75");
}

TEST(Rechnungsbetraege, RundreiseDurchDieDatei) {
    Arbeitsmappe m = beispiel();
    rechnung_schreiben(m, 15, 23, "1200", "01.04.2025", "31.03.2026");
    m.schreiben(feld2(Name::rechnung_datum, 15, 23), "02.04.2025");
    m.schreiben(feld2(Name::rechnung_nr, 15, 23), "V-2025/7 „Haus“");
    m.schreiben(feld2(Name::beleg_datei, 15, 23), "Abrechnung Belege/Versicherung 100 %.pdf");
    m.schreiben(feld2(Name::beleg_sha256, 15, 23), std::string(64, 'a'));
    rechnung_schreiben(m, 0, 0, "612,40", "", "");
    m.schreiben({Name::belege_auffuehren, 0}, "1");
    const std::string inhalt = abr_inhalt(m);
    EXPECT_NE(inhalt.find("rechnung_betrag(15,23)=1200\r\n"), std::string::npos);
    EXPECT_NE(inhalt.find("beleg_datei(15,23)=Abrechnung Belege/Versicherung 100 %25.pdf\r\n"),
              std::string::npos);
    Arbeitsmappe gelesen;
    ASSERT_EQ(abr_laden_aus(gelesen, inhalt).fehler, std::nullopt);
    for (const FeldId f : zusatzfelder())
        EXPECT_EQ(gelesen.lesen(f), m.lesen(f)) << feld_text(f);
    // Lines 1 to 502 carry the sums for the Windows version.
    EXPECT_EQ(gelesen.lesen(kostenzeilenbetrag(15)), "904,11");
    EXPECT_EQ(gelesen.lesen(daten(1)), "612,40");
    EXPECT_EQ(abr_inhalt(gelesen), inhalt);
}

} // namespace
} // namespace bk
