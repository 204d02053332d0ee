// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "workbook/mietzeit.hpp"

#include "numeric/dezimal.hpp"

#include <algorithm>
#include <cstdint>

namespace bk {
namespace {

const std::string& feld(const Arbeitsmappe& mappe, Name n, int blatt) {
    return mappe.lesen({n, blatt});
}

} // namespace

bool monate_berechnet(const Arbeitsmappe& mappe, int blatt) {
    return !feld(mappe, Name::einzug, blatt).empty() || !feld(mappe, Name::auszug, blatt).empty();
}

Mietzeitangabe mietzeit(const Arbeitsmappe& mappe, int blatt) {
    Mietzeitangabe a;
    a.datiert = monate_berechnet(mappe, blatt);
    if (!a.datiert) return a;
    const FeldId ein{Name::einzug, blatt};
    const FeldId aus{Name::auszug, blatt};
    const std::string& eintext = mappe.lesen(ein);
    const std::string& austext = mappe.lesen(aus);
    const auto fehler = [&](std::string text, std::vector<FeldId> felder) {
        a.fehler = std::move(text);
        a.fehlerfelder = std::move(felder);
        return a;
    };
    const auto zeitraum = zeitraum_lesen(mappe.lesen(daten(16)));
    std::vector<FeldId> gesetzt;
    if (!eintext.empty()) gesetzt.push_back(ein);
    if (!austext.empty()) gesetzt.push_back(aus);
    if (!zeitraum) {
        gesetzt.push_back(daten(16));
        return fehler("Der Zeitraum ist nicht lesbar; er muss „TT.MM.JJJJ - TT.MM.JJJJ“ lauten.", gesetzt);
    }
    const auto datum = [&](const std::string& text, FeldId f, Datum leer) -> std::optional<Datum> {
        if (text.empty()) return leer;
        const auto d = datum_lesen(text);
        if (!d) {
            fehler("Kein Datum: „" + text + "“; bitte TT.MM.JJJJ.", {f});
        } else if (*d < zeitraum->von || *d > zeitraum->bis) {
            fehler("Das Datum liegt nicht im Zeitraum " + zeitraum_text(*zeitraum) + ".", {f});
            return std::nullopt;
        }
        return d;
    };
    const auto von = datum(eintext, ein, zeitraum->von);
    if (!von) return a;
    const auto bis = datum(austext, aus, zeitraum->bis);
    if (!bis) return a;
    if (*bis < *von) return fehler("Der Auszug liegt vor dem Einzug.", gesetzt);
    a.zeit = Mietzeit{*zeitraum, {*von, *bis}};
    return a;
}

std::string monate_text(long tage, long zeitraum_tage) {
    // In whole millionths, so the sixth decimal is rounded exactly.
    const std::int64_t zaehler = std::int64_t{12} * tage * 1000000;
    const std::int64_t millionstel = (2 * zaehler + zeitraum_tage) / (2 * std::int64_t{zeitraum_tage});
    std::string nachkomma = std::to_string(millionstel % 1000000);
    nachkomma.insert(0, 6 - nachkomma.size(), '0');
    return std::to_string(millionstel / 1000000) + "," + nachkomma;
}

std::string feldfehler(const Arbeitsmappe& mappe, FeldId f) {
    if (f.name == Name::einzug || f.name == Name::auszug) {
        const Mietzeitangabe a = mietzeit(mappe, f.index);
        if (std::find(a.fehlerfelder.begin(), a.fehlerfelder.end(), f) != a.fehlerfelder.end())
            return a.fehler;
        return {};
    }
    if (f == daten(16)) {
        for (int k = 0; k <= letzter_tab; ++k) {
            if (monate_berechnet(mappe, k) && !zeitraum_lesen(mappe.lesen(daten(16))))
                return mietzeit(mappe, k).fehler;
        }
    }
    return {};
}

Leerstand leerstand(const Arbeitsmappe& mappe) {
    Leerstand l;
    const auto zeitraum = zeitraum_lesen(mappe.lesen(daten(16)));
    if (!zeitraum) {
        l.fehler = "Der Zeitraum ist nicht lesbar; er muss „TT.MM.JJJJ - TT.MM.JJJJ“ lauten.";
        return l;
    }
    std::vector<std::string> erledigt;
    for (int k = 0; k <= letzter_tab; ++k) {
        const std::string& bez = feld(mappe, Name::Bez, k);
        if (bez.empty() || std::find(erledigt.begin(), erledigt.end(), bez) != erledigt.end()) continue;
        erledigt.push_back(bez);
        Wohnungsleerstand w{bez, {}, {}};
        // The tenancies of the flat, in the order of their start.
        std::vector<std::pair<Zeitraum, int>> mieten;
        for (int b = k; b <= letzter_tab; ++b) {
            if (feld(mappe, Name::Bez, b) != bez) continue;
            const Mietzeitangabe a = mietzeit(mappe, b);
            if (!a.fehler.empty()) {
                w.fehler = mappe.tab_titel(b) + ": " + a.fehler;
                break;
            }
            if (a.zeit) {
                mieten.emplace_back(a.zeit->miete, b);
            } else if (!feld(mappe, Name::mieter1, b).empty()) {
                mieten.emplace_back(*zeitraum, b);
            }
        }
        std::sort(mieten.begin(), mieten.end(),
                  [](const auto& x, const auto& y) { return x.first.von < y.first.von; });
        long frei_ab = tagnummer(zeitraum->von);
        for (std::size_t n = 0; w.fehler.empty() && n < mieten.size(); ++n) {
            const auto& [miete, b] = mieten[n];
            if (n > 0 && tagnummer(miete.von) <= tagnummer(mieten[n - 1].first.bis)) {
                w.fehler = "Die Mietzeiten von „" + mappe.tab_titel(mieten[n - 1].second) + "“ und „" +
                           mappe.tab_titel(b) + "“ überschneiden sich.";
                break;
            }
            if (tagnummer(miete.von) > frei_ab)
                w.luecken.push_back(
                    {{aus_tagnummer(frei_ab), aus_tagnummer(tagnummer(miete.von) - 1)}, 0, {}});
            frei_ab = std::max(frei_ab, tagnummer(miete.bis) + 1);
        }
        if (w.fehler.empty() && frei_ab <= tagnummer(zeitraum->bis))
            w.luecken.push_back({{aus_tagnummer(frei_ab), zeitraum->bis}, 0, {}});
        if (!w.fehler.empty()) w.luecken.clear();
        for (Leerzeit& z : w.luecken) {
            z.tage = z.zeit.tage();
            z.betrag = multiplizieren(feld(mappe, Name::Anteil, k), monate_text(z.tage, zeitraum->tage()));
        }
        if (!w.fehler.empty() || !w.luecken.empty()) l.wohnungen.push_back(std::move(w));
    }
    return l;
}

std::string leerstand_text(const Leerstand& l) {
    if (!l.fehler.empty()) return l.fehler + "\n";
    std::string text;
    for (const Wohnungsleerstand& w : l.wohnungen) {
        if (!w.fehler.empty()) text += w.wohnung + ": " + w.fehler + "\n";
        for (const Leerzeit& z : w.luecken) {
            text += w.wohnung + ": " + zeitraum_text(z.zeit) + ", " + std::to_string(z.tage) +
                    (z.tage == 1 ? " Tag, " : " Tage, ") + z.betrag + " €\n";
        }
    }
    return text.empty() ? "Kein Leerstand.\n" : text;
}

} // namespace bk
