// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "tenants/registerdatei.hpp"

#include "files/dateisystem.hpp"
#include "files/zeichensatz.hpp"
#include "tenants/profildatei.hpp"

#include <system_error>
#include <utility>

namespace bk {
namespace fs = std::filesystem;

namespace {

// Windows reads a value through a buffer of 255 characters, the last one for the end mark.
constexpr std::size_t lesegrenze = 254;

std::string nach_cp1252(std::string_view text) { return utf8_nach_cp1252(speicherbar(text)); }

// Earlier installations kept the register in the program folder. It is moved into the
// register folder and there replaces what is already there. A file that cannot be deleted
// (a program folder without write rights) is only copied while the register folder has
// none yet; copying it again on every read would undo every later write.
void aelteren_ort_uebernehmen(const fs::path& alt, const fs::path& neu) {
    if (!ExistFile(alt)) return;
    const bool loeschbar = ordner_beschreibbar(alt.parent_path());
    if (!loeschbar && ExistFile(neu)) return;
    const auto inhalt = datei_lesen(alt);
    if (!inhalt || atomar_schreiben(neu, *inhalt)) return;
    std::error_code fehler;
    if (loeschbar) fs::remove(alt, fehler);
}

} // namespace

fs::path registerordner(const Umgebung& umgebung) {
    if (ordner_beschreibbar(umgebung.programmordner())) return umgebung.programmordner() / "WU-Daten";
    return umgebung.daten / "Wohnumlagen" / "WU-Daten";
}

Registerdatei::Registerdatei(Umgebung umgebung) : umgebung_(std::move(umgebung)) {}

fs::path Registerdatei::bereite_ordner_vor() const {
    const fs::path ordner = registerordner(umgebung_);
    if (!ExistFolder(ordner)) {
        std::error_code fehler;
        fs::create_directories(ordner, fehler);
    }
    return ordner / (umgebung_.programmname() + ".ini");
}

void Registerdatei::ini_schreiben(std::string_view abschnitt, std::string_view schluessel, std::string_view wert) {
    const fs::path datei = bereite_ordner_vor();
    std::string alt;
    if (ExistFile(datei)) {
        auto gelesen = datei_lesen(datei);
        if (!gelesen) return; // never write over a register that could not be read
        alt = std::move(*gelesen);
    }
    const std::string neu = profil_setzen(alt, nach_cp1252(abschnitt), nach_cp1252(schluessel), nach_cp1252(wert));
    if (neu != alt) atomar_schreiben(datei, neu);
}

std::string Registerdatei::ini_lesen(std::string_view abschnitt, std::string_view schluessel) {
    const fs::path datei = bereite_ordner_vor();
    aelteren_ort_uebernehmen(umgebung_.programmordner() / datei.filename(), datei);
    const auto inhalt = datei_lesen(datei);
    if (!inhalt) return {};
    const auto wert = profil_wert(*inhalt, nach_cp1252(abschnitt), nach_cp1252(schluessel));
    if (!wert) return {};
    return cp1252_nach_utf8(std::string_view(*wert).substr(0, lesegrenze));
}

} // namespace bk
