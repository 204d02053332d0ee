// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "platform/schreibrechte.hpp"

#include "../hilfen.hpp"
#include "../ohne_root.hpp"

#include <gtest/gtest.h>

namespace bk {
namespace {

namespace fs = std::filesystem;

// Checks that ist_admin follows the write rights on the data and settings folders and not those on
// the program folder. Each case builds the three folders, sets their rights and asks in a child
// process without root rights; a second test covers folders that do not exist yet.
struct Fall {
    bool programmordner, daten, konfiguration;
    bool erwartet;
};

TEST(IstAdmin, FragtNachSchreibrechtenDortWoDieDatenLiegen) {
    const Fall faelle[] = {
        {true, false, true, false}, // the register lives in the data folder, wherever the program is
        {false, true, true, true},  // a system-wide installation
        {false, false, true, false},
        {true, true, false, false}, // the settings store cannot be written
    };
    for (const auto& f : faelle) {
        test::TempOrdner ordner;
        // Declared after ordner and so destroyed first: the folders are writable again before the
        // temporary folder is removed.
        test::Schreibrechte rechte;
        const Umgebung u{ordner / "programm" / "wohnumlagen", ordner / "config", ordner / "data", ""};
        for (const auto& [pfad, beschreibbar] :
             {std::pair{u.programmordner(), f.programmordner}, std::pair{u.daten, f.daten},
              std::pair{u.konfiguration, f.konfiguration}}) {
            fs::create_directories(pfad);
            rechte.setzen(pfad, beschreibbar);
        }
        SCOPED_TRACE(::testing::Message() << f.programmordner << f.daten << f.konfiguration);
        BK_OHNE_ROOT([&] { return ist_admin(u) == f.erwartet; });
    }
}

TEST(IstAdmin, FehlendeOrdnerZaehlenWennSieAnlegbarSind) {
    test::TempOrdner ordner;
    fs::create_directories(ordner / "programm");
    const Umgebung u{ordner / "programm" / "wohnumlagen", ordner / "neu" / "config", ordner / "neu" / "data",
                     ""};
    EXPECT_TRUE(ist_admin(u));
    // A file where the parent folder should be made blocks both folders, even for root, so no
    // child process is needed.
    test::schreibe_datei(ordner / "neu", "eine Datei");
    EXPECT_FALSE(ist_admin(u));
}

} // namespace
} // namespace bk
