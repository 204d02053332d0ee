// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "text/profildatei.hpp"

#include "text/textregeln.hpp"

#include <algorithm>
#include <vector>

namespace bk {
namespace {

struct Zeile {
    std::size_t anfang = 0; // offset of the line in the contents
    std::size_t ende = 0;   // offset after its line break
    std::string_view text;  // without the line break
};

std::vector<Zeile> zeilen_von(std::string_view inhalt) {
    std::vector<Zeile> zeilen;
    for (std::size_t anfang = 0; anfang < inhalt.size();) {
        const std::size_t lf = inhalt.find('\n', anfang);
        const std::size_t ende = lf == std::string_view::npos ? inhalt.size() : lf + 1;
        std::string_view text = inhalt.substr(anfang, (lf == std::string_view::npos ? ende : lf) - anfang);
        if (text.ends_with('\r')) text.remove_suffix(1);
        zeilen.push_back({anfang, ende, text});
        anfang = ende;
    }
    return zeilen;
}

// The name of a section line "[name]", or nothing for any other line.
std::optional<std::string_view> abschnittsname(std::string_view zeile) {
    zeile = ohne_rand(zeile);
    const std::size_t zu = zeile.rfind(']');
    if (!zeile.starts_with('[') || zu == std::string_view::npos) return std::nullopt;
    return ohne_rand(zeile.substr(1, zu - 1));
}

struct Schluesselzeile {
    std::string_view schluessel;
    std::string_view wert; // unquoted
};

std::optional<Schluesselzeile> schluesselzeile(std::string_view zeile) {
    const std::size_t gleich = zeile.find('=');
    if (gleich == std::string_view::npos) return std::nullopt;
    const std::string_view schluessel = ohne_rand(zeile.substr(0, gleich));
    if (schluessel.empty()) return std::nullopt;
    std::string_view wert = ohne_rand(zeile.substr(gleich + 1));
    if (wert.size() >= 2 && (wert.front() == '"' || wert.front() == '\'') && wert.back() == wert.front()) {
        wert = wert.substr(1, wert.size() - 2);
    }
    return Schluesselzeile{schluessel, wert};
}

// The lines of the first section of that name, after its section line; nothing when the
// file has no such section.
struct Fundstelle {
    std::size_t kopf = 0; // index of the section line
    std::size_t ende = 0; // index after the section's last line
};

std::optional<Fundstelle> abschnitt_finden(const std::vector<Zeile>& zeilen, std::string_view abschnitt) {
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const auto name = abschnittsname(zeilen[i].text);
        if (!name || !gleich_ohne_fall(*name, abschnitt)) continue;
        std::size_t ende = i + 1;
        while (ende < zeilen.size() && !abschnittsname(zeilen[ende].text))
            ++ende;
        return Fundstelle{i, ende};
    }
    return std::nullopt;
}

std::optional<std::size_t> schluessel_finden(const std::vector<Zeile>& zeilen, Fundstelle stelle,
                                             std::string_view schluessel) {
    for (std::size_t i = stelle.kopf + 1; i < stelle.ende; ++i) {
        const auto z = schluesselzeile(zeilen[i].text);
        if (z && gleich_ohne_fall(z->schluessel, schluessel)) return i;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> profil_wert(std::string_view inhalt, std::string_view abschnitt,
                                       std::string_view schluessel) {
    const auto zeilen = zeilen_von(inhalt);
    const auto stelle = abschnitt_finden(zeilen, abschnitt);
    if (!stelle) return std::nullopt;
    const auto i = schluessel_finden(zeilen, *stelle, schluessel);
    if (!i) return std::nullopt;
    return std::string(schluesselzeile(zeilen[*i].text)->wert);
}

std::string profil_setzen(std::string_view inhalt, std::string_view abschnitt, std::string_view schluessel,
                          std::string_view wert, std::string_view zeilenende) {
    std::string einzeilig(wert);
    std::replace_if(
        einzeilig.begin(), einzeilig.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    const auto wertzeile = [&](std::string_view name) {
        return std::string(name) + "=" + einzeilig + std::string(zeilenende);
    };

    const auto zeilen = zeilen_von(inhalt);
    const auto stelle = abschnitt_finden(zeilen, abschnitt);
    std::string ergebnis(inhalt);
    // Inserts behind the line that ends at `pos`; a last line without a line break gets one first.
    const auto einfuegen = [&](std::size_t pos, const std::string& neu) {
        if (pos == ergebnis.size() && pos > 0 && ergebnis.back() != '\n') {
            // A last line ending in CR lacks only the LF; a second CR would become part of its value.
            ergebnis += ergebnis.back() == '\r' ? std::string_view("\n") : zeilenende;
            pos = ergebnis.size();
        }
        ergebnis.insert(pos, neu);
    };

    if (!stelle) {
        einfuegen(ergebnis.size(),
                  "[" + std::string(abschnitt) + "]" + std::string(zeilenende) + wertzeile(schluessel));
    } else if (const auto i = schluessel_finden(zeilen, *stelle, schluessel)) {
        const auto alt = *schluesselzeile(zeilen[*i].text);
        if (alt.wert != einzeilig) {
            ergebnis.replace(zeilen[*i].anfang, zeilen[*i].ende - zeilen[*i].anfang,
                             wertzeile(alt.schluessel));
        }
    } else {
        // A new key follows the section's last line that is not blank.
        std::size_t letzte = stelle->ende - 1;
        while (letzte > stelle->kopf && ohne_rand(zeilen[letzte].text).empty())
            --letzte;
        einfuegen(zeilen[letzte].ende, wertzeile(schluessel));
    }
    return ergebnis;
}

std::string profil_entfernen(std::string_view inhalt, std::string_view abschnitt,
                             std::string_view schluessel) {
    const auto zeilen = zeilen_von(inhalt);
    std::string ergebnis(inhalt);
    if (const auto stelle = abschnitt_finden(zeilen, abschnitt)) {
        if (const auto i = schluessel_finden(zeilen, *stelle, schluessel)) {
            const Zeile& zeile = zeilen[*i];
            ergebnis.erase(zeile.anfang, zeile.ende - zeile.anfang);
        }
    }
    return ergebnis;
}

} // namespace bk
