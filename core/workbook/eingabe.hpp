// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "workbook/arbeitsmappe.hpp"

#include <optional>
#include <string_view>

// How the number fields guard what is typed into them and tidy it when left.
namespace bk {

inline constexpr char32_t ruecktaste = 8;

// Whether typed characters of this field go through the key filter.
bool hat_tastenfilter(FeldId f);

// Whether leaving this field writes `formatieren` of its text back.
bool wird_normalisiert(FeldId f);

// One typed character of a field whose text (all of it, a selected part included)
// is `text`: the character to let through, possibly replaced, or nothing when it is
// swallowed. Only digits, one comma, the minus sign and backspace pass; a point
// becomes a comma. Fields without a filter take every character unchanged.
std::optional<char32_t> tastenfilter(FeldId f, char32_t zeichen, std::string_view text);

// The field loses the focus.
void feld_verlassen(Arbeitsmappe& mappe, FeldId f);

// Types `text` character by character at the end of the field, as a person would:
// each character that the filter lets through is added (backspace removes the
// last character) and written, so each one runs the field's recalculation.
void tippen(Arbeitsmappe& mappe, FeldId f, std::string_view text);

} // namespace bk
