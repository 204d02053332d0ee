// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "hauptfenster.hpp"

#include "belegmappe.hpp"
#include "rechnungenfenster.hpp"

#include "bankdialog.hpp"
#include "belegmappe.hpp"
#include "dateiablauf.hpp"
#include "einstellungen/schluessel.hpp"
#include "einstellungen/vermieter.hpp"
#include "formular.hpp"
#include "handbuchfenster.hpp"
#include "heizungsfenster.hpp"
#include "lohnfenster.hpp"
#include "menues.hpp"
#include "mieter/mieterdaten.hpp"
#include "mieterdialog.hpp"
#include "plattform/handbuch.hpp"
#include "pruefdialog.hpp"
#include "pruefung/pruefung.hpp"
#include "rechnung/programmname.hpp"
#include "rechnung/rechnung.hpp"
#include "rechnungenfenster.hpp"
#include "schluesselwahl.hpp"
#include "seiten/seiten.hpp"
#include "twips.hpp"
#include "umlagefenster.hpp"
#include "wasserrechner.hpp"
#include "zaehlerfenster.hpp"
#include "zugang.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace bk {
namespace {

// A message of the status line, wrapped to as many lines as the window's width needs.
class Statusmeldung final : public QLabel {
public:
    Statusmeldung() { setWordWrap(true); }
    void zeigen(const QString& text) {
        setText(text);
        hoehe_anpassen();
    }

protected:
    void resizeEvent(QResizeEvent* ereignis) override {
        QLabel::resizeEvent(ereignis);
        hoehe_anpassen();
    }

private:
    void hoehe_anpassen() {
        const int noetig = text().isEmpty() ? 0 : heightForWidth(std::max(width(), 1));
        if (minimumHeight() != noetig) setMinimumHeight(noetig);
    }
};

} // namespace

namespace {

const QString label3_text = QStringLiteral("Alle Beträge in Euro mit Dezimalkomma");

} // namespace

Hauptfenster::Hauptfenster(Einstellungen& einstellungen, Mieterregister& mieterregister, Dialoge& dialoge,
                           Drucker& drucker, Umgebung umgebung, Kalender kalender, QWidget* eltern)
    : QMainWindow(eltern), einstellungen_(einstellungen), mieterregister_(mieterregister), dialoge_(dialoge),
      drucker_(drucker), umgebung_(std::move(umgebung)), kalender_(std::move(kalender)),
      boxen_(mappe_, [this](const QString& text) { status_melden(text); }), kosten_(mappe_, boxen_),
      sammeldruck_(*this) {
    setObjectName(QStringLiteral("Form1"));
    fensterrollen_melden();

    auto* zentrale = new QWidget;
    zentrale->setObjectName(QStringLiteral("zentrale"));
    auto* spalte = eng(new QVBoxLayout(zentrale));
    spalte->addWidget(kosten_.aufbauen());
    kosten_.rechnungen_gewuenscht = [this](int zeile) { rechnungen_zeigen(zeile); };
    tabs_ = new QTabWidget;
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    tabs_->setUsesScrollButtons(true);
    for (int i = 0; i <= letzter_tab; ++i) {
        auto& blatt = blaetter_[static_cast<std::size_t>(i)];
        blatt = std::make_unique<Mieterblatt>(mappe_, boxen_, i);
        connect(blatt.get(), &Mieterblatt::vorschau_gewuenscht, this, &Hauptfenster::vorschau);
        connect(blatt.get(), &Mieterblatt::zaehler_gewuenscht, this, &Hauptfenster::zaehler_zeigen);
        tabs_->addTab(blatt->aufbauen(fontMetrics()), ohne_kuerzel(qtext(mappe_.tab_titel(i))));
    }
    spalte->addWidget(tabs_, 1);
    // Where the window is smaller than its layout, on a small or a scaled screen, the
    // building's costs and the sheets scroll.
    auto* rollbereich = new QScrollArea;
    rollbereich->setObjectName(QStringLiteral("Rollbereich"));
    rollbereich->setFrameShape(QFrame::NoFrame);
    rollbereich->setFocusPolicy(Qt::NoFocus);
    rollbereich->setWidgetResizable(true);
    rollbereich->setWidget(zentrale);
    setCentralWidget(rollbereich);
    menues_ = std::make_unique<Menues>(*this);
    datei_ = std::make_unique<Dateiablauf>(*this, *menues_);
    resize(px(12990), px(9495) + menuBar()->sizeHint().height());

    // Tab follows the layout as it is read: the building's columns, then each sheet.
    const std::vector<QWidget*>& tabfolge = boxen_.tabfolge();
    for (std::size_t n = 1; n < tabfolge.size(); ++n)
        setTabOrder(tabfolge[n - 1], tabfolge[n]);

    connect(tabs_, &QTabWidget::currentChanged, this, [this](int) { mappe_.tab_klick(); });
    abonnement_ = mappe_.beobachten([this](FeldId f) { feld_geaendert(f); });
    // The status line's messages wrap instead of being cut at the window's edge: a label across
    // the whole line shows each message; the line's own drawing has no room left.
    auto* meldung = new Statusmeldung;
    meldung->setObjectName(QStringLiteral("Statusmeldung"));
    statusBar()->addPermanentWidget(meldung, 1);
    connect(statusBar(), &QStatusBar::messageChanged, meldung, &Statusmeldung::zeigen);
    stil_anwenden();
    boxen_.breiten_setzen();
}

// The dialogs are windows of their own, beside the main window; they end with it. Every
// widget that holds the workbook goes while the workbook still lives: the members die
// before the base class deletes the window's children, and a box that loses the focus
// on the way out still writes into the workbook.
Hauptfenster::~Hauptfenster() {
    verknuepfung_abwarten();
    abonnement_ = {};
    delete vorschau_.data();
    delete form2_.data();
    delete bankdaten_.data();
    delete form4_.data();
    delete pruefung_.data();
    delete leerstand_.data();
    delete heizung_.data();
    delete umlage_.data();
    delete lohn_.data();
    for (const auto& fenster : zaehler_)
        delete fenster.data();
    for (const auto& fenster : rechnungen_)
        delete fenster.data();
    delete handbuch_.data();
    delete takeCentralWidget();
}

Feldbox* Hauptfenster::box(FeldId f) const {
    return boxen_.box(f);
}

QGroupBox* Hauptfenster::blattrahmen(int i) const {
    return blaetter_[static_cast<std::size_t>(i)]->rahmen();
}

QAction* Hauptfenster::letzte_datei() const {
    return menues_->letzte();
}

QAction* Hauptfenster::dateiendung() const {
    return menues_->dateiendung();
}

Schluesselwahl* Hauptfenster::schluesselwahl(int zeile) const {
    return kosten_.wahl(zeile);
}

void Hauptfenster::laden() {
    bankdaten().bank_load();
    einpassen();
    tabs_->setCurrentIndex(0);
    objekt_.emplace(einstellungen_);
    titel_setzen();
    kosten_.betragshinweis()->setText(label3_text);
    farben_laden();
    daten_neu();
    datei_->zuletzt_laden();
    if (const auto fehler = einstellungen_.lesefehler())
        meldung(*fehler, "Einstellungen", Dialoge::Symbol::fehler);
    datei_->verknuepfung_pruefen();
    // The bank details and the register filled fields: nothing the user typed.
    als_gesichert();
}

void Hauptfenster::starten(const QStringList& argumente, const QString& arbeitsordner) {
    laden();
    show();
    // Without an address every invoice names no building: the first start asks for it.
    if (objektadresse_fehlt(objektadresse())) objekt_festlegen();
    befehlszeile_oeffnen(argumente, arbeitsordner);
}

// The window starts at the top left of the screen's free area, at least as large as designed
// and large enough for every box's longest text where there is room. On a screen too small
// for that it is maximised, and its contents scroll.
void Hauptfenster::einpassen() {
    QWidget* inhalt = qobject_cast<QScrollArea*>(centralWidget())->widget();
    // The layouts of a window not yet shown still hold the sizes from before the styles and
    // the boxes' widths came: each is computed afresh, the innermost first.
    inhalt->ensurePolished();
    const QList<QWidget*> teile = inhalt->findChildren<QWidget*>();
    for (auto teil = teile.rbegin(); teil != teile.rend(); ++teil) {
        if ((*teil)->layout()) (*teil)->layout()->activate();
        (*teil)->updateGeometry();
    }
    inhalt->layout()->activate();
    resize(size().expandedTo(inhalt->minimumSizeHint() + QSize(0, menuBar()->sizeHint().height())));
    const QScreen* schirm = screen();
    if (!schirm) return;
    const QRect bereich = schirm->availableGeometry();
    const QSize platz = bereich.size().shrunkBy(formular::rahmen(this));
    if (width() > platz.width() || height() > platz.height()) {
        resize(size().boundedTo(platz));
        setWindowState(windowState() | Qt::WindowMaximized);
    }
    move(bereich.topLeft());
}

Mieterdialog& Hauptfenster::form2() {
    if (!form2_) {
        form2_ = new Mieterdialog(mieterregister_, mappe_, dialoge_, kosten_.betragshinweis());
        connect(form2_, &Mieterdialog::gespeichert, this, &Hauptfenster::daten_neu);
        connect(form2_, &Mieterdialog::verlassen, this, &QWidget::show);
    }
    return *form2_;
}

void Hauptfenster::daten_neu() {
    form2().daten_lesen();
    mieter_uebernehmen(mappe_, form2().angaben());
}

// The register dialog takes the main window's place until it is left.
void Hauptfenster::mieterdaten_erfassen() {
    Mieterdialog& dialog = form2();
    hide();
    formular::vorholen(&dialog, nullptr);
}

void Hauptfenster::wasser_zeigen() {
    if (!form4_) form4_ = new Wasserrechner(mappe_, dialoge_);
    formular::vorholen(form4_, this);
}

Bankdialog& Hauptfenster::bankdaten() {
    if (!bankdaten_) bankdaten_ = new Bankdialog(einstellungen_, mappe_, dialoge_);
    return *bankdaten_;
}

void Hauptfenster::bank_zeigen() {
    // A dialog discarded by its close box comes back with what is stored, not empty,
    // so that "Speichern" cannot wipe the stored details unseen.
    const bool neu = !bankdaten_;
    Bankdialog& dialog = bankdaten();
    if (neu) dialog.gespeichertes_zeigen();
    formular::vorholen(&dialog, this);
}

void Hauptfenster::befehlszeile_oeffnen(const QStringList& argumente, const QString& arbeitsordner) {
    datei_->befehlszeile_oeffnen(argumente, arbeitsordner);
}

void Hauptfenster::feld_geaendert(FeldId f) {
    geaendert_ = true;
    if (Feldbox* b = boxen_.box(f)) b->anzeigen();
    boxen_.zeichenplatz_zeigen(f);
    if (f.name == Name::mieter1) tabs_->setTabText(f.index, ohne_kuerzel(qtext(mappe_.tab_titel(f.index))));
    if (f.name == Name::sonstige) kosten_.kostenart_benannt(f.index);
    if (f == daten(17)) boxen_.feldfehler_zeigen(f);
    for (const auto& blatt : blaetter_)
        blatt->feld_geaendert(f);
}

void Hauptfenster::leerstand_zeigen() {
    if (!leerstand_) leerstand_ = new Leerstandfenster(mappe_);
    formular::vorholen(leerstand_, this);
}

void Hauptfenster::heizung_zeigen() {
    if (!heizung_) {
        heizung_ = new Heizungsfenster(mappe_);
        connect(heizung_, &Heizungsfenster::feld_gewaehlt, this, &Hauptfenster::feld_zeigen);
    }
    formular::vorholen(heizung_, this);
}

void Hauptfenster::zaehler_zeigen(int i) {
    auto& fenster = zaehler_.at(static_cast<std::size_t>(i));
    if (!fenster) fenster = new Zaehlerfenster(mappe_, i);
    formular::vorholen(fenster, this);
}

void Hauptfenster::rechnungen_zeigen(int zeile) {
    auto& fenster = rechnungen_.at(static_cast<std::size_t>(zeile));
    if (!fenster) fenster = new Rechnungenfenster(mappe_, zeile);
    formular::vorholen(fenster, this);
}

Rechnungenfenster* Hauptfenster::rechnungenfenster(int zeile) const {
    return rechnungen_.at(static_cast<std::size_t>(zeile));
}

void Hauptfenster::belegmappe_erstellen() {
    const Belegliste liste = belegliste(mappe_);
    if (liste.rechnungen == 0) {
        meldung("Diese Abrechnung hat keine Rechnungen. Rechnungen und Belege erfassen Sie mit dem Knopf „…“ "
                "neben dem Betrag jeder Kostenart.",
                programmtitel, Dialoge::Symbol::hinweis);
        return;
    }
    const std::filesystem::path datei(mappe_.dateipfad());
    const QString vorgabe =
        datei.empty() ? QString()
                      : qtext((datei.parent_path() / (datei.stem().string() + " Belegmappe.pdf")).string());
    const auto ziel = dialoge_.datei_speichern(this, QStringLiteral("PDF-Dateien (*.pdf)"), vorgabe);
    if (!ziel || ziel->isEmpty()) return;
    if (const auto fehler = belegmappe_schreiben(*ziel, liste)) {
        dialoge_.meldung(this, QStringLiteral("Die Belegmappe wurde nicht geschrieben:\n%1").arg(*fehler),
                         QStringLiteral("Dateifehler"), Dialoge::Symbol::fehler);
        return;
    }
    if (!liste.fehlende.empty()) {
        std::string text =
            "Die Belegmappe ist geschrieben, aber ohne diese Belege, die im Ordner der Abrechnung "
            "fehlen:";
        for (const std::string& f : liste.fehlende)
            text += "\n" + f;
        meldung(text, programmtitel, Dialoge::Symbol::hinweis);
    }
    status_melden(QStringLiteral("Belegmappe gespeichert: %1").arg(QFileInfo(*ziel).fileName()));
}

Zaehlerfenster* Hauptfenster::zaehlerfenster(int i) const {
    return zaehler_.at(static_cast<std::size_t>(i));
}

Heizungsfenster* Hauptfenster::heizungsfenster() const {
    return heizung_;
}

void Hauptfenster::lohn_zeigen() {
    if (!lohn_) lohn_ = new Lohnfenster(mappe_);
    formular::vorholen(lohn_, this);
}

Lohnfenster* Hauptfenster::lohnfenster() const {
    return lohn_;
}

void Hauptfenster::umlage_zeigen() {
    if (!umlage_) umlage_ = new Umlagefenster(mappe_);
    formular::vorholen(umlage_, this);
}

Umlagefenster* Hauptfenster::umlagefenster() const {
    return umlage_;
}

void Hauptfenster::farben_laden() {
    if (einstellungen_.reg_lesen(schluessel::farbe).empty()) return;
    farben_ = graue_farben();
    stil_anwenden();
}

// One style sheet for the whole window: the scheme's two colours and the boxes' own.
void Hauptfenster::stil_anwenden() {
    const auto rgb = [](const QColor& c) {
        return QStringLiteral("rgb(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
    };
    // The font is part of the style sheet: a font set on the window itself is lost to every
    // part of it when the style sheet changes, as it does for the grey scheme.
    QString stil =
        QStringLiteral(
            "* { font-size: 8.25pt; }\n"
            "QMainWindow, QWidget#zentrale, QWidget[rolle=\"seite\"], QTabBar::tab { background: %1; }\n"
            "QGroupBox { background: %1; border: 1px solid rgb(128, 128, 128); border-radius: 2px;"
            " margin-top: 1.1em; padding-top: 2px; }\n"
            "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }\n"
            "QGroupBox#Frame1::title, QGroupBox#Frame2::title { color: rgb(255, 255, 0); }\n"
            "QGroupBox[rolle=\"blatt\"], QGroupBox[rolle=\"blatt\"] QGroupBox { background: %2; }\n"
            "QLabel { background: transparent; }\n"
            "bk--Feldbox:disabled { color: rgb(96, 96, 96); }\n"
            "bk--Feldbox[fehler=\"true\"] { border: 2px solid rgb(255, 0, 0); }\n")
            .arg(rgb(farben_.fenster), rgb(farben_.blatt));
    for (const Feldfarbe farbe :
         {Feldfarbe::gruen, Feldfarbe::gelb, Feldfarbe::rot, Feldfarbe::blau, Feldfarbe::tuerkis}) {
        stil += QStringLiteral("bk--Feldbox[farbe=\"%1\"] { background: %2; }\n")
                    .arg(farbname(farbe), rgb(farbwert(farbe)));
    }
    setStyleSheet(stil);
}

void Hauptfenster::meldung(std::string_view text, std::string_view titel, Dialoge::Symbol symbol) {
    dialoge_.meldung(this, qtext(text), qtext(titel), symbol);
}

void Hauptfenster::datei_laden(const QString& pfad) {
    datei_->laden(pfad);
}

void Hauptfenster::datei_speichern() {
    datei_->speichern();
}

void Hauptfenster::zuletzt_oeffnen(const QString& pfad) {
    datei_->zuletzt_oeffnen(pfad);
}

void Hauptfenster::folgejahr_anlegen() {
    datei_->folgejahr_anlegen();
}

void Hauptfenster::datei_speichern_unter() {
    datei_->speichern_unter();
}

void Hauptfenster::objekt_festlegen() {
    if (!objekt_) objekt_.emplace(einstellungen_);
    QString vorgabe = qtext(objekt_->adresse());
    // Until the address is stored or the user gives up, with what was typed.
    while (const auto adresse = dialoge_.objekt_abfragen(this, vorgabe)) {
        const auto fehler = objekt_->adresse_setzen(adresse->toStdString());
        if (!fehler) break;
        dialoge_.meldung(this,
                         speicherfehler_text(QStringLiteral("Die Adresse des Objekts konnte"), *fehler,
                                             QStringLiteral("Es gilt weiter die bisherige Adresse.")),
                         QStringLiteral("Dateifehler"), Dialoge::Symbol::fehler);
        vorgabe = *adresse;
    }
    titel_setzen();
    if (pruefung_) pruefung_->pruefen();
}

std::string Hauptfenster::objektadresse() const {
    return objekt_ ? objekt_->adresse() : std::string();
}

void Hauptfenster::dateiendung_umschalten() {
    datei_->dateiendung_umschalten();
}

void Hauptfenster::verknuepfung_abwarten() {
    datei_->verknuepfung_abwarten();
}

void Hauptfenster::info() {
    dialoge_.meldung(
        this,
        QStringLiteral("%1 %2\nBetriebskostenabrechnung für private Vermieter\n"
                       "Lizenz: GNU GPL, Version 3 oder später\nErstellt mit Qt %3\n\n"
                       "Vielen Dank, daß Sie das Programm verwenden.")
            .arg(qtext(programmtitel), QStringLiteral(BK_VERSION), QString::fromLatin1(qVersion())),
        QStringLiteral("Info"), Dialoge::Symbol::keins);
}

QString Hauptfenster::objektbezeichnung() const {
    return qtext(bk::objektbezeichnung(objekt_ ? objekt_->adresse() : std::string()));
}

// "Betriebskostenabrechnung für Objekt Lindenhof 3 – Abrechnung 2025.abr": the building, then
// the file the settlement is saved in.
void Hauptfenster::titel_setzen() {
    QString titel = objektbezeichnung();
    const Dateistand& stand = datei_->dateistand();
    if (!stand.pfad.empty())
        titel += QStringLiteral(" – ") + QString::fromStdString(stand.pfad.filename().string());
    setWindowTitle(titel);
}

void Hauptfenster::als_gesichert() {
    geaendert_ = false;
    titel_setzen();
}

void Hauptfenster::status_melden(const QString& text) {
    statusBar()->showMessage(text, meldedauer_ms);
}

void Hauptfenster::vorschau(int i) {
    if (!vorschau_) {
        vorschau_ = new Vorschaufenster(dialoge_, drucker_, this);
        connect(vorschau_, &Vorschaufenster::gemeldet, this, &Hauptfenster::status_melden);
    }
    const std::string zeitraum = mappe_.lesen(daten(16));
    const std::string name = mappe_.lesen({Name::mieter1, i});
    // The errors that make this invoice open to dispute stand above it.
    QStringList fehler;
    for (const Befund& b : abrechnung_pruefen(mappe_, kalender_(), objektadresse())) {
        if (b.schwere != Schwere::fehler || !betrifft_blatt(b, i)) continue;
        // The address's finding names no field; its text says where the address is set.
        fehler << (b.felder.empty()
                       ? qtext(b.text)
                       : feldbeschriftung(b.felder.front()) + QStringLiteral(": ") + qtext(b.text));
    }
    // The pages around the invoice, as "Alle Abrechnungen …" puts them in; the invoice itself and
    // its heating page come from the preview's boxes.
    // The landlord and the letter's template are read once; a new date only dates the pages anew.
    const std::vector<Seitenart> seiten = sammeldruck_.gewaehlte_seiten();
    Vorschaufenster::Seitenquelle quelle =
        [this, i, seiten,
         umstand = sammeldruck_.seitenumstand(aus_chrono(kalender_()))](Datum datum) mutable {
            umstand.datum = datum;
            return seiten_erstellen(mappe_, i, umstand, seiten);
        };
    vorschau_->anzeigen(
        rechnung_erstellen(mappe_, i, objektbezeichnung().toStdString()),
        QDir(datei_->ablageordner()).filePath(QString::fromStdString(pdf_dateiname(zeitraum, name))), fehler,
        std::move(quelle), aus_chrono(kalender_()));
    vorschau_blatt_ = i;
}

// The invoice of the sheet in front, with the print dialog. The preview shows what is
// printed; a preview of this sheet that is open already is printed as it stands, edits and all.
void Hauptfenster::rechnung_drucken() {
    const int i = tabs_->currentIndex();
    if (!vorschau_ || !vorschau_->isVisible() || vorschau_blatt_ != i) vorschau(i);
    vorschau_->mit_dialog_drucken();
}

void Hauptfenster::handbuch_zeigen() {
    if (!handbuch_) {
        const auto datei = handbuchdatei(umgebung_);
        if (!datei) {
            QStringList orte;
            for (const auto& ort : handbuch_orte(umgebung_))
                orte << QString::fromStdString(ort.string());
            dialoge_.meldung(this,
                             QStringLiteral("Das Handbuch wurde nicht gefunden. Gesucht wurde hier:\n%1")
                                 .arg(orte.join(QLatin1Char('\n'))),
                             QStringLiteral("Handbuch"), Dialoge::Symbol::fehler);
            return;
        }
        handbuch_ = new Handbuchfenster(QString::fromStdString(datei->string()));
    }
    formular::vorholen(handbuch_, this);
}

Handbuchfenster* Hauptfenster::handbuchfenster() const {
    return handbuch_;
}

void Hauptfenster::abrechnung_pruefen_zeigen() {
    if (!pruefung_) {
        pruefung_ = new Pruefdialog(
            mappe_, dialoge_, kalender_, [this] { return objektadresse(); },
            [this] { return vermieter_lesen(einstellungen_); });
        connect(pruefung_, &Pruefdialog::feld_gewaehlt, this, &Hauptfenster::feld_zeigen);
        connect(pruefung_, &Pruefdialog::objekt_gewaehlt, this, &Hauptfenster::objekt_festlegen);
        connect(pruefung_, &Pruefdialog::vermieter_gewaehlt, this, &Hauptfenster::vermieter_festlegen);
    } else {
        pruefung_->pruefen();
    }
    formular::vorholen(pruefung_, this);
}

Pruefdialog* Hauptfenster::pruefdialog() const {
    return pruefung_;
}

void Hauptfenster::feld_zeigen(FeldId f) {
    // The building's heating figures stand in their own window.
    if (f.name == Name::heizung) {
        heizung_zeigen();
        if (QWidget* w = heizung_->eingabe(static_cast<Heizangabe>(f.index)))
            w->setFocus(Qt::OtherFocusReason);
        return;
    }
    // So do the meters, a window per sheet; the main meter stands in each.
    if (ist_zaehlerfeld(f.name) || f.name == Name::hauptzaehler) {
        const int blatt = ist_zaehlerfeld(f.name) ? f.index / zweiter_index : tabs_->currentIndex();
        zaehler_zeigen(blatt);
        if (Feldbox* b = zaehler_[static_cast<std::size_t>(blatt)]->box(f)) b->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A cost line's bills have theirs; the receipt's fields show in its bill's row.
    if (ist_rechnungsfeld(f.name)) {
        const int zeile = erster_teil(f);
        rechnungen_zeigen(zeile);
        const FeldId feld = f.name == Name::beleg_datei || f.name == Name::beleg_sha256
                                ? feld2(Name::rechnung_aussteller, zeile, zweiter_teil(f))
                                : f;
        if (Feldbox* b = rechnungen_[static_cast<std::size_t>(zeile)]->box(feld))
            b->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The labour under § 35a EStG has its window.
    if (f.name == Name::lohnanteil || f.name == Name::handwerker) {
        lohn_zeigen();
        QWidget* w = f.name == Name::lohnanteil ? static_cast<QWidget*>(lohn_->lohn(f.index))
                                                : static_cast<QWidget*>(lohn_->handwerker(f.index));
        w->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A line's key is chosen beside its amount.
    QWidget* b = f.name == Name::schluessel ? static_cast<QWidget*>(kosten_.wahl(f.index))
                                            : static_cast<QWidget*>(boxen_.box(f));
    if (!b) return;
    if (ist_blattfeld(f.name)) tabs_->setCurrentIndex(f.index);
    // A hidden box (the base costs) cannot take the focus; its sheet is shown all the same.
    show();
    raise();
    activateWindow();
    b->setFocus(Qt::OtherFocusReason);
    if (auto* bereich = qobject_cast<QScrollArea*>(centralWidget())) bereich->ensureWidgetVisible(b);
}

bool Hauptfenster::beenden_fragen() {
    // Nothing would be lost.
    if (endet_ || sitzungsende_bestaetigt_) return true;
    return aenderungen_klaeren(QStringLiteral("Beenden"));
}

bool Hauptfenster::aenderungen_klaeren(const QString& titel) {
    if (!geaendert_) return true;
    const QString datei = QString::fromStdString(datei_->dateistand().pfad.filename().string());
    const QString frage =
        (datei.isEmpty() ? QStringLiteral("Die Abrechnung ist noch nicht gespeichert.")
                         : QStringLiteral("Die Abrechnung „%1“ wurde geändert.").arg(datei)) +
        QStringLiteral("\n\nÄnderungen speichern? Mit „Verwerfen“ gehen sie verloren.");
    switch (
        dialoge_.meldung(this, frage, titel, Dialoge::Symbol::frage, Dialoge::Knoepfe::speichern_verwerfen)) {
    case Dialoge::Antwort::speichern:
        return datei_->speichern();
    case Dialoge::Antwort::verwerfen:
        return true;
    default:
        return false;
    }
}

bool Hauptfenster::sitzungsende_fragen() {
    sitzungsende_vergessen();
    if (!beenden_fragen()) return false;
    // The answer holds for the close that the end of the session brings. Should the
    // session go on instead (another program stopped the logout), the user works in the
    // program again, and the next attempt to end it asks again.
    sitzungsende_bestaetigt_ = true;
    QCoreApplication::instance()->installEventFilter(this);
    return true;
}

void Hauptfenster::sitzungsende_vergessen() {
    if (!sitzungsende_bestaetigt_) return;
    sitzungsende_bestaetigt_ = false;
    QCoreApplication::instance()->removeEventFilter(this);
}

bool Hauptfenster::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (sitzungsende_bestaetigt_ && ereignis->spontaneous() &&
        (ereignis->type() == QEvent::KeyPress || ereignis->type() == QEvent::MouseButtonPress)) {
        sitzungsende_vergessen();
    }
    return QMainWindow::eventFilter(objekt, ereignis);
}

void Hauptfenster::closeEvent(QCloseEvent* ereignis) {
    if (!beenden_fragen()) {
        ereignis->ignore();
        return;
    }
    // Ending the program closes its windows once more; that asks nothing.
    endet_ = true;
    sitzungsende_vergessen();
    ereignis->accept();
    QApplication::quit();
}

void Hauptfenster::vermieter_festlegen() {
    Vermieter vorgabe = vermieter_lesen(einstellungen_);
    // Until the details are stored or the user gives up, with what was typed.
    while (const auto vermieter = dialoge_.vermieter_abfragen(this, vorgabe)) {
        const auto fehler = vermieter_speichern(einstellungen_, *vermieter);
        if (!fehler) {
            status_melden(QStringLiteral("Vermieter gespeichert"));
            break;
        }
        dialoge_.meldung(this,
                         speicherfehler_text(QStringLiteral("Die Angaben zum Vermieter konnten"), *fehler,
                                             QStringLiteral("Es gelten weiter die bisherigen Angaben.")),
                         QStringLiteral("Dateifehler"), Dialoge::Symbol::fehler);
        vorgabe = *vermieter;
    }
    // The check names details the letter has to shorten.
    if (pruefung_) pruefung_->pruefen();
}

void Hauptfenster::alle_drucken() {
    sammeldruck_.alle_drucken();
}

void Hauptfenster::alle_als_pdf() {
    sammeldruck_.alle_als_pdf();
}

} // namespace bk
