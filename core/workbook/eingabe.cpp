// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "workbook/eingabe.hpp"

#include "files/zeichensatz.hpp"
#include "numeric/dezimal.hpp"

namespace bk {

// Guards what is typed into the number fields and tidies it when they are left. tippen passes each
// character through tastenfilter with the field's current text and writes the result at once, so
// the workbook has recalculated before the next character is judged. A normalised field is also a
// filtered one, because hat_tastenfilter falls back on wird_normalisiert; the reverse fails for
// wf1, which is filtered but keeps its text on leaving.
bool hat_tastenfilter(FeldId f) {
    switch (f.name) {
    case Name::daten: return (f.index >= 0 && f.index <= 13) || (f.index >= 23 && f.index <= 27);
    case Name::wf1:
    case Name::monateM:
    case Name::monateneb:
    case Name::monateheiz:
    case Name::uhrenkalt:
    case Name::uhrenwarm:
    case Name::heizrech:
    case Name::wasserrech: return true;
    default: return wird_normalisiert(f);
    }
}

bool wird_normalisiert(FeldId f) {
    switch (f.name) {
    case Name::daten: return (f.index >= 0 && f.index <= 13) || (f.index >= 23 && f.index <= 27);
    case Name::sonstM:
    case Name::frei:
    case Name::voraus:
    case Name::MVheiz:
    case Name::uhrpreisk:
    case Name::uhrpreisw:
    case Name::kalt:
    case Name::warm: return true;
    default: return false;
    }
}

std::optional<char32_t> tastenfilter(FeldId f, char32_t zeichen, std::string_view text) {
    if (!hat_tastenfilter(f)) return zeichen;
    if ((zeichen == U',' || zeichen == U'.') && text.find(',') != std::string_view::npos) return std::nullopt;
    if (zeichen == U'.') zeichen = U',';
    if (zeichen == ruecktaste || zeichen == U',' || zeichen == U'-' || (zeichen >= U'0' && zeichen <= U'9')) {
        return zeichen;
    }
    return std::nullopt;
}

void feld_verlassen(Arbeitsmappe& mappe, FeldId f) {
    if (wird_normalisiert(f)) mappe.schreiben(f, formatieren(mappe.lesen(f)));
}

void tippen(Arbeitsmappe& mappe, FeldId f, std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        // The field is read again for each character: "1.2.3" typed into an empty field gives
        // "1,23", the second point meeting the comma already written.
        const auto zeichen = tastenfilter(f, naechstes_zeichen(text, pos), mappe.lesen(f));
        if (!zeichen) continue;
        std::string neu = mappe.lesen(f);
        if (*zeichen == ruecktaste) {
            // Remove the last character, with all of its bytes.
            while (!neu.empty() && (static_cast<unsigned char>(neu.back()) & 0xC0) == 0x80) neu.pop_back();
            // The loop took the UTF-8 continuation bytes; this takes the lead byte.
            if (!neu.empty()) neu.pop_back();
        } else {
            zeichen_anhaengen(neu, *zeichen);
        }
        mappe.schreiben(f, neu);
    }
}

} // namespace bk
