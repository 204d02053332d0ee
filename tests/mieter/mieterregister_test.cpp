// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "mieter/mieterregister.hpp"

#include "plattform/dateisystem.hpp"

#include "../hilfen.hpp"
#include "../ohne_root.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <sys/stat.h>

namespace bk {
namespace {

namespace fs = std::filesystem;
using test::lies_datei;
using test::schreibe_datei;
using test::TempOrdner;

// A program "wohnumlagen" in its own folder, and empty XDG folders.
struct Installation {
    // Members are initialised in the order of declaration and destroyed in reverse. The paths
    // below are built from ordner, so it must stay ahead of them, and rechte is destroyed while
    // the folder still exists.
    TempOrdner ordner;
    test::Schreibrechte rechte;
    Umgebung umgebung;
    fs::path programmordner = ordner / "programm";
    // Where the register is expected: below the data folder, not beside the program.
    fs::path registerdatei = ordner / "data" / "Wohnumlagen" / "WU-Daten" / "betriebskosten.ini";
    fs::path beim_programm = programmordner / "WU-Daten";

    // Only the program folder is made. The config and data folders do not exist until a test or
    // the register creates them.
    Installation() {
        fs::create_directories(programmordner);
        umgebung = {programmordner / "wohnumlagen", ordner / "config", ordner / "data", ""};
    }
};

// The inode number tells whether a file was replaced by a new one: a file renamed into its place
// brings another number, even with equal content.
ino_t inode(const fs::path& datei) {
    struct stat s {};
    ::stat(datei.c_str(), &s);
    return s.st_ino;
}

TEST(Mieterregisterdatei, ErsterStart) {
    Installation inst;
    Mieterregisterdatei reg(inst.umgebung);
    // The first read already creates the folder, but the file appears only with the first write.
    EXPECT_EQ(reg.ini_lesen("Mieter 0", "Name"), "");
    EXPECT_TRUE(ExistFolder(inst.registerdatei.parent_path()));
    EXPECT_FALSE(ExistFile(inst.registerdatei));
    reg.ini_schreiben("Mieter 0", "Name", "Anna");
    EXPECT_EQ(lies_datei(inst.registerdatei), "[Mieter 0]\r\nName=Anna\r\n");
    // Nothing beside the program: a rebuilt or reinstalled program finds the tenants again.
    EXPECT_FALSE(fs::exists(inst.beim_programm));
    // The tenants' names are nobody else's business.
    EXPECT_EQ(fs::status(inst.registerdatei).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST(Mieterregisterdatei, GanzesRegisterInDerReihenfolgeDesDialogs) {
    // Each value goes in by a call of its own, yet the file must come out as if written in one go:
    // sections and keys stand in the order of their first write, and an empty value keeps its
    // line, as "Wohnung=" for tenant 0.
    Installation inst;
    Mieterregisterdatei reg(inst.umgebung);
    std::string erwartet;
    for (int k = 0; k < 16; ++k) {
        const std::string abschnitt = "Mieter " + std::to_string(k);
        const std::string name = k == 3 ? "Jürgen Weiß" : "Mieter Nr. " + std::to_string(k);
        reg.ini_schreiben(abschnitt, "Name", name);
        reg.ini_schreiben(abschnitt, "Wohnung", k == 0 ? "" : "OG " + std::to_string(k));
        reg.ini_schreiben(abschnitt, "m", "64,5");
        // For tenant 3 the file holds ü and ß as single Windows-1252 bytes, although the name was
        // passed in as UTF-8.
        erwartet += "[" + abschnitt + "]\r\nName=" + (k == 3 ? "J\xFCrgen Wei\xDF" : name) +
                    "\r\nWohnung=" + (k == 0 ? "" : "OG " + std::to_string(k)) + "\r\nm=64,5\r\n";
    }
    EXPECT_EQ(lies_datei(inst.registerdatei), erwartet);
    EXPECT_EQ(reg.ini_lesen("Mieter 3", "Name"), "Jürgen Weiß");
    EXPECT_EQ(reg.ini_lesen("Mieter 15", "Wohnung"), "OG 15");
}

TEST(Mieterregisterdatei, LesegrenzeUndRaender) {
    Installation inst;
    Mieterregisterdatei reg(inst.umgebung);
    std::string lang;
    // Each ä takes two bytes in UTF-8, so the text has 300 characters but 600 bytes.
    for (int i = 0; i < 300; ++i)
        lang += "ä";
    reg.ini_schreiben("Mieter 0", "Name", lang);
    reg.ini_schreiben("Mieter 0", "Wohnung", "Anna ");
    // Carriage return and line feed each become a space. Otherwise the rest of the value would
    // stand on a line of its own and read as a second key m.
    reg.ini_schreiben("Mieter 0", "m", "Zeile 1\r\nm=99");

    // The limit counts characters, so 508 bytes come back. Cutting at 254 bytes would leave only
    // 127 characters.
    EXPECT_EQ(reg.ini_lesen("Mieter 0", "Name"), lang.substr(0, 254 * 2)); // 254 characters of two bytes
    // Section and key are found whatever their case, and the blank at the end of the value is
    // lost.
    EXPECT_EQ(reg.ini_lesen("mieter 0", "WOHNUNG"), "Anna");
    EXPECT_EQ(reg.ini_lesen("Mieter 0", "m"), "Zeile 1  m=99");
    EXPECT_EQ(reg.ini_lesen("Mieter 1", "Name"), "");
}

TEST(Mieterregisterdatei, DateiVonWindowsBleibtBisAufDenWertGleich) {
    Installation inst;
    // BK_TESTDATEN has to be a string literal, since it is joined with the file name at compile
    // time.
    const std::string windows = lies_datei(BK_TESTDATEN "/register_windows.ini");
    fs::create_directories(inst.registerdatei.parent_path());
    schreibe_datei(inst.registerdatei, windows);
    Mieterregisterdatei reg(inst.umgebung);

    EXPECT_EQ(reg.ini_lesen("Mieter 0", "Name"), "Müller, Hans");
    EXPECT_EQ(reg.ini_lesen("Mieter 1", "Name"), "Öztürk, Ayse");
    EXPECT_EQ(reg.ini_lesen("Mieter 2", "m"), "");

    // Taken after the reads and just before the write, so that a change can only come from the
    // write.
    const ino_t vorher = inode(inst.registerdatei);
    reg.ini_schreiben("Mieter 0", "Name", "Müller, Hans");
    EXPECT_EQ(inode(inst.registerdatei), vorher) << "a value already stored must not rewrite the file";

    reg.ini_schreiben("Mieter 1", "m", "73,5");
    std::string erwartet = windows;
    // Replaces six characters, "m=72" and its line end. All other bytes must stay as Windows wrote
    // them. If the test data lost this line, find would return npos and replace would throw.
    erwartet.replace(erwartet.find("m=72\r\n"), 6, "m=73,5\r\n");
    EXPECT_EQ(lies_datei(inst.registerdatei), erwartet);
}

// A register that came with the program is copied once, while the user has none yet.
TEST(Mieterregisterdatei, MitgebrachtesRegisterWirdEinmalUebernommen) {
    // The underscore is needed because register is a reserved word in C++.
    const std::string register_ = "[Mieter 0]\r\nName=Alt\r\n";
    const struct {
        const char* fall;
        // A file with the register's own name is taken even when another INI lies beside it.
        // Otherwise a single INI in WU-Daten is enough, with its extension in either case. Two of
        // them leave the choice open, so none is taken.
        std::vector<std::string> dateien; // below the program folder
        bool uebernommen;
    } faelle[] = {
        {"unter unserem Namen", {"WU-Daten/betriebskosten.ini", "WU-Daten/anderes.ini"}, true},
        {"einzige INI von Windows", {"WU-Daten/WOHNUMLAGEN.INI"}, true},
        {"zwei fremde INI", {"WU-Daten/a.ini", "WU-Daten/b.ini"}, false},
        {"alter Ort im Programmordner", {"wohnumlagen.ini"}, true},
        {"keine INI", {"WU-Daten/liesmich.txt"}, false},
    };
    for (const auto& fall : faelle) {
        // A new installation for each case, because a register left by the case before would
        // prevent the takeover.
        Installation inst;
        for (const auto& datei : fall.dateien) {
            fs::create_directories((inst.programmordner / datei).parent_path());
            schreibe_datei(inst.programmordner / datei, register_);
        }
        Mieterregisterdatei reg(inst.umgebung);
        EXPECT_EQ(reg.ini_lesen("Mieter 0", "Name"), fall.uebernommen ? "Alt" : "") << fall.fall;
        // This write must go to the user's own register. The read after it also shows that the old
        // file is not copied over it again.
        reg.ini_schreiben("Mieter 0", "Name", "Neu");
        EXPECT_EQ(reg.ini_lesen("Mieter 0", "Name"), "Neu") << fall.fall;
        for (const auto& datei : fall.dateien) {
            EXPECT_EQ(lies_datei(inst.programmordner / datei), register_) << fall.fall << ": left in place";
        }
    }
}

TEST(Mieterregisterdatei, VorhandenesRegisterBleibt) {
    Installation inst;
    fs::create_directories(inst.beim_programm);
    schreibe_datei(inst.beim_programm / "betriebskosten.ini", "[Mieter 0]\r\nName=Alt\r\n");
    fs::create_directories(inst.registerdatei.parent_path());
    schreibe_datei(inst.registerdatei, "[Mieter 0]\r\nName=Eigenes\r\n");
    // With both files present the user's own one wins, and nothing is merged from the one beside
    // the program.
    EXPECT_EQ(Mieterregisterdatei(inst.umgebung).ini_lesen("Mieter 0", "Name"), "Eigenes");
}

TEST(Mieterregisterdatei, WindowsKodierungenUndZeilenenden) {
    const auto utf16 = [](std::u16string_view text, bool gross) {
        // The byte order mark comes first: FE FF for the high byte first, FF FE for the low byte
        // first.
        std::string bytes = gross ? "\xFE\xFF" : "\xFF\xFE";
        for (const char16_t c : text) {
            const char hoch = static_cast<char>(c >> 8);
            const char tief = static_cast<char>(c & 0xFF);
            // The braces make a string of these two bytes, even if one is zero. Parentheses would
            // mean a count and a fill character. For ü, U+00FC, the result is 00 FC or FC 00.
            bytes += gross ? std::string{hoch, tief} : std::string{tief, hoch};
        }
        return bytes;
    };
    // Ł is missing from Windows-1252, so the tests below expect "Lukasz" from the UTF-16 files
    // too, even before the first write.
    const std::u16string windows =
        u"[Mieter 0]\r\nName=Jürgen Weiß\r\nWohnung=EG\r\n[Mieter 1]\r\nName=Łukasz\r\n";
    const struct {
        const char* fall;
        std::string bytes;
    } faelle[] = {
        {"UTF-16LE", utf16(windows, false)},
        // Read as well, and written back whole in one encoding, never appended to.
        {"UTF-16BE", utf16(windows, true)},
        {"nur CR", "[Mieter 0]\rName=J\xFCrgen Wei\xDF\rWohnung=EG\r[Mieter 1]\rName=Lukasz\r"},
        {"LF CR", "[Mieter 0]\n\rName=J\xFCrgen Wei\xDF\n\rWohnung=EG\n\r\n\r[Mieter 1]\n\rName=Lukasz\n\r"},
        {"nur LF", "[Mieter 0]\nName=J\xFCrgen Wei\xDF\nWohnung=EG\n[Mieter 1]\nName=Lukasz"},
    };
    for (const auto& fall : faelle) {
        Installation inst;
        fs::create_directories(inst.registerdatei.parent_path());
        schreibe_datei(inst.registerdatei, fall.bytes);
        Mieterregisterdatei reg(inst.umgebung);
        // Reading comes before any write, so the values are taken from the foreign encoding and
        // line ends themselves.
        EXPECT_EQ(reg.ini_lesen("Mieter 0", "Name"), "Jürgen Weiß") << fall.fall;
        EXPECT_EQ(reg.ini_lesen("Mieter 0", "Wohnung"), "EG") << fall.fall;
        EXPECT_EQ(reg.ini_lesen("Mieter 1", "Name"), "Lukasz") << fall.fall;
        // A write leaves a file as Windows' profile functions write it, every value kept.
        reg.ini_schreiben("Mieter 0", "m", "64");
        const std::string danach = lies_datei(inst.registerdatei);
        // The new key goes to the end of its own section, directly after Wohnung, also in the case
        // where a blank line separates the sections.
        EXPECT_NE(danach.find("[Mieter 0]\r\nName=J\xFCrgen Wei\xDF\r\nWohnung=EG\r\nm=64\r\n"),
                  std::string::npos)
            << fall.fall;
        // No line end is asked for after the name, because the last case has none at the end of
        // the file.
        EXPECT_NE(danach.find("[Mieter 1]\r\nName=Lukasz"), std::string::npos) << fall.fall;
        // A zero byte would be a remnant of UTF-16 in a file that is now Windows-1252.
        EXPECT_EQ(danach.find('\0'), std::string::npos) << fall.fall;
        EXPECT_EQ(reg.ini_lesen("Mieter 1", "Name"), "Lukasz") << fall.fall;
    }
}

TEST(Mieterregisterdatei, OrdnerNichtAnlegbar) {
    Installation inst;
    fs::create_directories(inst.registerdatei.parent_path().parent_path());
    // A plain file stands where the folder WU-Daten should be. Creating the folder then fails for
    // every user, root included, so this test needs no change of rights.
    schreibe_datei(inst.registerdatei.parent_path(), "eine Datei");
    Mieterregisterdatei reg(inst.umgebung);
    // ini_schreiben returns nothing, so the failure shows only in the empty read that follows.
    reg.ini_schreiben("Mieter 0", "Name", "Anna");
    EXPECT_EQ(reg.ini_lesen("Mieter 0", "Name"), "");
    // The file in the way must not be removed to make room for the folder.
    EXPECT_EQ(lies_datei(inst.registerdatei.parent_path()), "eine Datei");
}

// A system-wide installation: the register that came with it in a read-only program
// folder is taken over once and does not undo later writes.
TEST(Mieterregisterdatei, ProgrammordnerOhneSchreibrechte) {
    Installation inst;
    fs::create_directories(inst.beim_programm);
    schreibe_datei(inst.beim_programm / "betriebskosten.ini", "[Mieter 0]\r\nName=Alt\r\nm=50\r\n");
    // The data folder has to exist before its rights can be set. The rights come last, since the
    // program folder must be filled while it is still writable.
    fs::create_directories(inst.umgebung.daten);
    inst.rechte.setzen(inst.umgebung.daten, true);
    inst.rechte.setzen(inst.beim_programm, false);
    inst.rechte.setzen(inst.programmordner, false);

    BK_OHNE_ROOT([&] {
        Mieterregisterdatei reg(inst.umgebung);
        // Kept in a variable, because the write below changes the name that proves the takeover.
        const bool uebernommen = reg.ini_lesen("Mieter 0", "Name") == "Alt";
        reg.ini_schreiben("Mieter 0", "Name", "Neu");
        return uebernommen && reg.ini_lesen("Mieter 0", "Name") == "Neu" &&
               reg.ini_lesen("Mieter 0", "m") == "50";
    });
    // m=50 was never written by the test, so it can only come from the copied register: the whole
    // file was taken over, and the write changed one value in it.
    EXPECT_EQ(lies_datei(inst.registerdatei), "[Mieter 0]\r\nName=Neu\r\nm=50\r\n");
}

TEST(Mieterregisterdatei, NirgendsSchreibrechte) {
    Installation inst;
    fs::create_directories(inst.umgebung.daten);
    inst.rechte.setzen(inst.umgebung.daten, false);
    inst.rechte.setzen(inst.programmordner, false);

    BK_OHNE_ROOT([&] {
        // Neither the data folder nor the program folder can take the register. Reading and
        // writing must then carry on without a crash and simply find no tenants.
        Mieterregisterdatei reg(inst.umgebung);
        reg.ini_schreiben("Mieter 0", "Name", "Anna");
        return reg.ini_lesen("Mieter 0", "Name").empty();
    });
}

// A register the user may not read is never written over: its tenants would be lost.
TEST(Mieterregisterdatei, UnlesbaresRegisterBleibtUnberuehrt) {
    Installation inst;
    const std::string inhalt = "[Mieter 0]\r\nName=Anna\r\n";
    fs::create_directories(inst.registerdatei.parent_path());
    schreibe_datei(inst.registerdatei, inhalt);
    // Writable but not readable for everybody else, so that only the reading stops the write.
    fs::permissions(inst.registerdatei,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_write);
    // Climbs from WU-Daten through Wohnumlagen and the data folder up to the temporary folder
    // itself, and stops at its parent. A folder on the way without rights would block the write
    // for another reason than the one tested.
    for (fs::path p = inst.registerdatei.parent_path(); p != inst.ordner.pfad().parent_path();
         p = p.parent_path()) {
        inst.rechte.setzen(p, true);
    }

    BK_OHNE_ROOT([&] {
        Mieterregisterdatei reg(inst.umgebung);
        // This call cannot report the refusal, so werte_schreiben repeats the same write and
        // returns the file and the reason.
        reg.ini_schreiben("Mieter 0", "Wohnung", "EG");
        const auto fehler = reg.werte_schreiben({{"Mieter 0", "Wohnung", "EG"}});
        return reg.ini_lesen("Mieter 0", "Name").empty() && fehler && fehler->datei == inst.registerdatei &&
               fehler->grund ==
                   "Das Mieterverzeichnis kann nicht gelesen werden und wird deshalb nicht überschrieben";
    });
    // Compared outside the block without root rights, where the file can be read again.
    EXPECT_EQ(lies_datei(inst.registerdatei), inhalt);
}

// The folders the program makes for the register are the user's alone.
TEST(Mieterregisterdatei, OrdnerNurFuerDenBenutzer) {
    Installation inst;
    // With a mask of zero the folder rights come from the program alone; a strict mask in the
    // user's shell could hide rights that are too wide. The mask belongs to the whole process, so
    // it is put back right after the call.
    const mode_t maske = ::umask(0);
    Mieterregisterdatei(inst.umgebung).ini_lesen("Mieter 0", "Name");
    ::umask(maske);
    // All three folders are new, since Installation makes only the program folder, and a mere read
    // has created them.
    for (const fs::path& ordner :
         {inst.umgebung.daten, inst.umgebung.daten / "Wohnumlagen", inst.registerdatei.parent_path()}) {
        // An exact comparison with 0700: any right for the group or for others fails the test.
        EXPECT_EQ(fs::status(ordner).permissions(), fs::perms::owner_all) << ordner;
    }
}

} // namespace
} // namespace bk
