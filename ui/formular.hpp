// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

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

// How wide `box` must be, frame and margins included, to show a text of `zeichen`
// capital letters and digits whole in its own font.
int breite_fuer(QLineEdit* box, int zeichen);

// Places a window in the middle of the screen.
void zentrieren(QWidget* fenster);

// Shows a window and brings it to the front.
void vorholen(QWidget* fenster);

} // namespace bk::formular
