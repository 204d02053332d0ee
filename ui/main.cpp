// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// betriebskosten: the program a landlord starts.
#include "dialoge.hpp"
#include "drucker.hpp"
#include "einstellungen/einstellungsspeicher.hpp"
#include "hauptfenster.hpp"
#include "mieter/mieterregister.hpp"
#include "plattform/schreibrechte.hpp"
#include "rechnung/programmname.hpp"
#include "startfenster.hpp"
#include "zahlen/betrag.hpp"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QSessionManager>
#include <QTranslator>

#include <iostream>
#include <memory>
#include <string_view>

namespace {

constexpr std::string_view hilfe = R"(Aufruf: betriebskosten [DATEI]

Startet die Betriebskostenabrechnung. Eine angegebene Abrechnung (DATEI, Endung .abr) wird
zum Öffnen vorgeschlagen; ein relativer Pfad gilt vom aktuellen Ordner aus.

  --help      zeigt diese Hilfe
  --version   zeigt Namen und Version des Programms

Das Handbuch öffnet im Programm die Taste F1 (Menü „?“ → „Handbuch“).
Dieselben Rechnungen ohne Bildschirm: abrechnung --help
)";

// "--help" and "--version" alone on the command line are answered before the toolkit
// starts, so that they work without a screen. Returns the exit status, or -1 to go on.
int auskunft(int argc, char** argv) {
    if (argc != 2) return -1;
    const std::string_view argument = argv[1];
    if (argument == "--version") {
        std::cout << bk::starttitel << '\n';
        return 0;
    }
    if (argument == "--help" || argument == "-h") {
        std::cout << hilfe;
        return 0;
    }
    return -1;
}

// A figure too large for exact arithmetic ends the step that met it, not the program: the check
// names the field, and the landlord can put it right.
class Programm : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* empfaenger, QEvent* ereignis) override {
        try {
            return QApplication::notify(empfaenger, ereignis);
        } catch (const bk::Betragsueberlauf&) {
            QMessageBox::warning(
                activeWindow(),
                QString::fromUtf8(bk::programmtitel.data(), static_cast<qsizetype>(bk::programmtitel.size())),
                QStringLiteral("Eine Zahl ist zu groß zum Rechnen. „Abrechnung prüfen“ nennt das "
                               "Feld; bitte korrigieren Sie es."));
            return false;
        }
    }
};

} // namespace

int main(int argc, char** argv) {
    if (const int status = auskunft(argc, argv); status >= 0) return status;
    const QString arbeitsordner = QDir::currentPath();
    Programm app(argc, argv);
    bk::bilder_laden();
    QApplication::setApplicationName(QStringLiteral("betriebskosten"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/bilder/symbol.svg")));
    // The installed menu entry, so that the desktop puts the window under its icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.wohnumlagen.Betriebskosten"));

    // German everywhere, also in the toolkit's own dialogs and buttons.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QTranslator uebersetzung;
    if (uebersetzung.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&uebersetzung);
    }

    const bk::Umgebung umgebung = bk::umgebung_des_prozesses();
    bk::Einstellungsspeicher einstellungen(bk::einstellungsdatei(umgebung));
    bk::Mieterregisterdatei mieterregister(umgebung);
    bk::QtDialoge dialoge;
    bk::Standarddrucker drucker;

    if (const auto hinweis = bk::schreibrechte_hinweis(umgebung)) {
        dialoge.meldung(nullptr, QString::fromStdString(*hinweis), QStringLiteral("Schreibrechte"),
                        bk::Dialoge::Symbol::fehler, bk::Dialoge::Knoepfe::ok);
    }

    const QStringList argumente = QApplication::arguments().mid(1);
    std::unique_ptr<bk::Hauptfenster> hauptfenster;
    bk::Startfenster start([&] {
        hauptfenster = std::make_unique<bk::Hauptfenster>(einstellungen, mieterregister, dialoge, drucker,
                                                          umgebung, bk::systemkalender());
        hauptfenster->starten(argumente, arbeitsordner);
    });

    // The end of the desktop session asks like every other way of closing the window.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app, [&](QSessionManager& sitzung) {
        if (hauptfenster && sitzung.allowsInteraction()) {
            const bool beenden = hauptfenster->sitzungsende_fragen();
            sitzung.release();
            if (!beenden) sitzung.cancel();
        }
    });

    start.show();
    return QApplication::exec();
}
