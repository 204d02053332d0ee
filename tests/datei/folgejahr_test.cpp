// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "datei/folgejahr.hpp"

#include "datei/abrdatei.hpp"
#include "modell/feldtabelle.hpp"
#include "pruefung/pruefung.hpp"
#include "rechnung/heizseite.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace bk {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The sample, with Wilma Tannhauser (sheet 3) moving out on 31.07.2025.
Arbeitsmappe beispiel() {
    Arbeitsmappe m;
    EXPECT_EQ(abr_laden(m, std::filesystem::path(BK_BEISPIELE) / "beispiel.abr").fehler, std::nullopt);
    m.schreiben({Name::auszug, 3}, "31.07.2025");
    return m;
}

// Every value the turn of the year carries, empties or keeps, read back from the saved file.
TEST(Folgejahr, BeispielWirdZumNaechstenJahr) {
    const Arbeitsmappe alt = beispiel();
    const Folgejahr neu_ = folgejahr_anlegen(alt, false);
    Arbeitsmappe neu;
    ASSERT_EQ(abr_laden_aus(neu, abr_inhalt(neu_.mappe)).fehler, std::nullopt);

    EXPECT_EQ(neu.lesen(daten(16)), "01.01.2026 - 31.12.2026");
    EXPECT_EQ(neu.lesen(daten(18)), "31.03.2027");
    // The building and its cost lines: captions stay, amounts become last year's.
    EXPECT_EQ(neu.lesen(daten(0)), alt.lesen(daten(0)));
    EXPECT_EQ(neu.lesen(sonstige(0)), "Müllabfuhr");
    EXPECT_EQ(neu.lesen({Name::vorjahr, 0}), alt.lesen(daten(1)));
    EXPECT_EQ(neu.lesen({Name::vorjahr, 2}), "1236,00");
    EXPECT_EQ(neu.lesen({Name::vorjahr, 16}), "9004,67");
    for (const FeldId f : {daten(1), daten(2), kostenbetrag(0), daten(12), daten(13)})
        EXPECT_EQ(neu.lesen(f), "") << feld_text(f);
    EXPECT_EQ(neu.lesen(daten(17)), alt.lesen(daten(17))); // the bank details stay
    // A tenant who stays: the whole year, the prepayments as they were, consumption as last year's.
    EXPECT_EQ(neu.lesen({Name::mieter1, 0}), "Heike Sonnenberg");
    EXPECT_EQ(neu.lesen({Name::monateM, 0}), "12");
    EXPECT_EQ(neu.lesen({Name::voraus, 0}), alt.lesen({Name::voraus, 0}));
    EXPECT_EQ(neu.lesen({Name::MVheiz, 0}), alt.lesen({Name::MVheiz, 0}));
    EXPECT_EQ(neu.lesen({Name::uhrpreisk, 0}), alt.lesen({Name::uhrpreisk, 0}));
    EXPECT_EQ(neu.lesen({Name::kalt, 0}), "");
    EXPECT_EQ(neu.lesen({Name::vorjahr_kalt, 0}), "38,40");
    EXPECT_EQ(neu.lesen({Name::vorjahr_warm, 0}), alt.lesen({Name::warm, 0}));
    // The tenant who left: the sheet keeps the flat for the next one, and a note says so.
    EXPECT_EQ(neu.lesen({Name::mieter1, 3}), "");
    EXPECT_EQ(neu.lesen({Name::Bez, 3}), alt.lesen({Name::Bez, 3}));
    EXPECT_EQ(neu.lesen({Name::wf1, 3}), alt.lesen({Name::wf1, 3}));
    EXPECT_EQ(neu.lesen({Name::auszug, 3}), "");
    EXPECT_EQ(neu.lesen({Name::voraus, 3}), "");
    EXPECT_EQ(neu.lesen({Name::vorjahr_kalt, 3}), "");
    EXPECT_THAT(neu_.hinweise,
                ElementsAre("Wilma Tannhauser ist am 31.07.2025 ausgezogen; Blatt 3 ist für den nächsten "
                            "Mieter geleert."));

    // Kept amounts stand for this year too.
    const Folgejahr behalten = folgejahr_anlegen(alt, true);
    EXPECT_EQ(behalten.mappe.lesen(kostenbetrag(0)), "1236,00");
    EXPECT_EQ(behalten.mappe.lesen({Name::kalt, 0}), "38,40");
    EXPECT_EQ(behalten.mappe.lesen({Name::vorjahr, 2}), "1236,00");
}

// The labour under § 35a EStG and the water bill are this year's invoices; the kind of labour is
// the cost line's and stays. Kept amounts keep them too.
TEST(Folgejahr, LohnanteileUndWasserrechnungSindDiesesJahres) {
    Arbeitsmappe alt = beispiel();
    alt.schreiben({Name::lohnanteil, 7}, "120,00");
    alt.schreiben({Name::handwerker, 7}, "1");
    alt.schreiben({Name::wasserrechnung, 0}, "1704,50");
    alt.schreiben({Name::wasserrechnung, 1}, "350");
    for (const bool behalten : {false, true}) {
        const Arbeitsmappe& neu = folgejahr_anlegen(alt, behalten).mappe;
        for (const FeldId f :
             {FeldId{Name::lohnanteil, 7}, FeldId{Name::wasserrechnung, 0}, FeldId{Name::wasserrechnung, 1}})
            EXPECT_EQ(neu.lesen(f), behalten ? alt.lesen(f) : "") << feld_text(f);
        EXPECT_EQ(neu.lesen({Name::handwerker, 7}), "1");
    }
}

// The prepayments accepted with this year's settlement are next year's; a sheet without the tick
// keeps its own.
TEST(Folgejahr, UebernommeneVorauszahlungenGeltenImNeuenJahr) {
    Arbeitsmappe alt = beispiel();
    alt.schreiben({Name::anpassung, 2}, "1");
    const auto vorschlaege = vorauszahlungen_vorschlagen(alt);
    const auto v = std::find_if(vorschlaege.begin(), vorschlaege.end(),
                                [](const Vorauszahlungsvorschlag& x) { return x.blatt == 2; });
    ASSERT_NE(v, vorschlaege.end());
    ASSERT_NE(v->wohnumlagen, alt.lesen({Name::voraus, 2}));
    const Folgejahr neu = folgejahr_anlegen(alt, false);
    EXPECT_EQ(neu.mappe.lesen({Name::voraus, 2}), v->wohnumlagen);
    EXPECT_EQ(neu.mappe.lesen({Name::MVheiz, 2}), v->heizung);
    EXPECT_EQ(neu.mappe.lesen({Name::anpassung, 2}), "");
    EXPECT_EQ(neu.mappe.lesen({Name::voraus, 0}), alt.lesen({Name::voraus, 0}));
    EXPECT_EQ(neu.mappe.lesen({Name::MVheiz, 0}), alt.lesen({Name::MVheiz, 0}));
}

// The heating figures of the year: this period's degree days become last period's, the fuel
// bill's figures are typed anew, the building's choices and the long-term figure stay.
TEST(Folgejahr, HeizungsangabenDesJahres) {
    Arbeitsmappe alt = beispiel();
    const std::pair<Heizangabe, const char*> angaben[] = {
        {Heizangabe::gradtage_langjaehrig, "3500"}, {Heizangabe::gradtage_vorjahr, "3300"},
        {Heizangabe::gradtage_jahr, "3600"},        {Heizangabe::brennstoff_kwh, "74330"},
        {Heizangabe::umsatzsteuer, "1034,62"},      {Heizangabe::energietraeger, "Erdgas"},
        {Heizangabe::warmwasser_aufteilen, "1"},    {Heizangabe::warmwasser_temperatur, "60"}};
    for (const auto& [a, text] : angaben)
        alt.schreiben(heizung(a), text);
    const Arbeitsmappe& neu = folgejahr_anlegen(alt, false).mappe;
    EXPECT_EQ(neu.lesen(heizung(Heizangabe::gradtage_vorjahr)), "3600");
    EXPECT_EQ(neu.lesen(heizung(Heizangabe::gradtage_jahr)), "");
    EXPECT_EQ(neu.lesen(heizung(Heizangabe::gradtage_langjaehrig)), "3500");
    EXPECT_EQ(neu.lesen(heizung(Heizangabe::brennstoff_kwh)), "");
    EXPECT_EQ(neu.lesen(heizung(Heizangabe::umsatzsteuer)), "");
    EXPECT_EQ(neu.lesen(heizung(Heizangabe::energietraeger)), "Erdgas");
    EXPECT_EQ(neu.lesen(heizung(Heizangabe::warmwasser_aufteilen)), "1");
    EXPECT_EQ(neu.lesen(heizung(Heizangabe::warmwasser_temperatur)), "60");
}

// Dates a year later: 29 February becomes 28 February; a period or a payment date that cannot be
// read is named and left for the landlord.
TEST(Folgejahr, DatenEinJahrSpaeter) {
    const struct {
        const char* zeitraum;
        const char* zahlungsziel;
        const char* neuer_zeitraum;
        const char* neues_ziel;
        std::size_t hinweise;
    } faelle[] = {
        {"01.03.2023 - 29.02.2024", "29.02.2024", "01.03.2024 - 28.02.2025", "28.02.2025", 0},
        {"2025", "15.01.2026", "01.01.2026 - 31.12.2026", "15.01.2027", 0},
        {"irgendwann", "bald", "irgendwann", "bald", 2},
    };
    for (const auto& fall : faelle) {
        Arbeitsmappe m;
        m.schreiben(daten(16), fall.zeitraum);
        m.schreiben(daten(18), fall.zahlungsziel);
        const Folgejahr neu = folgejahr_anlegen(m, false);
        EXPECT_EQ(neu.mappe.lesen(daten(16)), fall.neuer_zeitraum) << fall.zeitraum;
        EXPECT_EQ(neu.mappe.lesen(daten(18)), fall.neues_ziel) << fall.zeitraum;
        EXPECT_EQ(neu.hinweise.size(), fall.hinweise) << fall.zeitraum;
    }
}

// Two years in a row: the check compares this year's costs and consumption with last year's.
TEST(Folgejahr, PruefungVergleichtMitDemVorjahr) {
    Arbeitsmappe m = folgejahr_anlegen(beispiel(), true).mappe;
    m.schreiben(kostenbetrag(0), "1600,00"); // Müllabfuhr, +29 %
    m.schreiben(kostenbetrag(1), "330,00");  // Straßenreinigung, +4 %: no note
    m.schreiben({Name::kalt, 0}, "60,00");   // +56 %
    m.schreiben({Name::warm, 1}, "");        // nothing typed yet: no note
    const auto befunde =
        abrechnung_pruefen(m, {std::chrono::year{2027}, std::chrono::January, std::chrono::day{10}});
    std::vector<std::string> vergleich;
    for (const Befund& b : befunde) {
        if (b.text.ends_with("gegenüber dem Vorjahr.")) {
            EXPECT_EQ(b.schwere, Schwere::hinweis);
            vergleich.push_back(b.text);
        }
    }
    EXPECT_THAT(vergleich,
                ElementsAre("Müllabfuhr 1600,00 € statt 1236,00 € (+29 %) gegenüber dem Vorjahr.",
                            "Heike Sonnenberg: Kaltwasser 60,00 m³ statt 38,40 m³ (+56 %) gegenüber dem "
                            "Vorjahr."));
    // Without last year's figures nothing is compared.
    Arbeitsmappe ohne = beispiel();
    ohne.schreiben(kostenbetrag(0), "1600,00");
    const auto ohne_befunde =
        abrechnung_pruefen(ohne, {std::chrono::year{2026}, std::chrono::January, std::chrono::day{10}});
    EXPECT_TRUE(std::none_of(ohne_befunde.begin(), ohne_befunde.end(),
                             [](const Befund& b) { return b.text.ends_with("gegenüber dem Vorjahr."); }));
}

// The readings at the end become next year's readings at the start: an exchanged meter goes on as
// the new one, with its number; the new year's end readings give the consumption again.
TEST(Folgejahr, ZaehlerstaendeWerdenAnfangsstaende) {
    Arbeitsmappe alt = beispiel();
    const auto z = [](Name n, int meter) { return feld2(n, 0, meter); };
    alt.schreiben(z(Name::zaehler_art, 0), "kalt");
    alt.schreiben(z(Name::zaehler_nr, 0), "K-1");
    alt.schreiben(z(Name::zaehler_anfang, 0), "100");
    alt.schreiben(z(Name::zaehler_ende, 0), "138,4");
    alt.schreiben(z(Name::zaehler_art, 1), "warm");
    alt.schreiben(z(Name::zaehler_nr, 1), "W-1");
    alt.schreiben(z(Name::zaehler_anfang, 1), "40");
    alt.schreiben(z(Name::zaehler_wechsel, 1), "01.06.2025");
    alt.schreiben(z(Name::zaehler_alt_ende, 1), "50");
    alt.schreiben(z(Name::zaehler_neu_anfang, 1), "0");
    alt.schreiben(z(Name::zaehler_neu_nr, 1), "W-2");
    alt.schreiben(z(Name::zaehler_ende, 1), "7,9");
    alt.schreiben({Name::hauptzaehler, 0}, "5000");
    alt.schreiben({Name::hauptzaehler, 1}, "5290");
    ASSERT_EQ(alt.lesen({Name::kalt, 0}), "38,40");
    ASSERT_EQ(alt.lesen({Name::warm, 0}), "17,90");

    Arbeitsmappe neu;
    ASSERT_EQ(abr_laden_aus(neu, abr_inhalt(folgejahr_anlegen(alt, false).mappe)).fehler, std::nullopt);
    EXPECT_EQ(neu.lesen(z(Name::zaehler_art, 0)), "kalt");
    EXPECT_EQ(neu.lesen(z(Name::zaehler_nr, 0)), "K-1");
    EXPECT_EQ(neu.lesen(z(Name::zaehler_anfang, 0)), "138,4");
    EXPECT_EQ(neu.lesen(z(Name::zaehler_ende, 0)), "");
    EXPECT_EQ(neu.lesen(z(Name::zaehler_nr, 1)), "W-2");
    EXPECT_EQ(neu.lesen(z(Name::zaehler_anfang, 1)), "7,9");
    for (const Name n : {Name::zaehler_ende, Name::zaehler_wechsel, Name::zaehler_alt_ende,
                         Name::zaehler_neu_anfang, Name::zaehler_neu_nr})
        EXPECT_EQ(neu.lesen(z(n, 1)), "") << feld_text(z(n, 1));
    EXPECT_EQ(neu.lesen({Name::hauptzaehler, 0}), "5290");
    EXPECT_EQ(neu.lesen({Name::hauptzaehler, 1}), "");
    EXPECT_EQ(neu.lesen({Name::vorjahr_kalt, 0}), "38,40");
    EXPECT_EQ(neu.lesen({Name::kalt, 0}), "");

    // The second year: the end readings typed give this year's consumption and the comparisons.
    neu.schreiben(z(Name::zaehler_ende, 0), "198,4");
    neu.schreiben(z(Name::zaehler_ende, 1), "25,9");
    neu.schreiben({Name::hauptzaehler, 1}, "5400");
    EXPECT_EQ(neu.lesen({Name::kalt, 0}), "60,00");
    EXPECT_EQ(neu.lesen({Name::warm, 0}), "18,00");
    const auto befunde =
        abrechnung_pruefen(neu, {std::chrono::year{2027}, std::chrono::January, std::chrono::day{10}});
    std::vector<std::string> texte;
    for (const Befund& b : befunde)
        texte.push_back(b.text);
    EXPECT_THAT(texte, ::testing::Contains("Heike Sonnenberg: Kaltwasser 60,00 m³ statt 38,40 m³ (+56 %) "
                                           "gegenüber dem Vorjahr."));
    // The other sheets' consumption was emptied for typing: the flats measured 78 of 110 m³.
    EXPECT_THAT(texte,
                ::testing::Contains(HasSubstr("Die Wohnungen haben zusammen nur 78,00 m³ verbraucht, der "
                                              "Hauptwasserzähler zählt 110,00 m³: 32,00 m³ (29,1 %)")));
}

// Two years of a heating split: the units and the degree days of the first year are the second
// year's comparison on its heating page (§ 6a HeizkostenV), raw and weather-adjusted.
TEST(Folgejahr, HeizseiteVergleichtMitDemErstenJahr) {
    Arbeitsmappe alt = beispiel();
    const std::pair<Heizangabe, const char*> jahr1[] = {
        {Heizangabe::heizung_verteilen, "1"},       {Heizangabe::heizkosten, "6480,00"},
        {Heizangabe::co2_kosten, "977,82"},         {Heizangabe::co2_ausstoss, "14940"},
        {Heizangabe::brennstoff_kwh, "74330"},      {Heizangabe::emissionsfaktor, "0,201"},
        {Heizangabe::gradtage_langjaehrig, "3500"}, {Heizangabe::gradtage_jahr, "3300"}};
    for (const auto& [a, text] : jahr1)
        alt.schreiben(heizung(a), text);
    const char* einheiten1[] = {"1180", "890", "1640", "560", "1310", "920"};
    for (int k = 0; k < 6; ++k) {
        alt.schreiben({Name::messdienst, k}, "");
        alt.schreiben({Name::einheiten, k}, einheiten1[k]);
    }
    ASSERT_THAT(heizseite_erstellen(alt, 2), HasSubstr("Ihre Heizkosten"));

    Arbeitsmappe neu;
    ASSERT_EQ(abr_laden_aus(neu, abr_inhalt(folgejahr_anlegen(alt, false).mappe)).fehler, std::nullopt);
    EXPECT_EQ(neu.lesen(heizung(Heizangabe::gradtage_vorjahr)), "3300");
    EXPECT_EQ(neu.lesen({Name::vorjahr_einheiten, 2}), "1640");
    EXPECT_EQ(neu.lesen({Name::einheiten, 2}), "");
    // Last year's computed bills are gone with their figures; the check asks for the heating bill.
    for (int k = 0; k <= letzter_tab; ++k)
        EXPECT_EQ(neu.lesen({Name::heizrech, k}), "") << k;
    const auto befunde = abrechnung_pruefen(neu, std::chrono::year{2027} / 3 / 1);
    const auto aufteilung = std::find_if(befunde.begin(), befunde.end(), [](const Befund& b) {
        return b.text.starts_with("Die Heizkosten lassen sich nicht aufteilen");
    });
    ASSERT_NE(aufteilung, befunde.end());
    EXPECT_EQ(aufteilung->felder, std::vector<FeldId>{heizung(Heizangabe::heizkosten)});
    EXPECT_THAT(aufteilung->text, HasSubstr("„Heizkosten €“"));

    // The second year's bill and readings.
    neu.schreiben(heizung(Heizangabe::heizkosten), "6800,00");
    neu.schreiben(heizung(Heizangabe::co2_kosten), "900,00");
    neu.schreiben(heizung(Heizangabe::co2_ausstoss), "14000");
    neu.schreiben(heizung(Heizangabe::brennstoff_kwh), "70000");
    neu.schreiben(heizung(Heizangabe::gradtage_jahr), "3400");
    neu.schreiben({Name::mieter1, 3}, "Tim Neumann");
    const char* einheiten2[] = {"1100", "900", "1500", "600", "1250", "950"};
    for (int k = 0; k < 6; ++k)
        neu.schreiben({Name::einheiten, k}, einheiten2[k]);
    const std::string seite = heizseite_erstellen(neu, 2);
    // 1500 ÷ 1640 = −8,5 %; weather-adjusted 1640 × 3500 ÷ 3300 = 1739,4 against
    // 1500 × 3500 ÷ 3400 = 1544,1: −11,2 %.
    EXPECT_THAT(seite, HasSubstr("Verbrauch Vorjahr 1640, dieser Zeitraum 1500 Einheiten: −8,5 %"));
    EXPECT_THAT(seite, HasSubstr("(Vorjahr 3300, dieser Zeitraum 3400)"));
    EXPECT_THAT(seite, HasSubstr("1739,4"));
    EXPECT_THAT(seite, HasSubstr("1544,1  −11,2 %"));
}

} // namespace
} // namespace bk

namespace bk {
namespace {

// Only a bill whose period reaches into the new year goes on, with the new year's part; a line
// whose bills all stay behind is emptied like any other amount.
TEST(Folgejahr, RechnungenMitZeitraumImNeuenJahrGehenMit) {
    Arbeitsmappe alt = beispiel();
    const auto rechnung = [&](int z, int n, const std::string& betrag, const std::string& von,
                              const std::string& bis) {
        alt.schreiben(feld2(Name::rechnung_aussteller, z, n), "R" + std::to_string(n));
        alt.schreiben(feld2(Name::rechnung_betrag, z, n), betrag);
        alt.schreiben(feld2(Name::rechnung_von, z, n), von);
        alt.schreiben(feld2(Name::rechnung_bis, z, n), bis);
    };
    rechnung(1, 0, "600", "01.04.2024", "31.03.2025");  // ends in 2025
    rechnung(1, 1, "1200", "01.04.2025", "31.03.2026"); // reaches into 2026
    alt.schreiben(feld2(Name::beleg_datei, 1, 1), "Haus Belege/police.pdf");
    rechnung(1, 2, "50", "", ""); // within 2025
    rechnung(2, 0, "300", "", "");
    rechnung(3, 4, "730", "01.07.2024", "");   // open end: up to the end of 2025
    EXPECT_EQ(alt.lesen(daten(2)), "1102,06"); // 147,95 + 904,11 + 50,00

    const Folgejahr neu = folgejahr_anlegen(alt, false);
    const Arbeitsmappe& m = neu.mappe;
    EXPECT_EQ(m.lesen(feld2(Name::rechnung_aussteller, 1, 0)), "R1");
    EXPECT_EQ(m.lesen(feld2(Name::beleg_datei, 1, 0)), "Haus Belege/police.pdf");
    for (const Name n : {Name::rechnung_aussteller, Name::rechnung_betrag})
        EXPECT_EQ(m.lesen(feld2(n, 1, 1)), "");
    EXPECT_EQ(m.lesen(daten(2)), "295,89"); // 90 of 365 days of 2026
    EXPECT_EQ(m.lesen({Name::vorjahr, 1}), "1102,06");
    EXPECT_EQ(m.lesen(kostenbetrag(0)), "");
    EXPECT_EQ(m.lesen(feld2(Name::rechnung_betrag, 2, 0)), "");
    EXPECT_EQ(m.lesen(feld2(Name::rechnung_betrag, 3, 0)), "");
    EXPECT_EQ(m.lesen(kostenbetrag(1)), "");
    // Kept amounts stay where no bill goes on.
    const Folgejahr behalten = folgejahr_anlegen(alt, true);
    EXPECT_EQ(behalten.mappe.lesen(kostenbetrag(0)), alt.lesen(kostenbetrag(0)));
    EXPECT_EQ(behalten.mappe.lesen(daten(2)), "295,89");
}

} // namespace
} // namespace bk
