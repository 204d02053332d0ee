// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "mieter/mieterdaten.hpp"

#include "../hilfen.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace bk {
namespace {

// A register in memory that records every call.
class Protokollregister final : public Mieterregister {
public:
    // Keyed by the exact pair of section and key, so case matters here, while Mieterregisterdatei
    // finds a key in either case. A second write to the same pair replaces the value.
    std::map<std::pair<std::string, std::string>, std::string> werte;
    std::vector<std::string> protokoll;

    void ini_schreiben(std::string_view abschnitt, std::string_view schluessel,
                       std::string_view wert) override {
        // Only the place is recorded, not the value; values are checked through werte.
        protokoll.push_back("schreiben " + std::string(abschnitt) + "/" + std::string(schluessel));
        werte[{std::string(abschnitt), std::string(schluessel)}] = wert;
    }
    std::string ini_lesen(std::string_view abschnitt, std::string_view schluessel) override {
        protokoll.push_back("lesen " + std::string(abschnitt) + "/" + std::string(schluessel));
        // A search rather than operator[], so that reading a missing key adds no entry to werte.
        const auto it = werte.find({std::string(abschnitt), std::string(schluessel)});
        return it == werte.end() ? std::string() : it->second;
    }
};

// Every tenant differs in name and area, so a mix-up of two indexes shows. Index 15 gives "Mieter
// Nr. 16", "Etage 7" (15 / 2 without remainder) and "55,5".
Mieterliste beispiel() {
    Mieterliste mieter;
    for (int k = 0; k <= letzter_tab; ++k) {
        mieter[static_cast<std::size_t>(k)] = {"Mieter Nr. " + std::to_string(k + 1),
                                               "Etage " + std::to_string(k / 2),
                                               std::to_string(40 + k) + ",5"};
    }
    return mieter;
}

TEST(Mieterdaten, SchreibenUndLesenAbschnittFuerAbschnitt) {
    Protokollregister verzeichnis;
    mieter_schreiben(verzeichnis, beispiel());
    std::vector<std::string> erwartet;
    for (int k = 0; k <= letzter_tab; ++k) {
        // The order counts, because the whole record is compared. The exact name is written for
        // every tenant, also where the plain name already says everything.
        for (const char* schluessel : {"Name", "Wohnung", "m", "Name-UTF8"}) {
            erwartet.push_back("schreiben Mieter " + std::to_string(k) + "/" + schluessel);
        }
    }
    EXPECT_EQ(verzeichnis.protokoll, erwartet);
    EXPECT_EQ((verzeichnis.werte[{"Mieter 15", "Name"}]), "Mieter Nr. 16");
    EXPECT_EQ((verzeichnis.werte[{"Mieter 0", "m"}]), "40,5");

    // Drops the writes, so that the second comparison sees the reads alone.
    verzeichnis.protokoll.clear();
    EXPECT_EQ(mieter_lesen(verzeichnis), beispiel());
    // "schreiben" has nine characters. Reading must ask for the same keys in the same order as
    // writing.
    for (std::string& zeile : erwartet)
        zeile.replace(0, 9, "lesen");
    EXPECT_EQ(verzeichnis.protokoll, erwartet);
}

TEST(Mieterdaten, LeeresRegisterUndRegisterdatei) {
    Protokollregister leer;
    // Missing keys are no error: they read as empty text and give a list of empty tenants.
    EXPECT_EQ(mieter_lesen(leer), Mieterliste{});

    // Empty values are written too, so a cleared entry is cleared in the file.
    test::TempOrdner ordner;
    std::filesystem::create_directories(ordner / "programm");
    Mieterregisterdatei datei(
        Umgebung{ordner / "programm" / "wohnumlagen", ordner / "config", ordner / "data", ""});
    Mieterliste mieter = beispiel();
    mieter_schreiben(datei, mieter);
    // The first write stored "Mieter Nr. 4", "Etage 1" and "43,5" here. Those values would come
    // back if the second write skipped empty ones.
    mieter[3] = {};
    mieter_schreiben(datei, mieter);
    EXPECT_EQ(mieter_lesen(datei), mieter);
}

// The register file stays Windows-1252; a name it cannot hold comes back exactly from the key
// beside it, unless the Windows program has changed the name since.
TEST(Mieterdaten, GenauerNameNebenDemWindowsNamen) {
    // name stands for the key Name, genau for Name-UTF8. The exact name wins only if it decodes
    // and its Windows-1252 form equals name: "Familie Şahin" becomes "Familie Sahin", which
    // matches the second row but not "Familie Yilmaz" in the third. A cut or malformed escape, or
    // a line break in the decoded name, leaves the plain name in force.
    const struct {
        const char* fall;
        std::string_view name, genau, gelesen;
    } faelle[] = {
        {"ohne Schlüssel (ältere Datei)", "Jürgen Weiß", "", "Jürgen Weiß"},
        {"Ş", "Familie Sahin", "Familie%20%C5%9Eahin", "Familie Şahin"},
        {"Windows hat den Namen geändert", "Familie Yilmaz", "Familie%20%C5%9Eahin", "Familie Yilmaz"},
        {"Windows hat den Namen geleert", "", "Familie%20%C5%9Eahin", ""},
        {"unlesbar", "Familie Sahin", "Familie%20%C5%9", "Familie Sahin"},
        {"kein Hex", "Familie Sahin", "Familie%20%C5%XEahin", "Familie Sahin"},
        {"Zeilenumbruch im Schlüssel", "a b", "a%0Ab", "a b"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(registername(f.name, f.genau), f.gelesen) << f.fall;
    // The percent sign has to be encoded itself, or decoding would take it for the start of an
    // escape. Ş becomes its two UTF-8 bytes C5 9E.
    EXPECT_EQ(genauer_name_kodiert("Ola \"Şahin\" 100%"), "Ola%20%22%C5%9Eahin%22%20100%25");

    test::TempOrdner ordner;
    std::filesystem::create_directories(ordner / "programm");
    const Umgebung umgebung{ordner / "programm" / "wohnumlagen", ordner / "config", ordner / "data", ""};
    Mieterregisterdatei datei(umgebung);
    Mieterliste mieter;
    // Windows-1252 has no Ş but does have ü and ß, so this tenant needs the exact key and the next
    // one leaves it empty.
    mieter[0] = {"Familie Şahin", "EG", "64"};
    mieter[1] = {"Jürgen Weiß", "1. OG", "70"};
    ASSERT_EQ(mieter_schreiben(datei, mieter), std::nullopt);
    // The raw bytes are compared, because ini_lesen would already have converted them to UTF-8.
    const std::string bytes = test::lies_datei(registerordner(umgebung) / "betriebskosten.ini");
    EXPECT_THAT(bytes, ::testing::HasSubstr("[Mieter 0]\r\nName=Familie Sahin\r\nWohnung=EG\r\nm=64\r\n"
                                            "Name-UTF8=Familie%20%C5%9Eahin\r\n"));
    EXPECT_THAT(bytes,
                ::testing::HasSubstr("Name=J\xFCrgen Wei\xDF\r\nWohnung=1. OG\r\nm=70\r\nName-UTF8=\r\n"));
    EXPECT_EQ(mieter_lesen(datei), mieter);

    // Typed again without the "Ş": the exact key is emptied and cannot bring it back.
    mieter[0].name = "Familie Sahin";
    ASSERT_EQ(mieter_schreiben(datei, mieter), std::nullopt);
    EXPECT_EQ(mieter_lesen(datei), mieter);
}

TEST(Mieterdaten, UebernehmenFuelltDieBlaetter) {
    Arbeitsmappe mappe;
    mappe.schreiben(daten(0), "800");
    // This cell and the next are filled beforehand, to show that taking over the list replaces
    // existing entries instead of only filling empty ones.
    mappe.schreiben({Name::mieter1, 4}, "Aus der Datei");
    mappe.schreiben({Name::wf1, 15}, "99");
    const Mieterliste mieter = beispiel();
    mieter_uebernehmen(mappe, mieter);
    for (int k = 0; k <= letzter_tab; ++k) {
        const Mieterangaben& m = mieter[static_cast<std::size_t>(k)];
        EXPECT_EQ(mappe.lesen({Name::mieter1, k}), m.name) << k;
        EXPECT_EQ(mappe.lesen({Name::Bez, k}), m.wohnung) << k;
        EXPECT_EQ(mappe.lesen({Name::wf1, k}), m.flaeche) << k;
    }
    // Each write ran its recalculation: the tab carries the name, the area its share.
    EXPECT_EQ(mappe.tab_titel(4), "Mieter Nr. 5");
    // The shares are percentages of the 800 entered above: 40,5 / 800 is 5,0625 %, and 55,5 / 800
    // is 6,9375 %, shown as 6,94.
    EXPECT_EQ(mappe.lesen({Name::proz1, 0}), "5,06");
    EXPECT_EQ(mappe.lesen({Name::proz1, 15}), "6,94");
}

// Comma and point both separate decimals. Text without a number counts as zero, a unit after the
// number is ignored and a minus sign is kept: 0 + 12 - 2 gives 10,00. Twice 0,005 gives 0,01,
// whereas rounding each area up first would give 0,02.
TEST(Gesamtflaeche, AddiertUngerundetUndRundetEinmal) {
    const struct {
        std::vector<std::string> flaechen;
        std::string summe;
    } faelle[] = {
        {{"64,5"}, "64,50"},
        {{}, "0,00"},
        {{"64,5", "", "35.5"}, "100,00"},
        {{"abc", "12 m²", "-2"}, "10,00"},
        {{"0,005", "0,005"}, "0,01"},
        {{"", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "7"}, "7,00"},
    };
    for (const auto& fall : faelle) {
        // The strings start out empty, so a case may name fewer areas than there are sheets, but
        // not more: std::copy does not check the end of the array.
        std::array<std::string, anzahl_blaetter> flaechen;
        std::copy(fall.flaechen.begin(), fall.flaechen.end(), flaechen.begin());
        EXPECT_EQ(gesamtflaeche(flaechen), fall.summe) << ::testing::PrintToString(fall.flaechen);
    }
}

} // namespace
} // namespace bk
