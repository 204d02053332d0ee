// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "drucker.hpp"

#include "druck.hpp"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace bk {

// Sets up a QPrinter and passes it with the lines to zeilen_malen. Printing to the default printer
// does so at once, while the dialog path lets the user change the same printer object first and
// then reads range and copies back from it here.
std::optional<QString> auf_drucker(QPrinter& drucker, const std::vector<Druckzeile>& zeilen) {
    Seitenwahl wahl;
    if (drucker.printRange() == QPrinter::PageRange) {
        wahl.von = drucker.fromPage();
        wahl.bis = drucker.toPage();
    }
    // Copies are counted here only if the printer cannot make them; otherwise three copies would
    // come out as nine.
    if (!drucker.supportsMultipleCopies()) wahl.kopien = drucker.copyCount();
    return zeilen_malen(drucker, zeilen, wahl);
}

Druckausgang Standarddrucker::drucken(const std::vector<Druckzeile>& zeilen, const QString& dokument) {
    const QPrinterInfo standard = QPrinterInfo::defaultPrinter();
    if (standard.isNull()) return {{}, QStringLiteral("Es ist kein Standarddrucker eingerichtet.")};
    QPrinter drucker(standard, QPrinter::HighResolution);
    drucker.setDocName(dokument);
    return {drucker.printerName(), zeilen_malen(drucker, zeilen)};
}

Druckausgang Standarddrucker::mit_dialog_drucken(const std::vector<Druckzeile>& zeilen,
                                                 const QString& dokument, QWidget* eltern) {
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setDocName(dokument);
    // The range must be set before the dialog is built, so that it offers page 1 to the last page.
    drucker.setFromTo(1, seitenzahl(drucker, zeilen));
    QPrintDialog dialog(&drucker, eltern);
    dialog.setWindowTitle(QStringLiteral("Drucken"));
    // No printing into a file here: "Als PDF speichern" writes PDF files, whole or not at all.
    dialog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintCollateCopies |
                      QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() != QDialog::Accepted) return {};
    // The name is read after the dialog, since the user may have picked another printer there.
    return {drucker.printerName(), auf_drucker(drucker, zeilen)};
}

} // namespace bk
