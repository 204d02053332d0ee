// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "formular.hpp"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace bk::formular {

QFont schrift(const QString& familie, qreal punkte, bool fett) {
    QFont f(familie);
    f.setPointSizeF(punkte);
    f.setBold(fett);
    f.setItalic(false);
    return f;
}

QFont grundschrift() {
    return schrift(QApplication::font().family(), 8.25);
}

void hintergrund(QWidget* w, const QColor& farbe) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, farbe);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void textfarbe(QWidget* w, const QColor& farbe) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, farbe);
    w->setPalette(p);
}

QLabel* label(QWidget* eltern, const QString& name, const QString& text, const QRect& platz,
              Qt::Alignment ausrichtung) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(name);
    l->setGeometry(platz);
    l->setAlignment(ausrichtung);
    l->setWordWrap(true);
    l->setFont(grundschrift());
    textfarbe(l, Qt::black);
    return l;
}

QLineEdit* textbox(QWidget* eltern, const QString& name, const QRect& platz) {
    auto* t = new QLineEdit(eltern);
    t->setObjectName(name);
    t->setGeometry(platz);
    t->setFont(grundschrift());
    return t;
}

void boxfarbe(QLineEdit* box, const QColor& farbe) {
    QPalette p = box->palette();
    p.setColor(QPalette::Base, farbe);
    p.setColor(QPalette::Disabled, QPalette::Text, Qt::black);
    box->setPalette(p);
}

QPushButton* knopf(QWidget* eltern, const QString& name, const QString& text, const QRect& platz) {
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(name);
    k->setGeometry(platz);
    k->setFont(grundschrift());
    return k;
}

QPushButton* knopf(QWidget* eltern, const QString& name, const QString& text, const QRect& platz,
                   const QColor& farbe) {
    QPushButton* k = knopf(eltern, name, text, platz);
    QPalette p = k->palette();
    p.setColor(QPalette::Button, farbe);
    p.setColor(QPalette::ButtonText, Qt::black);
    k->setPalette(p);
    return k;
}

QGroupBox* rahmen(QWidget* eltern, const QString& name, const QString& titel, const QRect& platz,
                  const QFont& titelschrift) {
    auto* r = new QGroupBox(titel, eltern);
    r->setObjectName(name);
    r->setGeometry(platz);
    r->setFont(titelschrift);
    return r;
}

int breite_fuer(QLineEdit* box, int zeichen) {
    box->ensurePolished(); // a style sheet may set the font
    const QFontMetrics mass = box->fontMetrics();
    const QString probe = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ0123456789");
    // One character to spare, as a text of wide letters is wider than the average.
    const int text = mass.horizontalAdvance(probe) * (zeichen + 1) / static_cast<int>(probe.size());
    // What the box needs around its text: its size hint holds 17 "x" and the rest.
    const int rand = box->sizeHint().width() - mass.horizontalAdvance(QLatin1Char('x')) * 17;
    return text + rand;
}

void zentrieren(QWidget* fenster) {
    if (const QScreen* schirm = QGuiApplication::primaryScreen()) {
        QRect r = fenster->frameGeometry();
        r.moveCenter(schirm->availableGeometry().center());
        fenster->move(r.topLeft());
    }
}

void vorholen(QWidget* fenster) {
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
}

} // namespace bk::formular
