// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "einstellungen/zuletzt.hpp"

#include "einstellungen/einstellungsspeicher.hpp"
#include "einstellungen/schluessel.hpp"

#include "../hilfen.hpp"

#include <gtest/gtest.h>

namespace bk {
namespace {

using Liste = std::vector<std::string>;

// The newest first, each file once, five at most; kept in the settings store across starts.
TEST(Zuletzt, NeuesteZuerstJedeDateiEinmalHoechstensFuenf) {
    test::TempOrdner tmp;
    const auto datei = tmp / "registry.reg";
    {
        Einstellungsspeicher speicher(datei);
        EXPECT_EQ(zuletzt_lesen(speicher), Liste{});
        for (const char* pfad : {"/a.abr", "/b.abr", "/a.abr"})
            zuletzt_vermerken(speicher, pfad);
        EXPECT_EQ(zuletzt_lesen(speicher), (Liste{"/a.abr", "/b.abr"}));
        for (const char* pfad : {"/c.abr", "/d.abr", "/e.abr", "/f.abr"})
            zuletzt_vermerken(speicher, pfad);
    }
    Einstellungsspeicher neu_gestartet(datei);
    EXPECT_EQ(zuletzt_lesen(neu_gestartet), (Liste{"/f.abr", "/e.abr", "/d.abr", "/c.abr", "/a.abr"}));
    EXPECT_EQ(neu_gestartet.reg_lesen(schluessel::wert(schluessel::zuletzt, "Datei1")), "/f.abr");
}

// The menu offers five files: the one saved last first, then those of the list that still
// exist, without it.
TEST(Zuletzt, AngebotNebenDerZuletztGespeichertenDatei) {
    test::TempOrdner tmp;
    Liste da;
    for (const char* name : {"1.abr", "2.abr", "3.abr", "4.abr", "5.abr"}) {
        test::schreibe_datei(tmp / name, "");
        da.push_back((tmp / name).string());
    }
    const std::string weg = (tmp / "weg.abr").string();
    const Liste liste = {da[0], weg, da[1], da[2], da[3], da[4]};
    EXPECT_EQ(zuletzt_angebot(liste, ""), (Liste{da[0], da[1], da[2], da[3], da[4]}));
    EXPECT_EQ(zuletzt_angebot(liste, da[1]), (Liste{da[0], da[2], da[3], da[4]}));
    EXPECT_EQ(zuletzt_angebot(liste, "/anderswo.abr"), (Liste{da[0], da[1], da[2], da[3]}));
}

} // namespace
} // namespace bk
