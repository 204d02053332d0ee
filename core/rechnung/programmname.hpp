// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include <string_view>

namespace bk {

// The program's name. It titles message boxes that have no title of their own,
// opens the invoice body and names the file type.
#define BK_PROGRAMMNAME "Betriebskostenabrechnung"
inline constexpr std::string_view programmtitel = BK_PROGRAMMNAME;

// The start window's large title, which printed invoices repeat in their last line.
inline constexpr std::string_view starttitel = BK_PROGRAMMNAME " " BK_VERSION;

} // namespace bk
