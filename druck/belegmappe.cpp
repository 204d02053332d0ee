// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "belegmappe.hpp"

#include "druck.hpp"
#include "plattform/dateisystem.hpp"
#include "rechnung/druckzeilen.hpp"
#include "rechnung/programmname.hpp"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace bk {
namespace {

// Builds the joined PDF in memory and touches the target file only in the last step. The list of
// bills is rendered first; then each receipt is read and either taken as PDF bytes or drawn as an
// image on a page of its own. qpdf copies the pages of these parts, in that order, into one
// document. A failure at any stage returns its text at once, so the writing starts only from a
// finished result.
QString qtext(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The list's pages, as the pages beside the invoice are set.
std::optional<QString> liste_als_pdf(const Belegliste& liste, QByteArray& inhalt) {
    std::vector<Druckzeile> zeilen;
    textseite_anhaengen(zeilen, liste.text);
    QBuffer puffer(&inhalt);
    puffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&puffer);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(600);
    pdf.setCreator(qtext(std::string(programmtitel)));
    pdf.setTitle(QStringLiteral("Belegmappe"));
    return zeilen_malen(pdf, zeilen);
}

// An image on an A4 page of its own, as large as the margins allow, its proportions kept.
std::optional<QString> bild_als_pdf(const std::filesystem::path& pfad, const std::string& bytes,
                                    QByteArray& inhalt) {
    QImage bild;
    if (!bild.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size())) ||
        bild.isNull())
        return QStringLiteral("Der Beleg „%1“ ist kein lesbares Bild.").arg(qtext(pfad.string()));
    QBuffer puffer(&inhalt);
    puffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&puffer);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(seitenraender(), QPageLayout::Millimeter);
    pdf.setResolution(300);
    pdf.setCreator(qtext(std::string(programmtitel)));
    QPainter maler(&pdf);
    const QRect flaeche = pdf.pageLayout().paintRectPixels(pdf.resolution());
    // This also enlarges small images: on a printable area of about 2244 by 3271 pixels (190 by
    // 277 mm at 300 dpi) an image of 1000 by 500 becomes about 2244 by 1122.
    const QSize groesse = bild.size().scaled(flaeche.size(), Qt::KeepAspectRatio);
    maler.drawImage(QRect(QPoint(0, 0), groesse), bild);
    maler.end();
    return std::nullopt;
}

// Only the first five bytes decide, not the file name. A file with anything before the marker goes
// to the image reader.
bool ist_pdf(const std::string& bytes) {
    return bytes.starts_with("%PDF-");
}

} // namespace

std::optional<QString> belegmappe_schreiben(const QString& ziel, const Belegliste& liste) {
    // Every part in memory; qpdf reads them from there, so they live until the whole is written.
    std::vector<std::string> teile;
    QByteArray seiten;
    if (auto fehler = liste_als_pdf(liste, seiten)) return fehler;
    // The list is part 0, so part n is receipt n - 1; the joining loop and its error texts count
    // on this order.
    teile.emplace_back(seiten.constData(), static_cast<std::size_t>(seiten.size()));
    for (const std::filesystem::path& beleg : liste.belege) {
        auto bytes = datei_lesen(beleg);
        if (!bytes)
            return QStringLiteral("Der Beleg „%1“ lässt sich nicht lesen.").arg(qtext(beleg.string()));
        if (ist_pdf(*bytes)) {
            teile.push_back(std::move(*bytes));
            continue;
        }
        QByteArray bildseite;
        if (auto fehler = bild_als_pdf(beleg, *bytes, bildseite)) return fehler;
        teile.emplace_back(bildseite.constData(), static_cast<std::size_t>(bildseite.size()));
    }
    std::string ergebnis;
    // Declared outside the try so that the catch can tell which part was being read.
    std::size_t n = 0;
    try {
        QPDF mappe;
        mappe.emptyPDF();
        QPDFPageDocumentHelper mappenseiten(mappe);
        std::vector<std::unique_ptr<QPDF>> quellen;
        for (n = 0; n < teile.size(); ++n) {
            auto quelle = std::make_unique<QPDF>();
            quelle->setSuppressWarnings(true);
            // qpdf reads from these bytes without copying them, so `teile` must not change from
            // here until write() is done.
            quelle->processMemoryFile(n == 0 ? "Belegliste" : liste.belege[n - 1].string().c_str(),
                                      teile[n].data(), teile[n].size());
            for (QPDFPageObjectHelper& seite : QPDFPageDocumentHelper(*quelle).getAllPages())
                mappenseiten.addPage(seite, false);
            // Copied pages can still take their stream data from the source, so each source stays
            // open until after write().
            quellen.push_back(std::move(quelle));
        }
        QPDFWriter schreiber(mappe);
        schreiber.setOutputMemory();
        schreiber.setDeterministicID(true);
        schreiber.write();
        const auto puffer = schreiber.getBufferSharedPointer();
        ergebnis.assign(reinterpret_cast<const char*>(puffer->getBuffer()), puffer->getSize());
    } catch (const std::exception& e) {
        // With two receipts there are three parts: a failure at n = 2 names the second receipt,
        // while n = 3 means the loop had ended and the writing failed. At n = 0 no receipt has
        // been opened yet, so none is named.
        if (n == 0 || n > liste.belege.size())
            return QStringLiteral("Die Belegmappe lässt sich nicht zusammenfügen: %1").arg(qtext(e.what()));
        return QStringLiteral("Der Beleg „%1“ ist kein lesbares PDF.")
            .arg(qtext(liste.belege[n - 1].string()));
    }
    // The receipts name the tenants' costs: a new file is for its owner alone.
    if (auto fehler =
            atomar_schreiben(std::filesystem::path(ziel.toStdString()), ergebnis, Neue_datei::privat))
        return qtext(fehler->grund);
    return std::nullopt;
}

} // namespace bk
