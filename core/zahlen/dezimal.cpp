// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "zahlen/dezimal.hpp"

#include "text/textregeln.hpp"
#include "text/zeichensatz.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>
#include <vector>

namespace bk {
namespace {

// Reads a plain decimal number ("-12.5", ".5", "5.", "1.5e3") without looking at
// the locale. Nothing when it is not one or does not fit a double.
std::optional<double> lies_double(std::string_view zahl) {
    if (zahl.empty()) return std::nullopt;
    double wert = 0;
    const auto ende = zahl.data() + zahl.size();
    const auto [rest, fehler] = std::from_chars(zahl.data(), ende, wert, std::chars_format::general);
    if (fehler != std::errc{} || rest != ende) return std::nullopt;
    return wert;
}

// x to 15 significant digits: the digits without sign and point, and the decimal
// exponent of the first digit.
struct Ziffern15 {
    bool negativ = false;
    char puffer[15] = {};
    int exponent = 0;
    std::string_view ziffern() const { return {puffer, sizeof puffer}; }
};

// Reads "d.ddd…e±xx" as written by to_chars in scientific form.
bool wissenschaftlich_lesen(const char* p, const char* ende, Ziffern15& z) {
    if (*p == '-') z.negativ = true, ++p;
    std::size_t n = 0;
    for (; p < ende && *p != 'e'; ++p) {
        if (*p == '.') continue;
        if (n == sizeof z.puffer) return false;
        z.puffer[n++] = *p;
    }
    std::fill(z.puffer + n, z.puffer + sizeof z.puffer, '0');
    ++p; // 'e'
    if (*p == '+') ++p;
    std::from_chars(p, ende, z.exponent);
    return true;
}

Ziffern15 auf_15_stellen(double x) {
    char text[40];
    Ziffern15 z;
    // The shortest form that reads back as x. When it has at most 15 digits, it is also
    // x correctly rounded to 15 digits: no other 15-digit number lies as close to x.
    const char* ende = std::to_chars(text, text + sizeof text, x, std::chars_format::scientific).ptr;
    if (wissenschaftlich_lesen(text, ende, z)) return z;
    z = Ziffern15{};
    ende = std::to_chars(text, text + sizeof text, x, std::chars_format::scientific, 14).ptr;
    wissenschaftlich_lesen(text, ende, z);
    return z;
}

// The texts the program writes itself ("1234,56", "-7", "12,5"): at most 15 digits
// and at most one comma. Such a value is a whole number below 2^53 divided by a
// power of ten that a double holds exactly; the one division rounds correctly, so
// the result is the nearest double, as the general reading gives it.
std::optional<double> einfache_zahl(std::string_view t) {
    static constexpr double zehnerpotenz[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    std::size_t i = t.front() == '-' ? 1 : 0;
    std::uint64_t ganz = 0;
    int ziffern = 0;
    int nachkomma = -1;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c >= '0' && c <= '9') {
            if (++ziffern > 15) return std::nullopt;
            ganz = ganz * 10 + static_cast<std::uint64_t>(c - '0');
            if (nachkomma >= 0) ++nachkomma;
        } else if (c == ',' && nachkomma < 0) {
            nachkomma = 0;
        } else {
            return std::nullopt;
        }
    }
    if (ziffern == 0) return std::nullopt;
    const double wert = static_cast<double>(ganz) / zehnerpotenz[nachkomma < 0 ? 0 : nachkomma];
    return t.front() == '-' ? -wert : wert;
}

// Collects the characters of a number; short numbers need no allocation.
class Zahlpuffer {
public:
    void anhaengen(char c) {
        if (n_ < sizeof kurz_) {
            kurz_[n_] = c;
        } else {
            if (n_ == sizeof kurz_) lang_.assign(kurz_, sizeof kurz_);
            lang_.push_back(c);
        }
        ++n_;
    }
    std::string_view text() const { return n_ <= sizeof kurz_ ? std::string_view(kurz_, n_) : lang_; }

private:
    char kurz_[64];
    std::size_t n_ = 0;
    std::string lang_;
};

char32_t klein(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
    switch (c) {
    case 0x0160:
        return 0x0161; // Š
    case 0x0152:
        return 0x0153; // Œ
    case 0x017D:
        return 0x017E; // Ž
    case 0x0178:
        return 0x00FF; // Ÿ
    default:
        return c;
    }
}

// A German amount with thousands points and a comma part, blanks around it
// allowed: "1.234,56", "-12.000,5", "1.234.567,89". Its digits and comma without
// the points, or nothing when the text is not such an amount.
std::optional<std::string> ohne_tausenderpunkte(std::string_view t) {
    t = ohne_rand(t);
    std::string zahl;
    std::size_t i = 0;
    if (i < t.size() && t[i] == '-') zahl.push_back(t[i++]);
    const auto ziffern = [&] {
        const std::size_t anfang = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9')
            zahl.push_back(t[i++]);
        return i - anfang;
    };
    const std::size_t vorne = ziffern();
    if (vorne < 1 || vorne > 3) return std::nullopt;
    int gruppen = 0;
    while (i < t.size() && t[i] == '.') {
        ++i;
        if (ziffern() != 3) return std::nullopt;
        ++gruppen;
    }
    if (gruppen == 0 || i >= t.size() || t[i] != ',') return std::nullopt;
    zahl.push_back(t[i++]);
    if (ziffern() == 0 || i != t.size()) return std::nullopt;
    return zahl;
}

} // namespace

double zahlwert(std::string_view t) {
    if (t.empty()) return 0;
    if (const auto wert = einfache_zahl(t)) return *wert;
    if (const auto zahl = ohne_tausenderpunkte(t)) return zahlwert(*zahl);
    // Every comma counts as a point, as if replaced beforehand.
    const std::string_view s = t;
    std::size_t i = 0;
    // The next character that is not skipped, or 0 at the end.
    const auto naechstes = [&]() -> char {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n'))
            ++i;
        if (i >= s.size()) return '\0';
        return s[i] == ',' ? '.' : s[i];
    };
    Zahlpuffer zahl;
    char c = naechstes();
    if (c == '+' || c == '-') {
        if (c == '-') zahl.anhaengen('-');
        ++i;
    }
    bool ziffern = false;
    bool punkt = false;
    for (c = naechstes(); (c >= '0' && c <= '9') || (c == '.' && !punkt); c = (++i, naechstes())) {
        ziffern = ziffern || c != '.';
        punkt = punkt || c == '.';
        zahl.anhaengen(c);
    }
    if (!ziffern) return 0;
    if (c == 'e' || c == 'E' || c == 'd' || c == 'D') {
        ++i;
        Zahlpuffer exponent;
        c = naechstes();
        if (c == '+' || c == '-') exponent.anhaengen(c), ++i;
        bool exponent_ziffern = false;
        for (c = naechstes(); c >= '0' && c <= '9'; c = (++i, naechstes())) {
            exponent.anhaengen(c);
            exponent_ziffern = true;
        }
        if (exponent_ziffern) {
            zahl.anhaengen('e');
            for (const char e : exponent.text())
                zahl.anhaengen(e);
        }
    }
    return lies_double(zahl.text()).value_or(0.0);
}

namespace {

// A whole number of units of the last place as text: "-1234,56" for -123456 and two places.
std::string einheiten_text(long long einheiten, int stellen) {
    const bool negativ = einheiten < 0;
    unsigned long long rest = negativ ? 0ULL - static_cast<unsigned long long>(einheiten)
                                      : static_cast<unsigned long long>(einheiten);
    char puffer[32];
    char* ende = puffer + sizeof puffer;
    char* p = ende;
    for (int stelle = 0; stelle <= stellen || rest > 0; ++stelle) {
        if (stelle == stellen && stellen > 0) *--p = ',';
        *--p = static_cast<char>('0' + rest % 10);
        rest /= 10;
    }
    if (negativ) *--p = '-';
    return std::string(p, ende);
}

} // namespace

std::string dezimal_gerundet(double x, int stellen) {
    if (!std::isfinite(x) || x == 0) return einheiten_text(0, stellen);
    // Most values lie on a unit of the last place but for the binary noise. Below 10⁹ the 15-digit
    // form then differs from that unit by far less than half a unit, so it rounds to it; no digits
    // need to be written out to know.
    if (stellen >= 0 && stellen <= 2 && std::abs(x) < 1e9) {
        const double skaliert = x * (stellen == 0 ? 1.0 : stellen == 1 ? 10.0 : 100.0);
        const double ganz = std::round(skaliert);
        if (std::abs(skaliert - ganz) < 1e-6) return einheiten_text(static_cast<long long>(ganz), stellen);
    }
    const Ziffern15 z = auf_15_stellen(x);
    // The value in units of the last kept place as a whole number: the digits down to that
    // place, plus one when the first digit behind it is 5 or more (halves away from zero).
    const int behalten = z.exponent + 1 + stellen;
    const std::string_view ziffern = z.ziffern();
    std::string einheiten;
    if (behalten >= static_cast<int>(ziffern.size())) {
        einheiten = ziffern;
        einheiten.append(static_cast<std::size_t>(behalten) - ziffern.size(), '0');
    } else if (behalten >= 0) {
        const auto n = static_cast<std::size_t>(behalten);
        einheiten = "0";
        einheiten.append(ziffern.substr(0, n));
        if (ziffern[n] >= '5') {
            std::size_t k = einheiten.size();
            while (einheiten[--k] == '9')
                einheiten[k] = '0';
            ++einheiten[k];
        }
    }
    const auto erste = einheiten.find_first_not_of('0');
    if (erste == std::string::npos) return einheiten_text(0, stellen);
    einheiten.erase(0, erste);
    const auto mindestens = static_cast<std::size_t>(stellen) + 1;
    if (einheiten.size() < mindestens) einheiten.insert(0, mindestens - einheiten.size(), '0');
    if (stellen > 0) einheiten.insert(einheiten.size() - static_cast<std::size_t>(stellen), ",");
    if (z.negativ) einheiten.insert(0, 1, '-');
    return einheiten;
}

std::string zweistellig(double x) {
    return dezimal_gerundet(x, 2);
}

std::optional<Lesarten> mehrdeutig(std::string_view text) {
    std::string_view t = ohne_rand(text);
    if (!t.empty() && (t.front() == '-' || t.front() == '+')) {
        t.remove_prefix(1);
    } else if (!t.empty() && (t.back() == '-' || t.back() == '+')) {
        t.remove_suffix(1);
    }
    const auto punkt = t.find('.');
    if (punkt == std::string_view::npos || punkt < 1 || punkt > 3 || t.size() != punkt + 4 ||
        t.front() == '0')
        return std::nullopt;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (i != punkt && (t[i] < '0' || t[i] > '9')) return std::nullopt;
    }
    const auto wert = streng_gelesen(text);
    if (!wert) return std::nullopt;
    return Lesarten{*wert, *wert * 1000};
}

std::string mehrdeutig_meldung(std::string_view text, std::string_view einheit) {
    const auto l = mehrdeutig(text);
    if (!l) return {};
    const bool euro = einheit == "€";
    const auto zeigen = [&](double x) {
        std::string z = euro ? zweistellig(x) : kurzform(x);
        if (!einheit.empty()) z.append(" ").append(einheit);
        return z;
    };
    return "„" + std::string(ohne_rand(text)) + "“: " + zeigen(l->komma) + " oder " + zeigen(l->tausender) +
           "? Bitte mit Komma schreiben";
}

std::string mit_komma(std::string_view text) {
    if (const auto zahl = ohne_tausenderpunkte(text)) return *zahl;
    const auto punkt = text.find('.');
    if (punkt == std::string_view::npos || text.find(',') != std::string_view::npos ||
        text.find('.', punkt + 1) != std::string_view::npos || mehrdeutig(text) || !streng_gelesen(text))
        return std::string(text);
    std::string neu(text);
    neu[punkt] = ',';
    return neu;
}

std::optional<double> eindeutige_zahl(std::string_view text) {
    if (mehrdeutig(text)) return std::nullopt;
    return streng_gelesen(text);
}

std::string addieren(std::string_view a, std::string_view b) {
    return zweistellig(zahlwert(a) + zahlwert(b));
}

std::string multiplizieren(std::string_view a, std::string_view b) {
    return zweistellig(zahlwert(a) * zahlwert(b));
}

std::string abzug(std::string_view a, std::string_view b) {
    return zweistellig(zahlwert(a) - zahlwert(b));
}

std::optional<double> streng_gelesen(std::string_view t) {
    if (const auto zahl = ohne_tausenderpunkte(t)) return streng_gelesen(*zahl);
    const std::string s = ersetzen(t, ".", ",");
    std::string_view kern = s;
    kern = ohne_rand(kern);
    bool negativ = false;
    bool vorzeichen = false;
    if (!kern.empty() && (kern.front() == '-' || kern.front() == '+')) {
        negativ = kern.front() == '-';
        vorzeichen = true;
        kern.remove_prefix(1);
    }
    if (!kern.empty() && (kern.back() == '-' || kern.back() == '+')) {
        if (vorzeichen) return std::nullopt;
        negativ = kern.back() == '-';
        kern.remove_suffix(1);
    }
    std::string zahl;
    int ziffern = 0;
    int kommas = 0;
    for (const char c : kern) {
        if (c >= '0' && c <= '9') {
            ++ziffern;
            zahl.push_back(c);
        } else if (c == ',') {
            ++kommas;
            zahl.push_back('.');
        } else {
            return std::nullopt;
        }
    }
    if (ziffern == 0 || kommas > 1) return std::nullopt;
    const auto wert = lies_double(zahl);
    if (!wert) return std::nullopt;
    return negativ ? -*wert : *wert;
}

std::string formatieren(std::string_view t) {
    if (mehrdeutig(t)) return std::string(t);
    if (const auto wert = streng_gelesen(t)) return zweistellig(*wert);
    return ersetzen(t, ".", ",");
}

std::optional<std::string> prozent(std::string_view ganzes, std::string_view teil) {
    const double g = zahlwert(ganzes);
    const double t = zahlwert(teil);
    if (!(g > 0 && t > 0)) return std::nullopt;
    return zweistellig(t * 100 / g);
}

std::string ersetzen(std::string_view text, std::string_view suchen, std::string_view durch, long start,
                     long anzahl, int vergleich) {
    if (suchen.empty() || anzahl == 0) return std::string(text);
    if (anzahl < 0) anzahl = 2147483647;
    if (vergleich == 0 && start <= 1) {
        // Byte search: UTF-8 matches of a whole character sequence start at character boundaries.
        std::string ergebnis;
        std::size_t von = 0;
        for (long n = 0; n < anzahl; ++n) {
            const std::size_t treffer = text.find(suchen, von);
            if (treffer == std::string_view::npos) break;
            ergebnis.append(text.substr(von, treffer - von)).append(durch);
            von = treffer + suchen.size();
        }
        return ergebnis.append(text.substr(von));
    }
    // Byte offsets of the characters, so that unreplaced text is copied as it was.
    std::vector<std::size_t> grenzen;
    std::vector<char32_t> zeichen;
    for (std::size_t pos = 0; pos < text.size();) {
        grenzen.push_back(pos);
        zeichen.push_back(klein(naechstes_zeichen(text, pos)));
    }
    grenzen.push_back(text.size());
    std::vector<char32_t> muster;
    for (std::size_t pos = 0; pos < suchen.size();)
        muster.push_back(klein(naechstes_zeichen(suchen, pos)));

    const std::size_t n = zeichen.size();
    std::size_t p = start > 1 ? std::min(static_cast<std::size_t>(start - 1), n) : 0;
    std::string ergebnis(text.substr(0, grenzen[p]));
    long ersetzt = 0;
    while (p < n) {
        bool treffer = false;
        if (ersetzt < anzahl && n - p >= muster.size()) {
            if (vergleich == 0) {
                treffer = text.compare(grenzen[p], suchen.size(), suchen) == 0 &&
                          grenzen[p + muster.size()] == grenzen[p] + suchen.size();
            } else {
                treffer = std::equal(muster.begin(), muster.end(), zeichen.begin() + static_cast<long>(p));
            }
        }
        if (treffer) {
            ergebnis += durch;
            p += muster.size();
            ++ersetzt;
        } else {
            ergebnis.append(text.substr(grenzen[p], grenzen[p + 1] - grenzen[p]));
            ++p;
        }
    }
    return ergebnis;
}

double runden(double x) {
    return std::nearbyint(x * 100) / 100;
}

std::string kurzform(double x) {
    if (!std::isfinite(x) || x == 0) return "0";
    // The double nearest to a number of hundredths below 10⁹ has that number as its 15-digit form.
    if (std::abs(x) < 1e9) {
        const double hundertstel = std::round(x * 100);
        if (hundertstel / 100 == x) {
            std::string text = einheiten_text(static_cast<long long>(hundertstel), 2);
            while (text.back() == '0')
                text.pop_back();
            if (text.back() == ',') text.pop_back();
            return text;
        }
    }
    const Ziffern15 z = auf_15_stellen(x);
    std::string_view ziffern = z.ziffern();
    while (ziffern.size() > 1 && ziffern.back() == '0')
        ziffern.remove_suffix(1);
    std::string ganz;
    std::string bruch;
    if (z.exponent >= 0) {
        const auto stellen = static_cast<std::size_t>(z.exponent) + 1;
        if (ziffern.size() <= stellen) {
            ganz = ziffern;
            ganz.append(stellen - ziffern.size(), '0');
        } else {
            ganz = ziffern.substr(0, stellen);
            bruch = ziffern.substr(stellen);
        }
    } else {
        ganz = "0";
        bruch.assign(static_cast<std::size_t>(-z.exponent - 1), '0');
        bruch += ziffern;
    }
    if (z.negativ) ganz.insert(0, 1, '-');
    if (!bruch.empty()) ganz.append(",").append(bruch);
    return ganz;
}

} // namespace bk
