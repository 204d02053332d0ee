// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// The tenant register when a writing process dies.
#include "tenants/registerdatei.hpp"

#include "../abbruch.hpp"
#include "../hilfen.hpp"

#include <gtest/gtest.h>

namespace bk {
namespace {

namespace fs = std::filesystem;
using test::TempOrdner;

// Checks that a register kept beside the program survives a write that is cut off. Sixteen
// sections are filled first, then one name is switched between two texts by a callback that also
// reads it back.
TEST(RegisterdateiAbbruch, AltOderNeuNieGemischt) {
    TempOrdner ordner;
    const fs::path programmordner = ordner / "programm";
    fs::create_directories(programmordner);
    Registerdatei reg({programmordner / "wohnumlagen", ordner / "config", ordner / "data", ""});
    for (int k = 0; k < 16; ++k) {
        const std::string abschnitt = "Mieter " + std::to_string(k);
        reg.ini_schreiben(abschnitt, "Name", "Mieterin Nr. " + std::to_string(k));
        reg.ini_schreiben(abschnitt, "Wohnung", std::to_string(k / 2) + ". Etage");
        reg.ini_schreiben(abschnitt, "m", "64,50");
    }
    const std::string namen[] = {std::string(200, 'a'), "Jürgen Weiß"};
    test::beim_schreiben_toeten(
        programmordner / "WU-Daten" / "wohnumlagen.ini",
        [&](int version) {
            // version selects the long or the short name; the callback reports true only if
            // reading returns exactly the text just written, umlauts included.
            reg.ini_schreiben("Mieter 7", "Name", namen[version]);
            return reg.ini_lesen("Mieter 7", "Name") == namen[version];
        },
        30);
}

} // namespace
} // namespace bk
