// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "rechnung/belegliste.hpp"

#include "arbeitsmappe/rechnungsbetraege.hpp"
#include "modell/berechnung.hpp"
#include "modell/rechnungen.hpp"
#include "plattform/dateisystem.hpp"
#include "rechnung/textseite.hpp"
#include "text/textregeln.hpp"
#include "zahlen/datum.hpp"

namespace bk {

// Builds the cover page of the bills and, in the same pass, the list of document files that belong
// to it. Cost lines are walked in the building's order, and each bill gets its number, its amount
// with the part taken, and the state of its document. Found files go to `belege`, unfound ones to
// `fehlende`, and the page names both, so text and lists must be filled together.
Belegliste belegliste(const Arbeitsmappe& mappe) {
    const auto stand = mappe.auswertung();
    const Haus& h = stand->modell.haus;
    Belegliste l;
    Textseite s;
    s.zeile("Belegmappe");
    s.leer();
    s.zeile("Zeitraum ", h.zeitraum_text);
    s.zeile(Textseite::strich);
    for (const Kostenzeile& zeile : h.kosten) {
        if (zeile.rechnungen.empty()) continue;
        s.leer();
        s.zeile(zeile.bezeichnung, zeile.betrag.wert ? ": " + eur(*zeile.betrag.wert) : std::string());
        for (const Rechnung& r : zeile.rechnungen) {
            // Counted before printing, so numbers start at 1 and run on across the cost lines; a
            // bill with an error counts too.
            ++l.rechnungen;
            const auto datum = datum_lesen(r.datum);
            std::string t = "  " + std::to_string(l.rechnungen) + ". " + rechnung_name(r);
            if (datum) t += " vom " + datum_text(*datum);
            if (!ohne_rand(r.nr).empty()) t += ", Nr. " + std::string(ohne_rand(r.nr));
            s.zeile(t);
            // Amount and part on lines of their own, each within a printed line.
            const Rechnungsanteil a = rechnungsanteil(r, h.zeitraum);
            // Must come first: the other branches read the part and the bill's amount without
            // testing them again.
            if (!a.anteil) {
                s.zeile("     Rechnung mit Fehler, ohne Anteil: ", a.fehler);
            } else if (a.zeitraum) {
                s.zeile("     Betrag ", eur(*r.betrag.wert), " für ", datum_text(a.zeitraum->von), "–",
                        datum_text(a.zeitraum->bis));
                s.zeile("     davon ", std::to_string(a.tage_im_zeitraum), " von ",
                        std::to_string(a.zeitraum->tage()), " Tagen im Zeitraum: ", eur(*a.anteil));
            } else {
                s.zeile("     Betrag ", eur(*r.betrag.wert), ", im Zeitraum: ", eur(*a.anteil));
            }
            // A bill with no document entered is only noted on the page and enters neither list.
            if (ohne_rand(r.beleg).empty()) {
                s.zeile("     ohne Beleg");
                continue;
            }
            const auto pfad = belegpfad(mappe, r.zeile, r.nummer);
            if (pfad && ExistFile(*pfad)) {
                // Added before the number is printed, so "Beleg 2" is the second entry of
                // `belege`. Missing documents take no number: if the second of three bills lacks
                // its file, bill 3 shows "Beleg 2".
                l.belege.push_back(*pfad);
                s.zeile("     Beleg ", std::to_string(l.belege.size()), ": ", pfad->filename().string());
            } else {
                l.fehlende.push_back(zeile.bezeichnung + ", " + rechnung_name(r) + ": " + r.beleg);
                s.zeile("     Beleg fehlt: ", r.beleg);
            }
        }
    }
    if (l.rechnungen == 0) s.zeile("Keine Rechnungen erfasst.");
    l.text = std::move(s.text);
    return l;
}

} // namespace bk
