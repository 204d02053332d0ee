// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// The settings store: any file is read; a write after it reads back.
//
// Input: the first line is "path<TAB>value", the rest is the store file.
#include "einstellungen/einstellungsspeicher.hpp"

#include "text/textregeln.hpp"
#include "text/zeichensatz.hpp"

#include "pruefen.hpp"

#include <algorithm>
#include <array>
#include <fstream>
#include <string>
#include <vector>

namespace {

using bk::fuzz::pruefe;

const std::string wu = "HKEY_CURRENT_USER\\Software\\Wohnumlagen\\";

// The paths the program reads and writes.
const std::array<std::string, 8> programmpfade = {
    wu + "datei\\",       wu + "Farbe\\",        wu + "Bank\\Konto-Nr",
    wu + "Bank\\BLZ",     wu + "Bank\\BankName", wu + "Bank\\KontoInhaber",
    wu + "Bank\\Visible", wu + "Objekt\\",
};

bool ungueltig(std::string_view text, std::size_t anfang, std::size_t pos, char32_t c) {
    return c == 0xFFFD && text.substr(anfang, pos - anfang) != "\xEF\xBF\xBD";
}

// Valid UTF-8 without control characters, as every path of the program is.
bool lesbar(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t anfang = pos;
        const char32_t c = bk::naechstes_zeichen(text, pos);
        if (c < 0x20 || c == 0x7F || ungueltig(text, anfang, pos, c)) return false;
    }
    return true;
}

// The store takes UTF-8 texts: bytes that are none become "?".
std::string als_utf8(std::string_view text) {
    std::string ergebnis;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t anfang = pos;
        const char32_t c = bk::naechstes_zeichen(text, pos);
        ergebnis +=
            ungueltig(text, anfang, pos, c) ? std::string_view("?") : text.substr(anfang, pos - anfang);
    }
    return ergebnis;
}

// A path below our key with no empty name in it; only the last may be empty (a default value).
bool brauchbarer_pfad(std::string_view pfad, std::string_view wurzel) {
    if (pfad.size() < wurzel.size() || !lesbar(pfad)) return false;
    if (!bk::gleich_ohne_fall(pfad.substr(0, wurzel.size()), wurzel)) return false;
    const std::string_view rest = pfad.substr(wurzel.size());
    return rest.find("\\\\") == std::string_view::npos && !rest.starts_with('\\');
}

// Paths the store file itself names: every key section's default value and every value
// name below it. Good enough to compare reads before and after a write.
std::vector<std::string> pfade_der_datei(std::string_view text) {
    std::vector<std::string> pfade;
    std::string schluessel;
    for (std::size_t anfang = 0; anfang < text.size() && pfade.size() < 64;) {
        const std::size_t ende = std::min(text.find('\n', anfang), text.size());
        const std::string_view z = bk::ohne_rand(text.substr(anfang, ende - anfang));
        anfang = ende + 1;
        if (z.starts_with('[') && z.find(']') != std::string_view::npos) {
            schluessel = std::string(z.substr(1, z.rfind(']') - 1));
            pfade.push_back(schluessel + "\\");
        } else if (z.starts_with('"') && !schluessel.empty()) {
            const std::size_t zu = z.find('"', 1);
            if (zu != std::string_view::npos)
                pfade.push_back(schluessel + "\\" + std::string(z.substr(1, zu - 1)));
        }
    }
    return pfade;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    static const bk::fuzz::Arbeitsordner ordner;
    const auto [kopf, datei] = bk::fuzz::teilen(bk::fuzz::als_text(daten, groesse), '\n');
    const auto [pfad_text, wert_text] = bk::fuzz::teilen(kopf, '\t');
    std::string pfad(pfad_text);
    const std::string wert = als_utf8(wert_text);
    if (!brauchbarer_pfad(pfad, wu)) pfad = programmpfade[groesse % programmpfade.size()];

    const auto speicher = ordner.pfad() / "registry.reg";
    std::filesystem::remove(speicher.string() + ".bak");
    {
        std::ofstream aus(speicher, std::ios::binary | std::ios::trunc);
        aus.write(datei.data(), static_cast<std::streamsize>(datei.size()));
    }
    bk::Einstellungsspeicher reg(speicher);

    std::vector<std::string> andere;
    for (const auto& p : pfade_der_datei(datei)) {
        if (!bk::gleich_ohne_fall(p, pfad)) andere.push_back(p);
    }
    for (const auto& p : programmpfade) {
        if (!bk::gleich_ohne_fall(p, pfad)) andere.push_back(p);
    }
    std::vector<std::string> vorher;
    for (const auto& p : andere)
        vorher.push_back(reg.reg_lesen(p));

    pruefe(reg.reg_schreiben(pfad, wert, "REG_SZ"), "das Schreiben gelingt");
    std::string erwartet(wert);
    // Control characters cannot stand in the store's lines; they become blanks.
    std::replace_if(
        erwartet.begin(), erwartet.end(),
        [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\t'; }, ' ');
    pruefe(reg.reg_lesen(pfad) == erwartet, "der geschriebene Wert kommt zurück", erwartet,
           reg.reg_lesen(pfad));
    for (std::size_t i = 0; i < andere.size(); ++i) {
        pruefe(reg.reg_lesen(andere[i]) == vorher[i], ("andere Werte bleiben: " + andere[i]).c_str(),
               vorher[i], reg.reg_lesen(andere[i]));
    }
    return 0;
}
