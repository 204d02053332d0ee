// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "tenants/mieterdaten.hpp"

#include "numeric/dezimal.hpp"

namespace bk {

std::string mieterabschnitt(int k) {
    return "Mieter " + std::to_string(k);
}

Mieterliste mieter_lesen(Mieterregister& verzeichnis) {
    Mieterliste mieter;
    for (int k = 0; k <= letzter_tab; ++k) {
        Mieterangaben& m = mieter[static_cast<std::size_t>(k)];
        const std::string abschnitt = mieterabschnitt(k);
        m.name = verzeichnis.ini_lesen(abschnitt, "Name");
        m.wohnung = verzeichnis.ini_lesen(abschnitt, "Wohnung");
        m.flaeche = verzeichnis.ini_lesen(abschnitt, "m");
    }
    return mieter;
}

void mieter_schreiben(Mieterregister& verzeichnis, const Mieterliste& mieter) {
    for (int k = 0; k <= letzter_tab; ++k) {
        const Mieterangaben& m = mieter[static_cast<std::size_t>(k)];
        const std::string abschnitt = mieterabschnitt(k);
        verzeichnis.ini_schreiben(abschnitt, "Name", m.name);
        verzeichnis.ini_schreiben(abschnitt, "Wohnung", m.wohnung);
        verzeichnis.ini_schreiben(abschnitt, "m", m.flaeche);
    }
}

void mieter_uebernehmen(Arbeitsmappe& mappe, const Mieterliste& mieter) {
    for (int k = 0; k <= letzter_tab; ++k) {
        const Mieterangaben& m = mieter[static_cast<std::size_t>(k)];
        mappe.schreiben({Name::mieter1, k}, m.name);
        mappe.schreiben({Name::Bez, k}, m.wohnung);
        mappe.schreiben({Name::wf1, k}, m.flaeche);
    }
}

std::string gesamtflaeche(const std::array<std::string, anzahl_blaetter>& flaechen) {
    double summe = 0;
    for (const std::string& f : flaechen)
        summe += zahlwert(f);
    return zweistellig(summe);
}

} // namespace bk
