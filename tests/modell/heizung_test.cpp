// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// The § 6a figures: both questions, which are missing and whether the page shows any, read the
// energy carrier alike.
#include "modell/heizung.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace bk {
namespace {

TEST(Angaben6a, LeererEnergietraegerFehltInBeidenRegeln) {
    const struct {
        const char* traeger;
        bool vorhanden;
    } faelle[] = {{"", false}, {"   ", false}, {" \t ", false}, {"Erdgas", true}, {" Heizöl ", true}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string("„") + f.traeger + "“");
        Abrechnung a;
        a.haus.heizung.energietraeger = f.traeger;
        const auto fehlt = fehlende_6a_angaben(a, a.blaetter[0]);
        const bool traeger_fehlt =
            std::find(fehlt.begin(), fehlt.end(), heizung(Heizangabe::energietraeger)) != fehlt.end();
        EXPECT_EQ(traeger_fehlt, !f.vorhanden);
        // Nothing else of the figures is there: the page shows them only with a carrier.
        EXPECT_EQ(hat_6a_angaben(a.haus.heizung), f.vorhanden);
    }
}

} // namespace
} // namespace bk
