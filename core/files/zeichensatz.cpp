// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "files/zeichensatz.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

namespace bk {
namespace {

// Converts text between UTF-8 and Windows-1252 and prepares it for storing in that code page. The
// functions that read UTF-8 share one decoder, which moves the position forward by at least one
// byte at each call, so their loops end on damaged text too. An invalid byte comes out of it as
// this replacement character. Towards Windows-1252, what has no byte there becomes "?"; in the
// other direction each byte has a character and nothing is lost.
constexpr char32_t ungueltig = 0xFFFD;

// Bytes 80 to 9F of Windows-1252; the undefined ones stay the C1 control character.
constexpr std::array<char32_t, 32> obere_tabelle = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The Windows-1252 byte of a character, or -1 when the code page has none.
int cp1252_byte(char32_t c) {
    // These characters have the same number in both sets; only bytes 80 to 9F need the table. The
    // euro sign 20AC is its element 0 and gives byte 80.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (std::size_t i = 0; i < obere_tabelle.size(); ++i) {
        if (obere_tabelle[i] == c) return static_cast<int>(0x80 + i);
    }
    return -1;
}

} // namespace

// `pos` must lie inside the text. After an invalid sequence only its first byte is passed over, so
// the next call starts on the byte behind it: C3 41 gives the replacement character and then "A".
char32_t naechstes_zeichen(std::string_view text, std::size_t& pos) {
    const auto b0 = static_cast<unsigned char>(text[pos]);
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    std::size_t laenge = 0;
    char32_t wert = 0;
    char32_t minimum = 0;
    if ((b0 & 0xE0) == 0xC0) {
        laenge = 2, wert = b0 & 0x1F, minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        laenge = 3, wert = b0 & 0x0F, minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        laenge = 4, wert = b0 & 0x07, minimum = 0x10000;
    } else {
        ++pos;
        return ungueltig;
    }
    // A sequence cut off by the end of the text is invalid; this check also keeps the loop below
    // from reading past the end.
    if (pos + laenge > text.size()) {
        ++pos;
        return ungueltig;
    }
    for (std::size_t i = 1; i < laenge; ++i) {
        const auto b = static_cast<unsigned char>(text[pos + i]);
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return ungueltig;
        }
        // Each following byte adds six bits: E2 82 AC goes from 2 to 82 to 20AC, the euro sign.
        wert = (wert << 6) | (b & 0x3F);
    }
    // Refuses characters written longer than needed, surrogates and numbers beyond Unicode. C1 81
    // would give 41, an "A", but lies below the minimum 80 for two bytes.
    if (wert < minimum || wert > 0x10FFFF || (wert >= 0xD800 && wert <= 0xDFFF)) {
        ++pos;
        return ungueltig;
    }
    pos += laenge;
    return wert;
}

// Does not check `c`, so the caller must pass a valid character. FC, the "ü", becomes C3 BC.
void zeichen_anhaengen(std::string& ziel, char32_t c) {
    if (c < 0x80) {
        ziel.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        ziel.push_back(static_cast<char>(0xC0 | (c >> 6)));
        ziel.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        ziel.push_back(static_cast<char>(0xE0 | (c >> 12)));
        ziel.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        ziel.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        ziel.push_back(static_cast<char>(0xF0 | (c >> 18)));
        ziel.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        ziel.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        ziel.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string cp1252_nach_utf8(std::string_view bytes) {
    std::string text;
    // Only an estimate, with an eighth added for characters that grow to two or three bytes; the
    // string still grows when it is too small.
    text.reserve(bytes.size() + bytes.size() / 8);
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            text.push_back(ch);
        } else if (b < 0xA0) {
            zeichen_anhaengen(text, obere_tabelle[b - 0x80]);
        } else {
            zeichen_anhaengen(text, b);
        }
    }
    return text;
}

std::string utf8_nach_cp1252(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const int b = cp1252_byte(naechstes_zeichen(text, pos));
        bytes.push_back(b < 0 ? '?' : static_cast<char>(b));
    }
    return bytes;
}

// What this returns survives `utf8_nach_cp1252` and the way back unchanged. Each break character
// becomes its own blank, so CR LF leaves two.
std::string speicherbar(std::string_view text) {
    // Most texts are plain ASCII without line breaks and pass unchanged.
    if (std::all_of(text.begin(), text.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x80 && c != '\r' && c != '\n';
        })) {
        return std::string(text);
    }
    std::string ergebnis;
    ergebnis.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t anfang = pos;
        const char32_t c = naechstes_zeichen(text, pos);
        if (c == U'\r' || c == U'\n') {
            ergebnis.push_back(' ');
        } else if (c == ungueltig || cp1252_byte(c) < 0) {
            ergebnis.push_back('?');
        } else {
            ergebnis.append(text.substr(anfang, pos - anfang));
        }
    }
    return ergebnis;
}

// Counts characters, not bytes: "Straße" is 6 in 7 bytes. An invalid byte counts as one.
std::size_t zeichenzahl(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        naechstes_zeichen(text, pos);
        ++n;
    }
    return n;
}

} // namespace bk
