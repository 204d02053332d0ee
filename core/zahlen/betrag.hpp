// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// An exact decimal number for the settlement's new rules: amounts, areas, months, prices and
// counts with up to six places after the comma, held as a whole number of millionths. No
// binary floating point is involved; a share is computed on whole numbers and rounded once.
namespace bk {

// A result of the exact arithmetic that 64 bits of millionths cannot hold.
struct Betragsueberlauf : std::overflow_error {
    Betragsueberlauf() : std::overflow_error("Betrag zu groß zum Rechnen") {}
};

class Betrag {
public:
    static constexpr int stellen = 6;
    static constexpr std::int64_t eins = 1'000'000;

    constexpr Betrag() = default;
    static constexpr Betrag aus_millionsteln(std::int64_t m) { return Betrag(m); }
    static constexpr Betrag aus_cent(std::int64_t c) { return Betrag(mal(c, 10'000)); }
    static constexpr Betrag ganz(std::int64_t n) { return Betrag(mal(n, eins)); }

    constexpr std::int64_t millionstel() const { return m_; }
    // Rounded to whole cents, halves away from zero.
    std::int64_t cent() const;
    // The double nearest to the value, for the program's text arithmetic.
    double als_double() const;

    // Rounded to `n` places (0 to 6), halves away from zero.
    Betrag gerundet(int n) const;
    // Down to whole cents, towards negative infinity.
    Betrag abgerundet_auf_cent() const;

    // "1234,50" with `n` places (0 to 6), rounded halves away from zero; "-0,00" is "0,00".
    std::string text(int n) const;
    // Without trailing zeros and without a comma for whole numbers: "12,5", "250", "7,035616".
    std::string kurz() const;

    // The arithmetic is checked: a result beyond the 64 bits of millionths (about ±9,2 × 10¹²)
    // throws `Betragsueberlauf` instead of wrapping round. The computation catches it at its edge
    // and reports the numbers as too large to compute with.
    friend constexpr auto operator<=>(Betrag, Betrag) = default;
    friend Betrag operator+(Betrag a, Betrag b);
    friend Betrag operator-(Betrag a, Betrag b);
    friend Betrag operator-(Betrag a);
    Betrag& operator+=(Betrag b);
    Betrag& operator-=(Betrag b);

    // a × b, rounded to six places halves away from zero.
    friend Betrag operator*(Betrag a, Betrag b);
    // a × zaehler ÷ nenner, computed exactly and rounded once to six places, halves away from
    // zero; nothing when the divisor is zero.
    static std::optional<Betrag> anteil(Betrag a, Betrag zaehler, Betrag nenner);

private:
    constexpr explicit Betrag(std::int64_t m) : m_(m) {}
    static constexpr std::int64_t mal(std::int64_t a, std::int64_t b) {
        std::int64_t m = 0;
        if (__builtin_mul_overflow(a, b, &m)) throw Betragsueberlauf();
        return m;
    }
    std::int64_t m_ = 0;
};

// The value of a number written in German notation as `formatieren` accepts it: optional blanks
// around it, one sign in front of or behind the digits, digits with at most one comma (a point
// counts as a comma), or an amount with thousands points and a comma part ("1.234,56").
// Nothing for any other text, for more than six places or a value beyond ±9 × 10¹².
std::optional<Betrag> betrag_lesen(std::string_view text);

// The same, and nothing for an ambiguous text ("1.480": 1,48 or 1480?, see `mehrdeutig`).
std::optional<Betrag> eindeutiger_betrag(std::string_view text);

} // namespace bk
