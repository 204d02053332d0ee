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

// The result of a write: empty on success, otherwise the reason in German.
struct Schreibfehler {
    std::string grund;
};

// Replaces the file's content so that the file is always either complete old or
// complete new content: the bytes go to a temporary file in the same folder, are
// flushed to the disk, and the temporary file is renamed over the target. On any
// failure the target stays as it was and the temporary file is removed.
// A new file gets the permissions 0666 less the umask; an existing file keeps its own.
std::optional<Schreibfehler> atomar_schreiben(const std::filesystem::path& ziel, std::string_view inhalt);

} // namespace bk
