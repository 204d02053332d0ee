// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// The one computation as a pure function: a model built by hand, the result compared, no
// workbook in between. A new rule is tested like this.
#include "modell/berechnung.hpp"

#include "modell/feldtabelle.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace bk {
namespace {

Zahlfeld zahl(const char* text) {
    return {text, betrag_lesen(text)};
}

Betrag b(const char* text) {
    return *betrag_lesen(text);
}

// 100 m² and two cost lines; a tenant of 40 m², dates as the case says.
Abrechnung haus(const char* einzug, const char* auszug, const char* monate) {
    Abrechnung a;
    a.haus.zeitraum_text = "01.01.2025 - 31.12.2025";
    a.haus.zeitraum = Zeitraum{{2025, 1, 1}, {2025, 12, 31}};
    a.haus.gesamtflaeche = zahl("100");
    a.haus.kosten[0].feld = daten(1);
    a.haus.kosten[0].bezeichnung = "Grundsteuer";
    a.haus.kosten[0].betrag = zahl("1200,00");
    a.haus.kosten[2].feld = kostenbetrag(0);
    a.haus.kosten[2].bezeichnung = "Müllabfuhr";
    a.haus.kosten[2].betrag = zahl("365,00");
    for (int k = 0; k < anzahl_blaetter; ++k)
        a.blaetter[static_cast<std::size_t>(k)].blatt = k;
    Mietverhaeltnis& m = a.blaetter[0];
    m.name = "Anna Alt";
    m.wohnung = "EG";
    m.flaeche = zahl("40");
    m.einzug = einzug;
    m.auszug = auszug;
    m.monate = zahl(monate);
    return a;
}

TEST(Berechnung, AnteileJeKostenzeileUndMietzeit) {
    const struct {
        const char* fall;
        const char* einzug;
        const char* auszug;
        const char* monate; // as the workbook writes them for the dates
        bool datiert;
        long miettage;
        const char* grundsteuer;
        const char* muell;
    } faelle[] = {
        {"ganzes Jahr", "", "", "12", false, 0, "480,00", "146,00"},
        {"Einzug 01.07.", "01.07.2025", "", "6,049315", true, 184, "241,97", "73,60"},
        {"Auszug 31.03.", "", "31.03.2025", "2,958904", true, 90, "118,36", "36,00"},
        {"sechs Monate ohne Datum", "", "", "6", false, 0, "240,00", "73,00"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        const Resultat r = berechnen(haus(f.einzug, f.auszug, f.monate));
        const Blattergebnis& e = r.blaetter[0];
        EXPECT_EQ(e.mietzeit.datiert, f.datiert);
        if (f.datiert) {
            ASSERT_TRUE(e.mietzeit.zeit);
            EXPECT_EQ(e.mietzeit.zeit->miete.tage(), f.miettage);
        }
        ASSERT_EQ(e.kosten.size(), 2u);
        EXPECT_EQ(e.kosten[0].zeile, 0);
        EXPECT_EQ(e.kosten[0].schluessel, Schluessel::wohnflaeche);
        EXPECT_EQ(e.kosten[0].basis, b("40"));
        EXPECT_EQ(e.kosten[0].basis_gesamt, b("100"));
        EXPECT_EQ(e.kosten[0].betrag, b(f.grundsteuer));
        EXPECT_EQ(e.kosten[1].zeile, 2);
        EXPECT_EQ(e.kosten[1].betrag, b(f.muell));
        // Sheets without area have no shares.
        EXPECT_TRUE(r.blaetter[1].kosten.empty());
    }
}

// Two tenancies of one flat sharing days are an overlap; a date outside the period is the
// sheet's error, on its field.
TEST(Berechnung, UeberschneidungUndDatumsfehler) {
    Abrechnung a = haus("", "30.06.2025", "5,950685");
    Mietverhaeltnis& zweiter = a.blaetter[1];
    zweiter.name = "Bernd Berg";
    zweiter.wohnung = "EG";
    zweiter.flaeche = zahl("40");
    zweiter.einzug = "15.06.2025";
    zweiter.monate = zahl("6,542466");
    Resultat r = berechnen(a);
    ASSERT_EQ(r.ueberschneidungen.size(), 1u);
    EXPECT_EQ(r.ueberschneidungen[0].erstes, 0);
    EXPECT_EQ(r.ueberschneidungen[0].zweites, 1);
    EXPECT_TRUE(r.ueberschneidungen[0].datiert);

    zweiter.einzug = "15.06.2026";
    r = berechnen(a);
    EXPECT_EQ(r.blaetter[1].mietzeit.fehler,
              "Einzug 15.06.2026 liegt nicht im Zeitraum 01.01.2025 - 31.12.2025.");
    ASSERT_EQ(r.blaetter[1].mietzeit.fehlerfelder.size(), 1u);
    EXPECT_EQ(r.blaetter[1].mietzeit.fehlerfelder[0], (FeldId{Name::einzug, 1}));
}

// A tenant with neither months nor dates rents none of the period, as every view reads it: the
// sheet is no tenancy, its flat is vacant all year and the landlord bears its share.
TEST(Berechnung, MieterOhneMonateUndOhneDatum) {
    const struct {
        const char* monate;
        const char* einzug;
        bool vermietet;
    } faelle[] = {
        {"", "", false}, {"0", "", false}, {"-1", "", false}, {"7", "", true}, {"", "01.07.2025", true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.monate) + "/" + f.einzug);
        Abrechnung a = haus(f.einzug, "", f.monate);
        a.blaetter[0].anteil = zahl("48,08");
        const Resultat r = berechnen(a);
        const Blattergebnis& e = r.blaetter[0];
        EXPECT_EQ(ohne_mietzeit(a.blaetter[0]), !f.vermietet);
        EXPECT_EQ(vermietet(a.blaetter[0], e.mietzeit), f.vermietet);
        EXPECT_EQ(e.leer, !f.vermietet);
        ASSERT_TRUE(r.leerstand.fehler.empty());
        if (f.vermietet) continue;
        ASSERT_EQ(r.leerstand.wohnungen.size(), 1u);
        const Wohnungsleerstand& w = r.leerstand.wohnungen[0];
        ASSERT_EQ(w.luecken.size(), 1u);
        EXPECT_EQ(w.luecken[0].tage, 365);
        // Line by line, (1200,00 + 365,00) × 40 ÷ 100 m², not the stored monthly share × 12.
        EXPECT_EQ(w.luecken[0].betrag, "626,00");
        EXPECT_EQ(r.grundkosten.leerstand, b("626,00"));
    }
    // Without a name the sheet was never a tenancy, and no error of the check.
    Abrechnung a = haus("", "", "");
    a.blaetter[0].name.clear();
    EXPECT_FALSE(ohne_mietzeit(a.blaetter[0]));
}

// The months prepayments are counted in: the rented months rounded halves up.
TEST(Berechnung, GanzeMietmonate) {
    const std::pair<const char*, const char*> faelle[] = {
        {"8,975342", "9"}, {"8,5", "9"}, {"8,499999", "8"}, {"12", "12"}, {"", "0"},
    };
    for (const auto& [monate, ganz] : faelle) {
        Mietverhaeltnis m;
        m.monate = zahl(monate);
        EXPECT_EQ(ganze_mietmonate(m), b(ganz)) << monate;
    }
}

// The price per m³ the building's water bill gives, to the cent; nothing it cannot be worked out of.
TEST(Wasserrechnung, PreisProKubikmeter) {
    const struct {
        const char* betrag;
        const char* menge;
        std::optional<const char*> preis;
    } faelle[] = {
        {"1232,11", "253", "4,87"},    {"1232,11", "253,00", "4,87"}, {"100", "3", "33,33"},
        {"200", "3", "66,67"},         {"1.050,00", "250", "4,20"},   {"1050", "0", std::nullopt},
        {"1050", "-5", std::nullopt},  {"", "250", std::nullopt},     {"1050", "", std::nullopt},
        {"viel", "250", std::nullopt},
    };
    for (const auto& f : faelle) {
        Haus h;
        h.wasserrechnung = zahl(f.betrag);
        h.wasserrechnung_m3 = zahl(f.menge);
        const auto preis = wasserpreis_der_rechnung(h);
        SCOPED_TRACE(std::string(f.betrag) + " € / " + f.menge + " m³");
        ASSERT_EQ(preis.has_value(), f.preis.has_value());
        if (preis) {
            EXPECT_EQ(preis->text(2), *f.preis);
        }
    }
}

// Labour is part of its cost line's amount.
TEST(Lohnanteil, FehlerNennenDieKostenzeile) {
    const struct {
        const char* betrag;
        const char* lohn;
        const char* fehler;
    } faelle[] = {
        {"365,00", "", ""},
        {"365,00", "365,00", ""},
        {"365,00", "0", ""},
        {"", "0", ""},
        {"365,00", "365,01",
         "Müllabfuhr: Der Lohnanteil 365,01 € ist größer als der Betrag der Kostenzeile 365,00 €."},
        {"", "120,00",
         "Müllabfuhr: Lohnanteil 120,00 € ohne Betrag der Kostenzeile. Die Bescheinigung nach § 35a EStG "
         "nennt "
         "nur Arbeitskosten aus umgelegten Kosten."},
        {"365,00", "-1", "Müllabfuhr: Der Lohnanteil -1 € ist negativ."},
        {"365,00", "zwölf", "Müllabfuhr: Der Lohnanteil „zwölf“ ist keine Zahl."},
    };
    for (const auto& f : faelle) {
        Abrechnung a = haus("", "", "12");
        a.haus.kosten[2].betrag = zahl(f.betrag);
        a.haus.lohn[2].betrag = zahl(f.lohn);
        SCOPED_TRACE(std::string(f.betrag) + " / " + f.lohn);
        EXPECT_EQ(lohnanteil_fehler(a.haus, 2), f.fehler);
    }
    // A line without a caption is named by its number.
    Abrechnung a = haus("", "", "12");
    a.haus.kosten[5].betrag = zahl("10");
    a.haus.lohn[5].betrag = zahl("20");
    EXPECT_EQ(lohnanteil_fehler(a.haus, 5),
              "Kostenzeile 6: Der Lohnanteil 20 € ist größer als der Betrag der Kostenzeile 10 €.");
}

} // namespace
} // namespace bk
