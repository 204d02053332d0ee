// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "einstellungen/einstellungen.hpp"
#include "plattform/umgebung.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>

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
// Reading: a line that is not UTF-8 is read as Windows-1252 (Latin-1 among it), and a
// whole file in UTF-16 with its byte-order mark, as regedit exports it, is read too. The
// file is read and parsed once and kept until it changes on the disk (another running
// copy's write is seen at the next call); reading takes time linear in its size. A file
// over 1 MiB is no store of this program: it is neither read nor written over.
//
// Writing: every change reads the file under a lock (`Dateisperre`), changes it and
// replaces it at once through a temporary file, so a crash or a second running copy
// never leaves a half-written store and never loses the other's change. Lines that
// cannot be read are kept as they stand. Before the first change of a file with such
// lines it is copied to "<store>.bak"; an older copy there is only replaced by a store
// that still holds every value of it.
class Einstellungsspeicher final : public Einstellungen {
public:
    explicit Einstellungsspeicher(std::filesystem::path datei);
    ~Einstellungsspeicher() override;
    Einstellungsspeicher(const Einstellungsspeicher&) = delete;
    Einstellungsspeicher& operator=(const Einstellungsspeicher&) = delete;

    std::string reg_lesen(std::string_view pfad) override;
    bool reg_schreiben(std::string_view pfad, std::string_view wert, std::string_view typ) override;
    bool reg_loeschen(std::string_view pfad) override;
    std::optional<Schreibfehler> werte_schreiben(const std::vector<Einstellungswert>& werte) override;
    std::optional<std::string> lesefehler() override;

    // How often the file has been read and parsed so far.
    std::size_t lesevorgaenge() const { return lesevorgaenge_; }

private:
    struct Stand;
    // The store as it is on disk, read anew only when the file changed; nothing when a
    // file is there that cannot be read, or is too large.
    const Stand* aktuell();
    template <typename Aenderung> std::optional<Schreibfehler> aendern(Aenderung&& aenderung);

    std::filesystem::path datei_;
    std::unique_ptr<Stand> stand_;
    std::size_t lesevorgaenge_ = 0;
};

// Settings files larger than this are refused, as settlement files are.
inline constexpr std::uintmax_t einstellungen_hoechstgroesse = dateigrenze;

} // namespace bk
