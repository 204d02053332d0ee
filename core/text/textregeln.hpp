// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include <algorithm>
#include <string_view>

// Small text rules shared by the settings store and the tenant register file.
namespace bk {

// Equal when only the letter case of A-Z differs, as the Windows key and profile lookups compare.
inline bool gleich_ohne_fall(std::string_view a, std::string_view b) {
    const auto klein = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](char x, char y) { return klein(x) == klein(y); });
}

// The text without blanks and tabs at either end.
inline std::string_view ohne_rand(std::string_view text) {
    const auto anfang = text.find_first_not_of(" \t");
    if (anfang == std::string_view::npos) return {};
    return text.substr(anfang, text.find_last_not_of(" \t") - anfang + 1);
}

} // namespace bk
