// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "seiten/vorlage.hpp"

#include "plattform/dateisystem.hpp"
#include "plattform/handbuch.hpp"
#include "text/textregeln.hpp"
#include "text/zeichensatz.hpp"

#include <algorithm>

namespace bk {
namespace {

// Turns a template's text into named blocks of joined paragraphs, and later puts values into them.
// `vorlage_laden` takes the first file there is and hands its bytes to `vorlage_lesen`, which
// checks each text line with `platzhalterfehler` before adding it to a block and looks for missing
// blocks at the end. The first error ends the reading, and the result then has a message but no
// template. `einsetzen` works on one block at a time and needs no earlier check.
std::string zeilenfehler(int nummer, std::string_view was) {
    return "Zeile " + std::to_string(nummer) + ": " + std::string(was);
}

// The first placeholder of a line that is not one: a name in braces that no value has, or a brace
// without its partner ("{zeitraum", "{{iban}}"); empty when every one is known.
std::string platzhalterfehler(std::string_view zeile, int nummer) {
    std::size_t pos = 0;
    while ((pos = zeile.find_first_of("{}", pos)) != std::string_view::npos) {
        const std::size_t zu = zeile.find_first_of("{}", pos + 1);
        // Braces must alternate: in "{{iban}}" the brace after the first is another "{", in
        // "{zeitraum" there is none, and in "betrag}" the first one found already closes.
        if (zeile[pos] == '}' || zu == std::string_view::npos || zeile[zu] == '{') {
            // The text as it stands, to the next blank, so that the user finds it.
            const std::size_t anfang = zeile[pos] == '}' ? zeile.rfind(' ', pos) + 1 : pos;
            // Without a blank after the brace the excerpt runs to the end of the line. Without one
            // before a stray "}", `rfind` gives npos, and npos + 1 wraps to 0, the start of the
            // line.
            const std::size_t ende = std::min(zeile.find(' ', pos), zeile.size());
            return zeilenfehler(nummer, "„" + std::string(zeile.substr(anfang, ende - anfang)) +
                                            "“ ist kein Platzhalter; einer steht in einfachen "
                                            "geschweiften Klammern, etwa {betrag}.");
        }
        // The name is compared exactly, so "{Betrag}", "{ betrag }" and "{}" are all unknown.
        const std::string_view name = zeile.substr(pos + 1, zu - pos - 1);
        if (std::find(std::begin(vorlagenplatzhalter), std::end(vorlagenplatzhalter), name) ==
            std::end(vorlagenplatzhalter)) {
            std::string bekannt;
            for (std::string_view p : vorlagenplatzhalter)
                bekannt += (bekannt.empty() ? "{" : ", {") + std::string(p) + "}";
            return zeilenfehler(nummer, "unbekannter Platzhalter „" +
                                            std::string(zeile.substr(pos, zu - pos + 1)) +
                                            "“ (bekannt sind " + bekannt + ").");
        }
        pos = zu + 1;
    }
    return {};
}

// The limit is spelled out in the message, so it has to be changed together with
// `vorlage_hoechstgroesse`.
std::string zu_gross(std::uintmax_t groesse) {
    return "Sie ist " + std::to_string(groesse) +
           " Bytes groß; eine Vorlage darf höchstens 64 KiB (65536 Bytes) groß sein.";
}

} // namespace

Vorlagenergebnis vorlage_lesen(std::string_view roh) {
    if (roh.size() > vorlage_hoechstgroesse) return {std::nullopt, zu_gross(roh.size())};
    // Windows editors save "Unicode" as UTF-16 and put a mark before UTF-8.
    const std::optional<std::string> utf16 = utf16_nach_utf8(roh);
    // `text` may point into `utf16`, which therefore has to live as long as the loop below.
    std::string_view text = utf16 ? std::string_view(*utf16) : roh;
    // Left in place, the mark would stand before the first "[" and that line would not be taken
    // for a block's name.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    Briefvorlage v;
    // The pointer stays valid while more blocks are added, because a std::map does not move its
    // elements.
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
        // Skipped before the test for an empty line, so a comment between two lines does not split
        // their paragraph.
        if (!rein.empty() && rein.front() == '#') continue;
        if (rein.size() > 2 && rein.front() == '[' && rein.back() == ']') {
            // A name that comes twice starts afresh: the later block replaces the earlier one.
            block = &v.bloecke[std::string(rein.substr(1, rein.size() - 2))];
            block->clear();
            absatz_neu = false;
            continue;
        }
        if (rein.empty()) {
            // Only noted here and used by the next text line, so several empty lines count as one
            // and those at a block's start or end leave no trace.
            absatz_neu = block && !block->empty();
            continue;
        }
        if (!block)
            return {std::nullopt, "Zeile " + std::to_string(nummer) + " steht vor dem ersten Baustein."};
        if (std::string fehler = platzhalterfehler(rein, nummer); !fehler.empty())
            return {std::nullopt, fehler};
        // The lines "a", "b", "", "c" become "a b\nc".
        if (!block->empty()) block->append(absatz_neu ? "\n" : " ");
        block->append(rein);
        absatz_neu = false;
    }
    // Only presence counts: a block with a name but no text passes.
    for (std::string_view name : vorlagenbloecke) {
        if (v.bloecke.find(name) == v.bloecke.end())
            return {std::nullopt, "Der Baustein [" + std::string(name) + "] fehlt."};
    }
    return {std::move(v), {}};
}

Vorlagenergebnis vorlage_laden(const Umgebung& umgebung) {
    std::string gesucht;
    for (const std::filesystem::path& ort : vorlagen_orte(umgebung)) {
        // Only a missing file leads on to the next place; one that is unreadable or faulty ends
        // the search with its error.
        if (!ExistFile(ort)) {
            gesucht += (gesucht.empty() ? "" : ", ") + ort.string();
            continue;
        }
        std::error_code groesse_fehlt;
        const std::uintmax_t groesse = std::filesystem::file_size(ort, groesse_fehlt);
        // A huge file is not even read: its size alone refuses it.
        if (!groesse_fehlt && groesse > vorlage_hoechstgroesse)
            return {std::nullopt, "Die Vorlage " + ort.string() + " ist fehlerhaft: " + zu_gross(groesse)};
        const auto text = datei_lesen(ort);
        if (!text) return {std::nullopt, "Die Vorlage " + ort.string() + " kann nicht gelesen werden."};
        Vorlagenergebnis e = vorlage_lesen(*text);
        if (!e.vorlage) e.fehler = "Die Vorlage " + ort.string() + " ist fehlerhaft: " + e.fehler;
        return e;
    }
    return {std::nullopt, "Keine Vorlage für das Anschreiben gefunden (gesucht: " + gesucht + ")."};
}

// Values are copied in without being searched again, so braces inside a value stay as they are.
std::string einsetzen(std::string_view block, const std::map<std::string, std::string, std::less<>>& werte) {
    std::string aus;
    while (!block.empty()) {
        const std::size_t auf = block.find('{');
        // With no "{" left, `zu` becomes npos as well, so one test ends the loop both for that and
        // for a "{" that is never closed.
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
