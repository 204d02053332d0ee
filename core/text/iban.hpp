// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include <string>
#include <string_view>

// The international bank account number (ISO 13616): a country code, two check digits
// (ISO 7064 MOD 97-10) and the country's account number of fixed length.
namespace bk {

// Whether the text is meant as an IBAN: it starts with two letters. The field "KNT/IBAN" may
// also hold an old account number, which is no IBAN and is not checked.
bool sieht_wie_iban_aus(std::string_view text);

// Why a text meant as an IBAN is none, as the end of a sentence: "die Prüfziffer stimmt
// nicht", "sie hat 21 Stellen, eine IBAN aus DE hat 22", "das Länderkennzeichen „XY“ gibt es
// nicht" … Empty for a valid IBAN and for a text not meant as one. Blanks between the groups
// are allowed, and small letters read as capitals.
std::string iban_fehler(std::string_view text);

// The message for the text's box and the check, "Die IBAN „…“ ist nicht gültig: …"; empty
// when `iban_fehler` is.
std::string iban_meldung(std::string_view text);

} // namespace bk
