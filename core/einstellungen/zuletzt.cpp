// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "einstellungen/zuletzt.hpp"

#include "einstellungen/schluessel.hpp"
#include "plattform/dateisystem.hpp"

#include <algorithm>

namespace bk {

namespace {

// Keeps a short list of paths in numbered settings values, where index 0 is "Datei1". A change
// reads the whole list, reorders it in memory and writes back the slots that differ. Files that
// are gone stay in the stored list and are left out only when the menu's offer is made.
std::string wertname(std::size_t n) {
    return schluessel::wert(schluessel::zuletzt, "Datei" + std::to_string(n + 1));
}

} // namespace

std::vector<std::string> zuletzt_lesen(Einstellungen& einstellungen) {
    std::vector<std::string> liste;
    for (std::size_t n = 0; n < zuletzt_hoechstens; ++n) {
        std::string pfad = einstellungen.reg_lesen(wertname(n));
        // Empty slots and repeats close up: A, "", A, B reads as A, B.
        if (!pfad.empty() && std::find(liste.begin(), liste.end(), pfad) == liste.end())
            liste.push_back(std::move(pfad));
    }
    return liste;
}

void zuletzt_vermerken(Einstellungen& einstellungen, std::string_view pfad) {
    if (pfad.empty()) return;
    std::vector<std::string> liste = zuletzt_lesen(einstellungen);
    std::erase(liste, pfad);
    liste.insert(liste.begin(), std::string(pfad));
    // The list may hold six paths here; the bound drops the sixth.
    for (std::size_t n = 0; n < zuletzt_hoechstens; ++n) {
        if (n < liste.size()) {
            if (einstellungen.reg_lesen(wertname(n)) != liste[n])
                einstellungen.reg_schreiben(wertname(n), liste[n], "REG_SZ");
        } else if (!einstellungen.reg_lesen(wertname(n)).empty()) {
            // Clears slots left over when gaps or repeats closed up.
            einstellungen.reg_loeschen(wertname(n));
        }
    }
}

std::vector<std::string> zuletzt_angebot(const std::vector<std::string>& liste, std::string_view letzte) {
    std::vector<std::string> angebot;
    // `letzte` takes one of the five places, which leaves four.
    const std::size_t platz = zuletzt_hoechstens - (letzte.empty() ? 0 : 1);
    for (const std::string& pfad : liste) {
        if (angebot.size() == platz) break;
        if (pfad != letzte && ExistFile(pfad)) angebot.push_back(pfad);
    }
    return angebot;
}

} // namespace bk
