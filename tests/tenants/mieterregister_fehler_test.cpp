// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// The tenant register when a writing process dies.
#include "tenants/mieterregister.hpp"

#include "../abbruch.hpp"
#include "../hilfen.hpp"

#include <gtest/gtest.h>

namespace bk {
namespace {

namespace fs = std::filesystem;
using test::TempOrdner;

// Checks that the tenant register keeps whole values when a write is cut off or two processes
// write at once. One test fills sixteen sections, then hands over a callback that overwrites a
// single name and reads it back. The other starts two children on the same register, waits for
// both and reads every value through a new object.
TEST(MieterregisterAbbruch, AltOderNeuNieGemischt) {
    TempOrdner ordner;
    const fs::path programmordner = ordner / "programm";
    fs::create_directories(programmordner);
    Mieterregisterdatei reg({programmordner / "wohnumlagen", ordner / "config", ordner / "data", ""});
    for (int k = 0; k < 16; ++k) {
        const std::string abschnitt = "Mieter " + std::to_string(k);
        reg.ini_schreiben(abschnitt, "Name", "Mieterin Nr. " + std::to_string(k));
        reg.ini_schreiben(abschnitt, "Wohnung", std::to_string(k / 2) + ". Etage");
        reg.ini_schreiben(abschnitt, "m", "64,50");
    }
    // The lengths differ widely, 200 letters against 11, so a mixture of old and new content would
    // match neither.
    const std::string namen[] = {std::string(200, 'a'), "Jürgen Weiß"};
    test::beim_schreiben_toeten(
        ordner / "data" / "Wohnumlagen" / "WU-Daten" / "betriebskosten.ini",
        [&](int version) {
            reg.ini_schreiben("Mieter 7", "Name", namen[version]);
            return reg.ini_lesen("Mieter 7", "Name") == namen[version];
        },
        30);
}

// Two running copies write different tenants at the same moment; none of the values is lost.
TEST(MieterregisterAbbruch, ZweiProzesseVerlierenNichtsVoneinander) {
    TempOrdner ordner;
    const Umgebung umgebung{ordner / "programm" / "wohnumlagen", ordner / "config", ordner / "data", ""};
    constexpr int runden = 5;
    const auto schreiber = [&](int erstes) {
        return test::kind_starten([&, erstes] {
            Mieterregisterdatei reg(umgebung);
            for (int r = 0; r < runden; ++r) {
                // Steps of two keep the sections apart: erstes 0 takes 0, 2 up to 14, erstes 1
                // takes 1, 3 up to 15. A child writing back a stale copy would drop the other's
                // keys.
                for (int k = erstes; k < 16; k += 2) {
                    reg.ini_schreiben("Mieter " + std::to_string(k), "Name" + std::to_string(r),
                                      std::to_string(k));
                }
            }
            return 0;
        });
    };
    // Both children start before either is awaited, otherwise their writes would not overlap.
    const pid_t kinder[] = {schreiber(0), schreiber(1)};
    EXPECT_EQ(test::kind_abwarten(kinder[0]), 0);
    EXPECT_EQ(test::kind_abwarten(kinder[1]), 0);
    Mieterregisterdatei reg(umgebung);
    for (int k = 0; k < 16; ++k) {
        for (int r = 0; r < runden; ++r) {
            EXPECT_EQ(reg.ini_lesen("Mieter " + std::to_string(k), "Name" + std::to_string(r)),
                      std::to_string(k))
                << k << " " << r;
        }
    }
}

} // namespace
} // namespace bk
