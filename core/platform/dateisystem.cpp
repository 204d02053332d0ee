// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "platform/dateisystem.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bk {
namespace fs = std::filesystem;

// Links are followed, so a link without a target counts as missing. Devices and pipes count as
// files here, unlike in the reading functions, which demand a regular file. Errors give false
// instead of an exception.
bool ExistFile(const fs::path& pfad) {
    std::error_code fehler;
    const auto status = fs::status(pfad, fehler);
    return !fehler && fs::exists(status) && !fs::is_directory(status);
}

bool ExistFolder(const fs::path& pfad) {
    std::error_code fehler;
    return fs::is_directory(pfad, fehler) && !fehler;
}

std::optional<std::string> datei_lesen(const fs::path& pfad) {
    std::error_code fehler;
    // Checked before opening, because opening a named pipe can block until a writer appears.
    if (!fs::is_regular_file(pfad, fehler) || fehler) return std::nullopt;
    std::ifstream ein(pfad, std::ios::binary);
    if (!ein) return std::nullopt;
    std::string inhalt{std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
    if (ein.bad()) return std::nullopt;
    return inhalt;
}

std::optional<std::string> datei_anfang_lesen(const fs::path& pfad, std::size_t hoechstens) {
    std::error_code fehler;
    if (!fs::is_regular_file(pfad, fehler) || fehler) return std::nullopt;
    std::ifstream ein(pfad, std::ios::binary);
    if (!ein) return std::nullopt;
    std::string inhalt(hoechstens, '\0');
    ein.read(inhalt.data(), static_cast<std::streamsize>(hoechstens));
    if (ein.bad()) return std::nullopt;
    // A file shorter than the buffer sets the fail bit as well as end of file, which is why only
    // bad() is tested; gcount then cuts off the unused zero bytes.
    inhalt.resize(static_cast<std::size_t>(ein.gcount()));
    return inhalt;
}

namespace {

std::string systemfehler(std::string_view was, int nummer) {
    return std::string(was) + ": " + std::strerror(nummer);
}

// write may take only part of the bytes, so the loop goes on with the rest and repeats a call
// interrupted by a signal. On false, errno still holds the reason, which the caller reads at once.
bool alles_schreiben(int fd, std::string_view inhalt) {
    while (!inhalt.empty()) {
        const ssize_t n = ::write(fd, inhalt.data(), inhalt.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        inhalt.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The file a path finally names: symbolic links followed, each relative link from
// its own folder. A link whose target does not exist yet names that target.
fs::path aufgeloest(fs::path pfad) {
    for (int tiefe = 0; tiefe < 40; ++tiefe) {
        std::error_code fehler;
        // A missing path is no link either and is returned as it is, which lets new files be
        // created.
        if (!fs::is_symlink(fs::symlink_status(pfad, fehler))) return pfad;
        const fs::path ziel = fs::read_symlink(pfad, fehler);
        if (fehler) return pfad;
        // The link "/a/x" with target "../b/y" continues as "/a/../b/y".
        pfad = ziel.is_absolute() ? ziel : pfad.parent_path() / ziel;
    }
    return pfad; // a loop of links: the rename below reports it
}

} // namespace

std::optional<Schreibfehler> atomar_schreiben(const fs::path& verlangt, std::string_view inhalt,
                                              Neue_datei art) {
    // rename would replace a link itself, so the real target has to be known first.
    const fs::path ziel = aufgeloest(verlangt);
    // mkstemp creates 0600; take the target's permissions, or those for a new file.
    struct stat alt {};
    mode_t rechte = 0;
    if (::stat(ziel.c_str(), &alt) == 0) {
        // A read-only file stays as it is, even for root, who could replace it.
        if (S_ISREG(alt.st_mode) && ((alt.st_mode & 0222) == 0 || ::access(ziel.c_str(), W_OK) != 0)) {
            return Schreibfehler{"Die Datei ist schreibgeschützt"};
        }
        rechte = alt.st_mode & 07777;
    } else if (art == Neue_datei::privat) {
        rechte = 0600;
    } else {
        // The umask can only be read by setting it, so it is put back at once. With 022 a new file
        // gets 0644.
        const mode_t maske = ::umask(0);
        ::umask(maske);
        rechte = 0666 & ~maske;
    }

    // The temporary file must share the target's folder, since rename does not work across file
    // systems. A bare file name has no parent path and means the current folder.
    const fs::path ordner = ziel.has_parent_path() ? ziel.parent_path() : fs::path(".");
    // mkstemp replaces the six X in this buffer, so `temp` may be taken from it only after the
    // call.
    std::string vorlage = (ordner / ("." + ziel.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(vorlage.data());
    if (fd < 0) {
        return Schreibfehler{systemfehler("Die Datei kann in diesem Ordner nicht angelegt werden", errno)};
    }
    const fs::path temp = vorlage;

    int fehlernummer = 0;
    std::string was;
    // These steps form a chain in which the first failure skips the rest. EPERM from fchmod is
    // tolerated: the content is written even where the rights cannot be set. fsync must come
    // before the rename, or a crash could leave the new name with incomplete content.
    if (::fchmod(fd, rechte) != 0 && errno != EPERM) {
        fehlernummer = errno, was = "Die Zugriffsrechte können nicht gesetzt werden";
    } else if (!alles_schreiben(fd, inhalt)) {
        fehlernummer = errno, was = "Die Datei kann nicht geschrieben werden";
    } else if (::fsync(fd) != 0) {
        fehlernummer = errno, was = "Die Datei kann nicht auf den Datenträger geschrieben werden";
    }
    // The descriptor is closed on every path, but an error here does not displace an earlier one.
    if (::close(fd) != 0 && fehlernummer == 0) {
        fehlernummer = errno, was = "Die Datei kann nicht geschrieben werden";
    }
    if (fehlernummer == 0 && ::rename(temp.c_str(), ziel.c_str()) != 0) {
        fehlernummer = errno, was = "Die Datei kann nicht ersetzt werden";
    }
    if (fehlernummer != 0) {
        ::unlink(temp.c_str());
        return Schreibfehler{systemfehler(was, fehlernummer)};
    }
    // Make the rename itself durable.
    const int ordner_fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY);
    // Failing to open or flush the folder is no error for the caller, as the new content is
    // already in place.
    if (ordner_fd >= 0) {
        ::fsync(ordner_fd);
        ::close(ordner_fd);
    }
    return std::nullopt;
}

// The lock sits on a separate file because atomar_schreiben puts a new file in place of the old
// one; a lock on the data file would stay with the replaced one. Resolving links first gives a
// link and its target the same lock.
Dateisperre::Dateisperre(const fs::path& datei) {
    fs::path sperre = aufgeloest(datei);
    sperre += ".lock";
    // O_CLOEXEC keeps a program started meanwhile from inheriting the descriptor and holding the
    // lock longer.
    fd_ = ::open(sperre.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) return;
    // Waits without a time limit. A second Dateisperre for the same file in the same process opens
    // its own descriptor and would wait for the first one too, so they must not be nested.
    while (::flock(fd_, LOCK_EX) != 0) {
        if (errno != EINTR) {
            ::close(fd_);
            // Marks the object as holding nothing, so that the destructor does not close the
            // descriptor twice.
            fd_ = -1;
            return;
        }
    }
}

Dateisperre::~Dateisperre() {
    if (fd_ >= 0) ::close(fd_); // closing releases the lock
}

} // namespace bk
