// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "datei/abrdatei.hpp"

#include "modell/berechnung.hpp"
#include "modell/feldtabelle.hpp"
#include "rechnung/programmname.hpp"
#include "text/sha256.hpp"
#include "text/zeichensatz.hpp"

#include <algorithm>

namespace bk {
namespace {

// The lines that are no field: the identification lines and the captions of the main
// window's labels, each in front of its field's value.
constexpr std::pair<int, std::string_view> feste_zeilen[] = {
    {1, abr_kennung},  {2, label1(0)},    {4, label1(1)},   {6, label1(2)},     {36, label1(42)},
    {38, label1(43)},  {40, label1(195)}, {42, label1(38)}, {44, label1(327)},  {46, label1(326)},
    {48, label1(322)}, {50, label1(323)}, {52, label1(10)}, {54, abr_tabdaten},
};

std::array<AbrZeile, abr_zeilenzahl> aufbau_erstellen() {
    std::array<AbrZeile, abr_zeilenzahl> a{};
    for (const auto& [zeile, text] : feste_zeilen)
        a[static_cast<std::size_t>(zeile - 1)] = {text, std::nullopt};
    for (const FeldId f : alle_felder()) {
        if (const int zeile = dateizeile(f)) a[static_cast<std::size_t>(zeile - 1)] = {{}, f};
    }
    return a;
}

} // namespace

// Built at the first call and kept. Writing and loading both go through this one table, so they
// cannot disagree about which line holds which field.
const std::array<AbrZeile, abr_zeilenzahl>& abr_aufbau() {
    static const auto aufbau = aufbau_erstellen();
    return aufbau;
}

// Each line ends with a carriage return and a line feed, the last one too. The extension block can
// therefore be appended directly, and kopfende finds its start by counting line feeds.
std::string abr_kopf(const Arbeitsmappe& mappe) {
    std::string inhalt;
    inhalt.reserve(8 * 1024);
    for (const AbrZeile& zeile : abr_aufbau()) {
        // The fields hold UTF-8, while these lines are written in Windows-1252.
        inhalt += utf8_nach_cp1252(zeile.feld ? std::string_view(mappe.lesen(*zeile.feld)) : zeile.fest);
        inhalt += "\r\n";
    }
    return inhalt;
}

// Keeps an entry on one line: control characters, DEL and the percent sign itself become a percent
// sign with two hex digits. "50%" followed by a line feed gives "50%25%0A". The bytes of umlauts
// pass unchanged, so the block stays UTF-8.
std::string zusatz_kodieren(std::string_view text) {
    constexpr char ziffern[] = "0123456789ABCDEF";
    std::string kodiert;
    kodiert.reserve(text.size());
    for (const char ch : text) {
        // Where char is signed, the bytes of an umlaut are negative; they would pass the test for
        // control characters and give a negative index into the digits.
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x20 || b == 0x7F || ch == '%') {
            kodiert.push_back('%');
            kodiert.push_back(ziffern[b >> 4]);
            kodiert.push_back(ziffern[b & 0xF]);
        } else {
            kodiert.push_back(ch);
        }
    }
    return kodiert;
}

// Undoes zusatz_kodieren and also takes lower-case hex digits. A percent sign without two hex
// digits makes the whole text unusable instead of being taken literally.
std::optional<std::string> zusatz_dekodieren(std::string_view text) {
    const auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    std::string text_neu;
    text_neu.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            text_neu.push_back(text[i]);
            continue;
        }
        // Both digits must lie within the text: in "ab%4" the sign is at 2 and the second digit
        // would be at 4, which is already the size.
        if (i + 2 >= text.size()) return std::nullopt;
        const int hoch = hex(text[i + 1]);
        const int tief = hex(text[i + 2]);
        if (hoch < 0 || tief < 0) return std::nullopt;
        // "%25" gives 2 * 16 + 5 = 37, the percent sign.
        text_neu.push_back(static_cast<char>(hoch * 16 + tief));
        // Together with the loop's own step this passes all three characters.
        i += 2;
    }
    return text_neu;
}

// Collects the block's entries in a fixed order: the filled extension fields, then exact texts,
// then entries kept from a newer version. An empty result means that the file needs no block.
std::vector<std::pair<std::string, std::string>> zusatzangaben(const Arbeitsmappe& mappe) {
    std::vector<std::pair<std::string, std::string>> angaben;
    for (const FeldId f : zusatzfelder()) {
        if (!mappe.lesen(f).empty()) angaben.emplace_back(feld_text(f), mappe.lesen(f));
    }
    for (const FeldId f : alle_felder()) {
        if (!genauer_text(f)) continue;
        const std::string& text = mappe.lesen(f);
        // A field that has a line of its own gets an entry only when its storable form differs
        // from its text, so that the exact text is not lost.
        if (speicherbar(text) != text) angaben.emplace_back(feld_text(f), text);
    }
    for (const auto& angabe : mappe.fremdangaben())
        angaben.push_back(angabe);
    return angaben;
}

// True exactly when abr_inhalt would leave out the newer block it holds, because this settlement
// has entries of its own. Both must keep the same condition.
bool neuerer_zusatz_wird_ersetzt(const Arbeitsmappe& mappe) {
    return !mappe.neuerer_zusatz().empty() && !zusatzangaben(mappe).empty();
}

std::string abr_inhalt(const Arbeitsmappe& mappe) {
    std::string inhalt = abr_kopf(mappe);
    const auto angaben = zusatzangaben(mappe);
    // A newer version's block goes back as it came, unless this settlement has a block of its own.
    if (angaben.empty()) return inhalt + mappe.neuerer_zusatz();
    // The checksum covers the 502 lines as written and is taken before anything is appended.
    // abr_laden_aus computes it over the same range, so a different start or end here would make
    // each load report a mismatch.
    const std::string digest = sha256_hex(inhalt);
    inhalt.append(zusatz_kennung).append(" ").append(zusatz_fassung).append("\r\n");
    inhalt.append(zusatz_pruefsumme).append(digest).append("\r\n");
    // Only the text is encoded, not the name. An equals sign in the text needs no encoding, since
    // zusatz_lesen splits at the first one.
    for (const auto& [name, text] : angaben)
        inhalt.append(name).append("=").append(zusatz_kodieren(text)).append("\r\n");
    inhalt.append(zusatz_ende).append("\r\n");
    return inhalt;
}

// The content is complete in memory before the target is touched, so its size can be checked
// first.
std::optional<Schreibfehler> abr_speichern(const Arbeitsmappe& mappe, const std::filesystem::path& pfad) {
    const std::string inhalt = abr_inhalt(mappe);
    // Opening refuses a larger file: it is not written at all.
    if (auto fehler = ueber_dateigrenze(pfad, inhalt.size())) return fehler;
    // A settlement names the tenants and their amounts.
    return atomar_schreiben(pfad, inhalt, Neue_datei::privat);
}

// The checksum comes from what the workbook would write now, not from the disk. Take it while the
// workbook is still as it was saved, or fremd_geaendert will report a change that nobody else
// made.
Dateistand gespeicherter_stand(const Arbeitsmappe& mappe, const std::filesystem::path& pfad) {
    return {pfad, sha256_hex(abr_inhalt(mappe))};
}

bool fremd_geaendert(const Dateistand& stand, const std::filesystem::path& ziel) {
    std::error_code fehler;
    // Compares the files themselves and not the spelling of the paths. The call fills `fehler`
    // before it is tested, and a file that does not exist counts as not changed. Saving to another
    // file than the one last read or written is no change either.
    if (stand.pfad.empty() || !std::filesystem::equivalent(stand.pfad, ziel, fehler) || fehler) return false;
    const auto bytes = datei_lesen(ziel);
    // A file that cannot be read gives false, as there is nothing to compare.
    return bytes && sha256_hex(*bytes) != stand.pruefsumme;
}

// The lines are views into `bytes` and are valid only as long as that text lives. A line break at
// the very end opens no further line: "a", line feed, "b", line feed gives two lines.
std::vector<std::string_view> abr_zeilen(std::string_view bytes) {
    std::vector<std::string_view> zeilen;
    // Lines after the last one of the format are not read.
    while (!bytes.empty() && zeilen.size() < abr_zeilenzahl) {
        const std::size_t ende = bytes.find('\n');
        std::string_view zeile = bytes.substr(0, ende);
        // A carriage return goes only when a line feed follows it; at the end of a last line
        // without a break it stays in the text.
        if (ende != std::string_view::npos && !zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
        zeilen.push_back(zeile);
        // Without this stop npos + 1 would wrap to 0, nothing would be removed, and the last line
        // would be added again and again up to the limit.
        if (ende == std::string_view::npos) break;
        bytes.remove_prefix(ende + 1);
    }
    return zeilen;
}

Meldung meldung(Ladefehler fehler, const std::filesystem::path& pfad) {
    switch (fehler) {
    case Ladefehler::existiert_nicht:
        return {"Die Datei existiert nicht !", "Dateifehler", Meldung::Symbol::fehler};
    case Ladefehler::keine_leseberechtigung:
        return {"Keine Leseberechtigung für „" + pfad.string() + "“", "Laden", Meldung::Symbol::fehler};
    case Ladefehler::inkompatibel:
        return {"Diese Datei ist nicht mit dem Programm kompatibel", "Laden", Meldung::Symbol::fehler};
    case Ladefehler::ladefehler:
        // Leaves the switch for the general message at the end, which also answers for a value
        // outside the enumeration.
        break;
    }
    return {"Ladefehler", programmtitel, Meldung::Symbol::keins};
}

// Restores from an empty list, so no field is given a text.
void felder_leeren(Arbeitsmappe& mappe) {
    mappe.wiederherstellen({});
}

std::string hinweis_unvollstaendig(std::size_t zeilen) {
    return "Die Datei ist unvollständig: " + std::to_string(zeilen) + " von " +
           std::to_string(abr_zeilenzahl) + " Zeilen. Fehlende Angaben sind leer.";
}

// Plain ASCII gives false although it is valid UTF-8; it reads the same in both character sets.
// With an umlaut the two differ: "ä" is C3 A4 in UTF-8, while its single Windows-1252 byte E4 in
// front of a letter is not valid UTF-8.
bool abr_ist_utf8(std::string_view bytes) {
    return gueltiges_utf8(bytes) && std::any_of(bytes.begin(), bytes.end(),
                                                [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

namespace {

// Where line 502 ends, after its line break; the whole text when it has fewer lines.
std::size_t kopfende(std::string_view bytes) {
    std::size_t pos = 0;
    // Counts line feeds only, so files with and without carriage returns give the right place.
    // After the last pass `pos` is the first byte of the block.
    for (int n = 0; n < abr_zeilenzahl; ++n) {
        const std::size_t ende = bytes.find('\n', pos);
        if (ende == std::string_view::npos) return bytes.size();
        pos = ende + 1;
    }
    return pos;
}

// The extension block as read, before it is taken over.
struct Zusatzblock {
    // Stays false when the text after the lines is no block at all, which is not an error.
    bool vorhanden = false;
    std::string neuere_fassung; // the version of a newer program's block, which is not read
    std::string fehler;         // damaged: what and where
    // The checksum as the block states it; the comparison with the lines is left to abr_laden_aus.
    std::string digest;
    // In the order of the block, with repeated fields still in it.
    std::vector<std::pair<FeldId, std::string>> felder;
    // Entries that this version cannot assign to a field; they go back into the file at the next
    // save.
    Arbeitsmappe::Fremdangaben fremde;
    std::vector<Arbeitsmappe::Doppelangabe> doppelte;
};

// The fields that the entries name more than once, in the order of their first entry.
std::vector<Arbeitsmappe::Doppelangabe>
doppelte_angaben(const std::vector<std::pair<FeldId, std::string>>& felder) {
    std::vector<Arbeitsmappe::Doppelangabe> alle;
    // Holds for each field place its position in `alle`. felder.size() marks a field not seen yet;
    // it cannot be a real position, because `alle` never has more entries than `felder`.
    std::vector<std::size_t> stelle(feldplaetze, felder.size());
    for (const auto& [f, text] : felder) {
        std::size_t& s = stelle[feldplatz(f)];
        if (s == felder.size()) {
            s = alle.size();
            alle.push_back({f, {}});
        }
        alle[s].texte.push_back(text);
    }
    // Fields named once go only now, as removing them earlier would shift the positions in
    // `stelle`. For the entries A, B, A only A remains, with its two texts in order.
    std::erase_if(alle, [](const Arbeitsmappe::Doppelangabe& d) { return d.texte.size() < 2; });
    return alle;
}

// "3)" or "3,1)": indices of digits, separated by commas, and the closing bracket.
bool indizes(std::string_view text) {
    if (!text.ends_with(')')) return false;
    text.remove_suffix(1);
    while (true) {
        const std::size_t komma = text.find(',');
        const std::string_view index = text.substr(0, komma);
        // An empty index turns down ")" and "3,)"; signs and blanks fail the digit test.
        if (index.empty() || index.find_first_not_of("0123456789") != std::string_view::npos) return false;
        if (komma == std::string_view::npos) return true;
        text.remove_prefix(komma + 1);
    }
}

// A version number above this program's: digits without a leading zero.
bool neuere_fassung(std::string_view fassung) {
    // Nine digits at most keep the number below 2147483647, so std::stol cannot overflow even
    // where long has 32 bits. Texts that are no number never reach it.
    if (fassung.empty() || fassung.size() > 9 || fassung[0] == '0' ||
        fassung.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    return std::stol(std::string(fassung)) > std::stol(std::string(zusatz_fassung));
}

// Reads the block without touching the workbook: identification, version, the form of the
// checksum, then the entries up to the end line. On an error the entries read so far remain in the
// result, so the caller must look at `fehler` before it uses them.
Zusatzblock zusatz_lesen(std::string_view rest) {
    Zusatzblock block;
    std::vector<std::string_view> zeilen;
    while (!rest.empty()) {
        const std::size_t ende = rest.find('\n');
        std::string_view zeile = rest.substr(0, ende);
        // Unlike in abr_zeilen, the carriage return also goes from a last line without a line
        // feed, so the end line is still recognised there.
        if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
        zeilen.push_back(zeile);
        if (ende == std::string_view::npos) break;
        rest.remove_prefix(ende + 1);
    }
    // Anything else after line 502 is no block and is not read, as ever.
    if (zeilen.empty() || !zeilen[0].starts_with(std::string(zusatz_kennung) + " ")) return block;
    block.vorhanden = true;
    const auto kaputt = [&](std::size_t n, std::string text) {
        block.fehler = "Zeile " + std::to_string(abr_zeilenzahl + 1 + n) + ": " + std::move(text);
        return block;
    };
    const std::string_view fassung = zeilen[0].substr(zusatz_kennung.size() + 1);
    // Comes before the test for equality; otherwise a newer block would be reported as damaged.
    // Its lines are not looked at, because their form may have changed.
    if (neuere_fassung(fassung)) {
        block.neuere_fassung = std::string(fassung);
        return block;
    }
    if (fassung != zusatz_fassung) return kaputt(0, "unbekannte Fassung „" + std::string(fassung) + "“");
    // A SHA-256 in hex has 64 digits. Only lower-case ones are accepted, since the later
    // comparison is one of texts.
    if (zeilen.size() < 2 || !zeilen[1].starts_with(zusatz_pruefsumme) ||
        zeilen[1].size() != zusatz_pruefsumme.size() + 64 ||
        zeilen[1].find_first_not_of("0123456789abcdef", zusatz_pruefsumme.size()) != std::string_view::npos)
        return kaputt(1, "die Prüfsumme fehlt");
    block.digest = std::string(zeilen[1].substr(zusatz_pruefsumme.size()));
    for (std::size_t n = 2; n < zeilen.size(); ++n) {
        const std::string_view zeile = zeilen[n];
        // The end line is the only way to a block without an error; whatever follows it is
        // ignored.
        if (zeile == zusatz_ende) {
            block.doppelte = doppelte_angaben(block.felder);
            return block;
        }
        const auto gleich = zeile.find('=');
        // Without an equals sign the whole line becomes the name, and the form test below refuses
        // it.
        const std::string_view name = zeile.substr(0, std::min(gleich, zeile.size()));
        const auto klammer = name.find('(');
        // In "abc(3,1)=x" the name is "abc(3,1)" and the part after the bracket "3,1)" goes to
        // `indizes`. Requiring something in front of the bracket also ensures that the name is not
        // empty when back() is called.
        const bool form = gleich != std::string_view::npos && klammer != std::string_view::npos &&
                          klammer > 0 && name.back() == ')' && indizes(name.substr(klammer + 1));
        if (!form) return kaputt(n, "keine Angabe NAME(INDEX)=TEXT");
        const auto text = zusatz_dekodieren(zeile.substr(gleich + 1));
        if (!text) return kaputt(n, "ein „%“ ohne zwei Hex-Ziffern");
        // A name this version does not know, or a known one with other indices than it has: an
        // entry of a newer version, kept.
        const auto bekannt = name_aus_text(name.substr(0, klammer));
        const auto kommas = std::count(name.begin(), name.end(), ',');
        if (!bekannt || kommas != (zwei_indizes(*bekannt) ? 1 : 0)) {
            block.fremde.emplace_back(std::string(name), *text);
            continue;
        }
        const auto f = feld_aus_text(name);
        // The name and the number of indices are known here, so this is no entry of a newer
        // version. An entry that fits no field, or a field that belongs in the lines alone, makes
        // the whole block count as damaged.
        if (!f || !(im_zusatzblock(*f) || genauer_text(*f)))
            return kaputt(n, "„" + std::string(name) + "“ gehört nicht in die Zusatzangaben");
        block.felder.emplace_back(*f, *text);
    }
    // The lines ran out before the end line, so the block was cut off. The message names the last
    // line there is.
    return kaputt(zeilen.size() - 1, "die Endzeile „" + std::string(zusatz_ende) + "“ fehlt");
}

} // namespace

std::string hinweis_zusatz_beschaedigt(const Ladeergebnis& ergebnis) {
    return "Die Zusatzangaben (Mietzeiten, Namen) am Ende der Datei sind beschädigt und wurden nicht "
           "übernommen (" +
           ergebnis.zusatz_fehler + "). Die übrigen Angaben sind geladen.";
}

std::string hinweis_zusatz_neuer(const Ladeergebnis& ergebnis) {
    return "Die Datei enthält Zusatzangaben einer neueren Fassung des Programms (Fassung " +
           ergebnis.zusatz_fassung +
           "). Sie werden hier nicht angezeigt, bleiben aber erhalten und werden beim Speichern "
           "unverändert wieder geschrieben. Die übrigen Angaben sind geladen.";
}

// The workbook stays as it is until `uebernehmen` runs, so a file refused before that leaves the
// open settlement intact. Every later way out takes over the lines, and they differ in what
// becomes of the block.
Ladeergebnis abr_laden_aus(Arbeitsmappe& mappe, std::string_view bytes, const Zusatzfrage& frage) {
    if (bytes.size() > abr_hoechstgroesse) return {Ladefehler::inkompatibel};
    // Keeps the file as it lies on the disk, with its byte-order mark. The checksum in the result
    // is taken from this, as fremd_geaendert hashes the whole file too.
    const std::string_view ganz = bytes;
    // The block after line 502 is always UTF-8; whether the 502 lines are is theirs to say.
    const bool utf8 = abr_ist_utf8(bytes.substr(0, kopfende(bytes)));
    if (utf8 && bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3); // a byte-order mark some editors write
    // Computed again because removing the mark moves the end of the lines by three bytes.
    const std::size_t kopf = kopfende(bytes);
    const auto zeilen = abr_zeilen(bytes);
    // Takes line numbers from 1. A line the file does not have reads as empty, which is how a
    // short file still loads.
    const auto zeile = [&](std::size_t n) { return n <= zeilen.size() ? zeilen[n - 1] : std::string_view(); };
    if (zeile(1) != abr_kennung) return {Ladefehler::inkompatibel, zeilen.size()};
    if (zeile(54) != abr_tabdaten) return {Ladefehler::ladefehler, zeilen.size()};

    // Every field as the file holds it, set at once when the file has been read: no field's
    // recalculation replaces what a later line holds, and nothing of the settlement open before
    // remains.
    std::vector<std::pair<FeldId, std::string>> felder;
    const auto& aufbau = abr_aufbau();
    for (std::size_t n = 1; n <= aufbau.size(); ++n) {
        if (!aufbau[n - 1].feld) continue;
        felder.emplace_back(*aufbau[n - 1].feld, utf8 ? std::string(zeile(n)) : cp1252_nach_utf8(zeile(n)));
    }
    // Refers to the list and does not copy it, so entries added further down are taken over too
    // when it is called after them.
    const auto uebernehmen = [&] { mappe.wiederherstellen(felder); };
    Ladeergebnis ergebnis{std::nullopt, zeilen.size()};
    ergebnis.pruefsumme = sha256_hex(ganz);
    // A block can only follow a complete set of lines, so there is none to look for. The number of
    // lines in the result lets the caller show hinweis_unvollstaendig.
    if (zeilen.size() < abr_zeilenzahl) {
        uebernehmen();
        return ergebnis;
    }

    const Zusatzblock block = zusatz_lesen(bytes.substr(kopf));
    if (!block.vorhanden) {
        uebernehmen();
        return ergebnis;
    }
    if (!block.neuere_fassung.empty()) {
        ergebnis.zusatz = Zusatzstand::neuer;
        ergebnis.zusatz_fassung = block.neuere_fassung;
        uebernehmen();
        // The raw bytes are kept from the identification line to the end of the file, so
        // abr_inhalt can append them as they came. This follows the restore, which replaces the
        // settlement open before.
        mappe.neuerer_zusatz_setzen(std::string(bytes.substr(kopf)));
        return ergebnis;
    }
    // No entry is taken over, not even those that were read well before the error.
    if (!block.fehler.empty()) {
        ergebnis.zusatz = Zusatzstand::beschaedigt;
        ergebnis.zusatz_fehler = block.fehler;
        uebernehmen();
        return ergebnis;
    }
    ergebnis.zusatz = Zusatzstand::uebernommen;
    // A mismatch means that the lines changed after the block was written, so the two may no
    // longer belong together. The question decides; without one the block is taken and the result
    // says that it differs.
    if (block.digest != sha256_hex(bytes.substr(0, kopf))) {
        if (frage && !frage()) {
            ergebnis.zusatz = Zusatzstand::verworfen;
            uebernehmen();
            return ergebnis;
        }
        ergebnis.zusatz = Zusatzstand::abweichend;
    }
    std::vector<std::size_t> zeile_des_felds(feldplaetze, felder.size());
    for (std::size_t k = 0; k < felder.size(); ++k)
        zeile_des_felds[feldplatz(felder[k].first)] = k;
    for (const auto& [f, text] : block.felder) {
        // An exact text stands for what lines 1 to 502 say, or for nothing.
        if (!im_zusatzblock(f)) {
            const std::size_t k = zeile_des_felds[feldplatz(f)];
            if (k == felder.size() || speicherbar(text) != speicherbar(felder[k].second)) continue;
        }
        // Goes behind the text from the line, so the list can name a field twice, with the block's
        // text later.
        felder.emplace_back(f, text);
    }
    uebernehmen();
    // Set after the restore; zusatzangaben adds these entries to the next file.
    mappe.fremdangaben_setzen(block.fremde);
    mappe.doppelte_zusatzangaben_setzen(block.doppelte);
    return ergebnis;
}

Ladeergebnis abr_laden(Arbeitsmappe& mappe, const std::filesystem::path& pfad, const Zusatzfrage& frage) {
    if (!ExistFile(pfad)) return {Ladefehler::existiert_nicht};
    // The first line decides before anything else is read, and a large file is not read
    // at all: a file of another kind would otherwise be read whole.
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    // Long enough for a byte-order mark, the identification and its line break. Without a mark the
    // three extra bytes belong to the next line, which abr_zeilen splits off.
    auto anfang = datei_anfang_lesen(pfad, bom.size() + abr_kennung.size() + 2);
    if (!anfang)
        return {leseberechtigt(pfad) ? Ladefehler::inkompatibel : Ladefehler::keine_leseberechtigung};
    std::string_view kopf = *anfang;
    if (kopf.starts_with(bom)) kopf.remove_prefix(bom.size());
    // The lines are views into `anfang`, which must therefore outlive them.
    const auto erste = abr_zeilen(kopf);
    if (erste.empty() || erste.front() != abr_kennung) return {Ladefehler::inkompatibel};
    std::error_code fehler;
    // The form with an error code does not throw, so a failure here becomes an ordinary load
    // error.
    const auto groesse = std::filesystem::file_size(pfad, fehler);
    if (fehler || groesse > abr_hoechstgroesse) return {Ladefehler::inkompatibel};

    const auto bytes = datei_lesen(pfad);
    if (!bytes) return {Ladefehler::inkompatibel};
    // Checks the size and the first line again on the bytes actually read, as the file may have
    // changed since its start was read.
    Ladeergebnis ergebnis = abr_laden_aus(mappe, *bytes, frage);
    // The receipts lie beside the file.
    if (!ergebnis.fehler) mappe.dateipfad_setzen(pfad.string());
    return ergebnis;
}

// Names the sheets whose split is marked as different from the Windows version, in the order of
// the sheets. Without such a sheet there is no message.
std::optional<std::string> windows_abweichung(const Arbeitsmappe& mappe) {
    const auto stand = mappe.auswertung();
    std::string blaetter;
    for (const Mietverhaeltnis& m : stand->modell.blaetter) {
        // A sheet without a split has nothing to compare and is passed over.
        const auto& u = stand->ergebnis.blaetter[static_cast<std::size_t>(m.blatt)].umlage;
        if (!u || !u->windows_abweichend) continue;
        // The first name opens with a quotation mark alone, later ones with a comma in front, so
        // two sheets read „A“, „B“.
        blaetter += (blaetter.empty() ? "„" : ", „") + blattname(m) + "“";
    }
    if (blaetter.empty()) return std::nullopt;
    return "Die Windows-Fassung zeigt für diese Abrechnung andere Beträge, weil sie die Grundkosten als "
           "Anteil pro Monat × Monate rechnet; Anteile nach Umlageschlüssel, aber keine Monate hat " +
           blaetter + ".";
}

} // namespace bk
