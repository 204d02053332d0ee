// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "arbeitsmappe/modell_lesen.hpp"

#include "arbeitsmappe/arbeitsmappe.hpp"
#include "datei/abrdatei.hpp"
#include "modell/berechnung.hpp"
#include "modell/feldtabelle.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace bk {
namespace {

Betrag b(const char* text) {
    return *betrag_lesen(text);
}

// A building of 100 m² with property tax 1.200 € and a cost line of 600 €: a tenant of 60 m² for
// the whole year, one of 25 m² for half of it, 15 m² on no sheet.
class Modell : public ::testing::Test {
protected:
    Modell() {
        m.schreiben(daten(16), "01.01.2025 - 31.12.2025");
        m.schreiben(daten(0), "100");
        m.schreiben(daten(1), "1200");
        m.schreiben(sonstige(1), "Hausreinigung");
        m.schreiben(kostenbetrag(1), "600");
        m.schreiben({Name::mieter1, 0}, "Anna Alt");
        m.schreiben({Name::wf1, 0}, "60");
        m.schreiben({Name::monateM, 0}, "12");
        m.schreiben({Name::mieter1, 1}, "Bernd Berg");
        m.schreiben({Name::wf1, 1}, "25");
        m.schreiben({Name::einzug, 1}, "01.07.2025");
    }
    Arbeitsmappe m;
};

// Each field is read once into the model, in the one reading it has: the texts stay as typed,
// the values are exact.
TEST_F(Modell, LiestJedesFeldEinmalInSeinerLesart) {
    m.schreiben({Name::einheiten, 2}, "1250");
    m.schreiben({Name::wf1, 2}, "abc");
    const Abrechnung a = modell_lesen(m);
    EXPECT_EQ(a.haus.kosten[0].bezeichnung, "Grundsteuer");
    EXPECT_EQ(a.haus.kosten[3].bezeichnung, "Hausreinigung");
    EXPECT_EQ(a.haus.kosten[3].betrag.text, m.lesen(kostenbetrag(1)));
    EXPECT_EQ(a.haus.kosten[3].betrag.wert, b("600"));
    ASSERT_TRUE(a.haus.zeitraum);
    EXPECT_EQ(a.blaetter[1].einzug, "01.07.2025");
    EXPECT_EQ(a.blaetter[2].einheiten.wert, b("1250"));
    EXPECT_EQ(a.blaetter[2].flaeche.text, "abc");
    EXPECT_FALSE(a.blaetter[2].flaeche.wert);
    EXPECT_EQ(a.blaetter[2].flaeche.oder_null(), Betrag());
}

// The computation's shares: line × area × months ÷ (total area × 12), each rounded once, for the
// day-exact months of a tenant who moved in on 1 July.
TEST_F(Modell, KostenanteileJeZeileUndMietzeit) {
    const auto aus = m.auswertung();
    const Resultat& e = aus->ergebnis;
    ASSERT_EQ(e.blaetter[0].kosten.size(), 2u);
    EXPECT_EQ(e.blaetter[0].kosten[0].betrag, b("720"));
    EXPECT_EQ(e.blaetter[0].kosten[1].zeile, 3);
    EXPECT_EQ(e.blaetter[0].kosten[1].betrag, b("360"));
    EXPECT_EQ(e.blaetter[0].kosten[1].basis_gesamt, b("100"));

    // 184 of 365 days: 6,049315 months.
    ASSERT_TRUE(e.blaetter[1].mietzeit.datiert);
    EXPECT_EQ(m.lesen({Name::monateM, 1}), "6,049315");
    ASSERT_EQ(e.blaetter[1].kosten.size(), 2u);
    EXPECT_EQ(e.blaetter[1].kosten[0].betrag, b("151,23")); // 1200 × 25 × 6,049315 ÷ 1200
    EXPECT_EQ(e.blaetter[1].kosten[1].betrag, b("75,62"));
    EXPECT_TRUE(e.blaetter[2].kosten.empty());
}

// Who bears the base costs: the tenants as their invoices compute them, the landlord the area no
// sheet holds, and what the roundings leave — together exactly the costs.
TEST_F(Modell, GrundkostenGehenRestlosAuf) {
    const Grundkostenbilanz g = m.auswertung()->ergebnis.grundkosten;
    EXPECT_EQ(g.kosten, b("1800"));
    EXPECT_EQ(g.vermieter_flaeche, b("270")); // 15 of 100 m²
    EXPECT_EQ(g.kosten, g.mieter + g.vermieter_flaeche + g.leerstand + g.rundung);
    EXPECT_LE(g.rundung, b("0,05"));
    EXPECT_GE(g.rundung, b("-0,05"));
    // The second tenant's half year leaves the rest of his 25 m² flat with the landlord.
    EXPECT_EQ(g.leerstand, b("450") - g.mieter + b("1080"));
}

// The result is kept between two changes and made anew after any change.
TEST_F(Modell, ErgebnisFolgtJederAenderung) {
    const auto vorher = m.auswertung();
    EXPECT_EQ(m.auswertung(), vorher);
    m.schreiben(kostenbetrag(1), "900");
    const auto nachher = m.auswertung();
    EXPECT_NE(nachher, vorher);
    EXPECT_EQ(nachher->ergebnis.blaetter[0].kosten[1].betrag, b("540"));
    EXPECT_EQ(nachher->ergebnis.grundkosten.kosten, b("2100"));
}

} // namespace
} // namespace bk

namespace bk {
namespace {

// The invoice's sums in the result are the workbook's, to the cent, on every sheet of the sample;
// and they follow a change.
TEST(Modellrechnung, RechnungsbetragWieDieArbeitsmappe) {
    Arbeitsmappe m;
    ASSERT_EQ(abr_laden(m, std::filesystem::path(BK_BEISPIELE) / "beispiel.abr").fehler, std::nullopt);
    m.schreiben({Name::sonstM, 2}, "45,10");
    m.schreiben({Name::voraus, 4}, "");
    const auto aus = m.auswertung();
    for (int i = 0; i <= letzter_tab; ++i) {
        const Rechnungsposten& r = aus->ergebnis.blaetter[static_cast<std::size_t>(i)].rechnung;
        EXPECT_EQ(r.betrag.text, m.lesen({Name::gesamtmieter, i})) << i;
        if (r.betrag.wert && r.kosten.wert && r.vorauszahlungen.wert) {
            EXPECT_EQ(*r.betrag.wert, *r.kosten.wert - *r.vorauszahlungen.wert) << i;
        }
    }
    const Rechnungsposten& r0 = aus->ergebnis.blaetter[0].rechnung;
    EXPECT_EQ(r0.grundkosten_und_wasser.text, "1962,22");
    EXPECT_EQ(r0.heizung.text, "842,16");
    EXPECT_EQ(r0.vorauszahlungen.text, "2520,00");
    EXPECT_EQ(r0.betrag.text, "284,38");
}

} // namespace
} // namespace bk
