// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include <string>
#include <string_view>

namespace bk {

// The per-user settings, addressed by registry paths such as
// "HKEY_CURRENT_USER\Software\Wohnumlagen\Bank\BLZ" (a value) or
// "HKEY_CURRENT_USER\Software\Wohnumlagen\Farbe\" (with the final backslash: the key's
// default value, or for `reg_loeschen` the key itself). Texts are UTF-8.
// Every failure is silent: reads give "", writes and deletions give false.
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

protected:
    Einstellungen() = default;
    Einstellungen(const Einstellungen&) = default;
    Einstellungen& operator=(const Einstellungen&) = default;
};

} // namespace bk
