// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// The one file writer against what a real system throws at it: full and read-only disks,
// folders of other users, links planted by them, targets that are no files, writers that
// were killed.
#include "plattform/dateisystem.hpp"

#include "../abbruch.hpp"
#include "../datentraeger.hpp"
#include "../hilfen.hpp"
#include "../ohne_root.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bk {
namespace {

namespace fs = std::filesystem;
using test::lies_datei;
using test::schreibe_datei;
using test::TempOrdner;

constexpr uid_t niemand = 65534;

std::vector<std::string> namen_im_ordner(const fs::path& ordner) {
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(ordner))
        namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    return namen;
}

mode_t rechte(const fs::path& pfad) {
    struct stat st {};
    ::lstat(pfad.c_str(), &st);
    return st.st_mode & 07777;
}

// ---- Reasons in German -------------------------------------------------------------------

TEST(Systemgrund, DeutschStattEnglisch) {
    const std::pair<int, std::string> faelle[] = {
        {ENOSPC, "Kein Platz mehr auf dem Datenträger"},
        {EROFS, "Schreibgeschütztes Dateisystem"},
        {EACCES, "Keine Berechtigung"},
        {EPERM, "Keine Berechtigung"},
        {ENOTDIR, "Ein Teil des Pfades ist kein Ordner"},
    };
    for (const auto& [nummer, text] : faelle)
        EXPECT_EQ(systemgrund(nummer), text) << nummer;
    // Never the C library's English text, whatever the number.
    for (int nummer = 1; nummer < 134; ++nummer)
        EXPECT_NE(systemgrund(nummer), std::strerror(nummer)) << nummer;
}

// Each fault as the system really makes it, in a child process: the file keeps its old
// content, nothing is left behind, and the reason is the system's, in German.
struct Datentraegerfall {
    const char* name;
    std::string optionen;
    bool fuellen;
    std::string grund;
};

TEST(AtomarSchreibenFehler, VollUndSchreibgeschuetztMitDeutschemGrund) {
    const Datentraegerfall faelle[] = {
        {"voll", "size=64k", true,
         "Die Datei kann nicht geschrieben werden: Kein Platz mehr auf dem Datenträger"},
        {"schreibgeschützt", "size=64k,ro", false,
         "Die Datei kann nicht ersetzt werden: Schreibgeschütztes Dateisystem"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        TempOrdner ordner;
        const fs::path ziel = ordner / "daten.abr";
        BK_MIT_DATENTRAEGER(
            ordner.pfad(), fall.optionen,
            [&] {
                schreibe_datei(ziel, "alt");
                if (fall.fuellen) test::datentraeger_fuellen(ordner.pfad());
            },
            [&] {
                const auto fehler = atomar_schreiben(ziel, std::string(200'000, 'n'), Neue_datei::privat);
                if (!fehler || fehler->grund != fall.grund || fehler->datei != ziel) return 1;
                if (lies_datei(ziel) != "alt") return 2;
                const auto namen = namen_im_ordner(ordner.pfad());
                return namen.size() == (fall.fuellen ? 2U : 1U) ? 0 : 3;
            });
    }
}

TEST(AtomarSchreibenFehler, FremderOrdnerOhneRechte) {
    if (::geteuid() != 0) GTEST_SKIP() << "Braucht root, um als anderer Benutzer zu schreiben.";
    TempOrdner ordner;
    ::chmod(ordner.pfad().c_str(), 0755);
    BK_OHNE_ROOT([&] {
        const auto fehler = atomar_schreiben(ordner / "daten.abr", "x");
        return fehler &&
               fehler->grund == "Die Datei kann in diesem Ordner nicht angelegt werden: Keine Berechtigung";
    });
}

// ---- Links that another user planted -------------------------------------------------------

// A world-writable folder with the sticky bit, as /tmp, in which the user "nobody" has put a
// link to a file of root's. Root's save must not replace that file.
struct OeffentlicherOrdner {
    TempOrdner basis;
    fs::path oeffentlich = basis / "tmp";
    fs::path opfer = basis / "opfer.txt";

    OeffentlicherOrdner() {
        fs::create_directory(oeffentlich);
        ::chmod(basis.pfad().c_str(), 0755);
        ::chmod(oeffentlich.c_str(), 01777);
        schreibe_datei(opfer, "gehört root");
    }
    // Makes `ziel` a link as the user "nobody"; false when that cannot be done here.
    bool link_von_niemand(const fs::path& link, const fs::path& ziel) const {
        const auto angelegt = test::ohne_root([&] { return ::symlink(ziel.c_str(), link.c_str()) == 0; });
        return angelegt.value_or(false);
    }
};

TEST(AtomarSchreibenVerknuepfung, FremdeVerknuepfungImOeffentlichenOrdnerWirdNichtVerfolgt) {
    if (::geteuid() != 0) GTEST_SKIP() << "Braucht root, um als anderer Benutzer eine Verknüpfung anzulegen.";
    OeffentlicherOrdner o;
    const fs::path falle = o.oeffentlich / "abrechnung.abr";
    ASSERT_TRUE(o.link_von_niemand(falle, o.opfer));

    const auto fehler = atomar_schreiben(falle, "Abrechnung", Neue_datei::privat);
    ASSERT_TRUE(fehler);
    EXPECT_NE(fehler->grund.find("Verknüpfung, die ein anderer Benutzer"), std::string::npos)
        << fehler->grund;
    EXPECT_EQ(lies_datei(o.opfer), "gehört root");
    EXPECT_TRUE(fs::is_symlink(falle));
    EXPECT_EQ(namen_im_ordner(o.oeffentlich), std::vector<std::string>{"abrechnung.abr"});

    // A link to a link: the second hop is the other user's.
    const fs::path eigen = o.oeffentlich / "eigen.abr";
    fs::create_symlink(falle, eigen);
    EXPECT_TRUE(atomar_schreiben(eigen, "x"));
    EXPECT_EQ(lies_datei(o.opfer), "gehört root");
}

// The same folder: a link of the user running the program is followed as ever, and so is
// another user's link in a folder nobody else can write.
TEST(AtomarSchreibenVerknuepfung, EigeneUndSichereVerknuepfungenWerdenVerfolgt) {
    if (::geteuid() != 0) GTEST_SKIP() << "Braucht root, um als anderer Benutzer eine Verknüpfung anzulegen.";
    OeffentlicherOrdner o;
    fs::create_symlink(o.opfer, o.oeffentlich / "meins.abr");
    ASSERT_FALSE(atomar_schreiben(o.oeffentlich / "meins.abr", "neu"));
    EXPECT_EQ(lies_datei(o.opfer), "neu");
    EXPECT_TRUE(fs::is_symlink(o.oeffentlich / "meins.abr"));

    // In root's own folder (0755) a link that "nobody" owns could only have come from root.
    const fs::path privat = o.basis / "privat";
    fs::create_directory(privat);
    ::chmod(privat.c_str(), 0777);
    ASSERT_TRUE(o.link_von_niemand(privat / "verweis.abr", o.opfer));
    ::chmod(privat.c_str(), 0755);
    ASSERT_FALSE(atomar_schreiben(privat / "verweis.abr", "über den Verweis"));
    EXPECT_EQ(lies_datei(o.opfer), "über den Verweis");
}

// A planted "<file>.lock" link made the lock create a file where it pointed.
TEST(DateisperreVerknuepfung, GepflanzteSperrdateiLegtNichtsAn) {
    if (::geteuid() != 0) GTEST_SKIP() << "Braucht root, um als anderer Benutzer eine Verknüpfung anzulegen.";
    OeffentlicherOrdner o;
    const fs::path ziel = o.basis / "neu-angelegt";
    ASSERT_TRUE(o.link_von_niemand(o.oeffentlich / "registry.reg.lock", ziel));
    { const Dateisperre sperre(o.oeffentlich / "registry.reg"); }
    EXPECT_FALSE(fs::exists(fs::symlink_status(ziel)));
    // Also not for a lock that is a link of the user's own.
    fs::create_symlink(ziel, o.basis / "eigen.lock");
    { const Dateisperre sperre(o.basis / "eigen"); }
    EXPECT_FALSE(fs::exists(fs::symlink_status(ziel)));
}

// A folder on the way that "nobody" made a link in a folder others can write to (without the
// sticky bit, and with it, as /tmp): the settlement must not land in the folder it points to,
// whichever way the path reaches the link, and no folder or lock is made there either.
TEST(AtomarSchreibenVerknuepfung, FremderOrdnerverweisAufDemWegWirdNichtVerfolgt) {
    if (::geteuid() != 0) GTEST_SKIP() << "Braucht root, um als anderer Benutzer eine Verknüpfung anzulegen.";
    for (const mode_t bits : {0777, 01777}) {
        OeffentlicherOrdner o;
        ::chmod(o.oeffentlich.c_str(), bits);
        const fs::path opferordner = o.basis / "opferordner";
        fs::create_directories(opferordner / "2025");
        const fs::path falle = o.oeffentlich / "abrordner";
        ASSERT_TRUE(o.link_von_niemand(falle, opferordner));
        fs::create_symlink(falle, o.basis / "meins");               // root's link to the planted one
        fs::create_symlink(falle / "x.abr", o.basis / "datei.abr"); // root's link into it
        fs::create_symlink("tmp/abrordner", o.basis / "relativ");   // the same, relative
        const std::vector<fs::path> ziele = {falle / "2025.abr",
                                             falle / "2025" / "2025.abr",
                                             o.oeffentlich / "." / "abrordner" / "x.abr",
                                             o.basis / "meins" / "x.abr",
                                             o.basis / "relativ" / "2025" / "x.abr",
                                             o.basis / "datei.abr"};
        for (const fs::path& ziel : ziele) {
            const auto fehler = atomar_schreiben(ziel, "Abrechnung", Neue_datei::privat);
            ASSERT_TRUE(fehler) << ziel;
            EXPECT_NE(fehler->grund.find("abrordner“ ist eine Verknüpfung, die ein anderer Benutzer"),
                      std::string::npos)
                << ziel << ": " << fehler->grund;
            { const Dateisperre sperre(ziel); }
        }
        EXPECT_TRUE(ordner_anlegen(falle / "neu"));
        EXPECT_EQ(namen_im_ordner(opferordner), std::vector<std::string>{"2025"});
        EXPECT_TRUE(fs::is_empty(opferordner / "2025"));

        // In root's own folder (0755) the link that "nobody" owns could only have come from root.
        const fs::path privat = o.basis / "privat";
        fs::create_directory(privat);
        ::chmod(privat.c_str(), 0777);
        ASSERT_TRUE(o.link_von_niemand(privat / "ordner", opferordner));
        ::chmod(privat.c_str(), 0755);
        EXPECT_FALSE(atomar_schreiben(privat / "ordner" / "2025" / "x.abr", "über den Verweis"));
        EXPECT_EQ(lies_datei(opferordner / "2025" / "x.abr"), "über den Verweis");
    }
}

// ---- Targets that are no regular file -------------------------------------------------------

TEST(AtomarSchreibenZiel, NurGewoehnlicheDateienWerdenErsetzt) {
    TempOrdner ordner;
    ASSERT_EQ(::mkfifo((ordner / "fifo.abr").c_str(), 0600), 0);
    fs::create_symlink("/dev/null", ordner / "geraet.abr");
    fs::create_directory(ordner / "ordner.abr");
    const std::pair<const char*, const char*> faelle[] = {
        {"fifo.abr", "eine benannte Pipe (FIFO)"},
        {"geraet.abr", "ein Gerät"},
        {"ordner.abr", "ein Ordner"},
    };
    for (const auto& [name, art] : faelle) {
        const fs::path ziel = ordner / name;
        const auto fehler = atomar_schreiben(ziel, "Abrechnung");
        ASSERT_TRUE(fehler) << name;
        EXPECT_EQ(fehler->grund, "„" + ziel.string() + "“ ist keine gewöhnliche Datei, sondern " + art);
    }
    EXPECT_TRUE(fs::is_fifo(ordner / "fifo.abr"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_TRUE(fs::is_symlink(ordner / "geraet.abr"));
    EXPECT_TRUE(fs::is_directory(ordner / "ordner.abr"));
    EXPECT_EQ(namen_im_ordner(ordner.pfad()),
              (std::vector<std::string>{"fifo.abr", "geraet.abr", "ordner.abr"}));
}

// ---- What killed writers leave ---------------------------------------------------------------

TEST(AtomarSchreibenReste, NaechsterSchreibvorgangRaeumtAuf) {
    TempOrdner ordner;
    const fs::path ziel = ordner / "abrechnung.abr";
    schreibe_datei(ziel, "alt");
    for (const char* name : {".abrechnung.abr.Ab12Cd", ".abrechnung.abr.zz99ZZ", ".andere.abr.Ab12Cd",
                             ".abrechnung.abr.Ab12C", "abrechnung.abr.Ab12Cd"})
        schreibe_datei(ordner / name, "Mieterdaten");
    // A writer still at work holds its file locked.
    schreibe_datei(ordner / ".abrechnung.abr.LaeUft", "halb");
    const int laeuft = ::open((ordner / ".abrechnung.abr.LaeUft").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(laeuft, LOCK_EX), 0);

    ASSERT_FALSE(atomar_schreiben(ziel, "neu"));
    ::close(laeuft);
    EXPECT_EQ(lies_datei(ziel), "neu");
    EXPECT_EQ(namen_im_ordner(ordner.pfad()),
              (std::vector<std::string>{".abrechnung.abr.Ab12C", ".abrechnung.abr.LaeUft",
                                        ".andere.abr.Ab12Cd", "abrechnung.abr", "abrechnung.abr.Ab12Cd"}));
}

TEST(AtomarSchreibenReste, FremdeZwischendateienBleiben) {
    if (::geteuid() != 0) GTEST_SKIP() << "Braucht root, um eine Datei einem anderen Benutzer zu geben.";
    TempOrdner ordner;
    const fs::path fremd = ordner / ".abrechnung.abr.Ab12Cd";
    schreibe_datei(fremd, "gehört niemand");
    ASSERT_EQ(::chown(fremd.c_str(), niemand, niemand), 0);
    ASSERT_FALSE(atomar_schreiben(ordner / "abrechnung.abr", "neu"));
    EXPECT_EQ(lies_datei(fremd), "gehört niemand");
}

// Writers killed at random moments leave temporary files that nobody else may read; the next
// write into the folder removes them.
TEST(AtomarSchreibenReste, NachAbbruechenBleibtNachDemNaechstenSchreibenNichts) {
    TempOrdner ordner;
    const fs::path ziel = ordner / "abrechnung.abr";
    const std::string versionen[] = {std::string(1 << 20, 'a'), std::string(1 << 20, 'b')};
    const mode_t maske = ::umask(0);
    schreibe_datei(ziel, "x");
    ::chmod(ziel.c_str(), 0644);
    std::vector<std::pair<mode_t, std::size_t>> reste;
    test::beim_schreiben_toeten(
        ziel, [&](int version) { return !atomar_schreiben(ziel, versionen[version]); }, 25,
        [&] {
            for (const auto& name : namen_im_ordner(ordner.pfad())) {
                if (name.starts_with(".abrechnung.abr."))
                    reste.emplace_back(rechte(ordner / name), fs::file_size(ordner / name));
            }
        });
    ::umask(maske);
    for (const auto& [modus, groesse] : reste) {
        // 0600 until the file is complete; only then does it take the target's rights.
        EXPECT_TRUE(modus == 0600 || (modus == 0644 && groesse == versionen[0].size())) << std::oct << modus;
    }
    ASSERT_FALSE(atomar_schreiben(ziel, "zuletzt"));
    EXPECT_EQ(namen_im_ordner(ordner.pfad()), std::vector<std::string>{"abrechnung.abr"});
    EXPECT_EQ(rechte(ziel), 0644U);
}

// ---- Rights of what the program creates -------------------------------------------------------

TEST(Rechte, NeueOrdnerUndPrivateDateienWasAuchImmerDieUmaskSagt) {
    TempOrdner ordner;
    const mode_t alt = ::umask(0);
    const auto f1 = ordner_anlegen(ordner / "config" / "Wohnumlagen");
    const auto f2 =
        atomar_schreiben(ordner / "config" / "Wohnumlagen" / "registry.reg", "x", Neue_datei::privat);
    ::umask(alt);
    ASSERT_FALSE(f1);
    ASSERT_FALSE(f2);
    EXPECT_EQ(rechte(ordner / "config"), 0700U);
    EXPECT_EQ(rechte(ordner / "config" / "Wohnumlagen"), 0700U);
    EXPECT_EQ(rechte(ordner / "config" / "Wohnumlagen" / "registry.reg"), 0600U);

    // A folder that is there keeps its rights.
    ::chmod((ordner / "config").c_str(), 0755);
    ASSERT_FALSE(ordner_anlegen(ordner / "config" / "Wohnumlagen" / "WU-Daten"));
    EXPECT_EQ(rechte(ordner / "config"), 0755U);

    schreibe_datei(ordner / "da", "x");
    const auto fehler = ordner_anlegen(ordner / "da" / "drin");
    ASSERT_TRUE(fehler);
    EXPECT_EQ(fehler->grund, "Der Ordner kann nicht angelegt werden: Ein Teil des Pfades ist kein Ordner");
    EXPECT_EQ(fehler->datei, ordner / "da" / "drin");
}

// A file replaced by root's save keeps its rights only when it is root's own; one that "nobody"
// planted 0666 in a shared folder would leave the settlement open to everyone: it becomes 0600.
TEST(Rechte, ErsetzteDateiBehaeltNurEigeneRechte) {
    if (::geteuid() != 0) GTEST_SKIP() << "Braucht root, um eine Datei einem anderen Benutzer zu geben.";
    struct Fall {
        uid_t besitzer;
        mode_t vorher, nachher;
    };
    const Fall faelle[] = {{0, 0644, 0644},       {0, 0666, 0666},       {0, 0640, 0640},
                           {niemand, 0666, 0600}, {niemand, 0644, 0600}, {niemand, 0600, 0600}};
    TempOrdner ordner;
    ::chmod(ordner.pfad().c_str(), 01777);
    for (const Fall& fall : faelle) {
        for (const Neue_datei art : {Neue_datei::ueblich, Neue_datei::privat}) {
            const fs::path datei = ordner / "abrechnung.abr";
            schreibe_datei(datei, "alt");
            ASSERT_EQ(::chown(datei.c_str(), fall.besitzer, fall.besitzer), 0);
            ASSERT_EQ(::chmod(datei.c_str(), fall.vorher), 0);
            ASSERT_FALSE(atomar_schreiben(datei, "neu", art));
            EXPECT_EQ(rechte(datei), fall.nachher) << fall.besitzer << " " << std::oct << fall.vorher;
            EXPECT_EQ(lies_datei(datei), "neu");
        }
    }
}

} // namespace
} // namespace bk
