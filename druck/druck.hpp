// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "rechnung/druckzeilen.hpp"
#include "seiten/seiten.hpp"

#include <QFont>
#include <QMarginsF>
#include <QString>

#include <optional>
#include <vector>

class QPagedPaintDevice;

// Putting an invoice on paper or into a PDF: one renderer for both.
namespace bk {

// "Courier New" in the given size; fontconfig puts Liberation Mono in its place.
QFont courier(qreal punkt, bool fett);

// The preview's text boxes: their font and the width at which the body wraps.
QFont vorschau_schrift(bool fett);
int vorschau_breite();

// The lines a text box of this font and width shows for `text` (lines separated by
// "\n"): each line after wrapping at the width, the empty line after a final line end
// included.
int angezeigte_zeilen(const QString& text, const QFont& schrift, int breite);

// The line count that printing takes from the preview's body box: its displayed lines minus one.
int zeilenzahl_c(const QString& text);

// The margins of every page, on paper as in a PDF, in millimetres: 12 left, 10 at the top,
// 8 right and 10 at the bottom.
QMarginsF seitenraender();

// Which pages of an invoice are printed, and how many times the whole.
struct Seitenwahl {
    int von = 0; // the first page, counted from 1; 0: from the first
    int bis = 0; // the last page; 0: to the last
    int kopien = 1;
};

// How many pages the lines fill on the device with the margins of `seitenraender`.
int seitenzahl(QPagedPaintDevice& geraet, const std::vector<Druckzeile>& zeilen);

// Sets the margins of `seitenraender` and draws the lines, top to bottom from the printable
// area's top left corner, each line one font size below the last (single-spaced, 6 lines to
// the inch at 12 pt); a line that does not fit any more starts a new page. Only the chosen
// pages are drawn, copy after copy. Returns an error text, or nothing on success.
std::optional<QString> zeilen_malen(QPagedPaintDevice& geraet, const std::vector<Druckzeile>& zeilen,
                                    const Seitenwahl& wahl = {});

// Writes the lines into an A4 PDF file, whole or not at all. Returns the reason when
// the file could not be written.
std::optional<QString> pdf_schreiben(const QString& pfad, const std::vector<Druckzeile>& zeilen);

// CR LF in the invoice texts, "\n" in the text boxes.
QString fuer_textbox(std::string_view text);
// The printed lines of a sheet's pages, the invoice laid out as its preview lays it out.
std::vector<Druckzeile> blatt_druckzeilen(const Blattseiten& seiten);
std::string aus_textbox(const QString& text);

} // namespace bk
