// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "arbeitsmappe/arbeitsmappe.hpp"
#include "dialoge.hpp"
#include "wasser/wasserpreise.hpp"

#include <QWidget>

#include <array>

class QLineEdit;

namespace bk {

// The water price calculator "Wasser": the cold- and warm-water prices per m³ from the
// yearly bills, carried into the main window on request. It shows the calculator's
// texts and passes on what the user types; the core computes. Closing it discards it
// with its texts.
class Wasserrechner : public QWidget {
    Q_OBJECT

public:
    Wasserrechner(Arbeitsmappe& mappe, Dialoge& dialoge, QWidget* eltern = nullptr);

    const Wasserpreise& preise() const { return preise_; }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void anzeigen();
    void errechnen();
    void hinweis(const QString& text);

    Arbeitsmappe& mappe_;
    Dialoge& dialoge_;
    Wasserpreise preise_;
    std::array<QLineEdit*, wasserbox::anzahl> boxen_{};
    // Each box's own tool tip, shown while nothing is wrong with its text.
    std::array<QString, wasserbox::anzahl> tipps_{};
    // The hidden boxes Text2 to Text5.
    std::array<QLineEdit*, 4> verborgen_{};
};

} // namespace bk
