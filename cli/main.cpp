// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// abrechnung: the settlement on the command line, for a quick look, batch output and tests.
#include "datei/abrdatei.hpp"
#include "datei/folgejahr.hpp"
#ifdef BK_MIT_PDF
#include "pdf.hpp"
#endif
#include "arbeitsmappe/eingabe.hpp"
#include "arbeitsmappe/heizabrechnung.hpp"
#include "arbeitsmappe/mietzeit.hpp"
#include "einstellungen/einstellungsspeicher.hpp"
#include "einstellungen/objekt.hpp"
#include "einstellungen/vermieter.hpp"
#include "modell/berechnung.hpp"
#include "pruefung/brief.hpp"
#include "pruefung/pruefung.hpp"
#include "rechnung/aufstellung.hpp"
#include "rechnung/heizseite.hpp"
#include "rechnung/programmname.hpp"
#include "rechnung/rechnung.hpp"
#include "seiten/seiten.hpp"
#include "seiten/vorlage.hpp"
#include "text/zeichensatz.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

using namespace bk;

// Turns a command line into one operation on a settlement and an exit status of 0, 1 or 2. After
// main has put its own checked buffer under std::cout, ausfuehren picks the operation by the first
// word; where a file is needed, laden fills a fresh workbook, results go to stdout and reasons for
// a refusal to stderr. Handlers return 0 or 1, while a wrong call leaves from whatever depth as an
// Aufruffehler that main turns into 2. A script differs in that one workbook lives across all its
// lines, each run by befehl. The last flush has to come before the buffer is asked for its error,
// because output may still be waiting there.
constexpr std::string_view hilfe =
    R"(Aufruf:
  abrechnung felder DATEI
      Lädt die Abrechnung DATEI und gibt alle Felder aus, eine Zeile NAME(INDEX)=TEXT je Feld:
      die 520 Felder der Zeilen 1 bis 502 (Namen in ihrer Windows-1252-Form), danach die
      gesetzten Zusatzangaben (Einzug, Auszug und Namen, wie sie getippt wurden).
  abrechnung leerstand DATEI
      Lädt DATEI und gibt je Wohnung die Tage des Zeitraums ohne Mieter und ihren Anteil an den
      Hauskosten aus, den der Vermieter trägt.
  abrechnung rechnung DATEI BLATT [--objekt TEXT]
      Lädt DATEI und gibt die Rechnung des Mieterblatts BLATT (0 bis 15) aus: Kopf und Text.
      Ohne --objekt steht die gespeicherte Objektbezeichnung im Kopf. Teilt das Programm die
      Heizkosten auf, folgt nach einem Seitenvorschub die Seite „Heizkosten- und CO2-Aufteilung“;
      hat eine Kostenzeile einen anderen Umlageschlüssel als die Wohnfläche, steht davor die Seite
      „Aufstellung der Kosten“.
  abrechnung kosten DATEI [BLATT]
      Lädt DATEI und gibt je Kostenzeile den Umlageschlüssel mit seiner Summe aus, je Mieterblatt
      (mit BLATT nur dieses) die Zahl des Schlüssels und den Anteil, den Teil des Vermieters
      (Leerstand, nicht zugeordneter Verbrauch) und die Probe: Anteile + Vermieter = Betrag.
      Rückgabewert 1, wenn eine Kostenzeile nicht aufgeteilt werden kann (die Meldung nennt sie).
  abrechnung heizung DATEI
      Lädt DATEI und gibt die Aufteilung der Heizkosten aus: Kosten, CO2-Stufe, je Mieterblatt
      mit Wohnung den Anteil nach Fläche und Verbrauch, den Teil des Vermieters und die Rundung.
      Rückgabewert 1, wenn die Angaben nicht aufgeteilt werden können (die Meldung nennt das Feld).
  abrechnung pdf DATEI ZIELORDNER [--objekt TEXT] [--seiten LISTE] [--datum TT.MM.JJJJ]
      Lädt DATEI und schreibt für jedes Mieterblatt mit Mieternamen die gedruckten Seiten als
      PDF-Datei in ZIELORDNER (wird nur für den Benutzer lesbar angelegt, wenn er fehlt), benannt
      „NN Abrechnung <Zeitraum> <Mietername>.pdf“ (NN: Blatt 00 bis 15).
      --seiten: welche Seiten, durch Komma getrennt, aus
        anschreiben,rechnung,aufstellung,heizung,35a,vorauszahlung
        (ohne Angabe: alle, die für das Blatt zutreffen). Das Anschreiben nimmt seine Textbausteine
        aus ~/.config/Wohnumlagen/anschreiben.txt, sonst aus der mitgelieferten Vorlage.
        Ein Blatt, für das keine der gewählten Seiten zutrifft, bekommt keine Datei; eine Zeile auf
        stderr nennt es. Rückgabewert 1, wenn keine Datei geschrieben wurde.
      --datum: das Datum der Abrechnung (sonst das heutige).
  abrechnung belegmappe DATEI ZIEL.pdf
      Lädt DATEI und schreibt die Belegmappe nach ZIEL.pdf: eine Liste jeder Rechnung (Kostenart,
      Aussteller, Datum, Betrag, Anteil im Zeitraum), danach die Belege in dieser Reihenfolge aus dem
      Ordner „<DATEI> Belege“ neben DATEI, Bilder auf A4 verkleinert. Ein fehlender Beleg wird auf
      stderr genannt. Rückgabewert 1, wenn die Datei nicht geschrieben wurde.
  abrechnung pruefen DATEI [--heute TT.MM.JJJJ]
      Prüft die Abrechnung DATEI: Frist, nicht umlegbare Kosten, Wohnflächen, unlesbare Zahlen,
      Monate, Vorauszahlungen, Wasserpreise, CO2-Angaben, gespeicherte Ergebnisse, die nicht zu den
      Eingaben passen, Zahlen jenseits jeder Größenordnung, der Vergleich mit dem Vorjahr. Je Befund
      eine Zeile SCHWERE FELD TEXT (SCHWERE: Fehler, Warnung oder Hinweis; FELD: die betroffenen
      Felder, durch Komma getrennt).
      --heute: der Tag, für den geprüft wird (sonst das heutige Datum).
      Rückgabewert 1, wenn ein Fehler gefunden wurde.
  abrechnung folgejahr DATEI NEUE_DATEI [--betraege-behalten] [--ueberschreiben]
      Legt die Abrechnung des nächsten Jahres an: Zeitraum und Zahlungsziel ein Jahr später, Haus,
      Kostenarten, Mieter und Vorauszahlungen wie bisher; die Beträge und Verbräuche dieses Jahres
      stehen als Vorjahr in der neuen Datei (für den Vergleich der Prüfung) und sind geleert, mit
      --betraege-behalten bleiben sie stehen. Ein Blatt, dessen Mieter ausgezogen ist, wird für den
      nächsten Mieter geleert; jede solche Änderung nennt eine Zeile.
      Eine NEUE_DATEI, die es schon gibt, wird nur mit --ueberschreiben ersetzt; DATEI selbst (auch
      über eine Verknüpfung oder einen zweiten Namen) nie. Rückgabewert 1, wenn nichts gespeichert
      wurde.
  abrechnung zaehler DATEI
      Lädt DATEI und gibt je Mieterblatt jeden Wasserzähler mit seinen Ständen (Anfang, Wechsel,
      Ende) und seinem Verbrauch aus, dann den Hauptwasserzähler und seinen Vergleich mit dem
      Verbrauch der Wohnungen. Rückgabewert 1, wenn ein Zählerstand nicht stimmen kann.
  abrechnung vorauszahlungen DATEI
      Schlägt je Mieterblatt mit Namen die neuen monatlichen Vorauszahlungen vor: die Kosten des
      Jahres geteilt durch die Mietmonate, auf volle Euro aufgerundet.
  abrechnung skript [DATEI]
      Lädt DATEI (wenn angegeben) und führt dann Befehle von der Standardeingabe aus, je Zeile einer:
        NAME(INDEX)=TEXT          schreibt das Feld
        tippe NAME(INDEX) TEXT    tippt TEXT Zeichen für Zeichen am Ende des Feldes ein
        verlasse NAME(INDEX)      das Feld verliert den Fokus
        tab                       Klick auf einen Reiter der Mieterblätter
        zeige                     gibt alle Felder aus
        leerstand                 gibt den Leerstand aus
        heizung                   gibt die Aufteilung der Heizkosten aus
        rechnung BLATT [OBJEKT]   gibt die Rechnung eines Blatts aus
        kosten [BLATT]            gibt die Kostenzeilen mit Umlageschlüsseln und Anteilen aus
        speichern PFAD            speichert die Abrechnung
        laden PFAD                lädt eine Abrechnung
  abrechnung --help
      Diese Hilfe.
  abrechnung --version
      Name und Version des Programms.

Felder: daten(0..27) ohne 14 und 22, sonstige(0..13) und die Felder der Mieterblätter NAME(0..15),
etwa mieter1(0), wf1(3), gesamtmieter(15), einzug(3), auszug(3) (TT.MM.JJJJ), einheiten(3);
die Heizungsangaben des Hauses heizung(0..25): 0 Heizkosten €, 1 davon CO2-Kosten €, 2 CO2-Ausstoß kg,
3 beheizte Fläche m², 4 Verbrauchsanteil %, 5 Vereinbarung nach § 10 HeizkostenV, 6 denkmalgeschützt,
7 Warmwasser im Warmwasserpreis enthalten, 8 davon Warmwasser €, 9 Heizkosten mit diesem Programm
aufteilen, 10 Warmwasser mit der Heizung aufteilen, 11 Warmwasser gesamt m³, 12 Ø Warmwasser-Temperatur °C,
13 Brennstoff kWh, 14 Brennstoffrechnung €, 15 Gas nach Brennwert abgerechnet, 16 Emissionsfaktor
kg CO2/kWh, 17 Aufteilung der CO2-Kosten (leer Stufenmodell, 8 Nichtwohngebäude, 9.2 keine), 18 Energieträger,
19 davon Umsatzsteuer €, 20 Mess- und Abrechnungskosten €, 21 bis 23 Gradtagzahl langjährig, Vorjahr,
dieses Zeitraums, 24 Zähler fernablesbar, 25 übrige Kosten der Anlage € (Haken: 1 gesetzt, leer nicht gesetzt). Je Kostenzeile z (0 bis 15: Grundsteuer,
Versicherung, die 14 eigenen) schluessel(z) = Wohnfläche, Personen, Wohneinheiten, Verbrauch, Direkt
oder Fester Anteil, direkt(z) das Blatt, verbrauch_gesamt(z), festanteil_gesamt(z), je Blatt k
verbrauch(z,k) und festanteil(z,k); je Blatt personen(k), personen_ab(k), personen_neu(k).
Je Kostenzeile z bis zu 24 Rechnungen n (0 bis 23): rechnung_datum(z,n), rechnung_aussteller(z,n),
rechnung_nr(z,n), rechnung_betrag(z,n), rechnung_von(z,n), rechnung_bis(z,n) (leer: im Zeitraum),
beleg_datei(z,n), beleg_sha256(z,n); belege_auffuehren(0) der Haken „Belege aufführen“.
Rückgabewert: 0 bei Erfolg, 1 wenn eine Datei abgewiesen wurde oder nicht gespeichert werden konnte
oder die Ausgabe nicht geschrieben werden konnte (bei pruefen auch, wenn ein Fehler gefunden wurde),
2 bei einem falschen Aufruf, Befehl oder Feldnamen.
)";

// A wrong command, field or argument: exit status 2.
struct Aufruffehler {
    // Printed by main after "abrechnung: " and followed by the pointer to --help, so it needs
    // neither a prefix nor a line end.
    std::string text;
};

// Standard output that remembers why a write failed (a full disk, /dev/full, a closed
// pipe), so that the tool never reports success for output it could not write.
class Ausgabe final : public std::streambuf {
public:
    // The whole array becomes the put area, so the stream fills it without a virtual call and
    // overflow runs only when a character finds no room, at the latest for number 8193 after an
    // empty start.
    Ausgabe() { setp(puffer_.data(), puffer_.data() + puffer_.size()); }
    // The put area points into this object's own array; a copy would keep writing into the array
    // of the object it was copied from.
    Ausgabe(const Ausgabe&) = delete;
    Ausgabe& operator=(const Ausgabe&) = delete;

    // The errno of the first failed write; 0 while every write succeeded.
    int fehlernummer() const { return fehlernummer_; }

protected:
    // Empties the buffer first and then stores the character that had found no room. Returning eof
    // on failure makes std::cout set its badbit, so later insertions do nothing instead of piling
    // up. An eof as argument carries no character and only asks for the emptying.
    int_type overflow(int_type zeichen) override {
        if (!leeren()) return traits_type::eof();
        if (!traits_type::eq_int_type(zeichen, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(zeichen);
            // Storing through pptr() does not move it. The step cannot leave the array, since
            // leeren has just reset the area to its full size.
            pbump(1);
        }
        // The result must differ from eof to count as success, even when the argument itself was
        // eof.
        return traits_type::not_eof(zeichen);
    }
    // Reached through std::cout.flush(); the -1 sets the stream's badbit, while the errno behind
    // it stays in fehlernummer_.
    int sync() override { return leeren() ? 0 : -1; }

private:
    // Writes everything between pbase() and pptr(). A write may take only a part: with 8192 bytes
    // waiting and 5000 taken, p moves on and the next round offers the remaining 3192. After a
    // first failure the loop is not entered again, so the first errno is kept and later bytes are
    // dropped.
    bool leeren() {
        const char* p = pbase();
        while (p < pptr() && fehlernummer_ == 0) {
            const ssize_t n = ::write(STDOUT_FILENO, p, static_cast<std::size_t>(pptr() - p));
            // A signal arrived before anything was written; errno is no real failure here and the
            // same bytes are offered again.
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                // A write that returns 0 sets no errno. EIO takes its place, because a 0 in
                // fehlernummer_ means that no write has failed.
                fehlernummer_ = n < 0 ? errno : EIO;
                break;
            }
            p += n;
        }
        // Also done after a failure: the unwritten bytes are given up, and the put area is valid
        // and empty again whatever happened.
        setp(puffer_.data(), puffer_.data() + puffer_.size());
        return fehlernummer_ == 0;
    }

    std::array<char, 8192> puffer_{};
    int fehlernummer_ = 0;
};

// The listing is put together in one string and handed to the stream once, the fixed fields first
// and the additional entries after them.
void felder_ausgeben(const Arbeitsmappe& mappe) {
    std::string liste;
    // Lines 1 to 502 as the file holds them, then what only the extension block holds.
    for (const FeldId f : alle_felder())
        liste.append(feld_text(f)).append("=").append(speicherbar(mappe.lesen(f))).append("\n");
    // These entries arrive as pairs of name and text rather than as a FeldId, so the name is
    // printed as it comes and not through feld_text.
    for (const auto& [name, text] : zusatzangaben(mappe))
        liste.append(name).append("=").append(einzeilig(text)).append("\n");
    std::cout << liste;
}

// Opens the settings store anew on each call. A read error is only reported on stderr; the
// designation is then still formed from whatever address the store yields.
std::string gespeicherte_objektbezeichnung() {
    Einstellungsspeicher einstellungen(einstellungsdatei(umgebung_des_prozesses()));
    if (const auto fehler = einstellungen.lesefehler()) std::cerr << *fehler << "\n";
    return objektbezeichnung(Objekt(einstellungen).adresse());
}

// Accepts a plain decimal number and nothing around it. "7" gives 7; "7a" stops before the end of
// the text, "+7" and " 7" do not parse at all, and "-1" parses but fails the range test. An empty
// text and a number too large for int are refused through the error code. Callers may therefore
// use the result as a sheet index without another test.
int blatt_nummer(std::string_view text) {
    int blatt = -1;
    const auto [rest, fehler] = std::from_chars(text.data(), text.data() + text.size(), blatt);
    if (fehler != std::errc{} || rest != text.data() + text.size() || blatt < 0 || blatt > letzter_tab) {
        throw Aufruffehler{"Kein Mieterblatt (0 bis 15): " + std::string(text)};
    }
    return blatt;
}

// The exception is not caught in befehl or skript, so one unknown field name ends a whole script
// with status 2.
FeldId feld(std::string_view text) {
    if (const auto f = feld_aus_text(text)) return *f;
    throw Aufruffehler{"Unbekanntes Feld: " + std::string(text)};
}

// The invoice on stdout, or why the sheet has none on stderr.
bool rechnung_ausgeben(const Arbeitsmappe& mappe, int blatt, const std::optional<std::string>& objekt) {
    // The stored designation is looked up only when no text was given, which spares the settings
    // file otherwise. A given but empty text counts as given.
    const Rechnungstext r =
        rechnung_erstellen(mappe, blatt, objekt ? *objekt : gespeicherte_objektbezeichnung());
    if (!r.fehler.empty()) {
        std::cerr << r.fehler << "\n";
        return false;
    }
    std::cout << r.kopf << "\r\n" << r.rumpf;
    // The statement of the costs (while the sheet's shares go by keys) and the heating cost page
    // follow, each after a form feed, as on paper.
    if (mappe.auswertung()->ergebnis.blaetter.at(static_cast<std::size_t>(blatt)).umlage) {
        // The statement can come back empty although the sheet has an allocation; the form feed is
        // then left out with it, so no blank page appears.
        if (const std::string aufstellung = aufstellung_erstellen(mappe, blatt); !aufstellung.empty())
            std::cout << "\f" << aufstellung;
    }
    if (!r.heizseite.empty()) std::cout << "\f" << r.heizseite;
    return true;
}

// The heating split on stdout, or the message that names the field on stderr.
bool heizung_ausgeben(const Arbeitsmappe& mappe) {
    // The same overview text serves both outcomes: with a value it is the result on stdout,
    // without one it is the message on stderr. Only the stream and the returned flag differ.
    if (!heizungsabrechnung(mappe).ergebnis.wert) {
        std::cerr << heizung_uebersicht(mappe);
        return false;
    }
    std::cout << heizung_uebersicht(mappe);
    return true;
}

// Loads a file; a refused one is reported on stderr and leaves the workbook as it was.
bool laden(Arbeitsmappe& mappe, const std::string& pfad) {
    const Ladeergebnis ergebnis = abr_laden(mappe, pfad);
    if (ergebnis.fehler) {
        std::cerr << meldung(*ergebnis.fehler, pfad).text << "\n";
        return false;
    }
    // From here on the file is loaded. What follows are notes that leave the return value true,
    // and they go to stderr so that redirected results stay free of them. The state of the
    // additional data has one value, so at most one of its three notes appears.
    if (ergebnis.unvollstaendig()) std::cerr << hinweis_unvollstaendig(ergebnis.zeilen) << "\n";
    if (ergebnis.zusatz == Zusatzstand::abweichend) std::cerr << hinweis_zusatz_abweichend << "\n";
    if (ergebnis.zusatz == Zusatzstand::beschaedigt)
        std::cerr << hinweis_zusatz_beschaedigt(ergebnis) << "\n";
    if (ergebnis.zusatz == Zusatzstand::neuer) std::cerr << hinweis_zusatz_neuer(ergebnis) << "\n";
    return true;
}

// Splits "word rest": the rest begins after the first blank and may be empty.
std::pair<std::string_view, std::optional<std::string_view>> teilen(std::string_view text) {
    // "rechnung 3 Haus A" gives "rechnung" and "3 Haus A"; applied again to the rest it gives "3"
    // and "Haus A". Both parts are views into the caller's text and must not outlive it.
    const auto blank = text.find(' ');
    // No blank and nothing after a blank are different results: "tab" has no rest, "tab " has an
    // empty one. befehl relies on this to tell a command without an argument from one with an
    // argument.
    if (blank == std::string_view::npos) return {text, std::nullopt};
    return {text.substr(0, blank), text.substr(blank + 1)};
}

// Runs one line of a script; false when something could not be done.
bool befehl(Arbeitsmappe& mappe, std::string_view zeile) {
    // Command words are tried first and the form NAME(INDEX)=TEXT last, so the text of an
    // assignment may contain blanks. A word with the wrong kind of argument, such as "zeige 3",
    // falls through to the end and is refused as unknown.
    const auto [wort, rest] = teilen(zeile);
    const std::string_view argument = rest.value_or("");
    if (wort == "tippe") {
        // Only the blank after the field name separates; further blanks belong to the typed text.
        // Without any text an empty one is typed.
        const auto [name, text] = teilen(argument);
        tippen(mappe, feld(name), text.value_or(""));
    } else if (wort == "verlasse") {
        feld_verlassen(mappe, feld(argument));
    } else if (wort == "tab" && !rest) {
        mappe.tab_klick();
    } else if (wort == "zeige" && !rest) {
        felder_ausgeben(mappe);
    } else if (wort == "leerstand" && !rest) {
        std::cout << leerstand_text(leerstand(mappe));
    } else if (wort == "heizung" && !rest) {
        return heizung_ausgeben(mappe);
    } else if (wort == "rechnung" && rest) {
        // The number ends at the first blank and all that follows is the designation, blanks
        // included. Without it the stored designation is used.
        const auto [nummer, objekt] = teilen(argument);
        return rechnung_ausgeben(mappe, blatt_nummer(nummer),
                                 objekt ? std::optional<std::string>(*objekt) : std::nullopt);
    } else if (wort == "kosten") {
        // No argument means the overview of all sheets. A blank with nothing behind it is an
        // argument, though, and fails as a sheet number.
        const auto u =
            kostenuebersicht(mappe, rest ? std::optional<int>(blatt_nummer(argument)) : std::nullopt);
        // The text is printed in both cases, so the reader also gets the message when a cost line
        // could not be split; only the flag turns into a failure.
        std::cout << u.text;
        return !u.fehler;
    } else if (wort == "speichern" && rest) {
        // Nobody can be asked here; what a newer version wrote is not given up unasked.
        if (neuerer_zusatz_wird_ersetzt(mappe)) {
            std::cerr << "Die Abrechnung wurde nicht gespeichert: Die Datei enthält Zusatzangaben einer "
                         "neueren Fassung des Programms, die durch die Zusatzangaben dieser Abrechnung "
                         "ersetzt würden. Speichern Sie sie mit dem Programm „betriebskosten“.\n";
            return false;
        }
        // An engaged result is the failure. The script goes on after it with the workbook
        // unchanged in memory, and its final status becomes 1.
        if (const auto fehler = abr_speichern(mappe, std::string(argument))) {
            std::cerr << "Die Abrechnung wurde nicht gespeichert: " << fehler->grund << "\n";
            return false;
        }
        // A note about a file that has been saved already; it does not change the outcome of the
        // command.
        if (const auto hinweis = windows_abweichung(mappe)) std::cerr << *hinweis << "\n";
    } else if (wort == "laden" && rest) {
        // After a refused file the following lines keep working on the settlement held so far.
        return laden(mappe, std::string(argument));
    } else if (const auto gleich = zeile.find('='); gleich != std::string_view::npos) {
        // The first equals sign separates, so "Bez(3)=a=b" writes "a=b". With nothing after the
        // sign an empty text is written, which is how a script clears a field.
        mappe.schreiben(feld(zeile.substr(0, gleich)), zeile.substr(gleich + 1));
    } else {
        // Unlike a returned false, which lets the script continue, this stops it at once; the
        // lines after it are not run.
        throw Aufruffehler{"Unbekannter Befehl: " + std::string(zeile)};
    }
    return true;
}

// A refused starting file ends the run before any line is read, because the commands would
// otherwise act on an empty settlement. Later failures only mark the status.
int skript(const std::vector<std::string_view>& argumente) {
    if (argumente.size() > 1) throw Aufruffehler{"Zu viele Argumente für skript"};
    Arbeitsmappe mappe;
    if (argumente.size() == 1 && !laden(mappe, std::string(argumente[0]))) return 1;
    int status = 0;
    std::string zeile;
    while (std::getline(std::cin, zeile)) {
        // std::getline removes the line feed alone. With Windows line ends the carriage return
        // would become part of a field's text or of a path.
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        if (zeile.empty()) continue;
        // The status is only ever raised: one failed line leaves it at 1 even when all later lines
        // succeed.
        if (!befehl(mappe, zeile)) status = 1;
        // Sends the output of this command on before the next line runs, so a program driving the
        // script can read the answer, and error messages of later commands do not overtake it.
        std::cout.flush();
    }
    return status;
}

// "DATEI X [--objekt TEXT]": the object designation given, or the stored one.
std::string objekt_argument(const std::vector<std::string_view>& rest, std::string_view aufruf) {
    // Two arguments mean the stored designation, four with --objekt in third place the given one;
    // three or any other form is refused. A caller may thus read rest[1] after this call, though
    // its content is not checked here.
    if (rest.size() == 4 && rest[2] == "--objekt") return std::string(rest[3]);
    if (rest.size() != 2) throw Aufruffehler{std::string(aufruf)};
    return gespeicherte_objektbezeichnung();
}

// The local calendar day: the tool is the edge where the clock is read.
std::chrono::year_month_day heutiges_datum() {
    const std::time_t jetzt = std::time(nullptr);
    std::tm zeit{};
    // The reentrant form fills the caller's own struct and converts to the local time zone, so the
    // day changes at local midnight and not at midnight UTC.
    localtime_r(&jetzt, &zeit);
    // tm_year counts from 1900 and tm_mon from 0: the values 126, 2 and 1 become 1 March 2026.
    return std::chrono::year_month_day{std::chrono::year{zeit.tm_year + 1900},
                                       std::chrono::month{static_cast<unsigned>(zeit.tm_mon + 1)},
                                       std::chrono::day{static_cast<unsigned>(zeit.tm_mday)}};
}

// All arguments are read before the file is loaded, so a mistyped option ends with status 2 before
// anything is written.
int pdf(const std::vector<std::string_view>& rest) {
    const std::string aufruf = "Aufruf: abrechnung pdf DATEI ZIELORDNER [--objekt TEXT] [--seiten LISTE] "
                               "[--datum TT.MM.JJJJ]";
    // After the two fixed arguments come pairs of option and value, so the count must be even.
    // Three arguments are an option without its value; the test also keeps rest[n + 1] in the loop
    // below within range.
    if (rest.size() < 2 || rest.size() % 2 != 0) throw Aufruffehler{aufruf};
    Einstellungsspeicher einstellungen(einstellungsdatei(umgebung_des_prozesses()));
    if (const auto fehler = einstellungen.lesefehler()) std::cerr << *fehler << "\n";
    Seitenumstand umstand;
    umstand.objekt = Objekt(einstellungen).adresse();
    umstand.vermieter = vermieter_lesen(einstellungen);
    umstand.datum = aus_chrono(heutiges_datum());
    // All page kinds are the starting choice, and today's date is the starting date; the loop
    // replaces them only where an option says so.
    std::vector<Seitenart> seiten = alle_seiten();
    // Options may come in any order, and when one is repeated the last value counts.
    for (std::size_t n = 2; n < rest.size(); n += 2) {
        const std::string_view wert = rest[n + 1];
        if (rest[n] == "--objekt") {
            // Sets the designation alone; the address in objekt stays as the settings gave it.
            umstand.bezeichnung = wert;
        } else if (rest[n] == "--seiten") {
            const auto gewaehlt = seiten_lesen(wert);
            if (!gewaehlt) {
                throw Aufruffehler{"Keine Seitenliste (" + seiten_text(alle_seiten()) +
                                   "): " + std::string(wert)};
            }
            seiten = *gewaehlt;
        } else if (rest[n] == "--datum") {
            const auto tag = datum_lesen(wert);
            if (!tag) throw Aufruffehler{"Kein Datum (TT.MM.JJJJ): " + std::string(wert)};
            umstand.datum = *tag;
        } else {
            throw Aufruffehler{aufruf};
        }
    }
    Vorlagenergebnis vorlage = vorlage_laden(umgebung_des_prozesses());
    // A template that could not be loaded does not stop the command here. Its error text travels
    // along with the page data, since not every choice of pages needs the letter.
    umstand.vorlage = std::move(vorlage.vorlage);
    umstand.vorlagenfehler = vorlage.fehler;
    // A missing folder is made; a file of that name is no folder to write into.
    if (ExistFile(std::string(rest[1]))) throw Aufruffehler{"Kein Ordner: " + std::string(rest[1])};
    Arbeitsmappe mappe;
    // The load comes after all argument checks, so status 2 for a wrong call takes precedence over
    // status 1 for a refused file.
    if (!laden(mappe, std::string(rest[0]))) return 1;
    // What the letter lacks or has to shorten of the landlord's details is said, not printed silently.
    if (std::find(seiten.begin(), seiten.end(), Seitenart::anschreiben) != seiten.end()) {
        // The findings are only reported; the pages are still made. The check is skipped when the
        // letter is not among the chosen pages, because its findings concern the letter.
        for (const Befund& b : briefangaben_pruefen(umstand.vermieter))
            std::cerr << schwere_text(b.schwere) << ": " << b.text << "\n";
    }
#ifdef BK_MIT_PDF
    return pdf_ausgeben(mappe, std::string(rest[1]), umstand, seiten);
#else
    // Without BK_MIT_PDF the command still checks its arguments and loads the file, then ends with
    // status 2.
    throw Aufruffehler{"PDF-Dateien kann diese Fassung nicht schreiben (ohne Qt gebaut)."};
#endif
}

// The settlement must load before the target path is used, so a refused file gives status 1 and
// leaves the target alone.
int belegmappe(const std::vector<std::string_view>& rest) {
    if (rest.size() != 2) throw Aufruffehler{"Aufruf: abrechnung belegmappe DATEI ZIEL.pdf"};
    Arbeitsmappe mappe;
    if (!laden(mappe, std::string(rest[0]))) return 1;
#ifdef BK_MIT_PDF
    return belegmappe_ausgeben(mappe, std::string(rest[1]));
#else
    throw Aufruffehler{"PDF-Dateien kann diese Fassung nicht schreiben (ohne Qt gebaut)."};
#endif
}

int pruefen(const std::vector<std::string_view>& rest) {
    const std::string aufruf = "Aufruf: abrechnung pruefen DATEI [--heute TT.MM.JJJJ]";
    if (rest.size() != 1 && !(rest.size() == 3 && rest[1] == "--heute")) throw Aufruffehler{aufruf};
    // The clock gives only the default. With --heute the checks run for a fixed day, which makes
    // the output repeatable.
    std::chrono::year_month_day heute = heutiges_datum();
    if (rest.size() == 3) {
        const auto tag = datum_lesen(rest[2]);
        if (!tag) throw Aufruffehler{"Kein Datum (TT.MM.JJJJ): " + std::string(rest[2])};
        heute = als_chrono(*tag);
    }
    Arbeitsmappe mappe;
    if (!laden(mappe, std::string(rest[0]))) return 1;
    bool fehler = false;
    std::string liste;
    for (const Befund& b : abrechnung_pruefen(mappe, heute)) {
        // One error among the findings is enough for status 1; warnings and hints alone leave it
        // at 0.
        fehler = fehler || b.schwere == Schwere::fehler;
        liste.append(schwere_text(b.schwere)).append(" ");
        // The comma goes before every field but the first, which gives "wf1(3),wf1(4)". A finding
        // without fields leaves this column empty, so two blanks stand between severity and text.
        for (std::size_t n = 0; n < b.felder.size(); ++n)
            liste.append(n ? "," : "").append(feld_text(b.felder[n]));
        liste.append(" ").append(b.text).append("\n");
    }
    std::cout << liste;
    return fehler ? 1 : 0;
}

int vorauszahlungen(const std::vector<std::string_view>& rest) {
    if (rest.size() != 1) throw Aufruffehler{"Aufruf: abrechnung vorauszahlungen DATEI"};
    Arbeitsmappe mappe;
    if (!laden(mappe, std::string(rest[0]))) return 1;
    // Each proposal is printed with the calculation behind it, costs divided by months. When the
    // heating part brings its own calculation text, that is shown in place of the plain division.
    for (const Vorauszahlungsvorschlag& v : vorauszahlungen_vorschlagen(mappe)) {
        const std::string& monate = v.monate;
        std::cout << "Blatt " << v.blatt << " (" << mappe.lesen({Name::mieter1, v.blatt}) << "): Wohnumlagen "
                  << v.wohnumlagen << " € (" << v.kosten_wohnumlagen << " € ÷ " << monate << "), Heizung "
                  << v.heizung << " € ("
                  << (v.rechenweg_heizung.empty() ? v.kosten_heizung + " € ÷ " + monate : v.rechenweg_heizung)
                  << ")\n";
    }
    return 0;
}

// Returns the exit status of the chosen command. The branches check the number of arguments before
// they load anything, and each uses a workbook of its own, so nothing carries over between
// commands.
int ausfuehren(const std::vector<std::string_view>& args) {
    if (args.empty()) throw Aufruffehler{"Es fehlt ein Befehl."};
    const std::string_view befehl_name = args[0];
    // Skipping the first element is valid only because an empty list was refused above.
    const std::vector<std::string_view> rest(args.begin() + 1, args.end());
    if (befehl_name == "--help" || befehl_name == "-h" || befehl_name == "hilfe") {
        std::cout << hilfe;
        return 0;
    }
    if (befehl_name == "--version") {
        if (!rest.empty()) throw Aufruffehler{"Aufruf: abrechnung --version"};
        std::cout << starttitel << '\n';
        return 0;
    }
    if (befehl_name == "felder") {
        if (rest.size() != 1) throw Aufruffehler{"Aufruf: abrechnung felder DATEI"};
        Arbeitsmappe mappe;
        if (!laden(mappe, std::string(rest[0]))) return 1;
        felder_ausgeben(mappe);
        return 0;
    }
    if (befehl_name == "leerstand") {
        if (rest.size() != 1) throw Aufruffehler{"Aufruf: abrechnung leerstand DATEI"};
        Arbeitsmappe mappe;
        if (!laden(mappe, std::string(rest[0]))) return 1;
        std::cout << leerstand_text(leerstand(mappe));
        return 0;
    }
    if (befehl_name == "heizung") {
        if (rest.size() != 1) throw Aufruffehler{"Aufruf: abrechnung heizung DATEI"};
        Arbeitsmappe mappe;
        if (!laden(mappe, std::string(rest[0]))) return 1;
        return heizung_ausgeben(mappe) ? 0 : 1;
    }
    if (befehl_name == "rechnung") {
        // Has to run before rest[1] is read, since it is what checks the number of arguments. The
        // designation is settled here, so rechnung_ausgeben receives a text in every case and does
        // not open the settings again.
        const std::string objekt =
            objekt_argument(rest, "Aufruf: abrechnung rechnung DATEI BLATT [--objekt TEXT]");
        // Tested before the load: a sheet number out of range gives status 2 even when the file
        // does not exist.
        const int blatt = blatt_nummer(rest[1]);
        Arbeitsmappe mappe;
        if (!laden(mappe, std::string(rest[0]))) return 1;
        return rechnung_ausgeben(mappe, blatt, objekt) ? 0 : 1;
    }
    if (befehl_name == "kosten") {
        if (rest.size() != 1 && rest.size() != 2)
            throw Aufruffehler{"Aufruf: abrechnung kosten DATEI [BLATT]"};
        const std::optional<int> blatt =
            rest.size() == 2 ? std::optional<int>(blatt_nummer(rest[1])) : std::nullopt;
        Arbeitsmappe mappe;
        if (!laden(mappe, std::string(rest[0]))) return 1;
        const auto u = kostenuebersicht(mappe, blatt);
        std::cout << u.text;
        return u.fehler ? 1 : 0;
    }
    if (befehl_name == "pdf") return pdf(rest);
    if (befehl_name == "belegmappe") return belegmappe(rest);
    if (befehl_name == "folgejahr") {
        // Built once because three places below throw it: too few arguments, an unknown option and
        // a repeated one.
        const Aufruffehler aufruf{
            "Aufruf: abrechnung folgejahr DATEI NEUE_DATEI [--betraege-behalten] [--ueberschreiben]"};
        if (rest.size() < 2) throw aufruf;
        bool behalten = false;
        bool ueberschreiben = false;
        for (std::size_t n = 2; n < rest.size(); ++n) {
            // Binds to the flag that the option names, so the test and the assignment below serve
            // both options. An unknown option throws from within the expression.
            bool& schalter = rest[n] == "--betraege-behalten" ? behalten
                             : rest[n] == "--ueberschreiben"  ? ueberschreiben
                                                              : throw aufruf;
            // The flag is already set when the same option comes a second time.
            if (schalter) throw aufruf;
            schalter = true;
        }
        Arbeitsmappe mappe;
        if (!laden(mappe, std::string(rest[0]))) return 1;
        // Last year's settlement is never replaced by next year's; another file only when asked.
        const std::filesystem::path quelle(rest[0]);
        const std::filesystem::path ziel(rest[1]);
        std::error_code fehlt;
        // Compares the files themselves, not their paths, so symbolic and hard links to the source
        // are caught too. The test comes before --ueberschreiben is looked at and cannot be
        // switched off by it. A target that does not exist yet yields false, and the overload with
        // an error code does not throw for it.
        if (std::filesystem::equivalent(quelle, ziel, fehlt)) {
            std::cerr << "Die Abrechnung wurde nicht gespeichert: „" << ziel.string()
                      << "“ ist dieselbe Datei wie „" << quelle.string()
                      << "“; die Abrechnung des Vorjahres wird nicht ersetzt.\n";
            return 1;
        }
        // Looks at the name itself without following a link, so a symbolic link whose target is
        // gone still counts as existing and needs --ueberschreiben.
        const auto art = std::filesystem::symlink_status(ziel, fehlt).type();
        // What cannot be looked at (no right to the folder) the save reports itself.
        if (!ueberschreiben && art != std::filesystem::file_type::not_found &&
            art != std::filesystem::file_type::none) {
            std::cerr << "Die Abrechnung wurde nicht gespeichert: „" << ziel.string()
                      << "“ gibt es schon; mit --ueberschreiben wird die Datei ersetzt.\n";
            return 1;
        }
        // The new settlement is made only after every reason to refuse the target has been ruled
        // out, so its notes are not printed for a refused target.
        const Folgejahr neu = folgejahr_anlegen(mappe, behalten);
        for (const std::string& hinweis : neu.hinweise)
            std::cout << hinweis << '\n';
        // The notes are already out at this point; when the save fails they describe a settlement
        // that was not stored, and status 1 says so.
        if (const auto fehler = abr_speichern(neu.mappe, std::string(rest[1]))) {
            std::cerr << "Die Abrechnung wurde nicht gespeichert: " << fehler->grund << "\n";
            return 1;
        }
        return 0;
    }
    if (befehl_name == "skript") return skript(rest);
    if (befehl_name == "pruefen") return pruefen(rest);
    if (befehl_name == "vorauszahlungen") return vorauszahlungen(rest);
    if (befehl_name == "zaehler") {
        if (rest.size() != 1) throw Aufruffehler{"Aufruf: abrechnung zaehler DATEI"};
        Arbeitsmappe mappe;
        if (!laden(mappe, std::string(rest[0]))) return 1;
        // The report works on the model inside the evaluation rather than on the fields. Its text
        // is printed in full even when a reading cannot be right, and only the status tells the
        // difference.
        const Zaehlerbericht bericht = zaehlerbericht(mappe.auswertung()->modell);
        std::cout << bericht.text;
        return bericht.fehler ? 1 : 0;
    }
    throw Aufruffehler{"Unbekannter Befehl: " + std::string(befehl_name)};
}

} // namespace

int main(int argc, char** argv) {
    // A standard stream that was closed stays taken, read-only: no file the tool opens gets its
    // number (output meant for the terminal would land in it), and writing there fails.
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        // F_GETFD changes nothing and fails with EBADF exactly when the descriptor is not open;
        // open streams, redirected ones included, are left alone.
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
            // open returns the lowest free number. As the loop goes upwards from 0 and fills each
            // gap, that number is fd itself: with only stdout closed, 0 is taken and the call
            // gives 1.
            const int ersatz = ::open("/dev/null", O_RDONLY);
            // A descriptor equal to fd is kept open on purpose for the whole run; only one with
            // another number is closed again.
            if (ersatz >= 0 && ersatz != fd) ::close(ersatz);
        }
    }
    // Has to come before the first use of the standard streams to have a defined effect.
    std::ios::sync_with_stdio(false);
    Ausgabe ausgabe;
    // From here all output of the commands passes through ausgabe, where a failed write leaves its
    // errno.
    std::cout.rdbuf(&ausgabe);
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    int status = 0;
    try {
        status = ausfuehren(args);
    } catch (const Aufruffehler& fehler) {
        // Sends out the results gathered so far, so that they appear before the error message when
        // both streams go to the same terminal.
        std::cout.flush();
        std::cerr << "abrechnung: " << fehler.text << "\nHilfe: abrechnung --help\n";
        status = 2;
    } catch (const Betragsueberlauf&) {
        // The computation reports this itself; a sum a view adds up beyond it ends here.
        std::cout.flush();
        std::cerr << "abrechnung: Die Zahlen der Abrechnung sind zu groß zum Rechnen.\n";
        status = 1;
    }
    // Output shorter than the buffer may not have been written at all yet. Only this flush brings
    // a full disk to light, so it must precede the query of fehlernummer().
    std::cout.flush();
    // ausgabe is a local object and ends with main, while std::cout lives on and is flushed at
    // program exit; it must not keep a pointer to the dead buffer.
    std::cout.rdbuf(nullptr);
    if (ausgabe.fehlernummer() != 0) {
        std::cerr << "abrechnung: Die Ausgabe konnte nicht geschrieben werden: "
                  << systemgrund(ausgabe.fehlernummer()) << "\n";
        // A status already set by the command stays, so a wrong call remains 2; only a supposed
        // success becomes 1.
        if (status == 0) status = 1;
    }
    return status;
}
