// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "arbeitsmappe/arbeitsmappe.hpp"

#include <QLineEdit>

namespace bk {

// A text box that mirrors one field of the settlement. What the user types becomes
// one write into the workbook; the box shows the workbook's text again only when
// the workbook reports a change, and only when it differs, so the cursor stays put.
// Number fields pass every typed character through the key filter and are tidied
// when the user leaves them; so is text an input method commits. Shortcuts (copy, paste, undo …) type no
// character and work as usual.
class Feldbox : public QLineEdit {
    Q_OBJECT

public:
    Feldbox(Arbeitsmappe& mappe, FeldId feld, QWidget* eltern = nullptr);

    FeldId feld() const { return feld_; }

    // Limits what the user can type to `zeichen` characters; a longer text that the
    // program writes is still shown whole.
    void laengengrenze_setzen(int zeichen);

    // Shows the workbook's text (a computed amount to the cent, `anzeigetext`) if the box shows
    // something else.
    void anzeigen();

    // What is wrong with the text whatever the window says of it: an ambiguous number
    // ("„1.480“: 1,48 € oder 1480,00 €? …"). Such a box has a red frame, and its tool tip says this
    // instead of what the window set. Empty when nothing is.
    const QString& mehrdeutig() const { return mehrdeutig_; }

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    // Text that an input method commits (dead keys, compose, IBus) goes through the key
    // filter like typed text.
    void inputMethodEvent(QInputMethodEvent* ereignis) override;
    void focusOutEvent(QFocusEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;
    bool event(QEvent* ereignis) override;

private:
    void grenze_anpassen(qsizetype laenge);
    void mehrdeutig_pruefen();
    // What the key filter lets through of `getippt`, character by character.
    QString filtern(const QString& getippt);

    Arbeitsmappe& mappe_;
    FeldId feld_;
    int grenze_ = 0;
    QString mehrdeutig_;
};

} // namespace bk
