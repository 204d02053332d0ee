// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "zahlen/betrag.hpp"

#include "text/textregeln.hpp"
#include "zahlen/dezimal.hpp"

#include <cstdint>
#include <cstdlib>

namespace bk {
namespace {

// Does exact decimal arithmetic on whole millionths held in 64 bits, and reads and writes German
// number texts. Products and shares are formed in 128 bits, rounded once by `geteilt_gerundet` and
// brought back to 64 bits by `passend`; sums and differences use checked additions. `betrag_lesen`
// settles sign and separators, then `aus_teilen` turns bare digits into millionths. Text that is
// no number yields nothing, while a result too large throws `Betragsueberlauf`.
__extension__ typedef __int128 gross_t;

// Times 1'000'000 this is 9 × 10¹⁸, below the 64-bit limit of about 9,22 × 10¹⁸, so `aus_teilen`
// can add the fraction without overflow.
constexpr std::int64_t grenze = 9'000'000'000'000LL; // whole units

constexpr std::int64_t zehnerpotenz(int n) {
    std::int64_t p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// z ÷ n rounded to the nearest whole number, halves away from zero (n > 0).
gross_t geteilt_gerundet(gross_t z, gross_t n) {
    const bool negativ = z < 0;
    const gross_t betrag = negativ ? -z : z;
    // Adding half the divisor before a truncating division rounds halves up, with both sides
    // doubled to stay whole: 25 ÷ 10 gives (50 + 10) / 20 = 3. The sign is set aside first, so -25
    // ÷ 10 gives -3.
    const gross_t q = (2 * betrag + n) / (2 * n);
    return negativ ? -q : q;
}

// A whole number of millionths that fits in 64 bits; else the arithmetic has overflowed.
std::int64_t passend(gross_t m) {
    if (m > INT64_MAX || m < INT64_MIN) throw Betragsueberlauf();
    return static_cast<std::int64_t>(m);
}

// Digits with one comma at most, and the sign: the parts both readings end in.
std::optional<Betrag> aus_teilen(bool negativ, std::string_view ganz, std::string_view bruch) {
    if (ganz.empty() && bruch.empty()) return std::nullopt;
    while (ganz.size() > 1 && ganz.front() == '0')
        ganz.remove_prefix(1);
    if (ganz.size() > 13) return std::nullopt;
    std::int64_t einheiten = 0;
    for (const char c : ganz)
        einheiten = einheiten * 10 + (c - '0');
    if (einheiten > grenze) return std::nullopt;
    // Six places kept; a seventh decides the rounding, halves away from zero.
    std::int64_t teil = 0;
    for (int i = 0; i < Betrag::stellen; ++i)
        teil =
            teil * 10 + (i < static_cast<int>(bruch.size()) ? bruch[static_cast<std::size_t>(i)] - '0' : 0);
    if (bruch.size() > Betrag::stellen && bruch[Betrag::stellen] >= '5') ++teil;
    const std::int64_t m = einheiten * Betrag::eins + teil;
    return Betrag::aus_millionsteln(negativ ? -m : m);
}

bool ziffer(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::int64_t Betrag::cent() const {
    return static_cast<std::int64_t>(geteilt_gerundet(m_, 10'000));
}

double Betrag::als_double() const {
    // Whole units and millionths are each exact in a double; one division rounds correctly.
    return static_cast<double>(m_) / static_cast<double>(eins);
}

Betrag Betrag::gerundet(int n) const {
    // With n = 2 the step is 10'000: 12'345'678 becomes 1235 steps, that is 12'350'000. Rounding
    // near the 64-bit limit can leave the range, hence `passend`.
    const std::int64_t schritt = zehnerpotenz(stellen - n);
    return Betrag(passend(geteilt_gerundet(m_, schritt) * schritt));
}

Betrag Betrag::abgerundet_auf_cent() const {
    const std::int64_t schritt = 10'000;
    std::int64_t q = m_ / schritt;
    // Division truncates towards zero, so a negative value with a remainder needs one more step
    // down: -12'345'000 gives -1234, then -1235, that is -12,35.
    if (m_ % schritt != 0 && m_ < 0) --q;
    return Betrag(passend(static_cast<gross_t>(q) * schritt));
}

std::string Betrag::text(int n) const {
    // Rounding comes first, so this division is exact and the sign is taken from the rounded
    // value: -0,001 with two places gives 0 and thus "0,00".
    const std::int64_t einheiten = gerundet(n).m_ / zehnerpotenz(stellen - n);
    const bool negativ = einheiten < 0;
    // As unsigned, so that the smallest value has its digits too.
    const auto u = static_cast<std::uint64_t>(einheiten);
    std::string ziffern = std::to_string(negativ ? 0 - u : u);
    if (ziffern.size() < static_cast<std::size_t>(n) + 1)
        ziffern.insert(0, static_cast<std::size_t>(n) + 1 - ziffern.size(), '0');
    if (n > 0) ziffern.insert(ziffern.size() - static_cast<std::size_t>(n), ",");
    return negativ ? "-" + ziffern : ziffern;
}

std::string Betrag::kurz() const {
    std::string t = text(stellen);
    // With six places there is always a comma, which stops the loop before the zeros of the whole
    // part: "250,000000" becomes "250,", then "250".
    while (t.back() == '0')
        t.pop_back();
    if (t.back() == ',') t.pop_back();
    return t == "-0" ? "0" : t;
}

Betrag operator+(Betrag a, Betrag b) {
    std::int64_t m = 0;
    if (__builtin_add_overflow(a.m_, b.m_, &m)) throw Betragsueberlauf();
    return Betrag(m);
}

Betrag operator-(Betrag a, Betrag b) {
    std::int64_t m = 0;
    if (__builtin_sub_overflow(a.m_, b.m_, &m)) throw Betragsueberlauf();
    return Betrag(m);
}

Betrag operator-(Betrag a) {
    // Subtracting from zero sends negation through the overflow check, as the smallest 64-bit
    // value has no positive counterpart.
    return Betrag() - a;
}

Betrag& Betrag::operator+=(Betrag b) {
    return *this = *this + b;
}

Betrag& Betrag::operator-=(Betrag b) {
    return *this = *this - b;
}

Betrag operator*(Betrag a, Betrag b) {
    // Both factors fit in 64 bits, so their product fits in 128.
    return Betrag(passend(geteilt_gerundet(static_cast<gross_t>(a.m_) * b.m_, Betrag::eins)));
}

std::optional<Betrag> Betrag::anteil(Betrag a, Betrag zaehler, Betrag nenner) {
    if (nenner.m_ == 0) return std::nullopt;
    gross_t z = static_cast<gross_t>(a.m_) * zaehler.m_;
    gross_t n = nenner.m_;
    // `geteilt_gerundet` needs a positive divisor, so the sign moves to the numerator. The scale
    // of a million in `zaehler` and `nenner` cancels out: 100 × 1 ÷ 3 gives 33'333'333 millionths.
    if (n < 0) z = -z, n = -n;
    return Betrag(passend(geteilt_gerundet(z, n)));
}

std::optional<Betrag> betrag_lesen(std::string_view text) {
    std::string_view t = ohne_rand(text);
    // An amount with thousands points and a comma part: "-12.345,67".
    std::string ohne_punkte;
    {
        std::size_t i = t.starts_with('-') ? 1 : 0;
        std::size_t vorne = 0;
        while (i < t.size() && ziffer(t[i]))
            ++i, ++vorne;
        int gruppen = 0;
        bool passt = vorne >= 1 && vorne <= 3;
        while (passt && i < t.size() && t[i] == '.') {
            std::size_t n = 0;
            for (++i; i < t.size() && ziffer(t[i]); ++i)
                ++n;
            passt = n == 3;
            ++gruppen;
        }
        // Only a comma part after the groups proves that the points separate thousands; "1.234"
        // stays as it is and is read below as 1,234.
        if (passt && gruppen > 0 && i < t.size() && t[i] == ',') {
            std::size_t n = 0;
            for (++i; i < t.size() && ziffer(t[i]); ++i)
                ++n;
            if (n > 0 && i == t.size()) {
                for (const char c : t)
                    if (c != '.') ohne_punkte.push_back(c);
                // `t` now views `ohne_punkte`, which therefore has to be declared outside this
                // block.
                t = ohne_punkte;
            }
        }
    }
    bool negativ = false;
    bool vorzeichen = false;
    if (!t.empty() && (t.front() == '-' || t.front() == '+')) {
        negativ = t.front() == '-';
        vorzeichen = true;
        t.remove_prefix(1);
    }
    if (!t.empty() && (t.back() == '-' || t.back() == '+')) {
        if (vorzeichen) return std::nullopt;
        negativ = t.back() == '-';
        t.remove_suffix(1);
    }
    // Only the first separator splits; a second one ends up in `bruch` and fails the digit test,
    // as in "1,2,3".
    const auto komma = t.find_first_of(",.");
    const std::string_view ganz = t.substr(0, komma);
    const std::string_view bruch = komma == std::string_view::npos ? std::string_view() : t.substr(komma + 1);
    for (const std::string_view teil : {ganz, bruch}) {
        for (const char c : teil)
            if (!ziffer(c)) return std::nullopt;
    }
    return aus_teilen(negativ, ganz, bruch);
}

std::optional<Betrag> eindeutiger_betrag(std::string_view text) {
    if (mehrdeutig(text)) return std::nullopt;
    return betrag_lesen(text);
}

} // namespace bk
