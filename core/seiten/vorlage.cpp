// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "seiten/vorlage.hpp"

#include "plattform/dateisystem.hpp"
#include "plattform/handbuch.hpp"
#include "text/textregeln.hpp"

namespace bk {

Vorlagenergebnis vorlage_lesen(std::string_view text) {
    Briefvorlage v;
    std::string* block = nullptr;
    bool absatz_neu = false;
    int nummer = 0;
    while (!text.empty()) {
        ++nummer;
        const std::size_t ende = text.find('\n');
        std::string_view zeile = text.substr(0, ende);
        text.remove_prefix(ende == std::string_view::npos ? text.size() : ende + 1);
        if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
        const std::string_view rein = ohne_rand(zeile);
        if (!rein.empty() && rein.front() == '#') continue;
        if (rein.size() > 2 && rein.front() == '[' && rein.back() == ']') {
            block = &v.bloecke[std::string(rein.substr(1, rein.size() - 2))];
            block->clear();
            absatz_neu = false;
            continue;
        }
        if (rein.empty()) {
            absatz_neu = block && !block->empty();
            continue;
        }
        if (!block)
            return {std::nullopt, "Zeile " + std::to_string(nummer) + " steht vor dem ersten Baustein."};
        if (!block->empty()) block->append(absatz_neu ? "\n" : " ");
        block->append(rein);
        absatz_neu = false;
    }
    for (std::string_view name : vorlagenbloecke) {
        if (v.bloecke.find(name) == v.bloecke.end())
            return {std::nullopt, "Der Baustein [" + std::string(name) + "] fehlt."};
    }
    return {std::move(v), {}};
}

Vorlagenergebnis vorlage_laden(const Umgebung& umgebung) {
    std::string gesucht;
    for (const std::filesystem::path& ort : vorlagen_orte(umgebung)) {
        if (!ExistFile(ort)) {
            gesucht += (gesucht.empty() ? "" : ", ") + ort.string();
            continue;
        }
        const auto text = datei_lesen(ort);
        if (!text) return {std::nullopt, "Die Vorlage " + ort.string() + " kann nicht gelesen werden."};
        Vorlagenergebnis e = vorlage_lesen(*text);
        if (!e.vorlage) e.fehler = "Die Vorlage " + ort.string() + " ist fehlerhaft: " + e.fehler;
        return e;
    }
    return {std::nullopt, "Keine Vorlage für das Anschreiben gefunden (gesucht: " + gesucht + ")."};
}

std::string einsetzen(std::string_view block, const std::map<std::string, std::string, std::less<>>& werte) {
    std::string aus;
    while (!block.empty()) {
        const std::size_t auf = block.find('{');
        const std::size_t zu = auf == std::string_view::npos ? auf : block.find('}', auf);
        if (zu == std::string_view::npos) break;
        aus.append(block.substr(0, auf));
        const auto wert = werte.find(block.substr(auf + 1, zu - auf - 1));
        if (wert != werte.end()) {
            aus.append(wert->second);
        } else {
            aus.append(block.substr(auf, zu - auf + 1));
        }
        block.remove_prefix(zu + 1);
    }
    aus.append(block);
    return aus;
}

} // namespace bk
