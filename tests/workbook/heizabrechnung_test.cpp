// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "workbook/heizabrechnung.hpp"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace bk {
namespace {

using Angaben = std::vector<std::pair<FeldId, const char*>>;

// The index is the sheet of the workbook: f(Name::wf1, 2) is the area on sheet 2, the same number
// that hat_wohnung takes as k in the last test.
FeldId f(Name n, int i) {
    return {n, i};
}
FeldId h(Heizangabe a) {
    return heizung(a);
}

// The parts of the split add up to the heating costs, the rounding named; the warm water
// taken out first counts as a part of its own.
TEST(Heizabrechnung, BilanzErgibtDieHeizkosten) {
    // In each row mieter + vermieter + warmwasser + rundung gives summe, and rundung carries a
    // sign. Three equal flats at 33,33 make 99,99 of 100,00, so 0,01 is left over; in the CO2 row
    // 9321,13 + 678,89 is 10000,02, one cent above the costs, so it is -0,01.
    const struct {
        const char* fall;
        Angaben angaben;
        // These are compared as texts, so the comma and both decimals count. The inputs may be
        // grouped: "1.000" for the warm water is read as one thousand and comes back as "1000,00".
        const char *mieter, *vermieter, *warmwasser, *rundung, *summe;
    } faelle[] = {
        {"70/30",
         {{daten(0), "400"},
          {h(Heizangabe::heizkosten), "10.000,00"},
          {f(Name::wf1, 0), "80"},
          {f(Name::einheiten, 0), "1.250"},
          {f(Name::wf1, 1), "320"},
          {f(Name::einheiten, 1), "3.750"}},
         "10000,00",
         "0,00",
         "0,00",
         "0,00",
         "10000,00"},
        {"drei gleiche Wohnungen",
         {{daten(0), "150"},
          {h(Heizangabe::heizkosten), "100"},
          {f(Name::wf1, 0), "50"},
          {f(Name::einheiten, 0), "1"},
          {f(Name::wf1, 1), "50"},
          {f(Name::einheiten, 1), "1"},
          {f(Name::wf1, 2), "50"},
          {f(Name::einheiten, 2), "1"}},
         "99,99",
         "0,00",
         "0,00",
         "0,01",
         "100,00"},
        {"Warmwasser im Warmwasserpreis",
         {{daten(0), "400"},
          {h(Heizangabe::heizkosten), "10000"},
          {h(Heizangabe::warmwasser_enthalten), "1"},
          {h(Heizangabe::warmwasser_kosten), "1.000"},
          {f(Name::wf1, 0), "80"},
          {f(Name::einheiten, 0), "1250"},
          {f(Name::wf1, 1), "320"},
          {f(Name::einheiten, 1), "3750"}},
         "9000,00",
         "0,00",
         "1000,00",
         "0,00",
         "10000,00"},
        {"CO2 und leere Fläche beim Vermieter",
         {{h(Heizangabe::beheizte_flaeche), "400"},
          {h(Heizangabe::heizkosten), "10.000,01"},
          {h(Heizangabe::co2_kosten), "789,33"},
          {h(Heizangabe::co2_ausstoss), "12.060"},
          {f(Name::wf1, 0), "80"},
          {f(Name::einheiten, 0), "1.250"},
          {f(Name::wf1, 1), "120"},
          {f(Name::einheiten, 1), "2.000"},
          {f(Name::wf1, 5), "150"},
          {f(Name::einheiten, 5), "1.750"}},
         "9321,13",
         "678,89",
         "0,00",
         "-0,01",
         "10000,01"},
    };
    for (const auto& fall : faelle) {
        // Each case needs its own workbook, since a case writes only its own fields: the 50 m² on
        // sheet 2 of the three flats would otherwise still count in the case after it.
        Arbeitsmappe mappe;
        for (const auto& [feld, text] : fall.angaben)
            mappe.schreiben(feld, text);
        const Heizungsstand stand = heizungsabrechnung(mappe);
        const auto b = heizungsbilanz(stand);
        // ASSERT, because the lines below dereference b; a failure ends the whole test, and the
        // split's own message tells why there was no result.
        ASSERT_TRUE(b) << fall.fall << ": " << stand.ergebnis.meldung;
        EXPECT_EQ(b->mieter, fall.mieter) << fall.fall;
        EXPECT_EQ(b->vermieter, fall.vermieter) << fall.fall;
        EXPECT_EQ(b->warmwasser, fall.warmwasser) << fall.fall;
        EXPECT_EQ(b->rundung, fall.rundung) << fall.fall;
        EXPECT_EQ(b->summe, fall.summe) << fall.fall;
    }
}

// While the split cannot be computed there is nothing to add up.
TEST(Heizabrechnung, OhneErgebnisKeineBilanz) {
    Arbeitsmappe mappe;
    mappe.schreiben(daten(0), "400");
    mappe.schreiben(f(Name::wf1, 0), "80");
    mappe.schreiben(f(Name::einheiten, 0), "10");
    mappe.schreiben(h(Heizangabe::heizkosten), "1000");
    // Area, units and costs are all filled in, so this share, above the upper limit of 70, is what
    // stops the split.
    mappe.schreiben(h(Heizangabe::verbrauchsanteil), "80");
    const Heizungsstand stand = heizungsabrechnung(mappe);
    EXPECT_FALSE(heizungsbilanz(stand));
    // Only the part naming the permitted range is checked, so the rest of the message can be
    // reworded.
    EXPECT_NE(stand.ergebnis.meldung.find("zwischen 50 und 70 %"), std::string::npos);
}

// A sheet shares the heating when it has an area or units; only then is it checked.
TEST(Heizabrechnung, WohnungHatFlaecheOderEinheiten) {
    Arbeitsmappe mappe;
    mappe.schreiben(f(Name::wf1, 2), "60");
    // A typed "0" still counts as units: what matters is that the field is filled, not its value.
    mappe.schreiben(f(Name::einheiten, 4), "0");
    mappe.schreiben(f(Name::mieter1, 7), "Nur ein Name");
    // The bound is inclusive, and the untouched sheets are checked too: they must not count as
    // flats.
    for (int k = 0; k <= letzter_tab; ++k)
        EXPECT_EQ(hat_wohnung(mappe, k), k == 2 || k == 4) << k;
}

} // namespace
} // namespace bk
