// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "einstellungen/einstellungsspeicher.hpp"

#include "plattform/dateisystem.hpp"
#include "text/textregeln.hpp"
#include "text/zeichensatz.hpp"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <optional>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>

#include <sys/stat.h>

namespace bk {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kopfzeile = "Windows Registry Editor Version 5.00";
constexpr std::string_view wurzel = "HKEY_CURRENT_USER";

// ---- The store as the program sees it ----

// A line that cannot be read (`roh`) is kept as it stands, as a comment is.
enum class Art { Wert, Standardwert, Kommentar, roh };

struct Eintrag {
    Art art = Art::Wert;
    std::string name;  // value name, unescaped; empty for the default value and comments
    std::string daten; // the text after "=" as it stands in the file; a comment's whole line
};

// Names compare without the case of A-Z: the lookups use them in lower case.
std::string klein(std::string_view text) {
    std::string ergebnis(text);
    for (char& c : ergebnis) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return ergebnis;
}

// The lookup name of a value: the default value and named values apart.
std::string wertname(Art art, std::string_view name) {
    return art == Art::Standardwert ? std::string("@") : "\"" + klein(name);
}

struct Schluessel {
    std::string pfad;
    std::vector<Eintrag> eintraege;
    // Where each value stands in `eintraege`, by `wertname`.
    std::unordered_map<std::string, std::size_t> werte;
};

struct Speicher {
    // Comment lines, and lines that cannot be read, before the first key.
    std::vector<std::string> vorspann;
    std::vector<Schluessel> schluessel;
    // Where each key stands in `schluessel`, by its path in lower case.
    std::unordered_map<std::string, std::size_t> pfade;
    bool beschaedigt = false; // some lines cannot be read
};

void index_erneuern(Schluessel& k) {
    k.werte.clear();
    for (std::size_t i = 0; i < k.eintraege.size(); ++i) {
        const Eintrag& e = k.eintraege[i];
        if (e.art == Art::Wert || e.art == Art::Standardwert) k.werte[wertname(e.art, e.name)] = i;
    }
}

void index_erneuern(Speicher& s) {
    s.pfade.clear();
    for (std::size_t i = 0; i < s.schluessel.size(); ++i)
        s.pfade[klein(s.schluessel[i].pfad)] = i;
}

Schluessel* finde(Speicher& s, std::string_view pfad) {
    const auto k = s.pfade.find(klein(pfad));
    return k == s.pfade.end() ? nullptr : &s.schluessel[k->second];
}

const Schluessel* finde(const Speicher& s, std::string_view pfad) {
    const auto k = s.pfade.find(klein(pfad));
    return k == s.pfade.end() ? nullptr : &s.schluessel[k->second];
}

const Eintrag* finde_wert(const Schluessel& k, Art art, std::string_view name) {
    const auto e = k.werte.find(wertname(art, name));
    return e == k.werte.end() ? nullptr : &k.eintraege[e->second];
}

// A line of the file in the key: a later value of the same name replaces the earlier one,
// as importing the file would.
void eintrag_lesen(Schluessel& k, Eintrag neu) {
    if (neu.art == Art::Wert || neu.art == Art::Standardwert) {
        const auto [stelle, neu_da] = k.werte.try_emplace(wertname(neu.art, neu.name), k.eintraege.size());
        if (!neu_da) {
            k.eintraege[stelle->second].daten = std::move(neu.daten);
            return;
        }
    }
    k.eintraege.push_back(std::move(neu));
}

// A value the program stores. A new one goes in front of the lines that cannot be read at
// the key's end: one of those (a section line, a value cut off by the end of the file)
// would take the lines after it for its own when the file is read again.
void eintrag_setzen(Schluessel& k, Eintrag neu) {
    auto stelle = k.eintraege.end();
    while (stelle != k.eintraege.begin() && std::prev(stelle)->art == Art::roh)
        --stelle;
    if (stelle == k.eintraege.end() || k.werte.contains(wertname(neu.art, neu.name))) {
        eintrag_lesen(k, std::move(neu));
        return;
    }
    k.eintraege.insert(stelle, std::move(neu));
    index_erneuern(k);
}

std::size_t schluessel_hinzufuegen(Speicher& s, std::string_view pfad) {
    const auto [stelle, neu] = s.pfade.try_emplace(klein(pfad), s.schluessel.size());
    if (neu) s.schluessel.push_back({std::string(pfad), {}, {}});
    return stelle->second;
}

// Makes sure the key and every key above it (below the root) has its own section.
Schluessel& schluessel_anlegen(Speicher& s, std::string_view pfad) {
    for (std::size_t trenner = pfad.find('\\', pfad.find('\\') + 1);;
         trenner = pfad.find('\\', trenner + 1)) {
        const std::size_t k = schluessel_hinzufuegen(s, pfad.substr(0, trenner));
        if (trenner == std::string_view::npos) return s.schluessel[k];
    }
}

bool hat_unterschluessel(const Speicher& s, std::string_view pfad) {
    return std::any_of(s.schluessel.begin(), s.schluessel.end(), [&](const Schluessel& k) {
        return k.pfad.size() > pfad.size() + 1 && k.pfad[pfad.size()] == '\\' &&
               gleich_ohne_fall(std::string_view(k.pfad).substr(0, pfad.size()), pfad);
    });
}

// Whether `neu` still holds every value of `alt` (whatever its text now).
bool haelt_alle_werte(const Speicher& neu, const Speicher& alt) {
    for (const Schluessel& k : alt.schluessel) {
        const Schluessel* da = finde(neu, k.pfad);
        for (const auto& [name, stelle] : k.werte) {
            if (!da || !da->werte.contains(name)) return false;
        }
    }
    return true;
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

// The text as UTF-8: a whole file in UTF-16 decoded, each line that is no UTF-8 read as
// Windows-1252.
std::string als_utf8(std::string_view text) {
    if (auto utf16 = utf16_nach_utf8(text)) return std::move(*utf16);
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    if (gueltiges_utf8(text)) return std::string(text);
    std::string umgewandelt;
    umgewandelt.reserve(text.size() + text.size() / 8);
    while (!text.empty()) {
        const std::size_t ende = text.find('\n');
        const std::string_view zeile = text.substr(0, ende);
        umgewandelt += gueltiges_utf8(zeile) ? std::string(zeile) : cp1252_nach_utf8(zeile);
        if (ende == std::string_view::npos) break;
        umgewandelt += '\n';
        text.remove_prefix(ende + 1);
    }
    return umgewandelt;
}

Speicher parsen(std::string_view bytes) {
    Speicher s;
    const std::string text = als_utf8(bytes);
    const auto zeilen = zeilen_von(text);
    std::optional<std::size_t> aktuell; // index of the key the value lines belong to
    // Where a line that cannot be read is kept: with the last key before it, or in front.
    std::optional<std::size_t> zuletzt;
    const auto behalten = [&](std::string_view zeile, bool lesbar) {
        s.beschaedigt = s.beschaedigt || !lesbar;
        if (zuletzt) {
            s.schluessel[*zuletzt].eintraege.push_back(
                {lesbar ? Art::Kommentar : Art::roh, {}, std::string(zeile)});
        } else {
            s.vorspann.emplace_back(zeile);
        }
    };
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const std::string_view kern = ohne_rand(zeilen[i]);
        if (kern.empty() || (i == 0 && kern == kopfzeile)) continue;
        const bool lesbar = lesbare_zeile(kern);
        if (lesbar && kern.front() == ';') {
            behalten(kern, true);
            continue;
        }
        if (kern.front() == '[') {
            // Values after a section line that cannot be read must not land in the key before it.
            aktuell.reset();
            if (lesbar && kern.size() > 2 && kern.back() == ']' && kern[1] != '-') {
                aktuell = schluessel_hinzufuegen(s, kern.substr(1, kern.size() - 2));
                zuletzt = aktuell;
            } else {
                behalten(kern, false);
            }
            continue;
        }
        auto eintrag = lesbar ? wertzeile(kern) : std::nullopt;
        if (!eintrag || !aktuell) {
            behalten(kern, false);
            continue;
        }
        // Binary data (hex:...) may go on over several lines, each but the last ending in "\".
        const auto geht_weiter = [&] {
            return !eintrag->daten.starts_with('"') && eintrag->daten.ends_with('\\');
        };
        const std::size_t erste = i;
        while (geht_weiter() && i + 1 < zeilen.size()) {
            eintrag->daten += '\n';
            eintrag->daten += zeilen[++i];
        }
        // Cut off by the end of the file: kept as it stands.
        if (geht_weiter()) {
            for (std::size_t n = erste; n <= i; ++n)
                behalten(zeilen[n], false);
            continue;
        }
        eintrag_lesen(s.schluessel[*aktuell], std::move(*eintrag));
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
            case Art::roh:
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

// What tells whether the file on the disk has changed since it was read.
struct Kennung {
    dev_t geraet = 0;
    ino_t inode = 0;
    off_t groesse = 0;
    timespec geaendert{};
    timespec status{};
    friend bool operator==(const Kennung& a, const Kennung& b) {
        const auto gleich = [](timespec x, timespec y) {
            return x.tv_sec == y.tv_sec && x.tv_nsec == y.tv_nsec;
        };
        return a.geraet == b.geraet && a.inode == b.inode && a.groesse == b.groesse &&
               gleich(a.geaendert, b.geaendert) && gleich(a.status, b.status);
    }
};

Kennung kennung_von(const struct stat& st) {
    return {st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}

std::string lesefehler_text(const fs::path& datei, std::string_view grund) {
    return "Die Einstellungsdatei „" + datei.string() + "“ " + std::string(grund) +
           ". Das Programm liest und ändert sie nicht; gespeicherte Angaben wie die Bankverbindung "
           "fehlen deshalb.";
}

} // namespace

struct Einstellungsspeicher::Stand {
    bool vorhanden = false;
    std::optional<Kennung> kennung; // nothing: the file is missing
    std::string bytes;
    Speicher speicher;
    std::string fehler; // why the file cannot be read ("ist größer als 1 MiB"); then nothing else counts
};

Einstellungsspeicher::Einstellungsspeicher(fs::path datei) : datei_(std::move(datei)) {}

Einstellungsspeicher::~Einstellungsspeicher() = default;

const Einstellungsspeicher::Stand* Einstellungsspeicher::aktuell() {
    struct stat st {};
    if (::stat(datei_.c_str(), &st) != 0) {
        if (errno != ENOENT) {
            stand_ = std::make_unique<Stand>();
            stand_->fehler = "kann nicht gelesen werden (" + systemgrund(errno) + ")";
            return nullptr;
        }
        if (!stand_ || stand_->vorhanden || !stand_->fehler.empty()) stand_ = std::make_unique<Stand>();
        return stand_.get();
    }
    const Kennung kennung = kennung_von(st);
    if (stand_ && stand_->kennung == kennung) return stand_->fehler.empty() ? stand_.get() : nullptr;

    auto neu = std::make_unique<Stand>();
    neu->vorhanden = true;
    neu->kennung = kennung;
    if (!S_ISREG(st.st_mode)) {
        neu->fehler = "ist keine gewöhnliche Datei";
    } else if (static_cast<std::uintmax_t>(st.st_size) > einstellungen_hoechstgroesse) {
        neu->fehler = "ist größer als 1 MiB und damit keine Einstellungsdatei dieses Programms";
    } else if (auto bytes = datei_lesen(datei_)) {
        ++lesevorgaenge_;
        neu->bytes = std::move(*bytes);
        neu->speicher = parsen(neu->bytes);
        // Replaced while it was read: read again at the next call.
        struct stat danach {};
        if (::stat(datei_.c_str(), &danach) != 0 || !(kennung_von(danach) == kennung)) neu->kennung.reset();
    } else {
        neu->fehler = "kann nicht gelesen werden";
    }
    stand_ = std::move(neu);
    return stand_->fehler.empty() ? stand_.get() : nullptr;
}

std::optional<std::string> Einstellungsspeicher::lesefehler() {
    aktuell();
    if (stand_ && !stand_->fehler.empty()) return lesefehler_text(datei_, stand_->fehler);
    return std::nullopt;
}

// Reads the store, applies `aenderung` (false: nothing to change) and writes the result
// back, unless it left the file as it was.
template <typename Aenderung>
std::optional<Schreibfehler> Einstellungsspeicher::aendern(Aenderung&& aenderung) {
    if (auto fehler = ordner_anlegen(datei_.parent_path())) return fehler;
    // Another running copy of the program changes the store in between otherwise, and
    // one of the two changes would be lost.
    const Dateisperre sperre(datei_);
    const Stand* stand = aktuell();
    if (!stand)
        return Schreibfehler{"Die Datei " + stand_->fehler + " und wird deshalb nicht überschrieben", datei_};
    Speicher speicher = stand->speicher;
    if (!aenderung(speicher)) return Schreibfehler{"Der Eintrag fehlt", datei_};
    std::string neu = text_von(speicher);
    if (stand->vorhanden && neu == stand->bytes) {
        zwischendateien_aufraeumen(datei_);
        return std::nullopt;
    }

    // A damaged file that another program wrote (this one writes every line it cannot
    // read back as it stood) is copied first, unless an older copy holds values it lacks.
    if (stand->speicher.beschaedigt && text_von(stand->speicher) != stand->bytes) {
        fs::path sicherung = datei_;
        sicherung += ".bak";
        bool sichern = !fs::exists(fs::symlink_status(sicherung));
        if (!sichern) {
            const auto alt = datei_lesen(sicherung);
            sichern = alt && haelt_alle_werte(stand->speicher, parsen(*alt));
        }
        if (sichern) {
            if (auto fehler = atomar_schreiben(sicherung, stand->bytes, Neue_datei::privat)) return fehler;
        }
    }
    // Larger, the store could not be read at the next start, nor any value in it.
    if (auto fehler = ueber_dateigrenze(datei_, neu.size())) return fehler;
    // The store holds the landlord's bank details.
    if (auto fehler = atomar_schreiben(datei_, neu, Neue_datei::privat)) return fehler;
    auto geschrieben = std::make_unique<Stand>();
    geschrieben->vorhanden = true;
    struct stat st {};
    if (::stat(datei_.c_str(), &st) == 0) geschrieben->kennung = kennung_von(st);
    geschrieben->bytes = std::move(neu);
    geschrieben->speicher = std::move(speicher);
    stand_ = std::move(geschrieben);
    return std::nullopt;
}

std::string Einstellungsspeicher::reg_lesen(std::string_view pfad) {
    const auto adresse = adresse_von(pfad);
    if (!adresse) return {};
    const Stand* stand = aktuell();
    if (!stand) return {};
    const Schluessel* k = finde(stand->speicher, adresse->schluessel);
    if (!k) return {};
    const Eintrag* e =
        finde_wert(*k, adresse->wert ? Art::Wert : Art::Standardwert, adresse->wert.value_or(""));
    return e ? als_text(e->daten) : std::string();
}

bool Einstellungsspeicher::reg_schreiben(std::string_view pfad, std::string_view wert, std::string_view typ) {
    const auto adresse = adresse_von(pfad);
    auto daten = daten_fuer(wert, typ);
    if (!adresse || !daten) return false;
    return !aendern([&](Speicher& s) {
        const Art art = adresse->wert ? Art::Wert : Art::Standardwert;
        eintrag_setzen(schluessel_anlegen(s, adresse->schluessel), {art, adresse->wert.value_or(""), *daten});
        return true;
    });
}

std::optional<Schreibfehler>
Einstellungsspeicher::werte_schreiben(const std::vector<Einstellungswert>& werte) {
    std::vector<std::pair<Adresse, std::string>> eintraege;
    for (const Einstellungswert& w : werte) {
        auto adresse = adresse_von(w.pfad);
        if (!adresse) return Schreibfehler{"Kein Pfad des Einstellungsspeichers: " + w.pfad, datei_};
        eintraege.emplace_back(std::move(*adresse), *daten_fuer(w.wert, "REG_SZ"));
    }
    return aendern([&](Speicher& s) {
        for (const auto& [adresse, daten] : eintraege) {
            const Art art = adresse.wert ? Art::Wert : Art::Standardwert;
            eintrag_setzen(schluessel_anlegen(s, adresse.schluessel),
                           {art, adresse.wert.value_or(""), daten});
        }
        return true;
    });
}

bool Einstellungsspeicher::reg_loeschen(std::string_view pfad) {
    const auto adresse = adresse_von(pfad);
    if (!adresse) return false;
    return !aendern([&](Speicher& s) {
        Schluessel* k = finde(s, adresse->schluessel);
        if (!k) return false;
        if (!adresse->wert) {
            if (hat_unterschluessel(s, k->pfad)) return false;
            s.schluessel.erase(s.schluessel.begin() + (k - s.schluessel.data()));
            index_erneuern(s);
            // The keys above stay, also where the file only implied them.
            const auto trenner = adresse->schluessel.rfind('\\');
            if (trenner != std::string::npos && trenner > wurzel.size()) {
                schluessel_anlegen(s, std::string_view(adresse->schluessel).substr(0, trenner));
            }
            return true;
        }
        const auto e = k->werte.find(wertname(Art::Wert, *adresse->wert));
        if (e == k->werte.end()) return false;
        k->eintraege.erase(k->eintraege.begin() + static_cast<std::ptrdiff_t>(e->second));
        index_erneuern(*k);
        return true;
    });
}

} // namespace bk
