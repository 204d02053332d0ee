// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "plattform/dateisystem.hpp"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bk {
namespace fs = std::filesystem;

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
    inhalt.resize(static_cast<std::size_t>(ein.gcount()));
    return inhalt;
}

bool leseberechtigt(const fs::path& pfad) {
    return ::access(pfad.c_str(), R_OK) == 0 || errno != EACCES;
}

std::optional<Schreibfehler> ueber_dateigrenze(const std::filesystem::path& ziel, std::uintmax_t groesse) {
    if (groesse <= dateigrenze) return std::nullopt;
    return Schreibfehler{"Die Datei würde " + std::to_string(groesse) +
                             " Bytes groß; mehr als 1 MiB öffnet das Programm nicht wieder. Nichts wurde "
                             "geschrieben; bitte sehr lange Texte kürzen",
                         ziel};
}

std::string systemgrund(int nummer) {
    switch (nummer) {
    case ENOSPC:
        return "Kein Platz mehr auf dem Datenträger";
    case EDQUOT:
        return "Der Speicherplatz, der Ihnen zusteht, ist erschöpft";
    case EROFS:
        return "Schreibgeschütztes Dateisystem";
    case EACCES:
    case EPERM:
        return "Keine Berechtigung";
    case ENOENT:
        return "Datei oder Ordner nicht vorhanden";
    case ENOTDIR:
        return "Ein Teil des Pfades ist kein Ordner";
    case EISDIR:
        return "Das ist ein Ordner";
    case ELOOP:
        return "Zu viele verschachtelte Verknüpfungen";
    case ENAMETOOLONG:
        return "Der Name ist zu lang";
    case EFBIG:
        return "Die Datei wird zu groß";
    case EIO:
        return "Ein- oder Ausgabefehler des Datenträgers";
    case EBUSY:
    case ETXTBSY:
        return "Die Datei wird gerade benutzt";
    case EEXIST:
        return "Die Datei existiert bereits";
    case EXDEV:
        return "Das Ziel liegt auf einem anderen Datenträger";
    case EMFILE:
    case ENFILE:
        return "Zu viele offene Dateien";
    case ENOMEM:
        return "Nicht genügend Arbeitsspeicher";
    case EPIPE:
        return "Die Gegenseite nimmt nichts mehr an";
    case EBADF:
        return "Die Ausgabe ist geschlossen";
    case ESTALE:
        return "Die Verbindung zum Netzlaufwerk ist veraltet";
    case ENXIO:
    case ENODEV:
        return "Kein solches Gerät";
    case EINVAL:
        return "Ungültiger Aufruf";
    default:
        return "Systemfehler " + std::to_string(nummer);
    }
}

namespace {

std::string systemfehler(std::string_view was, int nummer) {
    return std::string(was) + ": " + systemgrund(nummer);
}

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

std::string in_anfuehrung(const fs::path& pfad) {
    return "„" + pfad.string() + "“";
}

// Whether a link may be followed. Another user's link is trusted only in a folder where
// no other user than its owner (or root) can put links: otherwise whoever planted it
// chooses which file the program replaces, with the program's rights.
bool verknuepfung_vertraut(const fs::path& link, uid_t besitzer) {
    const uid_t ich = ::geteuid();
    if (besitzer == ich || besitzer == 0) return true;
    struct stat ordner {};
    const fs::path o = link.has_parent_path() ? link.parent_path() : fs::path(".");
    if (::stat(o.c_str(), &ordner) != 0) return false;
    return (ordner.st_uid == ich || ordner.st_uid == 0) && (ordner.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

std::string fremde_verknuepfung(const fs::path& link) {
    return in_anfuehrung(link) +
           " ist eine Verknüpfung, die ein anderer Benutzer in einem Ordner angelegt hat, "
           "in den auch andere schreiben dürfen; das Programm folgt ihr nicht";
}

// The same rule for every folder on the way to `pfad`, walked as the system walks it: each
// link on the way is read and its target walked in turn. A folder that is another user's link
// in a folder others can write to would let that user choose where the file lands.
std::string ordnerweg_pruefen(const fs::path& pfad) {
    std::vector<fs::path> offen; // the parts still to walk, the next one last
    const auto vormerken = [&offen](const fs::path& weg) {
        for (auto it = weg.end(); it != weg.begin();)
            offen.push_back(*--it);
    };
    vormerken(pfad.parent_path());
    fs::path teil; // walked so far, without links
    for (int links = 0; !offen.empty();) {
        const fs::path naechster = teil / offen.back();
        offen.pop_back();
        struct stat st {};
        if (::lstat(naechster.c_str(), &st) != 0) return {}; // what is missing, the system reports
        if (!S_ISLNK(st.st_mode)) {
            teil = naechster;
            continue;
        }
        if (!verknuepfung_vertraut(naechster, st.st_uid)) return fremde_verknuepfung(naechster);
        std::error_code fehler;
        const fs::path ziel = fs::read_symlink(naechster, fehler);
        if (fehler || ++links > 40) return {}; // so does a loop
        if (ziel.is_absolute()) teil.clear();
        vormerken(ziel);
    }
    return {};
}

struct Aufloesung {
    fs::path pfad;
    std::string fehler; // empty: every link on the way could be followed
};

// The file a path finally names: symbolic links followed, each relative link from its
// own folder, as long as each may be trusted. A link whose target does not exist yet
// names that target.
Aufloesung aufloesen(const fs::path& verlangt) {
    fs::path pfad = verlangt;
    for (int tiefe = 0; tiefe < 40; ++tiefe) {
        if (std::string fehler = ordnerweg_pruefen(pfad); !fehler.empty()) return {pfad, std::move(fehler)};
        struct stat st {};
        if (::lstat(pfad.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return {pfad, {}};
        if (!verknuepfung_vertraut(pfad, st.st_uid)) return {pfad, fremde_verknuepfung(pfad)};
        std::error_code fehler;
        const fs::path ziel = fs::read_symlink(pfad, fehler);
        if (fehler) return {pfad, systemfehler("Die Verknüpfung kann nicht gelesen werden", fehler.value())};
        pfad = ziel.is_absolute() ? ziel : pfad.parent_path() / ziel;
    }
    return {pfad, systemgrund(ELOOP)};
}

std::string_view dateiart(mode_t modus) {
    if (S_ISDIR(modus)) return "ein Ordner";
    if (S_ISFIFO(modus)) return "eine benannte Pipe (FIFO)";
    if (S_ISCHR(modus) || S_ISBLK(modus)) return "ein Gerät";
    if (S_ISSOCK(modus)) return "ein Socket";
    return "keine Datei";
}

// The names mkstemp gives the writer's temporary files for `ziel`: "." + name + "." and
// six letters or digits.
bool zwischendatei_fuer(std::string_view name, std::string_view ziel) {
    if (name.size() != ziel.size() + 8 || name[0] != '.' || name.substr(1, ziel.size()) != ziel ||
        name[ziel.size() + 1] != '.')
        return false;
    return std::all_of(name.end() - 6, name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

// Removes the temporary files that killed writers left for `ziel`: ours, regular, and
// not locked, which a live writer's file is until it has been renamed.
void alte_zwischendateien_entfernen(const fs::path& ordner, const std::string& ziel) {
    std::error_code fehler;
    for (fs::directory_iterator it(ordner, fehler), ende; !fehler && it != ende; it.increment(fehler)) {
        const fs::path pfad = it->path();
        if (!zwischendatei_fuer(pfad.filename().string(), ziel)) continue;
        const int fd = ::open(pfad.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        struct stat jetzt {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(pfad.c_str(), &jetzt) == 0 &&
            jetzt.st_ino == st.st_ino && jetzt.st_dev == st.st_dev) {
            ::unlink(pfad.c_str());
        }
        ::close(fd);
    }
}

// A new temporary file for `ziel` in its folder, 0600, locked. Nothing when it cannot be made.
int zwischendatei_anlegen(const fs::path& ordner, const fs::path& ziel, fs::path& temp) {
    for (int versuch = 0; versuch < 10; ++versuch) {
        std::string vorlage = (ordner / ("." + ziel.filename().string() + ".XXXXXX")).string();
        const int fd = ::mkostemp(vorlage.data(), O_CLOEXEC);
        if (fd < 0) return -1;
        while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
        }
        // Another writer's clean-up may have taken it in the moment before it was locked.
        struct stat st {};
        if (::fstat(fd, &st) == 0 && st.st_nlink == 0) {
            ::close(fd);
            continue;
        }
        temp = vorlage;
        return fd;
    }
    errno = EEXIST;
    return -1;
}

} // namespace

std::optional<Schreibfehler> atomar_schreiben(const fs::path& verlangt, std::string_view inhalt,
                                              Neue_datei art) {
    const auto fehler = [&](std::string grund) { return Schreibfehler{std::move(grund), verlangt}; };
    const Aufloesung aufgeloest = aufloesen(verlangt);
    if (!aufgeloest.fehler.empty()) return fehler(aufgeloest.fehler);
    const fs::path& ziel = aufgeloest.pfad;

    // The temporary file is 0600 while it is written; at the end it takes the target's
    // rights, or those for a new file.
    struct stat alt {};
    mode_t rechte = 0;
    if (::lstat(ziel.c_str(), &alt) == 0) {
        if (!S_ISREG(alt.st_mode)) {
            return fehler(in_anfuehrung(verlangt) + " ist keine gewöhnliche Datei, sondern " +
                          std::string(dateiart(alt.st_mode)));
        }
        // A read-only file stays as it is, even for root, who could replace it.
        if ((alt.st_mode & 0222) == 0) return fehler("Die Datei ist schreibgeschützt");
        if (::access(ziel.c_str(), W_OK) != 0) {
            if (errno == EACCES) return fehler("Die Datei ist schreibgeschützt");
            return fehler(systemfehler("Die Datei kann nicht ersetzt werden", errno));
        }
        // Its rights only when it is the user's own: a file another user planted (0666 in a
        // shared folder) would leave names and bank details open to everyone.
        rechte = alt.st_uid == ::geteuid() ? alt.st_mode & 07777 : 0600;
    } else if (art == Neue_datei::privat) {
        rechte = 0600;
    } else {
        const mode_t maske = ::umask(0);
        ::umask(maske);
        rechte = 0666 & ~maske;
    }

    const fs::path ordner = ziel.has_parent_path() ? ziel.parent_path() : fs::path(".");
    alte_zwischendateien_entfernen(ordner, ziel.filename().string());
    fs::path temp;
    const int fd = zwischendatei_anlegen(ordner, ziel, temp);
    if (fd < 0) return fehler(systemfehler("Die Datei kann in diesem Ordner nicht angelegt werden", errno));

    int fehlernummer = 0;
    std::string was;
    if (!alles_schreiben(fd, inhalt)) {
        fehlernummer = errno, was = "Die Datei kann nicht geschrieben werden";
    } else if (::fsync(fd) != 0) {
        fehlernummer = errno, was = "Die Datei kann nicht auf den Datenträger geschrieben werden";
    } else if (::fchmod(fd, rechte) != 0 && errno != EPERM) {
        fehlernummer = errno, was = "Die Zugriffsrechte können nicht gesetzt werden";
    } else if (::rename(temp.c_str(), ziel.c_str()) != 0) {
        fehlernummer = errno, was = "Die Datei kann nicht ersetzt werden";
    }
    if (fehlernummer != 0) ::unlink(temp.c_str());
    // Closing releases the lock, after the rename: until then the file is in use.
    if (::close(fd) != 0 && fehlernummer == 0) {
        fehlernummer = errno, was = "Die Datei kann nicht geschrieben werden";
    }
    if (fehlernummer != 0) return fehler(systemfehler(was, fehlernummer));
    // Make the rename itself durable.
    const int ordner_fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (ordner_fd >= 0) {
        ::fsync(ordner_fd);
        ::close(ordner_fd);
    }
    return std::nullopt;
}

void zwischendateien_aufraeumen(const fs::path& verlangt) {
    const Aufloesung aufgeloest = aufloesen(verlangt);
    if (!aufgeloest.fehler.empty()) return;
    const fs::path& ziel = aufgeloest.pfad;
    alte_zwischendateien_entfernen(ziel.has_parent_path() ? ziel.parent_path() : fs::path("."),
                                   ziel.filename().string());
}

std::optional<Schreibfehler> ordner_anlegen(const fs::path& ordner) {
    if (std::string fehler = ordnerweg_pruefen(ordner / "."); !fehler.empty())
        return Schreibfehler{std::move(fehler), ordner};
    if (ExistFolder(ordner)) return std::nullopt;
    fs::path teil;
    for (const fs::path& stueck : ordner) {
        if (stueck.empty()) continue;
        teil /= stueck;
        if (::mkdir(teil.c_str(), 0700) == 0) {
            // Whatever the umask says.
            ::chmod(teil.c_str(), 0700);
        } else if (errno != EEXIST) {
            return Schreibfehler{systemfehler("Der Ordner kann nicht angelegt werden", errno), teil};
        }
    }
    if (!ExistFolder(ordner))
        return Schreibfehler{systemfehler("Der Ordner kann nicht angelegt werden", ENOTDIR), ordner};
    return std::nullopt;
}

Dateisperre::Dateisperre(const fs::path& datei) {
    const Aufloesung aufgeloest = aufloesen(datei);
    // Beside a link that is not followed the lock stays in the link's folder; through a folder
    // that is not followed there is none, and no write either.
    if (!ordnerweg_pruefen(datei).empty()) return;
    fs::path sperre = aufgeloest.fehler.empty() ? aufgeloest.pfad : datei;
    sperre += ".lock";
    // Not through a link: a planted one would make the program create a file where it points.
    fd_ = ::open(sperre.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd_ < 0) return;
    struct stat st {};
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd_);
        fd_ = -1;
        return;
    }
    while (::flock(fd_, LOCK_EX) != 0) {
        if (errno != EINTR) {
            ::close(fd_);
            fd_ = -1;
            return;
        }
    }
}

Dateisperre::~Dateisperre() {
    if (fd_ >= 0) ::close(fd_); // closing releases the lock
}

} // namespace bk
