// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "uebernahme/bankdaten.hpp"

#include "modell/feldtabelle.hpp"

#include <gtest/gtest.h>

namespace bk {
namespace {

TEST(Bankdaten, EintragenOderLeeren) {
    Arbeitsmappe mappe;
    for (const int d : {17, 19, 20, 21})
        mappe.schreiben(daten(d), "aus der Datei");
    mappe.schreiben(daten(18), "15.01.");
    Bankangaben angaben{{"Konto", "BLZ", "Bank", "Inhaber"}, false};
    bank_eintragen(mappe, angaben);
    for (const int d : {17, 19, 20, 21})
        EXPECT_EQ(mappe.lesen(daten(d)), "") << d;
    angaben.eintragen = true;
    bank_eintragen(mappe, angaben);
    EXPECT_EQ(mappe.lesen(daten(17)), "Konto");
    EXPECT_EQ(mappe.lesen(daten(19)), "BLZ");
    EXPECT_EQ(mappe.lesen(daten(20)), "Bank");
    EXPECT_EQ(mappe.lesen(daten(21)), "Inhaber");
    EXPECT_EQ(mappe.lesen(daten(18)), "15.01.");
}

} // namespace
} // namespace bk
