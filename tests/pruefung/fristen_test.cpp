// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// Deadlines and dates.
#include "regelfall.hpp"

#include "datei/abrdatei.hpp"
#include "modell/berechnung.hpp"
#include "modell/feldtabelle.hpp"
#include "pruefung/pruefung.hpp"
#include "zahlen/dezimal.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace bk {
namespace {

using namespace std::chrono;
using test::beispiel;
using test::mit_schwere;

// The table below reads this string while it is being built at program start. Objects at namespace
// scope are initialised from top to bottom within one file, so the string is ready by then;
// defined in another file, it would have no such guarantee.
const std::string frist = "Die Abrechnung muss den Mietern bis 31.12.2026 zugehen (§ 556 Abs. 3 BGB).";

const test::Regelfall regelfaelle[] = {
    {"Frist als Hinweis",
     {},
     "01.03.2026",
     {"Hinweis daten(16) " + frist + "\n"},
     {"Fehler", "Warnung daten"},
     0},
    {"31 Tage vor der Frist noch Hinweis", {}, "30.11.2026", {"Hinweis daten(16) " + frist + "\n"}, {}, 0},
    {"30 Tage vor der Frist Warnung",
     {},
     "01.12.2026",
     {"Warnung daten(16) " + frist + " Es bleiben noch 30 Tage.\n"},
     {"Hinweis daten(16)"},
     0},
    {"am letzten Tag Warnung",
     {},
     "31.12.2026",
     {"Warnung daten(16) " + frist + " Heute ist der letzte Tag.\n"},
     {},
     0},
    {"nach der Frist Fehler",
     {},
     "01.01.2027",
     {"Fehler daten(16) Die Frist ist abgelaufen: die Abrechnung musste den Mietern bis 31.12.2026 zugehen "
      "(§ 556 Abs. 3 BGB)."},
     {"Warnung daten(16)", "Hinweis daten(16)"},
     1},
    {"Frist eines Wirtschaftsjahrs, zweistellige Jahre",
     {"daten(16)=1.7.24 - 30.6.25"},
     "01.07.2026",
     {"Fehler daten(16) Die Frist ist abgelaufen: die Abrechnung musste den Mietern bis 30.06.2026"},
     {},
     1},
    {"länger als 12 Monate",
     {"daten(16)=01.01.2025 - 01.01.2026"},
     "01.03.2026",
     {"Fehler daten(16) Der Abrechnungszeitraum ist länger als 12 Monate"},
     {},
     1},
    {"Zeitraum nicht lesbar",
     {"daten(16)=Jahr 2025"},
     "01.03.2026",
     {"Fehler daten(16) Der Abrechnungszeitraum „Jahr 2025“ ist nicht lesbar"},
     {"Hinweis daten(16)"},
     1},
    {"Zeitraum fehlt",
     {"daten(16)="},
     "01.03.2026",
     {"Fehler daten(16) Der Abrechnungszeitraum fehlt"},
     {},
     1},
    {"Zahlungsziel vorbei",
     {"daten(18)=28.02.2026"},
     "01.03.2026",
     {"Warnung daten(18) Das Zahlungsziel 28.02.2026 liegt vor dem heutigen Tag (01.03.2026)"},
     {},
     0},
    {"Zahlungsziel heute, oder kein Datum", {"daten(18)=01.03.2026"}, "01.03.2026", {}, {"daten(18)"}, 0},
    {"Einzug kein Datum",
     {"einzug(5)=31.02.2025", "auszug(4)=abc", "einzug(3)=01.06.2024"},
     "01.03.2026",
     {"Fehler einzug(5) „Lea Marquardt“: Einzug „31.02.2025“ ist kein Datum; bitte TT.MM.JJJJ. Die Monate "
      "des "
      "Blatts lassen sich daraus nicht berechnen.\n",
      "Fehler auszug(4) „Bernd und Ute Feldmann“: Auszug „abc“ ist kein Datum",
      "Fehler einzug(3) „Wilma Tannhauser“: Einzug 01.06.2024 liegt nicht im Zeitraum 01.01.2025 - "
      "31.12.2025."},
     {},
     1},
    {"zwei Mietzeiten einer Wohnung überschneiden sich",
     {"auszug(3)=30.06.2025", "mieter1(9)=Neue Mieterin", "Bez(9)=1. OG rechts", "einzug(9)=01.06.2025"},
     "01.03.2026",
     {"Fehler einzug(9),auszug(3) Die Mietzeiten von „Wilma Tannhauser“ und „Neue Mieterin“ in der Wohnung "
      "„1. OG rechts“ überschneiden sich. Diese Tage werden beiden Mietern berechnet.\n"},
     {},
     1},
    // The IBAN as typed, each reason named; an old account number is not checked.
};

TEST(PruefungFristen, JeRegel) {
    test::regelfaelle_pruefen(regelfaelle);
}

// Blanks around the dates and the dash do not matter, and two-digit years fall in this century. A
// bare year stands for its whole calendar year, but a single date is no period.
TEST(Pruefung, DatumUndZeitraumLesen) {
    struct Fall {
        std::string_view text;
        std::optional<std::string> von, bis;
    };
    const Fall faelle[] = {
        {"01.01.2025 - 31.12.2025", "01.01.2025", "31.12.2025"},
        {"1.7.24-30.6.25", "01.07.2024", "30.06.2025"},
        {"  01.01.2024 -31.12.2024 ", "01.01.2024", "31.12.2024"},
        {"29.02.2024 - 28.02.2025", "29.02.2024", "28.02.2025"},
        {"29.02.2025 - 31.12.2025", std::nullopt, std::nullopt}, // no such day
        {"01.13.2025 - 31.12.2025", std::nullopt, std::nullopt},
        {"2025", "01.01.2025", "31.12.2025"},
        {"01.01.2025", std::nullopt, std::nullopt},
        {"01.01.2025 - 31.12.2025 - 01.01.2026", std::nullopt, std::nullopt},
        {"01.01.025 - 31.12.2025", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const Fall& f : faelle) {
        const auto z = zeitraum_lesen(f.text);
        // An absent von marks a text that must be refused. This check has to stop the test on a
        // mismatch, because the lines below read both the result and the expected dates without
        // asking again.
        ASSERT_EQ(z.has_value(), f.von.has_value()) << f.text;
        if (!z) continue;
        EXPECT_EQ(datum_text(z->von), *f.von) << f.text;
        EXPECT_EQ(datum_text(z->bis), *f.bis) << f.text;
    }
}

// The deadline keeps the day and month of the period's end and moves to the next year, so
// 30.06.2025 leads to 30.06.2026.
TEST(Pruefung, FristEndetZwoelfMonateNachDemZeitraum) {
    const std::pair<year_month_day, std::string_view> faelle[] = {
        {2025y / December / 31, "31.12.2026"},
        {2025y / June / 30, "30.06.2026"},
        {2024y / February / 29, "28.02.2025"}, // the later year has no 29 February
        {2025y / March / 15, "15.03.2026"},
    };
    for (const auto& [ende, tag] : faelle)
        EXPECT_EQ(datum_text(abrechnungsfrist(ende)), tag);
}

// A year from a day ends on the day before the same date a year later; a year from 29 February
// ends on 28 February (§ 188 Abs. 2 and 3 BGB). Only a longer period is an error.
TEST(Pruefung, ZeitraumLaengerAlsEinJahrNachDemKalender) {
    // Most rows pair the longest period allowed with one a day longer. Counting days could not
    // tell them apart: 01.03.2023 - 29.02.2024 and 28.02.2023 - 28.02.2024 both have 366 days, yet
    // the first passes and the second is too long.
    const struct {
        const char* zeitraum;
        bool zu_lang;
    } faelle[] = {
        {"29.02.2024 - 28.02.2025", false}, {"29.02.2024 - 01.03.2025", true},
        {"01.02.2024 - 31.01.2025", false}, {"01.02.2024 - 01.02.2025", true},
        {"01.03.2023 - 29.02.2024", false}, {"01.03.2023 - 01.03.2024", true},
        {"28.02.2023 - 27.02.2024", false}, {"28.02.2023 - 28.02.2024", true},
        {"31.01.2025 - 30.01.2026", false}, {"31.01.2025 - 31.01.2026", true},
        {"01.01.2025 - 31.12.2025", false}, {"01.01.2024 - 31.12.2024", false},
        {"31.12.2024 - 30.12.2025", false}, {"01.07.2024 - 30.06.2025", false},
        {"01.07.2024 - 01.07.2025", true},  {"29.02.2028 - 28.02.2029", false},
    };
    for (const auto& f : faelle) {
        Arbeitsmappe mappe;
        mappe.schreiben(daten(16), f.zeitraum);
        const auto befunde = abrechnung_pruefen(mappe, 2025y / March / 1);
        // The workbook holds nothing but the period, so other findings may turn up as well. The
        // search goes by the wording of this one rule and ignores the rest.
        const bool zu_lang = std::any_of(befunde.begin(), befunde.end(), [](const Befund& b) {
            return b.text.find("länger als 12 Monate") != std::string::npos;
        });
        EXPECT_EQ(zu_lang, f.zu_lang) << f.zeitraum;
    }
}

} // namespace
} // namespace bk
