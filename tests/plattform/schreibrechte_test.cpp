// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "plattform/schreibrechte.hpp"

#include "../hilfen.hpp"
#include "../ohne_root.hpp"

#include <gtest/gtest.h>

namespace bk {
namespace {

namespace fs = std::filesystem;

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
    test::schreibe_datei(ordner / "neu", "eine Datei");
    EXPECT_FALSE(ist_admin(u));
}

// The warning names each folder that cannot be written and says what to do on Linux: make
// one's own folder writable, take over a folder of another user, move a file out of the way.
TEST(Schreibrechte, HinweisNenntOrdnerUndAbhilfe) {
    test::TempOrdner ordner;
    test::Schreibrechte rechte;
    rechte.setzen(ordner.pfad(), true);
    const Umgebung u{ordner / "programm" / "betriebskosten", ordner / "config", ordner / "data", ""};
    const fs::path einstellungen = u.konfiguration / "Wohnumlagen";
    EXPECT_EQ(schreibrechte_hinweis(u), std::nullopt);

    // The folder is the user's own, but read-only.
    BK_OHNE_ROOT([&] {
        fs::create_directories(einstellungen);
        fs::permissions(einstellungen, fs::perms::owner_read | fs::perms::owner_exec);
        const std::string text = schreibrechte_hinweis(u).value_or("");
        fs::permissions(einstellungen, fs::perms::owner_all);
        return text.find("Einstellungen: " + einstellungen.string() + "\n") != std::string::npos &&
               text.find("chmod u+rwx '" + einstellungen.string() + "'") != std::string::npos &&
               text.find("Mieterverzeichnis") == std::string::npos &&
               text.find("Windows") == std::string::npos;
    });

    // A file where the data folder should be.
    test::schreibe_datei(u.daten, "");
    const std::string text = schreibrechte_hinweis(u).value_or("");
    EXPECT_NE(text.find("Mieterverzeichnis: " + registerordner(u).string()), std::string::npos) << text;
    EXPECT_NE(text.find("„" + u.daten.string() + "“ ist eine Datei"), std::string::npos) << text;
}

TEST(Schreibrechte, OrdnerEinesAnderenBenutzers) {
    if (::geteuid() != 0) GTEST_SKIP() << "Nur root kann einen Ordner anlegen, der einem anderen gehört.";
    test::TempOrdner ordner;
    const Umgebung u{ordner / "programm" / "betriebskosten", ordner / "config", ordner / "data", ""};
    fs::create_directories(u.konfiguration / "Wohnumlagen");
    fs::create_directories(registerordner(u));
    // root's folders are another user's for "nobody".
    BK_OHNE_ROOT([&] {
        const std::string text = schreibrechte_hinweis(u).value_or("");
        return text.find("sudo chown \"$USER\" '" + (u.konfiguration / "Wohnumlagen").string() + "'") !=
               std::string::npos;
    });
}

} // namespace
} // namespace bk
