// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// Saving a settlement when the disk or the process fails half-way.
#include "datei/abrdatei.hpp"

#include "../abbruch.hpp"
#include "../hilfen.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>

namespace bk {
namespace {

namespace fs = std::filesystem;
using test::lies_datei;
using test::TempOrdner;

const fs::path beispiel = fs::path(BK_BEISPIELE) / "beispiel.abr";

// Every field holds a long text, so that the file is about a megabyte and a write takes a while.
Arbeitsmappe grosse_mappe(char zeichen) {
    Arbeitsmappe mappe;
    for (const FeldId f : alle_felder())
        mappe.schreiben(f, std::string(2000, zeichen) + feld_text(f));
    return mappe;
}

std::vector<std::string> feldliste(const Arbeitsmappe& mappe) {
    std::vector<std::string> liste;
    for (const FeldId f : alle_felder())
        liste.push_back(mappe.lesen(f));
    return liste;
}

TEST(AbrDateiAbbruch, AltOderNeuNieGemischt) {
    TempOrdner ordner;
    const auto datei = ordner / "abrechnung.abr";
    const Arbeitsmappe versionen[] = {grosse_mappe('a'), grosse_mappe('b')};
    test::beim_schreiben_toeten(
        datei, [&](int version) { return !abr_speichern(versionen[version], datei); }, 30);
}

// Runs in a child process with a mount namespace of its own: a file system of 64 KiB is mounted
// over `ordner`, the old settlement is put there and the rest of the space is used up.
int speichern_auf_vollem_datentraeger(const fs::path& ordner) {
    constexpr int nicht_moeglich = 77;
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", ordner.c_str(), "tmpfs", 0, "size=64k") != 0) {
        return nicht_moeglich;
    }
    const auto datei = ordner / "abrechnung.abr";
    Arbeitsmappe alt;
    if (abr_laden(alt, beispiel).fehler || abr_speichern(alt, datei)) return 2;
    {
        std::ofstream fueller(ordner / "fueller", std::ios::binary);
        const std::string block(4096, 'x');
        while (fueller.write(block.data(), static_cast<std::streamsize>(block.size()))) {
        }
    }

    const auto fehler = abr_speichern(grosse_mappe('n'), datei);
    if (!fehler) return 3;
    Arbeitsmappe geladen;
    if (lies_datei(datei) != lies_datei(beispiel) || abr_laden(geladen, datei).fehler) return 4;
    if (feldliste(geladen) != feldliste(alt)) return 5;
    int dateien = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(ordner))
        ++dateien;
    return dateien == 2 ? 0 : 6; // the settlement and the filler: no temporary file left
}

TEST(AbrDateiAbbruch, VollerDatentraegerLaesstDieAlteAbrechnung) {
    TempOrdner ordner;
    const int ergebnis = test::kind_abwarten(
        test::kind_starten([&] { return speichern_auf_vollem_datentraeger(ordner.pfad()); }));
    if (ergebnis == 77) GTEST_SKIP() << "Ein Dateisystem lässt sich hier nicht einhängen.";
    EXPECT_EQ(ergebnis, 0);
}

// A settlement names the tenants and their amounts: a new file is its owner's alone whatever
// the umask, an existing one keeps the rights its owner gave it.
TEST(AbrDateiRechte, NeueDateiNurFuerDenBesitzer) {
    TempOrdner ordner;
    Arbeitsmappe mappe;
    ASSERT_FALSE(abr_laden(mappe, beispiel).fehler);
    const mode_t maske = ::umask(0);
    const auto fehler = abr_speichern(mappe, ordner / "neu.abr");
    ::umask(maske);
    ASSERT_FALSE(fehler);
    EXPECT_EQ(fs::status(ordner / "neu.abr").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    fs::permissions(ordner / "neu.abr",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_FALSE(abr_speichern(mappe, ordner / "neu.abr"));
    EXPECT_EQ(fs::status(ordner / "neu.abr").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// The state of a loaded or saved file, and another program's change to it.
TEST(Dateistand, FremdeAenderungWirdErkannt) {
    TempOrdner ordner;
    const fs::path datei = ordner / "haus.abr";
    Arbeitsmappe mappe;
    ASSERT_FALSE(abr_laden(mappe, beispiel).fehler);
    ASSERT_FALSE(abr_speichern(mappe, datei));
    const Dateistand stand = gespeicherter_stand(mappe, datei);
    Arbeitsmappe wieder;
    EXPECT_EQ(abr_laden(wieder, datei).pruefsumme, stand.pruefsumme);
    EXPECT_FALSE(fremd_geaendert(stand, datei));
    // The same file under another name is the same file.
    fs::create_symlink(datei, ordner / "verweis.abr");
    test::schreibe_datei(datei, test::lies_datei(datei) + "x");
    EXPECT_TRUE(fremd_geaendert(stand, datei));
    EXPECT_TRUE(fremd_geaendert(stand, ordner / "verweis.abr"));
    EXPECT_FALSE(fremd_geaendert(stand, ordner / "andere.abr"));
    EXPECT_FALSE(fremd_geaendert(Dateistand{}, datei));
    fs::remove(datei);
    EXPECT_FALSE(fremd_geaendert(stand, datei)) << "nothing left to lose";
}

} // namespace
} // namespace bk
