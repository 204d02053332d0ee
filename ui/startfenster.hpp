// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "zeitgeber.hpp"

#include <QColor>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class QLabel;

namespace bk {

// The same fixed sequence of numbers 0 <= x < 1 at every start: the generator is never seeded.
class Zufallsfolge {
public:
    double naechste();

private:
    std::uint32_t zustand_ = 0x50000;
};

// The start window: title and picture, then after four seconds, or at once on a click
// on its own surface, it hides and hands over to the main window, exactly once.
class Startfenster : public QWidget {
    Q_OBJECT

public:
    // `uebergabe` creates and shows the main window; `uhr` gives the two timers.
    explicit Startfenster(std::function<void()> uebergabe, Uhr& uhr = systemuhr(), QWidget* eltern = nullptr);

    // The program's name with the version.
    static QString titel();

    QColor titelfarbe() const;
    bool uebergeben() const { return uebergeben_; }

    // Hides this window and shows the main window; later calls do nothing.
    void hauptfenster_zeigen();

protected:
    void mousePressEvent(QMouseEvent* ereignis) override;

private:
    void farbe_wechseln();

    std::function<void()> uebergabe_;
    QLabel* titel_;
    QLabel* bild_;
    // The hand-over after 4000 ms and the title's colour every 100 ms.
    std::unique_ptr<Zeitgeber> timer1_;
    std::unique_ptr<Zeitgeber> timer2_;
    Zufallsfolge zufall_;
    bool uebergeben_ = false;
};

} // namespace bk

namespace bk {
// Makes the pictures of the windows available; call once before the first window.
void bilder_laden();
} // namespace bk
