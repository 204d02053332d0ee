// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// Labour shares of the cost lines.
#include "pruefung/regeln.hpp"

#include "modell/berechnung.hpp"
#include "modell/feldtabelle.hpp"

namespace bk::pruefregeln {

using namespace std::chrono;

// Asks `lohnanteil_fehler` about each of the sixteen cost lines and turns every non-empty answer
// into an error; the finding names the labour share first, then the line's own field, so the user
// looks at the share first.
void lohnanteile(const Lage& lage, Befunde& aus) {
    const auto& stand = lage.auswertung;
    const Haus& h = stand->modell.haus;
    for (int z = 0; z < 16; ++z) {
        const std::string fehler = lohnanteil_fehler(h, z);
        if (!fehler.empty())
            aus.push_back({Schwere::fehler,
                           {{Name::lohnanteil, z}, h.kosten[static_cast<std::size_t>(z)].feld},
                           fehler});
    }
}

} // namespace bk::pruefregeln
