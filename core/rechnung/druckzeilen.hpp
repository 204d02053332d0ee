// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include <string>
#include <string_view>
#include <vector>

// What a printed invoice consists of, line by line, whatever it is printed on.
namespace bk {

struct Druckzeile {
    std::string text;
    int punkt; // font size in points, always "Courier New"
    bool fett;
    bool neue_seite = false; // the line starts a new page
    // Where a letter puts the line on the A4 sheet, in mm from the paper's edges: `links_mm` from
    // the left edge (0: at the left margin), `oben_mm` from the top edge (0: below the line before),
    // on the page of the line before.
    double links_mm = 0;
    double oben_mm = 0;
    friend bool operator==(const Druckzeile&, const Druckzeile&) = default;
};

// The lines of the print procedure: the header in 12 pt bold after an indent of 8
// blanks and followed by two empty lines; the body in 12 pt; 55 − c lines holding one
// blank; the footer in 8 pt, 16 blanks and the start window's title. `c` is the line
// count of the preview's body box, taken before printing. Every CR LF starts a new
// line, and each printed text ends with a line end of its own. A line of the body longer
// than the paper holds (`zeichen_je_druckzeile`, a long free text) goes on in the next
// line, indented as it is, rather than being cut off at the page's edge. A page `seite2`
// (the heating cost split) follows on a page of its own in 12 pt, its first line bold,
// wrapped as the body, then an empty line and the footer again.
std::vector<Druckzeile> druckzeilen(std::string_view kopf, std::string_view rumpf, int c,
                                    std::string_view seite2 = {});

// `zeile` in parts of at most `breite` characters, broken after a word where it can be (a word
// longer than a whole line is cut); every part after the first is indented as the line is.
std::vector<std::string> umbrochen(std::string_view zeile, std::size_t breite);

// A page of text after the invoice, as the heating page is printed: on a page of its own in
// 12 pt, its first line bold, long lines wrapped, then an empty line and the footer.
void textseite_anhaengen(std::vector<Druckzeile>& zeilen, std::string_view seite);

// The proposed name of an invoice's PDF: "Abrechnung <Zeitraum> <Mietername>.pdf",
// with every character that a file name cannot hold on any common system replaced by "_".
std::string pdf_dateiname(std::string_view zeitraum, std::string_view mietername);
// The same with the sheet's number in front, "03 Abrechnung …": the files of all sheets in one
// folder, in the order of the sheets.
std::string pdf_dateiname(std::string_view zeitraum, int blatt, std::string_view mietername);

} // namespace bk
