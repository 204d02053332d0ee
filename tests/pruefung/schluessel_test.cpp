// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// Allocation keys.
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

const test::Regelfall regelfaelle[] = {
    {"Direkt an ein Blatt ohne Mieter",
     {"schluessel(6)=Direkt", "direkt(6)=12"},
     "01.03.2026",
     {"Fehler schluessel(6) Gartenpflege (Direkt): auf „Tab 12“ wohnt kein Mieter, der die Kosten trägt.\n"},
     {},
     1},
    {"ein anderer Schlüssel als im Vorjahr",
     {"vorjahr(16)=1", "vorjahr_schluessel(0)=Personen"},
     "01.03.2026",
     {"Warnung schluessel(0) Grundsteuer: Umlageschlüssel Wohnfläche statt Personen im Vorjahr. Ein "
      "Umlageschlüssel darf nur für einen künftigen Zeitraum geändert werden, wenn der Mietvertrag nichts "
      "anderes erlaubt.\n"},
     {},
     0},
    // Without last year's figures the file was not made from last year's: nothing to compare.
    {"ohne Vorjahr kein Vergleich",
     {"vorjahr_schluessel(0)=Personen"},
     "01.03.2026",
     {},
     {"Umlageschlüssel"},
     0},
    {"derselbe Schlüssel",
     {"vorjahr(16)=1", "vorjahr_schluessel(0)=Wohnfläche"},
     "01.03.2026",
     {},
     {"Umlageschlüssel"},
     0},
};

TEST(PruefungSchluessel, JeRegel) {
    test::regelfaelle_pruefen(regelfaelle);
}

} // namespace
} // namespace bk
