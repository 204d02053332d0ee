// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "pdf.hpp"

#include "belegmappe.hpp"
#include "druck.hpp"
#include "plattform/dateisystem.hpp"
#include "rechnung/druckzeilen.hpp"

#include <QGuiApplication>

#include <filesystem>
#include <iostream>

namespace bk {

namespace {

// Fonts and painting need the toolkit, but never a screen.
void ohne_bildschirm() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The toolkit's own notes (such as a missing runtime folder) are no concern of the user's.
    qInstallMessageHandler([](QtMsgType typ, const QMessageLogContext&, const QString& text) {
        if (typ == QtCriticalMsg || typ == QtFatalMsg) std::cerr << text.toStdString() << "\n";
    });
}

} // namespace

int belegmappe_ausgeben(const Arbeitsmappe& mappe, const std::filesystem::path& ziel) {
    ohne_bildschirm();
    int argc = 1;
    char name[] = "abrechnung";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    const Belegliste liste = belegliste(mappe);
    for (const std::string& fehlt : liste.fehlende)
        std::cerr << "Beleg fehlt: " << fehlt << "\n";
    if (const auto fehler = belegmappe_schreiben(QString::fromStdString(ziel.string()), liste)) {
        std::cerr << "Die Belegmappe wurde nicht geschrieben: " << fehler->toStdString() << "\n";
        return 1;
    }
    std::cout << ziel.string() << "\n";
    return 0;
}

int pdf_ausgeben(const Arbeitsmappe& mappe, const std::filesystem::path& ordner, const Seitenumstand& umstand,
                 const std::vector<Seitenart>& seiten) {
    ohne_bildschirm();
    int argc = 1;
    char name[] = "abrechnung";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);

    // The invoices are the tenants' personal data: a folder made for them is the user's alone.
    if (const auto fehler = ordner_anlegen(ordner)) {
        std::cerr << "Die PDF-Dateien wurden nicht geschrieben: " << fehler->grund << " („"
                  << fehler->datei.string() << "“)\n";
        return 1;
    }
    int status = 0;
    int geschrieben = 0;
    for (int blatt = 0; blatt <= letzter_tab; ++blatt) {
        const std::string& mieter = mappe.lesen({Name::mieter1, blatt});
        if (mieter.empty()) continue;
        const auto pfad = ordner / pdf_dateiname(mappe.lesen(daten(16)), blatt, mieter);
        const Blattseiten b = seiten_erstellen(mappe, blatt, umstand, seiten);
        if (!b.fehler.empty()) {
            std::cerr << mieter << ": " << b.fehler << "\n";
            status = 1;
        }
        for (const std::string& h : b.hinweise)
            std::cerr << mieter << ": " << h << "\n";
        if (b.abgewiesen) continue;
        const auto zeilen = blatt_druckzeilen(b);
        // A blank file under the invoice's name would pass for it, or replace a real one.
        if (zeilen.empty()) {
            std::cerr << mieter << " (Blatt " << blatt
                      << "): Keine der gewählten Seiten trifft auf dieses Blatt zu; keine PDF-Datei "
                         "geschrieben.\n";
            continue;
        }
        if (const auto fehler = pdf_schreiben(QString::fromStdString(pfad.string()), zeilen)) {
            std::cerr << "Die PDF-Datei " << pfad.string()
                      << " wurde nicht geschrieben: " << fehler->toStdString() << "\n";
            status = 1;
            continue;
        }
        std::cout << pfad.string() << "\n";
        ++geschrieben;
    }
    if (geschrieben == 0) {
        std::cerr << "Es wurde keine PDF-Datei geschrieben.\n";
        return 1;
    }
    return status;
}

} // namespace bk
