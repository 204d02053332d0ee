// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include <QLineEdit>

namespace bk::test {

// Whether the box shows all of its text: with the cursor at the end the text has not
// been scrolled out of the box at the left.
inline bool ganz_sichtbar(QLineEdit* box) {
    box->setCursorPosition(0);
    box->grab(); // the box scrolls its text while painting
    const int anfang = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
    box->setCursorPosition(static_cast<int>(box->text().size()));
    box->grab();
    const int ende = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
    return ende - anfang >= box->fontMetrics().horizontalAdvance(box->text()) && ende < box->width();
}

} // namespace bk::test
