// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "drucker.hpp"

#include "druck.hpp"

#include <QPrinter>
#include <QPrinterInfo>

namespace bk {

std::optional<QString> Standarddrucker::drucken(const std::vector<Druckzeile>& zeilen,
                                                const QString& dokument) {
    const QPrinterInfo standard = QPrinterInfo::defaultPrinter();
    if (standard.isNull()) return QStringLiteral("Es ist kein Standarddrucker eingerichtet.");
    QPrinter drucker(standard, QPrinter::HighResolution);
    drucker.setDocName(dokument);
    return zeilen_malen(drucker, zeilen);
}

} // namespace bk
