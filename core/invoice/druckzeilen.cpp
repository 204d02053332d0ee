// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "invoice/druckzeilen.hpp"

#include "workbook/programmname.hpp"

namespace bk {
namespace {

// One print call: the text and its own line end.
void drucken(std::vector<Druckzeile>& zeilen, std::string_view text, int punkt, bool fett) {
    // Runs at least once, so even an empty text yields one line. A text ending in CR LF yields an
    // extra empty line: "a\r\n" becomes "a" and "".
    while (true) {
        const std::size_t ende = text.find("\r\n");
        zeilen.push_back({std::string(text.substr(0, ende)), punkt, fett});
        if (ende == std::string_view::npos) return;
        text.remove_prefix(ende + 2);
    }
}

} // namespace

std::vector<Druckzeile> druckzeilen(std::string_view kopf, std::string_view rumpf, int c,
                                    std::string_view seite2) {
    std::vector<Druckzeile> zeilen;
    const std::string fuss = std::string(16, ' ').append(starttitel);
    // The indent reaches only the first line of `kopf`; the two line ends add two empty lines
    // after its last.
    drucken(zeilen, std::string("        ").append(kopf).append("\r\n\r\n"), 12, true);
    drucken(zeilen, rumpf, 12, false);
    // Fills up with 55 - c blank lines: 5 for c = 50, none from 55 on.
    for (int n = 0; n < 55 - c; ++n)
        drucken(zeilen, " ", 12, false);
    drucken(zeilen, fuss, 8, false);
    if (seite2.empty()) return zeilen;
    const std::size_t anfang = zeilen.size();
    drucken(zeilen, seite2, 12, false);
    // This index exists because `drucken` added at least one line. Only that line starts the page
    // and turns bold.
    zeilen[anfang].neue_seite = true;
    zeilen[anfang].fett = true;
    drucken(zeilen, fuss, 8, false);
    return zeilen;
}

std::string pdf_dateiname(std::string_view zeitraum, std::string_view mietername) {
    std::string name = "Abrechnung ";
    name.append(zeitraum).append(" ").append(mietername).append(".pdf");
    for (char& c : name) {
        // Unsigned, so that UTF-8 bytes from 0x80 up don't count as control characters where char
        // is signed.
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos) c = '_';
    }
    return name;
}

} // namespace bk
