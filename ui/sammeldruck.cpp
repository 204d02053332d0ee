// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "sammeldruck.hpp"

#include "dateiablauf.hpp"
#include "druck.hpp"
#include "einstellungen/schluessel.hpp"
#include "einstellungen/vermieter.hpp"
#include "hauptfenster.hpp"
#include "seiten/seiten.hpp"
#include "seiten/vorlage.hpp"

#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>

namespace bk {

// Prints or writes as PDF the chosen pages of the sheets that have a tenant. Both commands go
// through alle_seiten_setzen, which asks for pages and date, sets the pages of each such sheet and
// lets the user stop when something is wrong. Its result pairs a sheet number with that sheet's
// print lines, and the commands loop over these pairs behind a progress bar. Workbook, settings,
// dialogs and printer are all reached through the main window, held by reference, so the window
// must outlive this object.
Sammeldruck::Sammeldruck(Hauptfenster& fenster) : fenster_(fenster) {}

Seitenumstand Sammeldruck::seitenumstand(Datum datum) const {
    Seitenumstand u;
    u.objekt = fenster_.objektadresse();
    u.bezeichnung = fenster_.objektbezeichnung().toStdString();
    u.vermieter = vermieter_lesen(fenster_.einstellungen_);
    u.datum = datum;
    // The template is loaded anew on each call. A loading error does not stop here but travels
    // along in vorlagenfehler.
    Vorlagenergebnis vorlage = vorlage_laden(fenster_.umgebung_);
    u.vorlage = std::move(vorlage.vorlage);
    u.vorlagenfehler = std::move(vorlage.fehler);
    return u;
}

std::vector<Seitenart> Sammeldruck::gewaehlte_seiten() const {
    const auto seiten =
        seiten_lesen(fenster_.einstellungen_.reg_lesen(schluessel::wert(schluessel::seitenwahl, "Seiten")));
    // Only an empty optional falls back to all pages; an empty list would be returned as it is.
    return seiten ? *seiten : alle_seiten();
}

// Gives nothing both when the dialog is cancelled and when it is confirmed without a page. The
// second case is told to the user and leaves the remembered choice untouched, because the check
// comes before the write.
std::optional<std::pair<std::vector<Seitenart>, Datum>> Sammeldruck::seiten_waehlen() {
    auto wahl =
        fenster_.dialoge_.seiten_abfragen(&fenster_, gewaehlte_seiten(), aus_chrono(fenster_.kalender_()));
    if (!wahl) return std::nullopt;
    if (wahl->first.empty()) {
        fenster_.dialoge_.meldung(&fenster_, QStringLiteral("Es ist keine Seite gewählt."),
                                  QStringLiteral("Seiten wählen"), Dialoge::Symbol::hinweis);
        return std::nullopt;
    }
    // The choice is a convenience: a failed write is no reason to stop.
    fenster_.einstellungen_.reg_schreiben(schluessel::wert(schluessel::seitenwahl, "Seiten"),
                                          seiten_text(wahl->first), "REG_SZ");
    return wahl;
}

std::optional<std::vector<std::pair<int, std::vector<Druckzeile>>>>
Sammeldruck::alle_seiten_setzen(const QString& titel) {
    const auto wahl = seiten_waehlen();
    if (!wahl) return std::nullopt;
    const Seitenumstand umstand = seitenumstand(wahl->second);
    std::vector<std::pair<int, std::vector<Druckzeile>>> alle;
    QStringList fehler;
    // The sheet number is kept with the lines because skipped sheets shift the positions: with
    // tenants on sheets 0 and 2 only, the second entry of `alle` belongs to sheet 2.
    for (int i = 0; i <= letzter_tab; ++i) {
        if (fenster_.mappe_.lesen({Name::mieter1, i}).empty()) continue;
        const Blattseiten b = seiten_erstellen(fenster_.mappe_, i, umstand, wahl->first);
        // Errors and hints do not end the loop. Each gets its tenant's name in front, and one
        // question after the loop shows them together.
        if (!b.fehler.empty()) fehler << qtext(fenster_.mappe_.lesen({Name::mieter1, i}) + ": " + b.fehler);
        for (const std::string& h : b.hinweise)
            fehler << qtext(fenster_.mappe_.lesen({Name::mieter1, i}) + ": " + h);
        auto zeilen = blatt_druckzeilen(b);
        // A sheet without lines gets no entry, so each list in `alle` has at least one line.
        // alle_als_pdf relies on this when it touches a tenant's first line.
        if (!zeilen.empty()) alle.emplace_back(i, std::move(zeilen));
    }
    if (!fehler.isEmpty()) {
        fehler.removeDuplicates();
        if (fenster_.dialoge_.meldung(
                &fenster_, fehler.join(QLatin1Char('\n')) + QStringLiteral("\n\nTrotzdem fortfahren?"), titel,
                Dialoge::Symbol::frage, Dialoge::Knoepfe::ja_nein) != Dialoge::Antwort::ja)
            return std::nullopt;
    }
    // Checked after the question, so that the errors are seen even when no sheet has given a line.
    if (alle.empty()) {
        fenster_.dialoge_.meldung(
            &fenster_, QStringLiteral("Kein Mieterblatt hat einen Mieter und eine der gewählten Seiten."),
            titel, Dialoge::Symbol::hinweis);
        return std::nullopt;
    }
    return alle;
}

void Sammeldruck::alle_drucken() {
    const QString titel = QStringLiteral("Alle Abrechnungen drucken");
    const auto alle = alle_seiten_setzen(titel);
    if (!alle) return;
    QProgressDialog fortschritt(QStringLiteral("Die Abrechnungen werden gedruckt …"),
                                QStringLiteral("Abbrechen"), 0, static_cast<int>(alle->size()), &fenster_);
    fortschritt.setWindowTitle(titel);
    fortschritt.setWindowModality(Qt::WindowModal);
    fortschritt.setMinimumDuration(0);
    int gedruckt = 0;
    for (const auto& [blatt, zeilen] : *alle) {
        if (fortschritt.wasCanceled()) break;
        // For a window-modal progress dialog setValue also processes pending events, which lets a
        // click on „Abbrechen“ through. A click taken up here stops the loop at the next round,
        // after this document.
        fortschritt.setValue(gedruckt);
        const std::string zeitraum = fenster_.mappe_.lesen(daten(16));
        const std::string name = fenster_.mappe_.lesen({Name::mieter1, blatt});
        QString dokument = QString::fromStdString(pdf_dateiname(zeitraum, name));
        // Cuts four characters, the length of ".pdf", so that the file name can serve as the name
        // of the print job.
        dokument.chop(4);
        const Druckausgang ausgang = fenster_.drucker_.drucken(zeilen, dokument);
        // The first failure ends the run. `gedruckt` is raised only after this check, so the
        // message counts just the documents sent before.
        if (ausgang.fehler) {
            fenster_.dialoge_.meldung(
                &fenster_,
                *ausgang.fehler +
                    QStringLiteral("\nGedruckt sind %1 von %2 Abrechnungen.").arg(gedruckt).arg(alle->size()),
                titel, Dialoge::Symbol::fehler);
            return;
        }
        ++gedruckt;
    }
    fortschritt.setValue(static_cast<int>(alle->size()));
    fenster_.status_melden(
        QStringLiteral("%1 von %2 Abrechnungen an den Drucker gesendet").arg(gedruckt).arg(alle->size()));
}

void Sammeldruck::alle_als_pdf() {
    const QString titel = QStringLiteral("Alle als PDF speichern");
    const std::string zeitraum = fenster_.mappe_.lesen(daten(16));
    const auto alle = alle_seiten_setzen(titel);
    if (!alle) return;
    // The file with every tenant's pages; each tenant's own file goes beside it.
    const auto gesamt = fenster_.dialoge_.datei_speichern(
        &fenster_, QStringLiteral("PDF-Dateien (*.pdf)"),
        QDir(fenster_.datei_->ablageordner())
            .filePath(QString::fromStdString(pdf_dateiname(zeitraum, "alle Mieter"))));
    if (!gesamt) return;
    const QDir ordner = QFileInfo(*gesamt).absoluteDir();
    // One step more than there are tenants, for the file with them all: three tenants give a range
    // of 0 to 4.
    QProgressDialog fortschritt(QStringLiteral("Die PDF-Dateien werden geschrieben …"),
                                QStringLiteral("Abbrechen"), 0, static_cast<int>(alle->size()) + 1,
                                &fenster_);
    fortschritt.setWindowTitle(titel);
    fortschritt.setWindowModality(Qt::WindowModal);
    fortschritt.setMinimumDuration(0);
    QStringList fehler;
    std::vector<Druckzeile> zusammen;
    int geschrieben = 0;
    for (const auto& [blatt, zeilen] : *alle) {
        if (fortschritt.wasCanceled()) break;
        fortschritt.setValue(geschrieben);
        // The sheet number goes into the name as well, since two sheets may carry the same
        // tenant's name.
        const QString pfad = ordner.filePath(QString::fromStdString(
            pdf_dateiname(zeitraum, blatt, fenster_.mappe_.lesen({Name::mieter1, blatt}))));
        // A file that fails is noted and the loop goes on; its pages still go into the joint file.
        if (const auto f = pdf_schreiben(pfad, zeilen)) {
            fehler << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(pfad), *f);
        } else {
            ++geschrieben;
        }
        const std::size_t anfang = zusammen.size();
        zusammen.insert(zusammen.end(), zeilen.begin(), zeilen.end());
        // Each tenant but the first starts a new page in the joint file. If the first has 120
        // lines, `anfang` is 0 for that one and 120 for the second, whose first line gets the
        // flag. Only the copy is changed.
        zusammen[anfang].neue_seite = anfang > 0;
    }
    // Must be read before setValue(maximum) below: reaching the maximum resets the dialog, and a
    // reset clears its cancelled state.
    const bool abgebrochen = fortschritt.wasCanceled();
    if (!abgebrochen) {
        if (const auto f = pdf_schreiben(*gesamt, zusammen)) {
            fehler << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(*gesamt), *f);
        }
    }
    fortschritt.setValue(fortschritt.maximum());
    if (!fehler.isEmpty()) {
        fenster_.dialoge_.meldung(&fenster_,
                                  QStringLiteral("Diese PDF-Dateien konnten nicht geschrieben werden:\n") +
                                      fehler.join(QLatin1Char('\n')),
                                  QStringLiteral("Dateifehler"), Dialoge::Symbol::fehler);
        return;
    }
    fenster_.status_melden(
        abgebrochen
            ? QStringLiteral("Abgebrochen: %1 PDF-Dateien geschrieben, keine Gesamtdatei").arg(geschrieben)
            : QStringLiteral("%1 PDF-Dateien und %2 geschrieben")
                  .arg(geschrieben)
                  .arg(QDir::toNativeSeparators(*gesamt)));
}

} // namespace bk
