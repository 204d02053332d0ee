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
// in the strict sense becomes its two-decimal text; anything else stays as it is.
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

// A number as the calculators read it, in German notation: a comma before the decimals,
// points only grouping the digits ("2.5" is 25, "1.234,5" is 1234.5), blanks around it
// and a leading sign allowed. Nothing when the text is no such number.
std::optional<double> deutsche_zahl(std::string_view text);

// x rounded to two decimals on the double x × 100, ties to the even neighbour.
double runden(double x);

// x with at most 15 significant digits, no trailing zeros, no comma for whole
// values: 25 is "25", 12.5 is "12,5", 0.5 is "0,5".
std::string kurzform(double x);

} // namespace bk
