// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "arbeitsmappe/arbeitsmappe.hpp"
#include "boxenliste.hpp"
#include "darstellung.hpp"
#include "datei/abrdatei.hpp"
#include "dialoge.hpp"
#include "drucker.hpp"
#include "einstellungen/dateiendung.hpp"
#include "einstellungen/einstellungen.hpp"
#include "einstellungen/objekt.hpp"
#include "einstellungen/zuletzt.hpp"
#include "feldbox.hpp"
#include "kostenfeld.hpp"
#include "leerstandfenster.hpp"
#include "mieter/mieterregister.hpp"
#include "mieterblatt.hpp"
#include "plattform/umgebung.hpp"
#include "rechnung/druckzeilen.hpp"
#include "sammeldruck.hpp"
#include "seiten/seitenart.hpp"
#include "vorschaufenster.hpp"
#include "zeitgeber.hpp"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class QAction;
class QGroupBox;
class QLabel;
class QPushButton;
class QCheckBox;
class QTabWidget;

namespace bk {

class Bankdialog;
class Dateiablauf;
class Menues;
class Handbuchfenster;
class Heizungsfenster;
class Zaehlerfenster;
class Lohnfenster;
class Mieterdialog;
class Pruefdialog;
class Rechnungenfenster;
class Schluesselwahl;
class Umlagefenster;
class Wasserrechner;

// The main window: it composes its rooms (the building's costs, the 16 tenant sheets, the menus,
// the file workflow, printing all invoices), opens the windows beside it and routes between them,
// and asks before the program ends.
class Hauptfenster : public QMainWindow {
    Q_OBJECT

public:
    Hauptfenster(Einstellungen& einstellungen, Mieterregister& mieterregister, Dialoge& dialoge,
                 Drucker& drucker, Umgebung umgebung, Kalender kalender, QWidget* eltern = nullptr);
    ~Hauptfenster() override;

    // The window's start-up, up to the file named on the command line.
    void laden();
    // The whole start: `laden`, the window shown, the building's address asked for while
    // none is stored (the first start), then the file named on the command line.
    void starten(const QStringList& argumente, const QString& arbeitsordner);
    // Opens the file named on the command line: all arguments joined by single blanks, a
    // relative path taken from the working folder `arbeitsordner` of the program's start.
    void befehlszeile_oeffnen(const QStringList& argumente, const QString& arbeitsordner);

    Arbeitsmappe& mappe() { return mappe_; }
    Feldbox* box(FeldId f) const;
    QTabWidget* reiter() const { return tabs_; }
    QGroupBox* blattrahmen(int i) const;
    QAction* letzte_datei() const;
    QAction* dateiendung() const;
    const Farbschema& farben() const { return farben_; }

    // The object designation, which the invoices repeat; the window's title names after it
    // the settlement file that is open.
    QString objektbezeichnung() const;
    // Whether the workbook changed since it was last loaded or saved, or since the start.
    bool geaendert() const { return geaendert_; }

    void datei_laden(const QString& pfad);
    // A recent-files item: opens the file without the open dialog.
    void zuletzt_oeffnen(const QString& pfad);
    void datei_speichern();
    void datei_speichern_unter();
    // "Folgejahr anlegen …": next year's settlement from this one, as a new file not yet saved;
    // the save dialog follows, so that it gets a name of its own.
    void folgejahr_anlegen();
    // "Rechnung drucken …" (Ctrl+P): the invoice of the sheet in front, with the print dialog.
    void rechnung_drucken();
    // "? → Handbuch" (F1): the manual in a window of its own.
    void handbuch_zeigen();
    Handbuchfenster* handbuchfenster() const;
    void objekt_festlegen();
    // "Vermieter …": the landlord who writes the cover letter, kept with the settings.
    void vermieter_festlegen();
    // "Alle Abrechnungen drucken …" and "Alle als PDF speichern …": for every sheet with a tenant
    // the pages chosen in a small dialog (the choice is remembered), with a progress bar that can
    // be cancelled; the PDFs one per tenant, named after sheet and tenant, and one with them all.
    void alle_drucken();
    void alle_als_pdf();
    // Until the change of "Dateiendung verknüpfen" under way is written.
    void verknuepfung_abwarten();

    // Lays out the invoice of sheet i and shows it in the preview window.
    void vorschau(int i);
    Vorschaufenster* vorschaufenster() const { return vorschau_; }
    Leerstandfenster* leerstandfenster() const { return leerstand_; }
    // "Heizkosten und CO2", created on first use.
    Heizungsfenster* heizungsfenster() const;
    // "Umlageschlüssel", created on first use.
    void umlage_zeigen();
    Umlagefenster* umlagefenster() const;
    // "Lohnanteile (§ 35a EStG)", created on first use.
    void lohn_zeigen();
    Lohnfenster* lohnfenster() const;
    // The key of cost line z (0 to 15) beside its amount.
    Schluesselwahl* schluesselwahl(int zeile) const;
    // "Rechnungen der Kostenart" of cost line z, created on first use from the button beside its
    // amount.
    void rechnungen_zeigen(int zeile);
    Rechnungenfenster* rechnungenfenster(int zeile) const;
    // "Belegmappe erstellen …": the list of bills and the receipts as one PDF file.
    void belegmappe_erstellen();
    // The meter window of sheet i, once it has been opened.
    Zaehlerfenster* zaehlerfenster(int i) const;
    void zaehler_zeigen(int i);

    // "Abrechnung prüfen ...": the window with the findings, created on first use.
    void abrechnung_pruefen_zeigen();
    Pruefdialog* pruefdialog() const;
    // Brings the field into view: its sheet's tab, the focus in its box.
    void feld_zeigen(FeldId f);

    // Asks whether to end the program; true when the user agrees. Every attempt asks,
    // except while the program is ending or the end of the session has been agreed to.
    bool beenden_fragen();
    // Changes not saved are saved or dropped, as the user answers "Speichern", "Verwerfen" or
    // "Abbrechen" to the question titled `titel`; true unless the user cancelled (or the save
    // did not happen). Nothing to save: true, without a question.
    bool aenderungen_klaeren(const QString& titel);
    // The end of the desktop session asks like every other attempt. A "Ja" is kept for
    // the close that the session's end brings, and forgotten as soon as the user presses
    // a key or a mouse button in the program again: the session has gone on.
    bool sitzungsende_fragen();

    // Copies the names, apartments and areas of the tenant register into the 16 sheets.
    void daten_neu();

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // The rooms of the window reach the dialogs, the workbook and the status line through it.
    friend class Menues;
    friend class Dateiablauf;
    friend class Sammeldruck;

    void feld_geaendert(FeldId f);
    void leerstand_zeigen();
    void heizung_zeigen();
    void einpassen();
    void farben_laden();
    void stil_anwenden();
    void dateiendung_umschalten();
    void mieterdaten_erfassen();
    void wasser_zeigen();
    void bank_zeigen();
    // The dialogs, created hidden on first use.
    Mieterdialog& form2();
    Bankdialog& bankdaten();
    void info();
    void meldung(std::string_view text, std::string_view titel, Dialoge::Symbol symbol);
    // A success, for a few seconds in the status line.
    void status_melden(const QString& text);
    void titel_setzen();
    // The building's address as stored, empty before the start.
    std::string objektadresse() const;
    // The workbook as loaded or saved: nothing to lose.
    void als_gesichert();
    void sitzungsende_vergessen();

    Einstellungen& einstellungen_;
    // Read once at start-up, changed by "Objekt festlegen ...".
    std::optional<Objekt> objekt_;
    Mieterregister& mieterregister_;
    Dialoge& dialoge_;
    Drucker& drucker_;
    Umgebung umgebung_;
    Kalender kalender_;
    Arbeitsmappe mappe_;
    // The rooms: the boxes of every field, the building's costs above the 16 tenant sheets,
    // the menus, the file workflow and the printing of all invoices.
    Boxenliste boxen_;
    Kostenfeld kosten_;
    std::array<std::unique_ptr<Mieterblatt>, anzahl_blaetter> blaetter_;
    QTabWidget* tabs_ = nullptr;
    std::unique_ptr<Menues> menues_;
    std::unique_ptr<Dateiablauf> datei_;
    Sammeldruck sammeldruck_;
    Farbschema farben_ = entwurfsfarben();
    bool endet_ = false;
    bool geaendert_ = false;
    bool sitzungsende_bestaetigt_ = false;
    QPointer<Vorschaufenster> vorschau_;
    int vorschau_blatt_ = -1;
    QPointer<Mieterdialog> form2_;
    QPointer<Bankdialog> bankdaten_;
    QPointer<Wasserrechner> form4_;
    QPointer<Pruefdialog> pruefung_;
    QPointer<Leerstandfenster> leerstand_;
    QPointer<Heizungsfenster> heizung_;
    QPointer<Umlagefenster> umlage_;
    QPointer<Lohnfenster> lohn_;
    std::array<QPointer<Zaehlerfenster>, anzahl_blaetter> zaehler_;
    std::array<QPointer<Rechnungenfenster>, 16> rechnungen_;
    QPointer<Handbuchfenster> handbuch_;
    Arbeitsmappe::Abonnement abonnement_;
};

} // namespace bk
