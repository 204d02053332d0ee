// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace bk {

// True when a file of that name exists; a folder of that name does not count.
bool ExistFile(const std::filesystem::path& pfad);

// True when a folder of that name exists.
bool ExistFolder(const std::filesystem::path& pfad);

// The whole content of a regular file, or nothing when it cannot be read.
std::optional<std::string> datei_lesen(const std::filesystem::path& pfad);

// The first `hoechstens` bytes of a regular file (fewer when it is shorter), or
// nothing when it cannot be read.
std::optional<std::string> datei_anfang_lesen(const std::filesystem::path& pfad, std::size_t hoechstens);

// False when the file exists but the user running the program may not read it.
bool leseberechtigt(const std::filesystem::path& pfad);

// What the system says of a failed call (an errno value), in German: "Kein Platz mehr auf
// dem Datenträger", "Schreibgeschütztes Dateisystem", "Keine Berechtigung" …
std::string systemgrund(int fehlernummer);

// A write that failed: the file it was for and the reason in German.
struct Schreibfehler {
    std::string grund;
    std::filesystem::path datei;
};

// The largest file the program opens as one of its own (a settlement, the settings store). Its
// writers refuse to write more, so that whatever the program writes it can open again.
inline constexpr std::uintmax_t dateigrenze = 1024 * 1024;

// The refusal of a content of `groesse` bytes over `dateigrenze`, before anything is written.
std::optional<Schreibfehler> ueber_dateigrenze(const std::filesystem::path& ziel, std::uintmax_t groesse);

// Who may read a file that the writer creates. An existing file of the user's own keeps its
// rights; one that belongs to another user becomes 0600.
enum class Neue_datei {
    ueblich, // 0666 less the umask
    privat,  // 0600 whatever the umask: the file holds personal data
};

// Replaces the file's content so that the file is always either complete old or
// complete new content: the bytes go to a temporary file in the same folder (created
// 0600 and locked while it is written), are flushed to the disk, and the temporary file
// is renamed over the target. On any failure the target stays as it was and the
// temporary file is removed; temporary files that a killed writer left for the same
// target are removed by the next write.
// A symbolic link is followed, the link stays and its target gets the content, but only
// a link that may be trusted: one that belongs to the user running the program or to
// root, or one in a folder where nobody else can put links (it belongs to that user or
// to root and is writable by neither its group nor others). The same holds for every folder on
// the way: a folder that is an untrusted link is not followed either. Anything but a regular file
// (a folder, a FIFO, a device) is refused, and so is a file without write permission.
std::optional<Schreibfehler> atomar_schreiben(const std::filesystem::path& ziel, std::string_view inhalt,
                                              Neue_datei rechte = Neue_datei::ueblich);

// Removes the temporary files that killed writers left for `ziel`, as every write does
// first; for a save that finds nothing to change and so writes nothing.
void zwischendateien_aufraeumen(const std::filesystem::path& ziel);

// Creates the folder and every missing folder above it with the rights 0700; folders that
// exist keep theirs. A folder on the way that is an untrusted link (see above) is refused. The program keeps
// its settings and the tenants' data in such folders.
std::optional<Schreibfehler> ordner_anlegen(const std::filesystem::path& ordner);

// Serialises read-change-write cycles on one file between processes: holds an
// exclusive lock on "<file>.lock" beside it while it lives. The lock file is never
// reached through a symbolic link. When it cannot be made (a folder without write
// rights) it holds nothing; a write there fails anyway.
class Dateisperre {
public:
    explicit Dateisperre(const std::filesystem::path& datei);
    ~Dateisperre();
    Dateisperre(const Dateisperre&) = delete;
    Dateisperre& operator=(const Dateisperre&) = delete;

private:
    int fd_ = -1;
};

} // namespace bk
