// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "zahlen/datum.hpp"

#include <algorithm>
#include <charconv>

namespace bk {
namespace {

// Reads, checks and writes calendar dates and periods, and maps dates to consecutive day numbers
// and back. `datum_lesen` splits a text at its points and accepts only days that `monatstage`
// confirms; `zeitraum_enden` builds on it for both ends, and `zeitraum_lesen` adds the test of
// their order. Text that does not fit yields nothing. `aus_tagnummer` reverses `tagnummer`, and
// the chrono version of `datum_text` goes through `Datum`.
std::string_view ohne_blanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// Digits only, between `min` and `max` of them.
std::optional<int> zahl(std::string_view text, std::size_t min, std::size_t max) {
    if (text.size() < min || text.size() > max) return std::nullopt;
    int wert = 0;
    const auto [rest, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    // `from_chars` stops at the first foreign character and accepts a minus sign, so both cases
    // are ruled out here. Reading `front()` relies on `min` being at least 1.
    if (fehler != std::errc{} || rest != text.data() + text.size() || text.front() == '-' ||
        text.front() == '+')
        return std::nullopt;
    return wert;
}

std::string zweistellig(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

bool schaltjahr(int j) {
    return (j % 4 == 0 && j % 100 != 0) || j % 400 == 0;
}

} // namespace

int monatstage(int j, int m) {
    constexpr int tage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && schaltjahr(j) ? 29 : tage[m - 1];
}

std::optional<Datum> datum_lesen(std::string_view text) {
    text = ohne_blanks(text);
    const auto p1 = text.find('.');
    if (p1 == std::string_view::npos) return std::nullopt;
    const auto p2 = text.find('.', p1 + 1);
    if (p2 == std::string_view::npos) return std::nullopt;
    const auto t = zahl(text.substr(0, p1), 1, 2);
    const auto m = zahl(text.substr(p1 + 1, p2 - p1 - 1), 1, 2);
    const std::string_view jahrtext = text.substr(p2 + 1);
    auto j = zahl(jahrtext, 2, 4);
    if (!t || !m || !j || jahrtext.size() == 3) return std::nullopt;
    if (jahrtext.size() == 2) *j += 2000;
    // `monatstage` uses the month as a table index without checking it, so the test for 1 to 12
    // has to come before the call.
    if (*j < 1 || *m < 1 || *m > 12 || *t < 1 || *t > monatstage(*j, *m)) return std::nullopt;
    return Datum{*j, *m, *t};
}

std::string datum_text(Datum d) {
    std::string jahr = std::to_string(d.jahr);
    // Without the padding, the year 25 would be written as "25" and read back as 2025.
    if (jahr.size() < 4) jahr.insert(0, 4 - jahr.size(), '0');
    return zweistellig(d.tag) + "." + zweistellig(d.monat) + "." + jahr;
}

// Howard Hinnant's days_from_civil.
long tagnummer(Datum d) {
    // Years are counted from March, which puts the leap day last. 1 January 1970 thus belongs to
    // year 1969, with `yoe` 369 and `doy` 306, and comes out as 584388 + 135080 - 719468 = 0.
    const long j = d.jahr - (d.monat <= 2 ? 1 : 0);
    const long era = (j >= 0 ? j : j - 399) / 400;
    const long yoe = j - era * 400;
    const long doy = (153 * (d.monat + (d.monat > 2 ? -3 : 9)) + 2) / 5 + d.tag - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

Datum aus_tagnummer(long z) {
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. On the last day of an era, 146096 - 100 + 4
    // - 1 = 145999 gives year 399, where a plain division would give 400.
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Inverts the month formula of `tagnummer`: `doy` 306 gives `mp` 10, hence month 1, and 306 -
    // 306 + 1 is day 1.
    const long mp = (5 * doy + 2) / 153;
    const long d = doy - (153 * mp + 2) / 5 + 1;
    const long m = mp < 10 ? mp + 3 : mp - 9;
    const long y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    return {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
}

std::optional<std::pair<Datum, Datum>> zeitraum_enden(std::string_view text) {
    // A bare year, as the box's hint "Abrechnungsjahr" invites: the calendar year.
    const std::string_view kern = ohne_blanks(text);
    if (kern.size() == 4 &&
        std::all_of(kern.begin(), kern.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        const int jahr =
            (kern[0] - '0') * 1000 + (kern[1] - '0') * 100 + (kern[2] - '0') * 10 + (kern[3] - '0');
        if (jahr >= 1900) return std::pair{Datum{jahr, 1, 1}, Datum{jahr, 12, 31}};
    }
    // Splits at the first dash; a second one stays in the end date, which then cannot be read.
    const auto strich = text.find('-');
    if (strich == std::string_view::npos) return std::nullopt;
    const auto von = datum_lesen(text.substr(0, strich));
    const auto bis = datum_lesen(text.substr(strich + 1));
    if (!von || !bis) return std::nullopt;
    return std::pair{*von, *bis};
}

std::optional<Zeitraum> zeitraum_lesen(std::string_view text) {
    const auto enden = zeitraum_enden(text);
    // Equal dates pass, as a period of one day.
    if (!enden || enden->second < enden->first) return std::nullopt;
    return Zeitraum{enden->first, enden->second};
}

std::chrono::year_month_day als_chrono(Datum d) {
    return std::chrono::year_month_day{std::chrono::year{d.jahr},
                                       std::chrono::month{static_cast<unsigned>(d.monat)},
                                       std::chrono::day{static_cast<unsigned>(d.tag)}};
}

Datum aus_chrono(std::chrono::year_month_day tag) {
    return {static_cast<int>(tag.year()), static_cast<int>(static_cast<unsigned>(tag.month())),
            static_cast<int>(static_cast<unsigned>(tag.day()))};
}

std::string datum_text(std::chrono::year_month_day tag) {
    return datum_text(aus_chrono(tag));
}

std::string zeitraum_text(const Zeitraum& z) {
    return datum_text(z.von) + " - " + datum_text(z.bis);
}

} // namespace bk
