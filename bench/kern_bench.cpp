// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// How fast the core loads, recalculates and lays out a full settlement of 16 sheets.
#include "arbeitsmappe/modell_lesen.hpp"
#include "datei/abrdatei.hpp"
#include "einstellungen/einstellungsspeicher.hpp"
#include "modell/berechnung.hpp"
#include "pruefung/pruefung.hpp"
#include "rechnung/rechnung.hpp"
#include "text/zeichensatz.hpp"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <unistd.h>

namespace {

using namespace bk;

// A settlement with every sheet filled in.
Arbeitsmappe volle_mappe() {
    Arbeitsmappe m;
    m.schreiben(daten(0), "1240,00");
    for (int i = 1; i <= 11; ++i)
        m.schreiben(daten(i), std::to_string(150 + 37 * i) + ",25");
    for (int i = 23; i <= 27; ++i)
        m.schreiben(daten(i), std::to_string(80 + i) + ",10");
    for (int k = 0; k < 14; ++k)
        m.schreiben(sonstige(k), "Kostenart " + std::to_string(k));
    m.schreiben(daten(12), "4,87");
    m.schreiben(daten(13), "9,65");
    m.schreiben(daten(16), "01.01.2025 - 31.12.2025");
    for (int b = 0; b < anzahl_blaetter; ++b) {
        const auto s = [&](Name n, const std::string& t) { m.schreiben({n, b}, t); };
        s(Name::mieter1, "Mieterin Nummer " + std::to_string(b));
        s(Name::Bez, "Wohnung " + std::to_string(b));
        s(Name::wf1, std::to_string(55 + b) + ",5");
        s(Name::monateM, "12");
        s(Name::uhrenkalt, "1");
        s(Name::uhrpreisk, "1,10");
        s(Name::uhrenwarm, "1");
        s(Name::uhrpreisw, "1,35");
        s(Name::kalt, std::to_string(30 + b) + ",40");
        s(Name::warm, std::to_string(12 + b) + ",15");
        s(Name::heizrech, std::to_string(600 + 11 * b) + ",80");
        s(Name::voraus, "150,00");
        s(Name::monateneb, "12");
        s(Name::MVheiz, "60,00");
        s(Name::monateheiz, "12");
        s(Name::Text2, "Stellplatz");
        s(Name::frei, "15,00");
        s(Name::Text5, "Zusatztext der Abrechnung für dieses Blatt.");
    }
    return m;
}

// The full settlement as a file on disk, for the load and its floor.
const std::filesystem::path& volle_datei() {
    static const std::filesystem::path pfad = [] {
        const auto p =
            std::filesystem::temp_directory_path() / ("kern_bench_" + std::to_string(::getpid()) + ".abr");
        abr_speichern(volle_mappe(), p);
        return p;
    }();
    return pfad;
}

void laden_voll(benchmark::State& state) {
    for (auto _ : state) {
        Arbeitsmappe m;
        benchmark::DoNotOptimize(abr_laden(m, volle_datei()).fehler);
    }
}
BENCHMARK(laden_voll)->Unit(benchmark::kMicrosecond);

// The floor: reading and splitting the same file, without any workbook.
void lesen_und_teilen(benchmark::State& state) {
    for (auto _ : state) {
        const auto bytes = datei_lesen(volle_datei());
        std::size_t n = 0;
        for (const auto zeile : abr_zeilen(*bytes))
            n += cp1252_nach_utf8(zeile).size();
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(lesen_und_teilen)->Unit(benchmark::kMicrosecond);

// A new water price recalculates the water costs and the invoice amounts of all 16 sheets.
void wasserpreis_kaskade(benchmark::State& state) {
    Arbeitsmappe m = volle_mappe();
    bool wechsel = false;
    for (auto _ : state) {
        m.schreiben(daten(12), wechsel ? "4,87" : "4,91");
        wechsel = !wechsel;
    }
}
BENCHMARK(wasserpreis_kaskade)->Unit(benchmark::kMicrosecond);

// Every sheet's consumption units and the building's heating figures, split by the program.
void heizung_aufteilen(Arbeitsmappe& m) {
    for (int b = 0; b < anzahl_blaetter; ++b)
        m.schreiben({Name::einheiten, b}, std::to_string(700 + 13 * b));
    m.schreiben(heizung(Heizangabe::heizkosten), "18.400,00");
    m.schreiben(heizung(Heizangabe::co2_kosten), "1.210,00");
    m.schreiben(heizung(Heizangabe::co2_ausstoss), "31800");
    m.schreiben(heizung(Heizangabe::heizung_verteilen), "1");
}

// While the program splits the heating costs, one sheet's consumption units recompute the
// heating bills and invoice amounts of all 16 sheets.
void heizung_kaskade(benchmark::State& state) {
    Arbeitsmappe m = volle_mappe();
    heizung_aufteilen(m);
    bool wechsel = false;
    for (auto _ : state) {
        m.schreiben({Name::einheiten, 7}, wechsel ? "791" : "792");
        wechsel = !wechsel;
    }
}
BENCHMARK(heizung_kaskade)->Unit(benchmark::kMicrosecond);

// The full settlement with the program splitting the heating costs: 16 tenancies, 16 cost lines.
Arbeitsmappe mappe_mit_heizung() {
    Arbeitsmappe m = volle_mappe();
    heizung_aufteilen(m);
    m.schreiben({Name::einzug, 4}, "01.04.2025");
    m.schreiben({Name::auszug, 9}, "15.10.2025");
    return m;
}

// The one computation alone: tenancy times, overlaps, vacancy, the heating split and every
// tenancy's share of every cost line, from the model.
void berechnung_voll(benchmark::State& state) {
    const Abrechnung modell = modell_lesen(mappe_mit_heizung());
    for (auto _ : state)
        benchmark::DoNotOptimize(berechnen(modell));
}
BENCHMARK(berechnung_voll)->Unit(benchmark::kMicrosecond);

// What a change costs before any window reads the result: the fields read into the model and
// the computation.
void modell_und_berechnung(benchmark::State& state) {
    const Arbeitsmappe m = mappe_mit_heizung();
    for (auto _ : state)
        benchmark::DoNotOptimize(berechnen(modell_lesen(m)));
}
BENCHMARK(modell_und_berechnung)->Unit(benchmark::kMicrosecond);

// The full settlement with the heating split, two cost lines by keys of their own (persons,
// flats) and a cold-water meter on every sheet: everything the check has rules for.
Arbeitsmappe mappe_mit_schluesseln(bool schluessel = true) {
    Arbeitsmappe m = mappe_mit_heizung();
    for (int b = 0; b < anzahl_blaetter; ++b) {
        const std::string blatt = std::to_string(b);
        m.schreiben({Name::personen, b}, std::to_string(1 + b % 4));
        m.schreiben(*feld_aus_text("zaehler_art(" + blatt + ",0)"), "kalt");
        m.schreiben(*feld_aus_text("zaehler_nr(" + blatt + ",0)"), "K-" + blatt);
        m.schreiben(*feld_aus_text("zaehler_anfang(" + blatt + ",0)"), "100");
        m.schreiben(*feld_aus_text("zaehler_ende(" + blatt + ",0)"), std::to_string(130 + b) + ",40");
    }
    if (schluessel) {
        m.schreiben({Name::schluessel, 2}, "Personen");
        m.schreiben({Name::schluessel, 10}, "Wohneinheiten");
    }
    return m;
}

// Where that settlement is kept as a file, with (1) and without (0) the keys.
std::filesystem::path pfad_mit_zaehlern(bool schluessel) {
    return std::filesystem::temp_directory_path() /
           ((schluessel ? "kern_bench_mit_" : "kern_bench_ohne_") + std::to_string(::getpid()) + ".abr");
}

// The file, written the first time it is asked for.
const std::filesystem::path& datei_mit_zaehlern(bool schluessel) {
    static const std::filesystem::path pfade[2] = {pfad_mit_zaehlern(false), pfad_mit_zaehlern(true)};
    const auto& pfad = pfade[schluessel ? 1 : 0];
    if (!std::filesystem::exists(pfad)) abr_speichern(mappe_mit_schluesseln(schluessel), pfad);
    return pfad;
}

// "Abrechnung prüfen" of the full keyed settlement, its result computed already (as after the
// change that the check follows).
void pruefung_voll(benchmark::State& state) {
    const Arbeitsmappe m = mappe_mit_schluesseln();
    benchmark::DoNotOptimize(m.auswertung());
    for (auto _ : state)
        benchmark::DoNotOptimize(
            abrechnung_pruefen(m, std::chrono::year{2026} / 3 / 1, "Am Quittenhang 7  12345 Musterstadt"));
}
BENCHMARK(pruefung_voll)->Unit(benchmark::kMicrosecond);

// One typed area in the keyed settlement, until the result every window reads is there.
void schluessel_kaskade(benchmark::State& state) {
    Arbeitsmappe m = mappe_mit_schluesseln();
    bool wechsel = false;
    for (auto _ : state) {
        m.schreiben({Name::wf1, 7}, wechsel ? "62,5" : "62,75");
        benchmark::DoNotOptimize(m.auswertung());
        wechsel = !wechsel;
    }
}
BENCHMARK(schluessel_kaskade)->Unit(benchmark::kMicrosecond);

// Loading the settlement with meters and the heating split, without and with keys, until the
// result every window reads is there.
void laden_mit_schluesseln(benchmark::State& state) {
    const auto& pfad = datei_mit_zaehlern(state.range(0) != 0);
    for (auto _ : state) {
        Arbeitsmappe m;
        benchmark::DoNotOptimize(abr_laden(m, pfad).fehler);
        benchmark::DoNotOptimize(m.auswertung());
    }
}
BENCHMARK(laden_mit_schluesseln)->ArgName("schluessel")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void rechnung_layout(benchmark::State& state) {
    const Arbeitsmappe m = volle_mappe();
    for (auto _ : state)
        benchmark::DoNotOptimize(rechnung_erstellen(m, 7, "Betriebskostenabrechnung für Objekt X"));
}
BENCHMARK(rechnung_layout)->Unit(benchmark::kMicrosecond);

// A settings store that a user or a script has filled: `state.range(0)` values, in one key
// or each in a key of its own, up to the 1 MiB a store may have. Reading it takes time in
// proportion to its size.
void einstellungen_lesen(benchmark::State& state) {
    const auto anzahl = static_cast<int>(state.range(0));
    const bool je_schluessel = state.range(1) != 0;
    const auto pfad =
        std::filesystem::temp_directory_path() / ("kern_bench_" + std::to_string(::getpid()) + ".reg");
    std::string text =
        "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Wohnumlagen\\Viel]\n";
    for (int n = 0; n < anzahl; ++n) {
        if (je_schluessel)
            text += "[HKEY_CURRENT_USER\\Software\\Wohnumlagen\\Viel\\K" + std::to_string(n) + "]\n";
        text += "\"Wert" + std::to_string(n) + "\"=\"" + std::to_string(n) + "\"\n";
    }
    const std::string letzter = std::string("HKEY_CURRENT_USER\\Software\\Wohnumlagen\\Viel\\") +
                                (je_schluessel ? "K" + std::to_string(anzahl - 1) + "\\" : "") + "Wert" +
                                std::to_string(anzahl - 1);
    for (auto _ : state) {
        state.PauseTiming();
        {
            std::ofstream aus(pfad, std::ios::binary | std::ios::trunc);
            aus << text;
        }
        Einstellungsspeicher speicher(pfad);
        state.ResumeTiming();
        benchmark::DoNotOptimize(speicher.reg_lesen(letzter));
    }
    std::filesystem::remove(pfad);
}
BENCHMARK(einstellungen_lesen)->ArgsProduct({{1'000, 4'000, 12'000}, {0, 1}})->Unit(benchmark::kMillisecond);

// Prints the load time over its floor after the usual table.
class Bericht : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& laeufe) override {
        for (const Run& lauf : laeufe)
            zeiten_[lauf.benchmark_name()] = lauf.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(laeufe);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        if (zeiten_.count("laden_voll") && zeiten_.count("lesen_und_teilen")) {
            std::printf("Laden / Lesen und Teilen: %.1f\n",
                        zeiten_["laden_voll"] / zeiten_["lesen_und_teilen"]);
        }
    }

private:
    std::map<std::string, double> zeiten_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Bericht bericht;
    benchmark::RunSpecifiedBenchmarks(&bericht);
    benchmark::Shutdown();
    std::filesystem::remove(volle_datei());
    std::filesystem::remove(pfad_mit_zaehlern(false));
    std::filesystem::remove(pfad_mit_zaehlern(true));
}
