// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "arbeitsmappe/arbeitsmappe.hpp"

#include <optional>
#include <string_view>

// How the number fields guard what is typed into them and tidy it when left.
namespace bk {

inline constexpr char32_t ruecktaste = 8;

// Whether typed characters of this field go through the key filter.
bool hat_tastenfilter(FeldId f);

// Whether leaving this field writes `formatieren` of its text back.
bool wird_normalisiert(FeldId f);

// What a typed character does to a number field.
struct Taste {
    char32_t zeichen; // goes in at the cursor; backspace removes
    bool operator==(const Taste&) const = default;
};

// One typed character of a field whose text (all of it, a selected part included)
// is `text`: what goes in, or nothing when the character is swallowed. Only digits,
// one comma, points before the comma, the minus sign and backspace pass. A point stays a point
// until the field is left: it may be a thousands point ("1.234,56", and "1.480" asks which it
// is). A count (`Feldart::anzahl`, the persons) takes digits and backspace only. Fields without
// a filter take every character unchanged.
std::optional<Taste> tastenfilter(FeldId f, char32_t zeichen, std::string_view text);

// What a box shows of a field's text. A computed euro amount (`eurofeld`) that the field keeps
// with more places shows two decimals: `Anteil` holds "130,086667" for the Windows version and
// shows "130,09". Every other text is shown as it is; typed amounts get their two decimals when
// the field is left.
std::string anzeigetext(FeldId f, std::string_view text);

// A free text with a length limit (a cost line's caption holds 16 characters, as the invoice
// prints it): how many characters still fit, as a box says it while it is typed in, "Noch 4 von
// 16 Zeichen frei."; empty for every other field.
std::string zeichenplatz(FeldId f, std::string_view text);

// The limit of such a field, for its tool tip: "Höchstens 16 Zeichen."; else empty.
std::string zeichengrenze(FeldId f);

// The field loses the focus: a normalised field gets `formatieren` of its text; in another number
// field a single point that can only be the decimal comma becomes a comma.
void feld_verlassen(Arbeitsmappe& mappe, FeldId f);

// Types `text` character by character at the end of the field, as a person would:
// each character that the filter lets through is added (backspace removes the
// last character) and written, so each one runs the field's recalculation. A field
// that holds as many characters as its length limit takes no more.
void tippen(Arbeitsmappe& mappe, FeldId f, std::string_view text);

} // namespace bk
