// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "formular.hpp"

#include "darstellung.hpp"
#include "feldbox.hpp"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace bk::formular {

// Makes and dresses the controls of small windows and brings those windows onto the screen.
// Controls made with a parent belong to it; ergebnisbox, feldbox and meldungszeile make theirs
// without one, so the caller's layout or parent must take them over. A window gets its surface
// from one of the two rollflaeche forms, and vorholen then shows it. On the first showing vorholen
// goes through platzieren, which takes the frame from rahmen and the position from platz_neben.
// What is remembered between calls is a property on the window itself.
QFont schrift(const QString& familie, qreal punkte, bool fett) {
    QFont f(familie);
    f.setPointSizeF(punkte);
    f.setBold(fett);
    // Looks redundant, as false is the default, but Qt fills in from the parent's font each
    // attribute that was not set explicitly.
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
    // A child widget lets its parent show through unless it fills its own background; the palette
    // colour alone would not be painted.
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
    // Without a colour group this sets the active, inactive and disabled colours alike; the text
    // colour below changes only the disabled group.
    p.setColor(QPalette::Base, farbe);
    p.setColor(QPalette::Disabled, QPalette::Text, Qt::black);
    box->setPalette(p);
}

void zeigen(QLineEdit* box, const QString& text) {
    if (box->text() == text) return;
    box->setText(text);
    // setText leaves the cursor at the end, where a text wider than the box would show only its
    // tail.
    box->setCursorPosition(0);
}

QLineEdit* ergebnisbox(const QString& name, const QColor& farbe, int zeichen) {
    auto* box = new QLineEdit;
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setEnabled(false);
    box->setAlignment(Qt::AlignRight);
    boxfarbe(box, farbe);
    box->setAccessibleDescription(QStringLiteral("berechnet"));
    // Measured with the font the box has now, before it has a parent; the minimum does not follow
    // a later change of font.
    if (zeichen > 0) box->setMinimumWidth(breite_fuer(box, zeichen));
    return box;
}

Feldbox* feldbox(Arbeitsmappe& mappe, FeldId f, int zeichen) {
    auto* b = new Feldbox(mappe, f);
    boxfarbe(b, farbwert(feldfarbe(f)));
    b->setToolTip(tooltip(f));
    if (zeichen > 0) b->setMinimumWidth(breite_fuer(b, zeichen));
    return b;
}

void fehler_zeigen(QLineEdit* box, const QString& fehler, const QString& tipp, const QColor& farbe) {
    // Tool tip, description and colour hang on the same test, so a call with an empty `fehler`
    // undoes an earlier error completely. The description then becomes empty, whatever stood there
    // before.
    box->setToolTip(fehler.isEmpty() ? tipp : fehler);
    box->setAccessibleDescription(fehler.isEmpty() ? QString() : QStringLiteral("Fehler: ") + fehler);
    boxfarbe(box, fehler.isEmpty() ? farbe : QColor(255, 128, 128));
}

QLabel* meldungszeile() {
    auto* l = new QLabel;
    l->setObjectName(QStringLiteral("Meldung"));
    l->setWordWrap(true);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    textfarbe(l, Qt::red);
    return l;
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
    // The text colour is fixed together with the background, so that a desktop theme with light
    // button text does not alter the contrast.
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
    // The sample has 39 characters. Multiplying before dividing keeps the fraction of the average:
    // with a sample 290 pixels wide and `zeichen` 10, 290 * 11 / 39 gives 81, while dividing first
    // would give 7 * 11 = 77.
    const QString probe = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ0123456789");
    // One character to spare, as a text of wide letters is wider than the average.
    const int text = mass.horizontalAdvance(probe) * (zeichen + 1) / static_cast<int>(probe.size());
    // What the box needs around its text: its size hint holds 17 "x" and the rest.
    const int rand = box->sizeHint().width() - mass.horizontalAdvance(QLatin1Char('x')) * 17;
    return text + rand;
}

namespace {

QScrollArea* rollbereich(QWidget* fenster) {
    auto* bereich = new QScrollArea(fenster);
    bereich->setObjectName(QStringLiteral("Rollbereich"));
    // Without a frame, and without margins below, the visible part is as large as the window, so a
    // surface of the designed size fits with no scroll bars.
    bereich->setFrameShape(QFrame::NoFrame);
    // Tab goes from control to control; the area follows the focus.
    bereich->setFocusPolicy(Qt::NoFocus);
    // This becomes the window's own layout, and a widget can have only one: call rollflaeche once
    // per window, before it has a layout.
    auto* layout = new QVBoxLayout(fenster);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bereich);
    return bereich;
}

// Set once a window has been placed: shown again, it stays where the user left it.
constexpr const char* platziert = "bk_platziert";

} // namespace

QWidget* rollflaeche(QWidget* fenster, const QSize& entwurf) {
    QScrollArea* bereich = rollbereich(fenster);
    auto* flaeche = new QWidget;
    flaeche->setObjectName(QStringLiteral("Flaeche"));
    flaeche->setFixedSize(entwurf);
    // The area takes ownership of the surface; the pointer returned to the caller lives as long as
    // the area does.
    bereich->setWidget(flaeche);
    // As designed where there is room, never larger; smaller only on a small screen.
    fenster->setMaximumSize(entwurf);
    // Bounded by the design so that the minimum cannot exceed the maximum: a design of 300 x 120
    // gets a minimum of 240 x 120.
    fenster->setMinimumSize(entwurf.boundedTo(QSize(240, 160)));
    fenster->resize(entwurf);
    return flaeche;
}

QWidget* rollflaeche(QWidget* fenster) {
    QScrollArea* bereich = rollbereich(fenster);
    bereich->setWidgetResizable(true);
    auto* flaeche = new QWidget;
    flaeche->setObjectName(QStringLiteral("Flaeche"));
    bereich->setWidget(flaeche);
    return flaeche;
}

QRect platz_neben(const QSize& groesse, const QRect& neben, const QRect& bereich) {
    // Cut to the area first, as the clamps below need a lower bound no greater than the upper one.
    // In an area from 0 to 1919 a width of 2000 would give an upper bound of -80; cut to 1920 it
    // gives 0.
    QRect platz(QPoint(), groesse.boundedTo(bereich.size()));
    if (neben.isEmpty()) {
        platz.moveCenter(bereich.center());
    } else if (neben.right() + platz.width() <= bereich.right()) {
        // QRect::right() is the last pixel inside, hence the + 1: beside a window from 100 to 899,
        // one 400 wide stands from 900 to 1299.
        platz.moveTopLeft({neben.right() + 1, neben.top()});
    } else if (neben.left() - platz.width() >= bereich.left()) {
        // With the neighbour from 900 to 1699 in an area ending at 1919, a width of 400 does not
        // fit on the right and goes from 500 to 899.
        platz.moveTopLeft({neben.left() - platz.width(), neben.top()});
    } else {
        // No room beside it: at the right edge, so that the main window's captions at its
        // left stay in sight.
        platz.moveTopLeft({bereich.right() + 1 - platz.width(), neben.top()});
    }
    platz.moveLeft(std::clamp(platz.left(), bereich.left(), bereich.right() + 1 - platz.width()));
    // The neighbour's top may be too low for this window: in an area from 0 to 1079, a height of
    // 600 and a top of 700 give 480.
    platz.moveTop(std::clamp(platz.top(), bereich.top(), bereich.bottom() + 1 - platz.height()));
    return platz;
}

QMargins rahmen(const QWidget* fenster) {
    if (fenster->windowFlags().testFlag(Qt::FramelessWindowHint)) return {};
    const auto gezeichnet = [](const QWidget* w) {
        // frameGeometry includes the frame and geometry does not: corners at (100, 100) and (102,
        // 130) mean 2 pixels on the left and 30 on top.
        const QRect aussen = w->frameGeometry();
        const QRect innen = w->geometry();
        return QMargins(innen.left() - aussen.left(), innen.top() - aussen.top(),
                        aussen.right() - innen.right(), aussen.bottom() - innen.bottom());
    };
    if (fenster->isVisible()) return gezeichnet(fenster);
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        // Only ordinary windows serve as a model; dialogs, popups and tool tips have another
        // window type, and a window without measurable margins tells nothing.
        if (w != fenster && w->isVisible() && w->windowType() == Qt::Window &&
            !w->windowFlags().testFlag(Qt::FramelessWindowHint) && !gezeichnet(w).isNull()) {
            return gezeichnet(w);
        }
    }
    // Nothing drawn yet: room for a title bar.
    const int titel = fenster->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    // In the order left, top, right, bottom. A style that reports 24 for the title bar gives 30,
    // one that reports 36 gives 36.
    return {2, std::max(titel, 30), 2, 2};
}

void platzieren(QWidget* fenster, const QWidget* neben) {
    const bool mit_nachbar = neben && neben->isVisible();
    const QScreen* schirm = mit_nachbar ? neben->screen() : fenster->screen();
    if (!schirm) schirm = QGuiApplication::primaryScreen();
    // Leaves before the mark is set, so vorholen tries to place the window again next time.
    if (!schirm) return;
    const QRect bereich = schirm->availableGeometry();
    const QMargins r = rahmen(fenster);
    // The minimum size is applied last and wins, even where it is larger than the free area.
    fenster->resize(fenster->size().boundedTo(bereich.size().shrunkBy(r)).expandedTo(fenster->minimumSize()));
    const QRect platz =
        platz_neben(fenster->size().grownBy(r), mit_nachbar ? neben->frameGeometry() : QRect(), bereich);
    // move() positions the frame's corner while resize() sets the size inside the frame; that is
    // why the frame was added for platz_neben.
    fenster->move(platz.topLeft());
    fenster->setProperty(platziert, true);
}

void vorholen(QWidget* fenster, const QWidget* neben) {
    // An unset property reads as false. A direct call of platzieren sets the mark too, and this
    // whole branch, Escape included, is then skipped.
    if (!fenster->property(platziert).toBool()) {
        platzieren(fenster, neben);
        // A window that leaves by a button of its own has given Escape to that button.
        const QList<QAction*> aktionen = fenster->actions();
        if (std::none_of(aktionen.begin(), aktionen.end(),
                         [](const QAction* a) { return a->shortcut() == QKeySequence(Qt::Key_Escape); })) {
            // Two actions with one shortcut in the same window are ambiguous to Qt, which then
            // triggers neither.
            auto* schliessen = new QAction(fenster);
            schliessen->setObjectName(QStringLiteral("Escape"));
            schliessen->setShortcut(QKeySequence(Qt::Key_Escape));
            schliessen->setShortcutContext(Qt::WindowShortcut);
            // close() passes through the window's closeEvent and honours WA_DeleteOnClose, as the
            // window's own close box does.
            QObject::connect(schliessen, &QAction::triggered, fenster, &QWidget::close);
            fenster->addAction(schliessen);
        }
    }
    fenster->show();
    // show() does nothing for a window already visible; raising brings it above the others,
    // activating gives it the keyboard.
    fenster->raise();
    fenster->activateWindow();
}

} // namespace bk::formular
