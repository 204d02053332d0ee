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
    // A negative index cannot be split into two parts, so it is written as it stands in the form
    // with one number.
    if (zwei_indizes(f.name) && f.index >= 0) {
        return std::string(name_text(f.name)) + "(" + std::to_string(erster_teil(f)) + "," +
               std::to_string(zweiter_teil(f)) + ")";
    }
    return std::string(name_text(f.name)) + "(" + std::to_string(f.index) + ")";
}

namespace {

// A non-negative whole number, the whole text.
std::optional<int> index_lesen(std::string_view zahl) {
    int index = -1;
    // `from_chars` would accept a minus sign, so signs are refused first. Comparing `rest` with
    // the end refuses trailing characters as in "3x", and a number too large for int comes back as
    // an error.
    if (zahl.empty() || zahl.front() == '-' || zahl.front() == '+') return std::nullopt;
    const auto [rest, fehler] = std::from_chars(zahl.data(), zahl.data() + zahl.size(), index);
    if (fehler != std::errc{} || rest != zahl.data() + zahl.size()) return std::nullopt;
    return index;
}

} // namespace

std::optional<FeldId> feld_aus_text(std::string_view text) {
    const auto klammer = text.find('(');
    // At least one character has to stand between the brackets, and the closing one must end the
    // text.
    if (klammer == std::string_view::npos || text.size() < klammer + 3 || text.back() != ')')
        return std::nullopt;
    const std::string_view name = text.substr(0, klammer);
    const std::string_view zahlen = text.substr(klammer + 1, text.size() - klammer - 2);
    const auto n = name_aus_text(name);
    if (!n) return std::nullopt;
    const auto komma = zahlen.find(',');
    // The comma must be there exactly when the name takes two indices.
    if (zwei_indizes(*n) != (komma != std::string_view::npos)) return std::nullopt;
    int index = 0;
    if (komma == std::string_view::npos) {
        const auto i = index_lesen(zahlen);
        if (!i) return std::nullopt;
        index = *i;
    } else {
        const auto a = index_lesen(zahlen.substr(0, komma));
        const auto b = index_lesen(zahlen.substr(komma + 1));
        // Both parts are checked against their limits before `feld2` joins them into one index.
        if (!a || !b || *b >= zweite_grenze(*n) || *a >= zweiter_index) return std::nullopt;
        index = feld2(*n, *a, *b).index;
    }
    // A well-formed text can still name a field that the table does not have.
    if (!gueltig({*n, index})) return std::nullopt;
    return FeldId{*n, index};
}

// The list is built once, on the first call, and shared afterwards: the `daten` fields, then
// `sonstige`, then sheet by sheet.
const std::vector<FeldId>& alle_felder() {
    static const std::vector<FeldId> liste = [] {
        std::vector<FeldId> l;
        for (int i = 0; i < anzahl_daten; ++i) {
            // Numbers in the `daten` range without a field are skipped.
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
