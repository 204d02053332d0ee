// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// The tenant register's profile file: a value written into any file reads back, and
// nothing else in the file reads differently.
//
// Input: the first line is "section<TAB>key<TAB>value", the rest is the file.
#include "mieter/mieterregister.hpp"
#include "text/profildatei.hpp"
#include "text/textregeln.hpp"
#include "text/zeichensatz.hpp"

#include "pruefen.hpp"

#include <algorithm>
#include <array>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using bk::fuzz::pruefe;
using bk::fuzz::teilen;

constexpr std::array<std::string_view, 4> programmschluessel = {"Name", "Wohnung", "m", "NAME"};

// Names as the register uses them: letters, digits, blanks inside, and a few signs.
bool brauchbarer_name(std::string_view name) {
    if (name.empty() || bk::ohne_rand(name) != name) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b == ' ' ||
               b == '.' || b == '-' || b == '_' || b >= 0xC0;
    });
}

// What a read gives for a written value: line breaks became blanks, the blanks at either
// end are dropped, and one pair of matching quotes goes.
std::string gelesen_als(std::string_view wert) {
    std::string einzeilig(wert);
    std::replace_if(
        einzeilig.begin(), einzeilig.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    std::string_view kern = bk::ohne_rand(einzeilig);
    if (kern.size() >= 2 && (kern.front() == '"' || kern.front() == '\'') && kern.back() == kern.front()) {
        kern = kern.substr(1, kern.size() - 2);
    }
    return std::string(kern);
}

// Section and key names the file itself holds, each key with the section above it.
std::vector<std::pair<std::string, std::string>> namen_der_datei(std::string_view text) {
    std::vector<std::pair<std::string, std::string>> paare;
    std::string abschnitt;
    for (std::size_t anfang = 0; anfang < text.size() && paare.size() < 64;) {
        const std::size_t ende = std::min(text.find('\n', anfang), text.size());
        std::string_view z = text.substr(anfang, ende - anfang);
        anfang = ende + 1;
        if (z.ends_with('\r')) z.remove_suffix(1);
        z = bk::ohne_rand(z);
        if (z.starts_with('[') && z.find(']') != std::string_view::npos) {
            abschnitt = bk::ohne_rand(z.substr(1, z.rfind(']') - 1));
        } else if (const std::size_t gleich = z.find('='); gleich != std::string_view::npos) {
            paare.emplace_back(abschnitt, bk::ohne_rand(z.substr(0, gleich)));
        }
    }
    return paare;
}

// The same through the register file, which also cuts a value to 254 characters.
void ueber_das_mieterregister(std::string_view inhalt, std::string_view abschnitt,
                              std::string_view schluessel, std::string_view wert) {
    static const bk::fuzz::Arbeitsordner ordner;
    static const bk::Umgebung umgebung{ordner.pfad() / "wohnumlagen", ordner.pfad(), ordner.pfad(), ""};
    const auto datei = ordner.pfad() / "WU-Daten" / "wohnumlagen.ini";
    std::filesystem::create_directories(datei.parent_path());
    {
        std::ofstream aus(datei, std::ios::binary | std::ios::trunc);
        aus.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
    }
    bk::Mieterregisterdatei register_datei(umgebung);
    const std::string utf8_abschnitt = bk::cp1252_nach_utf8(abschnitt);
    const std::string utf8_schluessel = bk::cp1252_nach_utf8(schluessel);
    register_datei.ini_schreiben(utf8_abschnitt, utf8_schluessel, bk::cp1252_nach_utf8(wert));
    const std::string erwartet = bk::cp1252_nach_utf8(gelesen_als(wert).substr(0, 254));
    const std::string gelesen = register_datei.ini_lesen(utf8_abschnitt, utf8_schluessel);
    pruefe(gelesen == erwartet, "der Wert kommt aus dem Mieterregister zurück", erwartet, gelesen);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const auto [kopf, inhalt] = teilen(bk::fuzz::als_text(daten, groesse), '\n');
    const auto [abschnitt_text, rest] = teilen(kopf, '\t');
    const auto [schluessel_text, wert] = teilen(rest, '\t');
    const std::string abschnitt = brauchbarer_name(abschnitt_text) ? std::string(abschnitt_text)
                                                                   : "Mieter " + std::to_string(groesse % 16);
    const std::string_view schluessel = brauchbarer_name(schluessel_text)
                                            ? schluessel_text
                                            : programmschluessel[groesse % programmschluessel.size()];

    const std::string neu = bk::profil_setzen(inhalt, abschnitt, schluessel, wert);
    const auto gelesen = bk::profil_wert(neu, abschnitt, schluessel);
    pruefe(gelesen.has_value(), "der geschriebene Schlüssel ist da");
    pruefe(*gelesen == gelesen_als(wert), "der geschriebene Wert kommt zurück", gelesen_als(wert), *gelesen);
    pruefe(bk::profil_setzen(neu, abschnitt, schluessel, wert) == neu, "ein zweites Schreiben ändert nichts");

    for (const auto& [a, s] : namen_der_datei(inhalt)) {
        if (bk::gleich_ohne_fall(a, abschnitt) && bk::gleich_ohne_fall(s, schluessel)) continue;
        const auto vorher = bk::profil_wert(inhalt, a, s);
        const auto nachher = bk::profil_wert(neu, a, s);
        pruefe(vorher == nachher, ("andere Werte bleiben: [" + a + "] " + s).c_str(),
               vorher.value_or("(fehlt)"), nachher.value_or("(fehlt)"));
    }
    // A key that the write added is gone again once removed.
    const std::string ohne = bk::profil_entfernen(neu, abschnitt, schluessel);
    pruefe(!bk::profil_wert(ohne, abschnitt, schluessel) || bk::profil_wert(inhalt, abschnitt, schluessel),
           "entfernt ist der neue Schlüssel weg");

    ueber_das_mieterregister(inhalt, abschnitt, schluessel, wert);
    return 0;
}
