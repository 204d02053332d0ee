// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "mieter/mieterdaten.hpp"

#include "text/zeichensatz.hpp"
#include "zahlen/dezimal.hpp"

#include <cctype>

namespace bk {

std::string mieterabschnitt(int k) {
    return "Mieter " + std::to_string(k);
}

namespace {

constexpr std::size_t werte_je_mieter = 4;

// A name as the register's Windows-1252 "Name" gives it back.
std::string wie_gespeichert(std::string_view name) {
    return cp1252_nach_utf8(utf8_nach_cp1252(speicherbar(name)));
}

// The values in the order the register dialog writes them: tenant by tenant, "Name",
// "Wohnung", "m", then the exact name.
std::vector<Registerwert> registerwerte(const Mieterliste& mieter) {
    std::vector<Registerwert> werte;
    werte.reserve(werte_je_mieter * mieter.size());
    for (int k = 0; k <= letzter_tab; ++k) {
        const Mieterangaben& m = mieter[static_cast<std::size_t>(k)];
        const std::string abschnitt = mieterabschnitt(k);
        werte.push_back({abschnitt, "Name", m.name});
        werte.push_back({abschnitt, "Wohnung", m.wohnung});
        werte.push_back({abschnitt, "m", m.flaeche});
        // Only a name that Windows-1252 cannot hold needs its exact form; the key of any
        // other is emptied, so that no earlier name comes back from it.
        const bool haelt = wie_gespeichert(m.name) == m.name;
        werte.push_back({abschnitt, std::string(genauer_name_schluessel),
                         haelt ? std::string() : genauer_name_kodiert(m.name)});
    }
    return werte;
}

bool unkodiert(unsigned char c) {
    return std::isalnum(c) != 0 ||
           std::string_view("-._,()&/+").find(static_cast<char>(c)) != std::string_view::npos;
}

std::optional<std::string> genauer_name_dekodiert(std::string_view kodiert) {
    std::string name;
    for (std::size_t i = 0; i < kodiert.size(); ++i) {
        if (kodiert[i] != '%') {
            name.push_back(kodiert[i]);
            continue;
        }
        if (i + 2 >= kodiert.size() || !std::isxdigit(static_cast<unsigned char>(kodiert[i + 1])) ||
            !std::isxdigit(static_cast<unsigned char>(kodiert[i + 2])))
            return std::nullopt;
        name.push_back(static_cast<char>(std::stoi(std::string(kodiert.substr(i + 1, 2)), nullptr, 16)));
        i += 2;
    }
    return name;
}

// Blanks around a value do not come back from the register.
std::string_view ohne_rand(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t'))
        t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t'))
        t.remove_suffix(1);
    return t;
}

} // namespace

std::string genauer_name_kodiert(std::string_view name) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string kodiert;
    for (const char c : name) {
        const auto b = static_cast<unsigned char>(c);
        if (unkodiert(b)) {
            kodiert.push_back(c);
        } else {
            kodiert.push_back('%');
            kodiert.push_back(hex[b >> 4]);
            kodiert.push_back(hex[b & 0xF]);
        }
    }
    return kodiert;
}

std::string registername(std::string_view name, std::string_view genau) {
    const auto exakt = genauer_name_dekodiert(genau);
    if (!exakt || exakt->empty()) return std::string(name);
    // Unless "Name" was changed since this exact name was written.
    return ohne_rand(wie_gespeichert(*exakt)) == ohne_rand(name) ? einzeilig(*exakt) : std::string(name);
}

Mieterliste mieter_lesen(Mieterregister& verzeichnis) {
    std::vector<Registerwert> werte = registerwerte({});
    verzeichnis.werte_lesen(werte);
    Mieterliste mieter;
    for (std::size_t k = 0; k < mieter.size(); ++k) {
        const Registerwert* w = &werte[werte_je_mieter * k];
        mieter[k] = {registername(w[0].wert, w[3].wert), w[1].wert, w[2].wert};
    }
    return mieter;
}

std::optional<Schreibfehler> mieter_schreiben(Mieterregister& verzeichnis, const Mieterliste& mieter) {
    return verzeichnis.werte_schreiben(registerwerte(mieter));
}

void mieter_uebernehmen(Arbeitsmappe& mappe, const Mieterliste& mieter) {
    for (int k = 0; k <= letzter_tab; ++k) {
        const Mieterangaben& m = mieter[static_cast<std::size_t>(k)];
        mappe.schreiben({Name::mieter1, k}, m.name);
        mappe.schreiben({Name::Bez, k}, m.wohnung);
        mappe.schreiben({Name::wf1, k}, m.flaeche);
    }
}

std::string gesamtflaeche(const std::array<std::string, anzahl_blaetter>& flaechen) {
    double summe = 0;
    for (const std::string& f : flaechen)
        summe += zahlwert(f);
    return zweistellig(summe);
}

} // namespace bk
