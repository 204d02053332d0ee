// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

#include <unistd.h>

namespace bk::test {

// A fresh folder below the system's temporary folder, removed with everything in it.
class TempOrdner {
public:
    TempOrdner() {
        std::random_device zufall;
        pfad_ = std::filesystem::temp_directory_path() /
                ("bk-test-" + std::to_string(::getpid()) + "-" + std::to_string(zufall()));
        std::filesystem::create_directories(pfad_);
    }
    ~TempOrdner() {
        std::error_code fehler;
        std::filesystem::permissions(pfad_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, fehler);
        std::filesystem::remove_all(pfad_, fehler);
    }
    TempOrdner(const TempOrdner&) = delete;
    TempOrdner& operator=(const TempOrdner&) = delete;

    const std::filesystem::path& pfad() const { return pfad_; }
    std::filesystem::path operator/(std::string_view name) const { return pfad_ / name; }

private:
    std::filesystem::path pfad_;
};

inline void schreibe_datei(const std::filesystem::path& pfad, std::string_view inhalt) {
    std::ofstream aus(pfad, std::ios::binary);
    aus.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
}

inline std::string lies_datei(const std::filesystem::path& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

} // namespace bk::test

namespace bk::test {

// Root may write anywhere, so tests of missing rights give them up first. Only for
// a death test's child process: it cannot be undone.
inline void rechte_abgeben() {
    if (::geteuid() == 0) {
        constexpr uid_t niemand = 65534;
        if (::setgid(niemand) != 0 || ::setuid(niemand) != 0) std::_Exit(3);
    }
}

} // namespace bk::test
