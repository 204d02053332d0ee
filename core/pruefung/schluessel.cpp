// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// Allocation keys.
#include "pruefung/regeln.hpp"

#include "modell/berechnung.hpp"
#include "modell/feldtabelle.hpp"

namespace bk::pruefregeln {

using namespace std::chrono;

// The lines split by their keys: a line that cannot be split is an error; a key other than last
// year's a warning, for a key may change only for a future period unless the lease allows it.
void umlageschluessel(const Lage& lage, Befunde& aus) {
    const auto& stand = lage.auswertung;
    for (const Schluesselzeile& s : stand->ergebnis.schluessel) {
        if (!s.fehler.empty()) aus.push_back({Schwere::fehler, {{Name::schluessel, s.zeile}}, s.fehler});
        // Consumption of the building that no sheet metered is the landlord's: said, never silent.
        if (s.fehler.empty() && s.schluessel == Schluessel::verbrauch && s.vermieter.figur > Betrag()) {
            const Kostenzeile& zeile = stand->modell.haus.kosten[static_cast<std::size_t>(s.zeile)];
            aus.push_back({Schwere::hinweis,
                           {{Name::verbrauch_gesamt, s.zeile}, {Name::schluessel, s.zeile}},
                           zeilenname(zeile, s.zeile) + ": " + s.vermieter.figur.kurz() + " von " +
                               s.figur_gesamt.kurz() +
                               " des Verbrauchs sind auf keinem Mieterblatt gemessen; ihren Anteil, " +
                               s.vermieter.betrag.text(2) + " €" +
                               ", trägt der Vermieter. Fehlt der Verbrauch einer Wohnung, bitte eintragen."});
        }
    }
    if (lage.leer({Name::vorjahr, 16})) return;
    for (int z = 0; z < 16; ++z) {
        const Kostenzeile& zeile = stand->modell.haus.kosten[static_cast<std::size_t>(z)];
        if (zeile.betrag.leer()) continue;
        const auto jetzt = zeile.schluessel;
        const auto vorjahr = schluessel_lesen(zeile.vorjahr_schluessel);
        if (!jetzt || !vorjahr || *jetzt == *vorjahr) continue;
        const std::string name = zeilenname(zeile, z);
        aus.push_back({Schwere::warnung,
                       {{Name::schluessel, z}},
                       name + ": Umlageschlüssel " + std::string(schluessel_text(*jetzt)) + " statt " +
                           std::string(schluessel_text(*vorjahr)) +
                           " im Vorjahr. Ein Umlageschlüssel darf nur für einen künftigen Zeitraum geändert "
                           "werden, wenn der Mietvertrag nichts anderes erlaubt."});
    }
}

} // namespace bk::pruefregeln
