// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// The check as a whole: the sample, and which invoice a finding touches.
#include "regelfall.hpp"

#include "datei/abrdatei.hpp"
#include "modell/berechnung.hpp"
#include "modell/feldtabelle.hpp"
#include "pruefung/pruefung.hpp"
#include "zahlen/dezimal.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace bk {
namespace {

using namespace std::chrono;
using test::beispiel;
using test::mit_schwere;

// The sample passes every rule; without its ticks "Messdienst-Abrechnung liegt bei" each
// heating bill would lack its CO2 information.
TEST(Pruefung, BeispielOhneFehlerUndOhneWarnung) {
    Arbeitsmappe mappe = beispiel();
    const auto befunde = abrechnung_pruefen(mappe, 2026y / March / 1);
    EXPECT_TRUE(mit_schwere(befunde, Schwere::fehler).empty());
    EXPECT_TRUE(mit_schwere(befunde, Schwere::warnung).empty());

    mappe.schreiben({Name::messdienst, 4}, "");
    const auto ohne_haken = mit_schwere(abrechnung_pruefen(mappe, 2026y / March / 1), Schwere::warnung);
    ASSERT_EQ(ohne_haken.size(), 1u);
    EXPECT_EQ(
        ohne_haken[0].felder,
        (std::vector<FeldId>{heizung(Heizangabe::heizkosten), {Name::heizrech, 4}, {Name::messdienst, 4}}));
    EXPECT_NE(ohne_haken[0].text.find("„Heizkosten und CO2“"), std::string::npos);
    EXPECT_NE(ohne_haken[0].text.find("§ 7 Abs. 4 CO2KostAufG"), std::string::npos);
    EXPECT_NE(ohne_haken[0].text.find("Bernd und Ute Feldmann"), std::string::npos);
}

TEST(Pruefung, BefundGehoertZuSeinemBlattUndHauskostenZuAllen) {
    const Befund blatt3{Schwere::fehler, {{Name::kalt, 3}}, ""};
    const Befund haus{Schwere::fehler, {daten(0), {Name::wf1, 2}}, ""};
    EXPECT_TRUE(betrifft_blatt(blatt3, 3));
    EXPECT_FALSE(betrifft_blatt(blatt3, 2));
    EXPECT_TRUE(betrifft_blatt(haus, 7));
}

} // namespace
} // namespace bk
