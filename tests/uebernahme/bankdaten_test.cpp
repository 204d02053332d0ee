// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "uebernahme/bankdaten.hpp"

#include "modell/feldtabelle.hpp"

#include <gtest/gtest.h>

#include <array>

namespace bk {
namespace {

// Checks both directions between stored bank details and a settlement. bank_eintragen writes the
// four texts into the fields 17, 19, 20 and 21, in that order, or empties these fields when
// eintragen is false. bank_abweichend compares the same fields with the stored details and returns
// the settlement's set as an offer, or nothing.
TEST(Bankdaten, EintragenOderLeeren) {
    Arbeitsmappe mappe;
    for (const int d : {17, 19, 20, 21})
        mappe.schreiben(daten(d), "aus der Datei");
    // Field 18 lies between the bank fields but is not one of them: its date must survive both the
    // emptying and the filling.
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

// A correction in the settlement is offered for new settlements only while the stored details go
// into them, and only when it differs from them; a settlement without bank details offers nothing.
TEST(Bankdaten, AbweichendeAngabenDerAbrechnung) {
    const Bankangaben gespeichert{{"DE00 1234 5678 9012 3456 78", "BLZ", "Bank", "Inhaber"}, true};
    const struct {
        std::array<std::string, 4> in_der_abrechnung;
        bool eintragen;
        bool angeboten;
    } faelle[] = {
        {{"DE43 1234 5678 9012 3456 78", "BLZ", "Bank", "Inhaber"}, true, true},
        {{"DE00 1234 5678 9012 3456 78", "BLZ", "Bank", "Neuer Inhaber"}, true, true},
        {{"DE00 1234 5678 9012 3456 78", "BLZ", "Bank", "Inhaber"}, true, false},
        {{"DE43 1234 5678 9012 3456 78", "BLZ", "Bank", "Inhaber"}, false, false},
        {{"", "", "", ""}, true, false},
        {{"", "BLZ", "", ""}, true, true},
    };
    for (const auto& f : faelle) {
        Arbeitsmappe mappe;
        // Texts and field numbers run in step, so text 1 lands in field 19, not in 18.
        for (std::size_t i = 0; i < 4; ++i)
            mappe.schreiben(daten(std::array{17, 19, 20, 21}[i]), f.in_der_abrechnung[i]);
        Bankangaben bank = gespeichert;
        bank.eintragen = f.eintragen;
        const auto angebot = bank_abweichend(mappe, bank);
        ASSERT_EQ(angebot.has_value(), f.angeboten) << f.in_der_abrechnung[0] << f.in_der_abrechnung[3];
        if (!angebot) continue;
        // The offer takes the settlement's texts as they are, gaps included: the last case yields
        // "", "BLZ", "", "" and fills nothing up from the stored details.
        EXPECT_EQ(angebot->angaben, f.in_der_abrechnung);
        EXPECT_TRUE(angebot->eintragen);
    }
}

} // namespace
} // namespace bk
