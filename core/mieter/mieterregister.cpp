// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "mieter/mieterregister.hpp"

#include "plattform/dateisystem.hpp"
#include "text/profildatei.hpp"
#include "text/textregeln.hpp"
#include "text/zeichensatz.hpp"

#include <optional>
#include <system_error>
#include <utility>
#include <vector>

namespace bk {
namespace fs = std::filesystem;

namespace {

// Windows reads a value through a buffer of 255 characters, the last one for the end mark.
constexpr std::size_t lesegrenze = 254;

// The register's own name, whatever the program file is called.
constexpr std::string_view registername = "betriebskosten.ini";

std::string nach_cp1252(std::string_view text) {
    return utf8_nach_cp1252(speicherbar(text));
}

} // namespace

std::string registerinhalt(std::string_view bytes) {
    std::string text;
    if (const auto utf16 = utf16_nach_utf8(bytes)) {
        text = utf8_nach_cp1252(*utf16);
        bytes = text;
    }
    std::string ergebnis;
    ergebnis.reserve(bytes.size() + bytes.size() / 16);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n') {
            ergebnis.push_back(c);
            continue;
        }
        // CR LF, LF CR, CR or LF: one line end each.
        if (i + 1 < bytes.size() && (bytes[i + 1] == '\r' || bytes[i + 1] == '\n') && bytes[i + 1] != c) ++i;
        ergebnis += "\r\n";
    }
    return ergebnis;
}

namespace {

bool ist_ini(const fs::path& datei) {
    const std::string endung = datei.extension().string();
    return endung.size() == 4 && gleich_ohne_fall(endung, ".ini");
}

// A register that came with the program: "WU-Daten" beside it, as a Windows installation
// or a system-wide one keeps it, under our name or as the one profile file there; or the
// file named after the program in the program folder itself, where earlier Windows
// installations kept it.
std::optional<fs::path> mitgebrachtes_register(const Umgebung& umgebung) {
    const fs::path ordner = umgebung.programmordner() / "WU-Daten";
    if (ExistFile(ordner / registername)) return ordner / registername;
    std::vector<fs::path> gefunden;
    std::error_code fehler;
    for (fs::directory_iterator it(ordner, fehler), ende; !fehler && it != ende; it.increment(fehler)) {
        if (it->is_regular_file(fehler) && ist_ini(it->path())) gefunden.push_back(it->path());
    }
    if (gefunden.size() == 1) return gefunden.front();
    const fs::path alt = umgebung.programmordner() / (umgebung.programmname() + ".ini");
    if (ExistFile(alt)) return alt;
    return std::nullopt;
}

// The first time the register is used, a register that came with the program is copied
// into the register folder; the original stays where it is.
void mitgebrachtes_uebernehmen(const Umgebung& umgebung, const fs::path& datei) {
    std::error_code fehler;
    if (fs::exists(fs::symlink_status(datei, fehler))) return;
    const auto quelle = mitgebrachtes_register(umgebung);
    if (!quelle) return;
    if (const auto inhalt = datei_lesen(*quelle)) atomar_schreiben(datei, *inhalt, Neue_datei::privat);
}

} // namespace

Mieterregisterdatei::Mieterregisterdatei(Umgebung umgebung) : umgebung_(std::move(umgebung)) {}

fs::path Mieterregisterdatei::bereite_ordner_vor() const {
    const fs::path ordner = registerordner(umgebung_);
    ordner_anlegen(ordner);
    return ordner / registername;
}

void Mieterregisterdatei::ini_schreiben(std::string_view abschnitt, std::string_view schluessel,
                                        std::string_view wert) {
    werte_schreiben({{std::string(abschnitt), std::string(schluessel), std::string(wert)}});
}

std::optional<Schreibfehler> Mieterregisterdatei::werte_schreiben(const std::vector<Registerwert>& werte) {
    const fs::path ordner = registerordner(umgebung_);
    const fs::path datei = ordner / registername;
    if (auto fehler = ordner_anlegen(ordner)) return fehler;
    // Another running copy of the program may change the register in between.
    const Dateisperre sperre(datei);
    mitgebrachtes_uebernehmen(umgebung_, datei);
    std::string roh;
    if (ExistFile(datei)) {
        auto gelesen = datei_lesen(datei);
        if (!gelesen) {
            return Schreibfehler{
                "Das Mieterverzeichnis kann nicht gelesen werden und wird deshalb nicht überschrieben",
                datei};
        }
        roh = std::move(*gelesen);
    }
    std::string neu = registerinhalt(roh);
    for (const Registerwert& w : werte)
        neu = profil_setzen(neu, nach_cp1252(w.abschnitt), nach_cp1252(w.schluessel), nach_cp1252(w.wert));
    if (neu == roh) {
        zwischendateien_aufraeumen(datei);
        return std::nullopt;
    }
    // The register holds the tenants' names.
    return atomar_schreiben(datei, neu, Neue_datei::privat);
}

std::string Mieterregisterdatei::ini_lesen(std::string_view abschnitt, std::string_view schluessel) {
    std::vector<Registerwert> werte{{std::string(abschnitt), std::string(schluessel), {}}};
    werte_lesen(werte);
    return std::move(werte.front().wert);
}

void Mieterregisterdatei::werte_lesen(std::vector<Registerwert>& werte) {
    const fs::path datei = bereite_ordner_vor();
    // Only while the user has no register yet is there anything to take over; the lock
    // keeps two starting copies from doing it at once.
    if (std::error_code fehler; !fs::exists(fs::symlink_status(datei, fehler))) {
        const Dateisperre sperre(datei);
        mitgebrachtes_uebernehmen(umgebung_, datei);
    }
    const auto inhalt = datei_lesen(datei);
    const std::string text = inhalt ? registerinhalt(*inhalt) : std::string();
    for (Registerwert& w : werte) {
        const auto wert = profil_wert(text, nach_cp1252(w.abschnitt), nach_cp1252(w.schluessel));
        w.wert = wert ? cp1252_nach_utf8(std::string_view(*wert).substr(0, lesegrenze)) : std::string();
    }
}

} // namespace bk
