// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Decimal texts: every amount of the program is a text in German notation with a
// decimal comma. These operations read texts as doubles, compute in double precision
// and write texts again; each call that returns a two-decimal text is a rounding
// point of the settlement. Nothing here depends on the machine's locale.
namespace bk {

// Lenient reading: commas become points, blanks, tabs and line feeds are skipped,
// and the leading number is read ("12,5 m²" is 12.5, "1,2,3" is 1.2). A text
// without a leading number, or a number too large for a double, reads as 0.
// A German amount with thousands points and a comma part ("1.234,56") reads as
// that amount, not as 1.234.
double zahlwert(std::string_view t);

// The two-decimal text of x ("-1234,50"): x is first taken to 15 significant
// digits, which removes the binary noise (2.675 becomes 2.67500000000000), then
// rounded to two places with halves away from zero. A negative value that rounds
// to zero is written "0,00"; a value that is not finite also gives "0,00".
std::string zweistellig(double x);

// The same with `stellen` places after the comma (0 to 14): 11.95 with one place is
// "12,0", as decimal rounding gives it, not "11,9" from the binary 11.9499….
std::string dezimal_gerundet(double x, int stellen);

std::string addieren(std::string_view a, std::string_view b);
std::string multiplizieren(std::string_view a, std::string_view b);
// First minus second.
std::string abzug(std::string_view a, std::string_view b);

// What a number field gets when the user leaves it: points become commas; a number
// in the strict sense becomes its two-decimal text; anything else stays as it is, and so does
// an ambiguous text ("1.480"), which only the user can decide.
// A German amount with thousands points and a comma part ("1.234,56") loses its
// points first, so it becomes "1234,56" and not "1,234,56".
std::string formatieren(std::string_view t);

// The value of a number in the strict sense, the one that `formatieren` normalises:
// optional blanks around it, one sign in front of or behind the digits, digits with at
// most one comma (a point counts as a comma), or a German amount with thousands points
// and a comma part. Nothing for any other text, the empty one included.
std::optional<double> streng_gelesen(std::string_view t);

// teil × 100 ÷ ganzes as a two-decimal text, or nothing unless both are above 0.
std::optional<std::string> prozent(std::string_view ganzes, std::string_view teil);

// Replaces up to `anzahl` occurrences of `suchen`, searching from character
// position `start` (counted from 1). `vergleich` 0 compares exactly, 1 ignores
// letter case. Characters before `start` stay in the result.
std::string ersetzen(std::string_view text, std::string_view suchen, std::string_view durch, long start = 1,
                     long anzahl = 2147483647, int vergleich = 0);

// A point followed by exactly three digits and no comma ("1.480", "-10.250", " 2.000 "): most
// people write a thousands point so, while the lenient reading, as the Windows program has it,
// takes the point for the decimal comma. Its two readings, or nothing for any other text: a comma
// decides ("1.480,00", "1,480"), and so do other than three digits behind the point ("1.48",
// "1.4800") or a leading zero ("0.500").
struct Lesarten {
    double komma;     // the point as the decimal comma: 1,48
    double tausender; // the point as a thousands point: 1480
};
std::optional<Lesarten> mehrdeutig(std::string_view text);

// What an ambiguous text is told, with the field's unit ("€" writes two places):
// "„1.480“: 1,48 € oder 1480,00 €? Bitte mit Komma schreiben". Empty for any other text.
std::string mehrdeutig_meldung(std::string_view text, std::string_view einheit = {});

// A number as a number field keeps it once the user leaves it: thousands points before a comma
// part dropped ("1.234,5" is "1234,5"), a single point that can only be the decimal comma written as
// one ("72.5" is "72,5"); any other text as it is, an ambiguous one ("1.480") included.
std::string mit_komma(std::string_view text);

// The number a text is, read as every window and computation reads a number: the strict reading
// (`streng_gelesen`), and nothing for an ambiguous text, which no computation may guess at.
std::optional<double> eindeutige_zahl(std::string_view text);

// x rounded to two decimals on the double x × 100, ties to the even neighbour.
double runden(double x);

// x with at most 15 significant digits, no trailing zeros, no comma for whole
// values: 25 is "25", 12.5 is "12,5", 0.5 is "0,5".
std::string kurzform(double x);

} // namespace bk
