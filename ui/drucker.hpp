// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "invoice/druckzeilen.hpp"

#include <QString>

#include <optional>
#include <vector>

namespace bk {

// Where "Jetzt drucken" sends an invoice. The windows only ever print through here, so
// that tests put their own printer in its place and never reach a real one.
class Drucker {
public:
    virtual ~Drucker() = default;

    // Sends the lines as one job named `dokument` to the system's default printer.
    // Returns an error text, or nothing once the job has been handed over.
    virtual std::optional<QString> drucken(const std::vector<Druckzeile>& zeilen,
                                           const QString& dokument) = 0;

protected:
    Drucker() = default;
    Drucker(const Drucker&) = default;
    Drucker& operator=(const Drucker&) = default;
};

// The system's default printer.
class Standarddrucker final : public Drucker {
public:
    std::optional<QString> drucken(const std::vector<Druckzeile>& zeilen, const QString& dokument) override;
};

} // namespace bk
