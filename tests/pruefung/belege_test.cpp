// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// Bills and receipts.
#include "regelfall.hpp"

#include "../hilfen.hpp"
#include "datei/abrdatei.hpp"
#include "datei/belege.hpp"
#include "modell/felder.hpp"

#include <gtest/gtest.h>

namespace bk {
namespace {

using namespace std::chrono;

// The sample's period is 2025; line 1 is the insurance, line 2 the refuse collection.
const test::Regelfall regelfaelle[] = {
    {"Rechnungen im Zeitraum und mit eigenem Zeitraum",
     {"rechnung_aussteller(1,0)=Gebäudeversicherung", "rechnung_betrag(1,0)=1200", "rechnung_nr(1,0)=V-1",
      "rechnung_von(1,0)=01.04.2025", "rechnung_bis(1,0)=31.03.2026", "rechnung_datum(2,0)=15.03.2025",
      "rechnung_betrag(2,0)=300", "rechnung_nr(2,0)=M-1", "rechnung_betrag(2,1)=200",
      "rechnung_von(2,1)=01.01.2025", "rechnung_bis(2,1)=31.12.2026"},
     "01.03.2026",
     {},
     {"rechnung_", "beleg_"},
     0},
    {"datiert außerhalb ohne eigenen Zeitraum",
     {"rechnung_aussteller(2,0)=Stadtwerke", "rechnung_datum(2,0)=20.12.2024", "rechnung_betrag(2,0)=300"},
     "01.03.2026",
     {"Warnung rechnung_datum(2,0),rechnung_von(2,0) Müllabfuhr, Rechnung „Stadtwerke“ vom 20.12.2024 liegt "
      "außerhalb des Abrechnungszeitraums und nennt keinen eigenen Zeitraum"},
     {},
     0},
    {"dieselbe Nummer zweimal, auch über zwei Kostenzeilen",
     {"rechnung_betrag(1,0)=10", "rechnung_nr(1,0)=R-7", "rechnung_betrag(2,5)=10", "rechnung_nr(2,5)= R-7 "},
     "01.03.2026",
     {"Warnung rechnung_nr(2,5),rechnung_nr(1,0) Die Rechnungsnummer „R-7“ steht zweimal: Versicherung, "
      "Rechnung „Rechnung 1“ und Müllabfuhr, Rechnung „Rechnung 6“."},
     {},
     0},
    {"Zeitraum länger als 24 Monate; genau 24 Monate sind keiner",
     {"rechnung_aussteller(3,0)=Schornsteinfeger", "rechnung_betrag(3,0)=90", "rechnung_von(3,0)=01.01.2024",
      "rechnung_bis(3,0)=01.01.2026", "rechnung_aussteller(3,1)=Wartung", "rechnung_betrag(3,1)=90",
      "rechnung_von(3,1)=01.01.2025", "rechnung_bis(3,1)=31.12.2026"},
     "01.03.2026",
     {"Warnung rechnung_von(3,0),rechnung_bis(3,0) Straßenreinigung, Rechnung „Schornsteinfeger“: Der "
      "Zeitraum "
      "01.01.2024 - 01.01.2026 ist länger als 24 Monate."},
     {"„Wartung“"},
     0},
    {"eine falsche Rechnung nimmt der Zeile den Betrag",
     {"rechnung_aussteller(1,2)=Versicherer", "rechnung_nr(1,2)=X"},
     "01.03.2026",
     {"Fehler rechnung_betrag(1,2),daten(2) Versicherung: Versicherer: Der Rechnungsbetrag fehlt."},
     {},
     1},
};

// Each case changes fields of the sample, gives the day of the check and lists the findings that
// must appear, then texts that must not. The last number is 1 where a "Fehler" is expected and 0
// otherwise. Bills count from 0 within their cost line, so (2,5) without an issuer is reported as
// "Rechnung 6". " R-7 " and "R-7" clash because blanks around a number do not count. 01.01.2024 -
// 01.01.2026 is 24 months and a day and is reported; 01.01.2025 - 31.12.2026 is exactly 24 months
// and passes.
TEST(PruefungBelege, JeRegel) {
    test::regelfaelle_pruefen(regelfaelle);
}

// A receipt beside the saved settlement: attached, then missing, then changed.
TEST(PruefungBelege, FehlenderUndGeaenderterBeleg) {
    const test::TempOrdner ordner;
    const auto abrechnung = ordner / "Haus 2025.abr";
    Arbeitsmappe m = test::beispiel();
    m.schreiben(feld2(Name::rechnung_betrag, 1, 0), "1480,75");
    // Attaching needs a settlement that already has a file, because the copy of the receipt goes
    // into a folder beside it.
    ASSERT_EQ(abr_speichern(m, abrechnung), std::nullopt);
    Arbeitsmappe gespeichert;
    ASSERT_EQ(abr_laden(gespeichert, abrechnung).fehler, std::nullopt);
    test::schreibe_datei(ordner / "police.pdf", "%PDF-1.4 Police");
    ASSERT_EQ(beleg_anhaengen(gespeichert, 1, 0, ordner / "police.pdf"), std::nullopt);
    // The field holds the path relative to the settlement's folder. The folder for receipts takes
    // the settlement's name without ".abr", followed by " Belege".
    EXPECT_EQ(gespeichert.lesen(feld2(Name::beleg_datei, 1, 0)), "Haus 2025 Belege/police.pdf");
    EXPECT_EQ(test::lies_datei(ordner / "Haus 2025 Belege" / "police.pdf"), "%PDF-1.4 Police");
    // The second save puts the receipt's fields into the file. The cases below load from disk and
    // would find no receipt without it.
    ASSERT_EQ(abr_speichern(gespeichert, abrechnung), std::nullopt);

    // An empty befund stands for a receipt in order: the list of findings must then not mention
    // "Beleg" at all.
    const struct {
        std::string_view name;
        std::optional<std::string> inhalt; // of the copy; nothing: removed
        std::string befund;
    } faelle[] = {
        {"wie angehängt", "%PDF-1.4 Police", ""},
        {"geändert", "%PDF-1.4 Police, nachträglich",
         "Fehler beleg_datei(1,0),beleg_sha256(1,0) Versicherung, "
         "Rechnung „Rechnung 1“: Der Beleg „Haus 2025 Belege/police.pdf“ "
         "ist nicht mehr der angehängte"},
        {"fehlt", std::nullopt,
         "Fehler beleg_datei(1,0) Versicherung, Rechnung „Rechnung 1“: Der Beleg „Haus 2025 "
         "Belege/police.pdf“ fehlt im Ordner der Abrechnung."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // The copy is written or removed at the start of each round, so no case depends on what
        // the one before it left behind.
        if (f.inhalt)
            test::schreibe_datei(ordner / "Haus 2025 Belege" / "police.pdf", *f.inhalt);
        else
            std::filesystem::remove(ordner / "Haus 2025 Belege" / "police.pdf");
        Arbeitsmappe gelesen;
        ASSERT_EQ(abr_laden(gelesen, abrechnung).fehler, std::nullopt);
        const std::string liste =
            test::befundliste(abrechnung_pruefen(gelesen, 2026y / std::chrono::March / 1));
        // The empty text needs its own branch: find("") matches at position 0 in any list, so the
        // check below would pass whatever was found.
        if (f.befund.empty())
            EXPECT_EQ(liste.find("Beleg"), std::string::npos) << liste;
        else
            EXPECT_NE(liste.find(f.befund), std::string::npos) << liste;
    }
}

TEST(PruefungBelege, AnhaengenNurGespeichertUndNurPdfPngJpeg) {
    const test::TempOrdner ordner;
    Arbeitsmappe m = test::beispiel();
    test::schreibe_datei(ordner / "beleg.pdf", "%PDF");
    test::schreibe_datei(ordner / "beleg.docx", "PK");
    // An empty path makes the workbook one that was never saved, whatever path the sample brings
    // along.
    m.dateipfad_setzen("");
    // Attaching returns a message on refusal and nothing on success. value_or("") turns an
    // unexpected success into a failed check, as the empty text does not contain "zuerst".
    EXPECT_NE(beleg_anhaengen(m, 0, 0, ordner / "beleg.pdf").value_or("").find("zuerst"), std::string::npos);
    // The path alone is enough to attach: a.abr is never written in this test.
    m.dateipfad_setzen((ordner / "a.abr").string());
    EXPECT_NE(beleg_anhaengen(m, 0, 0, ordner / "beleg.docx").value_or("").find("kein PDF-"),
              std::string::npos);
    // A refused receipt must leave no trace in the field.
    EXPECT_EQ(m.lesen(feld2(Name::beleg_datei, 0, 0)), "");
    // Another receipt of the same name keeps both.
    ASSERT_EQ(beleg_anhaengen(m, 0, 0, ordner / "beleg.pdf"), std::nullopt);
    // The source keeps its name but gets other content, so the second copy has to move to "beleg
    // (2).pdf".
    test::schreibe_datei(ordner / "beleg.pdf", "%PDF anders");
    ASSERT_EQ(beleg_anhaengen(m, 0, 1, ordner / "beleg.pdf"), std::nullopt);
    EXPECT_EQ(m.lesen(feld2(Name::beleg_datei, 0, 0)), "a Belege/beleg.pdf");
    EXPECT_EQ(m.lesen(feld2(Name::beleg_datei, 0, 1)), "a Belege/beleg (2).pdf");
    // The first copy still has its old content, so bill (0,0) keeps the receipt it was given.
    EXPECT_EQ(test::lies_datei(ordner / "a Belege" / "beleg.pdf"), "%PDF");
}

} // namespace
} // namespace bk
