// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "seiten/vorlage.hpp"

#include "../hilfen.hpp"

#include <gtest/gtest.h>

namespace bk {
namespace {

std::string alle_bloecke_ausser(std::string_view ohne) {
    std::string text;
    for (std::string_view b : vorlagenbloecke) {
        if (b != ohne) text += "[" + std::string(b) + "]\nText " + std::string(b) + "\n";
    }
    return text;
}

TEST(Briefvorlage, DieMitgelieferteVorlageHatJedenBaustein) {
    const auto e = vorlage_lesen(test::lies_datei(BK_VORLAGEN "/anschreiben.txt"));
    ASSERT_TRUE(e.vorlage) << e.fehler;
    EXPECT_EQ(e.vorlage->bloecke.at("betreff"), "Betriebskostenabrechnung für den Zeitraum {zeitraum}");
    // The lines of a block are one paragraph.
    EXPECT_EQ(e.vorlage->bloecke.at("belege"),
              "Die Rechnungen und Belege zu dieser Abrechnung können Sie nach Absprache bei mir einsehen.");
}

TEST(Briefvorlage, AbsaetzeKommentareUndZeilenenden) {
    const auto e = vorlage_lesen(
        "# Kommentar\r\n" + alle_bloecke_ausser("gruss") +
        "[gruss]\r\nMit freundlichen\r\n  Grüßen  \r\n\r\n# mittendrin\r\nP.S. Zweiter Absatz\r\n");
    ASSERT_TRUE(e.vorlage) << e.fehler;
    EXPECT_EQ(e.vorlage->bloecke.at("gruss"), "Mit freundlichen Grüßen\nP.S. Zweiter Absatz");
}

TEST(Briefvorlage, FehlerNennenBausteinOderZeile) {
    const auto ohne = vorlage_lesen(alle_bloecke_ausser("guthaben"));
    EXPECT_FALSE(ohne.vorlage);
    EXPECT_EQ(ohne.fehler, "Der Baustein [guthaben] fehlt.");
    const auto davor = vorlage_lesen("# Kopf\nText ohne Baustein\n" + alle_bloecke_ausser(""));
    EXPECT_FALSE(davor.vorlage);
    EXPECT_EQ(davor.fehler, "Zeile 2 steht vor dem ersten Baustein.");
}

TEST(Briefvorlage, PlatzhalterEinsetzen) {
    const std::map<std::string, std::string, std::less<>> werte{{"betrag", "284,38"}, {"mieter", "{betrag}"}};
    EXPECT_EQ(einsetzen("{mieter} zahlt {betrag} € bis {unbekannt}, {betrag", werte),
              "{betrag} zahlt 284,38 € bis {unbekannt}, {betrag");
}

} // namespace
} // namespace bk
