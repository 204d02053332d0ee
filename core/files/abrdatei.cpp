// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "files/abrdatei.hpp"

#include "text/zeichensatz.hpp"
#include "workbook/feldtabelle.hpp"
#include "workbook/programmname.hpp"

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

constexpr Meldung meldung_existiert_nicht{"Die Datei existiert nicht !", "Dateifehler",
                                          Meldung::Symbol::fehler};
constexpr Meldung meldung_inkompatibel{"Diese Datei ist nicht mit dem Programm kompatibel", "Laden",
                                       Meldung::Symbol::fehler};
constexpr Meldung meldung_ladefehler{"Ladefehler", programmtitel, Meldung::Symbol::keins};

} // namespace

// Built at the first call and then shared. Saving and loading both follow this one table, so they
// cannot disagree about which line holds which field.
const std::array<AbrZeile, abr_zeilenzahl>& abr_aufbau() {
    static const auto aufbau = aufbau_erstellen();
    return aufbau;
}

std::string abr_inhalt(const Arbeitsmappe& mappe) {
    std::string inhalt;
    inhalt.reserve(8 * 1024);
    for (const AbrZeile& zeile : abr_aufbau()) {
        // A character that Windows-1252 lacks is written as "?" and does not come back at the next
        // load. The field's text must hold no line break, since that would push each later field
        // down by one line.
        inhalt += utf8_nach_cp1252(zeile.feld ? std::string_view(mappe.lesen(*zeile.feld)) : zeile.fest);
        inhalt += "\r\n";
    }
    return inhalt;
}

std::optional<Schreibfehler> abr_speichern(const Arbeitsmappe& mappe, const std::filesystem::path& pfad) {
    return atomar_schreiben(pfad, abr_inhalt(mappe));
}

// The views point into `bytes`, which must outlive them. A line end at the very end opens no
// further line: "A", CR, LF gives one line, not two.
std::vector<std::string_view> abr_zeilen(std::string_view bytes) {
    std::vector<std::string_view> zeilen;
    // Lines after the last one of the format are not read.
    while (!bytes.empty() && zeilen.size() < abr_zeilenzahl) {
        const std::size_t ende = bytes.find('\n');
        std::string_view zeile = bytes.substr(0, ende);
        // The CR goes only when an LF follows it; a last line without LF is kept as it stands, its
        // CR included.
        if (ende != std::string_view::npos && !zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
        zeilen.push_back(zeile);
        if (ende == std::string_view::npos) break;
        bytes.remove_prefix(ende + 1);
    }
    return zeilen;
}

Meldung meldung(Ladefehler fehler) {
    switch (fehler) {
    case Ladefehler::existiert_nicht:
        return meldung_existiert_nicht;
    case Ladefehler::inkompatibel:
        return meldung_inkompatibel;
    case Ladefehler::ladefehler:
        break;
    }
    return meldung_ladefehler;
}

void felder_leeren(Arbeitsmappe& mappe) {
    for (int i = 0; i <= 20; ++i) {
        // `daten(14)` is not emptied here, and `daten(21)` has its turn only after a sheet's lines
        // and the `sonstige` fields.
        if (i != 14) mappe.schreiben(daten(i), "");
    }
    for (int k = 0; k < anzahl_blaetter; ++k) {
        for (int zeile = 1; zeile <= zeilen_je_blatt; ++zeile)
            mappe.schreiben({blattzeile(zeile), k}, "");
        // After each sheet; from the second sheet on these writes change nothing.
        for (int j = 0; j <= 8; ++j)
            mappe.schreiben(sonstige(j), "");
        mappe.schreiben(daten(21), "");
    }
}

std::string hinweis_unvollstaendig(std::size_t zeilen) {
    return "Die Datei ist unvollständig: " + std::to_string(zeilen) + " von " +
           std::to_string(abr_zeilenzahl) + " Zeilen. Fehlende Angaben sind leer.";
}

// True only for valid UTF-8 with at least one character of several bytes. Plain ASCII gives false,
// which does no harm because it reads the same in both encodings. An "ü" stored as C3 BC gives
// true; stored as the single byte FC it is invalid and gives false, so the file is taken as
// Windows-1252.
bool abr_ist_utf8(std::string_view bytes) {
    bool mehrbytig = false;
    for (std::size_t pos = 0; pos < bytes.size();) {
        const std::size_t vorher = pos;
        // An invalid byte reads as U+FFFD alone; that character itself takes three bytes.
        if (naechstes_zeichen(bytes, pos) == 0xFFFD && pos - vorher != 3) return false;
        mehrbytig = mehrbytig || pos - vorher > 1;
    }
    return mehrbytig;
}

Ladeergebnis abr_laden_aus(Arbeitsmappe& mappe, std::string_view bytes) {
    if (bytes.size() > abr_hoechstgroesse) return {Ladefehler::inkompatibel};
    const bool utf8 = abr_ist_utf8(bytes);
    if (utf8 && bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3); // a byte-order mark some editors write
    const auto zeilen = abr_zeilen(bytes);
    const auto zeile = [&](std::size_t n) { return n <= zeilen.size() ? zeilen[n - 1] : std::string_view(); };
    if (zeile(1) != abr_kennung) return {Ladefehler::inkompatibel, zeilen.size()};
    if (zeile(54) != abr_tabdaten) return {Ladefehler::ladefehler, zeilen.size()};

    felder_leeren(mappe);
    const auto& aufbau = abr_aufbau();
    for (std::size_t n = 1; n <= aufbau.size(); ++n) {
        if (!aufbau[n - 1].feld) continue;
        mappe.schreiben(*aufbau[n - 1].feld, utf8 ? std::string(zeile(n)) : cp1252_nach_utf8(zeile(n)));
    }
    return {std::nullopt, zeilen.size()};
}

Ladeergebnis abr_laden(Arbeitsmappe& mappe, const std::filesystem::path& pfad) {
    if (!ExistFile(pfad)) return {Ladefehler::existiert_nicht};
    // The first line decides before anything else is read, and a large file is not read
    // at all: a file of another kind would otherwise be read whole.
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    // Room for a mark, the identification and its CR LF: 3 + 19 + 2 = 24 bytes. Without the last
    // two, a longer first line that merely begins with the identification would pass.
    auto anfang = datei_anfang_lesen(pfad, bom.size() + abr_kennung.size() + 2);
    if (!anfang) return {Ladefehler::inkompatibel};
    std::string_view kopf = *anfang;
    if (kopf.starts_with(bom)) kopf.remove_prefix(bom.size());
    const auto erste = abr_zeilen(kopf);
    if (erste.empty() || erste.front() != abr_kennung) return {Ladefehler::inkompatibel};
    std::error_code fehler;
    // With the error code the call reports a failure instead of throwing. `abr_laden_aus` checks
    // the limit again for bytes that reach it another way.
    const auto groesse = std::filesystem::file_size(pfad, fehler);
    if (fehler || groesse > abr_hoechstgroesse) return {Ladefehler::inkompatibel};

    const auto bytes = datei_lesen(pfad);
    if (!bytes) return {Ladefehler::inkompatibel};
    return abr_laden_aus(mappe, *bytes);
}

} // namespace bk
