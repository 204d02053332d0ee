// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// One keystroke in the water price of a full settlement, until every box on all 16
// sheets shows its new text (the updates happen before the key event returns).
#include "datei/abrdatei.hpp"
#include "dialoge.hpp"
#include "druck.hpp"
#include "hauptfenster.hpp"
#include "modell/feldtabelle.hpp"
#include "seiten/seiten.hpp"
#include "startfenster.hpp"
#include "zahlen/datum.hpp"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>

namespace {

using namespace bk;

// Never asked anything during the measurement.
class KeineDialoge final : public Dialoge {
public:
    Antwort meldung(QWidget*, const QString&, const QString&, Symbol, Knoepfe) override {
        return Antwort::ja;
    }
    std::optional<QString> datei_oeffnen(QWidget*, const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> datei_speichern(QWidget*, const QString&, const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> objekt_abfragen(QWidget*, const QString&) override { return std::nullopt; }
    std::optional<Vermieter> vermieter_abfragen(QWidget*, const Vermieter&) override { return std::nullopt; }
    std::optional<std::pair<std::vector<Seitenart>, Datum>>
    seiten_abfragen(QWidget*, const std::vector<Seitenart>&, Datum) override {
        return std::nullopt;
    }
};

class KeinDrucker final : public Drucker {
public:
    Druckausgang drucken(const std::vector<Druckzeile>&, const QString&) override {
        return {{}, QStringLiteral("Kein Drucker")};
    }
    Druckausgang mit_dialog_drucken(const std::vector<Druckzeile>&, const QString&, QWidget*) override {
        return {{}, QStringLiteral("Kein Drucker")};
    }
};

class KeineEinstellungen final : public Einstellungen {
public:
    std::string reg_lesen(std::string_view) override { return {}; }
    bool reg_schreiben(std::string_view, std::string_view, std::string_view) override { return false; }
    bool reg_loeschen(std::string_view) override { return false; }
};

class KeinRegister final : public Mieterregister {
public:
    void ini_schreiben(std::string_view, std::string_view, std::string_view) override {}
    std::string ini_lesen(std::string_view, std::string_view) override { return {}; }
};

// The main window with stand-ins for everything outside it, on 1 March 2026.
struct Fenster {
    KeineDialoge dialoge;
    KeinDrucker drucker;
    KeineEinstellungen einstellungen;
    KeinRegister mieterregister;
    Hauptfenster fenster{einstellungen, mieterregister, dialoge, drucker, Umgebung{}, [] {
                             return std::chrono::year_month_day{std::chrono::year{2026}, std::chrono::March,
                                                                std::chrono::day{1}};
                         }};
};

// 16 tenants of a year, 14 cost lines, the heating split by the program with its CO2 figures.
void volles_haus(Arbeitsmappe& m) {
    m.schreiben(daten(16), "01.01.2025 - 31.12.2025");
    m.schreiben(daten(0), "1240");
    m.schreiben(daten(1), "5000");
    for (int k = 0; k < 14; ++k) {
        m.schreiben(sonstige(k), "Kostenart " + std::to_string(k));
        m.schreiben(kostenbetrag(k), std::to_string(300 + 17 * k) + ",40");
    }
    for (int b = 0; b < anzahl_blaetter; ++b) {
        m.schreiben({Name::mieter1, b}, "Mieter " + std::to_string(b));
        m.schreiben({Name::Bez, b}, "Wohnung " + std::to_string(b));
        m.schreiben({Name::wf1, b}, std::to_string(60 + b));
        m.schreiben({Name::monateM, b}, "12");
        m.schreiben({Name::einheiten, b}, std::to_string(700 + 13 * b));
        m.schreiben({Name::voraus, b}, "150");
        m.schreiben({Name::monateneb, b}, "12");
    }
    m.schreiben(heizung(Heizangabe::heizkosten), "18.400,00");
    m.schreiben(heizung(Heizangabe::co2_kosten), "1.210,00");
    m.schreiben(heizung(Heizangabe::co2_ausstoss), "31800");
    m.schreiben(heizung(Heizangabe::heizung_verteilen), "1");
}

void wasserpreis_tippen(benchmark::State& state) {
    Fenster f;
    Hauptfenster& fenster = f.fenster;
    Arbeitsmappe& m = fenster.mappe();
    m.schreiben(daten(0), "1240");
    m.schreiben(daten(1), "5000");
    for (int b = 0; b < anzahl_blaetter; ++b) {
        m.schreiben({Name::wf1, b}, std::to_string(60 + b));
        m.schreiben({Name::monateM, b}, "12");
        m.schreiben({Name::kalt, b}, std::to_string(30 + b) + ",5");
        m.schreiben({Name::voraus, b}, "150");
        m.schreiben({Name::monateneb, b}, "12");
    }
    m.schreiben(daten(12), "4,8");
    fenster.show();
    Feldbox* preis = fenster.box(daten(12));
    preis->setFocus();
    preis->end(false);
    bool anhaengen = true;
    for (auto _ : state) {
        if (anhaengen) {
            QTest::keyClick(preis, '7');
        } else {
            QTest::keyClick(preis, Qt::Key_Backspace);
        }
        anhaengen = !anhaengen;
    }
}
BENCHMARK(wasserpreis_tippen)->Unit(benchmark::kMicrosecond);

// One keystroke in a sheet's area while the program splits the heating costs, with the
// preview, the check, the heating window and the vacancy window open: until every open window
// shows the new result.
// With `state.range(0)`, two cost lines are split by keys of their own (persons, flats).
void flaeche_tippen_alle_fenster(benchmark::State& state) {
    Fenster f;
    Hauptfenster& fenster = f.fenster;
    Arbeitsmappe& m = fenster.mappe();
    volles_haus(m);
    if (state.range(0) != 0) {
        for (int b = 0; b < anzahl_blaetter; ++b)
            m.schreiben({Name::personen, b}, std::to_string(1 + b % 4));
        m.schreiben({Name::schluessel, 2}, "Personen");
        m.schreiben({Name::schluessel, 10}, "Wohneinheiten");
    }
    fenster.show();
    for (QAction* a : fenster.findChildren<QAction*>()) {
        if (a->text() == QStringLiteral("Heizkosten") || a->text() == QStringLiteral("Leerstand"))
            a->trigger();
    }
    fenster.abrechnung_pruefen_zeigen();
    fenster.vorschau(3);
    Feldbox* flaeche = fenster.box({Name::wf1, 3});
    fenster.feld_zeigen({Name::wf1, 3});
    flaeche->end(false);
    bool anhaengen = true;
    for (auto _ : state) {
        if (anhaengen) {
            QTest::keyClick(flaeche, '5');
        } else {
            QTest::keyClick(flaeche, Qt::Key_Backspace);
        }
        // The check follows once the keystroke's changes are done, from the event loop.
        QCoreApplication::processEvents();
        anhaengen = !anhaengen;
    }
}
BENCHMARK(flaeche_tippen_alle_fenster)->ArgName("schluessel")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// "Alle als PDF speichern" without its dialogs: every page of all 16 tenants of a building whose
// heating the program splits, from the cover letter to the § 560 letter, made and written as one
// PDF file per tenant.
void alle_als_pdf(benchmark::State& state) {
    Arbeitsmappe m;
    volles_haus(m);
    for (int k = 0; k < 14; ++k)
        m.schreiben({Name::lohnanteil, k + 2}, std::to_string(100 + k) + ",00");
    for (int b = 0; b < anzahl_blaetter; ++b)
        m.schreiben({Name::anpassung, b}, "1");
    Seitenumstand u;
    u.objekt = "Lindenstraße 12, 04109 Leipzig";
    u.vermieter = {"Gerda Hausmann", "Birkenweg 3", "04229 Leipzig", "", "", "Leipzig"};
    u.datum = {2026, 1, 15};
    std::ifstream vorlage(BK_VORLAGEN "/anschreiben.txt", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(vorlage), std::istreambuf_iterator<char>()};
    u.vorlage = vorlage_lesen(text).vorlage;
    if (!u.vorlage) state.SkipWithError("Vorlage");
    const std::vector<Seitenart> seiten = alle_seiten();
    const QString ordner = QDir::tempPath() + QStringLiteral("/bk_bench_pdf_") +
                           QString::number(QCoreApplication::applicationPid());
    QDir().mkpath(ordner);
    for (auto _ : state) {
        for (int b = 0; b < anzahl_blaetter; ++b) {
            const auto zeilen = blatt_druckzeilen(seiten_erstellen(m, b, u, seiten));
            if (pdf_schreiben(ordner + QStringLiteral("/%1.pdf").arg(b), zeilen)) state.SkipWithError("PDF");
        }
    }
    QDir(ordner).removeRecursively();
}
BENCHMARK(alle_als_pdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bilder_laden();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
