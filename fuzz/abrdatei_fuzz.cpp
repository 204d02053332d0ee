// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// The settlement file with its extension block: any bytes are loaded; what was accepted
// is saved and loaded again, block and all.
#include "datei/abrdatei.hpp"

#include "modell/feldtabelle.hpp"
#include "pruefen.hpp"

#include <string>
#include <vector>

namespace {

using bk::fuzz::pruefe;

std::vector<std::string> feldliste(const bk::Arbeitsmappe& mappe) {
    std::vector<std::string> liste;
    for (const bk::FeldId f : bk::alle_felder())
        liste.push_back(mappe.lesen(f));
    for (const bk::FeldId f : bk::zusatzfelder())
        liste.push_back(mappe.lesen(f));
    for (const auto& [name, text] : mappe.fremdangaben())
        liste.push_back(name + "=" + text);
    return liste;
}

// A workbook with a text in every field, for the refused loads to leave alone.
const bk::Arbeitsmappe& gefuellte_mappe() {
    static const bk::Arbeitsmappe mappe = [] {
        bk::Arbeitsmappe m;
        for (const bk::FeldId f : bk::alle_felder())
            m.schreiben(f, "12,5 " + bk::feld_text(f));
        return m;
    }();
    return mappe;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view bytes = bk::fuzz::als_text(daten, groesse);

    bk::Arbeitsmappe erste;
    // Half of the inputs drop a block that no longer matches its lines.
    const bool behalten = groesse % 2 == 0;
    const bk::Ladeergebnis ergebnis = bk::abr_laden_aus(erste, bytes, [&] { return behalten; });
    if (ergebnis.fehler) {
        bk::Arbeitsmappe mappe = gefuellte_mappe();
        pruefe(bk::abr_laden_aus(mappe, bytes).fehler.has_value(),
               "eine abgewiesene Datei bleibt abgewiesen");
        pruefe(feldliste(mappe) == feldliste(gefuellte_mappe()), "eine abgewiesene Datei ändert kein Feld");
        return 0;
    }

    // What we write, we read back.
    if (ergebnis.zusatz == bk::Zusatzstand::beschaedigt || ergebnis.zusatz == bk::Zusatzstand::verworfen) {
        bool leer = erste.fremdangaben().empty();
        for (const bk::FeldId f : bk::zusatzfelder())
            leer = leer && erste.lesen(f).empty();
        pruefe(leer, "ein verworfener Block hinterlässt nichts");
    }
    const std::string gespeichert = bk::abr_inhalt(erste);
    pruefe(gespeichert.starts_with(bk::abr_kopf(erste)), "die Zeilen 1 bis 502 stehen vor dem Block");
    bk::Arbeitsmappe zweite;
    const bk::Ladeergebnis wieder = bk::abr_laden_aus(zweite, gespeichert, [] { return false; });
    pruefe(!wieder.fehler, "die gespeicherte Datei wird angenommen");
    // A newer version's block is kept and written back as it came, unless the settlement has a
    // block of its own, which replaces it; the reader then refuses to read it again, as it did.
    const bool neuer_bleibt = !erste.neuerer_zusatz().empty() && bk::zusatzangaben(erste).empty();
    const bk::Zusatzstand erwartet = neuer_bleibt                       ? bk::Zusatzstand::neuer
                                     : bk::zusatzangaben(erste).empty() ? bk::Zusatzstand::keiner
                                                                        : bk::Zusatzstand::uebernommen;
    pruefe(wieder.zusatz == erwartet, "der geschriebene Block passt zu seinen Zeilen");
    if (neuer_bleibt)
        pruefe(zweite.neuerer_zusatz() == erste.neuerer_zusatz(),
               "der Block der neueren Fassung bleibt, wie er war");
    // Windows-1252 text that happens to be valid UTF-8 ("Ã¤") reads back as UTF-8 ("ä").
    if (bk::abr_ist_utf8(bk::abr_kopf(erste))) return 0;
    pruefe(bk::abr_inhalt(zweite) == gespeichert, "was gelesen wurde, wird bytegleich wieder geschrieben");
    const auto vorher = feldliste(erste);
    const auto nachher = feldliste(zweite);
    pruefe(vorher.size() == nachher.size(), "gleich viele Angaben");
    for (std::size_t i = 0; i < vorher.size() && i < nachher.size(); ++i)
        pruefe(vorher[i] == nachher[i], "ein Feld kommt anders zurück", vorher[i], nachher[i]);
    return 0;
}
