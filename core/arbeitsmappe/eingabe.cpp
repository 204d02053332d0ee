// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "arbeitsmappe/eingabe.hpp"

#include "modell/feldtabelle.hpp"
#include "text/zeichensatz.hpp"
#include "zahlen/dezimal.hpp"

#include <algorithm>

namespace bk {

bool hat_tastenfilter(FeldId f) {
    return feldart(f).tastenfilter;
}

bool wird_normalisiert(FeldId f) {
    return feldart(f).normalisiert;
}

namespace {

// "1.234" or "-12.000.000": digits grouped by points in threes, nothing else.
bool tausendergruppen(std::string_view text) {
    if (text.starts_with('-')) text.remove_prefix(1);
    const auto punkt = text.find('.');
    if (punkt == std::string_view::npos || punkt == 0 || punkt > 3) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool ist_punkt = i >= punkt && (i - punkt) % 4 == 0;
        if (ist_punkt ? text[i] != '.' : text[i] < '0' || text[i] > '9') return false;
    }
    return (text.size() - punkt) % 4 == 0;
}

} // namespace

std::optional<Taste> tastenfilter(FeldId f, char32_t zeichen, std::string_view text) {
    if (!hat_tastenfilter(f)) return Taste{zeichen};
    // A count (persons) is a whole number from 0: no sign and no comma.
    if (feldart(f).anzahl && (zeichen == U'-' || zeichen == U',' || zeichen == U'.')) return std::nullopt;
    if (zeichen == U',' || zeichen == U'.') {
        if (text.find(',') != std::string_view::npos) return std::nullopt;
        // A point stays a point while typing: "1.480" may be a thousands point or the decimal comma
        // of the keypad, and the box says so until the user writes a comma or more digits. After a
        // point only thousands groups may go on to a comma or a further point ("1.234.567,89").
        if (text.find('.') != std::string_view::npos && !tausendergruppen(text)) return std::nullopt;
        return Taste{zeichen};
    }
    if (zeichen == ruecktaste || zeichen == U'-' || (zeichen >= U'0' && zeichen <= U'9'))
        return Taste{zeichen};
    return std::nullopt;
}

std::string anzeigetext(FeldId f, std::string_view text) {
    if (feldart(f).berechnung != Berechnung::nur_anzeige || !eurofeld(f) || !streng_gelesen(text))
        return std::string(text);
    const auto wert = feldbetrag(f, text);
    return wert ? wert->text(2) : std::string(text);
}

namespace {

// A free text whose characters are limited: the cost captions, the account holder, the texts of a
// sheet.
int freitextgrenze(FeldId f) {
    const Feldart& a = feldart(f);
    return a.genau ? a.laengengrenze : 0;
}

} // namespace

std::string zeichengrenze(FeldId f) {
    const int grenze = freitextgrenze(f);
    if (grenze <= 0) return {};
    return "Höchstens " + std::to_string(grenze) + " Zeichen.";
}

std::string zeichenplatz(FeldId f, std::string_view text) {
    const int grenze = freitextgrenze(f);
    if (grenze <= 0) return {};
    const auto zeichen = static_cast<long>(zeichenzahl(text));
    const long frei = std::max(0L, grenze - zeichen);
    if (frei == 0) return "Alle " + std::to_string(grenze) + " Zeichen belegt; mehr fasst das Feld nicht.";
    return "Noch " + std::to_string(frei) + " von " + std::to_string(grenze) + " Zeichen frei.";
}

void feld_verlassen(Arbeitsmappe& mappe, FeldId f) {
    if (wird_normalisiert(f)) {
        mappe.schreiben(f, formatieren(mappe.lesen(f)));
        return;
    }
    if (hat_tastenfilter(f)) mappe.schreiben(f, mit_komma(mappe.lesen(f)));
}

void tippen(Arbeitsmappe& mappe, FeldId f, std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        const auto taste = tastenfilter(f, naechstes_zeichen(text, pos), mappe.lesen(f));
        if (!taste) continue;
        std::string neu = mappe.lesen(f);
        // A full field takes no more characters, as its box in the window.
        const int grenze = feldart(f).laengengrenze;
        if (grenze > 0 && taste->zeichen != ruecktaste &&
            zeichenzahl(neu) >= static_cast<std::size_t>(grenze))
            continue;
        const char32_t zeichen = taste->zeichen;
        if (zeichen == ruecktaste) {
            // Remove the last character, with all of its bytes.
            while (!neu.empty() && (static_cast<unsigned char>(neu.back()) & 0xC0) == 0x80)
                neu.pop_back();
            if (!neu.empty()) neu.pop_back();
        } else {
            zeichen_anhaengen(neu, zeichen);
        }
        mappe.schreiben(f, neu);
    }
}

} // namespace bk
