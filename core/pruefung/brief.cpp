// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "pruefung/brief.hpp"
#include "pruefung/regeln.hpp"

#include "rechnung/druckzeilen.hpp"
#include "text/textregeln.hpp"
#include "text/zeichensatz.hpp"

namespace bk {
namespace {

// Each detail as the information block prints it.
struct Briefangabe {
    // The member pointer serves as the row's key: briefplatz finds the row by comparing it, and
    // briefangaben_pruefen reads the landlord's text through it.
    std::string Vermieter::*angabe;
    std::string_view was;
    std::string_view vorsatz;
    std::size_t nachsatz;
};
// Adding a row is enough to have a detail checked. vorsatz is measured with size(), which counts
// bytes, so a prefix has to stay plain ASCII for the room to come out right.
constexpr Briefangabe briefangaben[] = {
    {&Vermieter::name, "Der Name des Vermieters", "", 0},
    {&Vermieter::strasse, "Die Straße des Vermieters", "", 0},
    {&Vermieter::plz_ort, "PLZ und Ort des Vermieters", "", 0},
    {&Vermieter::telefon, "Die Telefonnummer des Vermieters", "Telefon ", 0},
    {&Vermieter::email, "Die E-Mail-Adresse des Vermieters", "E-Mail ", 0},
    {&Vermieter::briefort, "Der Ort im Datum des Briefs", "", 12}, // ", 15.01.2026"
};

} // namespace

// Both `breite` and `zeilen` must be at least 1, since shortening rewrites the last line with
// `breite` - 1 characters. Blank text never reaches that step.
std::vector<std::string> angabe_setzen(std::string_view text, std::size_t breite, std::size_t zeilen) {
    text = ohne_rand(text);
    std::vector<std::string> teile = umbrochen(text, breite);
    if (teile.size() <= zeilen) return teile;
    // A long word (an e-mail address) is cut where the line ends rather than moved whole to the
    // next line: then every detail of up to `breite` × `zeilen` characters fits.
    teile.clear();
    // With 70 unbroken characters, a width of 33 and 2 lines, this takes 33 and 33 and leaves 4 in
    // `text`.
    while (!text.empty() && teile.size() < zeilen) {
        const std::string_view teil = erste_zeichen(text, breite);
        teile.emplace_back(teil);
        text.remove_prefix(teil.size());
    }
    // Text left over means something was lost. The "…" needs a place of its own, so in that
    // example the second line keeps 32 characters.
    if (!text.empty()) teile.back() = std::string(erste_zeichen(teile.back(), breite - 1)) + "…";
    return teile;
}

std::string absenderzeile(const Vermieter& v) {
    std::string absender;
    for (const std::string* s : {&v.name, &v.strasse, &v.plz_ort}) {
        if (ohne_rand(*s).empty()) continue;
        if (!absender.empty()) absender += " · ";
        absender += ohne_rand(*s);
    }
    return absender;
}

// The phone number gets 33 × 2 - 8 = 58 characters, the place 66 - 12 = 54. A member without a row
// gets 0, so a text measured against it would count as too long.
std::size_t briefplatz(std::string Vermieter::*angabe) {
    for (const Briefangabe& a : briefangaben) {
        if (a.angabe == angabe) return infoblock_zeichen * angabe_zeilen - a.vorsatz.size() - a.nachsatz;
    }
    return 0;
}

std::vector<Befund> briefangaben_pruefen(const Vermieter& v) {
    std::vector<Befund> befunde;
    // The letter names its sender and is signed with the name: without it nobody signs.
    if (ohne_rand(v.name).empty()) {
        befunde.push_back(
            {Schwere::warnung,
             {},
             "Dem Anschreiben fehlen Absender und Unterschrift: der Name des Vermieters ist nicht "
             "eingetragen. Der Mieter muss erkennen, wer abrechnet.",
             "Vermieter …"});
    }
    const auto pruefe = [&](std::string_view was, std::string_view text, std::size_t platz) {
        const std::size_t zeichen = zeichenzahl(ohne_rand(text));
        if (zeichen <= platz) return;
        befunde.push_back({Schwere::warnung,
                           {},
                           std::string(was) + " hat " + std::to_string(zeichen) +
                               " Zeichen; im Anschreiben passen " + std::to_string(platz) +
                               ", der Rest wird durch „…“ ersetzt.",
                           "Vermieter …"});
    };
    for (const Briefangabe& a : briefangaben)
        pruefe(a.was, v.*a.angabe, briefplatz(a.angabe));
    // Details that fit singly can be too long together: 40, 30 and 30 characters make 106 with the
    // two separators, and 94 fit.
    pruefe("Die Absenderzeile über der Anschrift (Name · Straße · PLZ und Ort)", absenderzeile(v),
           absenderplatz);
    return befunde;
}

namespace pruefregeln {

void briefangaben(const Lage& lage, Befunde& aus) {
    if (!lage.vermieter) return;
    const auto befunde = briefangaben_pruefen(*lage.vermieter);
    aus.insert(aus.end(), befunde.begin(), befunde.end());
}

} // namespace pruefregeln

} // namespace bk
