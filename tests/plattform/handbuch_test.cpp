// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "plattform/handbuch.hpp"

#include "../hilfen.hpp"

#include <gtest/gtest.h>

namespace bk {
namespace {

namespace fs = std::filesystem;

// The manual beside the program in the build folder wins over an installed one; installed, it
// lies in share/ beside bin/ of the same prefix.
TEST(Handbuch, ErstNebenDemProgrammDannInDerInstallation) {
    test::TempOrdner tmp;
    Umgebung u;
    u.programmdatei = tmp / "usr" / "bin" / "betriebskosten";
    const fs::path daneben = tmp / "usr" / "bin" / "handbuch" / "handbuch.html";
    const fs::path installiert = tmp / "usr" / "share" / "betriebskosten" / "handbuch" / "handbuch.html";
    EXPECT_EQ(handbuch_orte(u), (std::vector<fs::path>{daneben, installiert}));
    EXPECT_EQ(handbuchdatei(u), std::nullopt);
    fs::create_directories(installiert.parent_path());
    test::schreibe_datei(installiert, "<html></html>");
    EXPECT_EQ(handbuchdatei(u), installiert);
    fs::create_directories(daneben.parent_path());
    test::schreibe_datei(daneben, "<html></html>");
    EXPECT_EQ(handbuchdatei(u), daneben);
    // A folder of that name is no manual.
    fs::remove(daneben);
    fs::create_directories(daneben);
    EXPECT_EQ(handbuchdatei(u), installiert);
}

} // namespace
} // namespace bk
