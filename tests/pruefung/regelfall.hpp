// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

// A rule of the check as a table row: changes to the sample (which has no error), the day of the
// check, lines the findings must have (each the start of a line, as `abrechnung pruefen` prints
// them: "Warnung sonstige(8),daten(11) text"), texts they must not have, and whether an error is
// among them. The changed settlement is written and read back before it is checked, as the tool
// checks a saved file.
#include "datei/abrdatei.hpp"
#include "modell/felder.hpp"
#include "pruefung/pruefung.hpp"
#include "zahlen/datum.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

namespace bk::test {

struct Regelfall {
    std::string_view name;
    std::vector<std::string> aenderungen; // "feld(i)=text", written as the tool's script writes them
    std::string heute;
    std::vector<std::string> zeilen;
    std::vector<std::string> nicht;
    int status; // 1 with an error among the findings, else 0
};

// The findings as the tool prints them, one line each.
inline std::string befundliste(const std::vector<Befund>& befunde) {
    std::string liste;
    for (const Befund& b : befunde) {
        liste.append(schwere_text(b.schwere)).append(" ");
        for (std::size_t n = 0; n < b.felder.size(); ++n)
            liste.append(n ? "," : "").append(feld_text(b.felder[n]));
        liste.append(" ").append(b.text).append("\n");
    }
    return liste;
}

inline Arbeitsmappe beispiel() {
    Arbeitsmappe mappe;
    EXPECT_EQ(abr_laden(mappe, std::string(BK_BEISPIELE) + "/beispiel.abr").fehler, std::nullopt);
    return mappe;
}

// Applies a script of the tool as a user would type it: "NAME(INDEX)=TEXT" and
// "tippe NAME(INDEX) TEXT" write the field; other commands are left out.
inline void skript_anwenden(Arbeitsmappe& mappe, std::string_view skript) {
    while (!skript.empty()) {
        const std::size_t ende = skript.find('\n');
        std::string_view z = skript.substr(0, ende);
        skript.remove_prefix(ende == std::string_view::npos ? skript.size() : ende + 1);
        std::size_t trenner = z.find('=');
        if (z.starts_with("tippe ")) {
            z.remove_prefix(6);
            trenner = z.find(' ');
        }
        if (trenner == std::string_view::npos) continue;
        const auto feld = feld_aus_text(z.substr(0, trenner));
        ASSERT_TRUE(feld) << z;
        mappe.schreiben(*feld, z.substr(trenner + 1));
    }
}

inline std::vector<Befund> mit_schwere(const std::vector<Befund>& befunde, Schwere s) {
    std::vector<Befund> aus;
    std::copy_if(befunde.begin(), befunde.end(), std::back_inserter(aus),
                 [s](const Befund& b) { return b.schwere == s; });
    return aus;
}

inline std::string beispieldatei() {
    std::ifstream ein(std::string(BK_BEISPIELE) + "/beispiel.abr", std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

inline void regelfaelle_pruefen(std::span<const Regelfall> faelle) {
    const std::string beispiel = beispieldatei();
    ASSERT_FALSE(beispiel.empty());
    for (const Regelfall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Arbeitsmappe mappe;
        ASSERT_EQ(abr_laden_aus(mappe, beispiel).fehler, std::nullopt);
        for (const std::string& aenderung : fall.aenderungen) {
            const auto gleich = aenderung.find('=');
            ASSERT_NE(gleich, std::string::npos) << aenderung;
            const auto feld = feld_aus_text(std::string_view(aenderung).substr(0, gleich));
            ASSERT_TRUE(feld) << aenderung;
            mappe.schreiben(*feld, std::string_view(aenderung).substr(gleich + 1));
        }
        Arbeitsmappe gelesen;
        ASSERT_EQ(abr_laden_aus(gelesen, abr_inhalt(mappe)).fehler, std::nullopt);
        const auto heute = datum_lesen(fall.heute);
        ASSERT_TRUE(heute) << fall.heute;
        const auto befunde = abrechnung_pruefen(gelesen, als_chrono(*heute));
        const bool fehler = std::any_of(befunde.begin(), befunde.end(),
                                        [](const Befund& b) { return b.schwere == Schwere::fehler; });
        const std::string liste = befundliste(befunde);
        EXPECT_EQ(fehler ? 1 : 0, fall.status) << liste;
        for (const std::string& zeile : fall.zeilen)
            EXPECT_THAT("\n" + liste, ::testing::HasSubstr("\n" + zeile));
        for (const std::string& text : fall.nicht)
            EXPECT_THAT(liste, ::testing::Not(::testing::HasSubstr(text)));
    }
}

} // namespace bk::test
