// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// The settlement file: any bytes are loaded; what was accepted is saved and loaded again.
#include "files/abrdatei.hpp"

#include "pruefen.hpp"

#include <string>
#include <vector>

namespace {

using bk::fuzz::pruefe;

std::vector<std::string> feldliste(const bk::Arbeitsmappe& mappe) {
    std::vector<std::string> liste;
    for (const bk::FeldId f : bk::alle_felder())
        liste.push_back(mappe.lesen(f));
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
    if (bk::abr_laden_aus(erste, bytes).fehler) {
        bk::Arbeitsmappe mappe = gefuellte_mappe();
        pruefe(bk::abr_laden_aus(mappe, bytes).fehler.has_value(),
               "eine abgewiesene Datei bleibt abgewiesen");
        pruefe(feldliste(mappe) == feldliste(gefuellte_mappe()), "eine abgewiesene Datei ändert kein Feld");
        return 0;
    }

    // What we write, we read back.
    const std::string gespeichert = bk::abr_inhalt(erste);
    bk::Arbeitsmappe zweite;
    pruefe(!bk::abr_laden_aus(zweite, gespeichert).fehler, "die gespeicherte Datei wird angenommen");
    // Windows-1252 text that happens to be valid UTF-8 ("Ã¤") reads back as UTF-8 ("ä").
    if (bk::abr_ist_utf8(gespeichert)) return 0;
    const auto vorher = feldliste(erste);
    const auto nachher = feldliste(zweite);
    for (std::size_t i = 0; i < vorher.size(); ++i) {
        pruefe(vorher[i] == nachher[i], bk::feld_text(bk::alle_felder()[i]).c_str(), vorher[i], nachher[i]);
    }
    return 0;
}
