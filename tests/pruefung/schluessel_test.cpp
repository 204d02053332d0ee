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

// Checks the findings on allocation keys: costs sent to a sheet without a tenant, consumption no
// sheet has measured, and a key that differs from last year's. Each row changes the sample, and
// regelfaelle_pruefen compares the printed result. In the consumption row the sheets sum to 720 of
// 1300, leaving 580. The 551,44 € is what remains of 1236,00 € after the sheets' shares, each
// rounded to the cent (684,56 € together); 1236,00 × 580 ÷ 1300 would round to 551,45 €.
const test::Regelfall regelfaelle[] = {
    {"Direkt an ein Blatt ohne Mieter",
     {"schluessel(6)=Direkt", "direkt(6)=12"},
     "01.03.2026",
     {"Fehler schluessel(6) Gartenpflege (Direkt): auf „Tab 12“ wohnt kein Mieter, der die Kosten trägt.\n"},
     {},
     1},
    // 580 of the building's 1300 units are metered on no sheet: their share is the landlord's.
    {"Verbrauch, den kein Blatt gemessen hat",
     {"schluessel(2)=Verbrauch", "verbrauch_gesamt(2)=1300", "verbrauch(2,0)=120", "verbrauch(2,1)=100",
      "verbrauch(2,2)=200", "verbrauch(2,3)=100", "verbrauch(2,4)=100", "verbrauch(2,5)=100"},
     "01.03.2026",
     {"Hinweis verbrauch_gesamt(2),schluessel(2) Müllabfuhr: 580 von 1300 des Verbrauchs sind auf keinem "
      "Mieterblatt gemessen; ihren Anteil, 551,44 €, trägt der Vermieter."},
     {},
     0},
    {"aller Verbrauch gemessen",
     {"schluessel(2)=Verbrauch", "verbrauch_gesamt(2)=720", "verbrauch(2,0)=120", "verbrauch(2,1)=100",
      "verbrauch(2,2)=200", "verbrauch(2,3)=100", "verbrauch(2,4)=100", "verbrauch(2,5)=100"},
     "01.03.2026",
     {},
     {"auf keinem Mieterblatt gemessen"},
     0},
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

// The last three rows belong together: the warning needs both vorjahr(16) and a different key, and
// the other two rows each take one of these away.
TEST(PruefungSchluessel, JeRegel) {
    // Only the row with the key Direkt expects status 1; warnings and notes leave it at 0.
    test::regelfaelle_pruefen(regelfaelle);
}

} // namespace
} // namespace bk
