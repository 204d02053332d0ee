// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "numeric/dezimal.hpp"

#include "files/zeichensatz.hpp"

#include <charconv>
#include <cmath>
#include <system_error>
#include <vector>

namespace bk {
namespace {

// Reads a plain decimal number ("-12.5", ".5", "5.", "1.5e3") without looking at
// the locale. Nothing when it is not one or does not fit a double.
std::optional<double> lies_double(std::string_view zahl) {
    double wert = 0;
    const auto ende = zahl.data() + zahl.size();
    // from_chars stops at the first character that does not belong to the number, so `rest` has to
    // reach the end: "12x" yields nothing instead of 12. It accepts a leading minus but no leading
    // plus, so callers drop a plus beforehand.
    const auto [rest, fehler] = std::from_chars(zahl.data(), ende, wert, std::chars_format::general);
    if (fehler != std::errc{} || rest != ende) return std::nullopt;
    return wert;
}

// x to 15 significant digits: the digits without sign and point, and the decimal
// exponent of the first digit.
struct Ziffern15 {
    bool negativ = false;
    std::string ziffern;
    int exponent = 0;
};

Ziffern15 auf_15_stellen(double x) {
    char puffer[40];
    const auto ergebnis = std::to_chars(puffer, puffer + sizeof puffer, x, std::chars_format::scientific, 14);
    const std::string_view text(puffer, static_cast<std::size_t>(ergebnis.ptr - puffer));
    Ziffern15 z;
    std::size_t i = 0;
    if (text[i] == '-') z.negativ = true, ++i;
    const std::size_t e = text.find('e');
    for (; i < e; ++i) {
        if (text[i] != '.') z.ziffern.push_back(text[i]);
    }
    std::string_view exp = text.substr(e + 1);
    // The integer from_chars reads "-03" but rejects "+03".
    if (exp.front() == '+') exp.remove_prefix(1);
    std::from_chars(exp.data(), exp.data() + exp.size(), z.exponent);
    return z;
}

bool ist_leerraum(char c) { return c == ' ' || c == '\t'; }

// Lower-cases one code point to one code point, so positions in a folded text still match those of
// the original. 0xD7 is the multiplication sign in the middle of the capital letters and has no
// small form.
char32_t klein(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
    switch (c) {
    case 0x0160: return 0x0161; // Š
    case 0x0152: return 0x0153; // Œ
    case 0x017D: return 0x017E; // Ž
    case 0x0178: return 0x00FF; // Ÿ
    default: return c;
    }
}

} // namespace

double zahlwert(std::string_view t) {
    if (t.empty()) return 0;
    // Every comma counts as a point, as if replaced beforehand.
    const std::string_view s = t;
    // `i` stays on the character that `naechstes` returned; whoever uses that character must step
    // `i` on, or the same one comes back.
    std::size_t i = 0;
    // The next character that is not skipped, or 0 at the end.
    const auto naechstes = [&]() -> char {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n')) ++i;
        if (i >= s.size()) return '\0';
        return s[i] == ',' ? '.' : s[i];
    };
    std::string zahl;
    char c = naechstes();
    if (c == '+' || c == '-') {
        // Only a minus is kept, because lies_double would refuse a leading plus.
        if (c == '-') zahl.push_back('-');
        ++i;
    }
    bool ziffern = false;
    bool punkt = false;
    // A second point ends the number instead of spoiling it. As blanks are skipped between digits
    // too, "1 234,5" collects "1234.5".
    for (c = naechstes(); (c >= '0' && c <= '9') || (c == '.' && !punkt); c = (++i, naechstes())) {
        ziffern = ziffern || c != '.';
        punkt = punkt || c == '.';
        zahl.push_back(c);
    }
    if (!ziffern) return 0;
    // 'd' also introduces an exponent and is rewritten as 'e' for lies_double, so "2 d 3" reads as
    // 2000.
    if (c == 'e' || c == 'E' || c == 'd' || c == 'D') {
        ++i;
        std::string exponent = "e";
        c = naechstes();
        if (c == '+' || c == '-') exponent.push_back(c), ++i;
        bool exponent_ziffern = false;
        for (c = naechstes(); c >= '0' && c <= '9'; c = (++i, naechstes())) {
            exponent.push_back(c);
            exponent_ziffern = true;
        }
        // The exponent counts only once a digit has followed. In "12 EUR" the E is tried, U is no
        // digit, and the number remains 12.
        if (exponent_ziffern) zahl += exponent;
    }
    return lies_double(zahl).value_or(0.0);
}

std::string zweistellig(double x) {
    if (!std::isfinite(x)) return "0,00";
    const Ziffern15 z = auf_15_stellen(x);
    // Hundredths as a whole number: the digits down to the second decimal place,
    // plus one when the first digit behind it is 5 or more (halves away from zero).
    const int behalten = z.exponent + 3;
    std::string cent;
    if (behalten >= static_cast<int>(z.ziffern.size())) {
        // The 15 digits end before the hundredths, so zeros fill the gap: 1e15 has exponent 15,
        // needs 18 digits and gets three zeros.
        cent = z.ziffern + std::string(static_cast<std::size_t>(behalten) - z.ziffern.size(), '0');
    } else if (behalten >= 0) {
        const auto n = static_cast<std::size_t>(behalten);
        // The extra 0 in front takes a carry through all nines: 9.995 gives "0999", then "1000",
        // and finally "10,00". With n = 0, as for 0.005, it is the only digit and can become 1. A
        // negative `behalten` leaves `cent` empty, which ends as "0,00".
        cent = "0" + z.ziffern.substr(0, n);
        if (z.ziffern[n] >= '5') {
            std::size_t k = cent.size();
            while (cent[--k] == '9') cent[k] = '0';
            ++cent[k];
        }
    }
    const auto erste = cent.find_first_not_of('0');
    if (erste == std::string::npos) return "0,00";
    cent.erase(0, erste);
    // At least one digit must stand before the comma: 5 hundredths become "005" and then "0,05".
    if (cent.size() < 3) cent.insert(0, 3 - cent.size(), '0');
    cent.insert(cent.size() - 2, ",");
    return z.negativ ? "-" + cent : cent;
}

std::string addieren(std::string_view a, std::string_view b) { return zweistellig(zahlwert(a) + zahlwert(b)); }

// The factors go in unrounded and only the product is rounded: "1,005" times "100" is
// 100.49999999999999 in binary, which the 15-digit step turns into "100,50". A factor that cannot
// be read counts as 0.
std::string multiplizieren(std::string_view a, std::string_view b) {
    return zweistellig(zahlwert(a) * zahlwert(b));
}

std::string abzug(std::string_view a, std::string_view b) { return zweistellig(zahlwert(a) - zahlwert(b)); }

// Stricter than zahlwert: one unexpected character rejects the whole text. A rejected text is
// returned as `s`, with its points already turned into commas.
std::string formatieren(std::string_view t) {
    std::string s = ersetzen(t, ".", ",");
    std::string_view kern = s;
    while (!kern.empty() && ist_leerraum(kern.front())) kern.remove_prefix(1);
    while (!kern.empty() && ist_leerraum(kern.back())) kern.remove_suffix(1);
    bool negativ = false;
    bool vorzeichen = false;
    if (!kern.empty() && (kern.front() == '-' || kern.front() == '+')) {
        negativ = kern.front() == '-';
        vorzeichen = true;
        // Blanks are not trimmed again after the sign, so "- 5" fails in the loop below, while
        // "-5" and "5-" both give "-5,00".
        kern.remove_prefix(1);
    }
    if (!kern.empty() && (kern.back() == '-' || kern.back() == '+')) {
        if (vorzeichen) return s;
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
            return s;
        }
    }
    // Catches the empty text, a lone sign or comma, and texts with several commas.
    if (ziffern == 0 || kommas > 1) return s;
    const auto wert = lies_double(zahl);
    if (!wert) return s;
    return zweistellig(negativ ? -*wert : *wert);
}

std::optional<std::string> prozent(std::string_view ganzes, std::string_view teil) {
    const double g = zahlwert(ganzes);
    const double t = zahlwert(teil);
    // A text without a readable number counts as 0 and ends here, before the division. Otherwise
    // "80" and "20" give "25,00".
    if (!(g > 0 && t > 0)) return std::nullopt;
    return zweistellig(t * 100 / g);
}

std::string ersetzen(std::string_view text, std::string_view suchen, std::string_view durch, long start,
                     long anzahl, int vergleich) {
    // An empty search text would match at every position without moving forward.
    if (suchen.empty() || anzahl == 0) return std::string(text);
    if (anzahl < 0) anzahl = 2147483647;
    // An exact search from the start can work on bytes; a later start or ignoring case needs
    // character positions and takes the longer way below.
    if (vergleich == 0 && start <= 1) {
        // Byte search: UTF-8 matches of a whole character sequence start at character boundaries.
        std::string ergebnis;
        std::size_t von = 0;
        for (long n = 0; n < anzahl; ++n) {
            const std::size_t treffer = text.find(suchen, von);
            if (treffer == std::string_view::npos) break;
            ergebnis.append(text.substr(von, treffer - von)).append(durch);
            // The search goes on behind the match, so matches do not overlap and inserted text is
            // not searched: "aa" to "b" turns "aaa" into "ba".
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
    // The closing entry makes grenzen[p + 1] valid for the last character and grenzen[p] valid for
    // p = n.
    grenzen.push_back(text.size());
    std::vector<char32_t> muster;
    for (std::size_t pos = 0; pos < suchen.size();) muster.push_back(klein(naechstes_zeichen(suchen, pos)));

    const std::size_t n = zeichen.size();
    // A start beyond the end is cut to n; the loop then does not run and the text comes back
    // unchanged.
    std::size_t p = start > 1 ? std::min(static_cast<std::size_t>(start - 1), n) : 0;
    std::string ergebnis(text.substr(0, grenzen[p]));
    long ersetzt = 0;
    while (p < n) {
        bool treffer = false;
        // The length test also keeps the index p + muster.size() and the range for std::equal
        // within bounds. Once `anzahl` is reached, the rest is copied character by character.
        if (ersetzt < anzahl && n - p >= muster.size()) {
            if (vergleich == 0) {
                // Compares the original bytes, not the folded characters, and requires the match
                // to end on the expected character boundary.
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

// nearbyint follows the current rounding mode, by default ties to even: 0.125 becomes 0.12,
// whereas zweistellig writes "0,13".
double runden(double x) { return std::nearbyint(x * 100) / 100; }

std::string kurzform(double x) {
    // The zero test also catches negative zero, which would otherwise come out as "-0".
    if (!std::isfinite(x) || x == 0) return "0";
    Ziffern15 z = auf_15_stellen(x);
    while (z.ziffern.size() > 1 && z.ziffern.back() == '0') z.ziffern.pop_back();
    std::string ganz;
    std::string bruch;
    if (z.exponent >= 0) {
        // Number of digits before the comma. 1200 has digits "12" and exponent 3, so two zeros are
        // appended; 12.5 has "125" and exponent 1, so it splits into "12" and "5".
        const auto stellen = static_cast<std::size_t>(z.exponent) + 1;
        if (z.ziffern.size() <= stellen) {
            ganz = z.ziffern + std::string(stellen - z.ziffern.size(), '0');
        } else {
            ganz = z.ziffern.substr(0, stellen);
            bruch = z.ziffern.substr(stellen);
        }
    } else {
        ganz = "0";
        // 0.05 has exponent -2: one zero goes before the digit 5, giving "0,05".
        bruch = std::string(static_cast<std::size_t>(-z.exponent - 1), '0') + z.ziffern;
    }
    std::string ergebnis = z.negativ ? "-" + ganz : ganz;
    if (!bruch.empty()) ergebnis += "," + bruch;
    return ergebnis;
}

} // namespace bk
