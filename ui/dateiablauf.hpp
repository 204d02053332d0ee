// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "datei/abrdatei.hpp"
#include "einstellungen/dateiendung.hpp"

#include <QString>

#include <future>
#include <set>
#include <string>

namespace bk {

class Hauptfenster;
class Menues;

// What the main window does with files: open, save, save under a new name, next year's
// settlement, the files opened last in the menu, and the association of ".abr" files with
// this program. It asks and reports through the main window.
class Dateiablauf {
public:
    Dateiablauf(Hauptfenster& fenster, Menues& menues);
    ~Dateiablauf();
    Dateiablauf(const Dateiablauf&) = delete;
    Dateiablauf& operator=(const Dateiablauf&) = delete;

    // The open dialog, preset with `pfad`; changes not saved are settled first.
    void laden(const QString& pfad);
    // Opens the file at once, as a recent-files item does; a file that is gone leaves the list
    // with a word in the status line.
    void zuletzt_oeffnen(const QString& pfad);
    // Saves to the settlement's file; a settlement without one asks for the name. True when
    // it is saved.
    bool speichern();
    void speichern_unter();
    void folgejahr_anlegen();
    // Opens the file named on the command line: all arguments joined by single blanks, a
    // relative path taken from the working folder `arbeitsordner` of the program's start.
    void befehlszeile_oeffnen(const QStringList& argumente, const QString& arbeitsordner);

    // At start-up: the file saved last and the further recent files in the menu.
    void zuletzt_laden();
    // At start-up: the tick of "Dateiendung verknüpfen", and the offer to mend an association
    // that starts another program.
    void verknuepfung_pruefen();
    void dateiendung_umschalten();
    // Until the change of "Dateiendung verknüpfen" under way is written.
    void verknuepfung_abwarten();

    // The settlement file as last loaded or saved; empty while it has none.
    const Dateistand& dateistand() const { return dateistand_; }
    // Where the open settlement lies, else the user's documents folder.
    QString ablageordner() const;

private:
    // The save dialog, then the save; true when it is saved.
    bool speichern_mit_dialog();
    bool speichern_nach(const QString& datei);
    // Loads `datei` the user chose (or `gewaehlt` is nothing: the dialog was cancelled).
    void laden_aus(const QString& datei, bool gewaehlt);
    // The settlements opened or saved last, after the last-file item.
    void zuletzt_zeigen();
    void zuletzt_vermerken(const QString& pfad);
    void verknuepfung_anbieten(const Zuordnung& zuordnung);
    // After a save: bank details that differ from the stored ones, as after a correction typed
    // here, are offered once for the settlements to come; a "Nein" holds for this file until the
    // program ends.
    void bank_anbieten(const std::string& datei);

    Hauptfenster& fenster_;
    Menues& menues_;
    // The file name that the open and the save dialog share.
    QString dialog_dateiname_;
    // The settlement file as last loaded or saved, to notice another program's change.
    Dateistand dateistand_;
    std::future<void> verknuepfung_;
    std::set<std::string> bank_abgelehnt_;
};

} // namespace bk
