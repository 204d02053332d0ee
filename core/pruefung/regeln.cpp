// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "pruefung/regeln.hpp"

#include "modell/feldtabelle.hpp"

#include <cmath>

namespace bk::pruefregeln {

bool enthaelt(std::string_view text, std::string_view wort) {
    // `ersetzen` compares without letter case, umlauts included.
    return ersetzen(text, wort, "", 1, 1, 1).size() != text.size();
}

std::string mit(std::string_view vorlage, std::string_view einsatz) {
    std::string text(vorlage);
    if (const auto p = text.find('%'); p != std::string::npos) text.replace(p, 1, einsatz);
    return text;
}

bool jenseits_jeder_groessenordnung(double wert) {
    return !std::isfinite(wert) || std::fabs(wert) >= groessenordnung;
}

// The caption of a building cost line that has an amount, or nothing.
std::optional<std::string_view> kostenzeile(const Lage& lage, int k) {
    const std::string_view text = ohne_rand(lage.text(sonstige(k)));
    if (text.empty() || lage.wert(kostenbetrag(k)) == 0) return std::nullopt;
    return text;
}

} // namespace bk::pruefregeln
