// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace bk {
class Arbeitsmappe;
class Feldbox;
struct FeldId;
} // namespace bk

// Building blocks of the small windows, which place their controls at fixed positions
// as they were designed (in pixels; see twips.hpp).
namespace bk::formular {

// A font with every attribute set, so that a frame's caption font does not pass on to
// the controls inside it.
QFont schrift(const QString& familie, qreal punkte, bool fett = false);
// The windows' ordinary font.
QFont grundschrift();

void hintergrund(QWidget* w, const QColor& farbe);
void textfarbe(QWidget* w, const QColor& farbe);

QLabel* label(QWidget* eltern, const QString& name, const QString& text, const QRect& platz,
              Qt::Alignment ausrichtung = Qt::AlignLeft | Qt::AlignTop);
QLineEdit* textbox(QWidget* eltern, const QString& name, const QRect& platz);
// The box's background, also while it is disabled; its text then stays readable.
void boxfarbe(QLineEdit* box, const QColor& farbe);
QPushButton* knopf(QWidget* eltern, const QString& name, const QString& text, const QRect& platz);
// A button in its own colour.
QPushButton* knopf(QWidget* eltern, const QString& name, const QString& text, const QRect& platz,
                   const QColor& farbe);
// A frame whose caption has its own font; the controls inside keep the ordinary one.
QGroupBox* rahmen(QWidget* eltern, const QString& name, const QString& titel, const QRect& platz,
                  const QFont& titelschrift);

// Shows `text` in a box that shows something else, from its beginning; a box that shows it already
// keeps its cursor.
void zeigen(QLineEdit* box, const QString& text);
// A box that shows what the program computed: read-only, in `farbe`, right-aligned, announced
// as "berechnet" and wide enough for `zeichen` digits (0: as wide as its layout makes it).
QLineEdit* ergebnisbox(const QString& name, const QColor& farbe, int zeichen);
// The box of field f in a window beside the main window: in its field's colour, with its tool tip,
// wide enough for `zeichen` characters (0: as wide as its layout makes it).
Feldbox* feldbox(Arbeitsmappe& mappe, FeldId f, int zeichen);
// A box in error says so, to the eye and to a screen reader: red, with the error as its tool tip
// and "Fehler: …" as its description. Without an error it has `farbe` and `tipp` again.
void fehler_zeigen(QLineEdit* box, const QString& fehler, const QString& tipp, const QColor& farbe);
// The line below a window's inputs that says in red what is wrong with them, "Meldung".
QLabel* meldungszeile();

// How wide `box` must be, frame and margins included, to show a text of `zeichen`
// capital letters and digits whole in its own font.
int breite_fuer(QLineEdit* box, int zeichen);

// The surface a window's controls stand on, in a scroll area that fills the window. With
// `entwurf` the controls stand at fixed places on a surface of that size; otherwise the
// surface takes the window's size and lays out its controls, down to its layout's least size.
// A window larger than the screen is made smaller, and what does not fit then scrolls.
QWidget* rollflaeche(QWidget* fenster, const QSize& entwurf);
QWidget* rollflaeche(QWidget* fenster);

// Where a window whose frame has the size `groesse` goes in `bereich`, the screen's free
// area: beside `neben` (to its right, else to its left) where there is room, else at the
// area's right edge; in the middle of the area when `neben` is empty. Never larger than the
// area and always inside it.
QRect platz_neben(const QSize& groesse, const QRect& neben, const QRect& bereich);

// The width of a window's frame and title bar: as the window manager drew them once the
// window is shown, before that as around the program's other windows.
QMargins rahmen(const QWidget* fenster);

// Makes a window no larger than the free area of its screen and places it beside `neben`
// (in the middle of the screen without it).
void platzieren(QWidget* fenster, const QWidget* neben);

// Shows a window and brings it to the front; the first time it is placed beside `neben`, and
// Escape closes it from then on, as it closes a dialog.
void vorholen(QWidget* fenster, const QWidget* neben);

} // namespace bk::formular
