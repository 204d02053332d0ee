// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "einstellungen/einstellungen.hpp"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The settlements opened or saved last, which the menu "Rechnungen" offers.
namespace bk {

inline constexpr std::size_t zuletzt_hoechstens = 5;

// The stored list, the newest first.
std::vector<std::string> zuletzt_lesen(Einstellungen& einstellungen);

// Puts `pfad` at the head of the list; a path already in it moves there, the oldest beyond
// five drops out.
void zuletzt_vermerken(Einstellungen& einstellungen, std::string_view pfad);

// What the menu offers after the file saved last (`letzte`, empty when there is none), which
// stays first: the list's files that still exist, without `letzte`, five offered in all.
std::vector<std::string> zuletzt_angebot(const std::vector<std::string>& liste, std::string_view letzte);

} // namespace bk
