// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include <unistd.h>

// Small helpers shared by the fuzz targets.
namespace bk::fuzz {

// A broken promise ends the run, so that libFuzzer keeps the input as a finding.
inline void pruefe(bool gut, const char* was, std::string_view erwartet = {},
                   std::string_view erhalten = {}) {
    if (gut) return;
    std::fprintf(stderr, "Verletzt: %s\n", was);
    if (!erwartet.empty() || !erhalten.empty()) {
        std::fprintf(stderr, "  erwartet: \"%.*s\"\n  erhalten: \"%.*s\"\n",
                     static_cast<int>(erwartet.size()), erwartet.data(), static_cast<int>(erhalten.size()),
                     erhalten.data());
    }
    std::abort();
}

inline std::string_view als_text(const std::uint8_t* daten, std::size_t groesse) {
    return {reinterpret_cast<const char*>(daten), groesse};
}

// The text up to the first `trenner` and the rest behind it; without a `trenner`, the whole
// text is the rest.
inline std::pair<std::string_view, std::string_view> teilen(std::string_view text, char trenner) {
    const std::size_t stelle = text.find(trenner);
    if (stelle == std::string_view::npos) return {{}, text};
    return {text.substr(0, stelle), text.substr(stelle + 1)};
}

// A folder of this process for the files a target writes, on a memory file system where
// there is one, so that the writes' flushes to the disk stay cheap. Removed at exit.
class Arbeitsordner {
public:
    Arbeitsordner() {
        const std::filesystem::path shm = "/dev/shm";
        std::error_code fehler;
        const auto basis =
            std::filesystem::is_directory(shm, fehler) ? shm : std::filesystem::temp_directory_path();
        pfad_ = basis / ("bk-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(pfad_);
    }
    ~Arbeitsordner() {
        std::error_code fehler;
        std::filesystem::remove_all(pfad_, fehler);
    }
    Arbeitsordner(const Arbeitsordner&) = delete;
    Arbeitsordner& operator=(const Arbeitsordner&) = delete;

    const std::filesystem::path& pfad() const { return pfad_; }

private:
    std::filesystem::path pfad_;
};

} // namespace bk::fuzz
