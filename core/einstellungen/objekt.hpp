// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "einstellungen/einstellungen.hpp"

#include <optional>
#include <string>
#include <string_view>

// The building being settled, as the settings store keeps it.
namespace bk {

class Objekt {
public:
    // Reads the stored address once.
    explicit Objekt(Einstellungen& einstellungen);

    const std::string& adresse() const { return adresse_; }
    // Stores a new address; the designation follows at once. A failed write (returned)
    // leaves the address as it was.
    std::optional<Schreibfehler> adresse_setzen(std::string_view adresse);

private:
    Einstellungen& einstellungen_;
    std::string adresse_;
};

} // namespace bk
