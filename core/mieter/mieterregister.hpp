// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "plattform/dateisystem.hpp"
#include "plattform/umgebung.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bk {

// One value of the register: its section, its key and its text.
struct Registerwert {
    std::string abschnitt;
    std::string schluessel;
    std::string wert;
};

// The tenant register: one value per section ("Mieter 0" ... "Mieter 15") and key
// ("Name", "Wohnung", "m"). Texts are UTF-8. A value that cannot be read is "", a write
// that fails leaves the old contents.
class Mieterregister {
public:
    virtual ~Mieterregister() = default;

    // One value; a failure is not reported.
    virtual void ini_schreiben(std::string_view abschnitt, std::string_view schluessel,
                               std::string_view wert) = 0;
    // At most 254 characters.
    virtual std::string ini_lesen(std::string_view abschnitt, std::string_view schluessel) = 0;

    // Writes all values as one change: afterwards the register holds every one of them,
    // or after a failure (which is returned) none, also when the program is killed on
    // the way or another program changes the register at the same time.
    virtual std::optional<Schreibfehler> werte_schreiben(const std::vector<Registerwert>& werte) {
        for (const Registerwert& w : werte)
            ini_schreiben(w.abschnitt, w.schluessel, w.wert);
        return std::nullopt;
    }
    // Fills in the `wert` of each entry, all from one state of the register.
    virtual void werte_lesen(std::vector<Registerwert>& werte) {
        for (Registerwert& w : werte)
            w.wert = ini_lesen(w.abschnitt, w.schluessel);
    }

protected:
    Mieterregister() = default;
    Mieterregister(const Mieterregister&) = default;
    Mieterregister& operator=(const Mieterregister&) = default;
};

// The register as a Windows profile file (Windows-1252, CR LF), "betriebskosten.ini"
// in the register folder (made 0700 when missing). Each call finds the folder and the
// file afresh; nothing is kept between calls. While the register folder has no register
// yet, one that came with the program ("WU-Daten" beside it) is copied there first and
// left in place. Every change reads the file, changes it and replaces it whole under the
// register's lock; a file that cannot be read is never written over.
class Mieterregisterdatei final : public Mieterregister {
public:
    explicit Mieterregisterdatei(Umgebung umgebung);

    void ini_schreiben(std::string_view abschnitt, std::string_view schluessel,
                       std::string_view wert) override;
    std::string ini_lesen(std::string_view abschnitt, std::string_view schluessel) override;
    std::optional<Schreibfehler> werte_schreiben(const std::vector<Registerwert>& werte) override;
    void werte_lesen(std::vector<Registerwert>& werte) override;

private:
    std::filesystem::path bereite_ordner_vor() const;

    Umgebung umgebung_;
};

// A register file's bytes as the profile rules read them: Windows-1252 with CR LF.
// A file with a UTF-16 byte-order mark (little- or big-endian), as Windows tools write
// it, is converted; lines ending in CR alone, LF alone or LF CR end in CR LF.
std::string registerinhalt(std::string_view bytes);

} // namespace bk
