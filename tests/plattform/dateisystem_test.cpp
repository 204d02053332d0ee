// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "plattform/dateisystem.hpp"

#include "../hilfen.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <sys/resource.h>

namespace bk {
namespace {

namespace fs = std::filesystem;
using test::lies_datei;
using test::schreibe_datei;
using test::TempOrdner;

// Exercises the file helpers on real files, each test in its own TempOrdner: telling files from
// folders, and replacing a file with atomar_schreiben without losing its rights, its links or, on
// failure, its old content. The write returns an empty value on success and otherwise an error
// with its text in grund, so ASSERT_FALSE marks a write that must work. This helper counts direct
// entries of any kind; a temporary file left beside the target makes two and fails the test.
bool nur_die_datei_im_ordner(const fs::path& ordner) {
    int n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(ordner))
        ++n;
    return n == 1;
}

TEST(ExistFileFolder, UnterscheidenDateiUndOrdner) {
    TempOrdner ordner;
    schreibe_datei(ordner / "a.abr", "x");
    EXPECT_TRUE(ExistFile(ordner / "a.abr"));
    EXPECT_FALSE(ExistFolder(ordner / "a.abr"));
    EXPECT_TRUE(ExistFolder(ordner.pfad()));
    EXPECT_FALSE(ExistFile(ordner.pfad()));
    EXPECT_FALSE(ExistFile(ordner / "fehlt.abr"));
    EXPECT_FALSE(ExistFolder(ordner / "fehlt"));
    EXPECT_FALSE(ExistFile(""));
}

TEST(AtomarSchreiben, ErsetztInhaltUndLaesstNichtsLiegen) {
    TempOrdner ordner;
    const auto ziel = ordner / "daten.abr";
    ASSERT_FALSE(atomar_schreiben(ziel, "neu\r\n"));
    EXPECT_EQ(lies_datei(ziel), "neu\r\n");
    // Sets 0640 so that the second write has rights to keep: a new file renamed over the old one
    // would otherwise bring its own mode along.
    fs::permissions(ziel, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_FALSE(atomar_schreiben(ziel, "zweiter Inhalt"));
    EXPECT_EQ(lies_datei(ziel), "zweiter Inhalt");
    EXPECT_EQ(fs::status(ziel).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_TRUE(nur_die_datei_im_ordner(ordner.pfad()));
}

TEST(AtomarSchreiben, OrdnerFehltWirdGemeldet) {
    TempOrdner ordner;
    // The parent folder is missing; the write has to report that rather than create it.
    const auto fehler = atomar_schreiben(ordner / "fehlt" / "daten.abr", "x");
    ASSERT_TRUE(fehler);
    EXPECT_NE(fehler->grund.find("angelegt"), std::string::npos);
}

TEST(AtomarSchreiben, ZielIstOrdnerWirdGemeldetUndAufgeraeumt) {
    TempOrdner ordner;
    fs::create_directory(ordner / "daten.abr");
    // POSIX does not rename a file over a directory. The one entry counted afterwards is the
    // folder itself.
    EXPECT_TRUE(atomar_schreiben(ordner / "daten.abr", "x"));
    EXPECT_TRUE(nur_die_datei_im_ordner(ordner.pfad()));
}

TEST(AtomarSchreiben, VerknuepfungBleibtIhrZielBekommtDenInhalt) {
    TempOrdner ordner;
    fs::create_directories(ordner / "echt");
    schreibe_datei(ordner / "echt" / "daten.abr", "alt");
    // A relative link is resolved from the folder that holds it, not from the working directory,
    // so this one leads to echt/daten.abr inside the temporary folder.
    fs::create_symlink("echt/daten.abr", ordner / "verweis.abr");        // relative
    fs::create_symlink(ordner / "verweis.abr", ordner / "verweis2.abr"); // a link to a link
    // Two links have to be followed before writing. Renaming over verweis2.abr itself would turn
    // the link into a plain file and leave "alt" in echt/daten.abr.
    ASSERT_FALSE(atomar_schreiben(ordner / "verweis2.abr", "neu"));
    EXPECT_TRUE(fs::is_symlink(ordner / "verweis.abr"));
    EXPECT_TRUE(fs::is_symlink(ordner / "verweis2.abr"));
    EXPECT_EQ(lies_datei(ordner / "echt" / "daten.abr"), "neu");
    // A link whose target is not there yet creates the target.
    fs::create_symlink("echt/neu.abr", ordner / "offen.abr");
    ASSERT_FALSE(atomar_schreiben(ordner / "offen.abr", "x"));
    EXPECT_TRUE(fs::is_symlink(ordner / "offen.abr"));
    EXPECT_EQ(lies_datei(ordner / "echt" / "neu.abr"), "x");
}

// A file without write permission is not replaced, even by root, who could.
TEST(AtomarSchreiben, SchreibgeschuetzteDateiBleibt) {
    TempOrdner ordner;
    const auto ziel = ordner / "daten.abr";
    schreibe_datei(ziel, "alt");
    fs::permissions(ziel, fs::perms::owner_read | fs::perms::group_read);
    // Renaming needs write permission on the folder, not on the file, so replacing the file would
    // succeed unless its own mode is looked at first.
    const auto fehler = atomar_schreiben(ziel, "neu");
    ASSERT_TRUE(fehler);
    EXPECT_EQ(fehler->grund, "Die Datei ist schreibgeschützt");
    EXPECT_EQ(lies_datei(ziel), "alt");
    EXPECT_TRUE(nur_die_datei_im_ordner(ordner.pfad()));
}

TEST(AtomarSchreiben, PrivateDateienNurFuerDenBesitzer) {
    TempOrdner ordner;
    ASSERT_FALSE(atomar_schreiben(ordner / "privat", "x", Neue_datei::privat));
    EXPECT_EQ(fs::status(ordner / "privat").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    // An existing file keeps the rights its owner gave it.
    fs::permissions(ordner / "privat",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // Neue_datei::privat sets the mode at creation only: 0600 for the new file above, while the
    // 0640 given since then survives this write.
    ASSERT_FALSE(atomar_schreiben(ordner / "privat", "y", Neue_datei::privat));
    EXPECT_EQ(fs::status(ordner / "privat").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// A full disk, made real with a file size limit: the write fails part-way.
// Runs in the death test's child process, which the limit must not outlive.
[[noreturn]] void schreibe_mit_grenze(const fs::path& ziel) {
    // SIGXFSZ ends the process by default; ignored, it lets the write beyond the limit fail with
    // an error that atomar_schreiben can return.
    std::signal(SIGXFSZ, SIG_IGN);
    // Soft and hard limit are 64 bytes, so 4096 bytes cannot be written in full.
    const rlimit grenze{64, 64};
    ::setrlimit(RLIMIT_FSIZE, &grenze);
    const auto fehler = atomar_schreiben(ziel, std::string(4096, 'x'));
    const bool gut =
        fehler && lies_datei(ziel) == "alter Inhalt" && nur_die_datei_im_ordner(ziel.parent_path());
    // The exit code carries the verdict to the parent process. std::exit does not unwind the
    // stack, so the caller's TempOrdner is not destroyed here.
    std::exit(gut ? 0 : 1);
}

// GoogleTest runs suites ending in DeathTest before the others.
TEST(AtomarSchreibenDeathTest, VollerDatentraegerLaesstAlteDateiStehen) {
    TempOrdner ordner;
    const auto ziel = ordner / "daten.abr";
    schreibe_datei(ziel, "alter Inhalt");
    EXPECT_EXIT(schreibe_mit_grenze(ziel), ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace bk
