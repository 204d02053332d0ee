// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "platform/schreibrechte.hpp"

#include <system_error>

namespace bk {
namespace fs = std::filesystem;

namespace {

// The folder when it exists, else the nearest existing folder above it, in which the
// missing ones would be created.
bool beschreibbar_oder_anlegbar(const fs::path& ordner) {
    std::error_code fehler;
    for (fs::path pfad = fs::absolute(ordner, fehler); !fehler; pfad = pfad.parent_path()) {
        if (fs::status(pfad, fehler).type() != fs::file_type::not_found) return ordner_beschreibbar(pfad);
        fehler.clear();
        if (pfad == pfad.parent_path()) break;
    }
    return false;
}

} // namespace

bool ist_admin(const Umgebung& umgebung) {
    return beschreibbar_oder_anlegbar(registerordner(umgebung)) &&
           beschreibbar_oder_anlegbar(einstellungsdatei(umgebung).parent_path());
}

} // namespace bk
