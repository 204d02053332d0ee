// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "dialoge.hpp"

#include "seiten/seiten.hpp"

#include "briefdialoge.hpp"
#include "objektdialog.hpp"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

namespace bk {

// Puts the windows' modal questions to the user and hands back plain values: a message box ends as
// an Antwort, the other dialogs as an optional that is empty after a cancel. Apart from opening a
// file, which is a single static call, a question builds its dialog on the stack, runs it with
// exec() and reads the entries before the dialog is destroyed. The helpers in the unnamed
// namespace prepare the start path and the suffix for the file dialogs and turn an empty path into
// nothing. No state is kept between two questions.
QString speicherfehler_text(const QString& was, const Schreibfehler& fehler, const QString& danach) {
    const QString datei = QString::fromStdString(fehler.datei.string());
    // The last arg() applies only to its own literal and fills both places in one pass, so a "%1"
    // or "%2" inside the file name or the reason stays as it is.
    return was + (datei.isEmpty() ? QStringLiteral(" nicht") : QStringLiteral(" nicht in „%1“").arg(datei)) +
           QStringLiteral(" gespeichert werden:\n%1\n\n%2").arg(QString::fromStdString(fehler.grund), danach);
}

Dialoge::Antwort QtDialoge::meldung(QWidget* eltern, const QString& text, const QString& titel, Symbol symbol,
                                    Knoepfe knoepfe) {
    const auto icon = symbol == Symbol::fehler    ? QMessageBox::Critical
                      : symbol == Symbol::frage   ? QMessageBox::Question
                      : symbol == Symbol::hinweis ? QMessageBox::Information
                                                  : QMessageBox::NoIcon;
    QMessageBox box(icon, titel, text, QMessageBox::NoButton, eltern);
    if (knoepfe == Knoepfe::ja_nein) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Enter answers "ja". Escape lands on the No button, the only one with a rejecting role,
        // and gives "nein".
        box.setDefaultButton(QMessageBox::Yes);
    } else if (knoepfe == Knoepfe::speichern_verwerfen) {
        box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        // button() finds a button only once setStandardButtons has created it, so the labels come
        // after that call.
        box.button(QMessageBox::Save)->setText(QStringLiteral("Speichern"));
        box.button(QMessageBox::Discard)->setText(QStringLiteral("Verwerfen"));
        box.button(QMessageBox::Cancel)->setText(QStringLiteral("Abbrechen"));
        box.setDefaultButton(QMessageBox::Save);
        box.setEscapeButton(QMessageBox::Cancel);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    const int gedrueckt = box.exec();
    // With a single button there is nothing to tell apart: however the box was closed, the answer
    // is "ok".
    if (knoepfe == Knoepfe::ok) return Antwort::ok;
    if (knoepfe == Knoepfe::speichern_verwerfen) {
        // Whatever is neither Save nor Discard counts as "abbrechen", so closing the box does not
        // throw changes away.
        return gedrueckt == QMessageBox::Save      ? Antwort::speichern
               : gedrueckt == QMessageBox::Discard ? Antwort::verwerfen
                                                   : Antwort::abbrechen;
    }
    return gedrueckt == QMessageBox::Yes ? Antwort::ja : Antwort::nein;
}

QString dokumentenordner() {
    const QString ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The empty name needs its own test, because QDir takes an empty path for the current folder,
    // which would pass the exists() check.
    return ordner.isEmpty() || !QDir(ordner).exists() ? QDir::homePath() : ordner;
}

namespace {

// Where the dialog starts: the preset file, in the start folder when it names no folder.
QString anfang(const QString& startordner, const QString& vorgabe) {
    // "haus.abr" with the start folder "/daten" gives "/daten/haus.abr"; an absolute preset stays
    // unchanged, and an empty one leaves just the folder.
    if (vorgabe.isEmpty()) return startordner;
    if (QFileInfo(vorgabe).isAbsolute() || startordner.isEmpty()) return vorgabe;
    return QDir(startordner).filePath(vorgabe);
}

// "*.abr" of a filter such as "Textdateien (*.abr)", without "*.".
QString endung(const QString& filter) {
    // For "Textdateien (*.abr)" the group starts at 12, the extension at 15 and the bracket is at
    // 18, so mid(15, 3) yields "abr". Without a closing bracket the length -1 takes the rest;
    // without "(*." the result is empty and the save dialog adds no suffix.
    const qsizetype stern = filter.lastIndexOf(QStringLiteral("(*."));
    if (stern < 0) return {};
    const qsizetype anfang = stern + 3;
    const qsizetype ende = filter.indexOf(QLatin1Char(')'), anfang);
    return filter.mid(anfang, ende < 0 ? -1 : ende - anfang);
}

// The static open dialog reports a cancel as an empty path, which becomes nothing here.
std::optional<QString> gewaehlt(const QString& pfad) {
    if (pfad.isEmpty()) return std::nullopt;
    return pfad;
}

} // namespace

std::optional<QString> QtDialoge::datei_oeffnen(QWidget* eltern, const QString& filter,
                                                const QString& startordner, const QString& vorgabe) {
    return gewaehlt(QFileDialog::getOpenFileName(eltern, QString(), anfang(startordner, vorgabe), filter));
}

std::optional<QString> QtDialoge::datei_speichern(QWidget* eltern, const QString& filter,
                                                  const QString& vorgabe) {
    // The third argument may be a folder or a full path; with a file name in it, the dialog
    // preselects that file.
    QFileDialog dialog(eltern, QString(), vorgabe, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets the filter's, so that the open dialog finds
    // the file again. The dialog asks before it replaces an existing file, under the name
    // with the extension.
    dialog.setDefaultSuffix(endung(filter));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // value(0) yields an empty string for an empty list instead of reading past its end, and
    // gewaehlt() then makes that nothing.
    return gewaehlt(dialog.selectedFiles().value(0));
}

std::optional<QString> QtDialoge::objekt_abfragen(QWidget* eltern, const QString& vorgabe) {
    Objektdialog dialog(vorgabe, eltern);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.adresse();
}

std::optional<Vermieter> QtDialoge::vermieter_abfragen(QWidget* eltern, const Vermieter& vorgabe) {
    Vermieterdialog dialog(vorgabe, eltern);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.vermieter();
}

std::optional<std::pair<std::vector<Seitenart>, Datum>>
QtDialoge::seiten_abfragen(QWidget* eltern, const std::vector<Seitenart>& seiten, Datum datum) {
    Seitendialog dialog(seiten, datum, eltern);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // Pages and date come from the same accepted dialog and travel as a pair, so a caller gets
    // both or neither.
    return std::pair{dialog.seiten(), dialog.datum()};
}

} // namespace bk
