// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "arbeitsmappe/rechnungsbetraege.hpp"

#include "arbeitsmappe/modell_lesen.hpp"
#include "modell/feldtabelle.hpp"
#include "modell/rechnungen.hpp"
#include "text/textregeln.hpp"

#include <algorithm>

namespace bk {
namespace {

// Sets only the amount field and the bills. Name, key and figures keep their defaults, so the
// result is no full cost line like those of modell_lesen.
Kostenzeile zeile_lesen(const Arbeitsmappe& mappe, int z) {
    Kostenzeile k;
    k.feld = kostenzeilenbetrag(z);
    k.rechnungen = rechnungen_lesen(mappe, z);
    return k;
}

// Searches the 16 cost lines for the one with this amount field; a field that is no cost line's
// amount gives nothing.
std::optional<int> zeile_des_betrags(FeldId betrag) {
    for (int z = 0; z < 16; ++z) {
        if (kostenzeilenbetrag(z) == betrag) return z;
    }
    return std::nullopt;
}

} // namespace

// One bill in use is enough, whether or not its part can be computed.
bool betrag_aus_rechnungen(const Arbeitsmappe& mappe, FeldId betrag) {
    const auto z = zeile_des_betrags(betrag);
    return z && !rechnungen_lesen(mappe, *z).empty();
}

void kostenbetrag_rechnen(Arbeitsmappe& mappe, int z) {
    const Rechnungssumme s = rechnungssumme(zeile_lesen(mappe, z), zeitraum_lesen(mappe.lesen(daten(16))));
    // Without this return a line that has no bills would lose its typed amount to the empty text
    // below.
    if (!s.aus_rechnungen) return;
    mappe.schreiben(kostenzeilenbetrag(z), s.summe ? s.summe->text(2) : std::string());
}

std::string rechnung_feldfehler(const Arbeitsmappe& mappe, FeldId f) {
    if (!ist_rechnungsfeld(f.name)) return {};
    const int z = erster_teil(f);
    const int n = zweiter_teil(f);
    const auto zeitraum = zeitraum_lesen(mappe.lesen(daten(16)));
    for (const Rechnung& r : rechnungen_lesen(mappe, z)) {
        // Compares the number and not the position, since unused places are missing from the list.
        if (r.nummer != n) continue;
        const Rechnungsanteil a = rechnungsanteil(r, zeitraum);
        // A bill has one error text, shown only on the fields that caused it.
        if (std::find(a.fehlerfelder.begin(), a.fehlerfelder.end(), f) == a.fehlerfelder.end()) return {};
        return a.fehler;
    }
    return {};
}

std::optional<std::filesystem::path> belegpfad(const Arbeitsmappe& mappe, int z, int n) {
    const std::string& beleg = mappe.lesen(feld2(Name::beleg_datei, z, n));
    if (ohne_rand(beleg).empty() || mappe.dateipfad().empty()) return std::nullopt;
    // With the workbook at /haus/2025.abr, "belege/a.pdf" becomes /haus/belege/a.pdf.
    return std::filesystem::path(mappe.dateipfad()).parent_path() / beleg;
}

} // namespace bk
