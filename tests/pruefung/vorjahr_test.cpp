// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// Last year against this year.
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

// A cost line that changed by more than a fifth, a consumption by more than half: a note each.
const test::Regelfall regelfaelle[] = {
    {"Kostenzeilen mehr als ein Fünftel anders",
     {"vorjahr(0)=100", "vorjahr(1)=10000"},
     "01.03.2026",
     {"Hinweis daten(1) Grundsteuer 612,40 € statt 100,00 € (+512 %) gegenüber dem Vorjahr.\n",
      "Hinweis daten(2) Versicherung 1480,75 € statt 10000,00 € (-85 %) gegenüber dem Vorjahr.\n"},
     {},
     0},
    {"genau ein Fünftel ist kein Hinweis",
     {"vorjahr(0)=510,34"},
     "01.03.2026",
     {},
     {"gegenüber dem Vorjahr"},
     0},
    {"Verbrauch mehr als die Hälfte anders",
     {"vorjahr_kalt(0)=10", "vorjahr_warm(0)=1000"},
     "01.03.2026",
     {"Hinweis kalt(0) Heike Sonnenberg: Kaltwasser 38,40 m³ statt 10 m³ (+284 %) gegenüber dem Vorjahr.\n",
      "Hinweis warm(0) Heike Sonnenberg: Warmwasser 17,90 m³ statt 1000 m³ (-98 %) gegenüber dem Vorjahr.\n"},
     {},
     0},
    {"genau die Hälfte, oder kein Vorjahr",
     {"vorjahr_kalt(0)=25,60", "vorjahr_warm(0)=", "vorjahr_einheiten(2)=abc"},
     "01.03.2026",
     {},
     {"gegenüber dem Vorjahr"},
     0},
};

TEST(PruefungVorjahr, JeRegel) {
    test::regelfaelle_pruefen(regelfaelle);
}

} // namespace
} // namespace bk
