// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "feldbox.hpp"

#include "arbeitsmappe/eingabe.hpp"
#include "modell/feldtabelle.hpp"
#include "zahlen/dezimal.hpp"

#include <QHelpEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace bk {

// Keeps a line edit and one field of the workbook in step. Where the field has a key filter, typed
// keys and text committed by an input method pass filtern() first; what the line edit then takes
// in raises textEdited, and the handler writes it to the workbook. The other way round, anzeigen()
// reads the workbook and calls setText, which raises no textEdited and so writes nothing back.
// Both ways refresh mehrdeutig_, from which the frame and the tool tip are drawn.
Feldbox::Feldbox(Arbeitsmappe& mappe, FeldId feld, QWidget* eltern)
    : QLineEdit(eltern), mappe_(mappe), feld_(feld) {
    setObjectName(QString::fromStdString(feld_text(feld)));
    anzeigen();
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        grenze_anpassen(text.size());
        mappe_.schreiben(feld_, text.toStdString());
        // The check reads the field from the workbook, not from the box, so it has to follow the
        // write.
        mehrdeutig_pruefen();
    });
}

void Feldbox::mehrdeutig_pruefen() {
    const QString meldung =
        zahlenfeld(feld_) ? QString::fromStdString(mehrdeutig_meldung(mappe_.lesen(feld_), einheit(feld_)))
                          : QString();
    if (meldung == mehrdeutig_) return;
    mehrdeutig_ = meldung;
    update();
}

void Feldbox::paintEvent(QPaintEvent* ereignis) {
    QLineEdit::paintEvent(ereignis);
    if (mehrdeutig_.isEmpty()) return;
    QPainter maler(this);
    maler.setPen(QPen(QColor(255, 0, 0), 2));
    // The pen is two pixels wide and centred on the line; the inset of one pixel keeps the frame
    // inside the box.
    maler.drawRect(rect().adjusted(1, 1, -1, -1));
}

bool Feldbox::event(QEvent* ereignis) {
    if (ereignis->type() == QEvent::ToolTip && !mehrdeutig_.isEmpty()) {
        QToolTip::showText(static_cast<QHelpEvent*>(ereignis)->globalPos(), mehrdeutig_, this);
        return true;
    }
    return QLineEdit::event(ereignis);
}

void Feldbox::laengengrenze_setzen(int zeichen) {
    grenze_ = zeichen;
    grenze_anpassen(text().size());
}

// The toolkit's limit would also cut texts the program writes, so it never falls
// below the length of the text shown.
void Feldbox::grenze_anpassen(qsizetype laenge) {
    // With a limit of 10 and a shown text of 14 the maximum is 14; once the user has deleted down
    // to 12 it is 12, and from 10 on it stays at 10. A limit of 0 means none was set.
    if (grenze_ > 0) setMaxLength(static_cast<int>(std::max<qsizetype>(grenze_, laenge)));
}

void Feldbox::anzeigen() {
    // Comes before the early return, because the message may have to change even when the shown
    // text stays the same.
    mehrdeutig_pruefen();
    const QString text = QString::fromStdString(anzeigetext(feld_, mappe_.lesen(feld_)));
    if (text == QLineEdit::text()) return;
    // The maximum is raised before setText, which would otherwise cut a longer text.
    grenze_anpassen(text.size());
    setText(text);
    // A box the user is not in shows the beginning of a long text.
    if (!hasFocus()) setCursorPosition(0);
}

void Feldbox::keyPressEvent(QKeyEvent* ereignis) {
    const QString getippt = ereignis->text();
    // Backspace, Enter, Delete and shortcuts with Ctrl or Meta do not count as characters and go
    // to the line edit unfiltered.
    const bool zeichen = !getippt.isEmpty() && getippt.front().unicode() >= 0x20 &&
                         getippt.front().unicode() != 0x7F &&
                         !(ereignis->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
    if (!zeichen || !hat_tastenfilter(feld_)) {
        QLineEdit::keyPressEvent(ereignis);
        return;
    }
    const QString durchgelassen = filtern(getippt);
    if (durchgelassen.isEmpty()) {
        ereignis->accept(); // swallowed, silently
    } else if (durchgelassen == getippt) {
        QLineEdit::keyPressEvent(ereignis);
    } else {
        // The filter changed the text, so the line edit gets a copy of the event with the same key
        // and modifiers but the new text.
        QKeyEvent ersetzt(ereignis->type(), ereignis->key(), ereignis->modifiers(), durchgelassen,
                          ereignis->isAutoRepeat(), static_cast<quint16>(ereignis->count()));
        QLineEdit::keyPressEvent(&ersetzt);
    }
}

QString Feldbox::filtern(const QString& getippt) {
    std::string text = mappe_.lesen(feld_);
    QString durchgelassen;
    for (const char32_t c : getippt.toUcs4()) {
        const auto taste = tastenfilter(feld_, c, text);
        if (!taste) continue;
        const char32_t ersatz[] = {taste->zeichen};
        durchgelassen += QString::fromUcs4(ersatz, 1);
        // Each character let through is appended, so that the next one of the same input is judged
        // with it already in place.
        text += QString::fromUcs4(ersatz, 1).toStdString();
    }
    return durchgelassen;
}

void Feldbox::inputMethodEvent(QInputMethodEvent* ereignis) {
    if (!hat_tastenfilter(feld_) || ereignis->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(ereignis);
        return;
    }
    // An input method commits text, never editing keys: control characters are dropped.
    QString getippt = ereignis->commitString();
    getippt.removeIf([](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
    QInputMethodEvent gefiltert(ereignis->preeditString(), ereignis->attributes());
    gefiltert.setCommitString(filtern(getippt), ereignis->replacementStart(), ereignis->replacementLength());
    QLineEdit::inputMethodEvent(&gefiltert);
    // The line edit saw only the filtered copy, so its acceptance is carried back to the original
    // event.
    ereignis->setAccepted(gefiltert.isAccepted());
}

void Feldbox::focusOutEvent(QFocusEvent* ereignis) {
    QLineEdit::focusOutEvent(ereignis);
    // Switching to another program or opening a context menu does not leave the field.
    if (ereignis->reason() != Qt::ActiveWindowFocusReason && ereignis->reason() != Qt::PopupFocusReason) {
        feld_verlassen(mappe_, feld_);
    }
}

} // namespace bk
