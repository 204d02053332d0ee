// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "startfenster.hpp"

#include "rechnung/programmname.hpp"
#include "twips.hpp"
#include "zugang.hpp"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>

#include <cmath>

namespace bk {

// Runs the frameless start window until the main window takes over. One timer calls
// hauptfenster_zeigen after 4000 ms, the other recolours the title from a fixed number sequence,
// and a click on the bare window takes the same way out; uebergeben_ lets only the first call
// through. The sequence is a linear congruential generator: its 32-bit product may wrap without
// harm, as only the low 24 bits are kept, and dividing by 2 to the 24th gives 0 <= x < 1.
double Zufallsfolge::naechste() {
    zustand_ = (zustand_ * 1140671485u + 12820163u) & 0xFFFFFFu;
    return static_cast<double>(zustand_) / 16777216.0;
}

QString Startfenster::titel() {
    return QString::fromUtf8(starttitel.data(), static_cast<qsizetype>(starttitel.size()));
}

Startfenster::Startfenster(std::function<void()> uebergabe, Uhr& uhr, QWidget* eltern)
    : QWidget(eltern, Qt::Window | Qt::FramelessWindowHint), uebergabe_(std::move(uebergabe)),
      timer1_(uhr.zeitgeber()), timer2_(uhr.zeitgeber()) {
    fensterrollen_melden();
    setFixedSize(px(5955), px(5970));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(156, 159, 158));
    setPalette(palette);

    titel_ = new QLabel(titel(), this);
    titel_->setObjectName(QStringLiteral("Label1"));
    titel_->setGeometry(px(-480, 120, 6705, 555));
    titel_->setAlignment(Qt::AlignCenter);
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPointSizeF(20.25);
    titel_->setFont(schrift);
    titel_->setStyleSheet(QStringLiteral("color: black; background: transparent;"));

    bild_ = new QLabel(this);
    bild_->setObjectName(QStringLiteral("H"));
    bild_->setGeometry(px(120, 1560, 5700, 4275));
    // The pixmap is sized in device pixels and told its ratio, so that the drawing stays sharp on
    // scaled screens. At ratio 2 a label 380 wide gets 760 pixels, while the painter still works
    // in the label's coordinates.
    QPixmap pixmap(bild_->size() * devicePixelRatioF());
    pixmap.setDevicePixelRatio(devicePixelRatioF());
    pixmap.fill(Qt::transparent);
    QPainter maler(&pixmap);
    QSvgRenderer(QStringLiteral(":/bilder/start.svg")).render(&maler, QRectF(QPointF(0, 0), bild_->size()));
    // Painting has to end before the label takes the pixmap, as the painter itself lives on to the
    // end of the constructor.
    maler.end();
    bild_->setPixmap(pixmap);
    bild_->setAccessibleName(
        QStringLiteral("Startbild: Geldscheine, Münzen, ein Stift und ein Taschenrechner"));

    if (const QScreen* schirm = QGuiApplication::primaryScreen()) {
        move(schirm->availableGeometry().center() - rect().center());
    }

    timer1_->starten(4000, [this] { hauptfenster_zeigen(); });
    timer2_->starten(100, [this] { farbe_wechseln(); });
}

QColor Startfenster::titelfarbe() const {
    return titel_->palette().color(QPalette::WindowText);
}

void Startfenster::farbe_wechseln() {
    // 255 × x to the nearest whole number, ties to even; drawn red, green, blue.
    const auto anteil = [this] { return static_cast<int>(std::nearbyint(255 * zufall_.naechste())); };
    // Separate statements fix the order of the three draws; as arguments of one call their order
    // would be unspecified.
    const int rot = anteil();
    const int gruen = anteil();
    const int blau = anteil();
    titel_->setStyleSheet(
        QStringLiteral("color: rgb(%1, %2, %3); background: transparent;").arg(rot).arg(gruen).arg(blau));
}

void Startfenster::hauptfenster_zeigen() {
    if (uebergeben_) return;
    // Set before uebergabe_ runs, so that a click or timer tick during the hand-over cannot start
    // a second one.
    uebergeben_ = true;
    timer1_->anhalten();
    hide();
    uebergabe_();
    timer2_->anhalten();
}

// childAt is null only where neither title nor picture lies, so a click on either is accepted
// without a hand-over.
void Startfenster::mousePressEvent(QMouseEvent* ereignis) {
    // Clicks on the title or the picture reach here too, as the labels pass them on.
    if (!childAt(ereignis->position().toPoint())) hauptfenster_zeigen();
    ereignis->accept();
}

} // namespace bk

// Resources in a static library must be registered by hand.
static void bilder_registrieren() {
    // The macro declares an external function and must therefore stand outside any namespace,
    // which is why bilder_laden only calls this helper.
    Q_INIT_RESOURCE(bilder);
}

namespace bk {
void bilder_laden() {
    bilder_registrieren();
}
} // namespace bk
