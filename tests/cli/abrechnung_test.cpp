// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// The command-line tool, run as its own process the way a user runs it.
#include "../datentraeger.hpp"
#include "../hilfen.hpp"
#include "../ohne_root.hpp"
#include "einstellungen/einstellungsspeicher.hpp"
#include "einstellungen/schluessel.hpp"
#include "rechnung/programmname.hpp"
#include "rechnung/rechnung.hpp"
#include "text/zeichensatz.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include <fstream>
#include <iterator>
#include <sstream>

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bk {
namespace {

namespace fs = std::filesystem;
using test::lies_datei;
using test::schreibe_datei;
using test::TempOrdner;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// What `pdf` says with the cover letter among the pages while the settings name no landlord.
const std::string ohne_absender =
    "Warnung: Dem Anschreiben fehlen Absender und Unterschrift: der Name des "
    "Vermieters ist nicht eingetragen. Der Mieter muss erkennen, wer abrechnet.\n";

const std::string beispiel = std::string(BK_BEISPIELE) + "/beispiel.abr";
const std::string objekt = "Betriebskostenabrechnung für Objekt Am Quittenhang 7  12345 Musterstadt";

struct Lauf {
    std::string aus, fehler;
    int status = -1;
};

// Runs the tool with its own empty settings folder, `eingabe` on stdin, in `ordner`.
class Werkzeug : public ::testing::Test {
protected:
    Lauf starte(const std::vector<std::string>& argumente, const std::string& eingabe = "",
                const fs::path& ordner = ".") {
        return starte_programm(BK_ABRECHNUNG, argumente, eingabe, ordner);
    }
    // The same for any program of the project; it has no screen to open a window on.
    Lauf starte_programm(const std::string& programm, const std::vector<std::string>& argumente,
                         const std::string& eingabe = "", const fs::path& ordner = ".") {
        schreibe_datei(tmp / "ein", eingabe);
        const pid_t kind = ::fork();
        if (kind == 0) {
            for (const char* schirm : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
                ::unsetenv(schirm);
            ::setenv("XDG_CONFIG_HOME", (tmp / "config").c_str(), 1);
            const int ein = ::open((tmp / "ein").c_str(), O_RDONLY);
            const int aus = ::open(ausgabe_nach ? ausgabe_nach->c_str() : (tmp / "aus").c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const int fehler = ::open((tmp / "fehler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (ein < 0 || aus < 0 || fehler < 0 || ::chdir(ordner.c_str()) != 0) ::_exit(126);
            if (als_niemand && ::geteuid() == 0 &&
                (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
                ::_exit(125);
            ::dup2(ein, 0), ::dup2(aus, 1), ::dup2(fehler, 2);
            if (ausgabe_geschlossen) ::close(1);
            std::vector<char*> argv{const_cast<char*>(programm.c_str())};
            for (const auto& a : argumente)
                argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            ::execv(programm.c_str(), argv.data());
            ::_exit(127);
        }
        int status = 0;
        ::waitpid(kind, &status, 0);
        return {lies_datei(tmp / "aus"), lies_datei(tmp / "fehler"),
                WIFEXITED(status) ? WEXITSTATUS(status) : -1};
    }

    TempOrdner tmp;
    // Where stdout goes instead of a file of the test's own.
    std::optional<fs::path> ausgabe_nach;
    // Runs the tool as the user "nobody" when the tests run as root.
    bool als_niemand = false;
    // Runs the tool with stdout closed (`>&-`).
    bool ausgabe_geschlossen = false;
};

TEST_F(Werkzeug, FelderDesBeispiels) {
    const Lauf lauf = starte({"felder", beispiel});
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.fehler, "");
    EXPECT_EQ(lauf.aus, lies_datei(std::string(BK_TESTDATEN) + "/beispiel.felder"));
}

// Both programs name themselves with the project's version and explain their call, and
// neither needs a screen for it: the window program answers before it would open one.
TEST_F(Werkzeug, VersionUndHilfeBeiderProgramme) {
    std::vector<std::string> programme{BK_ABRECHNUNG};
#ifdef BK_BETRIEBSKOSTEN
    programme.emplace_back(BK_BETRIEBSKOSTEN);
#endif
    for (const std::string& programm : programme) {
        const Lauf version = starte_programm(programm, {"--version"});
        EXPECT_EQ(version.status, 0) << programm;
        EXPECT_EQ(version.aus, "Betriebskostenabrechnung " BK_VERSION "\n") << programm;
        EXPECT_EQ(version.fehler, "") << programm;
        const Lauf hilfe = starte_programm(programm, {"--help"});
        EXPECT_EQ(hilfe.status, 0) << programm;
        EXPECT_THAT(hilfe.aus, StartsWith("Aufruf:")) << programm;
        EXPECT_THAT(hilfe.aus, HasSubstr("--version")) << programm;
    }
    EXPECT_EQ(starte({"--version", "x"}).status, 2);
}

TEST_F(Werkzeug, UnvollstaendigeDateiWirdGeladenUndGenannt) {
    const std::string gut = lies_datei(beispiel);
    std::size_t ende = 0;
    for (int n = 0; n < 100; ++n)
        ende = gut.find('\n', ende) + 1;
    schreibe_datei(tmp / "kurz.abr", gut.substr(0, ende));
    const Lauf lauf = starte({"felder", (tmp / "kurz.abr").string()});
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.fehler, "Die Datei ist unvollständig: 100 von 502 Zeilen. Fehlende Angaben sind leer.\n");
    EXPECT_THAT(lauf.aus, HasSubstr("\nmieter1(1)=Jonas Krüger-Ebel\n"));
    EXPECT_THAT(lauf.aus, HasSubstr("\nmieter1(2)=\n"));
}

// The sample's sheet 3 moves in on 1 June: its months and base costs follow the days,
// its invoice names the tenancy, the flat is vacant until then, and a saved file keeps
// the date after line 502 while lines 1 to 502 carry the months.
TEST_F(Werkzeug, EinzugRechnetTagesgenauUndZeigtLeerstand) {
    const std::string ziel = (tmp / "einzug.abr").string();
    const Lauf lauf = starte({"skript", beispiel},
                             "einzug(3)=01.06.2025\nmieter1(2)=Ayşe Yılmaz\nzeige\nleerstand\nrechnung 3 X\n"
                             "speichern " +
                                 ziel + "\n");
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.fehler, "");
    EXPECT_THAT(lauf.aus, HasSubstr("\nmonateM(3)=7,035616\n"));
    EXPECT_THAT(lauf.aus, HasSubstr("\nText1(3)=572,28\n"));
    EXPECT_THAT(lauf.aus, HasSubstr("\nmieter1(2)=Ayse Yilmaz\n"));
    EXPECT_THAT(lauf.aus, HasSubstr("\neinzug(3)=01.06.2025\nmessdienst(3)=1\n"));
    EXPECT_THAT(lauf.aus, HasSubstr("\nmieter1(2)=Ayşe Yılmaz\n"
                                    "1. OG rechts: 01.01.2025 - 31.05.2025, 151 Tage, 403,94 €\n"));
    EXPECT_THAT(lauf.aus,
                HasSubstr("\r\n        Mietzeit         01.06.2025 - 31.12.2025 (214 von 365 Tagen)\r\n"));
    EXPECT_THAT(lauf.aus, Not(HasSubstr("Monate           ")));

    const Lauf wieder = starte({"leerstand", ziel});
    EXPECT_EQ(wieder.status, 0);
    EXPECT_EQ(wieder.aus, "1. OG rechts: 01.01.2025 - 31.05.2025, 151 Tage, 403,94 €\n");
    const Lauf felder = starte({"felder", ziel});
    EXPECT_THAT(felder.aus, HasSubstr("\nmonateM(3)=7,035616\n"));
    EXPECT_THAT(felder.aus, HasSubstr("\neinzug(3)=01.06.2025\n"));
    EXPECT_THAT(felder.aus, HasSubstr("\nmieter1(2)=Ayşe Yılmaz\n"));
}

// Lines 1 to 502 changed by another program: the tool says so and keeps the block; a
// damaged block is reported and dropped; both load.
TEST_F(Werkzeug, ZusatzangabenAbweichendOderBeschaedigt) {
    const std::string ziel = (tmp / "z.abr").string();
    ASSERT_EQ(starte({"skript", beispiel}, "einzug(3)=01.06.2025\nspeichern " + ziel + "\n").status, 0);
    std::string bytes = lies_datei(ziel);
    bytes.replace(bytes.find("Heike Sonnenberg"), 5, "Heidi");
    schreibe_datei(tmp / "geaendert.abr", bytes);
    Lauf lauf = starte({"felder", (tmp / "geaendert.abr").string()});
    EXPECT_EQ(lauf.status, 0);
    EXPECT_THAT(lauf.fehler, HasSubstr("mit einem anderen Programm geändert"));
    EXPECT_THAT(lauf.aus, HasSubstr("\neinzug(3)=01.06.2025\n"));

    bytes.erase(bytes.find("Ende der Zusatzangaben"));
    schreibe_datei(tmp / "kaputt.abr", bytes);
    lauf = starte({"felder", (tmp / "kaputt.abr").string()});
    EXPECT_EQ(lauf.status, 0);
    EXPECT_THAT(lauf.fehler, HasSubstr("beschädigt"));
    EXPECT_THAT(lauf.aus, Not(HasSubstr("einzug(3)")));
    EXPECT_THAT(lauf.aus, HasSubstr("\nmonateM(3)=7,035616\n"));
}

// A newer version's block: named, kept through a save, and never replaced without asking,
// which the tool cannot do: it does not save then.
TEST_F(Werkzeug, ZusatzangabenEinerNeuerenFassung) {
    std::string bytes = lies_datei(beispiel);
    bytes.replace(bytes.find("Zusatzangaben 1\r\n"), 17, "Zusatzangaben 7\r\n");
    const std::string alt = (tmp / "neuer.abr").string();
    schreibe_datei(alt, bytes);
    const std::string block = bytes.substr(bytes.find("Zusatzangaben 7"));

    const std::string ziel = (tmp / "wieder.abr").string();
    Lauf lauf = starte({"skript", alt}, "mieter1(0)=Anna Neu\nspeichern " + ziel + "\n");
    EXPECT_EQ(lauf.status, 0);
    EXPECT_THAT(lauf.fehler, HasSubstr("neueren Fassung des Programms (Fassung 7)"));
    EXPECT_TRUE(lies_datei(ziel).ends_with("\r\n" + block));

    lauf = starte({"skript", alt}, "einzug(3)=01.06.2025\nspeichern " + alt + "\n");
    EXPECT_EQ(lauf.status, 1);
    EXPECT_THAT(lauf.fehler, HasSubstr("nicht gespeichert"));
    EXPECT_EQ(lies_datei(alt), bytes);
}

// Next year's settlement headless: a file of its own with last year's figures; the notes on
// stdout; a wrong call is 2.
TEST_F(Werkzeug, FolgejahrAnlegen) {
    const std::string alt = (tmp / "2025.abr").string();
    ASSERT_EQ(starte({"skript", beispiel}, "auszug(3)=31.07.2025\nspeichern " + alt + "\n").status, 0);
    const std::string neu = (tmp / "2026.abr").string();
    Lauf lauf = starte({"folgejahr", alt, neu});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(lauf.aus, "Wilma Tannhauser ist am 31.07.2025 ausgezogen; Blatt 3 ist für den nächsten Mieter "
                        "geleert.\n");
    lauf = starte({"felder", neu});
    EXPECT_THAT(lauf.aus, HasSubstr("\ndaten(16)=01.01.2026 - 31.12.2026\n"));
    EXPECT_THAT(lauf.aus, HasSubstr("\ndaten(3)=\n"));
    lauf = starte({"folgejahr", alt, (tmp / "behalten.abr").string(), "--betraege-behalten"});
    EXPECT_EQ(lauf.status, 0);
    EXPECT_THAT(starte({"felder", (tmp / "behalten.abr").string()}).aus, HasSubstr("\ndaten(3)=1236,00\n"));
    EXPECT_EQ(starte({"folgejahr", alt}).status, 2);
    EXPECT_EQ(starte({"folgejahr", alt, neu, "--anders"}).status, 2);
}

// Next year's settlement never replaces last year's, however the new name reaches the same
// file; an existing other file only with --ueberschreiben.
TEST_F(Werkzeug, FolgejahrErsetztNichtUngefragt) {
    const fs::path alt = tmp / "2025.abr";
    ASSERT_EQ(starte({"skript", beispiel}, "speichern " + alt.string() + "\n").status, 0);
    const std::string bytes = lies_datei(alt);
    fs::create_symlink("2025.abr", tmp / "verweis.abr");
    fs::create_hard_link(alt, tmp / "hart.abr");
    const std::vector<std::string> dieselbe = {
        alt.string(),  "2025.abr",
        "./2025.abr",  "../" + tmp.pfad().filename().string() + "/2025.abr",
        "verweis.abr", (tmp / "hart.abr").string()};
    for (const std::string& ziel : dieselbe) {
        for (const bool ueberschreiben : {false, true}) {
            std::vector<std::string> argumente = {"folgejahr", "2025.abr", ziel};
            if (ueberschreiben) argumente.emplace_back("--ueberschreiben");
            const Lauf lauf = starte(argumente, "", tmp.pfad());
            EXPECT_EQ(lauf.status, 1) << ziel;
            EXPECT_THAT(lauf.fehler, HasSubstr("Die Abrechnung wurde nicht gespeichert: „" + ziel +
                                               "“ ist dieselbe Datei wie „2025.abr“"))
                << ziel;
            EXPECT_EQ(lies_datei(alt), bytes) << ziel;
        }
    }
    EXPECT_TRUE(fs::is_symlink(tmp / "verweis.abr"));

    // Another file that is there, or a link to one that is not yet: only when asked.
    const fs::path neu = tmp / "2026.abr";
    schreibe_datei(neu, "anders");
    fs::create_symlink("fehlt.abr", tmp / "offen.abr");
    for (const fs::path& ziel : {neu, tmp / "offen.abr"}) {
        const Lauf lauf = starte({"folgejahr", alt.string(), ziel.string(), "--betraege-behalten"});
        EXPECT_EQ(lauf.status, 1) << ziel;
        EXPECT_THAT(lauf.fehler, HasSubstr("„" + ziel.string() +
                                           "“ gibt es schon; mit --ueberschreiben wird die Datei ersetzt."));
    }
    EXPECT_EQ(lies_datei(neu), "anders");
    EXPECT_FALSE(fs::exists(tmp / "fehlt.abr"));
    const Lauf ersetzt =
        starte({"folgejahr", alt.string(), neu.string(), "--ueberschreiben", "--betraege-behalten"});
    EXPECT_EQ(ersetzt.status, 0) << ersetzt.fehler;
    EXPECT_THAT(starte({"felder", neu.string()}).aus, HasSubstr("\ndaten(16)=01.01.2026 - 31.12.2026\n"));
    EXPECT_EQ(lies_datei(alt), bytes);
    EXPECT_EQ(
        starte({"folgejahr", alt.string(), neu.string(), "--ueberschreiben", "--ueberschreiben"}).status, 2);
}

// Next year's settlement of the sample with the program's heating split: with the amounts emptied
// no heating bill of last year is left on a sheet, every invoice is computed without it, and the
// check names the empty heating bill, not the flats' units. Kept amounts keep the split's bills.
TEST_F(Werkzeug, FolgejahrMitHeizkostenaufteilung) {
    const std::string alt = (tmp / "2025.abr").string();
    ASSERT_EQ(starte({"skript", beispiel},
                     lies_datei(std::string(BK_BEISPIELE) + "/heizkosten.skript") + "speichern " + alt + "\n")
                  .status,
              0);
    ASSERT_THAT(starte({"felder", alt}).aus, HasSubstr("\nheizrech(0)=983,09\n"));
    const std::string neu = (tmp / "2026.abr").string();
    ASSERT_EQ(starte({"folgejahr", alt, neu}).status, 0);
    const std::string felder = starte({"felder", neu}).aus;
    for (int k = 0; k <= 15; ++k)
        EXPECT_THAT(felder, HasSubstr("\nheizrech(" + std::to_string(k) + ")=\n"));
    // Water meters 29,40 € less the prepayments of twelve months, 1680,00 € and 840,00 €.
    EXPECT_THAT(felder, HasSubstr("\ngesamtmieter(0)=-2490,60\n"));
    const std::string rechnung = starte({"rechnung", neu, "0", "--objekt", "X"}).aus;
    EXPECT_THAT(rechnung, Not(HasSubstr("Heizungsrechnung")));
    EXPECT_THAT(rechnung, HasSubstr("Rechnungsbetrag  -2490,60 €"));
    const Lauf pruefung = starte({"pruefen", neu, "--heute", "01.03.2027"});
    EXPECT_THAT(pruefung.aus,
                HasSubstr("\nFehler heizung(0) Die Heizkosten lassen sich nicht aufteilen, die "
                          "Heizungsrechnungen der Mieter sind nicht auf dem Stand: In „Heizkosten "
                          "€“ steht keine Zahl über 0.\n"));
    EXPECT_THAT(pruefung.aus, Not(HasSubstr("Verbrauchseinheiten")));

    const std::string behalten = (tmp / "behalten.abr").string();
    ASSERT_EQ(starte({"folgejahr", alt, behalten, "--betraege-behalten"}).status, 0);
    EXPECT_THAT(starte({"felder", behalten}).aus, HasSubstr("\nheizrech(2)=1340,74\n"));
}

// Every meter with its readings and consumption, then the main meter against the flats; a reading
// below the one before is an error and the exit status 1.
TEST_F(Werkzeug, ZaehlerstaendeAusgeben) {
    const std::string datei = (tmp / "zaehler.abr").string();
    const std::string skript =
        "zaehler_art(0,0)=kalt\nzaehler_nr(0,0)=K-1\nzaehler_anfang(0,0)=100\n"
        "zaehler_ende(0,0)=138,4\nzaehler_art(0,1)=warm\nzaehler_nr(0,1)=W-1\n"
        "zaehler_anfang(0,1)=40\nzaehler_wechsel(0,1)=01.06.2025\n"
        "zaehler_alt_ende(0,1)=50\nzaehler_neu_anfang(0,1)=0\nzaehler_neu_nr(0,1)=W-2\n"
        "zaehler_ende(0,1)=7,9\nhauptzaehler(0)=5000\nhauptzaehler(1)=5380\nspeichern " +
        datei + "\n";
    ASSERT_EQ(starte({"skript", beispiel}, skript).status, 0);
    Lauf lauf = starte({"zaehler", datei});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(lauf.aus,
              "Blatt 0 (Heike Sonnenberg)\n"
              "  Kaltwasserzähler Nr. K-1: Anfang 100, Ende 138,4: 38,40 m³\n"
              "  Warmwasserzähler Nr. W-1: Anfang 40, Wechsel am 01.06.2025 (Endstand 50, neuer "
              "Zähler Nr. W-2 ab 0), Ende 7,9: 17,90 m³\n"
              "  Kaltwasser 38,40 m³, Warmwasser 17,90 m³\n"
              "Hauptwasserzähler: Anfang 5000, Ende 5380\n"
              "Hauptwasserzähler 380,00 m³, Wohnungen zusammen 345,50 m³: Differenz 34,50 m³ (9,1 %).\n");
    ASSERT_EQ(starte({"skript", datei}, "zaehler_ende(0,0)=90\nspeichern " + datei + "\n").status, 0);
    lauf = starte({"zaehler", datei});
    EXPECT_EQ(lauf.status, 1);
    EXPECT_THAT(lauf.aus,
                HasSubstr("Ende 90: Fehler: Kaltwasserzähler Nr. K-1: Der Zählerstand am Ende 90 ist "
                          "kleiner als der am Anfang 100, ohne Zählerwechsel.\n"));
    EXPECT_THAT(starte({"zaehler", beispiel}).aus, HasSubstr("Keine Zählerstände eingetragen."));
    EXPECT_EQ(starte({"zaehler"}).status, 2);
}

// The end readings of an exchanged warm meter typed the wrong way round: the sheet's consumption
// and every amount from it are empty in the script, in the saved file and after loading it; its
// invoice and PDF refuse with the reading, and the check names the reading only.
TEST_F(Werkzeug, VertauschteZaehlerstaendeGebenKeineBetraege) {
    const std::string datei = (tmp / "tausch.abr").string();
    const std::string skript =
        "zaehler_art(0,1)=warm\nzaehler_nr(0,1)=W-1\nzaehler_anfang(0,1)=45\n"
        "zaehler_wechsel(0,1)=15.06.2025\nzaehler_alt_ende(0,1)=55,3\nzaehler_neu_anfang(0,1)=0\n"
        "zaehler_ende(0,1)=10,7\nzaehler_ende(0,1)=55,3\nzaehler_alt_ende(0,1)=10,7\nzeige\nspeichern " +
        datei + "\n";
    const Lauf getippt = starte({"skript", beispiel}, skript);
    ASSERT_EQ(getippt.status, 0) << getippt.fehler;
    const Lauf geladen = starte({"felder", datei});
    ASSERT_EQ(geladen.status, 0) << geladen.fehler;
    // The fields before the save, as `zeige` prints them, are those after loading.
    EXPECT_EQ(getippt.aus, geladen.aus);
    for (const char* leer :
         {"\nwarm(0)=\n", "\nwasserges(0)=\n", "\nwasserrech(0)=\n", "\ngesamtmieter(0)=\n"})
        EXPECT_THAT(geladen.aus, HasSubstr(leer));
    EXPECT_THAT(geladen.aus, HasSubstr("\nkalt(0)=38,40\n"));

    const std::string grund =
        "Keine Rechnung: Der Wasserverbrauch ist nicht berechenbar. Warmwasserzähler Nr. "
        "W-1: Der Endstand des alten Zählers 10,7 ist kleiner als der Stand am Anfang 45.";
    const Lauf rechnung = starte({"rechnung", datei, "0"});
    EXPECT_EQ(rechnung.status, 1);
    EXPECT_EQ(rechnung.aus, "");
    EXPECT_EQ(rechnung.fehler, grund + "\n");
    EXPECT_EQ(starte({"rechnung", datei, "1"}).status, 0);

#ifdef BK_MIT_PDF
    const Lauf pdf = starte({"pdf", datei, (tmp / "pdf").string()});
    EXPECT_EQ(pdf.status, 1);
    EXPECT_EQ(pdf.fehler, ohne_absender + "Heike Sonnenberg: " + grund + "\n");
    EXPECT_FALSE(fs::exists(tmp / "pdf" / "00 Abrechnung 01.01.2025 - 31.12.2025 Heike Sonnenberg.pdf"));
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp / "pdf"), fs::directory_iterator()), 5);
#endif

    const Lauf pruefung = starte({"pruefen", datei, "--heute", "01.03.2026"});
    EXPECT_EQ(pruefung.status, 1);
    EXPECT_THAT(pruefung.aus, HasSubstr("Fehler zaehler_alt_ende(0,1),zaehler_anfang(0,1) Heike Sonnenberg: "
                                        "Warmwasserzähler Nr. W-1: Der Endstand des alten Zählers 10,7 ist "
                                        "kleiner als der Stand am Anfang 45.\n"));
    EXPECT_THAT(pruefung.aus, Not(HasSubstr("gespeichertes Ergebnis")));
    EXPECT_THAT(pruefung.aus, Not(HasSubstr("Alles neu berechnen")));
}

TEST_F(Werkzeug, RechnungMitUndOhneObjekt) {
    Lauf lauf = starte({"rechnung", beispiel, "2", "--objekt", objekt});
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.aus, lies_datei(std::string(BK_TESTDATEN) + "/beispiel_rechnung_2.txt"));

    lauf = starte({"rechnung", beispiel, "0"});
    EXPECT_THAT(lauf.aus, StartsWith("\r\n        Abrechnung erfolgt für Mietobjekt:\r\n"
                                     "        Betriebskostenabrechnung für Objekt \r\n"));

    fs::create_directories(tmp / "config" / "Wohnumlagen");
    Einstellungsspeicher(tmp / "config" / "Wohnumlagen" / "registry.reg")
        .reg_schreiben(schluessel::objekt, "Lindenhof 3  54321 Beispielstadt", "REG_SZ");
    lauf = starte({"rechnung", beispiel, "0"});
    EXPECT_THAT(
        lauf.aus,
        HasSubstr("\r\n        Betriebskostenabrechnung für Objekt Lindenhof 3  54321 Beispielstadt\r\n"));
}

// ESC and BEL in a name would steer the terminal, a form feed start a page, U+202E turn the line
// around: the invoice shows them as U+FFFD or leaves them out; the file keeps the name as typed.
TEST_F(Werkzeug, RechnungOhneSteuerzeichen) {
    const std::string datei = (tmp / "steuer.abr").string();
    const std::string name = "Anna\x1b[2J\x07Rot\fNeu \u202Eetfos";
    ASSERT_EQ(starte({"skript", beispiel}, "mieter1(2)=" + name + "\nspeichern " + datei + "\n").status, 0);
    const Lauf vorher = starte({"rechnung", beispiel, "2"});
    const Lauf lauf = starte({"rechnung", datei, "2"});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_THAT(lauf.aus, HasSubstr("Anna\uFFFD[2J\uFFFDRot\uFFFDNeu etfos"));
    for (const std::string_view roh : {"\x1b", "\x07", "\u202E"})
        EXPECT_THAT(lauf.aus, Not(HasSubstr(std::string(roh))));
    EXPECT_EQ(std::count(lauf.aus.begin(), lauf.aus.end(), '\f'),
              std::count(vorher.aus.begin(), vorher.aus.end(), '\f'));
    EXPECT_THAT(starte({"felder", datei}).aus, HasSubstr("Anna\x1b[2J\x07Rot\fNeu"));
}

TEST_F(Werkzeug, AbgewieseneDateien) {
    schreibe_datei(tmp / "falsch.abr", "Wohnumlagen 16 tabs\r\n");
    const struct {
        std::string pfad, meldung;
    } faelle[] = {
        {(tmp / "fehlt.abr").string(), "Die Datei existiert nicht !\n"},
        {(tmp / "falsch.abr").string(), "Diese Datei ist nicht mit dem Programm kompatibel\n"},
    };
    for (const auto& fall : faelle) {
        for (const auto& argumente : {std::vector<std::string>{"felder", fall.pfad},
                                      std::vector<std::string>{"rechnung", fall.pfad, "0"},
                                      std::vector<std::string>{"skript", fall.pfad}}) {
            const Lauf lauf = starte(argumente, "zeige\n");
            EXPECT_EQ(lauf.status, 1) << argumente[0];
            EXPECT_EQ(lauf.aus, "") << argumente[0];
            EXPECT_EQ(lauf.fehler, fall.meldung) << argumente[0];
        }
    }
}

TEST_F(Werkzeug, SkriptTipptVerlaesstSpeichertUndLaedt) {
    const std::string skript = "daten(0)=100\r\n"
                               "daten(1)=1200\n"
                               "\n"
                               "tippe wf1(0) 2a5.5.0\n"
                               "verlasse wf1(0)\n"
                               "tippe monateM(0) 12\n"
                               "tippe Text5(0) Hallo Welt\n"
                               "tippe kalt(0) 1.5\n"
                               "verlasse kalt(0)\n"
                               "tippe sonstM(1) 1.234,56\n"
                               "verlasse sonstM(1)\n"
                               "mieter1(0)=A=B\n"
                               "speichern " +
                               (tmp / "neu.abr").string() +
                               "\n"
                               "laden " +
                               (tmp / "fehlt.abr").string() +
                               "\n"
                               "zeige\n"
                               "laden " +
                               beispiel +
                               "\n"
                               "rechnung 2 " +
                               objekt + "\n";
    const Lauf lauf = starte({"skript"}, skript);
    EXPECT_EQ(lauf.status, 1); // the run goes on after a refused file, but says so at the end
    EXPECT_EQ(lauf.fehler, "Die Datei existiert nicht !\n");
    EXPECT_THAT(lauf.aus, HasSubstr("\nwf1(0)=25,50\nproz1(0)=25,5\nAnteil(0)=25,5\nText1(0)=306,00\n"));
    EXPECT_THAT(lauf.aus, HasSubstr("\nkalt(0)=1,50\n"));
    EXPECT_THAT(lauf.aus, HasSubstr("\nsonstM(1)=1234,56\n"));
    EXPECT_THAT(lauf.aus, HasSubstr("\nText5(0)=Hallo Welt\n"));
    EXPECT_THAT(lauf.aus, HasSubstr("mieter1(0)=A=B\n"));
    EXPECT_TRUE(lauf.aus.ends_with(lies_datei(std::string(BK_TESTDATEN) + "/beispiel_rechnung_2.txt")));
    EXPECT_THAT(lies_datei(tmp / "neu.abr"), HasSubstr("\r\nA=B\r\n"));
}

// What was saved comes back on reopening, typed-over amounts included; "1.480" is an error of the
// check, never silently 1,48 €.
TEST_F(Werkzeug, WiederOeffnenUndMehrdeutigerPunkt) {
    const std::string datei = (tmp / "a.abr").string();
    const std::string skript = "daten(12)=3\nmieter1(0)=A\nmonateM(0)=12\nkalt(0)=12\nwasserrech(0)=168\n"
                               "mieter1(1)=B\nmonateM(1)=12\nkalt(1)=1\ngesamtmieter(1)=500\nspeichern " +
                               datei + "\n";
    ASSERT_EQ(starte({"skript"}, skript).status, 0);
    const Lauf felder = starte({"felder", datei});
    EXPECT_THAT(felder.aus, HasSubstr("\nwasserrech(0)=168\n"));
    EXPECT_THAT(felder.aus, HasSubstr("\ngesamtmieter(0)=168,00\n"));
    EXPECT_THAT(felder.aus, HasSubstr("\ngesamtmieter(1)=500\n"));
    const Lauf pruefen = starte({"pruefen", datei, "--heute", "01.03.2026"});
    EXPECT_THAT(pruefen.aus, HasSubstr("von Hand überschrieben mit 168 statt berechnet 36,00"));

    ASSERT_EQ(starte({"skript", datei}, "daten(2)=1.480\nspeichern " + datei + "\n").status, 0);
    EXPECT_THAT(starte({"felder", datei}).aus, HasSubstr("\ndaten(2)=1.480\n")); // kept as typed
    const Lauf mehrdeutig = starte({"pruefen", datei, "--heute", "01.03.2026"});
    EXPECT_NE(mehrdeutig.status, 0);
    EXPECT_THAT(mehrdeutig.aus, HasSubstr("„1.480“: 1,48 € oder 1480,00 €? Bitte mit Komma schreiben"));
}

// Every amount in euros gets two decimals when its field is left, the heating and the water bill
// as the prepayments; a count of months keeps what was typed. The saved file holds them so.
TEST_F(Werkzeug, BetraegeMitZweiNachkommastellenNachDemLaden) {
    const struct {
        std::string feld, getippt, gespeichert;
    } faelle[] = {
        {"heizrech(1)", "1010", "1010,00"}, {"MVheiz(3)", "40.5", "40,50"},  {"voraus(0)", "350", "350,00"},
        {"sonstM(4)", "12,5", "12,50"},     {"uhrpreisk(0)", "1,5", "1,50"}, {"monateM(0)", "11", "11"},
    };
    const std::string ziel = (tmp / "betraege.abr").string();
    std::string skript;
    for (const auto& f : faelle)
        skript += f.feld + "=\ntippe " + f.feld + " " + f.getippt + "\nverlasse " + f.feld + "\n";
    ASSERT_EQ(starte({"skript", beispiel}, skript + "speichern " + ziel + "\n").status, 0);
    const Lauf felder = starte({"felder", ziel});
    ASSERT_EQ(felder.status, 0);
    for (const auto& f : faelle)
        EXPECT_THAT(felder.aus, HasSubstr("\n" + f.feld + "=" + f.gespeichert + "\n")) << f.feld;
}

TEST_F(Werkzeug, FalscheBefehleUndFelder) {
    const struct {
        std::vector<std::string> argumente;
        std::string eingabe;
    } faelle[] = {
        {{}, ""},
        {{"drucken"}, ""},
        {{"felder"}, ""},
        {{"rechnung", beispiel, "16"}, ""},
        {{"rechnung", beispiel, "x"}, ""},
        {{"skript"}, "daten(14)=1\n"},
        {{"skript"}, "wohnflaeche(0)=1\n"},
        {{"skript"}, "tippe wf1(16) 1\n"},
        {{"skript"}, "springe\n"},
        {{"skript"}, "rechnung 99\n"},
    };
    for (const auto& fall : faelle) {
        const Lauf lauf = starte(fall.argumente, fall.eingabe);
        EXPECT_EQ(lauf.status, 2) << fall.eingabe;
        EXPECT_THAT(lauf.fehler, StartsWith("abrechnung: ")) << fall.eingabe;
    }
    const Lauf hilfe = starte({"--help"});
    EXPECT_EQ(hilfe.status, 0);
    EXPECT_THAT(hilfe.aus, StartsWith("Aufruf:"));
}

// Output the tool could not write is no success: exit 1 and the reason on stderr.
TEST_F(Werkzeug, AusgabeAufVollemGeraetIstEinFehler) {
    ausgabe_nach = "/dev/full";
    const std::vector<std::vector<std::string>> aufrufe = {{"felder", beispiel},
                                                           {"rechnung", beispiel, "0", "--objekt", "X"},
                                                           {"pruefen", beispiel, "--heute", "01.03.2026"},
                                                           {"vorauszahlungen", beispiel},
                                                           {"leerstand", beispiel},
                                                           {"--help"}};
    for (const auto& argumente : aufrufe) {
        const Lauf lauf = starte(argumente);
        EXPECT_EQ(lauf.status, 1) << argumente.front();
        EXPECT_THAT(lauf.fehler,
                    HasSubstr("abrechnung: Die Ausgabe konnte nicht geschrieben werden: Kein Platz "
                              "mehr auf dem Datenträger\n"))
            << argumente.front();
    }
    // A wrong call stays one.
    EXPECT_EQ(starte({"felder"}).status, 2);
}

// `felder >&-`: the reason in German, not the system's number.
TEST_F(Werkzeug, GeschlosseneAusgabeIstEinFehler) {
    ausgabe_geschlossen = true;
    for (const std::vector<std::string>& argumente :
         {std::vector<std::string>{"felder", beispiel}, {"--help"}, {"skript", beispiel}}) {
        const Lauf lauf = starte(argumente, "zeige\nzeige\n");
        EXPECT_EQ(lauf.status, 1) << argumente.front();
        EXPECT_EQ(lauf.fehler,
                  "abrechnung: Die Ausgabe konnte nicht geschrieben werden: Die Ausgabe ist geschlossen\n")
            << argumente.front();
    }
}

// `felder > datei` on a full disk: not a byte of the 23 KiB arrives, and the tool says so.
TEST_F(Werkzeug, AusgabeAufVollenDatentraeger) {
    fs::create_directories(tmp / "voll");
    const fs::path datei = tmp / "voll" / "felder.txt";
    BK_MIT_DATENTRAEGER(
        tmp / "voll", "size=64k", [&] { test::datentraeger_fuellen(tmp / "voll"); },
        [&] {
            ausgabe_nach = datei;
            const Lauf lauf = starte({"felder", beispiel});
            return lauf.status == 1 &&
                           lauf.fehler.find(
                               "Die Ausgabe konnte nicht geschrieben werden: Kein Platz mehr auf dem "
                               "Datenträger") != std::string::npos
                       ? 0
                       : 1;
        });
}

// A file the user may not read is named as such, not as a file of another kind.
TEST_F(Werkzeug, KeineLeseberechtigung) {
    if (::geteuid() != 0) GTEST_SKIP() << "Braucht root, um als anderer Benutzer zu lesen.";
    const fs::path datei = tmp / "gesperrt.abr";
    schreibe_datei(datei, lies_datei(beispiel));
    fs::permissions(datei, fs::perms::owner_read | fs::perms::owner_write);
    fs::permissions(tmp.pfad(), fs::perms::all);
    als_niemand = true;
    const Lauf lauf = starte({"felder", datei.string()}, "", tmp.pfad());
    EXPECT_EQ(lauf.status, 1);
    EXPECT_EQ(lauf.fehler, "Keine Leseberechtigung für „" + datei.string() + "“\n");
}

TEST_F(Werkzeug, SpeicherfehlerWirdGemeldet) {
    const Lauf lauf =
        starte({"skript"}, "daten(1)=5\nspeichern " + (tmp / "fehlt" / "a.abr").string() + "\nzeige\n");
    EXPECT_EQ(lauf.status, 1);
    EXPECT_THAT(lauf.fehler, StartsWith("Die Abrechnung wurde nicht gespeichert: "));
    EXPECT_THAT(lauf.aus, HasSubstr("daten(1)=5\n"));
}

// The sample settlement is made by the program itself from the script beside it.
TEST_F(Werkzeug, BeispielEntstehtAusSeinemSkript) {
    fs::create_directories(tmp / "kopie" / "examples");
    const Lauf lauf =
        starte({"skript"}, lies_datei(std::string(BK_BEISPIELE) + "/beispiel.skript"), tmp / "kopie");
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(lies_datei(tmp / "kopie" / "examples" / "beispiel.abr"), lies_datei(beispiel));
}

// What "pruefen" prints and how it exits, as rows: changes to the sample (which has no error), the
// day of the check, lines the findings must have (each the start of a line), texts they must not
// have, and the exit status. The rules themselves are tables in tests/pruefung, one per family.
struct Pruefregel {
    std::string_view name;
    std::vector<std::string> aenderungen;
    std::string heute;
    std::vector<std::string> zeilen;
    std::vector<std::string> nicht;
    int status;
};

const std::string frist = "Die Abrechnung muss den Mietern bis 31.12.2026 zugehen (§ 556 Abs. 3 BGB).";

const Pruefregel pruefregeln[] = {
    {"Frist als Hinweis",
     {},
     "01.03.2026",
     {"Hinweis daten(16) " + frist + "\n"},
     {"Fehler", "Warnung daten"},
     0},
    {"nach der Frist Fehler",
     {},
     "01.01.2027",
     {"Fehler daten(16) Die Frist ist abgelaufen: die Abrechnung musste den Mietern bis 31.12.2026 zugehen "
      "(§ 556 Abs. 3 BGB)."},
     {"Warnung daten(16)", "Hinweis daten(16)"},
     1},
};

TEST_F(Werkzeug, PruefenJeRegel) {
    for (const Pruefregel& regel : pruefregeln) {
        SCOPED_TRACE(regel.name);
        std::string skript;
        for (const std::string& a : regel.aenderungen)
            skript += a + "\n";
        skript += "speichern " + (tmp / "pruefling.abr").string() + "\n";
        ASSERT_EQ(starte({"skript", beispiel}, skript).status, 0);
        const Lauf lauf = starte({"pruefen", (tmp / "pruefling.abr").string(), "--heute", regel.heute});
        EXPECT_EQ(lauf.fehler, "");
        EXPECT_EQ(lauf.status, regel.status) << lauf.aus;
        const std::string ausgabe = "\n" + lauf.aus;
        for (const std::string& zeile : regel.zeilen)
            EXPECT_THAT(ausgabe, HasSubstr("\n" + zeile));
        for (const std::string& text : regel.nicht)
            EXPECT_THAT(lauf.aus, ::testing::Not(HasSubstr(text)));
    }
}

// The sample: no error and no warning.
TEST_F(Werkzeug, PruefenDesBeispiels) {
    const Lauf lauf = starte({"pruefen", beispiel, "--heute", "15.01.2026"});
    EXPECT_EQ(lauf.status, 0);
    std::istringstream zeilen(lauf.aus);
    std::string zeile;
    int warnungen = 0;
    while (std::getline(zeilen, zeile)) {
        EXPECT_THAT(zeile, ::testing::Not(StartsWith("Fehler")));
        if (zeile.starts_with("Warnung")) ++warnungen;
    }
    EXPECT_EQ(warnungen, 0) << lauf.aus;
}

TEST_F(Werkzeug, VorauszahlungenDesBeispiels) {
    const Lauf lauf = starte({"vorauszahlungen", beispiel});
    EXPECT_EQ(lauf.status, 0);
    EXPECT_THAT(lauf.aus,
                HasSubstr("Blatt 2 (Familie Özdemir): Wohnumlagen 231,00 € (2767,68 € ÷ 12), Heizung "
                          "100,00 € (1188,42 € ÷ 12)\n"));
    // The one-off costs of sheet 3 (85,00 €) do not come again.
    EXPECT_THAT(lauf.aus, HasSubstr("Blatt 3 (Wilma Tannhauser): Wohnumlagen 103,00 € (715,04 € ÷ 7)"));
    // Day-exact months are proposed like every other.
    const Lauf datiert = starte({"skript", beispiel},
                                "einzug(3)=01.06.2025\nspeichern " + (tmp / "datiert.abr").string() + "\n");
    ASSERT_EQ(datiert.status, 0) << datiert.fehler;
    const Lauf vorschlag = starte({"vorauszahlungen", (tmp / "datiert.abr").string()});
    EXPECT_THAT(vorschlag.aus,
                HasSubstr("Blatt 3 (Wilma Tannhauser): Wohnumlagen 103,00 € (718,03 € ÷ 7,035616)"));
    EXPECT_EQ(std::count(vorschlag.aus.begin(), vorschlag.aus.end(), '\n'), 6);
}

TEST_F(Werkzeug, PruefenFalscheAufrufe) {
    for (const std::vector<std::string>& argumente : {std::vector<std::string>{"pruefen"},
                                                      {"pruefen", beispiel, "--heute"},
                                                      {"pruefen", beispiel, "--heute", "morgen"},
                                                      {"pruefen", beispiel, "--heute", "31.02.2026"},
                                                      {"vorauszahlungen"}}) {
        const Lauf lauf = starte(argumente);
        EXPECT_EQ(lauf.status, 2) << argumente.back();
        EXPECT_THAT(lauf.fehler, StartsWith("abrechnung: "));
    }
    EXPECT_EQ(starte({"pruefen", (tmp / "fehlt.abr").string()}).status, 1);
}

} // namespace
} // namespace bk

#ifdef BK_MIT_PDF
namespace bk {
namespace {

TEST_F(Werkzeug, PdfJeBenanntesBlatt) {
    fs::create_directories(tmp / "pdf");
    const Lauf lauf = starte({"pdf", beispiel, (tmp / "pdf").string(), "--objekt", objekt});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    // The test's settings name no landlord: the letter has no sender, which is said.
    EXPECT_EQ(lauf.fehler, ohne_absender);
    std::vector<std::string> namen;
    for (const auto& eintrag : fs::directory_iterator(tmp / "pdf"))
        namen.push_back(eintrag.path().filename().string());
    std::sort(namen.begin(), namen.end());
    EXPECT_THAT(namen,
                ::testing::ElementsAre("00 Abrechnung 01.01.2025 - 31.12.2025 Heike Sonnenberg.pdf",
                                       "01 Abrechnung 01.01.2025 - 31.12.2025 Jonas Krüger-Ebel.pdf",
                                       "02 Abrechnung 01.01.2025 - 31.12.2025 Familie Özdemir.pdf",
                                       "03 Abrechnung 01.01.2025 - 31.12.2025 Wilma Tannhauser.pdf",
                                       "04 Abrechnung 01.01.2025 - 31.12.2025 Bernd und Ute Feldmann.pdf",
                                       "05 Abrechnung 01.01.2025 - 31.12.2025 Lea Marquardt.pdf"));
    EXPECT_EQ(std::count(lauf.aus.begin(), lauf.aus.end(), '\n'), 6);
    EXPECT_TRUE(lies_datei(tmp / "pdf" / namen[2]).starts_with("%PDF-"));

    const Lauf falsch = starte({"pdf", (tmp / "fehlt.abr").string(), (tmp / "pdf").string()});
    EXPECT_EQ(falsch.status, 1);
    EXPECT_EQ(falsch.fehler, "Die Datei existiert nicht !\n");

    // A target folder that is not there yet is made.
    const Lauf neu = starte({"pdf", beispiel, (tmp / "neu" / "2025").string()});
    EXPECT_EQ(neu.status, 0) << neu.fehler;
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp / "neu" / "2025"), fs::directory_iterator()), 6);
}

// The Belegmappe of a saved settlement: its receipts beside it, a missing one named on stderr and
// left out, the file written all the same; a wrong call says how it is made.
TEST_F(Werkzeug, Belegmappe) {
    ASSERT_EQ(starte({"pdf", beispiel, (tmp / "pdf").string(), "--seiten", "rechnung"}).status, 0);
    fs::create_directories(tmp / "Haus Belege");
    fs::copy_file(tmp / "pdf" / "00 Abrechnung 01.01.2025 - 31.12.2025 Heike Sonnenberg.pdf",
                  tmp / "Haus Belege" / "police.pdf");
    const std::string haus = (tmp / "Haus.abr").string();
    const Lauf gespeichert = starte({"skript", beispiel}, "rechnung_aussteller(1,0)=Gebäudeversicherung\n"
                                                          "rechnung_betrag(1,0)=1200\n"
                                                          "rechnung_von(1,0)=01.04.2025\n"
                                                          "rechnung_bis(1,0)=31.03.2026\n"
                                                          "beleg_datei(1,0)=Haus Belege/police.pdf\n"
                                                          "rechnung_aussteller(2,0)=Stadtreinigung\n"
                                                          "rechnung_betrag(2,0)=1236\n"
                                                          "beleg_datei(2,0)=Haus Belege/muell.pdf\n"
                                                          "speichern " +
                                                              haus + "\n");
    ASSERT_EQ(gespeichert.status, 0) << gespeichert.fehler;

    const std::string ziel = (tmp / "Belegmappe.pdf").string();
    const Lauf lauf = starte({"belegmappe", haus, ziel});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(lauf.aus, ziel + "\n");
    EXPECT_EQ(lauf.fehler, "Beleg fehlt: Müllabfuhr, Stadtreinigung: Haus Belege/muell.pdf\n");
    const std::string mappe = lies_datei(ziel);
    EXPECT_TRUE(mappe.starts_with("%PDF-"));
    // The list and the receipt's page behind it.
    EXPECT_GT(mappe.size(), lies_datei(tmp / "Haus Belege" / "police.pdf").size());

    EXPECT_EQ(starte({"belegmappe", haus}).status, 2);
    EXPECT_EQ(starte({"belegmappe", (tmp / "fehlt.abr").string(), ziel}).status, 1);
}

// Root writes invoices into a folder another user made, in which that user has put a link
// named like the first invoice: the link is not followed, the file it names stays, the other
// invoices are written, and the tool says why one was not.
TEST_F(Werkzeug, PdfFolgtKeinerGepflanztenVerknuepfung) {
    if (::geteuid() != 0) GTEST_SKIP() << "Braucht root, um als anderer Benutzer eine Verknüpfung anzulegen.";
    const fs::path fremd = tmp / "fremd";
    const fs::path opfer = tmp / "opfer.txt";
    schreibe_datei(opfer, "gehört root");
    fs::permissions(tmp.pfad(), fs::perms::all);
    const fs::path falle = fremd / "00 Abrechnung 01.01.2025 - 31.12.2025 Heike Sonnenberg.pdf";
    const auto angelegt = test::ohne_root(
        [&] { return ::mkdir(fremd.c_str(), 0755) == 0 && ::symlink(opfer.c_str(), falle.c_str()) == 0; });
    ASSERT_TRUE(angelegt.value_or(false));
    fs::permissions(tmp.pfad(), fs::perms::owner_all);

    const Lauf lauf = starte({"pdf", beispiel, fremd.string(), "--objekt", objekt});
    EXPECT_EQ(lauf.status, 1);
    EXPECT_THAT(lauf.fehler, HasSubstr("ist eine Verknüpfung, die ein anderer Benutzer"));
    EXPECT_EQ(lies_datei(opfer), "gehört root");
    EXPECT_TRUE(fs::is_symlink(falle));
    EXPECT_EQ(std::count(lauf.aus.begin(), lauf.aus.end(), '\n'), 5);
}

// A sheet none of whose chosen pages applies gets no file: a blank one under the invoice's name
// would pass for it, or replace the real one of an earlier run. The tool names the sheet, and
// exit 1 says that nothing was written at all.
TEST_F(Werkzeug, PdfOhneZutreffendeSeiteKeineDatei) {
    // Labour in the caretaker's costs, which every flat bears; sheet 6 has a tenant but no flat.
    const std::string datei = (tmp / "lohn.abr").string();
    ASSERT_EQ(
        starte({"skript", beispiel}, "lohnanteil(5)=2400,00\nmieter1(6)=Otto Leer\nspeichern " + datei + "\n")
            .status,
        0);
    const fs::path ordner = tmp / "pdf";
    ASSERT_EQ(starte({"pdf", datei, ordner.string(), "--objekt", objekt}).status, 0);
    const std::string leer_name = "06 Abrechnung 01.01.2025 - 31.12.2025 Otto Leer.pdf";
    const std::string voll = lies_datei(ordner / leer_name);
    ASSERT_TRUE(voll.starts_with("%PDF-"));
    const std::string meldung_leer = "Otto Leer (Blatt 6): Keine der gewählten Seiten trifft auf dieses "
                                     "Blatt zu; keine PDF-Datei geschrieben.\n";

    struct Fall {
        std::string abrechnung, seiten;
        int dateien, status;
        std::vector<std::string> ohne; // the sheets' tenants named on stderr
    };
    const std::vector<Fall> faelle = {
        {datei, "35a", 6, 0, {"Otto Leer (Blatt 6)"}},
        {datei, "vorauszahlung", 0, 1, {"Heike Sonnenberg (Blatt 0)", "Otto Leer (Blatt 6)"}},
        {beispiel, "heizung", 0, 1, {"Heike Sonnenberg (Blatt 0)", "Lea Marquardt (Blatt 5)"}},
        {beispiel, "35a,heizung", 0, 1, {"Jonas Krüger-Ebel (Blatt 1)"}},
    };
    for (const Fall& fall : faelle) {
        const fs::path frisch = tmp / ("frisch-" + fall.seiten);
        const Lauf lauf = starte({"pdf", fall.abrechnung, frisch.string(), "--seiten", fall.seiten});
        EXPECT_EQ(lauf.status, fall.status) << fall.seiten << lauf.fehler;
        EXPECT_EQ(std::distance(fs::directory_iterator(frisch), fs::directory_iterator()), fall.dateien)
            << fall.seiten;
        EXPECT_EQ(std::count(lauf.aus.begin(), lauf.aus.end(), '\n'), fall.dateien) << fall.seiten;
        for (const std::string& blatt : fall.ohne)
            EXPECT_THAT(lauf.fehler, HasSubstr(blatt + ": Keine der gewählten Seiten trifft")) << fall.seiten;
        EXPECT_EQ(lauf.fehler.ends_with("Es wurde keine PDF-Datei geschrieben.\n"), fall.dateien == 0)
            << fall.seiten;
        // A second run into the folder of the full invoices leaves the sheet's invoice as it was.
        const Lauf zweiter = starte({"pdf", fall.abrechnung, ordner.string(), "--seiten", fall.seiten});
        EXPECT_EQ(zweiter.status, fall.status);
        EXPECT_EQ(lies_datei(ordner / leer_name), voll) << fall.seiten;
    }
    EXPECT_THAT(starte({"pdf", datei, ordner.string(), "--seiten", "35a"}).fehler, HasSubstr(meldung_leer));
}

// The folder `pdf` makes holds the tenants' invoices: the user's alone, whatever the umask says.
TEST_F(Werkzeug, PdfOrdnerNurFuerDenBenutzer) {
    const mode_t maske = ::umask(0);
    const Lauf lauf = starte({"pdf", beispiel, (tmp / "neu" / "2025").string(), "--seiten", "rechnung"});
    ::umask(maske);
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    for (const fs::path& ordner : {tmp / "neu", tmp / "neu" / "2025"})
        EXPECT_EQ(fs::status(ordner).permissions() & fs::perms::all, fs::perms::owner_all) << ordner;
}

// A folder on the way that another user linked, in a folder everyone can write to (no sticky
// bit), to a folder of root's: neither the settlement nor the invoices land there.
TEST_F(Werkzeug, GepflanzterOrdnerverweisWirdNichtVerfolgt) {
    if (::geteuid() != 0) GTEST_SKIP() << "Braucht root, um als anderer Benutzer eine Verknüpfung anzulegen.";
    const fs::path offen = tmp / "S";
    const fs::path opfer = tmp / "opfer";
    fs::create_directories(opfer / "2025");
    fs::create_directory(offen);
    fs::permissions(offen, fs::perms::all);
    fs::permissions(tmp.pfad(), fs::perms::all);
    const fs::path falle = offen / "abrordner";
    const auto angelegt = test::ohne_root([&] { return ::symlink(opfer.c_str(), falle.c_str()) == 0; });
    ASSERT_TRUE(angelegt.value_or(false));
    fs::permissions(tmp.pfad(), fs::perms::owner_all);
    const std::string grund = "„" + falle.string() + "“ ist eine Verknüpfung, die ein anderer Benutzer";

    const Lauf speichern = starte({"skript", beispiel}, "speichern " + (falle / "2025.abr").string() + "\n");
    EXPECT_EQ(speichern.status, 1);
    EXPECT_THAT(speichern.fehler, HasSubstr(grund));
    const Lauf folgejahr = starte({"folgejahr", beispiel, (falle / "2025" / "2026.abr").string()});
    EXPECT_EQ(folgejahr.status, 1);
    EXPECT_THAT(folgejahr.fehler, HasSubstr(grund));
    for (const fs::path& ziel : {falle, falle / "2025", falle / "neu"}) {
        const Lauf pdf = starte({"pdf", beispiel, ziel.string(), "--objekt", objekt});
        EXPECT_EQ(pdf.status, 1) << ziel;
        EXPECT_THAT(pdf.fehler, HasSubstr(grund)) << ziel;
        EXPECT_EQ(pdf.aus, "") << ziel;
    }
    EXPECT_TRUE(fs::is_empty(opfer / "2025"));
    EXPECT_EQ(std::distance(fs::directory_iterator(opfer), fs::directory_iterator()), 1);
}

// The heating split through `abrechnung skript`, one row per case of the acceptance table:
// two flats of 80 and 320 m² in 400 m², 10.000 € of heating costs, split by the program.
TEST_F(Werkzeug, HeizkostenUndCo2JeFall) {
    const std::string haus =
        "daten(16)=01.01.2025 - 31.12.2025\ndaten(0)=400\n"
        "mieter1(0)=Anna Alt\nmonateM(0)=12\nBez(0)=EG links\nwf1(0)=80\neinheiten(0)=1250\n"
        "mieter1(1)=Bernd Berg\nmonateM(1)=12\nwf1(1)=320\neinheiten(1)=3750\n"
        "heizung(0)=10.000,00\nheizung(9)=1\n";
    const std::string co2 = "heizung(1)=789,33\nheizung(2)=12060\n";
    const struct {
        const char* fall;
        std::string skript;
        int status;
        std::vector<std::string> erwartet; // in the output, or for status 1 in the message
    } faelle[] = {
        {"70/30",
         "",
         0,
         {"heizrech(0) 2350,00 € = Fläche 600,00 € + Verbrauch 1750,00 €", "\nheizrech(0)=2350,00\n"}},
        {"CO2-Stufe",
         co2,
         0,
         {"CO2 30,2 kg/m² und Jahr, Stufe 27 bis unter 32, Vermieter 40 % = 315,73 €, Mieter 473,60 €",
          "zu verteilen 9684,27 €"}},
        // All by consumption (an agreement under § 10): the flat with 1.250 of 5.000 units bears 25 % of
        // the split costs, and so 25 % of the tenants' CO2 cost.
        {"CO2-Anteil einer Wohnung",
         co2 + "heizung(4)=100\nheizung(5)=1\n",
         0,
         {"heizrech(0) 2421,07 €", "CO2-Anteil 118,40 €"}},
        // On a bound shrunk for a short period the figure reaches the higher step: 240 kg on 100 m²
        // over 73 days is 2,4 kg/m², and 12 × 73/365 = 2,4.
        {"genau auf der gekürzten Grenze",
         "daten(16)=01.01.2025 - "
         "14.03.2025\ndaten(0)=100\nheizung(1)=100\nheizung(2)=240\nheizung(3)=100\nwf1(0)=25\n"
         "wf1(1)=75\n",
         0,
         {"CO2 2,4 kg/m² in 73 Tagen, Stufe nach 73 Tagen: Grenzen × 73/365, Stufe 12 bis unter 17, "
          "Vermieter 10 % = "
          "10,00 €"}},
        {"Zeitraum vor 2023",
         "daten(16)=01.07.2022 - 30.06.2023\n" + co2,
         0,
         {"CO2: keine Aufteilung, der Zeitraum beginnt vor dem 01.01.2023 (§ 11 Abs. 2 CO2KostAufG)",
          "zu verteilen 10000,00 €", "Vermieter 0,00 € (CO2 0,00 €"}},
        {"CO2-Kosten über den Heizkosten",
         "heizung(1)=10.000,01\nheizung(2)=12060\n",
         1,
         {"„davon CO2-Kosten €“ (10000,01 €) ist größer als „Heizkosten €“ (10000,00 €)",
          "\nheizrech(0)=2350,00\n"}},
        {"CO2-Kosten ohne Ausstoß",
         "heizung(1)=789,33\nheizung(2)=0\n",
         1,
         {"fehlt der CO2-Ausstoß: bitte „CO2-Ausstoß kg“"}},
        {"Ausstoß ohne CO2-Kosten", "heizung(2)=12060\n", 1, {"„CO2-Kosten €“"}},
        {"beheizte Fläche kleiner als die Wohnungen",
         "heizung(3)=150\n",
         1,
         {"Die beheizte Fläche (150 m²) ist kleiner als die Wohnflächen der Mieterblätter, die sich die "
          "Heizung "
          "teilen (400 m²)",
          "\nheizrech(0)=2350,00\n"}},
        {"p unter 50 auch mit Vereinbarung",
         "heizung(4)=40\nheizung(5)=1\n",
         1,
         {"Der Verbrauchsanteil muss mindestens 50 % betragen"}},
        {"p 0 mit Vereinbarung", "heizung(4)=0\nheizung(5)=1\n", 1, {"mindestens 50 %"}},
        {"zwei Mietzeiten einer Wohnung überschneiden sich",
         "auszug(0)=30.06.2025\nmieter1(2)=Carla Neu\nmonateM(2)=12\nBez(2)=EG "
         "links\nwf1(2)=80\neinheiten(2)=0\n"
         "einzug(2)=01.06.2025\n",
         1,
         {"Die Mietzeiten von „Anna Alt“ und „Carla Neu“ in der Wohnung „EG links“ überschneiden sich."}},
        {"zwei Blätter einer Wohnung ohne Daten",
         "mieter1(2)=Carla Neu\nmonateM(2)=12\nBez(2)=EG links\nwf1(2)=80\neinheiten(2)=0\n",
         1,
         {"ohne Ein- und Auszugsdatum mietet jedes Blatt den ganzen Zeitraum"}},
        // A flat on a sheet without a tenant is vacancy: its part is the landlord's.
        {"Wohnung ohne Mieter",
         "heizung(0)=1000\nheizung(3)=100\nmieter1(0)=A\nmonateM(0)=12\nwf1(0)=50\neinheiten(0)="
         "3000\nmieter1(1)=\n"
         "Bez(1)=Wohnung 2\nwf1(1)=50\neinheiten(1)=1000\n",
         0,
         {"heizrech(0) 675,00 €", "Leerstand Tab 1 (Vermieter) 325,00 €",
          "Vermieter 325,00 € (CO2 0,00 €, Fläche ohne Mieter 0,00 €, Wohnungen ohne Mieter 325,00 €)",
          "Mieter 675,00 € + Vermieter 325,00 € + Rundung 0,00 € = Heizkosten 1000,00 €",
          "\nheizrech(1)=\n"}},
        {"Rundungsgrenze",
         "heizung(1)=100\nheizung(2)=4780\n",
         0,
         {"CO2 12,0 kg/m² und Jahr, Stufe 12 bis unter 17, Vermieter 10 % = 10,00 €"}},
        {"kurzer Zeitraum",
         "daten(16)=01.01.2026 - 30.06.2026\nheizung(1)=100\nheizung(2)=2390\n",
         0,
         {"CO2 6,0 kg/m² in 181 Tagen, Stufe nach 181 Tagen: Grenzen × 181/365, Stufe 12 bis unter 17, "
          "Vermieter 10 % "
          "= 10,00 €"}},
        {"denkmalgeschützt", co2 + "heizung(6)=1\n", 0, {"Vermieter 20 % = 157,87 €, Mieter 631,46 €"}},
        {"p außerhalb 50-70",
         "heizung(4)=80\n",
         1,
         {"Der Verbrauchsanteil muss zwischen 50 und 70 % liegen (§ 7 HeizkostenV)",
          "\nheizrech(0)=2350,00\n"}},
        {"p mit Vereinbarung", "heizung(4)=80\nheizung(5)=1\n", 0, {"heizrech(0) 2400,00 €"}},
        {"Mieterwechsel",
         "auszug(0)=30.06.2025\nmieter1(2)=Carla Neu\nmonateM(2)=12\nBez(2)=EG "
         "links\nwf1(2)=80\neinheiten(2)=0\n"
         "einzug(2)=01.07.2025\n",
         0,
         {"heizrech(0) 2100,00 € = Fläche 350,00 € + Verbrauch 1750,00 €, Gradtage 583,3 ‰",
          "heizrech(2) 250,00 € = Fläche 250,00 € + Verbrauch 0,00 €, Gradtage 416,7 ‰"}},
        {"Einheiten kein Wert",
         "einheiten(1)=viele\n",
         1,
         {"Tab 1 (Bernd Berg): In „Verbrauchseinheiten“ steht keine Zahl.", "\nheizrech(1)=7650,00\n"}},
        {"Einheiten negativ", "einheiten(1)=-5\n", 1, {"Die Verbrauchseinheiten dürfen nicht negativ sein."}},
        {"Einheiten zusammen 0", "einheiten(0)=0\neinheiten(1)=0\n", 1, {"„Verbrauchseinheiten gesamt“"}},
        {"Heizkosten leer", "heizung(0)=\n", 1, {"„Heizkosten €“"}},
    };
    for (const auto& f : faelle) {
        const Lauf lauf = starte({"skript"}, haus + f.skript + "heizung\nzeige\n");
        EXPECT_EQ(lauf.status, f.status) << f.fall << lauf.fehler;
        for (const std::string& text : f.erwartet) {
            EXPECT_THAT(lauf.aus + lauf.fehler, HasSubstr(text)) << f.fall;
        }
        if (f.status == 1) {
            EXPECT_THAT(lauf.fehler, HasSubstr(f.erwartet[0])) << f.fall;
        }
    }
}

// The worked example of the README, on the sample with the supplier's CO2 figures: the CO2 block
// names the fuel's energy, its emission factor and the price per tonne the CO2 cost gives, which
// the check finds plausible.
TEST_F(Werkzeug, HeizkostenBeispielDerAnleitung) {
    const std::string ziel = (tmp / "beispiel_heizung.abr").string();
    const Lauf lauf =
        starte({"skript", beispiel},
               lies_datei(std::string(BK_BEISPIELE) + "/heizkosten.skript") + "speichern " + ziel + "\n");
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    for (const char* text :
         {"CO2 36,0 kg/m² und Jahr, Stufe 32 bis unter 37, Vermieter 50 % = 488,91 €",
          "zu verteilen 5477,24 €: Fläche 1643,17 €, Verbrauch 3834,07 € (6500 Einheiten)",
          "heizrech(2) 1340,74 € = Fläche 373,38 € + Verbrauch 967,36 €; CO2-Anteil 119,68 €",
          "Mieter 5375,68 € + Vermieter 590,47 € + Warmwasser 513,85 € + Rundung 0,00 € = Heizkosten 6480,00 "
          "€",
          "        - Warmwasser (im Warmwasserpreis)         513,85 €\r\n",
          "        Brennstoff 74330 kWh, Emissionsfaktor 0,201 kg CO2/kWh\r\n",
          "        CO2-Preis 977,82 € ÷ 14,94 t = 65,45 €/t\r\n",
          // The § 6a information of sheet 2, with the two bars of its weather-adjusted consumption.
          "        Energieträger Erdgas, 74330 kWh\r\n",
          "          Umsatzsteuer                           1034,62 €\r\n",
          "        Mess- und Abrechnungskosten               312,00 €\r\n",
          "        Verbrauch Vorjahr 1800, dieser Zeitraum 1640 Einheiten: −8,9 %\r\n",
          "        Vorjahr           1909,1          ▆▆▆▆▆▆▆▆▆▆▆▆▆▆▆▆▆▆▆▆▆▆▆▆▆▆▆▆▆▆\r\n",
          "        dieser Zeitraum   1594,4  −16,5 % ▆▆▆▆▆▆▆▆▆▆▆▆▆▆▆▆▆▆▆▆▆▆▆▆▆\r\n",
          "        Einheiten je m²: Ihre Wohnung 17,4, Durchschnitt des Hauses 15,7\r\n",
          "        Beratung zum Energiesparen:\r\n"})
        EXPECT_THAT(lauf.aus, HasSubstr(text));
    const Lauf pruefung = starte({"pruefen", ziel, "--heute", "01.03.2026"});
    EXPECT_THAT(pruefung.aus, Not(HasSubstr("€/t")));
    EXPECT_THAT(pruefung.aus, Not(HasSubstr("§ 6a")));
    // A shipped example passes its own check: notes only, no warning about its figures.
    EXPECT_THAT(pruefung.aus, Not(HasSubstr("Warnung")));
    EXPECT_THAT(pruefung.aus, Not(HasSubstr("Fehler")));
}

// The sample with the CO2 cost it first had, 486,20 € for 14,94 t: far below the national price,
// which the check says with the figures of 2025. The split itself as before, without the warm water
// deducted for the warm-water price and with sheet 3's months instead of its move-in date.
TEST_F(Werkzeug, HeizkostenBeispielMitZuNiedrigenCo2Kosten) {
    const std::string ziel = (tmp / "heizung.abr").string();
    std::string skript = lies_datei(std::string(BK_BEISPIELE) + "/heizkosten.skript");
    for (const std::string_view zeile : {"heizung(7)=1\n", "heizung(8)=513,85\n", "einzug(3)=01.06.2025\n"}) {
        const std::size_t stelle = skript.find(zeile);
        ASSERT_NE(stelle, std::string::npos) << zeile;
        skript.erase(stelle, zeile.size());
    }
    const std::size_t heizung = skript.find("heizung\n");
    const Lauf lauf =
        starte({"skript", beispiel}, skript.substr(0, heizung) + "heizung(1)=486,20\nheizung(19)=\n" +
                                         skript.substr(heizung) + "leerstand\nspeichern " + ziel +
                                         "\nrechnung 3 X\neinzug(5)=01.06.2025\nrechnung 5 X\n");
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    for (const char* text :
         {"CO2 36,0 kg/m² und Jahr, Stufe 32 bis unter 37, Vermieter 50 % = 243,10 €",
          "zu verteilen 6236,90 €: Fläche 1871,07 €, Verbrauch 4365,83 € (6500 Einheiten)",
          "heizrech(2) 1526,69 € = Fläche 425,16 € + Verbrauch 1101,53 €; CO2-Anteil 59,51 €",
          // Sheet 3 rents 7 months without dates: 7/12 of its 202,89 € area part; the landlord
          // bears the five empty months as area nobody is billed for, and the vacancy counts them.
          "heizrech(3) 494,48 € = Fläche 118,35 € + Verbrauch 376,13 €", "Fläche ohne Mieter 84,54 €",
          "Mieter 6152,35 € + Vermieter 327,64 € + Rundung 0,01 € = Heizkosten 6480,00 €",
          "1. OG rechts: 5 Monate ohne Mieter (ohne Datum), 406,84 €",
          "        Heizungsrechnung  1526,69 €\r\n",
          "        Ihr Anteil an den CO2-Kosten               59,51 €\r\n",
          // The heating pages name the months, and for a move-in the degree days and their table.
          "        Mietzeit 7 von 12 Monaten: Flächenanteil × 7/12\r\n",
          "        Flächenanteil nach Gradtagzahlen 430,0 von 1000 Promille\r\n",
          "        (Gradtagzahlen nach VDI 2067 Blatt 1 (Promille je Monat, Juni bis August zusammen "
          "40))\r\n"}) {
        EXPECT_THAT(lauf.aus, HasSubstr(text));
    }
    // The check names the degree-day figure that dates would give.
    const Lauf pruefung = starte({"pruefen", ziel, "--heute", "01.03.2026"});
    EXPECT_THAT(pruefung.aus,
                HasSubstr("Warnung einzug(3),auszug(3),monateM(3) „Wilma Tannhauser“: Heizkosten "
                          "nach Fläche für 7 von 12 Monaten, 118,35 €. Ein- oder Auszugsdatum "
                          "eintragen: nach Gradtagen (§ 9b) wären es bei Einzug 01.06. 87,24 €"));
    EXPECT_THAT(pruefung.aus,
                HasSubstr("CO2-Kosten 486,20 € für 14,94 t = 32,54 €/t; der CO2-Preis des "
                          "Zeitraums ist 55 €/t netto: erwartet 821,70 € netto / 977,82 € brutto."));
    // Without the VAT the § 6a information is incomplete: each tenant may cut 3 % of his heating bill.
    EXPECT_THAT(pruefung.aus, HasSubstr("Warnung heizung(19) § 6a-Angaben fehlen: der Mieter darf 3 % kürzen "
                                        "(§ 12 Abs. 1 S. 3 HeizkostenV), Familie Özdemir 45,80 €. Es fehlen "
                                        "„davon Umsatzsteuer €“."));
}

// The building's CO2 rule through the tool: § 8 CO2KostAufG half each, § 9 Abs. 2 no split, named
// in the overview and on the heating page; another text is refused with the allowed ones.
TEST_F(Werkzeug, Co2RegelDesGebaeudes) {
    const std::string haus =
        "daten(16)=01.01.2025 - 31.12.2025\ndaten(0)=400\nmieter1(0)=Anna Alt\nmonateM(0)=12\nwf1(0)=80\n"
        "einheiten(0)=1250\nmieter1(1)=Bernd Berg\nmonateM(1)=12\nwf1(1)=320\neinheiten(1)=3750\n"
        "heizung(0)=10.000,00\nheizung(1)=789,33\nheizung(2)=12060\nheizung(9)=1\n";
    const struct {
        const char* regel;
        int status;
        const char* erwartet;
    } faelle[] = {
        {"8", 0,
         "Stufe 27 bis unter 32, Nichtwohngebäude: je zur Hälfte (§ 8 CO2KostAufG), Vermieter 50 % = 394,67 "
         "€"},
        {"9.2", 0,
         "Stufe 27 bis unter 32, keine Aufteilung (§ 9 Abs. 2 CO2KostAufG), Vermieter 0 % = 0,00 €"},
        {"7", 1, "In „Aufteilung der CO2-Kosten“ steht „7“: erlaubt sind leer (Stufenmodell), 8"},
    };
    for (const auto& f : faelle) {
        const Lauf lauf = starte({"skript"}, haus + "heizung(17)=" + f.regel + "\nheizung\nrechnung 0 X\n");
        EXPECT_EQ(lauf.status, f.status) << f.regel << lauf.fehler;
        EXPECT_THAT(lauf.aus + lauf.fehler, HasSubstr(f.erwartet)) << f.regel;
    }
    const Lauf seite = starte({"skript"}, haus + "heizung(17)=8\nrechnung 0 X\n");
    EXPECT_THAT(seite.aus,
                HasSubstr("        Aufteilung: Nichtwohngebäude: je zur Hälfte (§ 8 CO2KostAufG)\r\n"));
}

// Meters that cannot be read remotely: from 2027 each tenant may cut 3 % (§ 5 Abs. 3, § 12 Abs. 1
// S. 2 HeizkostenV), until the building's tick says they can.
TEST_F(Werkzeug, FernablesbareZaehlerAb2027) {
    const std::string ziel = (tmp / "fern.abr").string();
    const std::string haus =
        "daten(0)=400\nmieter1(0)=Anna Alt\nmonateM(0)=12\nwf1(0)=80\neinheiten(0)=1250\n"
        "mieter1(1)=Bernd Berg\nmonateM(1)=12\nwf1(1)=320\neinheiten(1)=3750\nheizung(0)=10.000,00\n"
        "heizung(9)=1\n";
    const struct {
        const char* zeitraum;
        const char* haken;
        bool warnung;
    } faelle[] = {
        {"01.01.2026 - 31.12.2026", "", false},
        {"01.07.2026 - 30.06.2027", "", true},
        {"01.01.2027 - 31.12.2027", "", true},
        {"01.01.2027 - 31.12.2027", "1", false},
    };
    for (const auto& f : faelle) {
        ASSERT_EQ(starte({"skript"}, haus + "daten(16)=" + f.zeitraum + "\nheizung(24)=" + f.haken +
                                         "\nspeichern " + ziel + "\n")
                      .status,
                  0);
        const Lauf pruefung = starte({"pruefen", ziel, "--heute", "01.03.2028"});
        const std::string text =
            "Zähler nicht fernablesbar: seit 01.01.2027 darf der Mieter 3 % kürzen (§ 5 Abs. 3, "
            "§ 12 Abs. 1 S. 2 HeizkostenV), Anna Alt 70,50 €.";
        if (f.warnung) {
            EXPECT_THAT(pruefung.aus, HasSubstr(text)) << f.zeitraum;
        } else {
            EXPECT_THAT(pruefung.aus, Not(HasSubstr("fernablesbar"))) << f.zeitraum << f.haken;
        }
    }
}

// The warm water heated by this system and split with it (§§ 8, 9 HeizkostenV): its costs from
// § 9 Abs. 2, split by m³ and area, on the overview, the heating page and in the heating bill; the
// check names a warm-water price that still bills the heating.
TEST_F(Werkzeug, WarmwasserMitDerHeizungAufgeteilt) {
    const std::string ziel = (tmp / "warmwasser.abr").string();
    const std::string haus =
        "daten(16)=01.01.2025 - 31.12.2025\ndaten(0)=400\n"
        "mieter1(0)=Anna Alt\nmonateM(0)=12\nBez(0)=EG links\nwf1(0)=80\neinheiten(0)=1250\nwarm(0)=30\n"
        "mieter1(1)=Bernd Berg\nmonateM(1)=12\nwf1(1)=320\neinheiten(1)=3750\nwarm(1)=70\n"
        "heizung(0)=4.000,00\nheizung(9)=1\nheizung(10)=1\nheizung(12)=60\n"
        "heizung(13)=30000\n";
    // The figures: 50 m³ at 60 °C, gas billed by gross calorific value.
    Lauf lauf = starte({"skript"}, haus + "heizung(11)=50\nheizung(14)=2400\nheizung(15)=1\nheizung\n");
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_THAT(lauf.aus, HasSubstr("Warmwasser Q 6937,5 kWh, 555,00 €: Fläche 166,50 €, Verbrauch 388,50 € "
                                    "(100 m³)"));
    // 1000,00 € of warm water: the flat of 80 m² with 30 m³ pays 60,00 + 210,00 = 270,00 €.
    lauf = starte({"skript"}, haus + "heizung(11)=80\nheizung(14)=3000\nheizung\nspeichern " + ziel + "\n");
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    for (const char* text :
         {"Warmwasser Q 10000,0 kWh, 1000,00 €: Fläche 300,00 €, Verbrauch 700,00 € (100 m³)",
          "zu verteilen 3000,00 €",
          "heizrech(0) 975,00 € = Fläche 180,00 € + Verbrauch 525,00 € + Warmwasser 270,00 €",
          "Mieter 4000,00 € + Vermieter 0,00 € + Rundung 0,00 € = Heizkosten 4000,00 €"})
        EXPECT_THAT(lauf.aus, HasSubstr(text));
    const Lauf rechnung = starte({"rechnung", ziel, "0", "--objekt", "X"});
    ASSERT_EQ(rechnung.status, 0) << rechnung.fehler;
    EXPECT_THAT(rechnung.aus, HasSubstr("Heizungsrechnung   975,00 €\r\n"));
    const std::string seite = rechnung.aus.substr(rechnung.aus.find('\f') + 1);
    for (const char* zeile : {"        - Warmwasser (§ 9 HeizkostenV)           1000,00 €\r\n",
                              "        Ihre Heizkosten                           705,00 €\r\n",
                              "        Warmwasser (§§ 8, 9 HeizkostenV)\r\n",
                              "        Wärmemenge Q = 2,5 × 80 m³ × (60 − 10) °C = 10000,0 kWh\r\n",
                              "        30 % nach Fläche, 400 m²                  300,00 €\r\n",
                              "        70 % nach Verbrauch, 100 m³               700,00 €\r\n",
                              "        Warmwasser 30 von 100 m³                  210,00 €\r\n",
                              "        Ihre Warmwasserkosten                     270,00 €\r\n",
                              "        Heizung und Warmwasser zusammen           975,00 €\r\n"})
        EXPECT_THAT(seite, HasSubstr(zeile));

    // A warm-water price 4,78 € above the cold-water price on 107,50 m³ bills their heating twice.
    ASSERT_EQ(
        starte({"skript", ziel}, "daten(12)=4,20\ndaten(13)=8,98\nwarm(1)=77,50\nspeichern " + ziel + "\n")
            .status,
        0);
    const Lauf pruefung = starte({"pruefen", ziel, "--heute", "01.03.2026"});
    EXPECT_THAT(pruefung.aus,
                HasSubstr("4,78 €/m³ Erwärmung × 107,50 m³ = 513,85 € stehen im Warmwasserpreis "
                          "und zugleich in den Heizkosten"));
    ASSERT_EQ(starte({"skript", ziel}, "heizung(7)=1\nspeichern " + ziel + "\n").status, 0);
    EXPECT_THAT(starte({"pruefen", ziel, "--heute", "01.03.2026"}).aus, Not(HasSubstr("Erwärmung ×")));
}

// A move-in typed and cleared again: the sheet rents the whole period once more, base costs and
// heating bill alike, and the invoice is what it was.
TEST_F(Werkzeug, EinzugGeloeschtGiltWiederDerGanzeZeitraum) {
    const std::string heizung = lies_datei(std::string(BK_BEISPIELE) + "/heizkosten.skript");
    const std::string teil = heizung.substr(0, heizung.find("heizung\n"));
    const Lauf vorher = starte({"skript", beispiel}, teil + "zeige\n");
    const Lauf lauf = starte({"skript", beispiel}, teil + "einzug(5)=01.06.2025\neinzug(5)=\nzeige\n");
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_THAT(lauf.aus, HasSubstr("\nmonateM(5)=12\n"));
    for (const char* feld : {"\nheizrech(5)=", "\ngesamtmieter(5)=", "\nText1(5)="}) {
        const auto zeile = [&](const std::string& aus) {
            const auto a = aus.find(feld);
            return aus.substr(a, aus.find('\n', a + 1) - a);
        };
        EXPECT_EQ(zeile(lauf.aus), zeile(vorher.aus)) << feld;
    }
}

// Every amount in euros on the invoice has two decimals; the sample's sheet 1 holds its monthly
// share as "104,9".
TEST_F(Werkzeug, RechnungMitZweiNachkommastellen) {
    const Lauf lauf = starte({"rechnung", beispiel, "1", "--objekt", objekt});
    EXPECT_EQ(lauf.status, 0);
    EXPECT_THAT(lauf.aus, HasSubstr("        Anteil pro Monat   104,90 €\r\n"));
}

// The invoice of a sheet whose heating the program splits is followed, after a form feed,
// by the page "Heizkosten- und CO2-Aufteilung"; the PDF has it as a second page.
TEST_F(Werkzeug, HeizkostenseiteNachDerRechnung) {
    const std::string ziel = (tmp / "heizung.abr").string();
    const std::string skript =
        "daten(16)=01.01.2025 - 31.12.2025\ndaten(0)=400\nmieter1(0)=Anna Alt\nmonateM(0)=12\n"
        "wf1(0)=80\neinheiten(0)=1250\n"
        "mieter1(1)=Bernd "
        "Berg\nmonateM(1)=12\nwf1(1)=320\neinheiten(1)=3750\nheizung(0)=10.000,00\nheizung(1)=789,33\n"
        "heizung(2)=12060\nheizung(9)=1\nspeichern " +
        ziel + "\n";
    ASSERT_EQ(starte({"skript"}, skript).status, 0);
    const Lauf rechnung = starte({"rechnung", ziel, "0", "--objekt", "X"});
    EXPECT_EQ(rechnung.status, 0);
    const auto vorschub = rechnung.aus.find('\f');
    ASSERT_NE(vorschub, std::string::npos);
    const std::string seite = rechnung.aus.substr(vorschub + 1);
    EXPECT_THAT(rechnung.aus.substr(0, vorschub), HasSubstr("Heizungsrechnung  2275,81 €\r\n"));
    for (const char* zeile : {"        Heizkosten- und CO2-Aufteilung\r\n",
                              "        = zu verteilende Heizkosten              9684,27 €\r\n",
                              "        30 % nach Fläche, 400 m²                 2905,28 €\r\n",
                              "        70 % nach Verbrauch, 5000 Einheiten      6778,99 €\r\n",
                              "        Wohnfläche 80 von 400 m²                  581,06 €\r\n",
                              "        Verbrauch 1250 von 5000 Einheiten        1694,75 €\r\n",
                              "        Stufe 27 bis unter 32 kg CO2/m² und Jahr\r\n",
                              "        Anteil des Vermieters 40 %                315,73 €\r\n",
                              "        Ihr Anteil an den CO2-Kosten              111,30 €\r\n"}) {
        EXPECT_THAT(seite, HasSubstr(zeile));
    }
    // Lines as wide as the invoice's, so that the printed page holds them.
    std::size_t breiteste = 0;
    for (std::size_t anfang = 0; anfang < seite.size();) {
        const std::size_t ende = seite.find("\r\n", anfang);
        breiteste = std::max(breiteste, zeichenzahl(seite.substr(anfang, ende - anfang)));
        anfang = ende + 2;
    }
    EXPECT_LE(breiteste, zeichen_je_druckzeile);

    // The cover letter, the invoice and the heating page; or the two that are asked for.
    const Lauf pdf = starte({"pdf", ziel, (tmp / "pdf").string(), "--objekt", "X"});
    ASSERT_EQ(pdf.status, 0) << pdf.fehler;
    const std::string inhalt = lies_datei(tmp / "pdf" / "00 Abrechnung 01.01.2025 - 31.12.2025 Anna Alt.pdf");
    EXPECT_THAT(inhalt, HasSubstr("/Count 3"));
    const Lauf zwei = starte({"pdf", ziel, (tmp / "zwei").string(), "--seiten", "heizung,rechnung"});
    ASSERT_EQ(zwei.status, 0) << zwei.fehler;
    EXPECT_THAT(lies_datei(tmp / "zwei" / "00 Abrechnung 01.01.2025 - 31.12.2025 Anna Alt.pdf"),
                HasSubstr("/Count 2"));
}

// A period of 73 days: the page names the days and the scaled bounds, and no figure of the
// period is called one per year.
TEST_F(Werkzeug, HeizkostenseiteEinesKurzenZeitraums) {
    const std::string ziel = (tmp / "kurz.abr").string();
    const std::string skript =
        "daten(16)=01.01.2025 - 14.03.2025\ndaten(0)=400\nmieter1(0)=Anna Alt\nmonateM(0)=12\nwf1(0)=80\n"
        "einheiten(0)=1250\nmieter1(1)=Bernd Berg\nmonateM(1)=12\nwf1(1)=320\neinheiten(1)=3750\n"
        "heizung(0)=10.000,00\nheizung(1)=789,33\nheizung(2)=1920\nheizung(9)=1\nspeichern " +
        ziel + "\n";
    ASSERT_EQ(starte({"skript"}, skript).status, 0);
    const Lauf rechnung = starte({"rechnung", ziel, "0", "--objekt", "X"});
    EXPECT_EQ(rechnung.status, 0);
    const std::string seite = rechnung.aus.substr(rechnung.aus.find('\f') + 1);
    for (const char* zeile :
         {"        (73 Tage)\r\n", "        Ausstoß je m² Wohnfläche 4,8 kg CO2/m² in 73 Tagen\r\n",
          "        Stufe nach 73 Tagen: Grenzen × 73/365\r\n",
          "        Stufe 22 bis unter 27 kg CO2/m² und Jahr\r\n",
          "        Anteil des Vermieters 30 %                236,80 €\r\n"}) {
        EXPECT_THAT(seite, HasSubstr(zeile));
    }
    EXPECT_THAT(seite, Not(HasSubstr("Fläche 4,8 kg CO2/m² und Jahr")));
}

// Runs in a child process with a mount namespace of its own: a full file system of 64 KiB
// is mounted over `ordner`, and the tool writes its PDF files there.
int pdf_auf_vollem_datentraeger(const fs::path& ordner, const fs::path& meldungen) {
    constexpr int nicht_moeglich = 77;
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", ordner.c_str(), "tmpfs", 0, "size=64k") != 0) {
        return nicht_moeglich;
    }
    {
        std::ofstream fueller(ordner / "fueller", std::ios::binary);
        const std::string block(1024, 'x');
        while (fueller.write(block.data(), static_cast<std::streamsize>(block.size()))) {
        }
    }
    const pid_t werkzeug = ::fork();
    if (werkzeug == 0) {
        const int fehler = ::open(meldungen.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int nichts = ::open("/dev/null", O_WRONLY);
        ::dup2(fehler, 2), ::dup2(nichts, 1);
        ::execl(BK_ABRECHNUNG, BK_ABRECHNUNG, "pdf", beispiel.c_str(), ordner.c_str(), nullptr);
        ::_exit(127);
    }
    int status = 0;
    if (::waitpid(werkzeug, &status, 0) != werkzeug || !WIFEXITED(status)) return 2;
    if (WEXITSTATUS(status) != 1) return 3;
    int dateien = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(ordner))
        ++dateien;
    return dateien == 1 ? 0 : 4; // the filler alone: no PDF, whole or cut off, and no temporary file
}

TEST_F(Werkzeug, PdfAufVollemDatentraegerMeldetUndLaesstNichtsLiegen) {
    fs::create_directories(tmp / "voll");
    const pid_t kind = ::fork();
    if (kind == 0) ::_exit(pdf_auf_vollem_datentraeger(tmp / "voll", tmp / "meldungen"));
    int status = 0;
    ::waitpid(kind, &status, 0);
    const int ergebnis = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (ergebnis == 77) GTEST_SKIP() << "Ein Dateisystem lässt sich hier nicht einhängen.";
    EXPECT_EQ(ergebnis, 0);
    EXPECT_THAT(lies_datei(tmp / "meldungen"), HasSubstr("wurde nicht geschrieben"));
}

} // namespace
} // namespace bk
namespace bk {
namespace {

// A page rendered by pdftoppm in grey at 72 dots per inch: one byte per pixel, 0 black.
struct Graubild {
    int breite = 0, hoehe = 0;
    std::string pixel;
    // Whether anything is printed in the rectangle, in mm from the paper's top left corner.
    bool tinte(double links, double oben, double rechts, double unten) const {
        const auto px = [](double mm) { return static_cast<int>(mm * 72 / 25.4); };
        for (int y = px(oben); y < std::min(px(unten), hoehe); ++y) {
            for (int x = px(links); x < std::min(px(rechts), breite); ++x) {
                if (static_cast<unsigned char>(pixel[static_cast<std::size_t>(y * breite + x)]) < 128)
                    return true;
            }
        }
        return false;
    }
};

std::optional<Graubild> erste_seite(const fs::path& pdf, const fs::path& ziel) {
    const std::string befehl = "pdftoppm -gray -r 72 -f 1 -l 1 -singlefile '" + pdf.string() + "' '" +
                               ziel.string() + "' 2>/dev/null";
    if (std::system(befehl.c_str()) != 0) return std::nullopt;
    std::istringstream ein(lies_datei(ziel.string() + ".pgm"));
    std::string art;
    int hoechst = 0;
    Graubild b;
    ein >> art >> b.breite >> b.hoehe >> hoechst;
    ein.get();
    if (art != "P5" || hoechst != 255) return std::nullopt;
    b.pixel.assign(std::istreambuf_iterator<char>(ein), {});
    if (b.pixel.size() != static_cast<std::size_t>(b.breite * b.hoehe)) return std::nullopt;
    return b;
}

// The cover letter on paper: the sender line and the tenant's address lie in the window envelope's
// field (DIN 5008 form B: 20 to 105 mm from the left, 45 to 90 mm from the top) and nothing else
// near it, also when a long name and flat take more lines.
TEST_F(Werkzeug, AnschreibenAnschriftImFensterDesUmschlags) {
    if (std::system("pdftoppm -v >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftoppm fehlt.";
    {
        Einstellungsspeicher einstellungen(tmp / "config" / "Wohnumlagen" / "registry.reg");
        ASSERT_FALSE(einstellungen.werte_schreiben({
            {std::string(schluessel::objekt), "Lindenstraße 12, 04109 Leipzig"},
            {schluessel::wert(schluessel::vermieter, "Name"), "Gerda Hausmann"},
            {schluessel::wert(schluessel::vermieter, "Strasse"), "Birkenweg 3"},
            {schluessel::wert(schluessel::vermieter, "PlzOrt"), "04229 Leipzig"},
            {schluessel::wert(schluessel::vermieter, "Briefort"), "Leipzig"},
        }));
    }
    const std::string lang = (tmp / "lang.abr").string();
    ASSERT_EQ(
        starte({"skript", beispiel}, "mieter1(1)=Jonas Krüger-Ebel und Marie-Luise Oberhauser-Winterfeld\n"
                                     "Bez(1)=Erdgeschoss rechts, Eingang über den Hof\nspeichern " +
                                         lang + "\n")
            .status,
        0);
    const Lauf kurz = starte({"pdf", beispiel, (tmp / "pdf").string(), "--seiten", "anschreiben,rechnung",
                              "--datum", "16.12.2026"});
    ASSERT_EQ(kurz.status, 0) << kurz.fehler;
    const Lauf lang_lauf = starte({"pdf", lang, (tmp / "lang").string(), "--seiten", "anschreiben"});
    ASSERT_EQ(lang_lauf.status, 0) << lang_lauf.fehler;
    for (const fs::path& pdf : {tmp / "pdf" / "00 Abrechnung 01.01.2025 - 31.12.2025 Heike Sonnenberg.pdf",
                                tmp / "pdf" / "02 Abrechnung 01.01.2025 - 31.12.2025 Familie Özdemir.pdf",
                                tmp / "lang" /
                                    "01 Abrechnung 01.01.2025 - 31.12.2025 Jonas Krüger-Ebel und Marie-Luise "
                                    "Oberhauser-Winterfeld.pdf"}) {
        const auto bild = erste_seite(pdf, tmp / "seite");
        ASSERT_TRUE(bild) << pdf;
        EXPECT_NEAR(bild->breite, 595, 1);
        EXPECT_TRUE(bild->tinte(20, 45, 105, 90)) << pdf;
        // Around the field, left of the information block: nothing above, below, left or right.
        EXPECT_FALSE(bild->tinte(0, 30, 120, 45)) << pdf;
        EXPECT_FALSE(bild->tinte(0, 90, 120, 100)) << pdf;
        EXPECT_FALSE(bild->tinte(0, 45, 20, 90)) << pdf;
        EXPECT_FALSE(bild->tinte(105, 45, 120, 90)) << pdf;
        // The subject follows below the field.
        EXPECT_TRUE(bild->tinte(20, 100, 190, 110)) << pdf;
    }
}

// Long details of the landlord are wrapped inside the paper; what is still too long is said.
// A template with a placeholder nothing fills is an error, not a letter with "{{iban}}" in it.
TEST_F(Werkzeug, AnschreibenLangeAngabenUndKaputteVorlage) {
    if (std::system("pdftoppm -v >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftoppm fehlt.";
    {
        Einstellungsspeicher einstellungen(tmp / "config" / "Wohnumlagen" / "registry.reg");
        ASSERT_FALSE(einstellungen.werte_schreiben({
            {std::string(schluessel::objekt), "Lindenstraße 12, 04109 Leipzig"},
            {schluessel::wert(schluessel::vermieter, "Name"), "Erbengemeinschaft Hausmann-Oberhauser"},
            {schluessel::wert(schluessel::vermieter, "Strasse"), "Birkenweg 3"},
            {schluessel::wert(schluessel::vermieter, "PlzOrt"), "04229 Leipzig-Kleinzschocher"},
            {schluessel::wert(schluessel::vermieter, "EMail"), "gerda.hausmann@beispiel-hausverwaltung.de"},
            {schluessel::wert(schluessel::vermieter, "Briefort"), "Leipzig"},
        }));
    }
    const Lauf lauf =
        starte({"pdf", beispiel, (tmp / "pdf").string(), "--seiten", "anschreiben", "--datum", "16.12.2026"});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(lauf.fehler, "");
    const auto bild = erste_seite(tmp / "pdf" / "00 Abrechnung 01.01.2025 - 31.12.2025 Heike Sonnenberg.pdf",
                                  tmp / "seite");
    ASSERT_TRUE(bild);
    EXPECT_TRUE(bild->tinte(125, 45, 202, 100));
    EXPECT_FALSE(bild->tinte(203, 0, 210, 297)) << "nothing within 7 mm of the right edge";
    // The sender line stays left of the information block.
    EXPECT_FALSE(bild->tinte(106, 45, 124, 100));

    Einstellungsspeicher(tmp / "config" / "Wohnumlagen" / "registry.reg")
        .werte_schreiben({{schluessel::wert(schluessel::vermieter, "EMail"),
                           "gerda.hausmann.und.familie@beispiel-hausverwaltung-leipzig.de"}});
    const Lauf zu_lang = starte({"pdf", beispiel, (tmp / "lang").string(), "--seiten", "anschreiben"});
    EXPECT_EQ(zu_lang.status, 0) << zu_lang.fehler;
    EXPECT_EQ(zu_lang.fehler,
              "Warnung: Die E-Mail-Adresse des Vermieters hat 61 Zeichen; im Anschreiben passen "
              "59, der Rest wird durch „…“ ersetzt.\n");

    std::string vorlage = lies_datei(std::string(BK_VORLAGEN) + "/anschreiben.txt");
    vorlage.replace(vorlage.find("Konto {iban}"), 12, "Konto {{iban}}");
    schreibe_datei(tmp / "config" / "Wohnumlagen" / "anschreiben.txt", vorlage);
    const Lauf kaputt = starte({"pdf", beispiel, (tmp / "kaputt").string(), "--seiten", "anschreiben"});
    EXPECT_NE(kaputt.status, 0);
    EXPECT_THAT(kaputt.fehler, HasSubstr("„{{iban}}“ ist kein Platzhalter"));
    EXPECT_THAT(kaputt.fehler, HasSubstr("ist fehlerhaft: Zeile "));
}

} // namespace
} // namespace bk
#endif

namespace bk {
namespace {

// The sample with Müllabfuhr by persons and Aufzug by units (examples/schluessel.skript): the
// shares through `kosten`, the invoice's first page naming the keys, the statement page after it,
// and the saved file whose lines 1 to 502 alone give the Windows version the same amounts.
TEST_F(Werkzeug, UmlageschluesselDesBeispiels) {
    const std::string ziel = (tmp / "schluessel.abr").string();
    const Lauf lauf =
        starte({"skript", beispiel}, lies_datei(std::string(BK_BEISPIELE) + "/schluessel.skript") +
                                         "speichern " + ziel + "\nzeige\n");
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    for (const char* text : {
             "Müllabfuhr: 1236,00 € nach Personen (Personentage, gesamt 3650)\n",
             "  Tab 2 (Familie Özdemir)                   1460      494,40 €\n",
             "  Tab 3 (Wilma Tannhauser)                   214       72,47 €\n",
             "  Vermieter                                  151       51,13 €\n",
             "  Probe: 1184,87 € Mieter + 51,13 € Vermieter = 1236,00 €\n",
             "Aufzug: 400,00 € nach Wohneinheiten (Wohnungstage, gesamt 2190)\n",
             "        Umlageschlüssel  m², Personen, Wohneinheiten\r\n",
             "        Müllabfuhr        1236,00 € Personen\r\n",
             "        Ihr Anteil        2326,15 € (Aufstellung der Kosten)\r\n",
             "\f        Aufstellung der Kosten\r\n",
             "        Müllabfuhr                       1236,00 €       494,40 €\r\n",
             "          Personentage 1460 von 3650\r\n",
             "        Summe der Kosten                 9404,67 €      2326,15 €\r\n",
         }) {
        EXPECT_THAT(lauf.aus, HasSubstr(text));
    }
    // One sheet only, from the saved file.
    const Lauf blatt = starte({"kosten", ziel, "3"});
    EXPECT_EQ(blatt.status, 0) << blatt.fehler;
    EXPECT_THAT(blatt.aus, HasSubstr("  Tab 3 (Wilma Tannhauser)                   214       39,09 €\n"));
    EXPECT_THAT(blatt.aus, Not(HasSubstr("Tab 2 (")));
    // A shipped example passes its own check: notes only, no warning about its figures.
    const Lauf pruefung = starte({"pruefen", ziel, "--heute", "01.03.2026"});
    EXPECT_THAT(pruefung.aus, Not(HasSubstr("Warnung")));
    EXPECT_THAT(pruefung.aus, Not(HasSubstr("Fehler")));

    // What the Windows version reads: lines 1 to 502 alone give every sheet the same amounts.
    std::string inhalt = lies_datei(ziel);
    std::size_t pos = 0;
    for (int zeile = 0; zeile < 502; ++zeile)
        pos = inhalt.find("\r\n", pos) + 2;
    schreibe_datei(tmp / "windows.abr", inhalt.substr(0, pos));
    const Lauf windows = starte({"felder", (tmp / "windows.abr").string()});
    ASSERT_EQ(windows.status, 0) << windows.fehler;
    for (int k = 0; k < 6; ++k) {
        const std::string feld = "\ngesamtmieter(" + std::to_string(k) + ")=";
        const auto zeile = [&](const std::string& aus) {
            const auto a = aus.find(feld);
            return aus.substr(a, aus.find('\n', a + 1) - a);
        };
        EXPECT_EQ(zeile(windows.aus), zeile(lauf.aus)) << k;
    }
}

// "Direkt" to a sheet without a tenant, and persons beyond any flat: `kosten` names the line and
// ends with 1 rather than bill it to no one or print person-days that wrapped round.
TEST_F(Werkzeug, KostenDirektOhneMieterUndPersonenJenseitsDerGrenze) {
    const Lauf direkt = starte({"skript", beispiel}, "schluessel(6)=Direkt\ndirekt(6)=12\nkosten\n");
    EXPECT_EQ(direkt.status, 1);
    EXPECT_THAT(direkt.aus, HasSubstr("  Fehler: Gartenpflege (Direkt): auf „Tab 12“ wohnt kein Mieter, der "
                                      "die Kosten trägt.\n"));
    const Lauf personen = starte({"skript", beispiel},
                                 lies_datei(std::string(BK_BEISPIELE) + "/schluessel.skript") +
                                     "personen(0)=999999999\npersonen(1)=999999999\npersonen(2)=999999999\n"
                                     "kosten\n");
    EXPECT_EQ(personen.status, 1);
    EXPECT_THAT(personen.aus, HasSubstr("  Fehler: Müllabfuhr (Personen): „Tab 0 (Heike Sonnenberg)“: "
                                        "„999999999“ ist keine ganze Zahl von 0 bis 1000 (Personen).\n"));
    EXPECT_THAT(personen.aus, ::testing::Not(HasSubstr("Personentage 364999999635")));
}

// A line that cannot be split: `kosten` names it and ends with 1, the check reports it as an
// error; a key other than last year's is a warning.
TEST_F(Werkzeug, UmlageschluesselFehlerUndVorjahr) {
    const std::string ziel = (tmp / "fehler.abr").string();
    const Lauf lauf = starte({"skript", beispiel}, "schluessel(2)=Personen\nschluessel(3)=Direkt\n"
                                                   "vorjahr(16)=9000,00\nkosten\nspeichern " +
                                                       ziel + "\n");
    EXPECT_EQ(lauf.status, 1);
    EXPECT_THAT(lauf.aus, HasSubstr("  Fehler: Müllabfuhr (Personen): für „Tab 0 (Heike Sonnenberg)“"));
    EXPECT_THAT(lauf.aus,
                HasSubstr("  Fehler: Straßenreinigung (Direkt): es fehlt das Blatt, das die Kosten trägt."));
    const Lauf pruefung = starte({"pruefen", ziel, "--heute", "01.03.2026"});
    EXPECT_EQ(pruefung.status, 1);
    EXPECT_THAT(pruefung.aus,
                HasSubstr("Fehler schluessel(3) Straßenreinigung (Direkt): es fehlt das Blatt"));
    EXPECT_THAT(pruefung.aus, HasSubstr("Warnung schluessel(2) Müllabfuhr: Umlageschlüssel Personen statt "
                                        "Wohnfläche im Vorjahr."));
}

} // namespace
} // namespace bk
