// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "platform/umgebung.hpp"
#include "settings/einstellungen.hpp"

#include <filesystem>

namespace bk {

// The settings store as one text file in the syntax of Windows registry export files:
//
//   Windows Registry Editor Version 5.00
//
//   [HKEY_CURRENT_USER\Software\Wohnumlagen\Bank]
//   "BLZ"="12345678"
//   @="default value"
//   "Zahl"=dword:0000000a
//
// UTF-8 with LF line ends, so the user can edit it with any editor. A value is stored on
// one line: its control characters (line breaks among them) become blanks, and bytes that
// are not UTF-8 become "?". Only HKEY_CURRENT_USER (also spelled HKCU) lives here; paths
// below other roots read as missing and cannot be written. Key and value names compare
// without regard to the case of A-Z, as in the registry.
//
// Nothing is kept in memory: every call reads the file, and every change replaces it at
// once through a temporary file, so a crash or a second running copy never leaves a
// half-written store (of two copies the last write wins). Lines that cannot be read are
// skipped; before the first change of such a damaged file it is kept as "<store>.bak".
class Einstellungsspeicher final : public Einstellungen {
public:
    explicit Einstellungsspeicher(std::filesystem::path datei);

    std::string reg_lesen(std::string_view pfad) override;
    bool reg_schreiben(std::string_view pfad, std::string_view wert, std::string_view typ) override;
    bool reg_loeschen(std::string_view pfad) override;

private:
    std::filesystem::path datei_;
};

} // namespace bk
