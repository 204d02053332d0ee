// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace bk {

// A repeating timer whose ticks run on the user-interface thread.
class Zeitgeber {
public:
    virtual ~Zeitgeber() = default;

    // Calls `tick` every `intervall_ms` milliseconds from now on, until stopped.
    virtual void starten(int intervall_ms, std::function<void()> tick) = 0;
    virtual void anhalten() = 0;

protected:
    Zeitgeber() = default;
    Zeitgeber(const Zeitgeber&) = default;
    Zeitgeber& operator=(const Zeitgeber&) = default;
};

// Where windows get their timers from; tests put a clock in its place that they move
// on by hand instead of waiting.
class Uhr {
public:
    virtual ~Uhr() = default;
    virtual std::unique_ptr<Zeitgeber> zeitgeber() = 0;

protected:
    Uhr() = default;
    Uhr(const Uhr&) = default;
    Uhr& operator=(const Uhr&) = default;
};

// The toolkit's timers on the real clock.
Uhr& systemuhr();

// Today's date, where a window needs it; tests give a fixed day.
using Kalender = std::function<std::chrono::year_month_day()>;

// The local calendar day of the machine.
Kalender systemkalender();

} // namespace bk
