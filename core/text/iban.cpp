// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "text/iban.hpp"

#include "text/textregeln.hpp"

#include <algorithm>
#include <iterator>

namespace bk {
namespace {

// Checks a text as an IBAN and words the first fault found as a German clause, which iban_meldung
// wraps into a full sentence. The checks run from characters over country, length and check digits
// to the remainder, and later ones rely on earlier ones. The length check guarantees that the
// fixed positions exist, and the character check leaves rest_97 just digits and capitals to
// convert.
struct Land {
    std::string_view kennzeichen;
    // Counts the whole IBAN without blanks, country code and check digits included.
    int laenge;
    // The national part is digits only; elsewhere it may hold capitals.
    bool nur_ziffern;
};

// The registry of ISO 13616: each country's IBAN length.
constexpr Land laender[] = {
    {"AD", 24, false}, {"AE", 23, true},  {"AL", 28, false}, {"AT", 20, true},  {"AZ", 28, false},
    {"BA", 20, true},  {"BE", 16, true},  {"BG", 22, false}, {"BH", 22, false}, {"BI", 27, true},
    {"BR", 29, false}, {"BY", 28, false}, {"CH", 21, false}, {"CR", 22, true},  {"CY", 28, false},
    {"CZ", 24, true},  {"DE", 22, true},  {"DJ", 27, true},  {"DK", 18, true},  {"DO", 28, false},
    {"EE", 20, true},  {"EG", 29, true},  {"ES", 24, true},  {"FI", 18, true},  {"FK", 18, false},
    {"FO", 18, true},  {"FR", 27, false}, {"GB", 22, false}, {"GE", 22, false}, {"GI", 23, false},
    {"GL", 18, true},  {"GR", 27, false}, {"GT", 28, false}, {"HN", 28, false}, {"HR", 21, true},
    {"HU", 28, true},  {"IE", 22, false}, {"IL", 23, true},  {"IQ", 23, false}, {"IS", 26, true},
    {"IT", 27, false}, {"JO", 30, false}, {"KW", 30, false}, {"KZ", 20, false}, {"LB", 28, false},
    {"LC", 32, false}, {"LI", 21, false}, {"LT", 20, true},  {"LU", 20, false}, {"LV", 21, false},
    {"LY", 25, true},  {"MC", 27, false}, {"MD", 24, false}, {"ME", 22, true},  {"MK", 19, false},
    {"MN", 20, true},  {"MR", 27, true},  {"MT", 31, false}, {"MU", 30, false}, {"NI", 28, false},
    {"NL", 18, false}, {"NO", 15, true},  {"OM", 23, false}, {"PK", 24, false}, {"PL", 28, true},
    {"PS", 29, false}, {"PT", 25, true},  {"QA", 29, false}, {"RO", 24, false}, {"RS", 22, true},
    {"RU", 33, false}, {"SA", 24, false}, {"SC", 31, false}, {"SD", 18, true},  {"SE", 24, true},
    {"SI", 19, true},  {"SK", 24, true},  {"SM", 27, false}, {"SO", 23, true},  {"ST", 25, true},
    {"SV", 28, false}, {"TL", 23, true},  {"TN", 24, true},  {"TR", 26, false}, {"UA", 29, false},
    {"VA", 22, true},  {"VG", 24, false}, {"XK", 20, true},  {"YE", 30, false},
};

// Tests ASCII ranges directly, so the bytes of an umlaut never pass as letters, whatever the
// locale.
bool buchstabe(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool ziffer(char c) {
    return c >= '0' && c <= '9';
}

char gross(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// ISO 7064 MOD 97-10: the country and check digits moved behind the rest, each letter
// read as 10 to 35; the remainder of a valid IBAN is 1.
int rest_97(const std::string& iban) {
    int rest = 0;
    // A letter stands for two decimal digits, so it shifts by 100 instead of 10: remainder 5
    // followed by D (13) gives 513 % 97 = 28. Reducing at each step keeps the number within an
    // int, however long the IBAN.
    const auto weiter = [&](int zahl) { rest = (rest * (zahl < 10 ? 10 : 100) + zahl) % 97; };
    // Needs at least four characters, or substr throws; the shortest length in the table is 15.
    const std::string gedreht = iban.substr(4) + iban.substr(0, 4);
    for (const char c : gedreht)
        weiter(ziffer(c) ? c - '0' : c - 'A' + 10);
    return rest;
}

} // namespace

bool sieht_wie_iban_aus(std::string_view text) {
    const std::string_view t = ohne_rand(text);
    // A blank between the two letters, as in "D E89", already makes this false.
    return t.size() >= 2 && buchstabe(t[0]) && buchstabe(t[1]);
}

std::string iban_fehler(std::string_view text) {
    // The empty result here means "not checked", so callers cannot tell it from a valid IBAN.
    if (!sieht_wie_iban_aus(text)) return {};
    std::string iban;
    const std::string_view t = ohne_rand(text);
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        // Blanks alone are skipped; a tab or hyphen inside the text is reported below.
        if (c == ' ') continue;
        if (!buchstabe(c) && !ziffer(c)) {
            // A character beyond ASCII is named whole, with its continuation bytes.
            std::size_t ende = i + 1;
            // Continuation bytes have the form 10xxxxxx. For "ß" (C3 9F), 9F & C0 is 80, so both
            // bytes are quoted and the message stays valid UTF-8.
            while (ende < t.size() && (static_cast<unsigned char>(t[ende]) & 0xC0) == 0x80)
                ++ende;
            return "sie enthält „" + std::string(t.substr(i, ende - i)) +
                   "“; erlaubt sind nur Buchstaben, Ziffern und Leerzeichen";
        }
        iban.push_back(gross(c));
    }
    // Two characters are certain here, since the text began with two letters, and "de" has already
    // become "DE".
    const std::string kennzeichen = iban.substr(0, 2);
    const auto land = std::find_if(std::begin(laender), std::end(laender),
                                   [&](const Land& l) { return l.kennzeichen == kennzeichen; });
    if (land == std::end(laender)) return "das Länderkennzeichen „" + kennzeichen + "“ gibt es nicht";
    const int laenge = static_cast<int>(iban.size());
    if (laenge != land->laenge)
        return "sie hat " + std::to_string(laenge) + " Stellen, eine IBAN aus " + kennzeichen + " hat " +
               std::to_string(land->laenge);
    // Letters here would pass the character check and be converted by rest_97 like any others, so
    // they are ruled out first.
    if (!ziffer(iban[2]) || !ziffer(iban[3]))
        return "an der dritten und vierten Stelle steht die Prüfziffer, zwei Ziffern";
    if (land->nur_ziffern && !std::all_of(iban.begin() + 4, iban.end(), ziffer))
        return "hinter der Prüfziffer stehen in einer IBAN aus " + kennzeichen + " nur Ziffern";
    // Comes last because a wrong remainder shows that something is mistyped but not where; the
    // earlier checks give more precise reasons.
    if (rest_97(iban) != 1) return "die Prüfziffer stimmt nicht";
    return {};
}

std::string iban_meldung(std::string_view text) {
    const std::string fehler = iban_fehler(text);
    if (fehler.empty()) return {};
    // Quotes the text as entered, with its inner blanks and small letters, so the user recognises
    // it.
    return "Die IBAN „" + std::string(ohne_rand(text)) + "“ ist nicht gültig: " + fehler + ".";
}

} // namespace bk
