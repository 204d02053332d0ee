// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "plattform/umgebung.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bk {

// A folder the program keeps data in but can neither write nor create, and what stands in
// the way: the folder itself, the nearest existing folder above it, or a file in its place.
struct Schreibsperre {
    std::string wofuer; // "Einstellungen" or "Mieterverzeichnis"
    std::filesystem::path ordner;
    std::filesystem::path hindernis;
};

// The blocked folders among the tenant register's folder and the settings store's folder;
// empty when the program can write, or create, both.
std::vector<Schreibsperre> schreibsperren(const Umgebung& umgebung);

// True when the program can write where it keeps its data: the tenant register's folder
// and the settings store's folder (either one, when it does not exist yet, must be
// creatable). The start window warns when this is false. Administrator rights play no part.
bool ist_admin(const Umgebung& umgebung);

// The start's warning: which folders cannot be written and what the user can do about it
// on Linux; nothing when both can be written.
std::optional<std::string> schreibrechte_hinweis(const Umgebung& umgebung);

} // namespace bk
