// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "druck.hpp"

#include "plattform/dateisystem.hpp"
#include "rechnung/programmname.hpp"
#include "twips.hpp"

#include <QBuffer>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

namespace bk {

// Lays out text lines on a paged device, paints them and saves them as a PDF. The places are
// computed for the whole list first, from the device's resolution and margins, and both the page
// count and the painting use that computation, so they agree. The line count of an invoice body is
// measured with the preview's font and width, not the printer's, which ties the printed sheet to
// the preview. The text box conversions change only the line ends.
QFont courier(qreal punkt, bool fett) {
    QFont schrift(QStringLiteral("Courier New"));
    schrift.setStyleHint(QFont::TypeWriter);
    schrift.setFixedPitch(true);
    schrift.setPointSizeF(punkt);
    schrift.setBold(fett);
    return schrift;
}

QFont vorschau_schrift(bool fett) {
    return courier(8.25, fett);
}

int vorschau_breite() {
    return px(8535);
}

int angezeigte_zeilen(const QString& text, const QFont& schrift, int breite) {
    int zeilen = 0;
    for (const QString& absatz : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(absatz, schrift);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        int n = 0;
        for (QTextLine zeile = layout.createLine(); zeile.isValid(); zeile = layout.createLine()) {
            // The width decides where this line breaks, and the next createLine() starts there, so
            // it must be set before the loop goes on.
            zeile.setLineWidth(breite);
            ++n;
        }
        layout.endLayout();
        // An empty paragraph still takes up one line: "a\n" splits into "a" and "" and counts 2.
        zeilen += std::max(n, 1);
    }
    return zeilen;
}

// "a\nb\n" shows three lines and gives 2; an empty text gives 0.
int zeilenzahl_c(const QString& text) {
    return angezeigte_zeilen(text, vorschau_schrift(false), vorschau_breite()) - 1;
}

QMarginsF seitenraender() {
    return {12, 10, 8, 10};
}

namespace {

// Where each line goes: its page, counted from 0, and its top and left edge in the printable
// area, once the device has our margins.
struct Ort {
    int seite;
    qreal oben;
    qreal links;
};

std::vector<Ort> orte_der_zeilen(QPagedPaintDevice& geraet, const std::vector<Druckzeile>& zeilen) {
    // Must come first: the height read below is the printable height only once the margins are
    // set.
    geraet.setPageMargins(seitenraender(), QPageLayout::Millimeter);
    const qreal punkt_in_pixel = geraet.logicalDpiY() / 72.0;
    const qreal mm_senkrecht = geraet.logicalDpiY() / 25.4;
    const qreal mm_waagrecht = geraet.logicalDpiX() / 25.4;
    const qreal seitenhoehe = geraet.height();
    const QMarginsF rand = seitenraender();
    std::vector<Ort> orte;
    int seite = 0;
    qreal oben = 0;
    for (const Druckzeile& zeile : zeilen) {
        // A line is as high as its font size: 12 pt at 600 dpi is 100 pixels.
        const qreal abstand = zeile.punkt * punkt_in_pixel;
        // At the top of a page no break is made, so a first line that asks for a new page leaves
        // no blank one before it.
        if ((zeile.neue_seite || oben + abstand > seitenhoehe) && oben > 0) {
            ++seite;
            oben = 0;
        }
        // Millimetres count from the paper's edge, the device from the margin: 60 mm becomes 50
        // mm, about 1181 pixels at 600 dpi. The following lines continue below this place.
        if (zeile.oben_mm > 0) oben = (zeile.oben_mm - rand.top()) * mm_senkrecht;
        const qreal links = zeile.links_mm > 0 ? (zeile.links_mm - rand.left()) * mm_waagrecht : 0;
        // A left position inside the margin, such as 5 mm, would be negative and is moved to the
        // margin.
        orte.push_back({seite, oben, std::max<qreal>(links, 0)});
        oben += abstand;
    }
    return orte;
}

} // namespace

int seitenzahl(QPagedPaintDevice& geraet, const std::vector<Druckzeile>& zeilen) {
    const std::vector<Ort> orte = orte_der_zeilen(geraet, zeilen);
    // Page numbers never fall along the list, so the last line has the highest. An empty list
    // counts as one page.
    return orte.empty() ? 1 : orte.back().seite + 1;
}

std::optional<QString> zeilen_malen(QPagedPaintDevice& geraet, const std::vector<Druckzeile>& zeilen,
                                    const Seitenwahl& wahl) {
    const std::vector<Ort> orte = orte_der_zeilen(geraet, zeilen);
    const int anzahl = orte.empty() ? 1 : orte.back().seite + 1;
    // From pages counted from 1 to pages counted from 0, both ends included: 2 to 9 of five pages
    // becomes 1 to 4. A first page of 6 gives 5 > 4 and is refused before the device is started.
    const int von = wahl.von > 0 ? wahl.von - 1 : 0;
    const int bis = wahl.bis > 0 ? std::min(wahl.bis, anzahl) - 1 : anzahl - 1;
    if (von > bis) {
        return QStringLiteral("Die Rechnung hat %1, die gewählten Seiten gibt es nicht.")
            .arg(anzahl == 1 ? QStringLiteral("eine Seite") : QStringLiteral("%1 Seiten").arg(anzahl));
    }
    QPainter maler;
    if (!maler.begin(&geraet)) return QStringLiteral("Der Druckauftrag konnte nicht begonnen werden.");
    const qreal punkt_in_pixel = geraet.logicalDpiY() / 72.0;
    bool erste_seite = true;
    for (int kopie = 0; kopie < std::max(wahl.kopien, 1); ++kopie) {
        for (int seite = von; seite <= bis; ++seite) {
            // begin() has already opened the first page, so newPage() comes before every page but
            // that one, the first page of a further copy included.
            if (!erste_seite && !geraet.newPage())
                return QStringLiteral("Eine neue Seite konnte nicht begonnen werden.");
            erste_seite = false;
            for (std::size_t i = 0; i < zeilen.size(); ++i) {
                if (orte[i].seite != seite) continue;
                const Druckzeile& zeile = zeilen[i];
                const QFont schrift = courier(zeile.punkt, zeile.fett);
                const qreal abstand = zeile.punkt * punkt_in_pixel;
                maler.setFont(schrift);
                // The glyphs' full height is a little more than the line pitch: share it out.
                const QFontMetricsF mass(schrift, &geraet);
                // drawText() takes the baseline, not the top edge: with an ascent of 80, a height
                // of 120 and a pitch of 100 it lies about 67 below the line's top.
                maler.drawText(QPointF(orte[i].links, orte[i].oben + mass.ascent() * abstand / mass.height()),
                               QString::fromStdString(zeile.text));
            }
        }
    }
    if (!maler.end()) return QStringLiteral("Der Druckauftrag konnte nicht abgeschlossen werden.");
    return std::nullopt;
}

std::optional<QString> pdf_schreiben(const QString& pfad, const std::vector<Druckzeile>& zeilen) {
    // The whole document is made in memory first and then written by the one writer of
    // the program, so that a full disk leaves no cut-off PDF and is reported.
    QByteArray inhalt;
    {
        // The inner block ends the PDF writer and then its buffer before `inhalt` is read for the
        // file.
        QBuffer puffer(&inhalt);
        puffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&puffer);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setResolution(600);
        pdf.setCreator(QString::fromUtf8(programmtitel.data(), static_cast<qsizetype>(programmtitel.size())));
        pdf.setTitle(QFileInfo(pfad).completeBaseName());
        if (auto fehler = zeilen_malen(pdf, zeilen)) return fehler;
    }
    // An invoice names the tenant and the amount: a new file is for its owner alone.
    const auto fehler = atomar_schreiben(
        std::filesystem::path(pfad.toStdString()),
        std::string_view(inhalt.constData(), static_cast<std::size_t>(inhalt.size())), Neue_datei::privat);
    if (fehler) return QString::fromStdString(fehler->grund);
    return std::nullopt;
}

QString fuer_textbox(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Expects "\n" alone as line end: a "\r\n" already in the text would become "\r\r\n".
std::string aus_textbox(const QString& text) {
    return QString(text).replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toStdString();
}

std::vector<Druckzeile> blatt_druckzeilen(const Blattseiten& seiten) {
    // The body is converted before it is measured, so that no carriage return is laid out as part
    // of a line.
    return alle_druckzeilen(seiten, zeilenzahl_c(fuer_textbox(seiten.rechnung.rumpf)));
}

} // namespace bk
