// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "hilfen.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

// Processes that die in the middle of a write, and processes that write at the same time.
namespace bk::test {

// Starts a child process that runs `arbeit` and ends with its answer as exit code (0 good).
// The child never returns into the test.
inline pid_t kind_starten(const std::function<int()>& arbeit) {
    const pid_t kind = ::fork();
    if (kind == 0) ::_exit(arbeit());
    return kind;
}

// The exit code of the child, or -1 when it did not end normally.
inline int kind_abwarten(pid_t kind) {
    int status = 0;
    if (kind < 0 || ::waitpid(kind, &status, 0) != kind || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// `schreiben(version)` replaces `datei` with version 0 or version 1 of its content and tells
// whether that worked. A child process writes the two versions by turns without end and is
// killed with SIGKILL at a random moment, `abbrueche` times. After every kill the file must
// hold one complete version: never a mix of both, never a part of one, never nothing.
// `danach` looks at what each kill left, before the next child writes.
inline void beim_schreiben_toeten(const std::filesystem::path& datei,
                                  const std::function<bool(int)>& schreiben, int abbrueche,
                                  const std::function<void()>& danach = {}) {
    ASSERT_TRUE(schreiben(1));
    const std::string neu = lies_datei(datei);
    const auto anfang = std::chrono::steady_clock::now();
    ASSERT_TRUE(schreiben(0));
    const auto dauer = std::chrono::steady_clock::now() - anfang;
    const std::string alt = lies_datei(datei);
    ASSERT_NE(alt, neu);

    // Waiting up to three writes long sends the kill into every part of a write: the data, the
    // flush to the disk, the rename, and the gap between two writes.
    std::mt19937 zufall(std::random_device{}());
    const auto hoechstens = std::chrono::duration_cast<std::chrono::microseconds>(dauer).count() * 3 + 100;
    std::uniform_int_distribution<long> warten(0, hoechstens);
    for (int abbruch = 0; abbruch < abbrueche; ++abbruch) {
        int rohr[2];
        ASSERT_EQ(::pipe(rohr), 0);
        const pid_t kind = kind_starten([&] {
            ::close(rohr[0]);
            for (int version = 1;; version = 1 - version) {
                if (rohr[1] >= 0) {
                    // Tells the parent that the writing begins; the process start does not count.
                    const char los = 'x';
                    if (::write(rohr[1], &los, 1) != 1) return 2;
                    ::close(rohr[1]);
                    rohr[1] = -1;
                }
                if (!schreiben(version)) return 3;
            }
        });
        ASSERT_GT(kind, 0);
        ::close(rohr[1]);
        char los = 0;
        const bool gestartet = ::read(rohr[0], &los, 1) == 1;
        ::close(rohr[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(warten(zufall)));
        ::kill(kind, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(kind, &status, 0), kind);
        ASSERT_TRUE(gestartet);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself: a write failed";

        ASSERT_TRUE(std::filesystem::is_regular_file(datei)) << "after kill " << abbruch;
        const std::string inhalt = lies_datei(datei);
        ASSERT_TRUE(inhalt == alt || inhalt == neu)
            << "after kill " << abbruch << ": " << inhalt.size() << " bytes, neither old (" << alt.size()
            << ") nor new (" << neu.size() << ")";
        if (danach) danach();
    }
}

} // namespace bk::test
