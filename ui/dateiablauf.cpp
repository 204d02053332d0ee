// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "dateiablauf.hpp"

#include "bankdialog.hpp"
#include "boxenliste.hpp"
#include "datei/folgejahr.hpp"
#include "einstellungen/schluessel.hpp"
#include "einstellungen/zuletzt.hpp"
#include "hauptfenster.hpp"
#include "menues.hpp"
#include "rechnung/programmname.hpp"
#include "uebernahme/bankdaten.hpp"

#include <QAction>
#include <QDir>
#include <QFileInfo>

namespace bk {

// Opens and saves settlements for the main window, keeps the menu's list of recent files, starts
// the next year's settlement and links the .abr ending to the program. Opening ends in laden_aus
// and saving in speichern_nach; on success both set dateistand_, the path and state of the file
// that is open. dialog_dateiname_ is separate: it is what the file dialogs start with, and may be
// just a folder ending in a slash. An empty dateistand_.pfad means a settlement without a file,
// which makes speichern ask for a name.
Dateiablauf::Dateiablauf(Hauptfenster& fenster, Menues& menues) : fenster_(fenster), menues_(menues) {}

// Joins the refresh that dateiendung_umschalten may have started, so the task does not outlive
// this object.
Dateiablauf::~Dateiablauf() {
    verknuepfung_abwarten();
}

void Dateiablauf::zuletzt_laden() {
    const QString letzte = QString::fromStdString(fenster_.einstellungen_.reg_lesen(schluessel::datei));
    if (!letzte.isEmpty() && ExistFile(letzte.toStdString())) {
        // The text doubles each "&" for the menu, while the data keeps the path as it is:
        // "A&B.abr" shows from "A&&B.abr". Read the path from the data, not from the text.
        menues_.letzte()->setText(ohne_kuerzel(letzte));
        menues_.letzte()->setData(letzte);
        menues_.letzte()->setVisible(true);
    }
    // Comes after the entry above is filled, because zuletzt_zeigen passes that entry's path on
    // when it works out the list.
    zuletzt_zeigen();
}

void Dateiablauf::verknuepfung_pruefen() {
    // The tick shows whether a double-click on a settlement starts this program.
    const Zuordnung zuordnung = zuordnung_in_kraft(fenster_.umgebung_, ".abr");
    menues_.dateiendung()->setChecked(zuordnung.stand == Zuordnung::Stand::dieses_programm);
    verknuepfung_anbieten(zuordnung);
}

// An association of ours that starts a program that is gone, or another copy of this one, is
// offered to be replaced. A "Nein" holds for that program.
void Dateiablauf::verknuepfung_anbieten(const Zuordnung& zuordnung) {
    const bool fehlt = zuordnung.stand == Zuordnung::Stand::fehlt;
    // Only these two states lead to a question; in any other the association is left as it is.
    if (!fehlt && zuordnung.stand != Zuordnung::Stand::andere_kopie) return;
    const std::string ziel = zuordnung.programm.string();
    // The refusal is kept as the path of the program refused, so an association that later points
    // to a different program is asked about again.
    if (fenster_.einstellungen_.reg_lesen(schluessel::verknuepfung_abgelehnt) == ziel) return;
    const QString frage = QStringLiteral("Dateien mit der Endung „.abr“ öffnet der Dateimanager %1:\n%2\n\n"
                                         "Sollen sie künftig mit diesem Programm geöffnet werden?\n%3")
                              .arg(fehlt ? QStringLiteral("mit einem Programm, das es nicht mehr gibt")
                                         : QStringLiteral("mit einer anderen Kopie dieses Programms"),
                                   qtext(ziel), qtext(fenster_.umgebung_.programmdatei.string()));
    if (fenster_.dialoge_.meldung(&fenster_, frage, QStringLiteral("Dateiendung verknüpfen"),
                                  Dialoge::Symbol::frage,
                                  Dialoge::Knoepfe::ja_nein) == Dialoge::Antwort::ja) {
        // dateiendung_umschalten takes the tick as the wish, so it has to be set before the call;
        // unticked, the call would remove the association.
        menues_.dateiendung()->setChecked(true);
        dateiendung_umschalten();
    } else {
        fenster_.einstellungen_.reg_schreiben(schluessel::verknuepfung_abgelehnt, ziel, "REG_SZ");
    }
}

void Dateiablauf::zuletzt_zeigen() {
    const std::vector<std::string> angebot = zuletzt_angebot(
        zuletzt_lesen(fenster_.einstellungen_), menues_.letzte()->data().toString().toStdString());
    const auto& zuletzt = menues_.zuletzt();
    // Runs over the menu entries, not over the paths: with two paths and five entries, entries 0
    // and 1 are filled and 2 to 4 are emptied and hidden, so no old path stays behind.
    for (std::size_t n = 0; n < zuletzt.size(); ++n) {
        const QString pfad = n < angebot.size() ? QString::fromStdString(angebot[n]) : QString();
        zuletzt[n]->setText(ohne_kuerzel(pfad));
        zuletzt[n]->setData(pfad);
        zuletzt[n]->setVisible(!pfad.isEmpty());
    }
}

void Dateiablauf::zuletzt_vermerken(const QString& pfad) {
    // The prefix bk:: is needed, since the method of the same name hides the free function. The
    // path is made absolute so that it still names the file when the program starts in another
    // folder.
    bk::zuletzt_vermerken(fenster_.einstellungen_, QFileInfo(pfad).absoluteFilePath().toStdString());
    zuletzt_zeigen();
}

void Dateiablauf::befehlszeile_oeffnen(const QStringList& argumente, const QString& arbeitsordner) {
    // All arguments together are one path: "Abrechnung" and "2025.abr", split at a blank, become
    // "Abrechnung 2025.abr" again. Several files cannot be named this way.
    const QString text = argumente.join(QLatin1Char(' '));
    if (text.isEmpty()) return;
    // The open dialog starts elsewhere, so a relative path would name another file there.
    laden(QDir::cleanPath(QDir(arbeitsordner).absoluteFilePath(text)));
}

// A given path does not skip the dialog; it only becomes the name the dialog starts with. A path
// to a missing file is reported first, before the user is asked about unsaved changes.
void Dateiablauf::laden(const QString& pfad) {
    Dialoge& dialoge = fenster_.dialoge_;
    if (!pfad.isEmpty() && !ExistFile(pfad.toStdString())) {
        const Meldung m = bk::meldung(Ladefehler::existiert_nicht);
        fenster_.meldung(m.text, m.titel, Dialoge::Symbol::fehler);
        return;
    }
    // False means the user keeps the present settlement, so nothing has been touched up to here.
    if (!fenster_.aenderungen_klaeren(QStringLiteral("Öffnen"))) return;
    // The dialog starts in the folder of the file saved last.
    const QString letzte = QString::fromStdString(fenster_.einstellungen_.reg_lesen(schluessel::datei));
    // An empty setting stays empty and a folder is used as it is; otherwise the file name is cut
    // off, so "/daten/2025.abr" gives "/daten", even if the file is gone.
    const QString startordner =
        letzte.isEmpty() || ExistFolder(letzte.toStdString()) ? letzte : QFileInfo(letzte).path();
    if (!pfad.isEmpty()) dialog_dateiname_ = pfad;
    const auto gewaehlt = dialoge.datei_oeffnen(&fenster_, QStringLiteral("Hausabrechnungs-Daten (*.abr)"),
                                                startordner, dialog_dateiname_);
    // After a cancel the earlier name stays, or the path preset above.
    if (gewaehlt) dialog_dateiname_ = *gewaehlt;
    if (dialog_dateiname_.isEmpty()) return;
    // The flag tells laden_aus whether the dialog was confirmed. After a cancel with a remembered
    // name it loads nothing and only shows a message.
    laden_aus(dialog_dateiname_, gewaehlt.has_value());
}

// Opens without the file dialog. The path comes from the menu and may have vanished since the menu
// was filled, so it is checked again before the question about unsaved changes.
void Dateiablauf::zuletzt_oeffnen(const QString& pfad) {
    if (pfad.isEmpty()) return;
    if (!ExistFile(pfad.toStdString())) {
        // The list offers only files that exist: shown anew, the item is gone.
        if (menues_.letzte()->data().toString() == pfad) {
            // The data has to be emptied before zuletzt_zeigen, which reads it; hiding the entry
            // alone would leave the dead path in play.
            menues_.letzte()->setData(QString());
            menues_.letzte()->setVisible(false);
        }
        zuletzt_zeigen();
        fenster_.status_melden(QStringLiteral("„%1“ gibt es nicht mehr; aus der Liste entfernt").arg(pfad));
        return;
    }
    if (!fenster_.aenderungen_klaeren(QStringLiteral("Öffnen"))) return;
    dialog_dateiname_ = pfad;
    laden_aus(pfad, true);
}

// Loads the file into the workbook and reports the outcome with at most one message after loading.
// An incomplete file, or one whose additional part is damaged or newer, still counts as opened;
// only ergebnis.fehler means failure.
void Dateiablauf::laden_aus(const QString& datei, bool gewaehlt) {
    Dialoge& dialoge = fenster_.dialoge_;
    Ladeergebnis ergebnis;
    if (!gewaehlt) {
        // Cancelled with a file name remembered from before.
        if (ExistFile(datei.toStdString())) {
            fenster_.meldung("Fehler", programmtitel, Dialoge::Symbol::keins);
            return;
        }
        ergebnis.fehler = Ladefehler::inkompatibel;
    } else {
        // The callback lets abr_laden put its question to the user in the middle of loading;
        // anything but "Ja" answers false.
        ergebnis = abr_laden(fenster_.mappe_, datei.toStdString(), [this, &dialoge] {
            return dialoge.meldung(&fenster_, qtext(frage_zusatz_abweichend), qtext(programmtitel),
                                   Dialoge::Symbol::frage, Dialoge::Knoepfe::ja_nein) == Dialoge::Antwort::ja;
        });
        // The chosen file has gone meanwhile: it cannot be opened.
        if (ergebnis.fehler == Ladefehler::existiert_nicht) ergebnis.fehler = Ladefehler::inkompatibel;
    }
    if (!ergebnis.fehler) {
        // The checksum from loading is what speichern_nach later compares the file with, to notice
        // a change made by someone else.
        dateistand_ = {datei.toStdString(), ergebnis.pruefsumme};
        fenster_.als_gesichert();
    }
    // The order decides which message is shown when several apply: an error comes first, then
    // missing lines, then the state of the additional part.
    if (ergebnis.fehler) {
        const Meldung m = bk::meldung(*ergebnis.fehler, datei.toStdString());
        fenster_.meldung(m.text, m.titel,
                         m.symbol == Meldung::Symbol::fehler ? Dialoge::Symbol::fehler
                                                             : Dialoge::Symbol::keins);
    } else if (ergebnis.unvollstaendig()) {
        fenster_.meldung(hinweis_unvollstaendig(ergebnis.zeilen), programmtitel, Dialoge::Symbol::hinweis);
    } else if (ergebnis.zusatz == Zusatzstand::beschaedigt) {
        fenster_.meldung(hinweis_zusatz_beschaedigt(ergebnis), programmtitel, Dialoge::Symbol::hinweis);
    } else if (ergebnis.zusatz == Zusatzstand::neuer) {
        fenster_.meldung(hinweis_zusatz_neuer(ergebnis), programmtitel, Dialoge::Symbol::hinweis);
    }
    // Files opened with a notice join the list too; one that failed to load does not.
    if (!ergebnis.fehler) zuletzt_vermerken(datei);
}

// True only when the file has been written; a cancelled dialog, a "Nein" to a question and a
// failed write all give false.
bool Dateiablauf::speichern() {
    // A settlement that has its file goes there, as in every desktop program.
    if (!dateistand_.pfad.empty()) return speichern_nach(QString::fromStdString(dateistand_.pfad.string()));
    return speichern_mit_dialog();
}

bool Dateiablauf::speichern_mit_dialog() {
    // A settlement not yet saved starts in the documents folder, without a name.
    const QString vorgabe =
        dialog_dateiname_.isEmpty() ? dokumentenordner() + QLatin1Char('/') : dialog_dateiname_;
    const auto gewaehlt =
        fenster_.dialoge_.datei_speichern(&fenster_, QStringLiteral("Textdateien (*.abr)"), vorgabe);
    if (!gewaehlt || gewaehlt->isEmpty()) return false;
    // Remembered before writing, so after a failed write the next dialog starts with this name
    // again.
    dialog_dateiname_ = *gewaehlt;
    return speichern_nach(*gewaehlt);
}

// Both questions come before the write, so a "Nein" leaves the file, the workbook and dateistand_
// as they were. What marks the settlement as saved follows only after abr_speichern has succeeded.
bool Dateiablauf::speichern_nach(const QString& datei) {
    Dialoge& dialoge = fenster_.dialoge_;
    Arbeitsmappe& mappe = fenster_.mappe_;
    const std::string ziel = datei.toStdString();
    // Another copy of the program, or an editor, may have saved the file since.
    if (fremd_geaendert(dateistand_, ziel) &&
        dialoge.meldung(&fenster_, qtext(frage_fremd_geaendert), qtext(programmtitel), Dialoge::Symbol::frage,
                        Dialoge::Knoepfe::ja_nein) != Dialoge::Antwort::ja) {
        return false;
    }
    if (neuerer_zusatz_wird_ersetzt(mappe) &&
        dialoge.meldung(&fenster_, qtext(frage_neuerer_zusatz), qtext(programmtitel), Dialoge::Symbol::frage,
                        Dialoge::Knoepfe::ja_nein) != Dialoge::Antwort::ja) {
        return false;
    }
    if (const auto fehler = abr_speichern(mappe, ziel)) {
        dialoge.meldung(&fenster_,
                        QStringLiteral("Die Abrechnung konnte nicht in „%1“ gespeichert werden:\n%2\n\n"
                                       "Eine bereits vorhandene Datei ist unverändert geblieben.")
                            .arg(datei, QString::fromStdString(fehler->grund)),
                        QStringLiteral("Dateifehler"), Dialoge::Symbol::fehler);
        return false;
    }
    // The receipts are found beside the file it was saved as.
    mappe.dateipfad_setzen(ziel);
    // Taken anew after each write; with the old state, the program's own save would look like a
    // foreign change the next time.
    dateistand_ = gespeicherter_stand(mappe, ziel);
    fenster_.als_gesichert();
    fenster_.einstellungen_.reg_schreiben(schluessel::datei, ziel, "REG_SZ");
    zuletzt_vermerken(datei);
    fenster_.status_melden(QStringLiteral("Gespeichert: %1").arg(QFileInfo(datei).fileName()));
    // Saved; the landlord should still know what the old Windows version will show of it.
    if (const auto hinweis = windows_abweichung(mappe))
        dialoge.meldung(&fenster_, qtext(*hinweis), qtext(programmtitel), Dialoge::Symbol::hinweis);
    // Comes last and has no say in the result: the settlement is already saved, whatever the user
    // answers about the bank details.
    bank_anbieten(ziel);
    return true;
}

void Dateiablauf::bank_anbieten(const std::string& datei) {
    // A "Nein" holds for this file as long as this object lives; it is not written to the
    // settings.
    if (bank_abgelehnt_.contains(datei)) return;
    Einstellungen& einstellungen = fenster_.einstellungen_;
    const auto bank = bank_abweichend(fenster_.mappe_, bank_lesen(einstellungen));
    if (!bank) return;
    if (fenster_.dialoge_.meldung(
            &fenster_,
            QStringLiteral("Die Bankverbindung dieser Abrechnung weicht von den gespeicherten "
                           "Bankdaten ab, die in jede neue Abrechnung kommen.\n\n"
                           "Bankdaten auch für neue Abrechnungen übernehmen?"),
            QStringLiteral("Bankdaten"), Dialoge::Symbol::frage,
            Dialoge::Knoepfe::ja_nein) != Dialoge::Antwort::ja) {
        bank_abgelehnt_.insert(datei);
        return;
    }
    // A failed write is not noted as a refusal, so the next save asks again.
    if (const auto fehler = bank_speichern(einstellungen, *bank)) {
        fenster_.dialoge_.meldung(&fenster_,
                                  speicherfehler_text(QStringLiteral("Die Bankdaten konnten"), *fehler,
                                                      QStringLiteral("Gespeichert ist weiter die bisherige "
                                                                     "Bankverbindung.")),
                                  QStringLiteral("Dateifehler"), Dialoge::Symbol::fehler);
        return;
    }
    // Only a bank window that exists is refreshed, and with gespeichertes_zeigen rather than
    // bank_load, which would also write into the open settlement.
    if (fenster_.bankdaten_) fenster_.bankdaten_->gespeichertes_zeigen();
}

void Dateiablauf::folgejahr_anlegen() {
    const bool behalten =
        fenster_.dialoge_.meldung(
            &fenster_,
            QStringLiteral("Die Beträge und Verbräuche dieses Jahres kommen als Vorjahr in die neue "
                           "Abrechnung; die Prüfung vergleicht mit ihnen.\n\nSollen sie auch als "
                           "Beträge des neuen Jahres stehen bleiben, zum Überschreiben? Mit „Nein“ "
                           "sind sie leer."),
            QStringLiteral("Folgejahr anlegen"), Dialoge::Symbol::frage,
            Dialoge::Knoepfe::ja_nein) == Dialoge::Antwort::ja;
    const Folgejahr neu = bk::folgejahr_anlegen(fenster_.mappe_, behalten);
    // Asked for before dateistand_ is cleared below; afterwards ablageordner would only give the
    // documents folder.
    const QString ordner = ablageordner();
    // The new settlement passes through the file format into the existing workbook, so objects
    // that hold a reference to fenster_.mappe_ stay valid.
    abr_laden_aus(fenster_.mappe_, abr_inhalt(neu.mappe));
    // A settlement of its own, not saved yet: the save dialog starts in this one's folder.
    dateistand_ = {};
    dialog_dateiname_ = ordner + QLatin1Char('/');
    // Set by hand, since the new settlement exists only in memory; the title is renewed after it.
    fenster_.geaendert_ = true;
    fenster_.titel_setzen();
    if (!neu.hinweise.empty()) {
        std::string text;
        for (const std::string& hinweis : neu.hinweise)
            text += (text.empty() ? "" : "\n") + hinweis;
        fenster_.meldung(text, "Folgejahr anlegen", Dialoge::Symbol::hinweis);
    }
    fenster_.status_melden(QStringLiteral("Folgejahr angelegt: bitte unter einem neuen Namen speichern"));
    // With dateistand_ empty this leads to the save dialog and cannot overwrite last year's file.
    // After a cancel the new settlement stays open, still unsaved.
    speichern();
}

// As "Speichern", but the dialog starts with no name, in the folder of the open settlement:
// it is saved under a new name, as the next year's settlement is.
void Dateiablauf::speichern_unter() {
    const QString bisher = dialog_dateiname_;
    // Keeps the folder and drops the name: "/daten/2025.abr" becomes "/daten/". The slash at the
    // end keeps the folder from being taken for a file name.
    if (!bisher.isEmpty()) dialog_dateiname_ = QFileInfo(bisher).absolutePath() + QLatin1Char('/');
    const QString ordner = dialog_dateiname_;
    speichern_mit_dialog();
    // The name is still the bare folder only when nothing was chosen; the old name then comes
    // back. A chosen name stays, even if writing to it failed.
    if (dialog_dateiname_ == ordner) dialog_dateiname_ = bisher;
}

void Dateiablauf::dateiendung_umschalten() {
    // The check mark has already changed; a change that cannot be written is reported,
    // and the mark shows what is in place. The desktop's helper programs may take a
    // while, so they run beside the window's thread, one change after the other.
    verknuepfung_abwarten();
    const Umgebung& umgebung = fenster_.umgebung_;
    QAction* datend = menues_.dateiendung();
    // Read once before the change, because the tick may be set back below while the message still
    // has to name what was tried.
    const bool an = datend->isChecked();
    if (const auto fehler = an ? endung_verknuepfen(umgebung, ".abr", programmtitel)
                               : verknuepfung_entfernen(umgebung, ".abr")) {
        // Asks the system instead of just reversing the tick, as a failed change may have taken
        // effect in part.
        datend->setChecked(ist_verknuepft(umgebung, ".abr"));
        fenster_.dialoge_.meldung(
            &fenster_,
            speicherfehler_text(an ? QStringLiteral("Die Verknüpfung der Dateiendung .abr konnte")
                                   : QStringLiteral("Das Entfernen der Verknüpfung konnte"),
                                *fehler, QStringLiteral("„Dateiendung verknüpfen“ zeigt, was gilt.")),
            QStringLiteral("Dateifehler"), Dialoge::Symbol::fehler);
    }
    // The capture copies the Umgebung object, though the local name is a reference, so the thread
    // does not touch the window's own. The future has to be kept: a discarded one would wait in
    // its destructor and block the window.
    verknuepfung_ = std::async(std::launch::async, [umgebung] { desktop_caches_erneuern(umgebung); });
}

void Dateiablauf::verknuepfung_abwarten() {
    // valid() is false before the first change and again after get(), so repeated calls return at
    // once.
    if (verknuepfung_.valid()) verknuepfung_.get();
}

// The folder of the open file, or the documents folder while the settlement has none.
QString Dateiablauf::ablageordner() const {
    if (dateistand_.pfad.empty()) return dokumentenordner();
    return QFileInfo(QString::fromStdString(dateistand_.pfad.string())).absolutePath();
}

} // namespace bk
