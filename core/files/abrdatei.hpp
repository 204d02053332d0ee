// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "files/dateisystem.hpp"
#include "workbook/arbeitsmappe.hpp"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The settlement file (".abr"): 502 lines in Windows-1252, each ending in CR LF,
// one field per line. Line 1 and line 54 are fixed texts that identify the file.
namespace bk {

inline constexpr std::string_view abr_kennung = "Wohnumlagen 16 Tabs";
inline constexpr std::string_view abr_tabdaten = "Tabdaten";
inline constexpr int abr_zeilenzahl = 502;

// What one line of the file holds: a fixed text, or the text of a field.
struct AbrZeile {
    std::string_view fest;
    std::optional<FeldId> feld;
};

// Line n of the file is element n − 1.
const std::array<AbrZeile, abr_zeilenzahl>& abr_aufbau();

// The file's bytes for the workbook.
std::string abr_inhalt(const Arbeitsmappe& mappe);

// Writes the workbook into a settlement file. The previous file stays intact
// until the new one is complete; a failure leaves it as it was.
std::optional<Schreibfehler> abr_speichern(const Arbeitsmappe& mappe, const std::filesystem::path& pfad);

// The first 502 lines of a file: LF ends a line and one CR before it is dropped,
// so files whose lines end in LF alone load as well.
std::vector<std::string_view> abr_zeilen(std::string_view bytes);

enum class Ladefehler {
    existiert_nicht, // no file of that name
    inkompatibel,    // unreadable, empty, or line 1 is not the identification
    ladefehler,      // line 54 is not "Tabdaten"
};

struct Meldung {
    enum class Symbol { fehler, keins };
    std::string_view text;
    std::string_view titel;
    Symbol symbol;
};

// The message a refused file gets.
Meldung meldung(Ladefehler fehler);

// Empties the stored fields in the order the load relies on.
void felder_leeren(Arbeitsmappe& mappe);

// Loads the bytes of a settlement file. Both identification lines are checked
// first: a refused file leaves every field as it was. An accepted file empties the
// workbook and writes each line into its field in file order, so the
// recalculations run as they would for typed values.
std::optional<Ladefehler> abr_laden_aus(Arbeitsmappe& mappe, std::string_view bytes);

// Reads the whole file, then loads it as above.
std::optional<Ladefehler> abr_laden(Arbeitsmappe& mappe, const std::filesystem::path& pfad);

} // namespace bk
