// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "dialoge.hpp"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>

namespace bk {

Dialoge::Antwort QtDialoge::meldung(QWidget* eltern, const QString& text, const QString& titel, Symbol symbol,
                                    Knoepfe knoepfe) {
    const auto icon = symbol == Symbol::fehler  ? QMessageBox::Critical
                      : symbol == Symbol::frage ? QMessageBox::Question
                      : symbol == Symbol::hinweis ? QMessageBox::Information
                                                : QMessageBox::NoIcon;
    QMessageBox box(icon, titel, text, QMessageBox::NoButton, eltern);
    if (knoepfe == Knoepfe::ja_nein) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    const int gedrueckt = box.exec();
    if (knoepfe == Knoepfe::ok) return Antwort::ok;
    return gedrueckt == QMessageBox::Yes ? Antwort::ja : Antwort::nein;
}

namespace {

// Where the dialog starts: the preset file, in the start folder when it names no folder.
QString anfang(const QString& startordner, const QString& vorgabe) {
    if (vorgabe.isEmpty()) return startordner;
    if (QFileInfo(vorgabe).isAbsolute() || startordner.isEmpty()) return vorgabe;
    return QDir(startordner).filePath(vorgabe);
}

std::optional<QString> gewaehlt(const QString& pfad) {
    if (pfad.isEmpty()) return std::nullopt;
    return pfad;
}

} // namespace

std::optional<QString> QtDialoge::datei_oeffnen(QWidget* eltern, const QString& filter, const QString& startordner,
                                                const QString& vorgabe) {
    return gewaehlt(QFileDialog::getOpenFileName(eltern, QString(), anfang(startordner, vorgabe), filter));
}

std::optional<QString> QtDialoge::datei_speichern(QWidget* eltern, const QString& filter, const QString& vorgabe) {
    // The dialog asks before it replaces an existing file.
    return gewaehlt(QFileDialog::getSaveFileName(eltern, QString(), vorgabe, filter));
}

std::optional<QString> QtDialoge::text_abfragen(QWidget* eltern, const QString& titel, const QString& frage,
                                                const QString& vorgabe) {
    bool ok = false;
    const QString text = QInputDialog::getText(eltern, titel, frage, QLineEdit::Normal, vorgabe, &ok);
    if (!ok) return std::nullopt;
    return text;
}

} // namespace bk
