// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "settings/einstellungsspeicher.hpp"

#include "../hilfen.hpp"
#include "../ohne_root.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace bk {
namespace {

namespace fs = std::filesystem;
using test::lies_datei;
using test::schreibe_datei;
using test::TempOrdner;

const std::string wu = "HKEY_CURRENT_USER\\Software\\Wohnumlagen\\";

// A store as the program writes it, with what a user or Windows may add by hand.
const std::string gespeichert = R"(Windows Registry Editor Version 5.00

; von Hand ergänzt

[HKEY_CURRENT_USER\Software]

[HKEY_CURRENT_USER\Software\Wohnumlagen]

[HKEY_CURRENT_USER\Software\Wohnumlagen\Bank]
"Konto-Nr"="DE12 3456"
"BankName"="Spar \"und\" Darlehen \\ Kasse"
"Visible"="1"

[HKEY_CURRENT_USER\Software\Wohnumlagen\Farbe]
@=dword:00000000

[HKEY_CURRENT_USER\Software\Wohnumlagen\Leer]

[HKEY_CURRENT_USER\Software\Wohnumlagen\Objekt]
@="Teststraße 11  12345 Teststadt"
; Binärdaten sind kein Text
"Binaer"=hex:01,02,\
  03,04
"Zehn"=dword:0000000A

[HKEY_LOCAL_MACHINE\SOFTWARE\Classes\.abr]
@="nicht im Speicher des Benutzers"

)";

// The order of the members matters: datei is built from ordner and reg from datei. The folder,
// declared first, is also destroyed last.
struct Speicher {
    TempOrdner ordner;
    fs::path datei = ordner / "Wohnumlagen" / "registry.reg";
    Einstellungsspeicher reg{datei};

    // The members are ready before this body runs, so reg exists before its file does and has to
    // read the content later than in its constructor. Without content neither file nor folder is
    // created, as on a first start.
    explicit Speicher(const std::string& inhalt = "") {
        if (inhalt.empty()) return;
        fs::create_directories(datei.parent_path());
        schreibe_datei(datei, inhalt);
    }
};

// Tells a file that was replaced by a new one from a file left alone, even when both have the same
// content.
ino_t inode(const fs::path& datei) {
    struct stat s {};
    ::stat(datei.c_str(), &s);
    return s.st_ino;
}

TEST(RegLesen, StandardwertBenannterWertUndTypen) {
    Speicher s(gespeichert);
    // Keys and values are found whatever their case, and HKCU stands for HKEY_CURRENT_USER. A
    // dword is stored in hexadecimal and read in decimal, so 0000000A gives "10". The
    // HKEY_LOCAL_MACHINE key has a default value in the file and still reads as empty, because the
    // store answers for the current user's keys.
    const std::pair<std::string, std::string> faelle[] = {
        {wu + "Bank\\Konto-Nr", "DE12 3456"},
        {"HKCU\\software\\WOHNUMLAGEN\\bank\\konto-nr", "DE12 3456"},
        {wu + "Bank\\BankName", "Spar \"und\" Darlehen \\ Kasse"},
        {wu + "Bank\\", ""},   // key without default value
        {wu + "Farbe\\", "0"}, // the number 0 is not empty
        {wu + "Farbe", ""},    // a value named "Farbe" is not the key's default value
        {wu + "Leer\\", ""},
        {wu + "Objekt\\", "Teststraße 11  12345 Teststadt"},
        {wu + "Objekt\\Binaer", ""},
        {wu + "Objekt\\Zehn", "10"},
        {wu + "Fehlt\\", ""},
        {wu + "Fehlt\\Wert", ""},
        {"HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\.abr\\", ""},
        {"HKEY_CURRENT_USER\\", ""},
        {"", ""},
    };
    for (const auto& [pfad, erwartet] : faelle)
        EXPECT_EQ(s.reg.reg_lesen(pfad), erwartet) << pfad;
}

TEST(RegSchreiben, ErsterStartLegtDenPfadAn) {
    Speicher s;
    EXPECT_EQ(s.reg.reg_lesen(wu + "datei\\"), "");
    // Reading alone must not create the store.
    EXPECT_FALSE(fs::exists(s.datei));

    // Every key on the way down gets a section of its own, in order from Software to datei, even
    // though just the last one holds a value.
    ASSERT_TRUE(s.reg.reg_schreiben(wu + "datei\\", "/home/a/Abrechnung 2025.abr", "REG_SZ"));
    EXPECT_EQ(lies_datei(s.datei), "Windows Registry Editor Version 5.00\n\n"
                                   "[HKEY_CURRENT_USER\\Software]\n\n"
                                   "[HKEY_CURRENT_USER\\Software\\Wohnumlagen]\n\n"
                                   "[HKEY_CURRENT_USER\\Software\\Wohnumlagen\\datei]\n"
                                   "@=\"/home/a/Abrechnung 2025.abr\"\n\n");
    EXPECT_EQ(s.reg.reg_lesen(wu + "datei\\"), "/home/a/Abrechnung 2025.abr");
    // The default value of the key "datei" is not a value called "datei" within it.
    EXPECT_EQ(s.reg.reg_lesen(wu + "datei\\datei"), "");
    // It will hold bank details: only its owner may read it.
    EXPECT_EQ(fs::status(s.datei).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST(RegSchreiben, WerteKommenSoZurueck) {
    Speicher s;
    struct Fall {
        std::string wert, typ, gelesen;
    };
    // What would break the line is replaced: CR, LF, ESC and NUL become one blank each, so "\r\n"
    // gives two, while tab and DEL stay. The byte DF is not valid UTF-8 on its own and becomes
    // "?"; its literal is split because the "e" would otherwise count as a hex digit. The length
    // 23 is given because the text would end at the NUL without it. 4294967295 is the largest
    // DWORD.
    const Fall faelle[] = {
        {"", "REG_SZ", ""},
        {"C:\\Pfad\\\"x\"\\", "REG_SZ", "C:\\Pfad\\\"x\"\\"},
        {"Zeile 1\r\n[HKEY_CURRENT_USER\\X]\n\"a\"=\"b\"", "REG_SZ",
         "Zeile 1  [HKEY_CURRENT_USER\\X] \"a\"=\"b\""},
        {"Grüße €", "reg_sz", "Grüße €"},
        // a file name may hold any control character; the line must stay readable all the same
        {std::string("/home/a/\x1b[1mfett\0\x7f\t.abr", 23), "REG_SZ", "/home/a/ [1mfett \x7f\t.abr"},
        {"Stra\xDF"
         "e",
         "REG_SZ", "Stra?e"},
        {"0", "REG_DWORD", "0"},
        {"4294967295", "REG_DWORD", "4294967295"},
    };
    for (const auto& f : faelle) {
        // One value is overwritten again and again, so the change from text to number is tested
        // too.
        ASSERT_TRUE(s.reg.reg_schreiben(wu + "Test\\Wert", f.wert, f.typ)) << f.wert;
        EXPECT_EQ(s.reg.reg_lesen(wu + "Test\\Wert"), f.gelesen) << f.wert;
    }
    // Writing to a store with an unreadable line makes a backup, so its absence shows that each
    // line written above could be read again.
    EXPECT_FALSE(fs::exists(s.datei.string() + ".bak")) << "no value may leave an unreadable line";
    EXPECT_EQ(s.reg.reg_lesen(wu + "X\\a"), "");
}

TEST(RegSchreiben, UngueltigesSchlaegtFehlUndAendertNichts) {
    Speicher s(gespeichert);
    // "-1" is valid as text, so the REG_SZ rows fail by their path: another root, a value directly
    // below the root, an empty key name between two backslashes, a line break in a key name. The
    // first two rows fail by their type.
    const std::pair<std::string, std::string> faelle[] = {
        {wu + "Bank\\BLZ", "REG_BINARY"},
        {wu + "Bank\\BLZ", "REG_EXPAND_SZ"},
        {wu + "Zahl", "REG_DWORD"}, // "-1" is no DWORD
        {"HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\.abr\\", "REG_SZ"},
        {"HKEY_CURRENT_USER\\Wert", "REG_SZ"},
        {"HKEY_CURRENT_USER\\Software\\\\Wohnumlagen\\", "REG_SZ"},
        {wu + "Zeile\nneu\\", "REG_SZ"},
    };
    for (const auto& [pfad, typ] : faelle)
        EXPECT_FALSE(s.reg.reg_schreiben(pfad, "-1", typ)) << pfad << " " << typ;
    EXPECT_EQ(lies_datei(s.datei), gespeichert);
}

TEST(RegSchreiben, AendertNurDieZeileDesWerts) {
    Speicher s(gespeichert);
    const ino_t vorher = inode(s.datei);
    // The other spelling finds the existing value "1", so there is nothing to change.
    ASSERT_TRUE(s.reg.reg_schreiben(wu + "bank\\VISIBLE", "1", "REG_SZ"));
    EXPECT_EQ(inode(s.datei), vorher) << "an unchanged value must not rewrite the store";

    ASSERT_TRUE(s.reg.reg_schreiben(wu + "Bank\\Visible", "0", "REG_SZ"));
    ASSERT_TRUE(s.reg.reg_schreiben(wu + "Objekt\\Neu", "n", "REG_SZ"));
    std::string erwartet = gespeichert;
    // 13 is the length of "Visible"="1" with its quotation marks.
    erwartet.replace(erwartet.find("\"Visible\"=\"1\""), 13, "\"Visible\"=\"0\"");
    // The position is just behind the line break that ends "Zehn": a new value joins the end of
    // its section, ahead of the blank line before the next one.
    erwartet.insert(erwartet.find("\n\n[HKEY_LOCAL_MACHINE") + 1, "\"Neu\"=\"n\"\n");
    EXPECT_EQ(lies_datei(s.datei), erwartet);
}

TEST(RegLoeschen, SchluesselMitUnterschluesselnBleibt) {
    Speicher s(gespeichert);
    struct Fall {
        std::string pfad;
        bool erfolg;
    };
    // The rows share one store and build on each other: the second deletion of Visible and the one
    // of "leer" fail because an earlier row has already removed them.
    const Fall faelle[] = {
        {wu, false}, // still has subkeys
        {"HKEY_CURRENT_USER\\Software\\", false},
        {wu + "Bank\\Visible", true},
        {wu + "Bank\\Visible", false}, // already gone
        {wu + "Bank\\Fehlt", false},
        {wu + "Fehlt\\", false},
        {wu + "Fehlt\\Wert", false},
        {wu + "Leer\\", true},
        {wu + "leer\\", false},
        {"HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\.abr\\", false},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(s.reg.reg_loeschen(f.pfad), f.erfolg) << f.pfad;

    EXPECT_EQ(s.reg.reg_lesen(wu + "Bank\\Konto-Nr"), "DE12 3456");
    EXPECT_EQ(s.reg.reg_lesen(wu + "Farbe\\"), "0");
    const std::string inhalt = lies_datei(s.datei);
    EXPECT_EQ(inhalt.find("Visible"), std::string::npos);
    EXPECT_EQ(inhalt.find("[HKEY_CURRENT_USER\\Software\\Wohnumlagen\\Leer]"), std::string::npos);
    // The refused deletion must leave the other root's section in the file.
    EXPECT_NE(inhalt.find("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\.abr]"), std::string::npos);
}

TEST(RegLoeschen, SchluesselDarueberBleiben) {
    // Written by hand: the keys above "Bank" have no section of their own.
    Speicher s("[HKEY_CURRENT_USER\\Software\\Wohnumlagen\\Bank]\n\"BLZ\"=\"1\"\n");
    // Wohnumlagen appears just as part of Bank's path, yet it counts as a key with a subkey and
    // cannot go first.
    EXPECT_FALSE(s.reg.reg_loeschen(wu));
    // Bank's section is the only mention of the keys above it. Dropping it without recording the
    // parent elsewhere would make Wohnumlagen vanish as well, and the next deletion would fail.
    EXPECT_TRUE(s.reg.reg_loeschen(wu + "Bank\\"));
    EXPECT_TRUE(s.reg.reg_loeschen(wu)) << "the parent key must still exist";
    EXPECT_FALSE(s.reg.reg_loeschen(wu));
}

TEST(Einstellungsspeicher, ZweiLaufendeKopien) {
    Speicher s;
    // Both stores are open before the first write, so neither can rely on what it read at its
    // start.
    Einstellungsspeicher zweite(s.datei);
    ASSERT_TRUE(s.reg.reg_schreiben(wu + "Bank\\BLZ", "1", "REG_SZ"));
    ASSERT_TRUE(zweite.reg_schreiben(wu + "Bank\\BankName", "Kasse", "REG_SZ"));
    // This copy last wrote before BankName was added. If it wrote back its old state, the other
    // copy's value would be lost.
    ASSERT_TRUE(s.reg.reg_schreiben(wu + "Bank\\BLZ", "2", "REG_SZ"));
    EXPECT_EQ(zweite.reg_lesen(wu + "Bank\\BLZ"), "2");
    EXPECT_EQ(s.reg.reg_lesen(wu + "Bank\\BankName"), "Kasse");
}

TEST(Einstellungsspeicher, VonHandMitWindowsEditorBearbeitet) {
    // The mark at the start, CRLF line ends and blanks around "=" are all accepted.
    Speicher s("\xEF\xBB\xBFWindows Registry Editor Version 5.00\r\n\r\n"
               "[HKEY_CURRENT_USER\\Software\\Wohnumlagen\\Farbe]\r\n"
               "@ = \"grau\"\r\n");
    EXPECT_EQ(s.reg.reg_lesen(wu + "Farbe\\"), "grau");
    ASSERT_TRUE(s.reg.reg_schreiben(wu + "Farbe\\", "ja", "REG_SZ"));
    EXPECT_EQ(s.reg.reg_lesen(wu + "Farbe\\"), "ja");
    EXPECT_FALSE(fs::exists(s.datei.string() + ".bak")) << "a readable file is not damaged";
}

TEST(Einstellungsspeicher, BeschaedigterSpeicher) {
    const std::string beschaedigt = lies_datei(BK_TESTDATEN "/store_beschaedigt.reg");
    Speicher s(beschaedigt);
    const fs::path sicherung = s.datei.string() + ".bak";

    // Values that can still be read are returned, and unreadable ones read as empty instead of
    // making the whole store fail.
    EXPECT_EQ(s.reg.reg_lesen(wu + "Bank\\Konto-Nr"), "DE12 3456");
    EXPECT_EQ(s.reg.reg_lesen(wu + "Bank\\Visible"), "1");
    EXPECT_EQ(s.reg.reg_lesen(wu + "Bank\\BLZ"), "");
    EXPECT_EQ(s.reg.reg_lesen(wu + "Bank\\Hausnummer"), "") << "belongs to the unreadable key, not to Bank";
    EXPECT_EQ(s.reg.reg_lesen(wu + "Farbe\\"), "grau");
    EXPECT_EQ(s.reg.reg_lesen(wu + "Farbe\\Halb"), "");
    // Reading leaves the damaged file as it is; the backup is made by the first write.
    EXPECT_FALSE(fs::exists(sicherung));

    ASSERT_TRUE(s.reg.reg_schreiben(wu + "Bank\\BLZ", "1234", "REG_SZ"));
    EXPECT_EQ(lies_datei(sicherung), beschaedigt);
    // The copy holds the same bank details as the store and so gets the same narrow permissions.
    EXPECT_EQ(fs::status(sicherung).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    // The first write left a readable file. A second backup now would replace the damaged
    // original, the one copy from which lost lines could still be recovered by hand.
    ASSERT_TRUE(s.reg.reg_schreiben(wu + "Bank\\BLZ", "5678", "REG_SZ"));
    EXPECT_EQ(lies_datei(sicherung), beschaedigt) << "the store is sound now; its backup stays";
    EXPECT_EQ(s.reg.reg_lesen(wu + "Bank\\BLZ"), "5678");
    EXPECT_EQ(s.reg.reg_lesen(wu + "Bank\\Konto-Nr"), "DE12 3456");
    EXPECT_EQ(s.reg.reg_lesen(wu + "Farbe\\"), "grau");
}

// The file ends inside a binary value that goes on over several lines.
TEST(Einstellungsspeicher, AbgeschnittenerBinaerwert) {
    // The backslash at the end announces another line that does not come. A line added directly
    // behind it would be read as more bytes of "Binaer".
    const std::string abgeschnitten = "[HKEY_CURRENT_USER\\Software\\Wohnumlagen\\Bank]\n"
                                      "\"Konto-Nr\"=\"DE12 3456\"\n"
                                      "\"Binaer\"=hex:01,02,\\";
    Speicher s(abgeschnitten);
    ASSERT_TRUE(s.reg.reg_schreiben(wu + "Bank\\BLZ", "1234", "REG_SZ"));
    EXPECT_EQ(s.reg.reg_lesen(wu + "Bank\\BLZ"), "1234") << "the line after the cut-off value was swallowed";
    EXPECT_EQ(s.reg.reg_lesen(wu + "Bank\\Konto-Nr"), "DE12 3456");
    // A value cut off in this way counts as damage, so the old content is kept.
    EXPECT_EQ(lies_datei(s.datei.string() + ".bak"), abgeschnitten);
}

TEST(Einstellungsspeicher, SpeicherIstEinOrdner) {
    Speicher s;
    // A folder stands where the file should be, and the one inside keeps it from being empty, so
    // that a plain remove could not clear it away unnoticed.
    fs::create_directories(s.datei / "darin");
    EXPECT_EQ(s.reg.reg_lesen(wu + "Farbe\\"), "");
    EXPECT_FALSE(s.reg.reg_schreiben(wu + "Farbe\\", "1", "REG_SZ"));
    EXPECT_FALSE(s.reg.reg_loeschen(wu + "Farbe\\"));
    EXPECT_TRUE(fs::is_directory(s.datei / "darin"));
}

TEST(Einstellungsspeicher, OrdnerOhneSchreibrechte) {
    Speicher s(gespeichert);
    test::Schreibrechte rechte;
    // The rights are taken from the folder, not from the file: no new file can be created beside
    // the store, and the write has to report failure.
    rechte.setzen(s.datei.parent_path(), false);
    // Root is not held back by permission bits, so the condition is handed over as a function. It
    // is true if the write fails and the old value can still be read.
    BK_OHNE_ROOT([&] {
        return !s.reg.reg_schreiben(wu + "Bank\\Visible", "0", "REG_SZ") &&
               s.reg.reg_lesen(wu + "Bank\\Visible") == "1";
    });
    // A failed write must not leave the store half written or emptied.
    EXPECT_EQ(lies_datei(s.datei), gespeichert);
}

} // namespace
} // namespace bk
