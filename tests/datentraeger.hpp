// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "abbruch.hpp"

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <sched.h>
#include <sys/mount.h>

// Real disk faults: a file system of its own, mounted in a private mount namespace of a
// child process, full or read-only. The rest of the machine never sees it.
namespace bk::test {

// What a child answers when the file system cannot be mounted here (no root, a container
// without the rights): the test is skipped.
inline constexpr int kein_datentraeger = 77;

// Runs `arbeit` in a child process in which a tmpfs with the mount options `optionen`
// ("size=64k", "size=64k,ro") lies over `ordner`; `vorbereiten` runs there before, while the
// file system is still writable. Returns the child's answer (0 good).
inline int mit_datentraeger(const std::filesystem::path& ordner, const std::string& optionen,
                            const std::function<void()>& vorbereiten, const std::function<int()>& arbeit) {
    return kind_abwarten(kind_starten([&] {
        const std::string groesse = optionen.substr(0, optionen.find(','));
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", ordner.c_str(), "tmpfs", 0, groesse.c_str()) != 0) {
            return kein_datentraeger;
        }
        if (vorbereiten) vorbereiten();
        if (optionen.ends_with(",ro") &&
            ::mount("tmpfs", ordner.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, groesse.c_str()) != 0) {
            return kein_datentraeger;
        }
        return arbeit();
    }));
}

// Uses up the rest of the space of the file system that holds `ordner`.
inline void datentraeger_fuellen(const std::filesystem::path& ordner) {
    std::ofstream fueller(ordner / "fueller", std::ios::binary);
    const std::string block(1024, 'x');
    while (fueller.write(block.data(), static_cast<std::streamsize>(block.size()))) {
    }
}

} // namespace bk::test

// Runs the check in the child with its own file system and fails the test when it does not
// answer 0; skips it where no file system can be mounted.
#define BK_MIT_DATENTRAEGER(ordner, optionen, vorbereiten, arbeit)                                           \
    do {                                                                                                     \
        const int antwort = ::bk::test::mit_datentraeger(ordner, optionen, vorbereiten, arbeit);             \
        if (antwort == ::bk::test::kein_datentraeger)                                                        \
            GTEST_SKIP() << "Ein Dateisystem lässt sich hier nicht einhängen.";                              \
        EXPECT_EQ(antwort, 0);                                                                               \
    } while (false)
