// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// The settings store when a writing process dies, and when two processes write at once.
#include "einstellungen/einstellungsspeicher.hpp"

#include "einstellungen/bankdaten.hpp"
#include "einstellungen/objekt.hpp"

#include "../abbruch.hpp"
#include "../datentraeger.hpp"
#include "../hilfen.hpp"

#include <gtest/gtest.h>

#include <regex>

namespace bk {
namespace {

namespace fs = std::filesystem;
using test::TempOrdner;

const std::string wu = "HKEY_CURRENT_USER\\Software\\Wohnumlagen\\";

// A store with the settings of a running installation.
struct Speicher {
    TempOrdner ordner;
    fs::path datei = ordner / "Wohnumlagen" / "registry.reg";

    Speicher() {
        Einstellungsspeicher reg(datei);
        reg.reg_schreiben(wu + "Bank\\Konto-Nr", "DE12 3456 7890", "REG_SZ");
        reg.reg_schreiben(wu + "Bank\\Visible", "1", "REG_SZ");
        reg.reg_schreiben(wu + "Objekt\\", "Am Quittenhang 7", "REG_SZ");
    }
};

TEST(EinstellungsspeicherAbbruch, AltOderNeuNieGemischt) {
    Speicher s;
    Einstellungsspeicher reg(s.datei);
    // Long values make the writes long, so that the kills land inside them.
    const std::string pfade[] = {"/home/a/" + std::string(300'000, 'a') + ".abr",
                                 "/home/b/" + std::string(300'000, 'b') + ".abr"};
    test::beim_schreiben_toeten(
        s.datei, [&](int version) { return reg.reg_schreiben(wu + "datei\\", pfade[version], "REG_SZ"); },
        30);
    EXPECT_FALSE(fs::exists(s.datei.string() + ".bak"));
}

// Each writer stores its own numbered values, many times. Whatever moment the reader catches,
// the store is whole: the value is one of the written ones and the other settings are there.
TEST(EinstellungsspeicherAbbruch, ZweiProzesseSchreibenZugleich) {
    Speicher s;
    constexpr int schreibvorgaenge = 150;
    const auto schreiber = [&](const std::string& name) {
        return test::kind_starten([&, name] {
            Einstellungsspeicher reg(s.datei);
            for (int n = 0; n < schreibvorgaenge; ++n) {
                if (!reg.reg_schreiben(wu + "Bank\\BankName", name + " " + std::to_string(n), "REG_SZ"))
                    return 1;
            }
            return 0;
        });
    };
    const pid_t kinder[] = {schreiber("Erste Kasse"), schreiber("Zweite Bank")};
    int ergebnisse[] = {-1, -1};
    const auto laufen_noch = [&] {
        bool laeuft = false;
        for (int i = 0; i < 2; ++i) {
            int status = 0;
            if (ergebnisse[i] != -1) continue;
            if (::waitpid(kinder[i], &status, WNOHANG) == kinder[i]) {
                ergebnisse[i] = WIFEXITED(status) ? WEXITSTATUS(status) : 99;
            } else {
                laeuft = true;
            }
        }
        return laeuft;
    };

    const std::regex geschrieben("(Erste Kasse|Zweite Bank) [0-9]+");
    Einstellungsspeicher reg(s.datei);
    do {
        const std::string wert = reg.reg_lesen(wu + "Bank\\BankName");
        ASSERT_TRUE(wert.empty() || std::regex_match(wert, geschrieben)) << wert;
        ASSERT_EQ(reg.reg_lesen(wu + "Bank\\Konto-Nr"), "DE12 3456 7890");
        ASSERT_EQ(reg.reg_lesen(wu + "Objekt\\"), "Am Quittenhang 7");
    } while (laufen_noch());
    EXPECT_EQ(ergebnisse[0], 0);
    EXPECT_EQ(ergebnisse[1], 0);
    EXPECT_TRUE(std::regex_match(reg.reg_lesen(wu + "Bank\\BankName"), geschrieben));
    EXPECT_FALSE(fs::exists(s.datei.string() + ".bak")) << "no writer may ever have seen a damaged store";
}

// Two running copies change different settings at the same moment: each change reads the
// store, changes it and writes it back, and none may write over the other's change.
TEST(EinstellungsspeicherAbbruch, ZweiProzesseVerlierenNichtsVoneinander) {
    Speicher s;
    constexpr int schreibvorgaenge = 60;
    const auto schreiber = [&](char wer) {
        return test::kind_starten([&, wer] {
            Einstellungsspeicher reg(s.datei);
            for (int n = 0; n < schreibvorgaenge; ++n) {
                if (!reg.reg_schreiben(wu + "Test\\" + wer + std::to_string(n), std::to_string(n), "REG_SZ"))
                    return 1;
            }
            return 0;
        });
    };
    const pid_t kinder[] = {schreiber('a'), schreiber('b')};
    EXPECT_EQ(test::kind_abwarten(kinder[0]), 0);
    EXPECT_EQ(test::kind_abwarten(kinder[1]), 0);
    Einstellungsspeicher reg(s.datei);
    for (const char wer : {'a', 'b'}) {
        for (int n = 0; n < schreibvorgaenge; ++n) {
            EXPECT_EQ(reg.reg_lesen(wu + "Test\\" + wer + std::to_string(n)), std::to_string(n)) << wer << n;
        }
    }
}

// "Speichern" of the bank details on a full disk: one change, so the store keeps every old
// value and the caller learns the file and the reason. The same for the object's address.
TEST(EinstellungsspeicherAbbruch, VollerDatentraegerBehaeltDieAltenWerte) {
    TempOrdner ordner;
    const fs::path datei = ordner / "Wohnumlagen" / "registry.reg";
    const Bankangaben alt{{"DE12 3456 7890", "BYLADEM1001", "Alt", "Erna Alt"}, true};
    BK_MIT_DATENTRAEGER(
        ordner.pfad(), "size=64k",
        [&] {
            Einstellungsspeicher reg(datei);
            bank_speichern(reg, alt);
            Objekt(reg).adresse_setzen("Am Quittenhang 7");
            test::datentraeger_fuellen(ordner.pfad());
        },
        [&] {
            Einstellungsspeicher reg(datei);
            const std::string vorher = test::lies_datei(datei);
            const auto fehler =
                bank_speichern(reg, {{std::string(100'000, '1'), "BIC", "Neu", "Erna Neu"}, false});
            if (!fehler || fehler->datei != datei ||
                fehler->grund !=
                    "Die Datei kann nicht geschrieben werden: Kein Platz mehr auf dem Datenträger")
                return 1;
            if (test::lies_datei(datei) != vorher || !(bank_lesen(reg) == alt)) return 2;
            Objekt objekt(reg);
            if (!objekt.adresse_setzen(std::string(100'000, 'x'))) return 3;
            if (objekt.adresse() != "Am Quittenhang 7") return 4;
            return Objekt(reg).adresse() == "Am Quittenhang 7" ? 0 : 5;
        });
}

} // namespace
} // namespace bk
