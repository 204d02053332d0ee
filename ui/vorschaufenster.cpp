// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "vorschaufenster.hpp"

#include "seiten/seiten.hpp"

#include "druck.hpp"
#include "formular.hpp"
#include "twips.hpp"
#include "zugang.hpp"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStringList>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace bk {
namespace {

// The document margin is zero, so the text starts right at the edge of ort. There is no horizontal
// scroll bar, so a word wider than the box has to break inside itself; with plain word wrap its
// end would be out of reach. The parent owns the box.
QPlainTextEdit* textbox(QWidget* eltern, const QString& name, const QRect& ort, bool fett) {
    auto* box = new QPlainTextEdit(eltern);
    box->setObjectName(name);
    box->setGeometry(ort);
    box->setFrameShape(QFrame::NoFrame);
    box->setFont(vorschau_schrift(fett));
    // A text longer than the box can be scrolled to its end.
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    box->document()->setDocumentMargin(0);
    return box;
}

// The colour goes into the style sheet as three numbers, one arg call per placeholder: QColor(255,
// 192, 192) yields "rgb(255, 192, 192)". The icon comes from the parent's style, so eltern must
// not be null.
QPushButton* knopf(QWidget* eltern, const QString& name, const QString& text, const QRect& ort,
                   const QColor& farbe, QStyle::StandardPixmap bild) {
    auto* k = new QPushButton(eltern->style()->standardIcon(bild), text, eltern);
    k->setObjectName(name);
    k->setGeometry(ort);
    k->setIconSize(QSize(24, 24));
    k->setStyleSheet(
        QStringLiteral("QPushButton { background: rgb(%1, %2, %3); border: 1px solid rgb(110, 110, 110);"
                       " border-radius: 3px; } QPushButton:pressed { background: rgb(220, 220, 220); }")
            .arg(farbe.red())
            .arg(farbe.green())
            .arg(farbe.blue()));
    return k;
}

// The line has no frame shape of its own; it is just a thin rectangle filled by its background
// colour, so the width or height of ort is the thickness of the line.
QFrame* linie(QWidget* eltern, const QRect& ort) {
    auto* l = new QFrame(eltern);
    l->setGeometry(ort);
    l->setStyleSheet(QStringLiteral("background: rgb(128, 128, 128);"));
    return l;
}

} // namespace

// An ordinary window, not a dialog: window managers keep a dialog above every window of
// its program, and so above the main window.
Vorschaufenster::Vorschaufenster(Dialoge& dialoge, Drucker& drucker, const QWidget* besitzer)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      dialoge_(dialoge), drucker_(drucker), besitzer_(besitzer) {
    fensterrollen_melden();
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Druckvorschau"));
    // All boxes and buttons are children of this surface and sit at fixed coordinates on it; no
    // layout arranges them. Whoever moves one has to check its neighbours by hand.
    QWidget* flaeche = formular::rollflaeche(this, QSize(px(11835), px(11040)));
    // The window has no parent that would delete it, so closing it frees it, and pointers to it
    // dangle afterwards. Hiding it does not.
    setAttribute(Qt::WA_DeleteOnClose);

    kopf_ = textbox(flaeche, QStringLiteral("Text2"), px(120, 45, 8535, 870), true);
    rumpf_ = textbox(flaeche, QStringLiteral("Text1"), px(120, 900, 8535, 10095), false);
    // The heating page, the body and the box for the other pages share one rectangle. seite_zeigen
    // and heizseite_zeigen see to it that one of the three is shown at a time.
    heizseite_ = textbox(flaeche, QStringLiteral("Text3"), px(120, 900, 8535, 10095), false);
    heizseite_->hide();
    // These are the places without a note above them. anzeigen starts from them each time, so the
    // shifts of several calls do not add up.
    kopf_ort_ = kopf_->geometry();
    rumpf_ort_ = rumpf_->geometry();
    hinweis_ = new QLabel(flaeche);
    hinweis_->setObjectName(QStringLiteral("Pruefhinweis"));
    hinweis_->setWordWrap(true);
    // Plain text keeps characters such as "<" in a message from being read as markup.
    hinweis_->setTextFormat(Qt::PlainText);
    hinweis_->setStyleSheet(QStringLiteral("QLabel { background: rgb(255, 224, 224); color: rgb(128, 0, 0);"
                                           " border: 1px solid rgb(192, 0, 0); padding: 3px; }"));
    hinweis_->setAccessibleName(QStringLiteral("Fehler der Prüfung"));
    hinweis_->hide();
    kopf_->setAccessibleName(QStringLiteral("Rechnungskopf"));
    kopf_->setAccessibleDescription(QStringLiteral("nur lesbar"));
    rumpf_->setAccessibleName(QStringLiteral("Rechnungstext"));
    rumpf_->setAccessibleDescription(QStringLiteral("Sie können den Text vor dem Drucken noch ändern."));
    heizseite_->setAccessibleName(QStringLiteral("Heizkosten- und CO2-Aufteilung"));
    heizseite_->setAccessibleDescription(rumpf_->accessibleDescription());
    auto* schliessen = knopf(flaeche, QStringLiteral("Command1"), QStringLiteral("Schließen"),
                             px(8880, 180, 2775, 1230), QColor(255, 192, 192), QStyle::SP_DialogCloseButton);
    auto* drucken_knopf =
        knopf(flaeche, QStringLiteral("Command2"), QStringLiteral("Jetzt drucken"),
              px(8910, 1800, 2775, 1275), QColor(192, 255, 192), QStyle::SP_DialogApplyButton);
    // The system's print dialog: another printer, copies, pages.
    auto* dialog_knopf =
        knopf(flaeche, QStringLiteral("Command5"), QStringLiteral("Drucken …"), px(8910, 3420, 2775, 1275),
              QColor(192, 255, 192), QStyle::SP_FileDialogListView);
    // The tooltip below takes its key text from this shortcut, so changing the key here changes
    // the tooltip too.
    auto* strg_p = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this);
    connect(strg_p, &QShortcut::activated, this, &Vorschaufenster::mit_dialog_drucken);
    dialog_knopf->setToolTip(QStringLiteral("Drucker, Anzahl und Seiten wählen (%1)")
                                 .arg(strg_p->key().toString(QKeySequence::NativeText)));
    auto* pdf_knopf = knopf(flaeche, QStringLiteral("Command3"), QStringLiteral("Als PDF speichern"),
                            px(8910, 5040, 2775, 1275), QColor(192, 255, 255), QStyle::SP_DialogSaveButton);
    // Only an invoice with a heating cost page shows this button.
    seitenknopf_ = knopf(flaeche, QStringLiteral("Command4"), QString(), px(8910, 6660, 2775, 1275),
                         QColor(255, 255, 192), QStyle::SP_FileDialogDetailedView);
    seitenknopf_->hide();
    // The statement date and the pages around the invoice, while there are any.
    briefleiste_ = new QWidget(flaeche);
    briefleiste_->setObjectName(QStringLiteral("Briefleiste"));
    briefleiste_->setGeometry(px(8880, 7980, 2775, 1560));
    auto* leiste = new QVBoxLayout(briefleiste_);
    leiste->setContentsMargins(0, 0, 0, 0);
    leiste->setSpacing(1);
    auto* datumsreihe = new QHBoxLayout;
    auto* datumstext = new QLabel(QStringLiteral("&Datum:"));
    datum_ = new QDateEdit;
    datum_->setObjectName(QStringLiteral("Datum"));
    datum_->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    datum_->setCalendarPopup(true);
    datum_->setAccessibleName(QStringLiteral("Datum der Abrechnung"));
    datumstext->setBuddy(datum_);
    datumsreihe->addWidget(datumstext);
    datumsreihe->addWidget(datum_, 1);
    leiste->addLayout(datumsreihe);
    // Button n stands for seiten_[n]. seiten_erneuern hides the buttons that have no page and
    // names the others. The signal clicked carries the new state: pressing a button shows its
    // page, and pressing it again passes -1, which leads back to the invoice or its heating page.
    // Calls of setChecked do not emit clicked, so the handlers can set the buttons without calling
    // themselves.
    for (int n = 0; n < 4; ++n) {
        auto* k = new QPushButton;
        k->setObjectName(QStringLiteral("Seite%1").arg(n));
        k->setCheckable(true);
        k->setAccessibleName(QStringLiteral("Seite um die Rechnung"));
        leiste->addWidget(k);
        briefknoepfe_.push_back(k);
        connect(k, &QPushButton::clicked, this, [this, n](bool an) { seite_zeigen(an ? n : -1); });
    }
    leiste->addStretch(1);
    briefleiste_->hide();
    briefbox_ = textbox(flaeche, QStringLiteral("Text4"), px(120, 900, 8535, 10095), false);
    // This box only displays text. Printing takes these pages from seiten_ and not from here, so
    // an edit made in it would be lost.
    briefbox_->setReadOnly(true);
    briefbox_->setAccessibleName(QStringLiteral("Seite um die Rechnung"));
    briefbox_->setAccessibleDescription(
        QStringLiteral("nur lesbar; die Angaben ändern Sie in der Abrechnung, "
                       "den Einstellungen oder der Vorlage des Anschreibens"));
    briefbox_->hide();
    // A new date asks the source for its pages again. The invoice boxes are not refilled, so text
    // edited by hand survives a change of date.
    connect(datum_, &QDateEdit::dateChanged, this, [this] { seiten_erneuern(); });
    // Below the buttons: what the last print or PDF came to.
    meldung_ = new QLabel(flaeche);
    meldung_->setObjectName(QStringLiteral("Meldung"));
    meldung_->setGeometry(px(8880, 9560, 2775, 330));
    meldung_->setWordWrap(true);
    meldung_->setTextFormat(Qt::PlainText);
    meldung_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    meldezeit_ = new QTimer(this);
    // Each start of the timer begins the full interval anew, so a second message is not cleared
    // early by the time that was running for the first.
    meldezeit_->setSingleShot(true);
    meldezeit_->setInterval(meldedauer_ms);
    connect(meldezeit_, &QTimer::timeout, meldung_, &QLabel::clear);
    auto* bild = new QLabel(flaeche);
    bild->setObjectName(QStringLiteral("Image1"));
    bild->setGeometry(px(9750, 9900, 960, 960));
    bild->setPixmap(QIcon(QStringLiteral(":/bilder/symbol.svg")).pixmap(bild->size()));
    bild->setAccessibleName(QStringLiteral("Programmsymbol"));
    // Line1 stands at the body box's right edge.
    linie(flaeche, QRect(px(120 + 8535), px(135), 4, px(11025 - 135)))
        ->setObjectName(QStringLiteral("Line1"));
    linie(flaeche, QRect(px(360), px(11025) - 3, px(8640 - 360), 5))->setObjectName(QStringLiteral("Line2"));

    // This hides the window instead of closing it, so WA_DeleteOnClose does not apply: the object
    // lives on with its contents and can be shown again.
    connect(schliessen, &QPushButton::clicked, this, &QWidget::hide);
    connect(drucken_knopf, &QPushButton::clicked, this, &Vorschaufenster::drucken);
    connect(dialog_knopf, &QPushButton::clicked, this, &Vorschaufenster::mit_dialog_drucken);
    connect(pdf_knopf, &QPushButton::clicked, this, &Vorschaufenster::als_pdf_speichern);
    connect(seitenknopf_, &QPushButton::clicked, this,
            [this] { heizseite_zeigen(!heizseite_->isVisible()); });
}

Vorschaufenster::~Vorschaufenster() = default;

// Shows an invoice without other pages: with an empty source seiten_erneuern ends up with no pages
// and hides the date and the page buttons.
void Vorschaufenster::anzeigen(const Rechnungstext& text, const QString& pdf_pfad,
                               const QStringList& fehler) {
    anzeigen(text, pdf_pfad, fehler, {}, Datum{});
}

void Vorschaufenster::anzeigen(const Rechnungstext& text, const QString& pdf_pfad, const QStringList& fehler,
                               Seitenquelle seiten, const Datum& datum) {
    // The note takes the room it needs above the header; the body box gives it up.
    int versatz = 0;
    // A non-empty text here locks printing and PDF through abweisen until the next call of
    // anzeigen. The list fehler alone only produces a note and locks nothing.
    abgewiesen_ = QString::fromStdString(text.fehler);
    if (!fehler.isEmpty() || !abgewiesen_.isEmpty()) {
        QString note =
            !abgewiesen_.isEmpty()
                ? abgewiesen_ + QStringLiteral("\nDrucken und PDF sind gesperrt, bis die Angaben stimmen.")
                : QStringLiteral("„Abrechnung prüfen“ hat für diese Rechnung Fehler gefunden "
                                 "(drucken können Sie trotzdem):");
        for (const QString& f : fehler)
            note += QStringLiteral("\n• ") + f;
        hinweis_->setText(note);
        // The wrapped note gets the height it needs at the header's width, but at most a third of
        // the body box. With a body 600 pixels high, a note that needs 250 gets 200; versatz is
        // then 204, the header moves down by 204 and the body keeps 396.
        const int hoehe = std::min(hinweis_->heightForWidth(kopf_ort_.width()), rumpf_ort_.height() / 3);
        hinweis_->setGeometry(kopf_ort_.x(), kopf_ort_.y(), kopf_ort_.width(), hoehe);
        versatz = hoehe + 4;
    }
    hinweis_->setVisible(!fehler.isEmpty() || !abgewiesen_.isEmpty());
    kopf_->setGeometry(kopf_ort_.translated(0, versatz));
    // Only the top edge moves, so the bottom of the body stays where it was, while the header
    // above is shifted as a whole and keeps its height.
    rumpf_->setGeometry(rumpf_ort_.adjusted(0, versatz, 0, 0));
    heizseite_->setGeometry(rumpf_->geometry());
    briefbox_->setGeometry(rumpf_->geometry());
    meldezeit_->stop();
    // The old message must go before seiten_erneuern runs below, because that call may put a new
    // one into the same label.
    meldung_->clear();
    // The source has to be in place before seiten_erneuern asks it for pages; otherwise the pages
    // of the previous invoice would be fetched.
    quelle_ = std::move(seiten);
    {
        // Without the blocker a changed date would run seiten_erneuern through dateChanged, and
        // the call below would run it a second time. The call below is needed in any case, since
        // setting the same date again emits nothing.
        const QSignalBlocker still(datum_);
        datum_->setDate(QDate(datum.jahr, datum.monat, datum.tag));
    }
    seiten_erneuern();
    kopf_->clear();
    rumpf_->clear();
    heizseite_->clear();
    // Each invoice opens on its body. This also releases a page button that was still pressed for
    // the previous invoice and that seiten_erneuern has just carried over.
    heizseite_zeigen(false);
    seitenknopf_->setVisible(!text.heizseite.empty());
    formular::vorholen(this, besitzer_);
    kopf_->setPlainText(fuer_textbox(text.kopf));
    rumpf_->setPlainText(fuer_textbox(text.rumpf));
    heizseite_->setPlainText(fuer_textbox(text.heizseite));
    // The path is only the suggestion for the save dialog and the origin of the document name;
    // nothing is written to it here.
    pdf_pfad_ = pdf_pfad;
}

// "/tmp/Rechnung 3.pdf" becomes "Rechnung 3". The ending is compared with case, so ".PDF" stays in
// the name. If nothing is left, as with an empty path, the window title serves as the name.
QString Vorschaufenster::dokumentname() const {
    QString name = QFileInfo(pdf_pfad_).fileName();
    if (name.endsWith(QLatin1String(".pdf"))) name.chop(4);
    return name.isEmpty() ? windowTitle() : name;
}

// Shows a passing message, which the timer clears after meldedauer_ms, and hands the same text on
// through the signal gemeldet.
void Vorschaufenster::melden(const QString& text) {
    meldung_->setText(text);
    meldezeit_->start();
    emit gemeldet(text);
}

// Fetches the pages for the date in the field and brings buttons, shown page and page numbers into
// line with them. It runs for each new invoice and each change of date.
void Vorschaufenster::seiten_erneuern() {
    const QDate d = datum_->date();
    Blattseiten b = quelle_ ? quelle_(Datum{d.year(), d.month(), d.day()}) : Blattseiten{};
    // Only the list is moved out of b; its fehler and hinweise are still intact and are read
    // below.
    seiten_ = std::move(b.seiten);
    // A page that cannot be made (the letter without its template) says why beside the buttons.
    std::string meldung = b.fehler;
    for (const std::string& h : b.hinweise)
        meldung += (meldung.empty() ? "" : "\n") + h;
    // The text is set directly and not through melden, so it starts no timer and emits no signal.
    if (!meldung.empty()) meldung_->setText(QString::fromStdString(meldung));
    briefleiste_->setVisible(static_cast<bool>(quelle_));
    int gezeigt = -1;
    for (std::size_t n = 0; n < briefknoepfe_.size(); ++n) {
        QPushButton* k = briefknoepfe_[n];
        // The page being shown stays shown if its index still exists. If button 2 is pressed and
        // the new list has only two pages, 2 < 2 fails, gezeigt stays -1 and the view falls back
        // to the invoice.
        if (k->isChecked() && n < seiten_.size()) gezeigt = static_cast<int>(n);
        k->setVisible(n < seiten_.size());
        if (n < seiten_.size()) {
            const std::string_view titel = beschreibung(seiten_[n].art).titel;
            // A string_view need not end in a null character, so its length is passed along.
            k->setText(QString::fromUtf8(titel.data(), static_cast<qsizetype>(titel.size())));
            k->setToolTip(QStringLiteral("Seite „%1“ zeigen").arg(k->text()));
            k->setAccessibleName(k->text());
        }
    }
    seite_zeigen(gezeigt);
    // seite_zeigen does not rename the button when it shows one of the other pages, yet the
    // numbers on it depend on the new list.
    seitenknopf_benennen();
}

// An index outside seiten_, such as -1, means "none of these pages" and returns to the body or the
// heating page, whichever was chosen last. For a valid index heizung_gezeigt_ is left untouched,
// which is what makes that return possible.
void Vorschaufenster::seite_zeigen(int n) {
    const bool brief = n >= 0 && static_cast<std::size_t>(n) < seiten_.size();
    if (!brief) {
        heizseite_zeigen(heizung_gezeigt_);
        return;
    }
    // The buttons are not an exclusive group; this loop releases the others, so that only the
    // button of the shown page stays pressed.
    for (std::size_t k = 0; k < briefknoepfe_.size(); ++k)
        briefknoepfe_[k]->setChecked(static_cast<int>(k) == n);
    briefbox_->setPlainText(fuer_textbox(seiten_[static_cast<std::size_t>(n)].text));
    briefbox_->setVisible(true);
    heizseite_->hide();
    rumpf_->hide();
}

// Chooses between body and heating page and remembers the choice. Any other page is put away
// first, and its button is released.
void Vorschaufenster::heizseite_zeigen(bool zeigen) {
    for (QPushButton* k : briefknoepfe_)
        k->setChecked(false);
    briefbox_->hide();
    heizung_gezeigt_ = zeigen;
    heizseite_->setVisible(zeigen);
    rumpf_->setVisible(!zeigen);
    seitenknopf_benennen();
}

// The button names the page it shows by its place among the pages this invoice has: the letter
// may stand before the invoice, the statement of costs before the heating page.
void Vorschaufenster::seitenknopf_benennen() {
    // The pages go in the order of their kinds; the invoice is always there, the heating page
    // while this button is.
    const auto stelle = [this](Seitenart art) {
        // The list does not count the invoice, so for the heating page it is added here as one
        // page in front; the loop skips both kinds so that neither is counted twice.
        int davor = art == Seitenart::heizung ? 1 : 0;
        for (const auto& seite : seiten_) {
            // The comparison relies on the order of the values in Seitenart. With one page of a
            // kind before the invoice and one between invoice and heating page, the invoice gets 1
            // + 1 = 2 and the heating page 1 + 2 + 1 = 4.
            if (seite.art < art && seite.art != Seitenart::rechnung && seite.art != Seitenart::heizung)
                ++davor;
        }
        return davor + 1;
    };
    seitenknopf_->setText(
        heizung_gezeigt_ ? QStringLiteral("Seite %1:\nRechnung").arg(stelle(Seitenart::rechnung))
                         : QStringLiteral("Seite %1:\nHeizkosten und CO2").arg(stelle(Seitenart::heizung)));
    // The line break is only for the button's face; the accessible name becomes a single line.
    seitenknopf_->setAccessibleName(seitenknopf_->text().replace(QLatin1Char('\n'), QLatin1Char(' ')));
}

bool Vorschaufenster::event(QEvent* ereignis) {
    // Besides moving the window, each activation sets the boxes anew: body and heating page can be
    // edited, while the header can only be read. The event still goes on to QWidget afterwards.
    if (ereignis->type() == QEvent::WindowActivate) {
        // Each time the window becomes active it moves to the screen's top edge.
        if (const QScreen* schirm = screen()) move(x(), schirm->availableGeometry().top());
        kopf_->setEnabled(true);
        rumpf_->setEnabled(true);
        rumpf_->setReadOnly(false);
        heizseite_->setEnabled(true);
        heizseite_->setReadOnly(false);
        kopf_->setReadOnly(true);
    }
    return QWidget::event(ereignis);
}

// The invoice is read back from the boxes, so changes typed into the preview reach paper and PDF.
// The other pages come from seiten_, whichever page is on view at the moment.
std::vector<Druckzeile> Vorschaufenster::druckzeilen() const {
    const QString rumpf = rumpf_->toPlainText();
    Blattseiten b;
    b.mit_rechnung = true;
    b.rechnung = {
        aus_textbox(kopf_->toPlainText()), aus_textbox(rumpf), aus_textbox(heizseite_->toPlainText()), {}};
    b.seiten = seiten_;
    // The line count is taken from the body as it stands in the box, before aus_textbox converts
    // it.
    return alle_druckzeilen(b, zeilenzahl_c(rumpf));
}

// A sheet without an invoice prints nothing, not even an edited preview: it says why.
bool Vorschaufenster::abweisen(const QString& titel) {
    if (abgewiesen_.isEmpty()) return false;
    dialoge_.meldung(this, abgewiesen_, titel, Dialoge::Symbol::fehler);
    return true;
}

void Vorschaufenster::drucken() {
    if (abweisen(QStringLiteral("Drucken"))) return;
    // Override cursors form a stack, so each set needs its restore. An early return between the
    // two would leave the wait cursor on the whole program. The outcome is reported only after the
    // restore, so an error box appears with the normal cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Druckausgang ausgang = drucker_.drucken(druckzeilen(), dokumentname());
    QApplication::restoreOverrideCursor();
    druck_melden(ausgang);
}

void Vorschaufenster::mit_dialog_drucken() {
    if (abweisen(QStringLiteral("Drucken"))) return;
    druck_melden(drucker_.mit_dialog_drucken(druckzeilen(), dokumentname(), this));
}

// Common end of both ways to print. An error opens a message box, a printer name gives a passing
// message, and an outcome with neither shows nothing.
void Vorschaufenster::druck_melden(const Druckausgang& ausgang) {
    if (ausgang.fehler) {
        dialoge_.meldung(this, *ausgang.fehler + QStringLiteral("\nDie Rechnung wurde nicht gedruckt."),
                         QStringLiteral("Drucken"), Dialoge::Symbol::fehler);
    } else if (!ausgang.drucker.isEmpty()) {
        melden(QStringLiteral("An den Drucker %1 gesendet").arg(ausgang.drucker));
    }
}

void Vorschaufenster::als_pdf_speichern() {
    if (abweisen(QStringLiteral("Als PDF speichern"))) return;
    const auto pfad = dialoge_.datei_speichern(this, QStringLiteral("PDF-Dateien (*.pdf)"), pdf_pfad_);
    // No path means that there is nothing to save, so the method ends without a message. A chosen
    // path is used for this one file; pdf_pfad_ keeps the suggestion.
    if (!pfad) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto fehler = pdf_schreiben(*pfad, druckzeilen());
    QApplication::restoreOverrideCursor();
    if (fehler) {
        dialoge_.meldung(
            this,
            QStringLiteral("Die PDF-Datei „%1“ konnte nicht geschrieben werden.\n%2").arg(*pfad, *fehler),
            QStringLiteral("Dateifehler"), Dialoge::Symbol::fehler);
        return;
    }
    melden(QStringLiteral("PDF gespeichert: %1").arg(QDir::toNativeSeparators(*pfad)));
}

} // namespace bk
