// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "einstellungen/zuletzt.hpp"

#include <array>

class QAction;

namespace bk {

class Hauptfenster;

// The main window's menu bar with its items and keys; each item calls the main window,
// which opens the window or runs the step it names.
class Menues {
public:
    explicit Menues(Hauptfenster& fenster);

    // "Rechnungen": the file saved last, hidden while there is none.
    QAction* letzte() const { return letzte_; }
    // The further settlements opened or saved last, after the last-file item.
    const std::array<QAction*, zuletzt_hoechstens>& zuletzt() const { return zuletzt_; }
    // "Einstellungen → Dateiendung verknüpfen", ticked while a double-click starts this program.
    QAction* dateiendung() const { return datend_; }

private:
    QAction* letzte_ = nullptr;
    std::array<QAction*, zuletzt_hoechstens> zuletzt_{};
    QAction* datend_ = nullptr;
};

} // namespace bk
