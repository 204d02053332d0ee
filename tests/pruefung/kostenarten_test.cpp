// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// Cost captions.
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

// Checks how abrechnung_pruefen judges cost lines by their caption, and whether it notices work
// billed twice. The table goes through regelfaelle_pruefen, which changes the sample, saves and
// reloads it, and compares printed lines. The second test builds a blank workbook per caption and
// looks only at findings that name the caption's field. The third changes one sample step by step,
// so its checks depend on their order. The strings here are shared tails of expected lines: they
// start with the closing quotation mark, so a row supplies „ and the caption.
const std::string verwaltung =
    "“ ist keine Betriebskostenart: Verwaltungskosten darf der Vermieter nicht auf die Mieter umlegen "
    "(§ 1 Abs. 2 Nr. 1 BetrKV).";
// Rows may also stop right after the caption, as for INSTANDHALTUNG, because an expected line need
// only match the start of a printed one.
const std::string instandhaltung =
    "“ ist keine Betriebskostenart: Instandhaltung und Instandsetzung darf der "
    "Vermieter nicht auf die Mieter umlegen (§ 1 Abs. 2 Nr. 2 BetrKV).";
const std::string bankkosten =
    "“ ist keine Betriebskostenart: Bank- und Portokosten gehören zur Verwaltung und "
    "dürfen nicht umgelegt werden (§ 1 Abs. 2 Nr. 1 BetrKV).";

// The strings above must be defined first: the rows join them while globals are initialised, which
// within one source file follows the order of definition. Caption and amount indexes do not run in
// step: sonstige(8) pairs with daten(11), but sonstige(10) with daten(24) and sonstige(11) with
// daten(25).
const test::Regelfall regelfaelle[] = {
    {"Verwaltung",
     {"sonstige(8)=Hausverwaltung", "daten(11)=300"},
     "01.03.2026",
     {"Warnung sonstige(8),daten(11) „Hausverwaltung" + verwaltung + "\n"},
     {},
     0},
    {"Reparatur, Instandhaltung, Instandsetzung",
     {"sonstige(8)=Reparatur Dach", "daten(11)=300", "sonstige(10)=INSTANDHALTUNG", "daten(24)=1",
      "sonstige(11)=Instandsetzung", "daten(25)=1"},
     "01.03.2026",
     {"Warnung sonstige(8),daten(11) „Reparatur Dach" + instandhaltung,
      "Warnung sonstige(10),daten(24) „INSTANDHALTUNG", "Warnung sonstige(11),daten(25) „Instandsetzung"},
     {},
     0},
    {"Kontoführung und Porto",
     {"sonstige(8)=Kontoführung", "daten(11)=30", "sonstige(10)=porto", "daten(24)=12"},
     "01.03.2026",
     {"Warnung sonstige(8),daten(11) „Kontoführung" + bankkosten,
      "Warnung sonstige(10),daten(24) „porto" + bankkosten},
     {},
     0},
    {"eine Kostenart ohne Betrag zählt nicht",
     {"sonstige(8)=Verwaltung"},
     "01.03.2026",
     {},
     {"sonstige(8)"},
     0},
    {"einmalige Kosten auf dem Blatt",
     {"Text4(0)=Reparatur Tür", "sonstM(0)=50"},
     "01.03.2026",
     {"Warnung Text4(0),sonstM(0) „Reparatur Tür" + instandhaltung},
     {},
     0},
    {"Kabel nach dem 30.06.2024",
     {"sonstige(8)=Kabel-TV", "daten(11)=180", "Text2(4)=Kabelanschluss", "frei(4)=8"},
     "01.03.2026",
     {"Warnung sonstige(8),daten(11) „Kabel-TV“: Kabelfernsehen und Breitbandanschluss dürfen seit dem "
      "01.07.2024 nicht mehr als Betriebskosten umgelegt werden (§ 2 Nr. 15 BetrKV, § 230 Abs. 4 TKG)",
      "Warnung Text2(4),frei(4) „Kabelanschluss“: Kabelfernsehen"},
     {},
     0},
    {"Kabel bis zum 30.06.2024",
     {"daten(16)=01.07.2023 - 30.06.2024", "sonstige(8)=Kabel", "daten(11)=180"},
     "01.03.2025",
     {},
     {"sonstige(8)"},
     0},
    {"Rauchmelder ohne Wartung",
     {"sonstige(8)=Rauchmelder", "daten(11)=120", "sonstige(10)=Rauchm. Miete", "daten(24)=60",
      "sonstige(11)=Rauchmelder Wart.", "daten(25)=40"},
     "01.03.2026",
     {"Warnung sonstige(8),daten(11) „Rauchmelder“: die Miete von Rauchmeldern darf nicht umgelegt werden "
      "(BGH VIII ZR 379/20)",
      "Warnung sonstige(10),daten(24) „Rauchm. Miete“"},
     {"sonstige(11)", "sonstige(9)"},
     0},
};

// Rows cannot affect one another, since each loads the sample anew. A row that cannot be applied,
// such as one with an unknown field name, leaves the helper through ASSERT and the later rows do
// not run; a wrong finding fails its row and the loop goes on.
TEST(PruefungKostenarten, JeRegel) {
    test::regelfaelle_pruefen(regelfaelle);
}

// The caption rules as the law reads them, for the periods 2023 and 2025: what a cost line
// with the caption gets (nothing, or a finding of a severity with these words).
TEST(Pruefung, KostenartenNachBetrKV) {
    const struct {
        const char* bezeichnung;
        int jahr;
        // Empty means that no finding may name the caption's field, not even a note; woerter is
        // then not looked at.
        std::optional<Schwere> schwere;
        // Each entry must occur somewhere in the finding's text, in any order, so the wording
        // around it can change freely.
        std::vector<std::string> woerter;
    } faelle[] = {
        {"Kabel-TV Betriebsstrom", 2025, std::nullopt, {}},
        {"Kabel-TV", 2023, std::nullopt, {}},
        {"Kabel-TV", 2025, Schwere::warnung, {"seit dem 01.07.2024", "§ 2 Nr. 15 BetrKV"}},
        {"Glasfaser Bereitstellung",
         2025,
         Schwere::hinweis,
         {"höchstens 60 € je Wohnung und Jahr", "§ 72 TKG"}},
        {"Breitbandanschluss", 2023, std::nullopt, {}},
        {"Breitbandanschluss", 2025, Schwere::warnung, {"Breitbandanschluss dürfen seit dem 01.07.2024"}},
        {"Hausmeister ohne Verwaltungsanteil", 2025, std::nullopt, {}},
        {"Hausmeister", 2025, std::nullopt, {}},
        {"Hausmeister (inkl. Verwaltung)",
         2025,
         Schwere::warnung,
         {"herausgerechnet", "§ 1 Abs. 2 Nr. 1 BetrKV"}},
        {"Rauchwarnmelder Miete/Wartung",
         2025,
         Schwere::warnung,
         {"Miete von Rauchmeldern", "VIII ZR 379/20"}},
        {"Rauchm. Wartung", 2025, std::nullopt, {}},
        {"Rauchmelder", 2023, Schwere::warnung, {"Miete von Rauchmeldern"}},
        {"Verwaltergebühr", 2025, Schwere::warnung, {"Verwaltungskosten", "§ 1 Abs. 2 Nr. 1 BetrKV"}},
        {"Erhaltungsrücklage", 2025, Schwere::warnung, {"Rücklage", "künftige Instandhaltung"}},
        {"Instandhaltungsrücklage", 2023, Schwere::warnung, {"Rücklage"}},
        {"Hausgeld", 2025, Schwere::warnung, {"Eigentümergemeinschaft", "Erhaltungsrücklage"}},
        {"Bankgebühren", 2025, Schwere::warnung, {"Bank- und Portokosten"}},
        {"Mietausfallversicherung", 2025, Schwere::warnung, {"§ 2 Nr. 13 BetrKV", "eigenes Risiko"}},
        {"Rechtsschutzversicherung", 2023, Schwere::warnung, {"eigenes Risiko"}},
        {"Schlüsseldienst", 2025, Schwere::warnung, {"Reparatur"}},
        {"Stellplatz", 2025, Schwere::warnung, {"ist Miete"}},
        {"Leerstandskosten", 2025, Schwere::warnung, {"leerer Wohnungen trägt der Vermieter"}},
        {"Zählertausch", 2025, Schwere::warnung, {"Erneuerung", "Eichung"}},
        {"Dachrinnenreinigung", 2025, Schwere::hinweis, {"regelmäßig", "§ 2 Nr. 17 BetrKV"}},
        {"Müllabfuhr", 2025, std::nullopt, {}},
        {"Sach- und Haftpflichtvers.", 2025, std::nullopt, {}},
    };
    // A new workbook per caption keeps the sample's other cost lines out of the result.
    for (const auto& f : faelle) {
        Arbeitsmappe mappe;
        const std::string j = std::to_string(f.jahr);
        // Whole calendar years put the period clearly on one side of 01.07.2024: "Kabel-TV" passes
        // for 2023 and is warned about for 2025.
        mappe.schreiben(daten(16), "01.01." + j + " - 31.12." + j);
        mappe.schreiben(sonstige(8), f.bezeichnung);
        // The amount is needed, because a caption without one gives no finding and the cases
        // expecting a warning would fail.
        mappe.schreiben(daten(11), "100");
        std::vector<Befund> zur_zeile;
        // So sparse a workbook may bring findings on other matters; only those listing sonstige(8)
        // are kept, copied because the checked list ends with the loop.
        for (const Befund& b : abrechnung_pruefen(mappe, 2026y / March / 1)) {
            if (std::find(b.felder.begin(), b.felder.end(), sonstige(8)) != b.felder.end())
                zur_zeile.push_back(b);
        }
        const std::string fall = std::string(f.bezeichnung) + " " + j;
        if (!f.schwere) {
            // The message is built only on failure, so zur_zeile[0] is not read when the list is
            // empty.
            EXPECT_TRUE(zur_zeile.empty()) << fall << ": " << zur_zeile[0].text;
            continue;
        }
        // Exactly one finding is wanted even where a caption seems to fit two rules:
        // "Instandhaltungsrücklage" must give the reserve's text and no second one for
        // maintenance. ASSERT also guards the index below; when it fails, the remaining captions
        // and the sheet part are skipped.
        ASSERT_EQ(zur_zeile.size(), 1u) << fall;
        EXPECT_EQ(zur_zeile[0].schwere, *f.schwere) << fall;
        for (const std::string& w : f.woerter)
            EXPECT_NE(zur_zeile[0].text.find(w), std::string::npos) << fall << ": " << zur_zeile[0].text;
    }

    // A sheet's monthly and one-off lines are read with the same table.
    Arbeitsmappe blatt;
    blatt.schreiben(daten(16), "01.01.2025 - 31.12.2025");
    blatt.schreiben({Name::Text2, 1}, "Stellplatz");
    blatt.schreiben({Name::frei, 1}, "15");
    blatt.schreiben({Name::Text4, 3}, "Zählertausch");
    blatt.schreiben({Name::sonstM, 3}, "85");
    const auto befunde = abrechnung_pruefen(blatt, 2026y / March / 1);
    // Both lines are on one workbook, so each is searched for by its caption field, which must
    // come first in felder.
    for (const FeldId f : {FeldId{Name::Text2, 1}, FeldId{Name::Text4, 3}}) {
        EXPECT_TRUE(std::any_of(befunde.begin(), befunde.end(), [&](const Befund& b) {
            return b.schwere == Schwere::warnung && b.felder.front() == f;
        })) << feld_text(f);
    }
}

// Work billed twice: the caretaker's own work on lines of their own, the heating's costs among
// the building's while the program splits the heating, and a metering service's statement
// beside the program's own.
TEST(Pruefung, DoppeltAbgerechnet) {
    Arbeitsmappe mappe = beispiel();
    // Holds mappe by reference and runs the whole check again on each call, so later changes to
    // the workbook count. It selects by text alone, not by severity, which is why the severity is
    // compared separately.
    const auto hinweise = [&](std::string_view wort) {
        std::vector<Befund> aus;
        for (const Befund& b : abrechnung_pruefen(mappe, 2026y / March / 1)) {
            if (b.text.find(wort) != std::string::npos) aus.push_back(b);
        }
        return aus;
    };
    auto hausmeister = hinweise("§ 2 Nr. 14 BetrKV");
    ASSERT_EQ(hausmeister.size(), 1u);
    EXPECT_EQ(hausmeister[0].schwere, Schwere::hinweis);
    // The order matters in this comparison: the caretaker's caption first, then the lines that
    // repeat its work. Amount fields are not among them.
    EXPECT_EQ(hausmeister[0].felder, (std::vector<FeldId>{sonstige(3), sonstige(4), sonstige(6)}));
    EXPECT_NE(hausmeister[0].text.find("„Hausmeister“ und „Gartenpflege“, „Treppenhausrein.“"),
              std::string::npos);
    // With the caretaker's line renamed, garden and staircase cleaning stand alone and the note
    // must vanish, although their own lines are unchanged.
    mappe.schreiben(sonstige(3), "Wäscherei");
    EXPECT_TRUE(hinweise("§ 2 Nr. 14 BetrKV").empty());

    // The sample bills the chimney sweep among the building's costs and ticks the metering service.
    EXPECT_TRUE(hinweise("§ 7 Abs. 2 HeizkostenV").empty());
    EXPECT_TRUE(hinweise("zwei Heizkostenabrechnungen").empty());
    // This single field turns both findings on; the two checks before it must therefore run while
    // it is still unset.
    mappe.schreiben(heizung(Heizangabe::heizung_verteilen), "1");
    const auto schornstein = hinweise("§ 7 Abs. 2 HeizkostenV");
    ASSERT_EQ(schornstein.size(), 1u);
    EXPECT_EQ(schornstein[0].felder, (std::vector<FeldId>{sonstige(5), kostenbetrag(5)}));
    // Six separate findings, unlike the single one for the chimney sweep.
    EXPECT_EQ(hinweise("zwei Heizkostenabrechnungen").size(), 6u);
}

} // namespace
} // namespace bk
