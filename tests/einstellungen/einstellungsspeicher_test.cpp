// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "einstellungen/einstellungsspeicher.hpp"

#include "../hilfen.hpp"
#include "../ohne_root.hpp"
#include "text/zeichensatz.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace bk {
namespace {

namespace fs = std::filesystem;
using test::lies_datei;
using test::schreibe_datei;
using test::TempOrdner;

// Checks the settings store against real files in a temporary folder: reading, writing and
// deleting values, then foreign, damaged, oversized and write-protected stores. A test usually
// puts text on the disk, calls the store through the fixture and compares the file byte for byte
// or reads it back. A second store object on the same path stands for another running copy, or
// shows what is really on the disk rather than in memory. The ".bak" file beside the store serves
// as a probe: it appears when a write meets lines that cannot be read.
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

// The order of the members matters: the path is built from the folder, and the store from the
// path. The store object exists before the constructor's body writes the file, so the content is
// found at the first access and not at construction. Without content neither the file nor its
// folder exists, as at a first start.
struct Speicher {
    TempOrdner ordner;
    fs::path datei = ordner / "Wohnumlagen" / "registry.reg";
    Einstellungsspeicher reg{datei};

    explicit Speicher(const std::string& inhalt = "") {
        if (inhalt.empty()) return;
        fs::create_directories(datei.parent_path());
        schreibe_datei(datei, inhalt);
    }
};

// Tells whether the store was replaced by a new file: a file put in its place has another inode
// number, even when its bytes are the same.
ino_t inode(const fs::path& datei) {
    struct stat s {};
    ::stat(datei.c_str(), &s);
    return s.st_ino;
}

TEST(RegLesen, StandardwertBenannterWertUndTypen) {
    Speicher s(gespeichert);
    // A path ending in a backslash names the default value of a key; otherwise the last part is
    // the name of a value. Root, key and value names match in any case, and HKCU stands for
    // HKEY_CURRENT_USER. A dword comes back in decimal, so 0000000A gives "10". Binary data,
    // missing entries and other roots give an empty string, even for the HKEY_LOCAL_MACHINE
    // section that is in the file.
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
    // Reading a missing store must not create it.
    EXPECT_FALSE(fs::exists(s.datei));

    // The folder is missing too, so this write has to create it. The file then gets its header
    // line and a section for each key on the way down, not just for the last one.
    ASSERT_TRUE(s.reg.reg_schreiben(wu + "datei\\", "/home/a/Abrechnung 2025.abr", "REG_SZ"));
    EXPECT_EQ(lies_datei(s.datei), "Windows Registry Editor Version 5.00\n\n"
                                   "[HKEY_CURRENT_USER\\Software]\n\n"
                                   "[HKEY_CURRENT_USER\\Software\\Wohnumlagen]\n\n"
                                   "[HKEY_CURRENT_USER\\Software\\Wohnumlagen\\datei]\n"
                                   "@=\"/home/a/Abrechnung 2025.abr\"\n\n");
    EXPECT_EQ(s.reg.reg_lesen(wu + "datei\\"), "/home/a/Abrechnung 2025.abr");
    // The value was stored as the default of the key "datei", not as a value of that name inside
    // it.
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
    // CR and LF each become a space, which is why "Zeile 1" is followed by two. ESC and NUL become
    // spaces as well, while DEL and tab are kept. The length 23 is given because the text holds a
    // NUL, at which a plain literal would end. The byte DF alone is not valid UTF-8 and is stored
    // as "?"; its literal is split because the following "e" would count as a hex digit.
    // 4294967295 is the largest number a dword holds.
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
    // Every case overwrites the same value, so each write also has to read what the case before it
    // left in the file.
    for (const auto& f : faelle) {
        ASSERT_TRUE(s.reg.reg_schreiben(wu + "Test\\Wert", f.wert, f.typ)) << f.wert;
        EXPECT_EQ(s.reg.reg_lesen(wu + "Test\\Wert"), f.gelesen) << f.wert;
    }
    EXPECT_FALSE(fs::exists(s.datei.string() + ".bak")) << "no value may leave an unreadable line";
    EXPECT_EQ(s.reg.reg_lesen(wu + "X\\a"), "");
}

TEST(RegSchreiben, UngueltigesSchlaegtFehlUndAendertNichts) {
    Speicher s(gespeichert);
    // The first three fail because of the type or the number, the others because of the path: a
    // foreign root, a value directly below the root, an empty key name between two backslashes,
    // and a line break that would split the section line.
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
    // Comparing the whole file also shows that a refused write leaves no new empty key behind.
    EXPECT_EQ(lies_datei(s.datei), gespeichert);
}

TEST(RegSchreiben, AendertNurDieZeileDesWerts) {
    Speicher s(gespeichert);
    // Comparing the content could not show a needless rewrite, since the bytes would be the same;
    // the inode can.
    const ino_t vorher = inode(s.datei);
    // The other spelling must find the existing "Visible", whose value is already "1".
    ASSERT_TRUE(s.reg.reg_schreiben(wu + "bank\\VISIBLE", "1", "REG_SZ"));
    EXPECT_EQ(inode(s.datei), vorher) << "an unchanged value must not rewrite the store";

    ASSERT_TRUE(s.reg.reg_schreiben(wu + "Bank\\Visible", "0", "REG_SZ"));
    ASSERT_TRUE(s.reg.reg_schreiben(wu + "Objekt\\Neu", "n", "REG_SZ"));
    std::string erwartet = gespeichert;
    // 13 is the length of the text "Visible"="1" with its quotes: 9 for the name, 1 for the equals
    // sign, 3 for the value.
    erwartet.replace(erwartet.find("\"Visible\"=\"1\""), 13, "\"Visible\"=\"0\"");
    // The first of the two line breaks ends the "Zehn" line. One character further on, the new
    // line lands right behind the last value of the section and in front of the blank line.
    erwartet.insert(erwartet.find("\n\n[HKEY_LOCAL_MACHINE") + 1, "\"Neu\"=\"n\"\n");
    EXPECT_EQ(lies_datei(s.datei), erwartet);
}

TEST(RegLoeschen, SchluesselMitUnterschluesselnBleibt) {
    Speicher s(gespeichert);
    struct Fall {
        std::string pfad;
        bool erfolg;
    };
    // The cases run in this order on one store, and later ones rely on earlier ones: the second
    // "Visible" and the lower-case "leer" fail because the entry has just been deleted.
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

    // Deleting one value must leave its neighbours in the key and the other keys alone.
    EXPECT_EQ(s.reg.reg_lesen(wu + "Bank\\Konto-Nr"), "DE12 3456");
    EXPECT_EQ(s.reg.reg_lesen(wu + "Farbe\\"), "0");
    const std::string inhalt = lies_datei(s.datei);
    EXPECT_EQ(inhalt.find("Visible"), std::string::npos);
    EXPECT_EQ(inhalt.find("[HKEY_CURRENT_USER\\Software\\Wohnumlagen\\Leer]"), std::string::npos);
    EXPECT_NE(inhalt.find("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\.abr]"), std::string::npos);
}

TEST(RegLoeschen, SchluesselDarueberBleiben) {
    // Written by hand: the keys above "Bank" have no section of their own.
    Speicher s("[HKEY_CURRENT_USER\\Software\\Wohnumlagen\\Bank]\n\"BLZ\"=\"1\"\n");
    // "Bank" counts as a subkey even though its parent appears only as part of the section's name.
    EXPECT_FALSE(s.reg.reg_loeschen(wu));
    // This removes the only section of the file. The parent was known only through it, so it has
    // to be kept in its own right, or the next delete would find nothing.
    EXPECT_TRUE(s.reg.reg_loeschen(wu + "Bank\\"));
    EXPECT_TRUE(s.reg.reg_loeschen(wu)) << "the parent key must still exist";
    EXPECT_FALSE(s.reg.reg_loeschen(wu));
}

TEST(Einstellungsspeicher, ZweiLaufendeKopien) {
    Speicher s;
    Einstellungsspeicher zweite(s.datei);
    ASSERT_TRUE(s.reg.reg_schreiben(wu + "Bank\\BLZ", "1", "REG_SZ"));
    ASSERT_TRUE(zweite.reg_schreiben(wu + "Bank\\BankName", "Kasse", "REG_SZ"));
    // The first object last saw the store before the other one added "BankName". Writing from that
    // old state would drop the name, so it has to take in the other's change first.
    ASSERT_TRUE(s.reg.reg_schreiben(wu + "Bank\\BLZ", "2", "REG_SZ"));
    EXPECT_EQ(zweite.reg_lesen(wu + "Bank\\BLZ"), "2");
    EXPECT_EQ(s.reg.reg_lesen(wu + "Bank\\BankName"), "Kasse");
}

TEST(Einstellungsspeicher, VonHandMitWindowsEditorBearbeitet) {
    // Carries what a Windows editor may leave behind: a UTF-8 byte order mark, CRLF line ends, and
    // spaces around the equals sign.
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

    EXPECT_EQ(s.reg.reg_lesen(wu + "Bank\\Konto-Nr"), "DE12 3456");
    EXPECT_EQ(s.reg.reg_lesen(wu + "Bank\\Visible"), "1");
    EXPECT_EQ(s.reg.reg_lesen(wu + "Bank\\BLZ"), "");
    // A section line that cannot be read still ends the section before it. Otherwise the values
    // below it would turn up under the wrong key.
    EXPECT_EQ(s.reg.reg_lesen(wu + "Bank\\Hausnummer"), "") << "belongs to the unreadable key, not to Bank";
    EXPECT_EQ(s.reg.reg_lesen(wu + "Farbe\\"), "grau");
    EXPECT_EQ(s.reg.reg_lesen(wu + "Farbe\\Halb"), "");
    // Reading alone makes no backup; it is due only when a write is about to change the damaged
    // file.
    EXPECT_FALSE(fs::exists(sicherung));

    // The first write copies the damaged file byte for byte before changing it. The copy holds the
    // same bank details, hence the same owner-only permissions.
    ASSERT_TRUE(s.reg.reg_schreiben(wu + "Bank\\BLZ", "1234", "REG_SZ"));
    EXPECT_EQ(lies_datei(sicherung), beschaedigt);
    EXPECT_EQ(fs::status(sicherung).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(s.reg.reg_schreiben(wu + "Bank\\BLZ", "5678", "REG_SZ"));
    EXPECT_EQ(lies_datei(sicherung), beschaedigt) << "the store is sound now; its backup stays";
    EXPECT_EQ(s.reg.reg_lesen(wu + "Bank\\BLZ"), "5678");
    EXPECT_EQ(s.reg.reg_lesen(wu + "Bank\\Konto-Nr"), "DE12 3456");
    EXPECT_EQ(s.reg.reg_lesen(wu + "Farbe\\"), "grau");
}

// The file ends inside a binary value that goes on over several lines.
TEST(Einstellungsspeicher, AbgeschnittenerBinaerwert) {
    // The backslash at the end announces another line, but the file stops there without even a
    // line break.
    const std::string abgeschnitten = "[HKEY_CURRENT_USER\\Software\\Wohnumlagen\\Bank]\n"
                                      "\"Konto-Nr\"=\"DE12 3456\"\n"
                                      "\"Binaer\"=hex:01,02,\\";
    Speicher s(abgeschnitten);
    // The new value goes into the very section that ends with the cut-off line. Put directly
    // behind it, the value would be read as its continuation.
    ASSERT_TRUE(s.reg.reg_schreiben(wu + "Bank\\BLZ", "1234", "REG_SZ"));
    EXPECT_EQ(s.reg.reg_lesen(wu + "Bank\\BLZ"), "1234") << "the line after the cut-off value was swallowed";
    EXPECT_EQ(s.reg.reg_lesen(wu + "Bank\\Konto-Nr"), "DE12 3456");
    // A value cut off like this counts as damage, so the write keeps a copy of the old bytes.
    EXPECT_EQ(lies_datei(s.datei.string() + ".bak"), abgeschnitten);
}

TEST(Einstellungsspeicher, SpeicherIstEinOrdner) {
    Speicher s;
    // The folder inside makes the one at the store's path non-empty and shows at the end that
    // nothing was cleared away to make room.
    fs::create_directories(s.datei / "darin");
    EXPECT_EQ(s.reg.reg_lesen(wu + "Farbe\\"), "");
    EXPECT_FALSE(s.reg.reg_schreiben(wu + "Farbe\\", "1", "REG_SZ"));
    EXPECT_FALSE(s.reg.reg_loeschen(wu + "Farbe\\"));
    EXPECT_TRUE(fs::is_directory(s.datei / "darin"));
}

TEST(Einstellungsspeicher, OrdnerOhneSchreibrechte) {
    Speicher s(gespeichert);
    test::Schreibrechte rechte;
    // The write permission is taken from the folder, not from the store itself, and that alone
    // must make the write fail.
    rechte.setzen(s.datei.parent_path(), false);
    // Root is not bound by permission bits, so the check has to run without root rights. The read
    // comes after the failed write on purpose: it must give the old "1", not a change that never
    // reached the disk.
    BK_OHNE_ROOT([&] {
        return !s.reg.reg_schreiben(wu + "Bank\\Visible", "0", "REG_SZ") &&
               s.reg.reg_lesen(wu + "Bank\\Visible") == "1";
    });
    EXPECT_EQ(lies_datei(s.datei), gespeichert);
}

// The program reads its settings some ten times at start: the file is read and parsed once,
// and again only after it has changed on the disk.
TEST(Einstellungsspeicher, EinmalGelesenBisSichDieDateiAendert) {
    Speicher s(gespeichert);
    // Some of these values do not exist. Looking for them must not cause another read of the file
    // either.
    for (const char* pfad : {"Bank\\Konto-Nr", "Bank\\BLZ", "Bank\\BankName", "Bank\\KontoInhaber",
                             "Bank\\Visible", "Farbe\\", "Objekt\\", "datei\\", "Objekt\\Zehn"})
        s.reg.reg_lesen(wu + pfad);
    EXPECT_EQ(s.reg.lesevorgaenge(), 1U);

    Einstellungsspeicher zweite(s.datei);
    ASSERT_TRUE(zweite.reg_schreiben(wu + "Bank\\BLZ", "1234", "REG_SZ"));
    // The other object has changed the file, so this read has to notice it and load the file a
    // second time.
    EXPECT_EQ(s.reg.reg_lesen(wu + "Bank\\BLZ"), "1234");
    EXPECT_EQ(s.reg.lesevorgaenge(), 2U);
    // Its own write needs no reading afterwards.
    ASSERT_TRUE(s.reg.reg_schreiben(wu + "Bank\\BLZ", "5678", "REG_SZ"));
    EXPECT_EQ(s.reg.reg_lesen(wu + "Bank\\BLZ"), "5678");
    EXPECT_EQ(s.reg.lesevorgaenge(), 2U);
}

// A file over 1 MiB is no store of this program: neither read nor written over, and the
// program can say why.
TEST(Einstellungsspeicher, UeberEinMiBWirdAbgewiesen) {
    const std::string anfang =
        "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Wohnumlagen\\Bank]\n"
        "\"Konto-Nr\"=\"DE12 3456\"\n";
    // Fills the file to exactly the limit: the beginning, then semicolons for all but one of the
    // remaining bytes, then the line break. The semicolons form one long comment line, so the file
    // stays readable.
    const std::string genau =
        anfang + std::string(einstellungen_hoechstgroesse - anfang.size() - 1, ';') + "\n";
    // The limit itself is still allowed; one byte more is refused.
    Speicher grenze(genau);
    EXPECT_EQ(grenze.reg.reg_lesen(wu + "Bank\\Konto-Nr"), "DE12 3456");
    EXPECT_FALSE(grenze.reg.lesefehler());

    const std::string zu_gross = genau + ";";
    Speicher s(zu_gross);
    EXPECT_EQ(s.reg.reg_lesen(wu + "Bank\\Konto-Nr"), "");
    EXPECT_FALSE(s.reg.reg_schreiben(wu + "Bank\\BLZ", "1", "REG_SZ"));
    // Unlike reg_schreiben, which only gives false, this call returns the file and the reason, and
    // nothing on success.
    const auto fehler = s.reg.werte_schreiben({{wu + "Bank\\BLZ", "1"}});
    ASSERT_TRUE(fehler);
    EXPECT_EQ(fehler->datei, s.datei);
    EXPECT_EQ(fehler->grund,
              "Die Datei ist größer als 1 MiB und damit keine Einstellungsdatei dieses Programms "
              "und wird deshalb nicht überschrieben");
    EXPECT_EQ(lies_datei(s.datei), zu_gross);
    EXPECT_EQ(s.reg.lesefehler(),
              "Die Einstellungsdatei „" + s.datei.string() +
                  "“ ist größer als 1 MiB und damit keine Einstellungsdatei dieses Programms. "
                  "Das Programm liest und ändert sie nicht; gespeicherte Angaben wie die "
                  "Bankverbindung fehlen deshalb.");
    // The size has to be checked before the content is loaded: after a read and two attempts to
    // write, the count is still 0.
    EXPECT_EQ(s.reg.lesevorgaenge(), 0U) << "not even read";
}

// A value that would make the store larger than opening accepts is refused before anything is
// written: the store stays readable, with every value it held (the IBAN too).
TEST(Einstellungsspeicher, SchreibtNichtsUeberDieGrenzeDesLesens) {
    Speicher s(gespeichert);
    const std::string konto = s.reg.reg_lesen(wu + "Bank\\Konto-Nr");
    ASSERT_FALSE(konto.empty());
    struct Fall {
        std::size_t laenge;
        bool geschrieben;
    };
    // 1 MiB is 1,048,576 bytes. A value of 1,000,000 leaves room for the few other lines, while
    // 1,100,000 is too long by itself. The cases build on each other in the same store.
    for (const Fall fall : {Fall{1000, true}, Fall{1000 * 1000, true}, Fall{1100 * 1000, false}}) {
        const std::string wert(fall.laenge, 'w');
        const std::string vorher = lies_datei(s.datei);
        const auto fehler = s.reg.werte_schreiben({{wu + "Vermieter\\Name", wert}});
        EXPECT_EQ(!fehler, fall.geschrieben) << fall.laenge;
        if (fehler) {
            EXPECT_THAT(fehler->grund, testing::HasSubstr("mehr als 1 MiB öffnet das Programm nicht wieder"));
            EXPECT_EQ(lies_datei(s.datei), vorher);
        }
        EXPECT_LE(fs::file_size(s.datei), einstellungen_hoechstgroesse) << fall.laenge;
        // A fresh object has nothing in memory, so it shows what the next start of the program
        // would find.
        Einstellungsspeicher neu_gelesen(s.datei);
        EXPECT_EQ(neu_gelesen.lesefehler(), std::nullopt) << fall.laenge;
        EXPECT_EQ(neu_gelesen.reg_lesen(wu + "Bank\\Konto-Nr"), konto) << fall.laenge;
        // After the refused third case the value of the second must still be there, hence the
        // length 1,000,000 instead of 0.
        EXPECT_EQ(neu_gelesen.reg_lesen(wu + "Vermieter\\Name").size(),
                  fall.geschrieben ? fall.laenge : 1000 * 1000)
            << fall.laenge;
    }
    // The call that returns only a bool must keep to the same limit.
    EXPECT_FALSE(s.reg.reg_schreiben(wu + "Bank\\BLZ", std::string(1100 * 1000, '1'), "REG_SZ"));
    EXPECT_EQ(Einstellungsspeicher(s.datei).reg_lesen(wu + "Bank\\Konto-Nr"), konto);
}

// A line in Latin-1 and a whole file in UTF-16, as regedit exports it, are read; a later
// write keeps every value.
TEST(Einstellungsspeicher, Latin1UndUtf16WerdenGelesen) {
    const std::string export_text = "Windows Registry Editor Version 5.00\r\n\r\n"
                                    "[HKEY_CURRENT_USER\\Software\\Wohnumlagen\\Bank]\r\n"
                                    "\"Konto-Nr\"=\"DE12 3456\"\r\n"
                                    "\"KontoInhaber\"=\"Jürgen Weiß\"\r\n";
    // Turns each single byte into a UTF-16 unit by adding a zero byte, behind it for little endian
    // and in front for big endian: "ü" is FC, so FC 00 or 00 FC. This holds for ASCII and the
    // Latin-1 letters used here, but not for characters such as the euro sign, whose CP1252 byte
    // differs from its Unicode number.
    const auto utf16 = [&](bool gross) {
        std::string bytes = gross ? "\xFE\xFF" : "\xFF\xFE";
        const std::string latin1 = utf8_nach_cp1252(export_text);
        for (const char c : latin1) {
            const std::string einheit{static_cast<char>(c), '\0'};
            bytes += gross ? std::string{'\0', c} : einheit;
        }
        return bytes;
    };
    const std::pair<const char*, std::string> faelle[] = {
        {"Latin-1-Zeile", utf8_nach_cp1252(export_text)},
        {"UTF-16LE", utf16(false)},
        {"UTF-16BE", utf16(true)},
    };
    for (const auto& [name, bytes] : faelle) {
        SCOPED_TRACE(name);
        Speicher s(bytes);
        EXPECT_EQ(s.reg.reg_lesen(wu + "Bank\\KontoInhaber"), "Jürgen Weiß");
        EXPECT_EQ(s.reg.reg_lesen(wu + "Bank\\Konto-Nr"), "DE12 3456");
        ASSERT_TRUE(s.reg.reg_schreiben(wu + "Bank\\BLZ", "1234", "REG_SZ"));
        // Reads the rewritten file from the disk, so a mix of encodings left by the write would
        // show up here.
        Einstellungsspeicher wieder(s.datei);
        EXPECT_EQ(wieder.reg_lesen(wu + "Bank\\KontoInhaber"), "Jürgen Weiß");
        EXPECT_EQ(wieder.reg_lesen(wu + "Bank\\Konto-Nr"), "DE12 3456");
        EXPECT_EQ(wieder.reg_lesen(wu + "Bank\\BLZ"), "1234");
        EXPECT_FALSE(fs::exists(s.datei.string() + ".bak")) << "nothing was unreadable";
    }
}

// Lines that cannot be read stay where they are, and what the program writes stays readable
// beside them: in front of a section line without its bracket and of a value cut off by the
// end of the file, either of which would swallow the lines after it.
TEST(Einstellungsspeicher, UnlesbareZeilenBleibenErhalten) {
    const std::string datei = "[HKEY_CURRENT_USER\\Software\\Wohnumlagen\\Bank]\n"
                              "\"Konto-Nr\"=\"DE12 3456\"\n"
                              "[HKEY_CURRENT_USER\\Software\\Wohnumlagen\\Kaputt\n"
                              "\"Hausnummer\"=\"11\"\n"
                              "[HKEY_CURRENT_USER\\Software\\Wohnumlagen\\Objekt]\n"
                              "@=\"Am Hang 7\"\n"
                              "\"Binaer\"=hex:01,02,\\";
    Speicher s(datei);
    // The line for "BLZ" has to go above the broken "Kaputt" line; below it, it would belong to
    // the unreadable key.
    ASSERT_TRUE(s.reg.reg_schreiben(wu + "Bank\\BLZ", "1234", "REG_SZ"));
    ASSERT_TRUE(s.reg.reg_schreiben(wu + "Objekt\\Neu", "ja", "REG_SZ"));
    // A new section needs a place too where the cut-off value at the end of the file does not
    // swallow it.
    ASSERT_TRUE(s.reg.reg_schreiben(wu + "Neu\\", "auch", "REG_SZ"));
    const std::string jetzt = lies_datei(s.datei);
    // The line breaks in the search texts make sure that whole lines were kept, and that
    // "Hausnummer" still follows its broken section line. The cut-off value now ends with a line
    // break, which the original text lacked.
    for (const char* zeile : {"\n[HKEY_CURRENT_USER\\Software\\Wohnumlagen\\Kaputt\n\"Hausnummer\"=\"11\"\n",
                              "\n\"Binaer\"=hex:01,02,\\\n"})
        EXPECT_NE(jetzt.find(zeile), std::string::npos) << zeile << "\n" << jetzt;
    Einstellungsspeicher wieder(s.datei);
    EXPECT_EQ(wieder.reg_lesen(wu + "Bank\\BLZ"), "1234");
    EXPECT_EQ(wieder.reg_lesen(wu + "Bank\\Konto-Nr"), "DE12 3456");
    EXPECT_EQ(wieder.reg_lesen(wu + "Objekt\\Neu"), "ja");
    EXPECT_EQ(wieder.reg_lesen(wu + "Objekt\\"), "Am Hang 7");
    EXPECT_EQ(wieder.reg_lesen(wu + "Neu\\"), "auch");
    EXPECT_EQ(wieder.reg_lesen(wu + "Bank\\Hausnummer"), "");
}

// The copy of a damaged store is never replaced by a store that has lost values since: the
// account number cannot vanish from both.
TEST(Einstellungsspeicher, SicherungVerliertKeineWerte) {
    const std::string kaputt = "Das ist keine Zeile eines Registrierungsexports\n";
    const std::string mit_iban = "[HKEY_CURRENT_USER\\Software\\Wohnumlagen\\Bank]\n"
                                 "\"Konto-Nr\"=\"DE02 1203 0000 0000 2020 51\"\n" +
                                 kaputt;
    Speicher s(mit_iban);
    const fs::path sicherung = s.datei.string() + ".bak";
    // The value written has nothing to do with the damage; any change to a damaged store first
    // makes the copy.
    ASSERT_TRUE(s.reg.reg_schreiben(wu + "Farbe\\", "grau", "REG_SZ"));
    EXPECT_EQ(lies_datei(sicherung), mit_iban);

    // Another program writes the store anew, without the account and with a damaged line.
    const std::string ohne_iban = "[HKEY_CURRENT_USER\\Software\\Wohnumlagen\\Farbe]\n@=\"grau\"\n" + kaputt;
    schreibe_datei(s.datei, ohne_iban);
    // The store is damaged again, which would call for a new copy. But the existing copy holds
    // "Konto-Nr" and the store no longer does, so the copy stays.
    ASSERT_TRUE(s.reg.reg_schreiben(wu + "Farbe\\", "bunt", "REG_SZ"));
    EXPECT_EQ(lies_datei(sicherung), mit_iban);
    // The copy is itself a store in the same format and can be opened like one, damaged line
    // included.
    EXPECT_EQ(Einstellungsspeicher(sicherung).reg_lesen(wu + "Bank\\Konto-Nr"),
              "DE02 1203 0000 0000 2020 51");

    // A damaged store that still has every value of the copy replaces it.
    const std::string alles = mit_iban + "[HKEY_CURRENT_USER\\Software\\Wohnumlagen\\Farbe]\n@=\"rot\"\n";
    schreibe_datei(s.datei, alles);
    // The copy's only readable value, "Konto-Nr", is in the store again, so nothing is lost by
    // replacing it. The new copy is the state before this write, still with "rot".
    ASSERT_TRUE(s.reg.reg_schreiben(wu + "Farbe\\", "blau", "REG_SZ"));
    EXPECT_EQ(lies_datei(sicherung), alles);
}

} // namespace
} // namespace bk
