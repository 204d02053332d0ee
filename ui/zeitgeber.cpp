// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "zeitgeber.hpp"

#include <QDate>
#include <QTimer>

namespace bk {
namespace {

// Implements the timer, clock and calendar interfaces with Qt: `systemuhr` hands out one shared
// clock that makes a new timer per call, and `systemkalender` a function giving today's date.
class Qtzeitgeber final : public Zeitgeber {
public:
    void starten(int intervall_ms, std::function<void()> tick) override {
        // Drops the earlier tick first; otherwise a second start would run both the old and the
        // new function.
        QObject::disconnect(&timer_, &QTimer::timeout, nullptr, nullptr);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, std::move(tick));
        timer_.start(intervall_ms);
    }
    void anhalten() override { timer_.stop(); }

private:
    QTimer timer_;
};

class Systemuhr final : public Uhr {
public:
    std::unique_ptr<Zeitgeber> zeitgeber() override { return std::make_unique<Qtzeitgeber>(); }
};

} // namespace

Uhr& systemuhr() {
    static Systemuhr uhr;
    return uhr;
}

Kalender systemkalender() {
    return [] {
        // Read on each call of the returned function, so the date moves on past midnight.
        const QDate heute = QDate::currentDate();
        return std::chrono::year_month_day{std::chrono::year{heute.year()},
                                           std::chrono::month{static_cast<unsigned>(heute.month())},
                                           std::chrono::day{static_cast<unsigned>(heute.day())}};
    };
}

} // namespace bk
