// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// The tenant register when a writing process dies.
#include "mieter/mieterregister.hpp"

#include "mieter/mieterdaten.hpp"

#include "../abbruch.hpp"
#include "../datentraeger.hpp"
#include "../hilfen.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <sys/wait.h>

namespace bk {
namespace {

namespace fs = std::filesystem;
using test::TempOrdner;

TEST(MieterregisterAbbruch, AltOderNeuNieGemischt) {
    TempOrdner ordner;
    const fs::path programmordner = ordner / "programm";
    fs::create_directories(programmordner);
    Mieterregisterdatei reg({programmordner / "wohnumlagen", ordner / "config", ordner / "data", ""});
    for (int k = 0; k < 16; ++k) {
        const std::string abschnitt = "Mieter " + std::to_string(k);
        reg.ini_schreiben(abschnitt, "Name", "Mieterin Nr. " + std::to_string(k));
        reg.ini_schreiben(abschnitt, "Wohnung", std::to_string(k / 2) + ". Etage");
        reg.ini_schreiben(abschnitt, "m", "64,50");
    }
    const std::string namen[] = {std::string(200, 'a'), "Jürgen Weiß"};
    test::beim_schreiben_toeten(
        ordner / "data" / "Wohnumlagen" / "WU-Daten" / "betriebskosten.ini",
        [&](int version) {
            reg.ini_schreiben("Mieter 7", "Name", namen[version]);
            return reg.ini_lesen("Mieter 7", "Name") == namen[version];
        },
        30);
}

// Two running copies write different tenants at the same moment; none of the values is lost.
TEST(MieterregisterAbbruch, ZweiProzesseVerlierenNichtsVoneinander) {
    TempOrdner ordner;
    const Umgebung umgebung{ordner / "programm" / "wohnumlagen", ordner / "config", ordner / "data", ""};
    constexpr int runden = 5;
    const auto schreiber = [&](int erstes) {
        return test::kind_starten([&, erstes] {
            Mieterregisterdatei reg(umgebung);
            for (int r = 0; r < runden; ++r) {
                for (int k = erstes; k < 16; k += 2) {
                    reg.ini_schreiben("Mieter " + std::to_string(k), "Name" + std::to_string(r),
                                      std::to_string(k));
                }
            }
            return 0;
        });
    };
    const pid_t kinder[] = {schreiber(0), schreiber(1)};
    EXPECT_EQ(test::kind_abwarten(kinder[0]), 0);
    EXPECT_EQ(test::kind_abwarten(kinder[1]), 0);
    Mieterregisterdatei reg(umgebung);
    for (int k = 0; k < 16; ++k) {
        for (int r = 0; r < runden; ++r) {
            EXPECT_EQ(reg.ini_lesen("Mieter " + std::to_string(k), "Name" + std::to_string(r)),
                      std::to_string(k))
                << k << " " << r;
        }
    }
}

// Two lists of 16 tenants that differ in every value, long enough that a write takes a while.
Mieterliste register_version(char zeichen) {
    Mieterliste mieter;
    for (std::size_t k = 0; k < mieter.size(); ++k) {
        const std::string n = std::to_string(k);
        mieter[k] = {std::string(150, zeichen) + " Name " + n, std::string(80, zeichen) + " Wohnung " + n,
                     std::string(1, zeichen == 'a' ? '4' : '9') + n + ",50"};
    }
    return mieter;
}

// "Daten speichern" killed at any moment: the register holds the old list or the new one,
// never the names of one with the areas of the other; the next save leaves no temporary file.
TEST(MieterregisterAbbruch, DatenSpeichernIstAltOderNeu) {
    TempOrdner ordner;
    Mieterregisterdatei reg({ordner / "programm" / "wohnumlagen", ordner / "config", ordner / "data", ""});
    const Mieterliste versionen[] = {register_version('a'), register_version('b')};
    const fs::path datei = ordner / "data" / "Wohnumlagen" / "WU-Daten" / "betriebskosten.ini";
    test::beim_schreiben_toeten(
        datei, [&](int version) { return !mieter_schreiben(reg, versionen[version]); }, 30);
    const Mieterliste gelesen = mieter_lesen(reg);
    EXPECT_TRUE(gelesen == versionen[0] || gelesen == versionen[1]);
    // The next save removes what the killed ones left, also when it has nothing to change.
    ASSERT_FALSE(mieter_schreiben(reg, gelesen));
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(datei.parent_path()))
        namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    EXPECT_EQ(namen, (std::vector<std::string>{"betriebskosten.ini", "betriebskosten.ini.lock"}));
}

// Two running copies press "Daten speichern" at the same moment, again and again: whatever
// moment a third one reads, it finds one whole list.
TEST(MieterregisterAbbruch, ZweiProzesseSpeichernZugleich) {
    TempOrdner ordner;
    const Umgebung umgebung{ordner / "programm" / "wohnumlagen", ordner / "config", ordner / "data", ""};
    const Mieterliste versionen[] = {register_version('a'), register_version('b')};
    ASSERT_FALSE(Mieterregisterdatei(umgebung).werte_schreiben({}));
    const auto schreiber = [&](int version) {
        return test::kind_starten([&, version] {
            Mieterregisterdatei reg(umgebung);
            for (int n = 0; n < 25; ++n) {
                if (mieter_schreiben(reg, versionen[version])) return 1;
            }
            return 0;
        });
    };
    const pid_t kinder[] = {schreiber(0), schreiber(1)};
    Mieterregisterdatei reg(umgebung);
    int gelesen = 0;
    for (int laeuft = 2; laeuft > 0;) {
        const Mieterliste liste = mieter_lesen(reg);
        ASSERT_TRUE(liste == Mieterliste{} || liste == versionen[0] || liste == versionen[1]) << "a mix";
        ++gelesen;
        laeuft = 0;
        for (const pid_t kind : kinder) {
            if (::waitpid(kind, nullptr, WNOHANG) == 0) ++laeuft;
        }
    }
    const Mieterliste am_ende = mieter_lesen(reg);
    EXPECT_TRUE(am_ende == versionen[0] || am_ende == versionen[1]);
    EXPECT_GT(gelesen, 0);
}

// On a full disk "Daten speichern" fails as a whole, and says where and why.
TEST(MieterregisterAbbruch, VollerDatentraegerMeldetUndBehaeltDasAlte) {
    TempOrdner ordner;
    const Umgebung umgebung{ordner / "programm" / "wohnumlagen", ordner / "config", ordner / "data", ""};
    const fs::path datei = ordner / "data" / "Wohnumlagen" / "WU-Daten" / "betriebskosten.ini";
    Mieterliste alt;
    alt[0] = {"Alt", "EG", "50"};
    BK_MIT_DATENTRAEGER(
        ordner.pfad(), "size=64k",
        [&] {
            Mieterregisterdatei reg(umgebung);
            mieter_schreiben(reg, alt);
            test::datentraeger_fuellen(ordner.pfad());
        },
        [&] {
            Mieterregisterdatei reg(umgebung);
            const auto fehler = mieter_schreiben(reg, register_version('n'));
            if (!fehler || fehler->datei != datei ||
                fehler->grund !=
                    "Die Datei kann nicht geschrieben werden: Kein Platz mehr auf dem Datenträger")
                return 1;
            return mieter_lesen(reg) == alt ? 0 : 2;
        });
}

} // namespace
} // namespace bk
