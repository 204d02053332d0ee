// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "arbeitsmappe/arbeitsmappe.hpp"
#include "plattform/dateisystem.hpp"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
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

// Lines 1 to 502 as the settlement file holds them.
std::string abr_kopf(const Arbeitsmappe& mappe);

// The extension block after line 502 holds what the 502 lines cannot: the fields of
// the extension block (`zusatzfelder()`) and the exact text of every free text whose
// Windows-1252 form differs. Lines 1 to 502 stay exactly as without it, so a reader of
// 502 lines sees the same settlement. It is UTF-8, each line ending in CR LF:
//   Zusatzangaben 1
//   SHA-256 <the digest of the bytes of lines 1 to 502, 64 lower-case hex digits>
//   einzug(3)=01.06.2025
//   mieter1(2)=Ayşe Yılmaz
//   Ende der Zusatzangaben
// In a value "%", the control characters (below 0x20, and 0x7F) are written "%XX".
inline constexpr std::string_view zusatz_kennung = "Zusatzangaben";
inline constexpr std::string_view zusatz_fassung = "1";
inline constexpr std::string_view zusatz_pruefsumme = "SHA-256 ";
inline constexpr std::string_view zusatz_ende = "Ende der Zusatzangaben";

// The entries of the block for the workbook, "NAME(INDEX)" and the text, in the order
// of the block: the extension fields that are set, the exact texts, the entries from
// a newer program. Empty: the file gets no block.
std::vector<std::pair<std::string, std::string>> zusatzangaben(const Arbeitsmappe& mappe);

// A value as the block writes it, and back; nothing for a broken "%" sequence.
std::string zusatz_kodieren(std::string_view text);
std::optional<std::string> zusatz_dekodieren(std::string_view text);

// The file's bytes for the workbook: lines 1 to 502 and, when there is anything to
// keep in it, the extension block.
std::string abr_inhalt(const Arbeitsmappe& mappe);

// Writes the workbook into a settlement file. The previous file stays intact
// until the new one is complete; a failure leaves it as it was. A new file is readable
// by its owner alone (0600), whatever the umask; an existing one keeps its rights.
std::optional<Schreibfehler> abr_speichern(const Arbeitsmappe& mappe, const std::filesystem::path& pfad);

// What the program last read from or wrote to a settlement file, to notice when another
// program (another running copy among them) has changed the file since.
struct Dateistand {
    std::filesystem::path pfad;
    std::string pruefsumme; // SHA-256 of the file's bytes
};

// The state the file is in after `abr_speichern` of the workbook to `pfad`.
Dateistand gespeicherter_stand(const Arbeitsmappe& mappe, const std::filesystem::path& pfad);

// Whether saving to `ziel` would write over another program's change: `ziel` is the file
// of `stand`, and it holds other bytes now. A file that is gone or cannot be read holds
// no change to lose.
bool fremd_geaendert(const Dateistand& stand, const std::filesystem::path& ziel);

// The question before such a save.
inline constexpr std::string_view frage_fremd_geaendert =
    "Die Datei wurde inzwischen von einem anderen Programm geändert. Trotzdem überschreiben?";

// The first 502 lines of a file: LF ends a line and one CR before it is dropped,
// so files whose lines end in LF alone load as well.
std::vector<std::string_view> abr_zeilen(std::string_view bytes);

enum class Ladefehler {
    existiert_nicht,        // no file of that name
    keine_leseberechtigung, // the user may not read it
    inkompatibel,           // unreadable, empty, or line 1 is not the identification
    ladefehler,             // line 54 is not "Tabdaten"
};

struct Meldung {
    enum class Symbol { fehler, keins };
    std::string text;
    std::string_view titel;
    Symbol symbol;
};

// The message a refused file gets; `pfad` is the file, which some messages name.
Meldung meldung(Ladefehler fehler, const std::filesystem::path& pfad = {});

// Empties the stored fields in the order the load relies on.
void felder_leeren(Arbeitsmappe& mappe);

// Files larger than this are no settlement: one holds about 8 KiB.
inline constexpr std::uintmax_t abr_hoechstgroesse = dateigrenze;

// What became of the extension block of an accepted file.
enum class Zusatzstand {
    keiner,      // the file has none
    uebernommen, // read and taken over
    abweichend,  // lines 1 to 502 were changed by another program; taken over all the same
    verworfen,   // lines 1 to 502 were changed, and the user dropped the block
    beschaedigt, // no end marker, a version that cannot be, or a bad line: dropped
    neuer,       // written by a newer version: kept as it stands and written back unchanged
};

// The question when lines 1 to 502 no longer match the block's digest.
inline constexpr std::string_view frage_zusatz_abweichend =
    "Die Zusatzangaben (Mietzeiten, Namen) passen nicht mehr zu den übrigen Angaben, weil die "
    "Datei mit einem anderen Programm geändert wurde. Zusatzangaben übernehmen?";

// The notice of the command-line tool, which keeps the block without asking.
inline constexpr std::string_view hinweis_zusatz_abweichend =
    "Die Zusatzangaben (Mietzeiten, Namen) passen nicht mehr zu den übrigen Angaben, weil die "
    "Datei mit einem anderen Programm geändert wurde. Die Zusatzangaben wurden übernommen.";

// What a load found: the reason a file was refused, or for an accepted file the
// number of lines it held (lines beyond 502 not counted).
struct Ladeergebnis {
    Ladeergebnis() = default;
    Ladeergebnis(std::optional<Ladefehler> f, std::size_t z = 0) : fehler(f), zeilen(z) {}

    std::optional<Ladefehler> fehler;
    std::size_t zeilen = 0;
    Zusatzstand zusatz = Zusatzstand::keiner;
    std::string pruefsumme;     // SHA-256 of the bytes read, for a `Dateistand`
    std::string zusatz_fehler;  // what is wrong with a damaged block, with its line
    std::string zusatz_fassung; // the version a newer block names

    // An accepted file with fewer than 502 lines: the missing fields are empty.
    bool unvollstaendig() const { return !fehler && zeilen < abr_zeilenzahl; }
};

// "Die Datei ist unvollständig: N von 502 Zeilen. Fehlende Angaben sind leer."
std::string hinweis_unvollstaendig(std::size_t zeilen);

// The notice for a damaged extension block.
std::string hinweis_zusatz_beschaedigt(const Ladeergebnis& ergebnis);

// The notice for a block of a newer version.
std::string hinweis_zusatz_neuer(const Ladeergebnis& ergebnis);

// Whether saving would replace a newer version's block that the loaded file held: the
// settlement has extension data of its own now (dates, heating figures, exact names), and one
// file holds one block. Saving without asking first would lose what the newer version wrote.
bool neuerer_zusatz_wird_ersetzt(const Arbeitsmappe& mappe);

// The question before such a save.
inline constexpr std::string_view frage_neuerer_zusatz =
    "Die Datei enthält Zusatzangaben einer neueren Fassung des Programms. Beim Speichern werden sie durch "
    "die Zusatzangaben dieser Abrechnung (Mietzeiten, Heizung, genaue Namen) ersetzt und gehen verloren. "
    "Trotzdem speichern?";

// Asked when the block no longer matches lines 1 to 502: true keeps the block (and
// recomputes from it), false drops it. Without one the block is kept.
using Zusatzfrage = std::function<bool()>;

// Whether a settlement file's bytes are read as UTF-8: valid UTF-8 that holds at
// least one character beyond ASCII. Windows-1252 text with umlauts is almost never
// valid UTF-8 ("ä" alone is the byte E4, which starts a three-byte sequence that its
// neighbours do not continue); only pairs such as "Ã¤" in Windows-1252 read as UTF-8.
bool abr_ist_utf8(std::string_view bytes);

// Loads the bytes of a settlement file. More than `abr_hoechstgroesse` bytes are no
// settlement. Both identification lines are checked first: a refused file leaves
// every field as it was. An accepted file empties the
// workbook and writes each line into its field in file order, so the
// recalculations run as they would for typed values. The lines are Windows-1252;
// a file that is valid UTF-8 with at least one character beyond ASCII (as a Linux
// editor saves it) is read as UTF-8. Then the extension block, if any, is read and
// written into its fields; an exact text is taken only where its Windows-1252 form is
// what lines 1 to 502 say, so a name that another program changed stays changed.
Ladeergebnis abr_laden_aus(Arbeitsmappe& mappe, std::string_view bytes, const Zusatzfrage& frage = {});

// Loads a file as above. Its first line and its size are checked before the rest is
// read, so that a large file of another kind is refused without reading it.
Ladeergebnis abr_laden(Arbeitsmappe& mappe, const std::filesystem::path& pfad, const Zusatzfrage& frage = {});

// What the Windows version shows differently for this settlement, said when it is saved: it
// computes a sheet's base costs as its monthly share × months, so shares by key on a sheet without
// months reach it as 0. Nothing when it shows the same amounts.
std::optional<std::string> windows_abweichung(const Arbeitsmappe& mappe);

} // namespace bk
