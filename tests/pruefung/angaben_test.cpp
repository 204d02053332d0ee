// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// The inputs themselves: numbers, the bank account, the address, stored results.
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

const test::Regelfall regelfaelle[] = {
    {"nicht lesbare Zahlen",
     {"kalt(2)=12-3", "daten(1)=1,2,3", "uhrpreisk(0)=1,10 €", "daten(2)=1.480,75", "daten(3)= 1236 "},
     "01.03.2026",
     {"Fehler kalt(2) nicht lesbare Zahl: wird als 12 gerechnet\n",
      "Fehler daten(1) nicht lesbare Zahl: wird als 1,2 gerechnet\n",
      "Fehler uhrpreisk(0) nicht lesbare Zahl: wird als 1,1 gerechnet\n"},
     {"daten(2) ", "daten(3) "},
     1},
    {"negativer Verbrauch und negative Fläche",
     {"kalt(2)=-3", "warm(1)=-1,5", "wf1(4)=-81,2"},
     "01.03.2026",
     {"Fehler kalt(2) Verbrauch Kaltwasser m³ ist negativ: -3.\n",
      "Fehler warm(1) Verbrauch Warmwasser m³ ist negativ",
      "Fehler wf1(4) Wohnfläche m² ist negativ: -81,2.\n"},
     {},
     1},
    {"Gespeicherte Ergebnisse",
     {"Anteil(0)=5"},
     "01.03.2026",
     {"Fehler Anteil(0) gespeichertes Ergebnis passt nicht zu den Eingaben: 5 statt 131,09 (Rechnungen → "
      "Alles "
      "neu berechnen)\n",
      "Fehler gesamtmieter(0) gespeichertes Ergebnis passt nicht zu den Eingaben: -1228,70 statt 284,38"},
     {"Anteil(1)"},
     1},
    // Beyond any house's scale: an error, not a warning about the months.
    {"Größenordnung",
     {"daten(1)=1" + std::string(299, '0'), "monateM(0)=" + std::string(95, '9'), "wf1(1)=999999999"},
     "01.03.2026",
     {"Fehler daten(1) Die Zahl ist eine Milliarde oder größer",
      "Fehler monateM(0) Die Zahl ist eine Milliarde oder größer"},
     {"Warnung monateM(0)", "Fehler wf1(1) Die Zahl"},
     1},
    // Negative or fractional persons would shift costs between tenants; too many persons would take
    // the person-days beyond the exact arithmetic.
    {"Personen ganz von 0 bis 1000",
     {"schluessel(2)=Personen", "personen(0)=-3", "personen(1)=1", "personen(2)=999999999", "personen(3)=1",
      "personen(4)=2", "personen(5)=1", "personen_ab(4)=01.07.2025", "personen_neu(4)=1,5"},
     "01.03.2026",
     {"Fehler personen(0) „-3“ ist keine ganze Zahl von 0 bis 1000 (Personen).\n",
      "Fehler personen(2) „999999999“ ist keine ganze Zahl von 0 bis 1000 (Personen).\n",
      "Fehler personen_neu(4) „1,5“ ist keine ganze Zahl von 0 bis 1000 (Personen ab dem Tag).\n",
      "Fehler schluessel(2) Müllabfuhr (Personen): „Tab 0 (Heike Sonnenberg)“: „-3“ ist keine ganze Zahl von "
      "0 bis 1000 (Personen).\n"},
     {},
     1},
    {"Zu groß zum Rechnen",
     {"daten(0)=9000000000000"},
     "01.03.2026",
     {"Fehler daten(0) Die Zahl ist eine Milliarde oder größer",
      "Fehler  Die Zahlen der Abrechnung sind zu groß zum Rechnen; sie wird nicht berechnet."},
     {"-446744073709"},
     1},
    // "Direkt" to a sheet without a tenant would bill the line to no one.
    {"IBAN mit falscher Prüfziffer",
     {"daten(17)=DE44 1234 5678 9012 3456 78"},
     "01.03.2026",
     {"Fehler daten(17) Die IBAN „DE44 1234 5678 9012 3456 78“ ist nicht gültig: die Prüfziffer stimmt "
      "nicht.\n"},
     {},
     1},
    {"IBAN zu kurz",
     {"daten(17)=DE43 1234 5678 9012 3456 7"},
     "01.03.2026",
     {"Fehler daten(17) Die IBAN „DE43 1234 5678 9012 3456 7“ ist nicht gültig: sie hat 21 Stellen, eine "
      "IBAN "
      "aus DE hat 22.\n"},
     {},
     1},
    {"IBAN eines unbekannten Landes",
     {"daten(17)=QQ43 1234 5678 9012 3456 78"},
     "01.03.2026",
     {"Fehler daten(17) Die IBAN „QQ43 1234 5678 9012 3456 78“ ist nicht gültig: das Länderkennzeichen „QQ“ "
      "gibt es nicht.\n"},
     {},
     1},
    {"IBAN eines anderen Landes, klein geschrieben",
     {"daten(17)=gb82 west 1234 5698 7654 32"},
     "01.03.2026",
     {},
     {"daten(17)"},
     0},
    {"alte Kontonummer statt IBAN", {"daten(17)=0532013000"}, "01.03.2026", {}, {"daten(17)"}, 0},
};

TEST(PruefungAngaben, JeRegel) {
    test::regelfaelle_pruefen(regelfaelle);
}

// "1.480" is 1,48 € to the chain and 1480 € to the landlord who typed it: an error on that field, in
// the main form as in the extension block, which every invoice's preview names; a value typed over
// is told as typed over.
TEST(Pruefung, MehrdeutigeZahlUndUeberschriebenerWert) {
    Arbeitsmappe mappe = beispiel();
    const auto heute = 2026y / March / 1;
    mappe.schreiben(daten(2), "1.480");
    mappe.schreiben({Name::einheiten, 2}, "1.640");
    mappe.schreiben({Name::kalt, 4}, "10.250");
    const auto fehler = mit_schwere(abrechnung_pruefen(mappe, heute), Schwere::fehler);
    const auto text = [&](FeldId f) {
        for (const Befund& b : fehler) {
            if (b.felder == std::vector<FeldId>{f}) return b.text;
        }
        return std::string("kein Befund");
    };
    EXPECT_EQ(text(daten(2)), "„1.480“: 1,48 € oder 1480,00 €? Bitte mit Komma schreiben");
    EXPECT_EQ(text({Name::einheiten, 2}), "„1.640“: 1,64 oder 1640? Bitte mit Komma schreiben");
    EXPECT_EQ(text({Name::kalt, 4}), "„10.250“: 10,25 m³ oder 10250 m³? Bitte mit Komma schreiben");
    EXPECT_EQ(mappe.lesen(daten(15)), "7525,40"); // the chain reads it as the Windows program does
    for (int k : {0, 4})
        EXPECT_TRUE(betrifft_blatt(fehler.front(), k));

    mappe.schreiben(daten(2), "1480");
    mappe.schreiben({Name::einheiten, 2}, "1640");
    mappe.schreiben({Name::kalt, 4}, "10,25");
    mappe.schreiben({Name::wasserrech, 1}, "200");
    EXPECT_TRUE(mit_schwere(abrechnung_pruefen(mappe, heute), Schwere::fehler).empty());
    std::vector<std::string> hinweise;
    for (const Befund& b : mit_schwere(abrechnung_pruefen(mappe, heute), Schwere::hinweis)) {
        if (b.felder == std::vector<FeldId>{{Name::wasserrech, 1}}) hinweise.push_back(b.text);
    }
    ASSERT_EQ(hinweise.size(), 1u);
    EXPECT_EQ(hinweise[0].substr(0, hinweise[0].find(" statt")).substr(hinweise[0].find("“:")),
              "“: von Hand überschrieben mit 200");
}

// Persons are whole and from 0 to 1000, on any sheet and with any key; numbers too large for the
// exact arithmetic stop the computation, and the check says so.
TEST(Pruefung, PersonenUndZahlenZuGrossZumRechnen) {
    const auto heute = 2026y / March / 1;
    const struct {
        FeldId feld;
        const char* text;
        const char* fehler; // nullptr: none
    } faelle[] = {
        {{Name::personen, 0}, "-3", "„-3“ ist keine ganze Zahl von 0 bis 1000 (Personen)."},
        {{Name::personen, 15}, "1,5", "„1,5“ ist keine ganze Zahl von 0 bis 1000 (Personen)."},
        {{Name::personen, 2}, "999999999", "„999999999“ ist keine ganze Zahl von 0 bis 1000 (Personen)."},
        {{Name::personen, 3}, "1001", "„1001“ ist keine ganze Zahl von 0 bis 1000 (Personen)."},
        {{Name::personen_neu, 1}, "-1", "„-1“ ist keine ganze Zahl von 0 bis 1000 (Personen ab dem Tag)."},
        {{Name::personen, 4}, "1000", nullptr},
        {{Name::personen, 5}, "0", nullptr},
        {{Name::personen_neu, 5}, "2", nullptr},
    };
    for (const auto& f : faelle) {
        Arbeitsmappe mappe = beispiel();
        mappe.schreiben(f.feld, f.text);
        std::vector<std::string> texte;
        for (const Befund& b : mit_schwere(abrechnung_pruefen(mappe, heute), Schwere::fehler)) {
            if (b.felder == std::vector<FeldId>{f.feld}) texte.push_back(b.text);
        }
        if (f.fehler) {
            EXPECT_EQ(texte, std::vector<std::string>{f.fehler}) << f.text;
        } else {
            EXPECT_TRUE(texte.empty()) << f.text;
        }
    }

    Arbeitsmappe mappe = beispiel();
    mappe.schreiben(daten(0), "9000000000000");
    ASSERT_FALSE(mappe.auswertung()->ergebnis.ueberlauf.empty());
    const auto fehler = mit_schwere(abrechnung_pruefen(mappe, heute), Schwere::fehler);
    EXPECT_TRUE(std::any_of(fehler.begin(), fehler.end(), [&](const Befund& b) {
        return b.felder.empty() && b.text == mappe.auswertung()->ergebnis.ueberlauf;
    }));
    EXPECT_TRUE(std::any_of(fehler.begin(), fehler.end(),
                            [](const Befund& b) { return b.felder == std::vector<FeldId>{daten(0)}; }));
}

// The address of the building heads every invoice: missing, it is an error of every invoice;
// a caller without the settings (nothing given) does not have it checked.
TEST(Pruefung, ObjektadresseFehlt) {
    const Arbeitsmappe mappe = beispiel();
    const struct {
        std::optional<std::string_view> adresse;
        bool fehlt;
    } faelle[] = {
        {std::nullopt, false},
        {"", true},
        {"  \t ", true},
        {"Lindenhof 3  54321 Beispielstadt", false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.adresse.value_or("(nicht bekannt)")));
        const auto fehler =
            mit_schwere(abrechnung_pruefen(mappe, 2026y / March / 1, f.adresse), Schwere::fehler);
        ASSERT_EQ(fehler.size(), f.fehlt ? 1u : 0u);
        if (!f.fehlt) continue;
        EXPECT_TRUE(fehler[0].felder.empty());
        EXPECT_NE(fehler[0].text.find("„Objekt festlegen ...“"), std::string::npos) << fehler[0].text;
        for (int i = 0; i <= letzter_tab; ++i)
            EXPECT_TRUE(betrifft_blatt(fehler[0], i)) << i;
    }
}

// A field named twice in the extension block: the last entry holds, the check names both, and
// the file saved again has the one entry.
TEST(PruefungAngaben, DoppelteZusatzangabenNenntDiePruefung) {
    Arbeitsmappe mappe = beispiel();
    mappe.schreiben({Name::einzug, 3}, "01.06.2025");
    std::string bytes = abr_inhalt(mappe);
    const std::string zeile = "einzug(3)=01.06.2025\r\n";
    const auto stelle = bytes.find(zeile);
    ASSERT_NE(stelle, std::string::npos);
    bytes.insert(stelle + zeile.size(), "einzug(3)=01.07.2025\r\n");

    Arbeitsmappe gelesen;
    ASSERT_EQ(abr_laden_aus(gelesen, bytes).fehler, std::nullopt);
    EXPECT_EQ(gelesen.lesen({Name::einzug, 3}), "01.07.2025");
    const auto befunde = abrechnung_pruefen(gelesen, 2026y / March / 1);
    const std::string text = "Die Zusatzangaben am Ende der Datei nennen „einzug(3)“ 2-mal („01.06.2025“, "
                             "„01.07.2025“); es gilt die letzte Angabe, „01.07.2025“. Beim Speichern bleibt "
                             "nur sie.";
    EXPECT_NE(std::find(befunde.begin(), befunde.end(), Befund{Schwere::warnung, {{Name::einzug, 3}}, text}),
              befunde.end());

    Arbeitsmappe wieder;
    ASSERT_EQ(abr_laden_aus(wieder, abr_inhalt(gelesen)).fehler, std::nullopt);
    EXPECT_TRUE(wieder.doppelte_zusatzangaben().empty());
    EXPECT_EQ(wieder.lesen({Name::einzug, 3}), "01.07.2025");
}

} // namespace
} // namespace bk
