// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "plattform/handbuch.hpp"

#include <system_error>

namespace bk {
namespace fs = std::filesystem;

// With the program in /opt/x/bin, the second place becomes
// /opt/x/share/betriebskosten/handbuch/handbuch.html. lexically_normal tidies the path as text
// without looking at the disk.
std::vector<fs::path> handbuch_orte(const Umgebung& umgebung) {
    const fs::path ordner = umgebung.programmordner();
    return {ordner / "handbuch" / "handbuch.html",
            (ordner.parent_path() / "share" / "betriebskosten" / "handbuch" / "handbuch.html")
                .lexically_normal()};
}

std::optional<fs::path> handbuchdatei(const Umgebung& umgebung) {
    for (const fs::path& ort : handbuch_orte(umgebung)) {
        // The error code keeps a place that cannot be examined from throwing; it counts as not
        // holding the manual, and the search goes on to the next one.
        std::error_code fehler;
        if (fs::is_regular_file(ort, fehler)) return ort;
    }
    return std::nullopt;
}

std::vector<fs::path> vorlagen_orte(const Umgebung& umgebung) {
    const fs::path ordner = umgebung.programmordner();
    // Nothing here tests whether the files exist; whoever takes the list has to try the places in
    // this order.
    return {umgebung.konfiguration / "Wohnumlagen" / "anschreiben.txt",
            ordner / "vorlagen" / "anschreiben.txt",
            (ordner.parent_path() / "share" / "betriebskosten" / "vorlagen" / "anschreiben.txt")
                .lexically_normal()};
}

} // namespace bk
