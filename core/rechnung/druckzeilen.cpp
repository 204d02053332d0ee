// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "rechnung/druckzeilen.hpp"

#include "rechnung/programmname.hpp"
#include "rechnung/rechnung.hpp"
#include "text/zeichensatz.hpp"

namespace bk {

// Turns finished invoice text into the flat list of lines a printer or PDF writer takes.
// druckzeilen lays down header, body, filler and footer in that order, and textseite_anhaengen
// puts a further page behind them; both go through drucken, which splits at CR LF and sends body
// and page text through umbrochen. Wrapping counts characters through an index of their starting
// bytes, so a multi-byte character is neither split nor counted twice. An empty line still yields
// one part, which callers rely on.
std::vector<std::string> umbrochen(std::string_view zeile, std::size_t breite) {
    std::vector<std::size_t> grenze; // where each character begins, and the end
    for (std::size_t pos = 0; pos < zeile.size();) {
        grenze.push_back(pos);
        naechstes_zeichen(zeile, pos);
    }
    grenze.push_back(zeile.size());
    const std::size_t zeichen = grenze.size() - 1;
    if (zeichen <= breite) return {std::string(zeile)};
    const auto blank = [&](std::size_t n) { return zeile[grenze[n]] == ' '; };
    const auto stueck = [&](std::size_t von, std::size_t bis) {
        return std::string(zeile.substr(grenze[von], grenze[bis] - grenze[von]));
    };
    std::size_t einzug = 0;
    while (einzug < zeichen && blank(einzug))
        ++einzug;
    // An indent of more than half the width is dropped for the later parts, so that they keep room
    // for text.
    if (einzug > breite / 2) einzug = 0;

    std::vector<std::string> teile;
    for (std::size_t anfang = 0; anfang < zeichen;) {
        const std::string vorn(teile.empty() ? 0 : einzug, ' ');
        const std::size_t platz = breite - vorn.size();
        if (zeichen - anfang <= platz) {
            teile.push_back(vorn + stueck(anfang, zeichen));
            break;
        }
        // The last blank that the line holds, not among the indent of the first part.
        const std::size_t frueheste = anfang + (teile.empty() ? einzug : 0);
        // For "alpha beta gamma" at width 10, ende starts on the blank at 10; the parts become
        // "alpha beta" and "gamma".
        std::size_t ende = anfang + platz;
        while (ende > frueheste && !blank(ende))
            --ende;
        std::size_t weiter = ende;
        if (ende > frueheste) {
            while (weiter < zeichen && blank(weiter))
                ++weiter;
            while (ende > frueheste && blank(ende - 1))
                --ende;
        } else {
            // No blank was found, so the word is cut exactly at the width and nothing is skipped.
            ende = weiter = anfang + platz;
        }
        teile.push_back(vorn + stueck(anfang, ende));
        anfang = weiter;
    }
    return teile;
}

namespace {

// One print call: the text and its own line end. With `breite`, a line longer than the
// paper holds goes on in the next line instead of being cut off at the page's edge.
void drucken(std::vector<Druckzeile>& zeilen, std::string_view text, int punkt, bool fett,
             std::size_t breite = 0) {
    while (true) {
        const std::size_t ende = text.find("\r\n");
        const std::string_view zeile = text.substr(0, ende);
        if (breite == 0) {
            zeilen.push_back({std::string(zeile), punkt, fett});
        } else {
            for (std::string& teil : umbrochen(zeile, breite))
                zeilen.push_back({std::move(teil), punkt, fett});
        }
        if (ende == std::string_view::npos) return;
        text.remove_prefix(ende + 2);
    }
}

// Every page ends with the program's name in 8 pt, after 16 blanks.
void fusszeile(std::vector<Druckzeile>& zeilen) {
    drucken(zeilen, std::string(16, ' ').append(starttitel), 8, false);
}

} // namespace

std::vector<Druckzeile> druckzeilen(std::string_view kopf, std::string_view rumpf, int c,
                                    std::string_view seite2) {
    std::vector<Druckzeile> zeilen;
    drucken(zeilen, std::string("        ").append(kopf).append("\r\n\r\n"), 12, true);
    drucken(zeilen, rumpf, 12, false, zeichen_je_druckzeile);
    // With c = 50 five filler lines follow; from c = 55 on there are none.
    for (int n = 0; n < 55 - c; ++n)
        drucken(zeilen, " ", 12, false);
    fusszeile(zeilen);
    if (!seite2.empty()) textseite_anhaengen(zeilen, seite2);
    return zeilen;
}

void textseite_anhaengen(std::vector<Druckzeile>& zeilen, std::string_view seite) {
    const std::size_t anfang = zeilen.size();
    drucken(zeilen, seite, 12, false, zeichen_je_druckzeile);
    // The index was taken before printing, and drucken adds at least one line even for an empty
    // text, so this element exists. If the first line was wrapped, only its first part turns bold.
    zeilen[anfang].neue_seite = true;
    zeilen[anfang].fett = true;
    fusszeile(zeilen);
}

std::string pdf_dateiname(std::string_view zeitraum, std::string_view mietername) {
    std::string name = "Abrechnung ";
    name.append(zeitraum).append(" ").append(mietername).append(".pdf");
    for (char& c : name) {
        const auto b = static_cast<unsigned char>(c);
        // The unsigned copy matters: where char is signed, the bytes of an umlaut would be
        // negative and count as control characters.
        if (b < 0x20 || std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos) c = '_';
    }
    return name;
}

std::string pdf_dateiname(std::string_view zeitraum, int blatt, std::string_view mietername) {
    return (blatt < 10 ? "0" : "") + std::to_string(blatt) + " " + pdf_dateiname(zeitraum, mietername);
}

} // namespace bk
