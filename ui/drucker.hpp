// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "rechnung/druckzeilen.hpp"

#include <QString>

#include <optional>
#include <vector>

class QPrinter;
class QWidget;

namespace bk {

// What became of a print job: the printer it was handed to, or the error; neither when the
// print dialog was cancelled.
struct Druckausgang {
    QString drucker;
    std::optional<QString> fehler;
};

// Where an invoice is printed. The windows only ever print through here, so that tests put
// their own printer in its place and never reach a real one.
class Drucker {
public:
    virtual ~Drucker() = default;

    // "Jetzt drucken": sends the lines as one job named `dokument` to the system's default
    // printer.
    virtual Druckausgang drucken(const std::vector<Druckzeile>& zeilen, const QString& dokument) = 0;

    // "Drucken …": the system's print dialog over `eltern` chooses the printer, the copies
    // and the pages, then the job is sent there.
    virtual Druckausgang mit_dialog_drucken(const std::vector<Druckzeile>& zeilen, const QString& dokument,
                                            QWidget* eltern) = 0;

protected:
    Drucker() = default;
    Drucker(const Drucker&) = default;
    Drucker& operator=(const Drucker&) = default;
};

// The system's printers.
class Standarddrucker final : public Drucker {
public:
    Druckausgang drucken(const std::vector<Druckzeile>& zeilen, const QString& dokument) override;
    Druckausgang mit_dialog_drucken(const std::vector<Druckzeile>& zeilen, const QString& dokument,
                                    QWidget* eltern) override;
};

// Prints the lines on `drucker` as it is set up: the pages of its range and its number of
// copies, where the printer does not make the copies itself.
std::optional<QString> auf_drucker(QPrinter& drucker, const std::vector<Druckzeile>& zeilen);

} // namespace bk
