// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "einstellungen/bankdaten.hpp"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace bk {
namespace {

// Checks which stored texts switch the bank details on, and that details survive being saved and
// read back. The tests hand the code an in-memory settings store instead of a real registry. A
// write goes both into a map, which later reads answer from, and into a log, so a save can be
// checked for its exact entries as well as for what reading returns.
const std::string bank = "HKEY_CURRENT_USER\\Software\\Wohnumlagen\\Bank\\";

// A settings store in memory that records every write.
class Protokollspeicher final : public Einstellungen {
public:
    std::map<std::string, std::string, std::less<>> werte;
    // Keeps call order and is not cleared between saves, so the exact comparison has to come
    // before a second save.
    std::vector<std::string> geschrieben;

    // A path without a value reads as an empty string, the same as a stored empty one.
    std::string reg_lesen(std::string_view pfad) override {
        const auto it = werte.find(pfad);
        return it == werte.end() ? std::string() : it->second;
    }
    bool reg_schreiben(std::string_view pfad, std::string_view wert, std::string_view typ) override {
        geschrieben.push_back(std::string(pfad) + "=" + std::string(wert) + " " + std::string(typ));
        werte[std::string(pfad)] = wert;
        return true;
    }
    bool reg_loeschen(std::string_view) override { return false; }
};

TEST(BankSchalter, NurWasAlsEinsGelesenWird) {
    // The cases fit rounding to a whole number with halves going to the even one: "0,6" gives 1,
    // but "0,5" gives 0 and "1,5" gives 2.
    const std::pair<const char*, bool> faelle[] = {
        {"1", true},    {" 1", true},  {"01", true},  {"1,4", true}, {"0,6", true},
        {"1.4", true},  {"0", false},  {"", false},   {"2", false},  {"1,5", false},
        {"0,5", false}, {"-1", false}, {"ja", false}, {"3", false},  {"11", false},
    };
    for (const auto& [wert, gesetzt] : faelle)
        EXPECT_EQ(bank_schalter(wert), gesetzt) << '"' << wert << '"';
}

TEST(Bankdaten, SpeichernUndLesen) {
    Protokollspeicher speicher;
    EXPECT_EQ(bank_lesen(speicher), Bankangaben{});

    const Bankangaben angaben{{"DE02 1203 0000 0000 2020 51", "BYLADEM1001", "Sparkasse Süd", "E. Vermieter"},
                              true};
    bank_speichern(speicher, angaben);
    EXPECT_EQ(speicher.geschrieben, (std::vector<std::string>{
                                        bank + "Konto-Nr=DE02 1203 0000 0000 2020 51 REG_SZ",
                                        bank + "BLZ=BYLADEM1001 REG_SZ",
                                        bank + "BankName=Sparkasse Süd REG_SZ",
                                        bank + "KontoInhaber=E. Vermieter REG_SZ",
                                        bank + "Visible=1 REG_SZ",
                                    }));
    EXPECT_EQ(bank_lesen(speicher), angaben);

    // Saving empty details must overwrite the earlier values, or the last read would still return
    // the old account.
    bank_speichern(speicher, {{"", "", "", ""}, false});
    EXPECT_EQ(speicher.werte[bank + "Visible"], "0");
    EXPECT_EQ(bank_lesen(speicher), Bankangaben{});
}

} // namespace
} // namespace bk
