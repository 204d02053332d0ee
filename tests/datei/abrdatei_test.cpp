// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "datei/abrdatei.hpp"

#include "modell/feldtabelle.hpp"

#include "text/zeichensatz.hpp"

#include "../hilfen.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace bk {
namespace {

namespace fs = std::filesystem;
using test::lies_datei;
using test::schreibe_datei;
using test::TempOrdner;

// Input shared by the tests, which only read it or copy its bytes into a TempOrdner. Several
// expectations quote its contents, such as "Heike Sonnenberg", "612,40" and "9004,67", so a change
// to the sample has to be carried over to them.
const fs::path beispiel = fs::path(BK_BEISPIELE) / "beispiel.abr";

// Flattens a workbook into "field=value" strings in the order of alle_felder(), so two workbooks
// compare with one ==, and a mismatch names the field.
std::vector<std::string> feldliste(const Arbeitsmappe& mappe) {
    std::vector<std::string> liste;
    for (const FeldId f : alle_felder())
        liste.push_back(feld_text(f) + "=" + mappe.lesen(f));
    return liste;
}

// Copies each line into its own string, so the result outlives the bytes passed in; callers may
// hand over a temporary such as abr_inhalt(mappe).
std::vector<std::string> zeilen_von(std::string_view bytes) {
    std::vector<std::string> z;
    for (const auto zeile : abr_zeilen(bytes))
        z.emplace_back(zeile);
    return z;
}

// The line, then "Zeile 2" to "Zeile 1000000".
std::string viele_zeilen(std::string_view erste, int zahl) {
    // The first line has to bring its own "\r\n", because the loop starts at 2 and appends only
    // the later lines.
    std::string inhalt(erste);
    for (int n = 2; n <= zahl; ++n)
        inhalt.append("Zeile ").append(std::to_string(n)).append("\r\n");
    return inhalt;
}

Arbeitsmappe beispiel_mappe() {
    Arbeitsmappe mappe;
    // EXPECT instead of ASSERT: the fatal macros return without a value and do not compile in a
    // function that returns one. After a failed load the caller goes on with whatever the workbook
    // then holds.
    EXPECT_EQ(abr_laden(mappe, beispiel).fehler, std::nullopt);
    return mappe;
}

TEST(AbrDatei, LeereMappeSchreibtDieFestenZeilen) {
    const std::string inhalt = abr_inhalt(Arbeitsmappe());
    ASSERT_TRUE(inhalt.ends_with("\r\n"));
    const auto z = zeilen_von(inhalt);
    ASSERT_EQ(z.size(), 502u);
    EXPECT_EQ(z[0], "Wohnumlagen 16 Tabs");
    // The literal is split because a hex escape takes every hex digit that follows: "\xE4che"
    // would read the "c" as part of the number. E4 is "ä" in Windows-1252.
    EXPECT_EQ(z[1], "Gesamtwohnfl\xE4"
                    "che");
    EXPECT_EQ(z[3], "Grundsteuer");
    EXPECT_EQ(z[5], "Versicherung");
    const char* feste[] = {"Preis m\xB3 Kalt", "Preis m\xB3 Warm", "Zeitraum", "Gesamt ",
                           "Zahlungsziel ",    "KNT/IBAN",         "BLZ/BIC",  "Bank ",
                           "Kontoinhaber "};
    // Captions stand on every second line, at indexes 35, 37 and so on to 51. The trailing blanks
    // in some of them belong to the expected bytes.
    for (int j = 0; j < 9; ++j)
        EXPECT_EQ(z[static_cast<std::size_t>(35 + 2 * j)], feste[j]);
    EXPECT_EQ(z[53], "Tabdaten");
    for (std::size_t n = 0; n < z.size(); ++n) {
        // True for the 14 fixed lines: indexes 0 and 53, the odd ones from 1 to 5, and the odd
        // ones from 35 to 51. Index 7 is odd but outside both ranges, so it must be empty.
        const bool fest = n == 0 || n == 53 || ((n <= 5 || (n >= 35 && n <= 51)) && n % 2 == 1);
        if (!fest) {
            EXPECT_EQ(z[n], "") << "Zeile " << n + 1;
        }
    }
}

TEST(AbrDatei, FelderStehenInIhrenZeilen) {
    const struct {
        int zeile;
        FeldId feld;
    } faelle[] = {
        {3, daten(0)},
        {9, daten(3)},
        {24, sonstige(8)},
        {25, daten(11)},
        {26, sonstige(9)},
        {27, daten(23)},
        {35, daten(27)},
        {37, daten(12)},
        {41, daten(16)},
        {45, daten(18)},
        {47, daten(17)},
        {49, daten(19)},
        {51, daten(20)},
        {53, daten(21)},
        {55, {Name::mieter1, 0}},
        {57, {Name::uhrenkalt, 0}},
        {63, {Name::wasserrech, 0}},
        {64, {Name::wf1, 0}},
        {73, {Name::gesamtmieter, 0}},
        {74, {Name::monateM, 0}},
        {79, {Name::Text2, 0}},
        {80, {Name::Text4, 0}},
        {82, {Name::Text6, 0}},
        {83, {Name::mieter1, 1}},
        {502, {Name::Text6, 15}},
    };
    Arbeitsmappe mappe;
    // Each value carries the name of its own field, so two swapped lines cannot go unnoticed. The
    // "ä" is UTF-8 in the workbook and must come out as the single byte E4.
    for (const auto& fall : faelle)
        mappe.schreiben(fall.feld, "Wert " + feld_text(fall.feld) + " ä");
    const auto z = zeilen_von(abr_inhalt(mappe));
    for (const auto& fall : faelle) {
        EXPECT_EQ(z[static_cast<std::size_t>(fall.zeile - 1)], "Wert " + feld_text(fall.feld) + " \xE4");
    }
}

TEST(AbrDatei, EingabefelderKommenAusIhrenZeilenZurueck) {
    // Every field that no recalculation writes: what was saved is what is loaded.
    Arbeitsmappe original;
    // Taken from the file layout itself, so a new input line is covered without a change here.
    // Entries without a field are skipped, as are fields that a recalculation may write.
    std::vector<FeldId> eingaben;
    for (const AbrZeile& zeile : abr_aufbau()) {
        if (!zeile.feld) continue;
        if (feldart(*zeile.feld).berechnung == Berechnung::eingabe) eingaben.push_back(*zeile.feld);
    }
    // Semicolon, quotes and comma would need escaping in a separated format; here they must pass
    // through as they are. The "ö" takes the text through the character conversion in both
    // directions.
    for (const FeldId f : eingaben)
        original.schreiben(f, "x;\"" + feld_text(f) + "\",ö");
    TempOrdner ordner;
    // abr_speichern returns an error that is empty on success, hence ASSERT_FALSE.
    ASSERT_FALSE(abr_speichern(original, ordner / "a.abr"));
    Arbeitsmappe geladen;
    ASSERT_EQ(abr_laden(geladen, ordner / "a.abr").fehler, std::nullopt);
    for (const FeldId f : eingaben)
        EXPECT_EQ(geladen.lesen(f), original.lesen(f)) << feld_text(f);
}

// Wider than feldliste: it adds the zusatzfelder() and the tab titles, so a leftover in any of
// these shows up as well. letzter_tab is itself a valid index, hence <=.
std::vector<std::string> alle_texte(const Arbeitsmappe& mappe) {
    std::vector<std::string> liste = feldliste(mappe);
    for (const FeldId f : zusatzfelder())
        liste.push_back(feld_text(f) + "=" + mappe.lesen(f));
    for (int i = 0; i <= letzter_tab; ++i)
        liste.push_back("Reiter " + std::to_string(i) + "=" + mappe.tab_titel(i));
    return liste;
}

// Reopening gives exactly what was saved: no field's recalculation in the file's line order
// replaces what a later line holds, and nothing of the settlement open before remains.
TEST(AbrDatei, WiederOeffnenGibtGenauDasGespeicherte) {
    using Schritte = std::vector<std::pair<FeldId, const char*>>;
    // The steps are replayed in the order given, and the overriding value comes last. In the first
    // case 12 at a price of 3 would give 36,00, but the typed "168" must stand and lead to the
    // total 168,00. In the second, "500" replaces the total while wasserrech keeps its computed
    // 36,00. In the third, the months typed as "5" must outlast the later change of the move-out
    // date.
    const struct {
        const char* was;
        Schritte schritte;
        std::vector<std::pair<FeldId, const char*>> erwartet;
    } faelle[] = {
        {"Wasserrechnung überschrieben",
         {{daten(12), "3"},
          {{Name::mieter1, 0}, "A"},
          {{Name::monateM, 0}, "12"},
          {{Name::kalt, 0}, "12"},
          {{Name::wasserrech, 0}, "168"}},
         {{{Name::wasserrech, 0}, "168"}, {{Name::gesamtmieter, 0}, "168,00"}}},
        {"Rechnungsbetrag überschrieben",
         {{daten(12), "3"},
          {{Name::mieter1, 0}, "A"},
          {{Name::monateM, 0}, "12"},
          {{Name::kalt, 0}, "12"},
          {{Name::voraus, 0}, "50"},
          {{Name::monateneb, 0}, "12"},
          {{Name::gesamtmieter, 0}, "500"}},
         {{{Name::gesamtmieter, 0}, "500"}, {{Name::wasserrech, 0}, "36,00"}}},
        {"Auszug außerhalb des Zeitraums",
         {{daten(16), "2024"},
          {{Name::mieter1, 3}, "D"},
          {{Name::einzug, 3}, "01.06.2024"},
          {{Name::auszug, 3}, "20.07.2025"},
          {{Name::monateM, 3}, "5"},
          {{Name::auszug, 3}, "20.07.2026"}},
         {{{Name::monateM, 3}, "5"}}},
    };
    for (const auto& fall : faelle) {
        Arbeitsmappe mappe;
        for (const auto& [f, text] : fall.schritte)
            mappe.schreiben(f, text);
        // Checked before saving: if the override had not held in the first place, the comparison
        // after reopening would agree on the wrong values and prove nothing.
        for (const auto& [f, text] : fall.erwartet)
            ASSERT_EQ(mappe.lesen(f), text) << fall.was << ": " << feld_text(f) << " vor dem Speichern";
        TempOrdner ordner;
        ASSERT_FALSE(abr_speichern(mappe, ordner / "a.abr")) << fall.was;
        Arbeitsmappe geladen;
        ASSERT_EQ(abr_laden(geladen, ordner / "a.abr").fehler, std::nullopt) << fall.was;
        EXPECT_EQ(alle_texte(geladen), alle_texte(mappe)) << fall.was;
        // Over a settlement that was open before, the same.
        Arbeitsmappe ueber = beispiel_mappe();
        // Leaves traces for the load to clear: the sample's own values, a date typed and removed
        // again, and an overridden wasserrech on another sheet.
        ueber.schreiben({Name::einzug, 2}, "01.03.2025");
        ueber.schreiben({Name::einzug, 2}, ""); // the last date cleared: the sheet rents the whole year
        ueber.schreiben({Name::wasserrech, 1}, "99");
        ASSERT_EQ(abr_laden(ueber, ordner / "a.abr").fehler, std::nullopt) << fall.was;
        EXPECT_EQ(alle_texte(ueber), alle_texte(geladen)) << fall.was;
        // Compared with the workbook that was never loaded, so neither the round trip nor the
        // earlier settlement may change a byte of the next save.
        EXPECT_EQ(abr_inhalt(ueber), abr_inhalt(mappe)) << fall.was;
    }
}

TEST(AbrDatei, BeispielKommtByteFuerByteZurueck) {
    const Arbeitsmappe mappe = beispiel_mappe();
    // A comparison of raw bytes also covers line endings, encoding and the order of lines, which a
    // comparison of fields would miss.
    EXPECT_EQ(abr_inhalt(mappe), lies_datei(beispiel));
    EXPECT_EQ(abr_zeilen(lies_datei(beispiel))[42], "9004,67"); // the computed total is stored too
    EXPECT_EQ(mappe.lesen({Name::mieter1, 0}), "Heike Sonnenberg");
}

TEST(AbrDatei, LeereDateiLeertEineGefuellteMappe) {
    Arbeitsmappe mappe = beispiel_mappe();
    ASSERT_EQ(abr_laden_aus(mappe, abr_inhalt(Arbeitsmappe())).fehler, std::nullopt);
    for (const AbrZeile& zeile : abr_aufbau()) {
        // Fields of these two names are left out of the loop; one of each is checked by hand after
        // it.
        if (zeile.feld && zeile.feld->name != Name::sonstige && zeile.feld->name != Name::daten) {
            if (feldart(*zeile.feld).berechnung == Berechnung::eingabe) {
                EXPECT_EQ(mappe.lesen(*zeile.feld), "") << feld_text(*zeile.feld);
            }
        }
    }
    EXPECT_EQ(mappe.lesen(daten(0)), "");
    EXPECT_EQ(mappe.lesen(sonstige(13)), "");
}

// What opening refuses is never written: a save that would pass the limit leaves the old file
// as it was and says why; one just below it is saved and opens again.
TEST(AbrDatei, SpeichernBleibtUnterDerGrenzeDesOeffnens) {
    struct Fall {
        std::size_t laenge; // of the text in every field
        bool gespeichert;
    };
    // The lengths lie on both sides of the limit. 'x' takes one byte in the file, so each filled
    // line grows by exactly this length.
    for (const Fall fall : {Fall{100, true}, Fall{1000, true}, Fall{3300, false}, Fall{10'000, false}}) {
        Arbeitsmappe mappe;
        for (const FeldId f : alle_felder())
            mappe.schreiben(f, std::string(fall.laenge, 'x'));
        const std::size_t groesse = abr_inhalt(mappe).size();
        // Guards the table: if the number of fields changes and a length ends up on the other side
        // of the limit, this fails instead of the wrong branch being tested. A size equal to the
        // limit still counts as saved.
        ASSERT_EQ(groesse <= abr_hoechstgroesse, fall.gespeichert) << fall.laenge << ": " << groesse;
        TempOrdner ordner;
        const fs::path datei = ordner / "a.abr";
        // The old content acts as a marker: still reading "alt" after a refused save shows that
        // the file was not emptied or replaced.
        schreibe_datei(datei, "alt");
        const auto fehler = abr_speichern(mappe, datei);
        if (fall.gespeichert) {
            ASSERT_FALSE(fehler) << fall.laenge << ": " << fehler->grund;
            Arbeitsmappe geladen;
            EXPECT_EQ(abr_laden(geladen, datei).fehler, std::nullopt) << fall.laenge;
            // A sample from the first sheet, the shared part and the last sheet.
            for (const FeldId f : {FeldId{Name::mieter1, 0}, sonstige(0), FeldId{Name::Text5, 15}})
                EXPECT_EQ(geladen.lesen(f), mappe.lesen(f)) << fall.laenge << " " << feld_text(f);
        } else {
            ASSERT_TRUE(fehler) << fall.laenge;
            EXPECT_EQ(fehler->datei, datei);
            // The message names the size the file would have had, which is the size of abr_inhalt
            // computed above.
            EXPECT_EQ(fehler->grund, "Die Datei würde " + std::to_string(groesse) +
                                         " Bytes groß; mehr als 1 MiB öffnet das Programm nicht wieder. "
                                         "Nichts wurde geschrieben; bitte sehr lange Texte kürzen");
            EXPECT_EQ(lies_datei(datei), "alt") << fall.laenge;
        }
    }
}

TEST(AbrDatei, AbgewieseneDateiLaesstDieMappeUnberuehrt) {
    TempOrdner ordner;
    const std::string gut = lies_datei(beispiel);
    std::string ohne_zeile = gut;
    // 13 is the 11 letters of "Grundsteuer" plus "\r\n".
    ohne_zeile.erase(ohne_zeile.find("Grundsteuer\r\n"), 13); // lines 2..53 shifted up by one
    std::string klein = gut;
    // Only the case of the first letter changes. The first line has 19 characters, so
    // gut.substr(21) in the table is the sample without that line and its "\r\n".
    klein.replace(0, 19, "wohnumlagen 16 Tabs");
    // A wrong first line or too large a file gives inkompatibel; a correct first line with a wrong
    // structure after it gives ladefehler. So 50,000 lines, about 639 kB, pass the size limit and
    // fail on structure, while a million lines fail on size. The binary case passes its length of
    // 6 because the leading zero byte would otherwise end the string.
    const struct {
        const char* name;
        std::optional<std::string> inhalt; // nothing: do not create
        Ladefehler fehler;
    } faelle[] = {
        {"fehlt.abr", std::nullopt, Ladefehler::existiert_nicht},
        {"leer.abr", "", Ladefehler::inkompatibel},
        {"ein_byte.abr", "W", Ladefehler::inkompatibel},
        {"klein.abr", klein, Ladefehler::inkompatibel},
        {"blank.abr", "Wohnumlagen 16 Tabs \r\n" + gut.substr(21), Ladefehler::inkompatibel},
        {"verschoben.abr", ohne_zeile, Ladefehler::ladefehler},
        {"kurz.abr", gut.substr(0, 200), Ladefehler::ladefehler},
        {"binaer.abr", std::string("\0\xFF\x80\r\n\n", 6), Ladefehler::inkompatibel},
        {"lange_zeile_1.abr", std::string(10'000'000, 'W') + "\r\n" + gut.substr(21),
         Ladefehler::inkompatibel},
        {"viele_zeilen.abr", viele_zeilen("Wohnumlagen 16 Tabs\r\n", 50'000), Ladefehler::ladefehler},
        // A settlement holds about 8 KiB; more than 1 MiB is something else.
        {"million_zeilen.abr", viele_zeilen("Wohnumlagen 16 Tabs\r\n", 1'000'000), Ladefehler::inkompatibel},
        {"gross.abr", gut + std::string(abr_hoechstgroesse, 'x'), Ladefehler::inkompatibel},
        {"utf8_mit_bom.abr", "\xEF\xBB\xBF" + std::string(26, 'x'), Ladefehler::inkompatibel},
    };
    for (const auto& fall : faelle) {
        if (fall.inhalt) schreibe_datei(ordner / fall.name, *fall.inhalt);
        Arbeitsmappe mappe = beispiel_mappe();
        // An edit that is not in the sample: a refused load that had reset the workbook or read
        // the sample anew would lose it. The snapshot is therefore taken after this line.
        mappe.schreiben({Name::kalt, 3}, "ungespeichert");
        const auto vorher = feldliste(mappe);
        EXPECT_EQ(abr_laden(mappe, ordner / fall.name).fehler, fall.fehler) << fall.name;
        EXPECT_EQ(feldliste(mappe), vorher) << fall.name;
    }
    Arbeitsmappe mappe;
    EXPECT_EQ(abr_laden(mappe, ordner.pfad()).fehler, Ladefehler::existiert_nicht); // a folder is no file

    // 4 GiB that take no space: refused by their size, never read into memory.
    schreibe_datei(ordner / "riesig.abr", gut);
    // The file begins with the valid sample, so only its size can be the reason for the refusal.
    // The shift is done in uintmax_t because 4 << 30 = 4,294,967,296 does not fit into a 32-bit
    // int.
    fs::resize_file(ordner / "riesig.abr", std::uintmax_t{4} << 30);
    EXPECT_EQ(abr_laden(mappe, ordner / "riesig.abr").fehler, Ladefehler::inkompatibel);
}

TEST(AbrDatei, MeldungenDerAbweisung) {
    // These texts come without a path; only the message for missing read permission is tested with
    // one, further below.
    EXPECT_EQ(meldung(Ladefehler::existiert_nicht).text, "Die Datei existiert nicht !");
    EXPECT_EQ(meldung(Ladefehler::existiert_nicht).titel, "Dateifehler");
    EXPECT_EQ(meldung(Ladefehler::inkompatibel).text, "Diese Datei ist nicht mit dem Programm kompatibel");
    EXPECT_EQ(meldung(Ladefehler::inkompatibel).titel, "Laden");
    EXPECT_EQ(meldung(Ladefehler::ladefehler).text, "Ladefehler");
    EXPECT_EQ(meldung(Ladefehler::ladefehler).titel, "Betriebskostenabrechnung");
    EXPECT_EQ(meldung(Ladefehler::ladefehler).symbol, Meldung::Symbol::keins);
}

TEST(AbrDatei, ZeilenendenUndLaenge) {
    const std::string gut = lies_datei(beispiel);
    const Arbeitsmappe erwartet = beispiel_mappe();

    // The sample with bare "\n" line endings must load to the same fields.
    std::string nur_lf;
    for (const char c : gut) {
        if (c != '\r') nur_lf.push_back(c);
    }
    Arbeitsmappe mappe;
    const Ladeergebnis lf = abr_laden_aus(mappe, nur_lf);
    ASSERT_EQ(lf.fehler, std::nullopt);
    EXPECT_FALSE(lf.unvollstaendig());
    EXPECT_EQ(feldliste(mappe), feldliste(erwartet));

    Arbeitsmappe laenger;
    // Lines after 502 are neither an error nor a sign of an incomplete file.
    const Ladeergebnis mehr = abr_laden_aus(laenger, gut + "Zeile 503\r\nZeile 504\r\n");
    ASSERT_EQ(mehr.fehler, std::nullopt);
    EXPECT_FALSE(mehr.unvollstaendig());
    EXPECT_EQ(feldliste(laenger), feldliste(erwartet));

    // Ends after line 54: the sheets read as empty, and the load says so.
    const auto z = abr_zeilen(gut);
    std::string kopf;
    // The cut keeps index 53, "Tabdaten", as its last line. The copy cut at 200 bytes in the
    // rejection test is refused, whereas this one loads and is reported as incomplete.
    for (std::size_t n = 0; n < 54; ++n)
        kopf.append(z[n]).append("\r\n");
    Arbeitsmappe gekuerzt;
    const Ladeergebnis kurz = abr_laden_aus(gekuerzt, kopf);
    ASSERT_EQ(kurz.fehler, std::nullopt);
    EXPECT_TRUE(kurz.unvollstaendig());
    EXPECT_EQ(hinweis_unvollstaendig(kurz.zeilen),
              "Die Datei ist unvollständig: 54 von 502 Zeilen. Fehlende Angaben sind leer.");
    EXPECT_EQ(gekuerzt.lesen(daten(1)), erwartet.lesen(daten(1)));
    EXPECT_EQ(gekuerzt.lesen({Name::mieter1, 0}), "");
}

TEST(AbrDatei, UngewoehnlicheDateienWerdenGeladen) {
    const std::string gut = lies_datei(beispiel);
    const auto z = abr_zeilen(gut);
    // Rebuilds the sample with one line exchanged; nummer counts from 1, as in the file.
    const auto mit_zeile = [&](std::size_t nummer, std::string_view text) {
        std::string inhalt;
        for (std::size_t n = 1; n <= z.size(); ++n)
            inhalt.append(n == nummer ? text : z[n - 1]).append("\r\n");
        return inhalt;
    };
    // Replaces the first occurrence only. The old text has to occur: otherwise find returns npos
    // and replace throws std::out_of_range.
    const auto ersetzt = [](std::string text, std::string_view alt, std::string_view neu) {
        return text.replace(text.find(alt), alt.size(), neu);
    };
    // With the rest of the sample, 900,000 bytes stay below the limit of 1,048,576, so the length
    // of a single line is tested and not the size of the file.
    const std::string lang(900'000, 'x');
    const std::string ziffern(900'000, '7');
    // In the last case the byte C3 opens a two-byte UTF-8 sequence, but "\r" follows, so the file
    // is not valid UTF-8 and must be read as Windows-1252. The name with "ş" and "ı" has no
    // Windows-1252 form and must still survive the save and second load in the loop.
    const struct {
        const char* name;
        std::string inhalt;
        FeldId feld;
        std::string wert;
    } faelle[] = {
        {"Zeilen nach 502 bleiben ungelesen",
         gut + viele_zeilen("Zeile 1\r\n", 50'000),
         {Name::mieter1, 0},
         "Heike Sonnenberg"},
        {"eine Zeile von 900 kB", mit_zeile(55, lang), {Name::mieter1, 0}, lang},
        {"900 kB Ziffern als Fläche", mit_zeile(64, ziffern), {Name::wf1, 0}, ziffern},
        // as a Linux editor saves the file: umlauts in UTF-8 arrive as umlauts
        {"UTF-8 statt Windows-1252", cp1252_nach_utf8(gut), sonstige(0), "Müllabfuhr"},
        {"UTF-8 mit Byte-Order-Mark", "\xEF\xBB\xBF" + cp1252_nach_utf8(gut), sonstige(0), "Müllabfuhr"},
        {"UTF-8 mit Zeichen ohne Windows-1252",
         ersetzt(cp1252_nach_utf8(gut), "Heike Sonnenberg", "Ayşe Yılmaz"),
         {Name::mieter1, 0},
         "Ayşe Yılmaz"},
        // Windows-1252 whose bytes happen to be valid UTF-8 nowhere
        {"Windows-1252 mit Umlauten", mit_zeile(55, "J\xFCrgen \xC3"), {Name::mieter1, 0}, "Jürgen Ã"},
    };
    for (const auto& fall : faelle) {
        Arbeitsmappe mappe;
        ASSERT_EQ(abr_laden_aus(mappe, fall.inhalt).fehler, std::nullopt) << fall.name;
        // A plain comparison, since EXPECT_EQ would print both texts on failure, here up to
        // 900,000 characters each.
        EXPECT_TRUE(mappe.lesen(fall.feld) == fall.wert) << fall.name;
        // A field that no case changes, to show that the rest of the file was read correctly
        // around the unusual part.
        EXPECT_EQ(mappe.lesen(daten(1)), "612,40") << fall.name;
        // What was loaded is saved as it was read.
        Arbeitsmappe wieder;
        ASSERT_EQ(abr_laden_aus(wieder, abr_inhalt(mappe)).fehler, std::nullopt) << fall.name;
        EXPECT_TRUE(feldliste(wieder) == feldliste(mappe)) << fall.name;
    }
}

// Child process of a death test: saving where the user may not write.
[[noreturn]] void speichere_ohne_rechte(const fs::path& ziel) {
    // Has to come before the save: for root the mode bits of the folder do not prevent writing,
    // and the save would succeed.
    test::rechte_abgeben();
    const auto fehler = abr_speichern(Arbeitsmappe(), ziel);
    // The parent sees only the exit status, so both conditions go into it: 0 means that an error
    // was reported and that the old content is still there.
    std::exit(fehler && lies_datei(ziel) == "alt" ? 0 : 1);
}

// Counterpart for loading. The "5" is typed beforehand, so the exit status also tells whether the
// refused load left the workbook alone.
[[noreturn]] void lade_ohne_rechte(const fs::path& pfad) {
    test::rechte_abgeben();
    Arbeitsmappe mappe;
    mappe.schreiben(daten(1), "5");
    const auto fehler = abr_laden(mappe, pfad).fehler;
    std::exit(fehler == Ladefehler::keine_leseberechtigung && mappe.lesen(daten(1)) == "5" ? 0 : 1);
}

TEST(AbrDateiDeathTest, OhneSchreibrechteBleibtDieAlteDatei) {
    TempOrdner ordner;
    const auto ziel = ordner / "alt.abr";
    // Written before the folder loses its write permission, as no file could be created in it
    // afterwards without special rights.
    schreibe_datei(ziel, "alt");
    ::chmod(ordner.pfad().c_str(), 0555);
    // Runs in a child process, so the rights given up there stay intact for the other tests.
    // EXPECT rather than ASSERT, so that a failure still reaches the chmod below and the folder's
    // contents can be deleted again.
    EXPECT_EXIT(speichere_ohne_rechte(ziel), ::testing::ExitedWithCode(0), "");
    ::chmod(ordner.pfad().c_str(), 0755);
}

// Not "incompatible": the file may be a settlement that the user lacks the rights to read.
TEST(AbrDateiDeathTest, UnlesbareDateiHatKeineLeseberechtigung) {
    TempOrdner ordner;
    const auto pfad = ordner / "gesperrt.abr";
    // A valid settlement, so its content gives no reason for refusal; only the mode 0 set below
    // does. The folder stays searchable with 0755, which lets the child find the file at all.
    schreibe_datei(pfad, lies_datei(beispiel));
    ::chmod(ordner.pfad().c_str(), 0755);
    ::chmod(pfad.c_str(), 0);
    EXPECT_EXIT(lade_ohne_rechte(pfad), ::testing::ExitedWithCode(0), "");
    const Meldung m = meldung(Ladefehler::keine_leseberechtigung, pfad);
    EXPECT_EQ(m.text, "Keine Leseberechtigung für „" + pfad.string() + "“");
    EXPECT_EQ(m.symbol, Meldung::Symbol::fehler);
}

} // namespace
} // namespace bk
