// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "platform/umgebung.hpp"

#include <filesystem>
#include <string>
#include <string_view>

namespace bk {

// The tenant register: one value per section ("Mieter 0" ... "Mieter 15") and key
// ("Name", "Wohnung", "m"). Texts are UTF-8. Nothing is ever reported: a value that
// cannot be read is "", a write that fails leaves the old contents.
class Mieterregister {
public:
    virtual ~Mieterregister() = default;

    virtual void ini_schreiben(std::string_view abschnitt, std::string_view schluessel,
                               std::string_view wert) = 0;
    // At most 254 characters.
    virtual std::string ini_lesen(std::string_view abschnitt, std::string_view schluessel) = 0;

protected:
    Mieterregister() = default;
    Mieterregister(const Mieterregister&) = default;
    Mieterregister& operator=(const Mieterregister&) = default;
};

// The register as a Windows profile file (Windows-1252, CR LF), "betriebskosten.ini"
// in the register folder. Each call finds the folder and the file afresh; nothing is
// kept between calls. While the register folder has no register yet, one that came
// with the program ("WU-Daten" beside it) is copied there first and left in place.
class Mieterregisterdatei final : public Mieterregister {
public:
    explicit Mieterregisterdatei(Umgebung umgebung);

    void ini_schreiben(std::string_view abschnitt, std::string_view schluessel,
                       std::string_view wert) override;
    std::string ini_lesen(std::string_view abschnitt, std::string_view schluessel) override;

private:
    std::filesystem::path bereite_ordner_vor() const;

    Umgebung umgebung_;
};

// A register file's bytes as the profile rules read them: Windows-1252 with CR LF.
// A file with a UTF-16LE byte-order mark, as Windows tools write it, is converted;
// lines ending in CR alone, LF alone or LF CR end in CR LF.
std::string registerinhalt(std::string_view bytes);

} // namespace bk
