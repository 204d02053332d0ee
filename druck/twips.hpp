// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include <QRect>

namespace bk {

// The windows are designed in twips; at 96 dpi a pixel is 15 twips. Qt scales these
// pixels on high-dpi screens.
constexpr int px(int twips) {
    return twips / 15;
}
constexpr QRect px(int links, int oben, int breite, int hoehe) {
    return {px(links), px(oben), px(breite), px(hoehe)};
}

} // namespace bk
