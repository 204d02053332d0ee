// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "tenants/registerdatei.hpp"

#include "files/dateisystem.hpp"

#include "../hilfen.hpp"
#include "ohne_root.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace bk {
namespace {

namespace fs = std::filesystem;
using test::lies_datei;
using test::schreibe_datei;
using test::TempOrdner;

// A program "wohnumlagen" in its own folder, and empty XDG folders.
struct Installation {
    // Has to stay the first member: the paths below are initialised from it in declaration order.
    // It is also destroyed last, after rechte.
    TempOrdner ordner;
    test::Schreibrechte rechte;
    Umgebung umgebung;
    fs::path programmordner = ordner / "programm";
    fs::path registerdatei = programmordner / "WU-Daten" / "wohnumlagen.ini";
    fs::path alter_ort = programmordner / "wohnumlagen.ini";

    // Creates the program folder only; a test that needs the data folder on disk creates it
    // itself.
    Installation() {
        fs::create_directories(programmordner);
        umgebung = {programmordner / "wohnumlagen", ordner / "config", ordner / "data", ""};
    }
};

// Returns a number that changes when a file is replaced by a new one, which tells a skipped write
// from a rewrite with equal content. s starts zeroed, so a failed stat gives 0.
ino_t inode(const fs::path& datei) {
    struct stat s {};
    ::stat(datei.c_str(), &s);
    return s.st_ino;
}

TEST(Registerdatei, ErsterStart) {
    Installation inst;
    Registerdatei reg(inst.umgebung);
    EXPECT_EQ(reg.ini_lesen("Mieter 0", "Name"), "");
    // Opening and reading already create the folder, while the file appears with the first write.
    EXPECT_TRUE(ExistFolder(inst.programmordner / "WU-Daten"));
    EXPECT_FALSE(ExistFile(inst.registerdatei));
    reg.ini_schreiben("Mieter 0", "Name", "Anna");
    EXPECT_EQ(lies_datei(inst.registerdatei), "[Mieter 0]\r\nName=Anna\r\n");
}

TEST(Registerdatei, GanzesRegisterInDerReihenfolgeDesDialogs) {
    Installation inst;
    Registerdatei reg(inst.umgebung);
    std::string erwartet;
    for (int k = 0; k < 16; ++k) {
        const std::string abschnitt = "Mieter " + std::to_string(k);
        const std::string name = k == 3 ? "Jürgen Weiß" : "Mieter Nr. " + std::to_string(k);
        reg.ini_schreiben(abschnitt, "Name", name);
        reg.ini_schreiben(abschnitt, "Wohnung", k == 0 ? "" : "OG " + std::to_string(k));
        reg.ini_schreiben(abschnitt, "m", "64,5");
        // The file holds one byte per umlaut, FC for ü and DF for ß, although the program passes
        // UTF-8. An empty value still gets its line, as Wohnung= in section 0.
        erwartet += "[" + abschnitt + "]\r\nName=" + (k == 3 ? "J\xFCrgen Wei\xDF" : name) + "\r\nWohnung=" +
                    (k == 0 ? "" : "OG " + std::to_string(k)) + "\r\nm=64,5\r\n";
    }
    EXPECT_EQ(lies_datei(inst.registerdatei), erwartet);
    EXPECT_EQ(reg.ini_lesen("Mieter 3", "Name"), "Jürgen Weiß");
    EXPECT_EQ(reg.ini_lesen("Mieter 15", "Wohnung"), "OG 15");
}

TEST(Registerdatei, LesegrenzeUndRaender) {
    Installation inst;
    Registerdatei reg(inst.umgebung);
    std::string lang;
    // 300 characters make 600 bytes, so a limit counted in bytes would return 127 characters
    // instead of 254.
    for (int i = 0; i < 300; ++i) lang += "ä";
    reg.ini_schreiben("Mieter 0", "Name", lang);
    reg.ini_schreiben("Mieter 0", "Wohnung", "Anna ");
    // Unless the break is replaced, m=99 would become a line of its own. CR and LF each turn into
    // one blank, hence two in the value read back.
    reg.ini_schreiben("Mieter 0", "m", "Zeile 1\r\nm=99");

    EXPECT_EQ(reg.ini_lesen("Mieter 0", "Name"), lang.substr(0, 254 * 2)); // 254 characters of two bytes
    EXPECT_EQ(reg.ini_lesen("mieter 0", "WOHNUNG"), "Anna");
    EXPECT_EQ(reg.ini_lesen("Mieter 0", "m"), "Zeile 1  m=99");
    EXPECT_EQ(reg.ini_lesen("Mieter 1", "Name"), "");
}

TEST(Registerdatei, DateiVonWindowsBleibtBisAufDenWertGleich) {
    Installation inst;
    const std::string windows = lies_datei(BK_TESTDATEN "/register_windows.ini");
    fs::create_directories(inst.registerdatei.parent_path());
    schreibe_datei(inst.registerdatei, windows);
    Registerdatei reg(inst.umgebung);

    EXPECT_EQ(reg.ini_lesen("Mieter 0", "Name"), "Müller, Hans");
    EXPECT_EQ(reg.ini_lesen("Mieter 1", "Name"), "Öztürk, Ayse");
    EXPECT_EQ(reg.ini_lesen("Mieter 2", "m"), "");

    const ino_t vorher = inode(inst.registerdatei);
    reg.ini_schreiben("Mieter 0", "Name", "Müller, Hans");
    EXPECT_EQ(inode(inst.registerdatei), vorher) << "a value already stored must not rewrite the file";

    reg.ini_schreiben("Mieter 1", "m", "73,5");
    std::string erwartet = windows;
    // The six characters are m=72 with its CR and LF; everything else in the expected text stays
    // byte for byte as it was.
    erwartet.replace(erwartet.find("m=72\r\n"), 6, "m=73,5\r\n");
    EXPECT_EQ(lies_datei(inst.registerdatei), erwartet);
}

TEST(Registerdatei, DateiAmAlterenOrtGewinnt) {
    Installation inst;
    const std::string alt = "[Mieter 0]\r\nName=Alt\r\n";
    schreibe_datei(inst.alter_ort, alt);
    fs::create_directories(inst.registerdatei.parent_path());
    // With a file in both places, the older place wins: its bytes replace this content and the old
    // file disappears.
    schreibe_datei(inst.registerdatei, "[Mieter 0]\r\nName=Neu\r\n");

    Registerdatei reg(inst.umgebung);
    EXPECT_EQ(reg.ini_lesen("Mieter 0", "Name"), "Alt");
    EXPECT_FALSE(ExistFile(inst.alter_ort));
    EXPECT_EQ(lies_datei(inst.registerdatei), alt);
}

TEST(Registerdatei, OrdnerNichtAnlegbar) {
    Installation inst;
    // A plain file occupies the folder's name, so the folder cannot be created. The write then has
    // no effect, reading yields an empty text and the blocking file stays untouched.
    schreibe_datei(inst.programmordner / "WU-Daten", "eine Datei");
    Registerdatei reg(inst.umgebung);
    reg.ini_schreiben("Mieter 0", "Name", "Anna");
    EXPECT_EQ(reg.ini_lesen("Mieter 0", "Name"), "");
    EXPECT_EQ(lies_datei(inst.programmordner / "WU-Daten"), "eine Datei");
}

// A system-wide installation: the register goes to $XDG_DATA_HOME. The older file in the
// read-only program folder is taken over once and must not undo later writes.
TEST(Registerdatei, ProgrammordnerOhneSchreibrechte) {
    Installation inst;
    schreibe_datei(inst.alter_ort, "[Mieter 0]\r\nName=Alt\r\nm=50\r\n");
    fs::create_directories(inst.umgebung.daten);
    inst.rechte.setzen(inst.umgebung.daten, true);
    // Withdrawn only after the old file is in place, because creating it needs write access to
    // this folder.
    inst.rechte.setzen(inst.programmordner, false);

    // Root may write regardless of permission bits, so the case only arises for an ordinary user.
    BK_OHNE_ROOT([&] {
        Registerdatei reg(inst.umgebung);
        // Has to be read before the write below replaces Alt. Afterwards Neu shows that the old
        // file was not taken over again, and m=50 that its other keys came along.
        const bool uebernommen = reg.ini_lesen("Mieter 0", "Name") == "Alt";
        reg.ini_schreiben("Mieter 0", "Name", "Neu");
        return uebernommen && reg.ini_lesen("Mieter 0", "Name") == "Neu" && reg.ini_lesen("Mieter 0", "m") == "50";
    });
    EXPECT_EQ(lies_datei(inst.umgebung.daten / "Wohnumlagen" / "WU-Daten" / "wohnumlagen.ini"),
              "[Mieter 0]\r\nName=Neu\r\nm=50\r\n");
    // Unlike in a writable program folder, the old file stays here after the takeover.
    EXPECT_TRUE(ExistFile(inst.alter_ort));
    EXPECT_FALSE(ExistFolder(inst.programmordner / "WU-Daten"));
}

TEST(Registerdatei, NirgendsSchreibrechte) {
    Installation inst;
    fs::create_directories(inst.umgebung.daten);
    inst.rechte.setzen(inst.umgebung.daten, false);
    inst.rechte.setzen(inst.programmordner, false);

    BK_OHNE_ROOT([&] {
        Registerdatei reg(inst.umgebung);
        // With neither folder writable the value is not kept: the call returns normally and the
        // next read gives an empty text.
        reg.ini_schreiben("Mieter 0", "Name", "Anna");
        return reg.ini_lesen("Mieter 0", "Name").empty();
    });
}

} // namespace
} // namespace bk
