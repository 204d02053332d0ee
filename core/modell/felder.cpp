// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "modell/felder.hpp"

#include "modell/feldtabelle.hpp"

#include <charconv>

namespace bk {
bool gueltig(FeldId f) {
    return finde_feldart(f) != nullptr;
}

std::string_view name_text(Name n) {
    return feldname(n);
}

std::string feld_text(FeldId f) {
    return std::string(name_text(f.name)) + "(" + std::to_string(f.index) + ")";
}

std::optional<FeldId> feld_aus_text(std::string_view text) {
    const auto klammer = text.find('(');
    if (klammer == std::string_view::npos || text.size() < klammer + 3 || text.back() != ')')
        return std::nullopt;
    const std::string_view name = text.substr(0, klammer);
    const std::string_view zahl = text.substr(klammer + 1, text.size() - klammer - 2);
    int index = -1;
    const auto [rest, fehler] = std::from_chars(zahl.data(), zahl.data() + zahl.size(), index);
    if (fehler != std::errc{} || rest != zahl.data() + zahl.size() || zahl.front() == '-')
        return std::nullopt;
    const auto n = name_aus_text(name);
    if (!n || !gueltig({*n, index})) return std::nullopt;
    return FeldId{*n, index};
}

const std::vector<FeldId>& alle_felder() {
    static const std::vector<FeldId> liste = [] {
        std::vector<FeldId> l;
        for (int i = 0; i < anzahl_daten; ++i) {
            if (gueltig(daten(i))) l.push_back(daten(i));
        }
        for (int k = 0; k < anzahl_sonstige; ++k)
            l.push_back(sonstige(k));
        for (int blatt = 0; blatt < anzahl_blaetter; ++blatt) {
            for (int n = 0; n < anzahl_blattfelder; ++n)
                l.push_back({blattfeld(n), blatt});
        }
        return l;
    }();
    return liste;
}

} // namespace bk
