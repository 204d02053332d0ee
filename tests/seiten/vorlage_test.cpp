// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "seiten/vorlage.hpp"

#include "text/zeichensatz.hpp"

#include "../hilfen.hpp"

#include <gtest/gtest.h>

namespace bk {
namespace {

// Checks how a letter template is read and filled in. vorlage_lesen turns a text of bracketed
// block names and their lines into a map from name to text, or gives no template and a message
// saying what is wrong; vorlage_laden does the same from a file, and einsetzen replaces the
// placeholders. The tests feed in small templates built in memory and compare the blocks or the
// exact message. This helper supplies every block except the named one, so a test can write that
// block itself without a missing block getting in its way; an empty name leaves none out.
std::string alle_bloecke_ausser(std::string_view ohne) {
    std::string text;
    for (std::string_view b : vorlagenbloecke) {
        if (b != ohne) text += "[" + std::string(b) + "]\nText " + std::string(b) + "\n";
    }
    return text;
}

TEST(Briefvorlage, DieMitgelieferteVorlageHatJedenBaustein) {
    const auto e = vorlage_lesen(test::lies_datei(BK_VORLAGEN "/anschreiben.txt"));
    ASSERT_TRUE(e.vorlage) << e.fehler;
    EXPECT_EQ(e.vorlage->bloecke.at("betreff"), "Betriebskostenabrechnung für den Zeitraum {zeitraum}");
    // The lines of a block are one paragraph.
    EXPECT_EQ(e.vorlage->bloecke.at("belege"),
              "Die Rechnungen und Belege zu dieser Abrechnung können Sie nach Absprache bei mir einsehen.");
}

TEST(Briefvorlage, AbsaetzeKommentareUndZeilenenden) {
    const auto e = vorlage_lesen(
        "# Kommentar\r\n" + alle_bloecke_ausser("gruss") +
        "[gruss]\r\nMit freundlichen\r\n  Grüßen  \r\n\r\n# mittendrin\r\nP.S. Zweiter Absatz\r\n");
    ASSERT_TRUE(e.vorlage) << e.fehler;
    // The two lines above the blank one are trimmed and joined by a single space, and the blank
    // line becomes the one "\n". The comment line after it leaves no trace, not even an empty
    // paragraph.
    EXPECT_EQ(e.vorlage->bloecke.at("gruss"), "Mit freundlichen Grüßen\nP.S. Zweiter Absatz");
}

TEST(Briefvorlage, FehlerNennenBausteinOderZeile) {
    const auto ohne = vorlage_lesen(alle_bloecke_ausser("guthaben"));
    EXPECT_FALSE(ohne.vorlage);
    EXPECT_EQ(ohne.fehler, "Der Baustein [guthaben] fehlt.");
    const auto davor = vorlage_lesen("# Kopf\nText ohne Baustein\n" + alle_bloecke_ausser(""));
    EXPECT_FALSE(davor.vorlage);
    EXPECT_EQ(davor.fehler, "Zeile 2 steht vor dem ersten Baustein.");
}

// A placeholder that nothing fills, or a brace without its partner, would be printed as it
// stands in every letter: the template is refused, naming the line and the text.
TEST(Briefvorlage, UnbekannteUndKaputtePlatzhalterSindFehler) {
    const std::string bekannt =
        " (bekannt sind {zeitraum}, {mieter}, {betrag}, {zahlungsziel}, {iban}, {bank}, {kontoinhaber}, "
        "{vermieter}).";
    // Starts with the closing quotation mark because each case below opens the quotation with the
    // text at fault.
    const std::string kein =
        "“ ist kein Platzhalter; einer steht in einfachen geschweiften Klammern, etwa {betrag}.";
    struct Fall {
        std::string zeile;
        std::string fehler;
    };
    // A brace fault quotes the word around it: "{zeitraum und {betrag}" is reported as
    // "{zeitraum", up to the blank. "{}" has matching braces and so counts as an unknown name, and
    // "{Betrag}" is unknown because case matters.
    const Fall faelle[] = {
        {"Bitte auf {{iban}} überweisen.", "Zeile 3: „{{iban}}" + kein},
        {"Bis {unbekannt} zahlen.", "Zeile 3: unbekannter Platzhalter „{unbekannt}“" + bekannt},
        {"Zeitraum {zeitraum", "Zeile 3: „{zeitraum" + kein},
        {"Zeitraum {zeitraum und {betrag}", "Zeile 3: „{zeitraum" + kein},
        {"Betrag betrag} €", "Zeile 3: „betrag}" + kein},
        {"Leer {}", "Zeile 3: unbekannter Platzhalter „{}“" + bekannt},
        {"Groß {Betrag}", "Zeile 3: unbekannter Platzhalter „{Betrag}“" + bekannt},
    };
    for (const Fall& fall : faelle) {
        const auto e = vorlage_lesen("# Kopf\n[gruss]\n" + fall.zeile + "\n" + alle_bloecke_ausser("gruss"));
        EXPECT_FALSE(e.vorlage) << fall.zeile;
        EXPECT_EQ(e.fehler, fall.fehler) << fall.zeile;
    }
    // Every known one, and braces in a comment, are fine.
    std::string alle = "# {kommentar}\n[gruss]\n";
    // Taken from the list itself, so that a newly added placeholder is tested as well.
    for (std::string_view p : vorlagenplatzhalter)
        alle += "{" + std::string(p) + "} ";
    const auto gut = vorlage_lesen(alle + "\n" + alle_bloecke_ausser("gruss"));
    EXPECT_TRUE(gut.vorlage) << gut.fehler;
}

// UTF-16 with its mark, as "Unicode" in a Windows editor saves it, and UTF-8 with its mark read
// as the same template as plain UTF-8.
TEST(Briefvorlage, Utf16UndBomWerdenGelesen) {
    const std::string utf8 =
        alle_bloecke_ausser("gruss") + "[gruss]\r\nMit freundlichen Grüßen {vermieter}\r\n";
    const auto erwartet = vorlage_lesen(utf8);
    ASSERT_TRUE(erwartet.vorlage) << erwartet.fehler;
    std::string le = "\xFF\xFE";
    std::string be = "\xFE\xFF";
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t c = naechstes_zeichen(utf8, pos);
        // The loop writes one 16-bit unit per character; from U+10000 on, a surrogate pair would
        // be needed.
        ASSERT_LT(c, 0x10000U);
        // "ü" is U+00FC: FC 00 in the little-endian text, 00 FC in the big-endian one.
        le += static_cast<char>(c & 0xFF);
        le += static_cast<char>(c >> 8);
        be += static_cast<char>(c >> 8);
        be += static_cast<char>(c & 0xFF);
    }
    for (const std::string& text : {le, be, "\xEF\xBB\xBF" + utf8}) {
        const auto e = vorlage_lesen(text);
        ASSERT_TRUE(e.vorlage) << e.fehler;
        EXPECT_EQ(e.vorlage->bloecke, erwartet.vorlage->bloecke);
    }
}

// A template of megabytes would make thousands of pages for every tenant.
TEST(Briefvorlage, HoechstensVierundsechzigKiB) {
    // The open block comes last, so the lines added below all belong to it and the template stays
    // complete.
    const std::string kopf = alle_bloecke_ausser("gruss") + "[gruss]\n";
    const std::string zeile = std::string(99, 'x') + "\n";
    std::string text = kopf;
    // Stops at most 99 bytes below the limit, since a line has 100 bytes. The text is then still
    // accepted, and one more line takes it over.
    while (text.size() + zeile.size() <= vorlage_hoechstgroesse)
        text += zeile;
    EXPECT_TRUE(vorlage_lesen(text).vorlage);
    text += zeile;
    const auto e = vorlage_lesen(text);
    EXPECT_FALSE(e.vorlage);
    EXPECT_EQ(e.fehler, "Sie ist " + std::to_string(text.size()) +
                            " Bytes groß; eine Vorlage darf höchstens 64 KiB (65536 Bytes) groß sein.");

    // From a file, the size alone refuses it.
    test::TempOrdner ordner;
    const auto datei = ordner / "konfiguration" / "Wohnumlagen" / "anschreiben.txt";
    std::filesystem::create_directories(datei.parent_path());
    test::schreibe_datei(datei, kopf + std::string(20 * 1024 * 1024, 'x'));
    Umgebung umgebung;
    umgebung.konfiguration = ordner / "konfiguration";
    umgebung.programmdatei = ordner / "bin" / "betriebskosten";
    const auto geladen = vorlage_laden(umgebung);
    EXPECT_FALSE(geladen.vorlage);
    // Loading puts the file's path in front of the message that reading a text of this size gives.
    EXPECT_EQ(geladen.fehler, "Die Vorlage " + datei.string() + " ist fehlerhaft: Sie ist " +
                                  std::to_string(kopf.size() + 20 * 1024 * 1024) +
                                  " Bytes groß; eine Vorlage darf höchstens 64 KiB (65536 Bytes) groß sein.");
}

TEST(Briefvorlage, PlatzhalterEinsetzen) {
    // The value of "mieter" looks like a placeholder itself: inserted text must not be searched
    // again, or a tenant's name could pull in other values. Unknown names and a brace without
    // partner stay as they are.
    const std::map<std::string, std::string, std::less<>> werte{{"betrag", "284,38"}, {"mieter", "{betrag}"}};
    EXPECT_EQ(einsetzen("{mieter} zahlt {betrag} € bis {unbekannt}, {betrag", werte),
              "{betrag} zahlt 284,38 € bis {unbekannt}, {betrag");
}

} // namespace
} // namespace bk
