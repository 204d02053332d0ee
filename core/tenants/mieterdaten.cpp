// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "tenants/mieterdaten.hpp"

#include "numeric/dezimal.hpp"

namespace bk {

// Moves the tenants' names, flats and areas between the register and the workbook, and adds up
// areas. Reading and writing both go through one flat list built by registerwerte, so its order is
// the contract between them. The workbook side uses the same index k as the sheet number.
std::string mieterabschnitt(int k) {
    return "Mieter " + std::to_string(k);
}

namespace {

// The 48 values in the order the register dialog writes them: tenant by tenant, "Name",
// "Wohnung", "m".
std::vector<Registerwert> registerwerte(const Mieterliste& mieter) {
    std::vector<Registerwert> werte;
    werte.reserve(3 * mieter.size());
    for (int k = 0; k <= letzter_tab; ++k) {
        const Mieterangaben& m = mieter[static_cast<std::size_t>(k)];
        const std::string abschnitt = mieterabschnitt(k);
        werte.push_back({abschnitt, "Name", m.name});
        werte.push_back({abschnitt, "Wohnung", m.wohnung});
        werte.push_back({abschnitt, "m", m.flaeche});
    }
    return werte;
}

} // namespace

Mieterliste mieter_lesen(Mieterregister& verzeichnis) {
    // An empty tenant list serves as the template: it supplies the sections and keys, and the
    // register fills in the values.
    std::vector<Registerwert> werte = registerwerte({});
    verzeichnis.werte_lesen(werte);
    Mieterliste mieter;
    // Three entries belong to each tenant in the order registerwerte pushed them: tenant 2 takes
    // 6, 7 and 8. Changing that order there mixes up the fields here.
    for (std::size_t k = 0; k < mieter.size(); ++k)
        mieter[k] = {werte[3 * k].wert, werte[3 * k + 1].wert, werte[3 * k + 2].wert};
    return mieter;
}

std::optional<Schreibfehler> mieter_schreiben(Mieterregister& verzeichnis, const Mieterliste& mieter) {
    return verzeichnis.werte_schreiben(registerwerte(mieter));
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
    // The sum stays a double until the end; zweistellig sees just the total.
    for (const std::string& f : flaechen)
        summe += zahlwert(f);
    return zweistellig(summe);
}

} // namespace bk
