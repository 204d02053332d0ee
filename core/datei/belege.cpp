// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "datei/belege.hpp"

#include "text/sha256.hpp"
#include "text/textregeln.hpp"

#include <algorithm>
#include <cctype>

namespace bk {

// Copies a receipt beside the settlement and records it in a bill's two fields. Control runs
// through checks first (saved settlement, file ending, readable source), then the folder, a free
// or matching name, the copy, and last the fields. An early return with a reason therefore leaves
// the workbook as it was.
std::filesystem::path belegordner(const std::filesystem::path& abrechnung) {
    return abrechnung.parent_path() / (abrechnung.stem().string() + " Belege");
}

bool belegart_erlaubt(const std::filesystem::path& datei) {
    std::string endung = datei.extension().string();
    // Lower case lets "SCAN.PDF" pass; the unsigned char keeps bytes above 0x7F from reaching
    // tolower as negative values, which is undefined.
    std::transform(endung.begin(), endung.end(), endung.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return endung == ".pdf" || endung == ".png" || endung == ".jpg" || endung == ".jpeg";
}

std::optional<std::string> beleg_anhaengen(Arbeitsmappe& mappe, int z, int n,
                                           const std::filesystem::path& quelle) {
    if (mappe.dateipfad().empty())
        return std::string(
            "Bitte speichern Sie die Abrechnung zuerst; die Belege kommen in einen Ordner neben ihr.");
    if (!belegart_erlaubt(quelle))
        return "„" + quelle.filename().string() + "“ ist kein PDF-, PNG- oder JPEG-Beleg.";
    // Read before the folder is created, so an unreadable source leaves no empty folder behind.
    const auto inhalt = datei_lesen(quelle);
    if (!inhalt) return "Der Beleg „" + quelle.string() + "“ lässt sich nicht lesen.";
    const std::filesystem::path abrechnung(mappe.dateipfad());
    const std::filesystem::path ordner = belegordner(abrechnung);
    if (auto fehler = ordner_anlegen(ordner)) return "Der Ordner „" + ordner.string() + "“: " + fehler->grund;
    const std::string pruefsumme = sha256_hex(*inhalt);
    // The same name with other content gets a number; the same content is the same receipt.
    std::filesystem::path ziel = ordner / quelle.filename();
    // With "Rechnung.pdf" and "Rechnung (2).pdf" both holding other bytes, the copy becomes
    // "Rechnung (3).pdf". An existing file that cannot be read counts as different and is not
    // overwritten.
    for (int nummer = 2; ExistFile(ziel); ++nummer) {
        if (const auto da = datei_lesen(ziel); da && sha256_hex(*da) == pruefsumme) break;
        ziel = ordner /
               (quelle.stem().string() + " (" + std::to_string(nummer) + ")" + quelle.extension().string());
    }
    if (auto fehler = atomar_schreiben(ziel, *inhalt))
        return "Der Beleg „" + ziel.string() + "“ lässt sich nicht schreiben: " + fehler->grund;
    const Arbeitsmappe::Stapel stapel(mappe);
    // Relative with forward slashes, such as "Haus 2025 Belege/Rechnung.pdf", so the entry still
    // holds when settlement and folder move together.
    mappe.schreiben(feld2(Name::beleg_datei, z, n),
                    ziel.lexically_relative(abrechnung.parent_path()).generic_string());
    mappe.schreiben(feld2(Name::beleg_sha256, z, n), pruefsumme);
    return std::nullopt;
}

} // namespace bk
