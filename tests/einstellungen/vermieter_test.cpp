// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "einstellungen/vermieter.hpp"

#include "../hilfen.hpp"
#include "einstellungen/einstellungsspeicher.hpp"

#include <gtest/gtest.h>

namespace bk {
namespace {

namespace fs = std::filesystem;

// Saves a landlord record to a settings file and reads it back, then checks a save that cannot
// succeed. Both tests use this record and expect a default-constructed one where nothing is
// stored.
const Vermieter gerda{"Gerda Hausmann", "Lindenstraße 12",      "04109 Leipzig",
                      "0341 123456",    "hausmann@example.org", "Leipzig"};

TEST(Vermieter, GespeichertFuerDenBesitzerAlleinUndWiederGelesen) {
    test::TempOrdner ordner;
    const fs::path datei = ordner / "registry.reg";
    {
        Einstellungsspeicher speicher(datei);
        EXPECT_EQ(vermieter_lesen(speicher), Vermieter{});
        // An empty result means success; a failed save returns an error with its grund.
        EXPECT_FALSE(vermieter_speichern(speicher, gerda));
    }
    // The first store is already destroyed, so the record must come from the file.
    Einstellungsspeicher neu(datei);
    EXPECT_EQ(vermieter_lesen(neu), gerda);
    EXPECT_EQ(neu.reg_lesen("HKEY_CURRENT_USER\\Software\\Wohnumlagen\\Vermieter\\Briefort"), "Leipzig");
    EXPECT_EQ(fs::status(datei).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST(Vermieter, EinFehlgeschlagenesSpeichernWirdGemeldetUndAendertNichts) {
    test::TempOrdner ordner;
    // The store's folder cannot be made: a file stands in its place.
    test::schreibe_datei(ordner / "kein_ordner", "");
    Einstellungsspeicher speicher(ordner / "kein_ordner" / "registry.reg");
    const auto fehler = vermieter_speichern(speicher, gerda);
    ASSERT_TRUE(fehler);
    EXPECT_FALSE(fehler->grund.empty());
    // Asks the same store again: the failed save must not linger in memory either.
    EXPECT_EQ(vermieter_lesen(speicher), Vermieter{});
}

} // namespace
} // namespace bk
