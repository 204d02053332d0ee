// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "plattform/dateisystem.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bk {

// One setting to store as a text (REG_SZ): its path and its value.
struct Einstellungswert {
    std::string pfad;
    std::string wert;
};

// The per-user settings, addressed by registry paths such as
// "HKEY_CURRENT_USER\Software\Wohnumlagen\Bank\BLZ" (a value) or
// "HKEY_CURRENT_USER\Software\Wohnumlagen\Farbe\" (with the final backslash: the key's
// default value, or for `reg_loeschen` the key itself). Texts are UTF-8.
// The registry calls fail silently: reads give "", writes and deletions give false.
// What the user saves goes through `werte_schreiben`, which says why it failed.
class Einstellungen {
public:
    virtual ~Einstellungen() = default;

    // The value as text: a string as stored, a number as its decimal digits. A missing
    // key or value, and a value that is no single text, read as "".
    virtual std::string reg_lesen(std::string_view pfad) = 0;

    // Stores `wert` under the path, creating every missing key along it. `typ` is
    // "REG_SZ", or "REG_DWORD" for a decimal number from 0 to 4294967295.
    virtual bool reg_schreiben(std::string_view pfad, std::string_view wert, std::string_view typ) = 0;

    // Deletes the key (final backslash) or the named value. Fails for a missing key or
    // value and for a key that still has subkeys, which then stays as it was.
    virtual bool reg_loeschen(std::string_view pfad) = 0;

    // Stores the texts as one change that the user asked for: afterwards the store holds
    // every one of them, or after a failure none, and the failure says which file and why.
    virtual std::optional<Schreibfehler> werte_schreiben(const std::vector<Einstellungswert>& werte) {
        for (const Einstellungswert& w : werte) {
            if (!reg_schreiben(w.pfad, w.wert, "REG_SZ"))
                return Schreibfehler{"Die Einstellung „" + w.pfad + "“ kann nicht gespeichert werden", {}};
        }
        return std::nullopt;
    }

    // Why the stored settings cannot be read, when they cannot: the program tells the user
    // once at start.
    virtual std::optional<std::string> lesefehler() { return std::nullopt; }

protected:
    Einstellungen() = default;
    Einstellungen(const Einstellungen&) = default;
    Einstellungen& operator=(const Einstellungen&) = default;
};

} // namespace bk
