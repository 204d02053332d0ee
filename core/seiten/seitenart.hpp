// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The pages that go into a tenant's envelope, in the order they are printed: the one table of them.
// How each is made is in seiten/seiten.hpp.
namespace bk {

enum class Seitenart : std::uint8_t { anschreiben, rechnung, aufstellung, heizung, steuer35a, vorauszahlung };

struct Seitenbeschreibung {
    Seitenart art;
    std::string_view wort;  // as `abrechnung pdf --seiten` names it: "anschreiben"
    std::string_view titel; // as the preview's button and the page dialog name it
};

// Every page, in the order they are printed.
inline constexpr std::array<Seitenbeschreibung, 6> seitenliste{{
    {Seitenart::anschreiben, "anschreiben", "Anschreiben"},
    {Seitenart::rechnung, "rechnung", "Rechnung"},
    {Seitenart::aufstellung, "aufstellung", "Aufstellung der Kosten"},
    {Seitenart::heizung, "heizung", "Heizkosten und CO2"},
    {Seitenart::steuer35a, "35a", "Bescheinigung § 35a EStG"},
    {Seitenart::vorauszahlung, "vorauszahlung", "Anpassung der Vorauszahlungen"},
}};

struct Datum;
struct Seite;
struct Blattseiten;
struct Seitenumstand;

} // namespace bk
