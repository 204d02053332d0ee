// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// The bills of the cost lines and their receipts.
#include "pruefung/regeln.hpp"

#include "arbeitsmappe/rechnungsbetraege.hpp"
#include "modell/berechnung.hpp"
#include "modell/rechnungen.hpp"
#include "plattform/dateisystem.hpp"
#include "text/sha256.hpp"
#include "zahlen/datum.hpp"

#include <algorithm>
#include <filesystem>
#include <map>

namespace bk::pruefregeln {
namespace {

// A bill may cover two years (a chimney sweep's); a longer period is a typing error.
constexpr int laengster_zeitraum_monate = 24;

FeldId feld(Name n, const Rechnung& r) {
    return feld2(n, r.zeile, r.nummer);
}

// The day `monate` months after `d`, the month's last day where it is shorter.
Datum monate_spaeter(Datum d, int monate) {
    // Months are counted from 0 here so that division and remainder carry into the year. November
    // 2023 plus 24 gives m = 10 + 24 = 34: two years more, and 34 % 12 + 1 = 11, November 2025.
    const int m = d.monat - 1 + monate;
    d.jahr += m / 12;
    d.monat = m % 12 + 1;
    // This has to come after the year and month are set, since the length of the new month
    // decides: 31 January plus one month becomes 28 February, or 29 in a leap year.
    d.tag = std::min(d.tag, monatstage(d.jahr, d.monat));
    return d;
}

// "Versicherung, Rechnung „Gebäudeversicherung“".
std::string genannt(const Haus& h, const Rechnung& r) {
    // The bill's `zeile` must be a valid index into the cost lines, counted from 0. For display it
    // is raised by one, so a nameless first line appears as "Kostenzeile 1".
    const std::string& zeile = h.kosten[static_cast<std::size_t>(r.zeile)].bezeichnung;
    return (ohne_rand(zeile).empty() ? "Kostenzeile " + std::to_string(r.zeile + 1) : zeile) +
           ", Rechnung „" + rechnung_name(r) + "“";
}

void beleg_pruefen(const Lage& lage, const Haus& h, const Rechnung& r, Befunde& aus) {
    const auto pfad = belegpfad(lage.mappe, r.zeile, r.nummer);
    // A bill for which there is no receipt path has nothing to compare and gives no finding.
    if (!pfad) return;
    const auto inhalt = datei_lesen(*pfad);
    // The content is needed for the checksum, so a file that cannot be read ends the check here. A
    // receipt without a recorded checksum is tested for readability alone.
    if (!inhalt) {
        aus.push_back({Schwere::fehler,
                       {feld(Name::beleg_datei, r)},
                       genannt(h, r) + ": Der Beleg „" + r.beleg + "“ fehlt im Ordner der Abrechnung."});
    } else if (!r.beleg_sha256.empty() && sha256_hex(*inhalt) != r.beleg_sha256) {
        aus.push_back({Schwere::fehler,
                       {feld(Name::beleg_datei, r), feld(Name::beleg_sha256, r)},
                       genannt(h, r) + ": Der Beleg „" + r.beleg +
                           "“ ist nicht mehr der angehängte; er wurde seither geändert."});
    }
}

} // namespace

void rechnungen_und_belege(const Lage& lage, Befunde& aus) {
    const Haus& h = lage.auswertung->modell.haus;
    // The map spans all cost lines, so a number used on two different lines is noticed too. Its
    // pointers refer to bills inside `h`, which must stay unchanged while the loop runs.
    std::map<std::string, const Rechnung*> nummern;
    for (const Kostenzeile& zeile : h.kosten) {
        for (const Rechnung& r : zeile.rechnungen) {
            const Rechnungsanteil a = rechnungsanteil(r, h.zeitraum);
            if (!a.fehler.empty()) {
                std::vector<FeldId> felder = a.fehlerfelder;
                // The cost line's own field is added to the bill's faulty fields because the line
                // loses its amount through this error.
                felder.push_back(zeile.feld);
                aus.push_back(
                    {Schwere::fehler, std::move(felder),
                     zeile.bezeichnung + ": " + a.fehler + " Die Kostenzeile hat so keinen Betrag."});
            }
            const auto datum = datum_lesen(r.datum);
            // A bill with a period of its own is not judged by its date. Both ends of the
            // settlement period count as inside: for the year 2024, a bill of 31 December 2024
            // passes and one of 1 January 2025 is reported.
            if (datum && h.zeitraum && !a.zeitraum && a.anteil &&
                (*datum < h.zeitraum->von || h.zeitraum->bis < *datum))
                aus.push_back({Schwere::warnung,
                               {feld(Name::rechnung_datum, r), feld(Name::rechnung_von, r)},
                               genannt(h, r) + " vom " + datum_text(*datum) +
                                   " liegt außerhalb des Abrechnungszeitraums und nennt keinen eigenen "
                                   "Zeitraum; sie zählt ganz. Bitte den Zeitraum der Rechnung eintragen."});
            // The period's last day belongs to it, hence >=. From 1 January 2023 the limit is 1
            // January 2025: a period ending on 31 December 2024 is exactly 24 months and passes,
            // one ending a day later is reported.
            if (a.zeitraum && a.zeitraum->bis >= monate_spaeter(a.zeitraum->von, laengster_zeitraum_monate))
                aus.push_back({Schwere::warnung,
                               {feld(Name::rechnung_von, r), feld(Name::rechnung_bis, r)},
                               genannt(h, r) + ": Der Zeitraum " + zeitraum_text(*a.zeitraum) +
                                   " ist länger als 24 Monate."});
            // This comes before the test for an empty number, which skips the rest of the loop;
            // otherwise the receipts of bills without a number would go unchecked.
            beleg_pruefen(lage, h, r, aus);
            const std::string nr(ohne_rand(r.nr));
            // Bills without a number are left out, or they would count as duplicates of one
            // another.
            if (nr.empty()) continue;
            // emplace keeps the first bill with a number and does not replace it. Three bills with
            // the same number therefore give two warnings, each naming the first one and the bill
            // at hand.
            const auto [vorige, neu] = nummern.emplace(nr, &r);
            if (!neu)
                aus.push_back({Schwere::warnung,
                               {feld(Name::rechnung_nr, r), feld(Name::rechnung_nr, *vorige->second)},
                               "Die Rechnungsnummer „" + nr +
                                   "“ steht zweimal: " + genannt(h, *vorige->second) + " und " +
                                   genannt(h, r) + ". Ist dieselbe Rechnung doppelt erfasst?"});
        }
    }
}

} // namespace bk::pruefregeln
