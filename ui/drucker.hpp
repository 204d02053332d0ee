// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "invoice/druckzeilen.hpp"

#include <QString>

#include <optional>
#include <vector>

class QPrinter;
class QWidget;

namespace bk {

// Where an invoice is printed. The windows only ever print through here, so that tests put
// their own printer in its place and never reach a real one.
class Drucker {
public:
    virtual ~Drucker() = default;

    // "Jetzt drucken": sends the lines as one job named `dokument` to the system's default
    // printer. Returns an error text, or nothing once the job has been handed over.
    virtual std::optional<QString> drucken(const std::vector<Druckzeile>& zeilen,
                                           const QString& dokument) = 0;

    // "Drucken …": the system's print dialog over `eltern` chooses the printer, the copies
    // and the pages, then the job is sent there. Returns an error text, or nothing once the
    // job has been handed over or the dialog was cancelled.
    virtual std::optional<QString> mit_dialog_drucken(const std::vector<Druckzeile>& zeilen,
                                                      const QString& dokument, QWidget* eltern) = 0;

protected:
    Drucker() = default;
    Drucker(const Drucker&) = default;
    Drucker& operator=(const Drucker&) = default;
};

// The system's printers.
class Standarddrucker final : public Drucker {
public:
    std::optional<QString> drucken(const std::vector<Druckzeile>& zeilen, const QString& dokument) override;
    std::optional<QString> mit_dialog_drucken(const std::vector<Druckzeile>& zeilen, const QString& dokument,
                                              QWidget* eltern) override;
};

// Prints the lines on `drucker` as it is set up: the pages of its range and its number of
// copies, where the printer does not make the copies itself.
std::optional<QString> auf_drucker(QPrinter& drucker, const std::vector<Druckzeile>& zeilen);

} // namespace bk
