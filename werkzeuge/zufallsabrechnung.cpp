// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// zufallsabrechnung STARTWERT [DATEI]: a random but plausible settlement, printed as a script for
// `abrechnung skript` that ends by saving it to DATEI (abrechnung.abr if not given).
// werkzeuge/vergleichen.sh runs these scripts through two builds of the tool and compares them.
//
// The same seed gives the same script on every machine: the sequence of std::mt19937_64 is fixed
// by the standard, and every draw goes through `Zufall`, never through the library's
// distributions or std::shuffle, whose results differ between standard libraries.
//
// The field names are written out here instead of being taken from the field table: the scripts
// must stay readable by an older build, and a field added later is new data that an older build
// cannot compare. Of the core it takes only the calendar.
#include "zahlen/datum.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <iostream>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using bk::aus_tagnummer;
using bk::Datum;
using bk::datum_text;
using bk::tagnummer;
using Liste = std::vector<std::string_view>;

class Zufall {
public:
    explicit Zufall(std::uint64_t startwert) : motor_(startwert) {}

    // 0 to n - 1; the bias of the remainder is far below anything these scripts could show.
    int unter(int n) { return static_cast<int>(motor_() % static_cast<std::uint64_t>(n)); }
    int zwischen(int von, int bis) { return von + unter(bis - von + 1); }
    long zwischen_l(long von, long bis) {
        return von + static_cast<long>(motor_() % static_cast<std::uint64_t>(bis - von + 1));
    }
    bool prozent(int p) { return unter(100) < p; }
    std::string wahl(const Liste& liste) {
        return std::string(liste[static_cast<std::size_t>(unter(static_cast<int>(liste.size())))]);
    }
    // The index of one of the weights, drawn in proportion to them.
    int gewichtet(std::initializer_list<int> gewichte) {
        int summe = 0;
        for (const int g : gewichte)
            summe += g;
        int los = unter(summe);
        int n = 0;
        for (const int g : gewichte) {
            if (los < g) return n;
            los -= g;
            ++n;
        }
        return n - 1;
    }
    template <class T> void mischen(std::vector<T>& v) {
        for (std::size_t k = v.size(); k > 1; --k)
            std::swap(v[k - 1], v[static_cast<std::size_t>(unter(static_cast<int>(k)))]);
    }

private:
    std::mt19937_64 motor_;
};

std::string zweistellig(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// ---- The settlement's parts ----

// How odd the figures and texts of one settlement are: most are what a landlord types, some
// carry typing slips, a few are full of them.
enum class Stoerung { keine, etwas, viel };

struct Zeitraum {
    std::string text;
    long von, bis; // the days meant, for tenancy dates inside and outside it
};

// A group of script lines that stays together when the order is shuffled (typing a field and
// leaving it).
using Schritt = std::vector<std::string>;

const Liste namen = {"Heike Sonnenberg", "Jonas Krüger-Ebel",     "Familie Özdemir", "Gerda Hausmann",
                     "Peter Meyer",      "Anna-Lena Groß",        "Björn Weiß",      "Chloé Dubois",
                     "José Núñez",       "Søren Ægidius",         "Zoë Müller",      "Familie Schäfer",
                     "Dr. Jürgen Höß",   "Marie-Thérèse Lefèvre", "O'Brien, Sean",   "Ulrike Bäcker",
                     "Familie Nguyen"};
// Letters and signs Windows-1252 lacks, or only has as a look-alike.
const Liste fremde_namen = {"Ayşe Yılmaz",
                            "Łukasz Wróbel",
                            "Đorđe Petrović",
                            "Grzegorz Brzęczyszczykiewicz",
                            "Олег Петров",
                            "王芳",
                            "Nguyễn Văn An",
                            "Jiří Dvořák",
                            "שרה כהן",
                            "Zoë 🏠 Müller",
                            "Anna‐Maria Groß",
                            "René\u0301 Blanc",
                            "Null\u200bbreite",
                            "Müller\u00a0Lüdenscheidt",
                            "Ελένη Παπαδοπούλου",
                            "Familie Şahin − Gül"};
const Liste seltsame_texte = {"",
                              " ",
                              "  Leerzeichen vorn und hinten  ",
                              "Gleich=Zeichen=zwei",
                              "Semikolon; Komma, Punkt.",
                              "Tab\tZeichen",
                              "\"Anführungszeichen\"",
                              "Back\\slash",
                              "rohes \xe4 Byte",
                              "%s %d %n",
                              "1.234,56",
                              "[Abschnitt]",
                              "Mieter 0",
                              "—",
                              "‚einfach‘ „doppelt“ «Guillemets»",
                              "€ 100,- …"};
const Liste wohnungen = {"EG links",
                         "EG rechts",
                         "1. OG links",
                         "1. OG rechts",
                         "2. OG links",
                         "2. OG rechts",
                         "3. OG",
                         "DG",
                         "Souterrain",
                         "Whg. 7",
                         "Erdgeschoß Mitte",
                         "Hinterhaus 3. OG",
                         "Gewerbe Laden",
                         "Dachgeschoss Süd",
                         "Anbau",
                         "Whg. 12"};
const Liste kostenarten = {"Müllabfuhr",       "Straßenreinigung", "Allgemeinstrom",   "Hausmeister",
                           "Gartenpflege",     "Schornsteinfeger", "Treppenhausrein.", "Niederschlagsw.",
                           "Rauchm. Wartung",  "Aufzug",           "Winterdienst",     "Wasser/Abwasser",
                           "Gebäudereinigung", "Ungezieferbek.",   "Heizungswartung",  "Immissionsmessung",
                           "Sachversicherung", "Betriebsstrom"};
// Captions the check of the settlement has a rule for.
const Liste heikle_kostenarten = {"Verwaltung",
                                  "Hausmeister inkl. Verwaltung",
                                  "Hausmeister ohne Verwaltung",
                                  "Kontoführung",
                                  "Porto",
                                  "Reparaturen",
                                  "Instandhaltung",
                                  "Rücklage",
                                  "Hausgeld",
                                  "Mietausfallvers.",
                                  "Rechtsschutz",
                                  "Schlüsseldienst",
                                  "Stellplatz",
                                  "Garagenmiete",
                                  "Leerstand",
                                  "Zählertausch",
                                  "Kabelfernsehen",
                                  "Breitband",
                                  "Kabel Betriebsstrom",
                                  "Glasfaser",
                                  "Rauchmeldermiete",
                                  "Rauchwarnmelder Leasing",
                                  "Dachrinnenreinigung",
                                  "Hauswart"};
const Liste einmalige = {
    "Schlüssel",         "Sperrmüll",           "Reparatur Tür", "Zählertausch",
    "Rauchmelder Miete", "Nachzahlung Vorjahr", "Gutschrift",    "Ablesung Zwischenablesung"};
const Liste monatliche = {"Wäschepflege",      "Stellplatz",    "Garage", "Kabelanschluss",
                          "Rauchmelder Miete", "Gartennutzung", "Aufzug", "Kellerraum"};
const Liste zusatztexte = {"Vielen Dank für die pünktlichen Zahlungen.",
                           "Bei Fragen erreichen Sie mich unter 0123 456789.",
                           "Bitte überweisen Sie den Betrag bis zum 31.03.",
                           "Das Guthaben wird mit der nächsten Miete verrechnet.",
                           "Zwischenablesung am 31.05. wegen Auszug.",
                           "Dieser Text hat genau sechzig Zeichen, wie das Feld fasst!!!",
                           "Dieser Text hat einundsechzig Zeichen, eins mehr als erlaubt."};
const Liste objekte = {
    "Betriebskostenabrechnung für Objekt Testweg 1", "Gartenstraße 12  50667 Köln",
    "Objekt Şişli 3 − Hinterhaus",
    "Sehr lange Objektbezeichnung, die nicht in die Kopfzeile passt und abgeschnitten wird"};

class Generator {
public:
    Generator(std::uint64_t startwert, std::string datei) : z_(startwert), datei_(std::move(datei)) {}

    std::vector<std::string> skript();

private:
    // ---- Values ----

    // A number given in hundredths as a German text: "1236,50", "1.236,5", "1236".
    std::string deutsch(long hundertstel, bool tausender, int stellen) {
        const bool negativ = hundertstel < 0;
        const long betrag = negativ ? -hundertstel : hundertstel;
        std::string ganz = std::to_string(betrag / 100);
        if (tausender) {
            for (int stelle = static_cast<int>(ganz.size()) - 3; stelle > 0; stelle -= 3)
                ganz.insert(static_cast<std::size_t>(stelle), ".");
        }
        std::string text = (negativ ? "-" : "") + ganz;
        const long rest = betrag % 100;
        if (stellen == 2) text += "," + zweistellig(static_cast<int>(rest));
        if (stellen == 1) text += "," + std::to_string(rest / 10);
        return text;
    }

    // A number field's text for a value in hundredths: mostly as a person types it, depending on
    // how odd this settlement is, with thousands points, a decimal point, a sign, a zero or a text
    // that is no number.
    std::string zahl(long hundertstel, bool ganzzahlig = false) {
        const int stil = stoerung_ == Stoerung::keine   ? z_.gewichtet({90, 10, 0, 0, 0, 0})
                         : stoerung_ == Stoerung::etwas ? z_.gewichtet({70, 12, 5, 5, 4, 4})
                                                        : z_.gewichtet({40, 15, 10, 10, 8, 17});
        // Decimals typed: none, one or two; the value loses what is not typed.
        const int stellen = ganzzahlig ? 0 : z_.gewichtet({30, 15, 55});
        const long wert = stellen == 0   ? hundertstel / 100 * 100
                          : stellen == 1 ? hundertstel / 10 * 10
                                         : hundertstel;
        switch (stil) {
        case 0:
            return deutsch(wert, false, stellen);
        case 1:
            // "1.250" reads as 1,25 in the area share and as 1250 where thousands points count.
            return deutsch(wert, true, stellen);
        case 2: {
            std::string text = deutsch(wert, false, stellen);
            for (char& c : text)
                if (c == ',') c = '.';
            return text;
        }
        case 3:
            return deutsch(-wert, z_.prozent(20), stellen);
        case 4:
            return z_.wahl({"0", "0,00", "-0", "0,0", "00"});
        default:
            return z_.wahl({"12-3", "1,2,3", "abc", ",", "-", "12 €", "1.2.3", " 12,5 ", "1e3", "−12,50",
                            "12,345", "+5", "0x10", "١٢", "5,-", "--3", "1 234,56", "12,5o"});
        }
    }

    std::string betrag(long von_euro, long bis_euro) {
        return zahl(z_.zwischen_l(von_euro * 100, bis_euro * 100));
    }

    // A tick: "1" or empty, now and then another text a file might hold.
    std::string haken(int gesetzt) {
        if (stoerung_ == Stoerung::viel && z_.prozent(10)) return z_.wahl({"x", "ja", "0", " 1", "2"});
        return z_.prozent(gesetzt) ? "1" : "";
    }

    std::string text_aus(const Liste& gewoehnlich) {
        const int art = stoerung_ == Stoerung::keine   ? z_.gewichtet({92, 8, 0, 0})
                        : stoerung_ == Stoerung::etwas ? z_.gewichtet({75, 12, 8, 5})
                                                       : z_.gewichtet({45, 20, 20, 15});
        switch (art) {
        case 0:
            return z_.wahl(gewoehnlich);
        case 1:
            return z_.wahl(fremde_namen);
        case 2:
            return z_.wahl(seltsame_texte);
        default:
            return langer_text();
        }
    }

    // From a line just over a field's limit to a few thousand characters.
    std::string langer_text() {
        const int laenge = z_.gewichtet({40, 40, 20}) == 0 ? z_.zwischen(17, 70) : z_.zwischen(100, 3000);
        const Liste woerter = {"Nachzahlung", "für",     "die",         "Wohnung",     "im", "Erdgeschoß",
                               "Straße",      "Größe",   "Ähnlichkeit", "Überweisung", "ş",  "€",
                               "—",           "„Zitat“", "ab",          "1.234,56",    "m²"};
        std::string text;
        while (static_cast<int>(text.size()) < laenge)
            text += (text.empty() ? "" : " ") + z_.wahl(woerter);
        return text;
    }

    // A tenancy date: mostly inside the period, sometimes outside, impossible or no date at all.
    std::string mietdatum(long tag) {
        const int art = stoerung_ == Stoerung::keine ? 0 : z_.gewichtet({70, 10, 8, 6, 6});
        const Datum d = aus_tagnummer(tag);
        switch (art) {
        case 0:
            return datum_text(d);
        case 1:
            return z_.prozent(50) ? datum_text(aus_tagnummer(zeitraum_.von - z_.zwischen(1, 400)))
                                  : datum_text(aus_tagnummer(zeitraum_.bis + z_.zwischen(1, 400)));
        case 2:
            return z_.wahl(
                {"31.04.2025", "29.02.2025", "30.02.2024", "00.05.2025", "32.01.2025", "15.13.2025"});
        case 3: {
            // Other notations the date reader takes: one digit, a two-digit year, blanks.
            const std::string j = std::to_string(d.jahr);
            return z_.wahl({std::to_string(d.tag) + "." + std::to_string(d.monat) + "." + j,
                            zweistellig(d.tag) + "." + zweistellig(d.monat) + "." + j.substr(2),
                            " " + datum_text(d) + " "});
        }
        default:
            return z_.wahl(
                {"Juni 2025", "1.6.", "01-06-2025", "2025-06-01", "ab sofort", "-", "01.06.2025 12:00"});
        }
    }

    // ---- Writing the script ----

    // Writes a field as the user or a file would: directly, typed character by character, typed and
    // left, or written and left.
    void setzen(std::vector<Schritt>& ziel, const std::string& feld, const std::string& text) {
        switch (z_.gewichtet({55, 22, 15, 8})) {
        case 0:
            ziel.push_back({feld + "=" + text});
            break;
        case 1:
            ziel.push_back({"tippe " + feld + " " + text});
            break;
        case 2:
            ziel.push_back({"tippe " + feld + " " + text, "verlasse " + feld});
            break;
        default:
            ziel.push_back({feld + "=" + text, "verlasse " + feld});
            break;
        }
    }

    static std::string feld(std::string_view name, int index) {
        return std::string(name) + "(" + std::to_string(index) + ")";
    }

    void zeitraum_waehlen();
    void blaetter_planen();
    long wohnflaeche() const;
    std::vector<Schritt> haus();
    std::vector<Schritt> blaetter();
    std::vector<Schritt> heizung();
    std::vector<Schritt> ausgaben();
    std::vector<std::string> wieder_laden();
    std::string zufaelliges_feld_mit_wert();

    Zufall z_;
    std::string datei_;
    Stoerung stoerung_ = Stoerung::keine;
    Zeitraum zeitraum_{};
    int blattzahl_ = 0; // sheets 0 to blattzahl_ - 1 are let
    std::vector<std::string> wohnung_, einzug_, auszug_;
    std::vector<long> flaechen_;   // hundredths of m²
    std::vector<bool> nachmieter_; // the sheet's flat is the one of the sheet before
    bool heizung_verteilen_ = false;
};

// Which flat and area each used sheet has; now and then two sheets share a flat, a move within
// the period.
void Generator::blaetter_planen() {
    blattzahl_ = z_.gewichtet({4, 8, 30, 40, 18}) == 0 ? 0 : z_.zwischen(1, 16);
    if (z_.prozent(15)) blattzahl_ = 16;
    wohnung_.assign(16, "");
    flaechen_.assign(16, 0);
    einzug_.assign(16, "");
    auszug_.assign(16, "");
    nachmieter_.assign(16, false);
    for (int i = 0; i < blattzahl_; ++i) {
        const auto k = static_cast<std::size_t>(i);
        wohnung_[k] =
            stoerung_ == Stoerung::keine || z_.prozent(85) ? std::string(wohnungen[k]) : text_aus(wohnungen);
        flaechen_[k] = z_.zwischen_l(2500, 14000);
    }
    for (int i = 0; i + 1 < blattzahl_; ++i) {
        if (!z_.prozent(20)) continue;
        const auto k = static_cast<std::size_t>(i);
        wohnung_[k + 1] = wohnung_[k];
        flaechen_[k + 1] = flaechen_[k];
        nachmieter_[k + 1] = true;
        const long laenge = zeitraum_.bis - zeitraum_.von;
        const long auszugstag = zeitraum_.von + laenge / 4 + z_.zwischen_l(0, laenge / 2);
        // The next tenant moves in the day after, later (a vacancy) or before (an overlap).
        const int art = z_.gewichtet({70, 20, stoerung_ == Stoerung::keine ? 0 : 10});
        const long einzugstag = auszugstag + (art == 0   ? 1
                                              : art == 1 ? z_.zwischen(2, 45)
                                                         : -z_.zwischen(0, 20));
        auszug_[k] = mietdatum(auszugstag);
        einzug_[k + 1] = mietdatum(einzugstag);
        ++i;
    }
}

// The flats' area: a flat on two sheets counts once.
long Generator::wohnflaeche() const {
    long summe = 0;
    for (std::size_t k = 0; k < flaechen_.size(); ++k)
        summe += nachmieter_[k] ? 0 : flaechen_[k];
    return summe;
}

void Generator::zeitraum_waehlen() {
    const int jahr = z_.zwischen(2019, 2026);
    // Tenancy dates are drawn around the days meant; an unreadable text means the calendar year.
    Zeitraum z{"", tagnummer({jahr, 1, 1}), tagnummer({jahr, 12, 31})};
    const auto text_von_bis = [&](long von, long bis) {
        z = {datum_text(aus_tagnummer(von)) + " - " + datum_text(aus_tagnummer(bis)), von, bis};
    };
    const int art = stoerung_ == Stoerung::keine ? z_.gewichtet({50, 12, 10, 10, 10, 8})
                                                 : z_.gewichtet({30, 10, 8, 8, 8, 8, 7, 5, 6, 5, 5});
    switch (art) {
    case 0: // a calendar year
        text_von_bis(z.von, z.bis);
        break;
    case 1: { // across the turn of a year
        constexpr int anfang[] = {4, 7, 10};
        const int monat = anfang[z_.unter(3)];
        const long von = tagnummer({jahr, monat, 1});
        text_von_bis(von, tagnummer({jahr + 1, monat, 1}) - 1);
        break;
    }
    case 2: { // a short period
        const long von = z.von + z_.zwischen(0, 200);
        text_von_bis(von, von + z_.zwischen(0, 150));
        break;
    }
    case 3: { // leap years
        const int wahl = z_.unter(5);
        const Datum anfang[] = {{2024, 1, 1}, {2024, 2, 29}, {2023, 3, 1}, {2024, 2, 1}, {2020, 1, 1}};
        const Datum ende[] = {{2024, 12, 31}, {2025, 2, 28}, {2024, 2, 29}, {2025, 1, 31}, {2020, 12, 31}};
        text_von_bis(tagnummer(anfang[wahl]), tagnummer(ende[wahl]));
        break;
    }
    case 4: // a bare year
        z.text = z_.wahl({"", " ", ""}) + std::to_string(jahr);
        break;
    case 5: { // other notations of a readable period
        const std::string j = std::to_string(jahr), jj = j.substr(2);
        z.text = z_.wahl({"01.01." + jj + " - 31.12." + jj, "01.01." + j + "-31.12." + j,
                          "1.1." + j + " - 31.12." + j, "  01.01." + j + "  -  31.12." + j + "  "});
        break;
    }
    case 6: // longer than a year
        text_von_bis(z.von, z.bis + z_.zwischen(1, 400));
        break;
    case 7: // the end before the start
        z.text = datum_text(aus_tagnummer(z.bis)) + " - " + datum_text(aus_tagnummer(z.von));
        break;
    case 8: // dates the calendar lacks
        z.text = z_.wahl({"31.02." + std::to_string(jahr) + " - 31.12." + std::to_string(jahr),
                          "01.01." + std::to_string(jahr) + " - 31.13." + std::to_string(jahr),
                          "29.02.2025 - 28.02.2026", "00.01.2025 - 31.12.2025"});
        break;
    case 9:
        z.text = "";
        break;
    default:
        z.text = z_.wahl({"Abrechnung 2025", "01.01. - 31.12.", "2025/2026", "Jan-Dez 2025", "20255", "-",
                          "01.01.2025 – 31.12.2025"});
        break;
    }
    zeitraum_ = z;
}

std::vector<Schritt> Generator::haus() {
    std::vector<Schritt> s;
    if (z_.prozent(95)) setzen(s, "daten(16)", zeitraum_.text);
    const long summe = wohnflaeche();
    // The total area: the sheets' sum, more (the landlord's own flat), less, or none.
    if (z_.prozent(92)) {
        const int art = z_.gewichtet({55, 30, 5, 10});
        const long gesamt = art == 0   ? summe
                            : art == 1 ? summe + z_.zwischen_l(1000, 20000)
                            : art == 2 ? summe - z_.zwischen_l(100, 3000)
                                       : z_.zwischen_l(10000, 120000);
        setzen(s, "daten(0)", zahl(gesamt, z_.prozent(60)));
    }
    if (z_.prozent(90)) setzen(s, "daten(1)", betrag(80, 1500));
    if (z_.prozent(90)) setzen(s, "daten(2)", betrag(300, 3500));
    // The cost lines, their captions and amounts; some only with one of the two.
    const int linien = z_.gewichtet({5, 20, 50, 25}) == 0 ? 0 : z_.zwischen(1, 14);
    for (int k = 0; k < 14; ++k) {
        const bool belegt = k < linien || (linien > 0 && z_.prozent(10));
        if (!belegt) continue;
        const std::string betragsfeld = k <= 8 ? feld("daten", k + 3) : feld("daten", k + 14);
        if (z_.prozent(93)) {
            const std::string name = z_.prozent(stoerung_ == Stoerung::keine ? 8 : 25)
                                         ? z_.wahl(heikle_kostenarten)
                                         : text_aus(kostenarten);
            setzen(s, feld("sonstige", k), name);
        }
        if (z_.prozent(93)) setzen(s, betragsfeld, betrag(20, 4000));
    }
    if (z_.prozent(85)) setzen(s, "daten(12)", betrag(2, 7));
    if (z_.prozent(80)) setzen(s, "daten(13)", betrag(5, 14));
    if (z_.prozent(80))
        setzen(s, "daten(18)",
               z_.prozent(80)
                   ? datum_text(aus_tagnummer(zeitraum_.bis + z_.zwischen(30, 200)))
                   : z_.wahl({"sofort", "", "30.02.2026", "bis Ende März", "15.01.2026", "31.3.26"}));
    if (z_.prozent(75))
        setzen(s, "daten(17)",
               z_.wahl({"DE00 1234 5678 9012 3456 78", "DE89370400440532013000", "1234567",
                        "DE89 3704 0044 0532 0130 00", "AT61 1904 3002 3457 3201", ""}));
    if (z_.prozent(75))
        setzen(s, "daten(19)", z_.wahl({"BEISDEX1XXX", "COBADEFFXXX", "370 400 44", "37040044", ""}));
    if (z_.prozent(75))
        setzen(s, "daten(20)",
               text_aus({"Beispielbank Musterstadt", "Sparkasse Köln-Bonn", "Volksbank Münsterland Nord eG",
                         "Postbank"}));
    if (z_.prozent(75))
        setzen(s, "daten(21)",
               text_aus({"Gerda Hausmann", "Erbengemeinschaft Hausmann-Sonnenberg-Krüger",
                         "Hausverwaltung Groß & Söhne", "Ayşe Yılmaz"}));
    // The computed total, as a file from elsewhere may hold it.
    if (z_.prozent(8)) setzen(s, "daten(15)", betrag(0, 20000));
    return s;
}

std::vector<Schritt> Generator::blaetter() {
    std::vector<Schritt> s;
    for (int i = 0; i < 16; ++i) {
        const auto k = static_cast<std::size_t>(i);
        std::vector<Schritt> b;
        const int art = i >= blattzahl_ ? (z_.prozent(4) ? 2 : 0) : z_.gewichtet({8, 45, 40, 7});
        // 0 empty, 1 full, 2 some fields, 3 a vacant flat (flat and area, no tenant)
        if (art == 0) continue;
        const int anteil = art == 1 ? 100 : art == 2 ? 45 : 0;
        const auto ab = [&](int p) { return z_.prozent(p); };
        // A settlement whose heating split should work has every flat with its area and units.
        const bool heizbar = heizung_verteilen_ && stoerung_ == Stoerung::keine;
        const int wohnung = art == 3 || heizbar ? 100 : std::max(anteil, 70);
        if (art != 3 && ab(std::max(anteil, 60))) setzen(b, feld("mieter1", i), text_aus(namen));
        if (ab(wohnung))
            setzen(b, feld("Bez", i), i < blattzahl_ ? wohnung_[k] : "Whg. " + std::to_string(i + 1));
        if (ab(wohnung))
            setzen(b, feld("wf1", i),
                   zahl(i < blattzahl_ ? flaechen_[k] : z_.zwischen_l(2000, 12000), ab(30)));
        const bool tagesgenau = !einzug_[k].empty() || !auszug_[k].empty();
        if (!einzug_[k].empty()) setzen(b, feld("einzug", i), einzug_[k]);
        if (!auszug_[k].empty()) setzen(b, feld("auszug", i), auszug_[k]);
        if (!tagesgenau && ab(art == 1 ? 12 : 4)) {
            const long tag = zeitraum_.von + z_.zwischen_l(0, std::max(0L, zeitraum_.bis - zeitraum_.von));
            setzen(b, feld(z_.prozent(50) ? "einzug" : "auszug", i), mietdatum(tag));
        }
        if (ab(anteil)) {
            const int monate = z_.gewichtet({75, 20, 5});
            setzen(b, feld("monateM", i),
                   monate == 0   ? "12"
                   : monate == 1 ? std::to_string(z_.zwischen(1, 11))
                                 : zahl(z_.zwischen(-100, 1500)));
        }
        if (ab(anteil)) setzen(b, feld("heizrech", i), betrag(250, 2500));
        if (ab(anteil / 2)) setzen(b, feld("Text4", i), text_aus(einmalige));
        if (ab(anteil / 2)) setzen(b, feld("sonstM", i), betrag(-50, 400));
        if (ab(anteil / 2)) setzen(b, feld("Text2", i), text_aus(monatliche));
        if (ab(anteil / 2)) setzen(b, feld("frei", i), betrag(3, 60));
        if (ab(anteil)) setzen(b, feld("voraus", i), betrag(40, 350));
        if (ab(anteil))
            setzen(b, feld("monateneb", i), z_.prozent(80) ? "12" : zahl(z_.zwischen(0, 1300), true));
        if (ab(anteil)) setzen(b, feld("MVheiz", i), betrag(30, 200));
        if (ab(anteil))
            setzen(b, feld("monateheiz", i), z_.prozent(80) ? "12" : zahl(z_.zwischen(0, 1300), true));
        if (ab(anteil))
            setzen(b, feld("uhrenkalt", i),
                   z_.prozent(85) ? std::to_string(z_.zwischen(0, 3)) : zahl(z_.zwischen(-200, 400)));
        if (ab(anteil)) setzen(b, feld("uhrpreisk", i), betrag(0, 3));
        if (ab(anteil))
            setzen(b, feld("uhrenwarm", i),
                   z_.prozent(85) ? std::to_string(z_.zwischen(0, 2)) : zahl(z_.zwischen(-200, 400)));
        if (ab(anteil)) setzen(b, feld("uhrpreisw", i), betrag(0, 3));
        if (ab(anteil)) setzen(b, feld("kalt", i), betrag(0, 160));
        if (ab(anteil)) setzen(b, feld("warm", i), betrag(0, 70));
        if (ab(anteil / 2)) setzen(b, feld("Text5", i), text_aus(zusatztexte));
        if (ab(anteil / 3)) setzen(b, feld("Text6", i), text_aus(zusatztexte));
        if (ab(art == 1 ? 45 : 10)) setzen(b, feld("messdienst", i), haken(85));
        if (heizbar || ab(heizung_verteilen_ ? 90 : 8)) {
            const long einheiten = z_.zwischen_l(10000, 300000);
            setzen(b, feld("einheiten", i),
                   z_.prozent(10) ? zahl(einheiten) : deutsch(einheiten, z_.prozent(60), 0));
        }
        // The water bill, the invoice amount and the base costs typed over; the other computed
        // fields written as a file from elsewhere may hold them.
        for (const std::string_view name : {"wasserrech", "gesamtmieter", "Text1"}) {
            if (ab(name == "Text1" ? 6 : 12)) setzen(b, feld(name, i), betrag(-200, 2000));
        }
        for (const std::string_view name :
             {"proz1", "Anteil", "WUges", "vorheizges", "uhrengesamt", "wasserges"}) {
            if (ab(8)) setzen(b, feld(name, i), betrag(0, 900));
        }
        if (b.empty()) continue;
        // Typed sheet by sheet, or as they came.
        if (z_.prozent(20)) z_.mischen(b);
        if (z_.prozent(15)) b.push_back({"tab"});
        s.insert(s.end(), b.begin(), b.end());
    }
    return s;
}

std::vector<Schritt> Generator::heizung() {
    std::vector<Schritt> s;
    if (!heizung_verteilen_ && !z_.prozent(35)) return s;
    // Figures that the split takes, where the settlement is meant to work.
    const bool heizbar = heizung_verteilen_ && stoerung_ == Stoerung::keine;
    const long flaeche = wohnflaeche();
    const bool unsinn = stoerung_ != Stoerung::keine && z_.prozent(stoerung_ == Stoerung::viel ? 50 : 20);
    const long kosten = z_.zwischen_l(2500, 16000);
    const long co2 =
        unsinn && z_.prozent(30) ? kosten + z_.zwischen(1, 500) : kosten * z_.zwischen(3, 12) / 100;
    // kg CO2 for 4 to 60 kg per m², a figure that lands in every step of the CO2 split.
    const long kg = (flaeche / 100 + 1) * z_.zwischen(4, 60);
    if (heizbar || z_.prozent(90)) setzen(s, "heizung(0)", zahl(kosten * 100));
    const bool mit_co2 = z_.prozent(85);
    if (heizbar ? mit_co2 : z_.prozent(unsinn ? 60 : 85)) setzen(s, "heizung(1)", zahl(co2 * 100));
    if (heizbar ? mit_co2 : z_.prozent(unsinn ? 60 : 85))
        setzen(s, "heizung(2)",
               z_.prozent(unsinn ? 40 : 5) ? zahl(kg * 100) : deutsch(kg * 100, z_.prozent(60), 0));
    if (z_.prozent(50)) {
        const long beheizt = unsinn && z_.prozent(40) ? flaeche / 2 : flaeche + z_.zwischen_l(0, 5000);
        setzen(s, "heizung(3)", zahl(beheizt, z_.prozent(50)));
    }
    if (z_.prozent(50))
        setzen(s, "heizung(4)",
               unsinn ? z_.wahl({"45", "100", "85", "abc", "-70", "0"})
                      : z_.wahl({"70", "50", "60", "55,5"}));
    if (z_.prozent(40)) setzen(s, "heizung(5)", haken(30));
    if (z_.prozent(40)) setzen(s, "heizung(6)", haken(25));
    if (z_.prozent(40)) {
        setzen(s, "heizung(7)", haken(60));
        if (heizbar || z_.prozent(80)) setzen(s, "heizung(8)", zahl(kosten * z_.zwischen(5, 25)));
    }
    setzen(s, "heizung(9)", heizung_verteilen_ ? "1" : haken(5));
    return s;
}

// What the script prints on its way: all fields, an invoice, the heating split, the vacancy.
std::vector<Schritt> Generator::ausgaben() {
    std::vector<Schritt> s;
    if (z_.prozent(35)) s.push_back({"heizung"});
    if (z_.prozent(35)) s.push_back({"leerstand"});
    for (int n = z_.prozent(45) ? z_.zwischen(1, 3) : 0; n > 0; --n) {
        const std::string blatt = std::to_string(z_.unter(16));
        s.push_back({"rechnung " + blatt + (z_.prozent(60) ? " " + z_.wahl(objekte) : "")});
    }
    return s;
}

// A field and a new text for it, as a landlord corrects a loaded settlement.
std::string Generator::zufaelliges_feld_mit_wert() {
    const int blatt = z_.unter(std::max(blattzahl_, 1));
    switch (z_.unter(12)) {
    case 0:
        return "daten(0)=" + zahl(z_.zwischen_l(10000, 100000));
    case 1:
        return feld("wf1", blatt) + "=" + zahl(z_.zwischen_l(2000, 12000));
    case 2:
        return feld("einzug", blatt) + "=" +
               (z_.prozent(30) ? "" : mietdatum(zeitraum_.von + z_.zwischen(0, 300)));
    case 3:
        return feld("auszug", blatt) + "=" +
               (z_.prozent(30) ? "" : mietdatum(zeitraum_.von + z_.zwischen(0, 300)));
    case 4:
        return "tippe " + feld("gesamtmieter", blatt) + " " + std::to_string(z_.zwischen(0, 9));
    case 5:
        return "heizung(9)=" + haken(50);
    case 6:
        return "daten(16)=" + z_.wahl({"2025", "01.01.2024 - 31.12.2024", "01.07.2025 - 30.06.2026", ""});
    case 7:
        return feld("mieter1", blatt) + "=" + text_aus(namen);
    case 8:
        return feld("messdienst", blatt) + "=" + haken(50);
    case 9:
        return "tippe " + feld("kalt", blatt) + " " + z_.wahl({"1.5", "2,25", "-1", "", "\b\b"});
    case 10:
        return "daten(12)=" + betrag(2, 7);
    default:
        return feld("einheiten", blatt) + "=" + deutsch(z_.zwischen_l(10000, 300000), true, 0);
    }
}

// Saves, loads again and changes a few fields; now and then a file that is not there first.
std::vector<std::string> Generator::wieder_laden() {
    const std::string zwischen = z_.prozent(50) ? datei_ : "zwischenstand.abr";
    std::vector<std::string> zeilen = {"speichern " + zwischen};
    if (z_.prozent(15)) zeilen.push_back("laden gibt-es-nicht.abr");
    zeilen.push_back("laden " + zwischen);
    for (int n = z_.zwischen(1, 6); n > 0; --n)
        zeilen.push_back(zufaelliges_feld_mit_wert());
    if (z_.prozent(40)) zeilen.push_back("tab");
    return zeilen;
}

std::vector<std::string> Generator::skript() {
    stoerung_ = static_cast<Stoerung>(z_.gewichtet({45, 40, 15}));
    zeitraum_waehlen();
    blaetter_planen();
    heizung_verteilen_ = z_.prozent(30);

    std::vector<Schritt> schritte_haus = haus();
    std::vector<Schritt> schritte_blaetter = blaetter();
    std::vector<Schritt> schritte_heizung = heizung();
    std::vector<Schritt> alle;
    const auto anhaengen = [&](const std::vector<Schritt>& teil) {
        alle.insert(alle.end(), teil.begin(), teil.end());
    };
    // The building first, the sheets first (their shares wait for the total area), or mixed.
    switch (z_.gewichtet({45, 25, 30})) {
    case 0:
        anhaengen(schritte_haus), anhaengen(schritte_blaetter), anhaengen(schritte_heizung);
        break;
    case 1:
        anhaengen(schritte_blaetter), anhaengen(schritte_heizung), anhaengen(schritte_haus);
        break;
    default:
        anhaengen(schritte_haus), anhaengen(schritte_blaetter), anhaengen(schritte_heizung);
        z_.mischen(alle);
        break;
    }
    for (int n = z_.prozent(30) ? z_.zwischen(1, 3) : 0; n > 0; --n)
        alle.insert(alle.begin() + z_.unter(static_cast<int>(alle.size()) + 1), Schritt{"tab"});
    if (z_.prozent(10))
        alle.insert(alle.begin() + z_.unter(static_cast<int>(alle.size()) + 1), Schritt{"zeige"});

    std::vector<std::string> zeilen;
    for (const Schritt& s : alle)
        zeilen.insert(zeilen.end(), s.begin(), s.end());
    if (z_.prozent(25)) {
        const std::vector<std::string> weiter = wieder_laden();
        zeilen.insert(zeilen.end(), weiter.begin(), weiter.end());
    }
    for (const Schritt& s : ausgaben())
        zeilen.insert(zeilen.end(), s.begin(), s.end());
    if (z_.prozent(85)) zeilen.push_back("zeige");
    zeilen.push_back("speichern " + datei_);
    return zeilen;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    std::uint64_t startwert = 0;
    if (args.empty() || args.size() > 2 ||
        std::from_chars(args[0].data(), args[0].data() + args[0].size(), startwert).ptr !=
            args[0].data() + args[0].size()) {
        std::cerr << "Aufruf: zufallsabrechnung STARTWERT [DATEI]\n"
                     "  Gibt ein Skript für „abrechnung skript“ aus, das eine zufällige Abrechnung anlegt\n"
                     "  und als DATEI speichert (ohne Angabe abrechnung.abr).\n";
        return 2;
    }
    Generator generator(startwert, args.size() == 2 ? std::string(args[1]) : "abrechnung.abr");
    std::string text;
    for (const std::string& zeile : generator.skript())
        text.append(zeile).append("\n");
    std::cout << text;
    return 0;
}
