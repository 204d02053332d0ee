// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// Last year's figures against this year's.
#include "pruefung/regeln.hpp"

#include "modell/berechnung.hpp"
#include "modell/feldtabelle.hpp"
#include "zahlen/dezimal.hpp"

#include <cmath>

namespace bk::pruefregeln {

using namespace std::chrono;

// With last year's figures in the file (next year's settlement made by the program): a cost
// line that changed by more than a fifth, and a tenant's consumption that changed by more than
// half, are worth a look before the invoices go out.
void vorjahresvergleich(const Lage& lage, Befunde& aus) {
    const auto prozent = [](double neu, double alt) {
        const long p = std::lround((neu - alt) / alt * 100);
        return (p > 0 ? "+" : "") + std::to_string(p) + " %";
    };
    const auto& stand = lage.auswertung;
    for (int z = 0; z < 16; ++z) {
        const FeldId vorjahr{Name::vorjahr, z};
        const FeldId betrag = kostenzeilenbetrag(z);
        if (lage.leer(vorjahr) || lage.leer(betrag)) continue;
        const double alt = lage.wert(vorjahr);
        const double neu = lage.wert(betrag);
        if (alt <= 0 || std::abs(neu - alt) <= alt / 5) continue;
        const std::string name = zeilenname(stand->modell.haus.kosten[static_cast<std::size_t>(z)], z);
        aus.push_back({Schwere::hinweis,
                       {betrag},
                       name + " " + zweistellig(neu) + " € statt " + zweistellig(alt) + " € (" +
                           prozent(neu, alt) + ") gegenüber dem Vorjahr."});
    }
    const struct {
        Name jetzt, vorjahr;
        std::string_view was, einheit;
    } verbraeuche[] = {{Name::kalt, Name::vorjahr_kalt, "Kaltwasser", " m³"},
                       {Name::warm, Name::vorjahr_warm, "Warmwasser", " m³"},
                       {Name::einheiten, Name::vorjahr_einheiten, "Verbrauchseinheiten", ""}};
    for (int i = 0; i <= letzter_tab; ++i) {
        if (!lage.benannt(i)) continue;
        for (const auto& v : verbraeuche) {
            const FeldId jetzt{v.jetzt, i}, vorjahr{v.vorjahr, i};
            if (lage.leer(jetzt) || lage.leer(vorjahr)) continue;
            const auto alt = feldzahl(vorjahr, lage.text(vorjahr));
            const auto neu = feldzahl(jetzt, lage.text(jetzt));
            if (!alt || !neu || *alt <= 0 || std::abs(*neu - *alt) <= *alt / 2) continue;
            aus.push_back({Schwere::hinweis,
                           {jetzt},
                           lage.blattname(i) + ": " + std::string(v.was) + " " + lage.text(jetzt) +
                               std::string(v.einheit) + " statt " + lage.text(vorjahr) +
                               std::string(v.einheit) + " (" + prozent(*neu, *alt) +
                               ") gegenüber dem Vorjahr."});
        }
    }
}

} // namespace bk::pruefregeln
