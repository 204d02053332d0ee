// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "einstellungen/vermieter.hpp"
#include "plattform/dateisystem.hpp"
#include "seiten/seitenart.hpp"

#include <QString>

#include <optional>

class QWidget;

namespace bk {

// The message of a save that failed: `was` ("Die Bankdaten konnten") "nicht in „file“
// gespeichert werden:", the reason, and `danach`, what the user has now.
QString speicherfehler_text(const QString& was, const Schreibfehler& fehler, const QString& danach);

// How long a message of success stands in a status line, in milliseconds.
constexpr int meldedauer_ms = 6000;

// Where the file dialogs start while no settlement is open: the user's documents folder,
// the home folder when the desktop names none or it does not exist.
QString dokumentenordner();

// Every modal question the windows ask goes through here, so that tests can answer
// them without a blocking dialog.
class Dialoge {
public:
    enum class Symbol { keins, fehler, frage, hinweis };
    // `speichern_verwerfen`: "Speichern", "Verwerfen" and "Abbrechen", for changes not saved.
    enum class Knoepfe { ok, ja_nein, speichern_verwerfen };
    enum class Antwort { ok, ja, nein, speichern, verwerfen, abbrechen };

    virtual ~Dialoge() = default;

    virtual Antwort meldung(QWidget* eltern, const QString& text, const QString& titel, Symbol symbol,
                            Knoepfe knoepfe = Knoepfe::ok) = 0;

    // The chosen file's path, or nothing when cancelled. `vorgabe` is the preset file
    // name (a full path or empty), `startordner` the folder to start in.
    virtual std::optional<QString> datei_oeffnen(QWidget* eltern, const QString& filter,
                                                 const QString& startordner, const QString& vorgabe) = 0;

    // The same for saving; an existing file is replaced only after the user confirms.
    virtual std::optional<QString> datei_speichern(QWidget* eltern, const QString& filter,
                                                   const QString& vorgabe) = 0;

    // The building's address for the object designation, or nothing when cancelled.
    virtual std::optional<QString> objekt_abfragen(QWidget* eltern, const QString& vorgabe) = 0;

    // The landlord for the cover letter, or nothing when cancelled.
    virtual std::optional<Vermieter> vermieter_abfragen(QWidget* eltern, const Vermieter& vorgabe) = 0;

    // The pages for every tenant and the statements' date, or nothing when cancelled.
    virtual std::optional<std::pair<std::vector<Seitenart>, Datum>>
    seiten_abfragen(QWidget* eltern, const std::vector<Seitenart>& seiten, Datum datum) = 0;

protected:
    Dialoge() = default;
    Dialoge(const Dialoge&) = default;
    Dialoge& operator=(const Dialoge&) = default;
};

// The real dialogs of the toolkit.
class QtDialoge final : public Dialoge {
public:
    Antwort meldung(QWidget* eltern, const QString& text, const QString& titel, Symbol symbol,
                    Knoepfe knoepfe) override;
    std::optional<QString> datei_oeffnen(QWidget* eltern, const QString& filter, const QString& startordner,
                                         const QString& vorgabe) override;
    std::optional<QString> datei_speichern(QWidget* eltern, const QString& filter,
                                           const QString& vorgabe) override;
    std::optional<QString> objekt_abfragen(QWidget* eltern, const QString& vorgabe) override;
    std::optional<Vermieter> vermieter_abfragen(QWidget* eltern, const Vermieter& vorgabe) override;
    std::optional<std::pair<std::vector<Seitenart>, Datum>>
    seiten_abfragen(QWidget* eltern, const std::vector<Seitenart>& seiten, Datum datum) override;
};

} // namespace bk
