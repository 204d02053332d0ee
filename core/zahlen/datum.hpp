// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include <chrono>
#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// Calendar dates as the settlement writes them: "TT.MM.JJJJ".
namespace bk {

struct Datum {
    int jahr = 0, monat = 0, tag = 0;
    friend auto operator<=>(const Datum&, const Datum&) = default;
};

// "01.06.2025", also "1.6.2025" and with a two-digit year "01.06.25" (2000 to 2099);
// blanks around it are ignored. Nothing for any other text or a day the calendar lacks.
std::optional<Datum> datum_lesen(std::string_view text);

// "01.06.2025".
std::string datum_text(Datum d);

// The days of a month (1 to 12) of a year.
int monatstage(int jahr, int monat);

// Days since 1 January 1970 (proleptic Gregorian calendar).
long tagnummer(Datum d);
Datum aus_tagnummer(long tage);

// A period of whole days, both ends included.
struct Zeitraum {
    Datum von, bis;
    long tage() const { return tagnummer(bis) - tagnummer(von) + 1; }
};

// "01.01.2025 - 31.12.2025" (blanks around the dash optional, years also two-digit), or a bare
// year "2025" for 01.01.2025 - 31.12.2025. Nothing when either date cannot be read or the end
// lies before the start.
std::optional<Zeitraum> zeitraum_lesen(std::string_view text);

// The two dates of such a text in the order written, also when the end lies before the
// start; nothing when either cannot be read.
std::optional<std::pair<Datum, Datum>> zeitraum_enden(std::string_view text);

// The same day in the standard library's calendar, and back.
std::chrono::year_month_day als_chrono(Datum d);
Datum aus_chrono(std::chrono::year_month_day tag);
// "01.06.2025".
std::string datum_text(std::chrono::year_month_day tag);

// "01.06.2025 - 31.12.2025".
std::string zeitraum_text(const Zeitraum& z);

} // namespace bk
