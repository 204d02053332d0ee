// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "settings/einstellungsspeicher.hpp"

#include "platform/dateisystem.hpp"
#include "text/textregeln.hpp"
#include "text/zeichensatz.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

namespace bk {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kopfzeile = "Windows Registry Editor Version 5.00";
constexpr std::string_view wurzel = "HKEY_CURRENT_USER";

// ---- The store as the program sees it ----

enum class Art { Wert, Standardwert, Kommentar };

struct Eintrag {
    Art art = Art::Wert;
    std::string name;  // value name, unescaped; empty for the default value and comments
    std::string daten; // the text after "=" as it stands in the file; a comment's whole line
};

struct Schluessel {
    std::string pfad;
    std::vector<Eintrag> eintraege;
};

struct Speicher {
    std::vector<std::string> vorspann; // comment lines before the first key
    std::vector<Schluessel> schluessel;
    bool beschaedigt = false; // writing it back would lose lines of the file
};

std::vector<Schluessel>::iterator finde(Speicher& s, std::string_view pfad) {
    return std::find_if(s.schluessel.begin(), s.schluessel.end(),
                        [&](const Schluessel& k) { return gleich_ohne_fall(k.pfad, pfad); });
}

bool gleicher_eintrag(const Eintrag& e, Art art, std::string_view name) {
    return e.art == art && (art != Art::Wert || gleich_ohne_fall(e.name, name));
}

// A later value of the same name replaces the earlier one, as importing the file would.
void eintrag_setzen(Schluessel& k, Eintrag neu) {
    if (neu.art != Art::Kommentar) {
        for (Eintrag& e : k.eintraege) {
            if (gleicher_eintrag(e, neu.art, neu.name)) {
                e.daten = std::move(neu.daten);
                return;
            }
        }
    }
    k.eintraege.push_back(std::move(neu));
}

// Makes sure the key and every key above it (below the root) has its own section.
Schluessel& schluessel_anlegen(Speicher& s, std::string_view pfad) {
    for (std::size_t trenner = pfad.find('\\', pfad.find('\\') + 1);;
         trenner = pfad.find('\\', trenner + 1)) {
        const std::string_view teil = pfad.substr(0, trenner);
        if (finde(s, teil) == s.schluessel.end()) s.schluessel.push_back({std::string(teil), {}});
        if (trenner == std::string_view::npos) return *finde(s, pfad);
    }
}

bool hat_unterschluessel(const Speicher& s, std::string_view pfad) {
    return std::any_of(s.schluessel.begin(), s.schluessel.end(), [&](const Schluessel& k) {
        return k.pfad.size() > pfad.size() + 1 && k.pfad[pfad.size()] == '\\' &&
               gleich_ohne_fall(std::string_view(k.pfad).substr(0, pfad.size()), pfad);
    });
}

// ---- Reading the file ----

struct Zitat {
    std::string inhalt;
    std::string_view rest; // what follows the closing quote
};

// A quoted text at the start of `text`, with \\ and \" unescaped; nothing when unterminated.
std::optional<Zitat> zitat_lesen(std::string_view text) {
    std::string inhalt;
    for (std::size_t i = 1; i < text.size(); ++i) {
        char c = text[i];
        if (c == '"') return Zitat{std::move(inhalt), text.substr(i + 1)};
        if (c == '\\' && i + 1 < text.size() && (text[i + 1] == '\\' || text[i + 1] == '"')) c = text[++i];
        inhalt.push_back(c);
    }
    return std::nullopt;
}

std::string maskiert(std::string_view text) {
    std::string ergebnis;
    for (const char c : text) {
        if (c == '\\' || c == '"') ergebnis.push_back('\\');
        ergebnis.push_back(c);
    }
    return ergebnis;
}

// What a line of the store may not hold: control characters other than the tab, and bytes
// that are no UTF-8 (`naechstes_zeichen` gives U+FFFD for them, but the character itself is fine).
enum class Zeichen { lesbar, steuerzeichen, kein_utf8 };

Zeichen zeichen_art(std::string_view text, std::size_t anfang, std::size_t ende, char32_t c) {
    if (c < 0x20 && c != U'\t') return Zeichen::steuerzeichen;
    if (c == 0xFFFD && text.substr(anfang, ende - anfang) != "\xEF\xBF\xBD") return Zeichen::kein_utf8;
    return Zeichen::lesbar;
}

bool lesbare_zeile(std::string_view zeile) {
    for (std::size_t pos = 0; pos < zeile.size();) {
        const std::size_t anfang = pos;
        const char32_t c = naechstes_zeichen(zeile, pos);
        if (zeichen_art(zeile, anfang, pos, c) != Zeichen::lesbar) return false;
    }
    return true;
}

// A text as a line of the store can hold it: control characters (line breaks among them)
// become blanks and bytes that are no UTF-8 become "?". Without this a value would make
// its own line unreadable, and it would be lost with the next write.
std::string lesbar_gemacht(std::string_view text) {
    std::string ergebnis;
    ergebnis.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t anfang = pos;
        const char32_t c = naechstes_zeichen(text, pos);
        switch (zeichen_art(text, anfang, pos, c)) {
        case Zeichen::lesbar:
            ergebnis.append(text.substr(anfang, pos - anfang));
            break;
        case Zeichen::steuerzeichen:
            ergebnis.push_back(' ');
            break;
        case Zeichen::kein_utf8:
            ergebnis.push_back('?');
            break;
        }
    }
    return ergebnis;
}

// `@=data` or `"name"=data`.
std::optional<Eintrag> wertzeile(std::string_view zeile) {
    Eintrag e;
    std::string_view rest;
    if (zeile.front() == '@') {
        e.art = Art::Standardwert;
        rest = zeile.substr(1);
    } else if (zeile.front() == '"') {
        auto zitat = zitat_lesen(zeile);
        if (!zitat) return std::nullopt;
        e.name = std::move(zitat->inhalt);
        rest = zitat->rest;
    } else {
        return std::nullopt;
    }
    rest = ohne_rand(rest);
    if (!rest.starts_with('=')) return std::nullopt;
    rest = ohne_rand(rest.substr(1));
    // "-" marks a deletion in import files; the store holds no such lines.
    if (rest.empty() || rest == "-") return std::nullopt;
    e.daten = rest;
    return e;
}

std::vector<std::string_view> zeilen_von(std::string_view text) {
    std::vector<std::string_view> zeilen;
    while (!text.empty()) {
        const std::size_t ende = text.find('\n');
        std::string_view zeile = text.substr(0, ende);
        if (zeile.ends_with('\r')) zeile.remove_suffix(1);
        zeilen.push_back(zeile);
        if (ende == std::string_view::npos) break;
        text.remove_prefix(ende + 1);
    }
    return zeilen;
}

Speicher parsen(std::string_view text) {
    Speicher s;
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    const auto zeilen = zeilen_von(text);
    std::optional<std::size_t> aktuell; // index of the key the value lines belong to
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const std::string_view kern = ohne_rand(zeilen[i]);
        if (kern.empty() || (i == 0 && kern == kopfzeile)) continue;
        const bool lesbar = lesbare_zeile(kern);
        if (lesbar && kern.front() == ';') {
            if (aktuell) {
                s.schluessel[*aktuell].eintraege.push_back({Art::Kommentar, {}, std::string(kern)});
            } else {
                s.vorspann.emplace_back(kern);
            }
            continue;
        }
        if (kern.front() == '[') {
            // Values after a section line that cannot be read must not land in the key before it.
            aktuell.reset();
            if (lesbar && kern.size() > 2 && kern.back() == ']' && kern[1] != '-') {
                const std::string_view pfad = kern.substr(1, kern.size() - 2);
                auto k = finde(s, pfad);
                if (k == s.schluessel.end()) {
                    s.schluessel.push_back({std::string(pfad), {}});
                    k = std::prev(s.schluessel.end());
                }
                aktuell = static_cast<std::size_t>(k - s.schluessel.begin());
            } else {
                s.beschaedigt = true;
            }
            continue;
        }
        auto eintrag = lesbar ? wertzeile(kern) : std::nullopt;
        if (!eintrag || !aktuell) {
            s.beschaedigt = true;
            continue;
        }
        // Binary data (hex:...) may go on over several lines, each but the last ending in "\".
        const auto geht_weiter = [&] {
            return !eintrag->daten.starts_with('"') && eintrag->daten.ends_with('\\');
        };
        while (geht_weiter() && i + 1 < zeilen.size()) {
            eintrag->daten += '\n';
            eintrag->daten += zeilen[++i];
        }
        // Cut off by the end of the file: written back, it would swallow the line after it.
        if (geht_weiter()) {
            s.beschaedigt = true;
            continue;
        }
        eintrag_setzen(s.schluessel[*aktuell], std::move(*eintrag));
    }
    return s;
}

// The text of a value: a string as stored, a DWORD as its decimal digits, anything else "".
std::string als_text(std::string_view daten) {
    if (daten.starts_with('"')) {
        auto zitat = zitat_lesen(daten);
        return zitat && ohne_rand(zitat->rest).empty() ? std::move(zitat->inhalt) : std::string();
    }
    constexpr std::string_view dword = "dword:";
    if (daten.size() > dword.size() && gleich_ohne_fall(daten.substr(0, dword.size()), dword)) {
        const std::string_view ziffern = daten.substr(dword.size());
        std::uint32_t zahl = 0;
        const auto [ende, fehler] =
            std::from_chars(ziffern.data(), ziffern.data() + ziffern.size(), zahl, 16);
        if (ziffern.size() <= 8 && fehler == std::errc() && ende == ziffern.data() + ziffern.size()) {
            return std::to_string(zahl);
        }
    }
    return {};
}

// ---- Writing the file ----

std::string text_von(const Speicher& s) {
    std::string text = std::string(kopfzeile) + "\n\n";
    for (const auto& zeile : s.vorspann)
        text += zeile + "\n";
    if (!s.vorspann.empty()) text += "\n";
    for (const auto& k : s.schluessel) {
        text += "[" + k.pfad + "]\n";
        for (const auto& e : k.eintraege) {
            switch (e.art) {
            case Art::Kommentar:
                text += e.daten;
                break;
            case Art::Standardwert:
                text += "@=" + e.daten;
                break;
            case Art::Wert:
                text += "\"" + maskiert(e.name) + "\"=" + e.daten;
                break;
            }
            text += "\n";
        }
        text += "\n";
    }
    return text;
}

// The data text for a value to be written, or nothing for an unknown type or a bad number.
std::optional<std::string> daten_fuer(std::string_view wert, std::string_view typ) {
    if (gleich_ohne_fall(typ, "REG_SZ")) return "\"" + maskiert(lesbar_gemacht(wert)) + "\"";
    if (gleich_ohne_fall(typ, "REG_DWORD")) {
        std::uint32_t zahl = 0;
        const auto [ende, fehler] = std::from_chars(wert.data(), wert.data() + wert.size(), zahl);
        if (wert.empty() || fehler != std::errc() || ende != wert.data() + wert.size()) return std::nullopt;
        std::string hex(8, '0');
        for (auto stelle = hex.rbegin(); stelle != hex.rend(); ++stelle, zahl >>= 4) {
            *stelle = "0123456789abcdef"[zahl & 0xF];
        }
        return "dword:" + hex;
    }
    return std::nullopt;
}

// ---- Paths ----

struct Adresse {
    std::string schluessel;          // with the root spelled out
    std::optional<std::string> wert; // nothing: the key's default value, or the key itself
};

// A path below HKEY_CURRENT_USER with at least one key under the root, and no empty or
// multi-line names; nothing otherwise.
std::optional<Adresse> adresse_von(std::string_view pfad) {
    std::vector<std::string_view> teile;
    for (std::size_t anfang = 0;;) {
        const std::size_t ende = pfad.find('\\', anfang);
        teile.push_back(pfad.substr(anfang, ende - anfang));
        if (ende == std::string_view::npos) break;
        anfang = ende + 1;
    }
    const bool nennt_schluessel = teile.back().empty();
    if (nennt_schluessel) teile.pop_back();
    if (teile.size() < (nennt_schluessel ? 2U : 3U)) return std::nullopt;
    if (!gleich_ohne_fall(teile.front(), wurzel) && !gleich_ohne_fall(teile.front(), "HKCU"))
        return std::nullopt;
    const bool ungueltig = std::any_of(teile.begin(), teile.end(), [](std::string_view t) {
        return t.empty() || t.find_first_of("\r\n") != std::string_view::npos;
    });
    if (ungueltig) return std::nullopt;

    Adresse a{std::string(wurzel), std::nullopt};
    const std::size_t schluesselteile = nennt_schluessel ? teile.size() : teile.size() - 1;
    for (std::size_t i = 1; i < schluesselteile; ++i)
        (a.schluessel += '\\') += teile[i];
    if (!nennt_schluessel) a.wert = std::string(teile.back());
    return a;
}

// ---- The file ----

struct Stand {
    std::string bytes;
    Speicher speicher;
    bool vorhanden = false;
};

// The store as it is on disk; nothing when a file is there but cannot be read (or is a
// folder), so that nobody writes over what could not be read.
std::optional<Stand> laden(const fs::path& datei) {
    std::error_code fehler;
    if (fs::status(datei, fehler).type() == fs::file_type::not_found) return Stand{};
    auto bytes = datei_lesen(datei);
    if (!bytes) return std::nullopt;
    Stand stand{std::move(*bytes), {}, true};
    stand.speicher = parsen(stand.bytes);
    return stand;
}

// Reads the store, applies `aenderung` and writes the result back, unless the change
// failed or left the file as it was.
template <typename Aenderung> bool aendern(const fs::path& datei, Aenderung&& aenderung) {
    std::error_code fehler;
    fs::create_directories(datei.parent_path(), fehler);
    // Another running copy of the program changes the store in between otherwise, and
    // one of the two changes would be lost.
    const Dateisperre sperre(datei);
    auto stand = laden(datei);
    if (!stand || !aenderung(stand->speicher)) return false;
    const std::string neu = text_von(stand->speicher);
    if (stand->vorhanden && neu == stand->bytes) return true;

    if (stand->speicher.beschaedigt) {
        fs::path sicherung = datei;
        sicherung += ".bak";
        if (atomar_schreiben(sicherung, stand->bytes, Neue_datei::privat)) return false;
    }
    // The store holds the landlord's bank details.
    return !atomar_schreiben(datei, neu, Neue_datei::privat);
}

} // namespace

Einstellungsspeicher::Einstellungsspeicher(fs::path datei) : datei_(std::move(datei)) {}

std::string Einstellungsspeicher::reg_lesen(std::string_view pfad) {
    const auto adresse = adresse_von(pfad);
    if (!adresse) return {};
    auto stand = laden(datei_);
    if (!stand) return {};
    const auto k = finde(stand->speicher, adresse->schluessel);
    if (k == stand->speicher.schluessel.end()) return {};
    const Art art = adresse->wert ? Art::Wert : Art::Standardwert;
    for (const Eintrag& e : k->eintraege) {
        if (gleicher_eintrag(e, art, adresse->wert.value_or(""))) return als_text(e.daten);
    }
    return {};
}

bool Einstellungsspeicher::reg_schreiben(std::string_view pfad, std::string_view wert, std::string_view typ) {
    const auto adresse = adresse_von(pfad);
    auto daten = daten_fuer(wert, typ);
    if (!adresse || !daten) return false;
    return aendern(datei_, [&](Speicher& s) {
        const Art art = adresse->wert ? Art::Wert : Art::Standardwert;
        eintrag_setzen(schluessel_anlegen(s, adresse->schluessel), {art, adresse->wert.value_or(""), *daten});
        return true;
    });
}

bool Einstellungsspeicher::reg_loeschen(std::string_view pfad) {
    const auto adresse = adresse_von(pfad);
    if (!adresse) return false;
    return aendern(datei_, [&](Speicher& s) {
        const auto k = finde(s, adresse->schluessel);
        if (k == s.schluessel.end()) return false;
        if (!adresse->wert) {
            if (hat_unterschluessel(s, k->pfad)) return false;
            s.schluessel.erase(k);
            // The keys above stay, also where the file only implied them.
            const auto trenner = adresse->schluessel.rfind('\\');
            if (trenner != std::string::npos && trenner > wurzel.size()) {
                schluessel_anlegen(s, std::string_view(adresse->schluessel).substr(0, trenner));
            }
            return true;
        }
        const auto e = std::find_if(k->eintraege.begin(), k->eintraege.end(), [&](const Eintrag& x) {
            return gleicher_eintrag(x, Art::Wert, *adresse->wert);
        });
        if (e == k->eintraege.end()) return false;
        k->eintraege.erase(e);
        return true;
    });
}

} // namespace bk
