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

// The result of a write: empty on success, otherwise the reason in German.
struct Schreibfehler {
    std::string grund;
};

// Who may read a file that the writer creates. An existing file keeps its own rights.
enum class Neue_datei {
    ueblich, // 0666 less the umask
    privat,  // 0600: the file holds personal data (bank details, tenants' names)
};

// Replaces the file's content so that the file is always either complete old or
// complete new content: the bytes go to a temporary file in the same folder, are
// flushed to the disk, and the temporary file is renamed over the target. On any
// failure the target stays as it was and the temporary file is removed.
// A symbolic link is followed: the link stays, its target gets the content. A file
// without write permission is not replaced.
std::optional<Schreibfehler> atomar_schreiben(const std::filesystem::path& ziel, std::string_view inhalt,
                                              Neue_datei rechte = Neue_datei::ueblich);

// Serialises read-change-write cycles on one file between processes: holds an
// exclusive lock on "<file>.lock" beside it while it lives. When the lock file
// cannot be made (a folder without write rights) it holds nothing; a write there
// fails anyway.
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
