// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "pruefung/brief.hpp"

#include "datei/abrdatei.hpp"

#include "text/zeichensatz.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace bk {
namespace {

using ::testing::ElementsAre;

TEST(Briefangaben, UmbrechenUndErstNachZweiZeilenKuerzen) {
    struct Fall {
        std::string text;
        std::vector<std::string> zeilen;
    };
    const Fall faelle[] = {
        {"Gerda Hausmann", {"Gerda Hausmann"}},
        {"  Gerda Hausmann  ", {"Gerda Hausmann"}},
        // A word longer than the rest of the line is cut where the line ends.
        {"E-Mail gerda.hausmann@beispiel-hausverwaltung.de",
         {"E-Mail gerda.hausmann@beispiel-ha", "usverwaltung.de"}},
        {"E-Mail gerda.hausmann@beispiel.de", {"E-Mail gerda.hausmann@beispiel.de"}},
        {"Erbengemeinschaft Hausmann-Oberhauser und Söhne GbR",
         {"Erbengemeinschaft", "Hausmann-Oberhauser und Söhne GbR"}},
        {"Erbengemeinschaft Hausmann-Oberhauser und Söhne GbR, vertreten durch Gerda Hausmann",
         {"Erbengemeinschaft Hausmann-Oberha", "user und Söhne GbR, vertreten du…"}},
        {std::string(33, 'x'), {std::string(33, 'x')}},
        {std::string(66, 'x'), {std::string(33, 'x'), std::string(33, 'x')}},
        {std::string(67, 'x'), {std::string(33, 'x'), std::string(32, 'x') + "…"}},
    };
    for (const Fall& fall : faelle) {
        const auto zeilen = angabe_setzen(fall.text, infoblock_zeichen, angabe_zeilen);
        EXPECT_EQ(zeilen, fall.zeilen) << fall.text;
        for (const std::string& z : zeilen)
            EXPECT_LE(zeichenzahl(z), infoblock_zeichen) << z;
    }
}

// What the letter shortens, the check names: one warning for each detail.
TEST(Briefangaben, GekuerztesMeldetDiePruefung) {
    const Vermieter kurz{
        "Gerda Hausmann", "Birkenweg 3", "04229 Leipzig", "0341 123456", "gerda.hausmann@beispiel-hausve.de",
        "Leipzig"};
    EXPECT_TRUE(briefangaben_pruefen(kurz).empty());

    Vermieter lang = kurz;
    lang.email = "gerda.hausmann.und.familie@beispiel-hausverwaltung-leipzig.de";
    lang.name = "Erbengemeinschaft Hausmann-Oberhauser und Söhne GbR, vertreten durch Gerda Hausmann";
    const auto befunde = briefangaben_pruefen(lang);
    ASSERT_EQ(befunde.size(), 3U);
    for (const Befund& b : befunde) {
        EXPECT_EQ(b.schwere, Schwere::warnung);
        EXPECT_TRUE(b.felder.empty());
    }
    EXPECT_EQ(
        befunde[0].text,
        "Der Name des Vermieters hat 83 Zeichen; im Anschreiben passen 66, der Rest wird durch „…“ ersetzt.");
    EXPECT_EQ(befunde[1].text,
              "Die E-Mail-Adresse des Vermieters hat 61 Zeichen; im Anschreiben passen 59, der "
              "Rest wird durch „…“ ersetzt.");
    EXPECT_EQ(befunde[2].text, "Die Absenderzeile über der Anschrift (Name · Straße · PLZ und Ort) hat 113 "
                               "Zeichen; im Anschreiben passen 94, der Rest wird durch „…“ ersetzt.");

    // Each detail at its limit passes, one character more is reported; the words printed with it
    // count.
    const std::pair<std::string Vermieter::*, std::size_t> plaetze[] = {{&Vermieter::name, 66},
                                                                        {&Vermieter::telefon, 58},
                                                                        {&Vermieter::email, 59},
                                                                        {&Vermieter::briefort, 54}};
    for (const auto& [angabe, platz] : plaetze) {
        EXPECT_EQ(briefplatz(angabe), platz);
        Vermieter v = kurz;
        v.strasse.clear(); // the sender line is the name alone
        v.plz_ort.clear();
        v.*angabe = std::string(platz, 'x');
        EXPECT_TRUE(briefangaben_pruefen(v).empty()) << v.*angabe;
        v.*angabe += "x";
        EXPECT_EQ(briefangaben_pruefen(v).size(), 1U) << v.*angabe;
    }
}

// A letter without the landlord's name has neither sender nor signature: a warning that says
// where the name is set.
TEST(Briefangaben, OhneNamenKeinAbsender) {
    for (const std::string_view name : {"", "   "}) {
        const Vermieter v{std::string(name), "Birkenweg 3", "04229 Leipzig", "", "", "Leipzig"};
        const auto befunde = briefangaben_pruefen(v);
        ASSERT_EQ(befunde.size(), 1U) << name;
        EXPECT_EQ(befunde[0].schwere, Schwere::warnung);
        EXPECT_EQ(befunde[0].einstellung, "Vermieter …");
        EXPECT_THAT(befunde[0].text,
                    ::testing::HasSubstr("Dem Anschreiben fehlen Absender und Unterschrift"));
    }
}

// "Abrechnung prüfen" names what the letter shortens when it is given the landlord's details, and
// says where they are set; a file checked without the settings is not.
TEST(Briefangaben, InDerPruefungMitDemOrtDerEinstellung) {
    Arbeitsmappe mappe;
    ASSERT_EQ(abr_laden(mappe, std::string(BK_BEISPIELE) + "/beispiel.abr").fehler, std::nullopt);
    Vermieter lang{"Gerda Hausmann",
                   "Birkenweg 3",
                   "04229 Leipzig",
                   "0341 123456",
                   "gerda.hausmann.und.familie@beispiel-hausverwaltung-leipzig.de",
                   "Leipzig"};
    const auto heute = std::chrono::year{2026} / 3 / 1;
    const auto mit = abrechnung_pruefen(mappe, heute, "Birkenweg 3, Leipzig", &lang);
    const auto warnung = std::find_if(mit.begin(), mit.end(), [](const Befund& b) {
        return b.text.starts_with("Die E-Mail-Adresse des Vermieters hat 61 Zeichen");
    });
    ASSERT_NE(warnung, mit.end());
    EXPECT_EQ(warnung->schwere, Schwere::warnung);
    EXPECT_EQ(warnung->einstellung, "Vermieter …");
    // It touches every invoice, as the letter goes with each.
    EXPECT_TRUE(betrifft_blatt(*warnung, 3));

    const auto ohne = abrechnung_pruefen(mappe, heute, "Birkenweg 3, Leipzig");
    EXPECT_EQ(ohne.size() + 1, mit.size());
    lang.email = "gerda@beispiel.de";
    EXPECT_EQ(abrechnung_pruefen(mappe, heute, "Birkenweg 3, Leipzig", &lang), ohne);
}

} // namespace
} // namespace bk
