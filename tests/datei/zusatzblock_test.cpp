// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// The extension block after line 502.
#include "../hilfen.hpp"
#include "datei/abrdatei.hpp"
#include "modell/feldtabelle.hpp"
#include "text/sha256.hpp"
#include "text/zeichensatz.hpp"

#include <gtest/gtest.h>

namespace bk {
namespace {

namespace fs = std::filesystem;
using test::lies_datei;

const fs::path daten_ordner = BK_TESTDATEN;
const fs::path beispiel = fs::path(BK_BEISPIELE) / "beispiel.abr";

// The sample's lines 1 to 502 alone: the sample without its block of ticks.
std::string beispielzeilen() {
    const std::string bytes = lies_datei(beispiel);
    return bytes.substr(0, bytes.find("Zusatzangaben 1\r\n"));
}

Arbeitsmappe geladen(const std::string& bytes, Ladeergebnis* ergebnis = nullptr,
                     const Zusatzfrage& frage = {}) {
    Arbeitsmappe m;
    const Ladeergebnis e = abr_laden_aus(m, bytes, frage);
    EXPECT_EQ(e.fehler, std::nullopt);
    if (ergebnis) *ergebnis = e;
    return m;
}

// The sample with a move-in date on sheet 3 and a name Windows-1252 cannot spell.
Arbeitsmappe erweiterte_mappe() {
    Arbeitsmappe m = geladen(beispielzeilen());
    m.schreiben({Name::einzug, 3}, "01.06.2025");
    m.schreiben({Name::mieter1, 2}, "Ayşe Yılmaz");
    return m;
}

// What a reader of exactly 502 lines sees: the stored fields as the lines say them, the
// others as its recalculation makes them.
std::vector<std::string> zeilenfelder(std::string_view bytes) {
    const auto zeilen = abr_zeilen(bytes);
    Arbeitsmappe nur_zeilen;
    std::string kopf;
    for (const auto zeile : zeilen)
        kopf.append(zeile).append("\r\n");
    EXPECT_EQ(abr_laden_aus(nur_zeilen, kopf).zusatz, Zusatzstand::keiner);
    std::vector<std::string> liste;
    for (const FeldId f : alle_felder()) {
        const int zeile = dateizeile(f);
        liste.push_back(zeile ? cp1252_nach_utf8(zeilen[static_cast<std::size_t>(zeile - 1)])
                              : nur_zeilen.lesen(f));
    }
    return liste;
}

std::vector<std::string> dateiform(const Arbeitsmappe& m) {
    std::vector<std::string> liste;
    for (const FeldId f : alle_felder())
        liste.push_back(speicherbar(m.lesen(f)));
    return liste;
}

// Every settlement file we ship or test with has no block and is written back byte for byte.
TEST(Zusatzblock, DateienOhneZusatzBleibenBytegleich) {
    for (const fs::path& datei : {beispiel, fs::path(BK_BEISPIELE) / "../fuzz/korpus/abrdatei/beispiel.abr",
                                  fs::path(BK_BEISPIELE) / "../fuzz/korpus/abrdatei/leer.abr"}) {
        const std::string bytes = datei == beispiel ? beispielzeilen() : lies_datei(datei);
        Ladeergebnis e;
        const Arbeitsmappe m = geladen(bytes, &e);
        EXPECT_EQ(e.zusatz, Zusatzstand::keiner) << datei;
        EXPECT_TRUE(zusatzangaben(m).empty()) << datei;
        EXPECT_TRUE(abr_inhalt(m) == bytes) << datei;
    }
}

TEST(Zusatzblock, AufbauUndRundreise) {
    const Arbeitsmappe m = erweiterte_mappe();
    const std::string bytes = abr_inhalt(m);
    const std::string kopf = abr_kopf(m);
    ASSERT_TRUE(bytes.starts_with(kopf));
    EXPECT_EQ(bytes.substr(kopf.size()), "Zusatzangaben 1\r\nSHA-256 " + sha256_hex(kopf) +
                                             "\r\neinzug(3)=01.06.2025\r\nmieter1(2)=Ayşe Yılmaz\r\n"
                                             "Ende der Zusatzangaben\r\n");
    // Lines 1 to 502 carry the computed months and the Windows-1252 name.
    const auto zeilen = abr_zeilen(bytes);
    EXPECT_EQ(zeilen[static_cast<std::size_t>(dateizeile({Name::monateM, 3}) - 1)], "7,035616");
    EXPECT_EQ(zeilen[static_cast<std::size_t>(dateizeile({Name::mieter1, 2}) - 1)], "Ayse Yilmaz");

    Ladeergebnis e;
    const Arbeitsmappe wieder = geladen(bytes, &e);
    EXPECT_EQ(e.zusatz, Zusatzstand::uebernommen);
    EXPECT_EQ(wieder.lesen({Name::mieter1, 2}), "Ayşe Yılmaz");
    EXPECT_EQ(wieder.lesen({Name::einzug, 3}), "01.06.2025");
    EXPECT_EQ(wieder.lesen({Name::Text1, 3}), "572,28");
    EXPECT_EQ(abr_inhalt(wieder), bytes);
    // The reader of 502 lines sees the same 520 fields as this program writes into them.
    EXPECT_EQ(zeilenfelder(bytes), dateiform(wieder));
}

TEST(Zusatzblock, KodierungBehaeltJedesZeichen) {
    const std::string text = "100 % Ayşe\tYılmaz\x7F 😀";
    EXPECT_EQ(zusatz_kodieren(text), "100 %25 Ayşe%09Yılmaz%7F 😀");
    EXPECT_EQ(zusatz_dekodieren(zusatz_kodieren(text)), text);
    for (const char* kaputt : {"%", "%4", "%G1", "a%zz"})
        EXPECT_EQ(zusatz_dekodieren(kaputt), std::nullopt) << kaputt;
}

// Another program changed lines 1 to 502: the block is kept when the user says so
// (and without a question), dropped otherwise.
TEST(Zusatzblock, AbweichendePruefsummeFragt) {
    std::string bytes = abr_inhalt(erweiterte_mappe());
    const std::string alt = "\r\n45\r\n";
    bytes.replace(bytes.find(alt), alt.size(), "\r\n46\r\n"); // wf1(3), as the Windows program saves it
    int gefragt = 0;
    Ladeergebnis e;
    Arbeitsmappe ja = geladen(bytes, &e, [&] { return ++gefragt, true; });
    EXPECT_EQ(gefragt, 1);
    EXPECT_EQ(e.zusatz, Zusatzstand::abweichend);
    EXPECT_EQ(ja.lesen({Name::wf1, 3}), "46");
    EXPECT_EQ(ja.lesen({Name::einzug, 3}), "01.06.2025");
    EXPECT_EQ(ja.lesen({Name::monateM, 3}), "7,035616");
    // Saved again, the block matches its lines once more.
    Ladeergebnis wieder;
    geladen(abr_inhalt(ja), &wieder, [&] { return ++gefragt, false; });
    EXPECT_EQ(wieder.zusatz, Zusatzstand::uebernommen);
    EXPECT_EQ(gefragt, 1);

    const Arbeitsmappe nein = geladen(bytes, &e, [] { return false; });
    EXPECT_EQ(e.zusatz, Zusatzstand::verworfen);
    EXPECT_EQ(nein.lesen({Name::einzug, 3}), "");
    EXPECT_EQ(nein.lesen({Name::mieter1, 2}), "Ayse Yilmaz");
    EXPECT_EQ(nein.lesen({Name::monateM, 3}), "7,035616"); // as the lines say
    EXPECT_EQ(abr_inhalt(nein), abr_kopf(nein));

    EXPECT_EQ(geladen(bytes, &e).lesen({Name::einzug, 3}), "01.06.2025");
    EXPECT_EQ(e.zusatz, Zusatzstand::abweichend);
}

// A name that another program changed in lines 1 to 502 keeps that change: the exact
// text stands only for its own Windows-1252 form.
TEST(Zusatzblock, GeaenderterNameGehtVor) {
    std::string bytes = abr_inhalt(erweiterte_mappe());
    bytes.replace(bytes.find("Ayse Yilmaz"), 11, "Anna Berg");
    const Arbeitsmappe m = geladen(bytes);
    EXPECT_EQ(m.lesen({Name::mieter1, 2}), "Anna Berg");
    EXPECT_EQ(m.lesen({Name::einzug, 3}), "01.06.2025");
}

TEST(Zusatzblock, BeschaedigterBlockWirdGemeldetUndVerworfen) {
    const std::string bytes = abr_inhalt(erweiterte_mappe());
    const std::string kopf = bytes.substr(0, abr_kopf(erweiterte_mappe()).size());
    const std::string summe = "SHA-256 " + sha256_hex(kopf) + "\r\n";
    const struct {
        const char* name;
        std::string block;
        const char* meldung;
    } faelle[] = {
        {"ohne Endzeile", "Zusatzangaben 1\r\n" + summe + "einzug(3)=01.06.2025\r\n",
         "Zeile 505: die Endzeile"},
        {"Fassung, die es nicht geben kann", "Zusatzangaben 01\r\n" + summe + "Ende der Zusatzangaben\r\n",
         "Zeile 503: unbekannte Fassung „01“"},
        {"Index ohne Ziffern", "Zusatzangaben 1\r\n" + summe + "personen(3,)=2\r\nEnde der Zusatzangaben\r\n",
         "Zeile 505: keine Angabe"},
        {"ohne Prüfsumme", "Zusatzangaben 1\r\neinzug(3)=01.06.2025\r\nEnde der Zusatzangaben\r\n",
         "Zeile 504: die Prüfsumme fehlt"},
        {"Zeile ohne Gleichheitszeichen",
         "Zusatzangaben 1\r\n" + summe + "einzug(3)\r\nEnde der Zusatzangaben\r\n",
         "Zeile 505: keine Angabe"},
        {"Feld der Zeilen 1 bis 502",
         "Zusatzangaben 1\r\n" + summe + "wf1(3)=50\r\nEnde der Zusatzangaben\r\n",
         "Zeile 505: „wf1(3)“ gehört nicht"},
        {"Blatt, das es nicht gibt",
         "Zusatzangaben 1\r\n" + summe + "einzug(16)=01.06.2025\r\nEnde der Zusatzangaben\r\n", "Zeile 505"},
        {"kaputtes Prozentzeichen",
         "Zusatzangaben 1\r\n" + summe + "mieter1(2)=Ay%Ze\r\nEnde der Zusatzangaben\r\n",
         "Zeile 505: ein „%“"},
    };
    for (const auto& fall : faelle) {
        Ladeergebnis e;
        const Arbeitsmappe m = geladen(kopf + fall.block, &e);
        EXPECT_EQ(e.zusatz, Zusatzstand::beschaedigt) << fall.name;
        EXPECT_NE(e.zusatz_fehler.find(fall.meldung), std::string::npos)
            << fall.name << ": " << e.zusatz_fehler;
        EXPECT_NE(hinweis_zusatz_beschaedigt(e).find(e.zusatz_fehler), std::string::npos);
        EXPECT_EQ(m.lesen({Name::einzug, 3}), "") << fall.name;
        EXPECT_EQ(m.lesen({Name::monateM, 3}), "7,035616") << fall.name; // the lines load as always
        EXPECT_EQ(abr_inhalt(m), kopf) << fall.name;
    }
}

// Entries of a newer program are kept and written back, after ours: unknown names, and known
// names with more indices than this version has (a sheet's person count from a date).
TEST(Zusatzblock, UnbekannteAngabenBleibenErhalten) {
    const Arbeitsmappe m = erweiterte_mappe();
    const std::string kopf = abr_kopf(m);
    const std::string bytes = kopf + "Zusatzangaben 1\r\nSHA-256 " + sha256_hex(kopf) +
                              "\r\nzaehlerstand(3)=1\r\neinzug(3)=01.06.2025\r\nnotiz(0)=50%25\r\n"
                              "einheiten(3,1)=250\r\npersonen(3,0,12)=2\r\n"
                              "mieter1(2)=Ayşe Yılmaz\r\nEnde der Zusatzangaben\r\n";
    const Arbeitsmappe wieder = geladen(bytes);
    const Arbeitsmappe::Fremdangaben erwartet = {
        {"zaehlerstand(3)", "1"}, {"notiz(0)", "50%"}, {"einheiten(3,1)", "250"}, {"personen(3,0,12)", "2"}};
    EXPECT_EQ(wieder.fremdangaben(), erwartet);
    EXPECT_EQ(wieder.lesen({Name::einheiten, 3}), "");
    EXPECT_EQ(abr_inhalt(wieder), kopf + "Zusatzangaben 1\r\nSHA-256 " + sha256_hex(kopf) +
                                      "\r\neinzug(3)=01.06.2025\r\nmieter1(2)=Ayşe Yılmaz\r\n"
                                      "zaehlerstand(3)=1\r\nnotiz(0)=50%25\r\neinheiten(3,1)=250\r\n"
                                      "personen(3,0,12)=2\r\nEnde der Zusatzangaben\r\n");
}

// A block of a newer version is not read but kept byte for byte, also what follows it, and
// written back unchanged, whatever was changed in lines 1 to 502. Only when this settlement has
// a block of its own would saving replace it: that is what the save asks about.
TEST(Zusatzblock, BlockEinerNeuerenFassungBleibtUnveraendert) {
    const std::string kopf = beispielzeilen();
    const std::string block = "Zusatzangaben 2\r\nSHA-256 " + sha256_hex(kopf) +
                              "\r\nschluessel(4)=personen\r\nirgendetwas Neues\r\nEnde der Zusatzangaben\r\n"
                              "und danach\n";
    Ladeergebnis e;
    Arbeitsmappe m = geladen(kopf + block, &e);
    EXPECT_EQ(e.zusatz, Zusatzstand::neuer);
    EXPECT_EQ(e.zusatz_fassung, "2");
    EXPECT_NE(hinweis_zusatz_neuer(e).find("neueren Fassung des Programms (Fassung 2)"), std::string::npos);
    EXPECT_EQ(m.lesen({Name::messdienst, 0}), ""); // nothing of it is read
    EXPECT_EQ(abr_inhalt(m), kopf + block);
    EXPECT_FALSE(neuerer_zusatz_wird_ersetzt(m));

    m.schreiben({Name::mieter1, 0}, "Anna Neu");
    EXPECT_EQ(abr_inhalt(m), abr_kopf(m) + block);
    m.schreiben({Name::einzug, 3}, "01.06.2025");
    EXPECT_TRUE(neuerer_zusatz_wird_ersetzt(m));
    EXPECT_NE(abr_inhalt(m).find("Zusatzangaben 1\r\n"), std::string::npos);

    // Another file, or a new settlement, does not carry it along.
    const Arbeitsmappe andere = geladen(kopf, &e);
    EXPECT_EQ(abr_inhalt(andere), kopf);
    felder_leeren(m);
    EXPECT_TRUE(m.neuerer_zusatz().empty());
}

// Lines after 502 that are no block are not read, as before; a block in a file of LF
// lines (a Linux editor) loads, and the changed line ends make its digest differ.
TEST(Zusatzblock, AndereZeilenNach502UndNurLf) {
    const std::string kopf = beispielzeilen();
    Ladeergebnis e;
    geladen(kopf + "Zusatz\r\nirgendwas\r\n", &e);
    EXPECT_EQ(e.zusatz, Zusatzstand::keiner);

    std::string lf = abr_inhalt(erweiterte_mappe());
    for (auto pos = lf.find("\r\n"); pos != std::string::npos; pos = lf.find("\r\n", pos))
        lf.erase(pos, 1);
    const Arbeitsmappe m = geladen(lf, &e);
    EXPECT_EQ(e.zusatz, Zusatzstand::abweichend);
    EXPECT_EQ(m.lesen({Name::mieter1, 2}), "Ayşe Yılmaz");
}

} // namespace
} // namespace bk
