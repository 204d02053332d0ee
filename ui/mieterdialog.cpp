// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "mieterdialog.hpp"

#include "darstellung.hpp"
#include "formular.hpp"
#include "startfenster.hpp"
#include "twips.hpp"
#include "zugang.hpp"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace bk {

// Builds the register dialog from one frame per tenant and keeps the name, apartment and area
// boxes in three arrays that share the tenant's index. Showing the window reads the register into
// the boxes; a changed area text recomputes the total and puts it into the workbook at once.
// Saving gathers the boxes into a Mieterliste, writes it to the register and emits gespeichert,
// then verlassen; cancelling emits verlassen alone. Both ways out use hide(), because closeEvent
// refuses a close.
Mieterdialog::Mieterdialog(Mieterregister& verzeichnis, Arbeitsmappe& mappe, Dialoge& dialoge,
                           const QLabel* label3, QWidget* eltern)
    : QWidget(eltern,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      verzeichnis_(verzeichnis), mappe_(mappe), dialoge_(dialoge), hinweis_hauptfenster_(label3) {
    fensterrollen_melden();
    als_dialog(this);
    using namespace formular;
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Mieterdaten"));
    QWidget* flaeche = rollflaeche(this, QSize(px(13560), px(7860)));
    setFont(grundschrift());
    hintergrund(this, QColor(255, 224, 192));

    const QFont rahmenschrift = schrift(QStringLiteral("Arial"), 9, true);
    // letzter_tab is included, so the three box arrays need letzter_tab + 1 elements. Object names
    // count from 0 and titles from 1: "Frame1(0)" is "Mieter 1".
    for (int k = 0; k <= letzter_tab; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const QString n = QString::number(k);
        // Two columns of eight frames, filled downwards: k = 9 goes into the right column at 6795,
        // second row, at 45 + 1 * 855 = 900.
        const int links = k < 8 ? 45 : 6795;
        const int oben = 45 + (k % 8) * 855;
        QGroupBox* r =
            rahmen(flaeche, QStringLiteral("Frame1(%1)").arg(n), QStringLiteral("Mieter %1").arg(k + 1),
                   px(links, oben, 6645, 825), rahmenschrift);
        const Qt::Alignment mitte = Qt::AlignHCenter | Qt::AlignBottom;
        label(r, QStringLiteral("Label2(%1)").arg(n), QStringLiteral("Name"), px(120, 150, 2775, 210), mitte);
        label(r, QStringLiteral("Label3(%1)").arg(n), QStringLiteral("Wohnung"), px(3000, 150, 2655, 210),
              mitte);
        label(r, QStringLiteral("Label4(%1)").arg(n), QStringLiteral("m²"), px(5760, 150, 735, 210), mitte);
        namen_[i] = textbox(r, QStringLiteral("Text1(%1)").arg(n), px(120, 360, 2775, 330));
        namen_[i]->setToolTip(QStringLiteral("Name und Vorname des Mieters"));
        wohnungen_[i] = textbox(r, QStringLiteral("Text2(%1)").arg(n), px(3000, 360, 2655, 330));
        wohnungen_[i]->setToolTip(QStringLiteral("Wohnung (z.B.  1.Etage links)"));
        flaechen_[i] = textbox(r, QStringLiteral("Text3(%1)").arg(n), px(5760, 360, 735, 330));
        flaechen_[i]->setToolTip(k == 0 ? QStringLiteral("Quadratmeter der Wohnung")
                                        : QStringLiteral("Qudratmeter der Wohnung"));
        // The labels above the boxes read the same in each frame, so the frame's title goes into
        // the accessible names to tell the tenants apart.
        const QString mieter = r->title();
        namen_[i]->setAccessibleName(QStringLiteral("Name, %1").arg(mieter));
        wohnungen_[i]->setAccessibleName(QStringLiteral("Wohnung, %1").arg(mieter));
        flaechen_[i]->setAccessibleName(QStringLiteral("Wohnfläche m², %1").arg(mieter));
        // The slot reads all area boxes and writes gesamtflaeche_, which is created only after
        // this loop. Setting an area text before the constructor has come that far would go
        // through a null pointer.
        connect(flaechen_[i], &QLineEdit::textChanged, this, &Mieterdialog::flaeche_geaendert);
    }

    QLabel* label1 = label(flaeche, QStringLiteral("Label1"), QStringLiteral("Mieterdaten"),
                           px(225, 7200, 2895, 450), Qt::AlignCenter);
    label1->setFont(schrift(QStringLiteral("Arial"), 15.75, true));
    QGroupBox* frame2 = rahmen(flaeche, QStringLiteral("Frame2"), QStringLiteral("Gesamt m²"),
                               px(3285, 7065, 1545, 735), grundschrift());
    gesamtflaeche_ = textbox(frame2, QStringLiteral("Text4"), px(120, 300, 1305, 330));
    // The total is the program's; typing into it would change nothing.
    gesamtflaeche_->setReadOnly(true);
    gesamtflaeche_->setAccessibleDescription(QStringLiteral("berechnet: Summe der Wohnflächen"));
    gesamtflaeche_->setAccessibleName(QStringLiteral("Gesamt m²"));
    // Empty until showEvent fetches the title, so a title that changes between two openings is
    // picked up.
    programmtitel_ =
        label(flaeche, QStringLiteral("Label6"), QString(), px(4950, 7200, 3255, 450), Qt::AlignCenter);
    programmtitel_->setFont(rahmenschrift);
    hinweis_ =
        label(flaeche, QStringLiteral("Label5"), QString(), px(7320, 9180, 3000, 255), Qt::AlignCenter);

    QPushButton* speichern = knopf(flaeche, QStringLiteral("Command1"), QStringLiteral("Daten speichern"),
                                   px(8280, 6975, 2535, 825), QColor(192, 255, 192));
    QPushButton* abbrechen = knopf(flaeche, QStringLiteral("Command2"), QStringLiteral("Abbrechen"),
                                   px(10890, 6975, 2535, 825), QColor(255, 192, 192));
    connect(speichern, &QPushButton::clicked, this, &Mieterdialog::speichern);
    connect(abbrechen, &QPushButton::clicked, this, &Mieterdialog::abbrechen);
    // Escape leaves as "Abbrechen" does.
    auto* escape = new QAction(this);
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    escape->setShortcutContext(Qt::WindowShortcut);
    // Goes through the button's click(), so key and button share one path and a later change to
    // abbrechen() holds for both.
    connect(escape, &QAction::triggered, abbrechen, &QPushButton::click);
    addAction(escape);
}

// An area text that differs from the box's old one triggers flaeche_geaendert() inside the loop,
// so the total is first made from a mix of old and new areas and is right once the last box is
// set. If no area differs, no signal comes and the workbook is not written.
void Mieterdialog::daten_lesen() {
    const Mieterliste mieter = mieter_lesen(verzeichnis_);
    for (std::size_t i = 0; i < mieter.size(); ++i) {
        namen_[i]->setText(qtext(mieter[i].name));
        wohnungen_[i]->setText(qtext(mieter[i].wohnung));
        flaechen_[i]->setText(qtext(mieter[i].flaeche));
    }
}

Mieterliste Mieterdialog::angaben() const {
    Mieterliste mieter;
    for (std::size_t i = 0; i < mieter.size(); ++i) {
        // The braces fill the entry by position, so the order here must match the order of the
        // members: name, apartment, area. The texts go out as typed, without a check.
        mieter[i] = {namen_[i]->text().toStdString(), wohnungen_[i]->text().toStdString(),
                     flaechen_[i]->text().toStdString()};
    }
    return mieter;
}

// Runs whenever an area box's text changes, typed or read from the register.
void Mieterdialog::flaeche_geaendert() {
    std::array<std::string, anzahl_blaetter> flaechen;
    for (std::size_t i = 0; i < flaechen.size(); ++i)
        flaechen[i] = flaechen_[i]->text().toStdString();
    gesamtflaeche_->setText(qtext(gesamtflaeche(flaechen)));
    // Writes the text the box now shows, so the workbook and the dialog hold the same total.
    mappe_.schreiben(daten(0), gesamtflaeche_->text().toStdString());
}

void Mieterdialog::speichern() {
    if (const auto fehler = mieter_schreiben(verzeichnis_, angaben())) {
        dialoge_.meldung(this,
                         speicherfehler_text(QStringLiteral("Die Mieterdaten konnten"), *fehler,
                                             QStringLiteral("Das Mieterverzeichnis ist unverändert; Ihre "
                                                            "Eingaben stehen noch im Fenster.")),
                         QStringLiteral("Dateifehler"), Dialoge::Symbol::fehler);
        return;
    }
    // Emitted before hide() and verlassen, so directly connected listeners have taken over the new
    // tenants by the time the dialog reports that it is gone. The error branch returns before this
    // point and emits neither signal.
    emit gespeichert();
    hide();
    emit verlassen();
}

void Mieterdialog::abbrechen() {
    hide();
    emit verlassen();
}

// Each opening shows the register as stored; edits left by "Abbrechen" are dropped.
void Mieterdialog::showEvent(QShowEvent* ereignis) {
    QWidget::showEvent(ereignis);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Reading the register then would overwrite what the user is typing.
    if (ereignis->spontaneous()) return;
    daten_lesen();
    programmtitel_->setText(Startfenster::titel());
    // The main window's label may be null; the hint then stays empty.
    if (hinweis_hauptfenster_) hinweis_->setText(hinweis_hauptfenster_->text());
}

// Leaving is only by the two buttons; without them the main window would stay hidden.
void Mieterdialog::closeEvent(QCloseEvent* ereignis) {
    // Alt+F4 and other close requests arrive here too. hide() sends no close event, so the two
    // buttons are not held up by this.
    ereignis->ignore();
}

} // namespace bk
