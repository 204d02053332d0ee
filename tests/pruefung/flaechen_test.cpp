// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// Areas, months and vacancies.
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

// The five flats other than tab 5 add up to 351 m². With 70 m² the sum is 421, over the 415 of the
// house; with 59,5 m² it is 410,5 and 4,5 m² are left to the landlord. Tab 6 names the same flat
// as tab 5, so its 64 m² must not be added again.
const test::Regelfall regelfaelle[] = {
    {"mehr Fläche als das Haus",
     {"wf1(5)=70"},
     "01.03.2026",
     {"Fehler daten(0),wf1(0),wf1(1),wf1(2),wf1(3),wf1(4),wf1(5) Die Wohnflächen der Mieterblätter ergeben "
      "zusammen 421 m², mehr als die Gesamtwohnfläche von 415 m²: es werden mehr als 100 % der Hauskosten "
      "umgelegt.\n"},
     {},
     1},
    {"Leerstand",
     {"wf1(5)=59,5"},
     "01.03.2026",
     {"Hinweis daten(0),wf1(0),wf1(1),wf1(2),wf1(3),wf1(4),wf1(5) Die Mieterblätter erfassen 410,5 m² der "
      "Gesamtwohnfläche von 415 m²: den Anteil der übrigen 4,5 m² (Leerstand) trägt der Vermieter.\n"},
     {"Fehler"},
     0},
    {"eine Wohnung mit zwei Mietern im Jahr zählt einmal",
     {"Bez(6)=DG rechts", "wf1(6)=64"},
     "01.03.2026",
     {},
     {"wf1(6)"},
     0},
    {"Monate außerhalb von 0 bis 12",
     {"monateM(0)=13", "monateheiz(1)=-1"},
     "01.03.2026",
     {"Warnung monateM(0) Anzahl der Monate ist 13: ein Abrechnungsjahr hat 0 bis 12 Monate.\n",
      "Warnung monateheiz(1) Monate der Vorauszahlung Heizung ist -1"},
     {},
     0},
    {"ein Mieter ohne Monate und ohne Datum",
     {"monateM(1)=", "einheiten(0)=100", "einheiten(1)=100", "einheiten(2)=100", "einheiten(3)=100",
      "einheiten(4)=100", "einheiten(5)=100", "heizung(0)=5.000,00", "heizung(1)=400", "heizung(2)=14940",
      "heizung(9)=1"},
     "01.03.2026",
     {"Fehler monateM(1),einzug(1),auszug(1) Für „Jonas Krüger-Ebel“ fehlen Monate oder Ein- und Auszug.",
      "Hinweis Bez(1) Die Wohnung „EG rechts“ ist 365 Tage ohne Mieter (01.01.2025 - 31.12.2025): ihren "
      "Anteil an den Hauskosten, 1258,48 €, trägt der Vermieter.\n",
      "Hinweis mieter1(1),heizrech(1) Die Wohnung „EG rechts“ (Tab 1) hat keinen Mieter: ihren Anteil an den "
      "Heizkosten, "},
     {"Für „Jonas Krüger-Ebel“ sind keine Vorauszahlungen"},
     1},
};

// A tenant with neither months nor dates counts as absent for the whole year: the error comes with
// two hints, 365 vacant days and a heating share without a tenant. The missing prepayments must
// not be reported on top. The heating fields of that case are there to bring out the second hint,
// whose text stops before the amount and so leaves it open. Months of 13 or -1 are warnings and
// keep the last number at 0.
TEST(PruefungFlaechen, JeRegel) {
    test::regelfaelle_pruefen(regelfaelle);
}

} // namespace
} // namespace bk
