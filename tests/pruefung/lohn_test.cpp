// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// Labour shares.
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

// A labour share is a part of its cost line's amount: § 35a certifies nothing else.
const test::Regelfall regelfaelle[] = {
    {"keine Zahl, negativ, größer als die Zeile, ohne Betrag der Zeile",
     {"lohnanteil(0)=abc", "lohnanteil(1)=-5", "lohnanteil(2)=99999", "lohnanteil(15)=10"},
     "01.03.2026",
     {"Fehler lohnanteil(0),daten(1) Grundsteuer: Der Lohnanteil „abc“ ist keine Zahl.\n",
      "Fehler lohnanteil(1),daten(2) Versicherung: Der Lohnanteil -5 € ist negativ.\n",
      "Fehler lohnanteil(2),daten(3) Müllabfuhr: Der Lohnanteil 99999 € ist größer als der Betrag der "
      "Kostenzeile 1236,00 €.\n",
      "Fehler lohnanteil(15),daten(27) Kostenzeile 16: Lohnanteil 10 € ohne Betrag der Kostenzeile. Die "
      "Bescheinigung nach § 35a EStG nennt nur Arbeitskosten aus umgelegten Kosten.\n"},
     {},
     1},
    {"null oder die ganze Zeile",
     {"lohnanteil(0)=0", "lohnanteil(2)=1236,00", "lohnanteil(15)=0"},
     "01.03.2026",
     {},
     {"lohnanteil"},
     0},
};

TEST(PruefungLohn, JeRegel) {
    // The expected errors end with a line break, so their whole text is fixed, not just the
    // beginning. The second row forbids "lohnanteil" anywhere in the printed list.
    test::regelfaelle_pruefen(regelfaelle);
}

} // namespace
} // namespace bk
