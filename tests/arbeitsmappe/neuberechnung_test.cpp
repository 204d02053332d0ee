// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "arbeitsmappe/neuberechnung.hpp"

#include "datei/abrdatei.hpp"
#include "modell/feldtabelle.hpp"

#include "../hilfen.hpp"

#include <gtest/gtest.h>

namespace bk {
namespace {

const std::string beispiel = std::string(BK_BEISPIELE) + "/beispiel.abr";

// The sample with line `zeile` (1 to 502) changed as a text editor would.
Arbeitsmappe bearbeitet(int zeile, std::string_view neu) {
    std::string bytes = test::lies_datei(beispiel);
    std::size_t anfang = 0;
    for (int n = 1; n < zeile; ++n)
        anfang = bytes.find("\r\n", anfang) + 2;
    bytes.replace(anfang, bytes.find("\r\n", anfang) - anfang, neu);
    Arbeitsmappe mappe;
    EXPECT_EQ(abr_laden_aus(mappe, bytes).fehler, std::nullopt);
    return mappe;
}

Arbeitsmappe geladen() {
    Arbeitsmappe mappe;
    EXPECT_EQ(abr_laden(mappe, beispiel).fehler, std::nullopt);
    return mappe;
}

std::vector<std::string> felder_von(const std::vector<Abweichung>& liste) {
    std::vector<std::string> namen;
    for (const Abweichung& a : liste)
        namen.push_back(feld_text(a.feld));
    return namen;
}

TEST(Neuberechnung, BeispielStimmt) {
    EXPECT_EQ(abweichungen(geladen()), std::vector<Abweichung>{});
}

// Each a line of the sample changed by hand, and the computed fields that then contradict
// the inputs. A load takes every line as it stands, so each stale result is found; the base costs
// of the months, which no file keeps, follow the monthly share that was loaded.
TEST(Neuberechnung, VonHandGeaenderteZeilen) {
    const struct {
        const char* fall;
        int zeile;
        std::string_view text;
        std::vector<std::string> felder;
    } faelle[] = {
        {"Grundsteuer",
         5,
         "1612,40",
         {"daten(15)", "Anteil(0)", "Text1(0)", "gesamtmieter(0)", "Anteil(1)", "Text1(1)", "gesamtmieter(1)",
          "Anteil(2)", "Text1(2)", "gesamtmieter(2)", "Anteil(3)", "Text1(3)", "gesamtmieter(3)", "Anteil(4)",
          "Text1(4)", "gesamtmieter(4)", "Anteil(5)", "Text1(5)", "gesamtmieter(5)"}},
        {"Anteil von Blatt 2", 55 + 2 * 28 + 10, "99,99", {"Anteil(2)", "Text1(2)"}},
        {"Vorauszahlung gesamt von Blatt 0", 55 + 16, "1,00", {"WUges(0)"}},
        {"Gesamtkosten", 43, "1,00", {"daten(15)"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        const Arbeitsmappe mappe = bearbeitet(f.zeile, f.text);
        const auto liste = abweichungen(mappe);
        EXPECT_EQ(felder_von(liste), f.felder);
        for (const Abweichung& a : liste)
            EXPECT_EQ(a.gespeichert, mappe.lesen(a.feld));
    }
    const auto grundsteuer = abweichungen(bearbeitet(5, "1612,40"));
    ASSERT_FALSE(grundsteuer.empty());
    EXPECT_EQ(grundsteuer.front(), (Abweichung{daten(15), "9004,67", "10004,67"}));
    EXPECT_EQ(grundsteuer[1], (Abweichung{{Name::Anteil, 0}, "131,09", "145,65"}));
}

// "Alles neu berechnen" gives what typing the new amount into the window would have given.
TEST(Neuberechnung, AllesNeuBerechnenWieGetippt) {
    Arbeitsmappe mappe = bearbeitet(5, "1612,40");
    alles_neu_berechnen(mappe);
    EXPECT_EQ(abweichungen(mappe), std::vector<Abweichung>{});
    Arbeitsmappe getippt = geladen();
    getippt.schreiben(daten(1), "1612,40");
    for (const FeldId f : alle_felder())
        EXPECT_EQ(mappe.lesen(f), getippt.lesen(f)) << feld_text(f);
}

// A water bill or an invoice amount the user typed over is what the user wants on the invoice:
// no finding, and "Alles neu berechnen" keeps it.
TEST(Neuberechnung, UeberschriebenesBleibt) {
    Arbeitsmappe mappe = geladen();
    mappe.schreiben({Name::kalt, 1}, "");
    mappe.schreiben({Name::warm, 1}, "");
    mappe.schreiben({Name::uhrenkalt, 1}, "");
    mappe.schreiben({Name::uhrenwarm, 1}, "");
    mappe.schreiben({Name::wasserrech, 1}, "312,00");
    mappe.schreiben({Name::gesamtmieter, 4}, "250,00");
    EXPECT_EQ(abweichungen(mappe), std::vector<Abweichung>{});
    // A stale share beside them is found and mended; the typed values stay.
    mappe.schreiben({Name::Anteil, 1}, "1,00");
    EXPECT_EQ(felder_von(abweichungen(mappe)),
              (std::vector<std::string>{"Anteil(1)", "Text1(1)", "gesamtmieter(1)"}));
    alles_neu_berechnen(mappe);
    EXPECT_EQ(abweichungen(mappe), std::vector<Abweichung>{});
    EXPECT_EQ(mappe.lesen({Name::wasserrech, 1}), "312,00");
    EXPECT_EQ(mappe.lesen({Name::gesamtmieter, 4}), "250,00");
    EXPECT_EQ(mappe.lesen({Name::Anteil, 1}), geladen().lesen({Name::Anteil, 1}));
}

// With keys per line: the shares by key follow from all inputs together. Typed in either order
// (keys first and the persons after, or the other way round), the settlement agrees with its
// recalculation; a file whose property tax was changed by hand under keys gets the shares that
// typing the tax gives.
TEST(Neuberechnung, MitUmlageschluesseln) {
    const auto schluessel = [](Arbeitsmappe& m) {
        m.schreiben({Name::schluessel, 2}, "Personen");
        m.schreiben({Name::schluessel, 10}, "Wohneinheiten");
        m.schreiben(sonstige(8), "Aufzug");
        m.schreiben(kostenbetrag(8), "400,00");
    };
    const auto personen = [](Arbeitsmappe& m) {
        const char* anzahl[] = {"1", "1", "4", "1", "2", "1"};
        for (int k = 0; k < 6; ++k)
            m.schreiben({Name::personen, k}, anzahl[k]);
    };
    Arbeitsmappe erst_schluessel = geladen();
    schluessel(erst_schluessel);
    personen(erst_schluessel);
    Arbeitsmappe erst_personen = geladen();
    personen(erst_personen);
    schluessel(erst_personen);
    EXPECT_EQ(abweichungen(erst_schluessel), std::vector<Abweichung>{});
    EXPECT_EQ(abweichungen(erst_personen), std::vector<Abweichung>{});
    for (const FeldId f : alle_felder())
        EXPECT_EQ(erst_schluessel.lesen(f), erst_personen.lesen(f)) << feld_text(f);

    std::string bytes = abr_inhalt(erst_schluessel);
    const std::string alt = "\r\n612,40\r\n";
    const auto stelle = bytes.find(alt);
    ASSERT_NE(stelle, std::string::npos);
    bytes.replace(stelle, alt.size(), "\r\n1612,40\r\n");
    Arbeitsmappe bearbeitet;
    ASSERT_EQ(abr_laden_aus(bearbeitet, bytes).fehler, std::nullopt);
    Arbeitsmappe getippt = erst_schluessel;
    getippt.schreiben(daten(1), "1612,40");
    const auto liste = abweichungen(bearbeitet);
    // The invoice amounts follow the stale shares: computed, not typed over.
    EXPECT_EQ(ueberschriebene(bearbeitet), std::vector<Abweichung>{});
    EXPECT_FALSE(liste.empty());
    for (const Abweichung& a : liste)
        EXPECT_EQ(a.berechnet, getippt.lesen(a.feld)) << feld_text(a.feld);
    alles_neu_berechnen(bearbeitet);
    for (const FeldId f : alle_felder())
        EXPECT_EQ(bearbeitet.lesen(f), getippt.lesen(f)) << feld_text(f);
}

} // namespace
} // namespace bk
