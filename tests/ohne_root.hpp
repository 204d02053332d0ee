// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <system_error>
#include <vector>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bk::test {

// Runs `pruefung` in a child process and returns its answer. Root may write into any
// folder, so when the tests run as root the child first becomes the user "nobody", and
// folders without write rights take effect. Nothing when the child could not drop root.
inline std::optional<bool> ohne_root(const std::function<bool()>& pruefung) {
    constexpr int nicht_moeglich = 77;
    const pid_t kind = ::fork();
    if (kind == 0) {
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            ::_exit(nicht_moeglich);
        }
        ::_exit(pruefung() ? 0 : 1);
    }
    int status = 0;
    if (kind < 0 || ::waitpid(kind, &status, 0) != kind) return false;
    if (WIFEXITED(status) && WEXITSTATUS(status) == nicht_moeglich) return std::nullopt;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Makes folders writable for everybody (also for "nobody") or read-only for everybody, and
// writable again when it goes, so that the temporary folder around them can be removed.
class Schreibrechte {
public:
    Schreibrechte() = default;
    Schreibrechte(const Schreibrechte&) = delete;
    Schreibrechte& operator=(const Schreibrechte&) = delete;
    ~Schreibrechte() {
        for (const auto& ordner : geaendert_) {
            std::error_code fehler;
            std::filesystem::permissions(ordner, std::filesystem::perms::all, fehler);
        }
    }

    void setzen(const std::filesystem::path& ordner, bool beschreibbar) {
        using std::filesystem::perms;
        const perms lesen = perms::owner_read | perms::owner_exec | perms::group_read | perms::group_exec |
                            perms::others_read | perms::others_exec;
        std::filesystem::permissions(ordner, beschreibbar ? perms::all : lesen);
        geaendert_.push_back(ordner);
    }

private:
    std::vector<std::filesystem::path> geaendert_;
};

} // namespace bk::test

// Runs the check without root rights and fails the test when it answers false.
#define BK_OHNE_ROOT(pruefung)                                                                               \
    do {                                                                                                     \
        const auto antwort = ::bk::test::ohne_root(pruefung);                                                \
        if (!antwort) GTEST_SKIP() << "Die Rechte von root lassen sich hier nicht abgeben.";                 \
        EXPECT_TRUE(*antwort);                                                                               \
    } while (false)
