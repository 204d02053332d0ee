// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "arbeitsmappe/mietzeit.hpp"

#include <algorithm>

#include "arbeitsmappe/rechnungsbetraege.hpp"
#include "arbeitsmappe/zaehlerstaende.hpp"
#include "modell/berechnung.hpp"
#include "modell/feldtabelle.hpp"
#include "text/iban.hpp"
#include "zahlen/dezimal.hpp"

namespace bk {

// One of the two dates is enough, and it need not be readable: a move-in that is no date already
// takes the months out of the user's hands.
bool monate_berechnet(const Arbeitsmappe& mappe, int blatt) {
    return !mappe.lesen({Name::einzug, blatt}).empty() || !mappe.lesen({Name::auszug, blatt}).empty();
}

// Sheets count from 0. A number outside the result's sheets, a negative one included, makes at()
// throw instead of reading past the end.
Mietzeitangabe mietzeit(const Arbeitsmappe& mappe, int blatt) {
    return mappe.auswertung()->ergebnis.blaetter.at(static_cast<std::size_t>(blatt)).mietzeit;
}

// The first check that finds something decides. The ambiguous number comes first because amounts
// on bills and meter readings are number fields too, and their own checks return at once.
std::string feldfehler(const Arbeitsmappe& mappe, FeldId f) {
    // "1.480": 1,48 or 1480? Only the user can say; the box says so at once.
    if (zahlenfeld(f)) {
        if (std::string m = mehrdeutig_meldung(mappe.lesen(f), einheit(f)); !m.empty()) return m;
    }
    if (ist_zaehlerfeld(f.name)) return zaehler_feldfehler(mappe, f);
    if (ist_rechnungsfeld(f.name)) return rechnung_feldfehler(mappe, f);
    if (f.name == Name::einzug || f.name == Name::auszug) {
        const Mietzeitangabe a = mietzeit(mappe, f.index);
        // The tenancy has one error text for both dates, so it is given only to the field that
        // caused it; the other date stays without an error.
        if (std::find(a.fehlerfelder.begin(), a.fehlerfelder.end(), f) != a.fehlerfelder.end())
            return a.fehler;
        return {};
    }
    if (f == daten(17)) return iban_meldung(mappe.lesen(f));
    if (f == daten(16)) {
        // A period of nothing but blanks and tabs counts as not entered and gives no error.
        const std::string& text = mappe.lesen(daten(16));
        // Every computation that needs the period reads it; one that cannot be read is wrong at once.
        if (text.find_first_not_of(" \t") != std::string::npos && !zeitraum_lesen(text))
            return "Der Zeitraum ist nicht lesbar; er muss „TT.MM.JJJJ - TT.MM.JJJJ“ lauten oder eine "
                   "Jahreszahl "
                   "sein.";
    }
    return {};
}

std::string feldhinweis(const Arbeitsmappe& mappe, FeldId f) {
    if (f != daten(16)) return {};
    // The period was parsed when the model was read. One that could not be parsed has no value
    // here and gets no hint; feldfehler speaks for it.
    const auto& zeitraum = mappe.auswertung()->modell.haus.zeitraum;
    if (!zeitraum) return {};
    return "Gelesen als " + zeitraum_text(*zeitraum) + " (" + std::to_string(zeitraum->tage()) + " Tage)";
}

Leerstand leerstand(const Arbeitsmappe& mappe) {
    return mappe.auswertung()->ergebnis.leerstand;
}

std::vector<Ueberschneidung> ueberschneidungen(const Arbeitsmappe& mappe) {
    return mappe.auswertung()->ergebnis.ueberschneidungen;
}

} // namespace bk
