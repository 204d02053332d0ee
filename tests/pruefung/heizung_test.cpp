// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// Heating and CO2.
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

// heizung(9)=1 goes with the cases that split the heating costs, and these need consumption units
// for the tabs: without them the split stops at einheiten(0). The warm-water cases differ in
// heizung(8), measured against the 273,00 € the price brings in. 600 leaves 327,00 € that nobody
// pays, 200 charges the tenants 73,00 € too much, and 260 is 13,00 € off, which is 5 % of 260 and
// still accepted. Emptying warm(1) to warm(5) keeps the volume at the 35 m³ of tab 0.
const test::Regelfall regelfaelle[] = {
    {"beide Haken des Warmwassers",
     {"einheiten(0)=100", "einheiten(1)=100", "einheiten(2)=100", "einheiten(3)=100", "einheiten(4)=100",
      "einheiten(5)=100", "heizung(0)=5.000,00", "heizung(1)=400", "heizung(2)=14940", "heizung(9)=1",
      "heizung(7)=1", "heizung(8)=500", "heizung(10)=1"},
     "01.03.2026",
     {"Fehler heizung(7),heizung(10) Die Heizkosten lassen sich nicht aufteilen, die Heizungsrechnungen der "
      "Mieter sind nicht auf dem Stand: „Warmwasser im Warmwasserpreis enthalten“ und „Warmwasser mit der "
      "Heizung aufteilen“ sind beide angekreuzt"},
     {},
     1},
    // "davon Warmwasser" is deducted from the heating costs, and the warm-water price recovers the
    // heating of the water: (12,30 − 4,50) × 35 m³ = 273,00 € against 600,00 € deducted.
    {"Warmwasser im Warmwasserpreis: Abzug und Preis passen nicht",
     {"einheiten(0)=100",
      "einheiten(1)=100",
      "einheiten(2)=100",
      "einheiten(3)=100",
      "einheiten(4)=100",
      "einheiten(5)=100",
      "heizung(0)=5.000,00",
      "heizung(1)=400",
      "heizung(2)=14940",
      "heizung(9)=1",
      "heizung(7)=1",
      "heizung(8)=600",
      "daten(12)=4,50",
      "daten(13)=12,30",
      "warm(0)=35,00",
      "warm(1)=",
      "warm(2)=",
      "warm(3)=",
      "warm(4)=",
      "warm(5)="},
     "01.03.2026",
     {"Warnung heizung(8),daten(13),daten(12) Von den Heizkosten sind 600,00 € für das Warmwasser abgezogen, "
      "der Warmwasserpreis erhebt für die Erwärmung aber 7,80 €/m³ × 35,00 m³ = 273,00 €: 327,00 € werden "
      "niemandem berechnet."},
     {},
     0},
    {"Warmwasser im Warmwasserpreis: höchstens 5 % Unterschied",
     {"einheiten(0)=100",
      "einheiten(1)=100",
      "einheiten(2)=100",
      "einheiten(3)=100",
      "einheiten(4)=100",
      "einheiten(5)=100",
      "heizung(0)=5.000,00",
      "heizung(1)=400",
      "heizung(2)=14940",
      "heizung(9)=1",
      "heizung(7)=1",
      "heizung(8)=260",
      "daten(12)=4,50",
      "daten(13)=12,30",
      "warm(0)=35,00",
      "warm(1)=",
      "warm(2)=",
      "warm(3)=",
      "warm(4)=",
      "warm(5)="},
     "01.03.2026",
     {},
     {"für das Warmwasser abgezogen"},
     0},
    {"Warmwasser im Warmwasserpreis: der Preis erhebt mehr als abgezogen",
     {"einheiten(0)=100",
      "einheiten(1)=100",
      "einheiten(2)=100",
      "einheiten(3)=100",
      "einheiten(4)=100",
      "einheiten(5)=100",
      "heizung(0)=5.000,00",
      "heizung(1)=400",
      "heizung(2)=14940",
      "heizung(9)=1",
      "heizung(7)=1",
      "heizung(8)=200",
      "daten(12)=4,50",
      "daten(13)=12,30",
      "warm(0)=35,00",
      "warm(1)=",
      "warm(2)=",
      "warm(3)=",
      "warm(4)=",
      "warm(5)="},
     "01.03.2026",
     {"Warnung heizung(8),daten(13),daten(12) Von den Heizkosten sind 200,00 € für das Warmwasser abgezogen, "
      "der Warmwasserpreis erhebt für die Erwärmung aber 7,80 €/m³ × 35,00 m³ = 273,00 €: 73,00 € werden den "
      "Mietern zu viel berechnet."},
     {},
     0},
    // The CO2 step by the 415 m² of living area, the split by the 480 m² heated: far apart.
    {"beheizte Fläche weit von der Wohnfläche",
     {"einheiten(0)=100", "einheiten(1)=100", "einheiten(2)=100", "einheiten(3)=100", "einheiten(4)=100",
      "einheiten(5)=100", "heizung(0)=5.000,00", "heizung(1)=400", "heizung(2)=14940", "heizung(9)=1",
      "heizung(3)=480"},
     "01.03.2026",
     {"Warnung heizung(3),daten(0) Die beheizte Fläche (480 m²) weicht um mehr als 10 % von der Wohnfläche "
      "(415 m²) ab. Die CO2-Stufe richtet sich nach der Wohnfläche (§ 5 Abs. 1 CO2KostAufG)"},
     {},
     0},
    {"beheizte Fläche nah an der Wohnfläche",
     {"einheiten(0)=100", "einheiten(1)=100", "einheiten(2)=100", "einheiten(3)=100", "einheiten(4)=100",
      "einheiten(5)=100", "heizung(0)=5.000,00", "heizung(1)=400", "heizung(2)=14940", "heizung(9)=1",
      "heizung(3)=450"},
     "01.03.2026",
     {},
     {"weicht um mehr als 10 %"},
     0},
    {"Heizungsrechnung ohne CO2-Angaben",
     {"heizrech(1)=", "messdienst(0)="},
     "01.03.2026",
     {"Warnung heizung(0),heizrech(0),messdienst(0) Zur Heizungsrechnung von „Heike Sonnenberg“ fehlen die "
      "Angaben zu den CO2-Kosten: "
      "der "
      "Mieter darf seinen Anteil an den Heizkosten um 3 % kürzen (§ 7 Abs. 4 CO2KostAufG)."},
     {"heizrech(1)"},
     0},
    {"Heizkostenaufteilung ohne CO2-Angaben",
     {"einheiten(0)=100", "einheiten(1)=100", "einheiten(2)=100", "einheiten(3)=100", "einheiten(4)=100",
      "einheiten(5)=100", "heizung(0)=5.000,00", "heizung(9)=1", "messdienst(0)="},
     "01.03.2026",
     {"Warnung heizung(1),heizung(2) Zur Aufteilung der Heizkosten fehlen die CO2-Kosten und der CO2-Ausstoß "
      "aus der Rechnung des Lieferanten"},
     {"Zur Heizungsrechnung von", "Fehler"},
     0},
    // A computed field written directly, as a text editor does with the file: it and what
    // follows from it no longer match the inputs.
    {"Heizkostenaufteilung nicht möglich",
     {"heizung(0)=5.000,00", "heizung(9)=1"},
     "01.03.2026",
     {"Fehler einheiten(0) Die Heizkosten lassen sich nicht aufteilen, die Heizungsrechnungen der Mieter "
      "sind "
      "nicht auf dem Stand: Tab 0 (Heike Sonnenberg): In „Verbrauchseinheiten“ steht keine Zahl.\n"},
     {},
     1},
    // A date that is no date is an error of its own, with or without the heating split.
    {"Heizung vor dem CO2-Kostenaufteilungsgesetz",
     {"daten(16)=01.07.2022 - 30.06.2023", "messdienst(0)=", "messdienst(1)="},
     "01.03.2024",
     {},
     {"CO2"},
     0},
    {"leere Wohnung bei der Heizkostenaufteilung",
     {"einheiten(0)=100", "einheiten(1)=100", "einheiten(2)=100", "einheiten(3)=100", "einheiten(4)=100",
      "einheiten(5)=100", "heizung(0)=5.000,00", "heizung(1)=400", "heizung(2)=14940", "heizung(9)=1",
      "mieter1(5)="},
     "01.03.2026",
     {"Hinweis mieter1(5),heizrech(5) Die Wohnung „DG rechts“ (Tab 5) hat keinen Mieter: ihren Anteil an den "
      "Heizkosten, "},
     {"Fehler"},
     0},
};

// The heated area may differ from the 415 m² of living area by up to 10 %, that is 41,5 m². 480 m²
// is 65 m² more, about 15.7 %, and is reported; 450 m² is 35 m² more, about 8.4 %, and passes. The
// two ticks for warm water, heizung(7) and heizung(10), exclude each other: with both set no split
// is made, which is an error and not a warning. A flat without a tenant does not stop the split;
// its share becomes a hint.
TEST(PruefungHeizung, JeRegel) {
    // Missing CO2 details are reported in one of two ways. Without the split, the warning goes to
    // a tab that has a heating bill but no details: tab 0 gets it, while tab 1, whose heizrech is
    // emptied, must stay unmentioned. With the split, a single warning points at heizung(1) and
    // heizung(2), and the one for the tenant's bill must not appear beside it. The period from
    // 01.07.2022 gets neither, though half of it lies in 2023, because the law applies to periods
    // beginning on or after 1 January 2023. Its check runs on 01.03.2024, before the deadline of
    // 30.06.2024, so no error for lateness gets in the way.
    test::regelfaelle_pruefen(regelfaelle);
}

} // namespace
} // namespace bk
