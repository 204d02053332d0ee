// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "bankdialog.hpp"

#include "formular.hpp"
#include "text/iban.hpp"
#include "twips.hpp"
#include "uebernahme/bankdaten.hpp"
#include "zugang.hpp"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace bk {

// Lays out the bank details window in the coordinates that px converts, and carries the details
// between the settings store, the boxes and the workbook. Position i in angaben_ is position i in
// Bankangaben::angaben, so the order of the captions is also the order of the data. The boxes
// start empty: gespeichertes_zeigen fills them from the store, angaben reads them back, and
// bank_load does both and passes the result to the workbook. speichern writes the store first and
// reloads only when that worked.
Bankdialog::Bankdialog(Einstellungen& einstellungen, Arbeitsmappe& mappe, Dialoge& dialoge, QWidget* eltern)
    : QWidget(eltern, Qt::Window), einstellungen_(einstellungen), mappe_(mappe), dialoge_(dialoge) {
    fensterrollen_melden();
    als_dialog(this);
    using namespace formular;
    setObjectName(QStringLiteral("Bankdaten"));
    setWindowTitle(QStringLiteral("Bankdaten"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(grundschrift());
    resize(px(5865), px(3330));

    const QFont schrift_975 = schrift(QStringLiteral("MS Sans Serif"), 9.75);
    const QString beschriftungen[] = {QStringLiteral("KNT/IBAN:"), QStringLiteral("BLZ/BIC:"),
                                      QStringLiteral("Name der Bank:"), QStringLiteral("Kontoinhaber:")};
    for (int i = 0; i < 4; ++i) {
        // The tops are 240, 720, 1200 and 1680; at a height of 375 each row leaves 105 before the
        // next.
        const int oben = 240 + i * 480;
        QLabel* l = label(this, QStringLiteral("Label1(%1)").arg(i), beschriftungen[i],
                          px(480, oben, 1620, 375), Qt::AlignLeft | Qt::AlignVCenter);
        l->setFont(schrift_975);
        angaben_[static_cast<std::size_t>(i)] =
            textbox(this, QStringLiteral("Text1(%1)").arg(i), px(2160, oben, 3375, 375));
        l->setBuddy(angaben_[static_cast<std::size_t>(i)]);
    }
    beim_start_eintragen_ = new QCheckBox(QStringLiteral("Bankdaten beim Start automatisch eintragen"), this);
    beim_start_eintragen_->setObjectName(QStringLiteral("Check1"));
    beim_start_eintragen_->setGeometry(px(480, 2280, 5055, 375));
    beim_start_eintragen_->setFont(schrift_975);

    QPushButton* speichern =
        knopf(this, QStringLiteral("Command2"), QStringLiteral("Speichern"), px(120, 2880, 1335, 375));
    QPushButton* abbrechen =
        knopf(this, QStringLiteral("Command1"), QStringLiteral("Abbrechen"), px(4440, 2880, 1335, 375));

    // The boxes show a full IBAN in groups of four (34 characters and 8 blanks) and a long
    // account holder; the window grows to the right with them, "Abbrechen" stays at its edge.
    const int breite = std::max(angaben_[0]->width(), breite_fuer(angaben_[0], 42));
    // Taken before the loop resizes the boxes, as afterwards the difference would be 0. Boxes that
    // are already wide enough give 0 here, and nothing moves.
    const int mehr = breite - angaben_[0]->width();
    for (QLineEdit* box : angaben_)
        box->resize(breite, box->height());
    abbrechen->move(abbrechen->x() + mehr, abbrechen->y());
    resize(width() + mehr, height());
    // A wrong IBAN is marked while it is typed, as a box in error is in the other windows.
    const QColor normal = angaben_[0]->palette().color(QPalette::Base);
    // Connected before any text arrives, so stored details put in by setText are checked like
    // typed ones. The box and its unmarked colour are captured by value because the lambda
    // outlives the constructor.
    connect(angaben_[0], &QLineEdit::textChanged, this, [box = angaben_[0], normal](const QString& text) {
        const QString fehler = QString::fromStdString(iban_meldung(text.toStdString()));
        formular::fehler_zeigen(box, fehler, QString(), normal);
    });
    connect(speichern, &QPushButton::clicked, this, &Bankdialog::speichern);
    // hide does not trigger WA_DeleteOnClose: the window and what was typed stay until
    // gespeichertes_zeigen overwrites the boxes.
    connect(abbrechen, &QPushButton::clicked, this, &QWidget::hide);
}

void Bankdialog::gespeichertes_zeigen() {
    const Bankangaben bank = bank_lesen(einstellungen_);
    beim_start_eintragen_->setChecked(bank.eintragen);
    for (std::size_t i = 0; i < angaben_.size(); ++i)
        angaben_[i]->setText(QString::fromStdString(bank.angaben[i]));
}

void Bankdialog::bank_load() {
    // angaben() reads the boxes, so they have to be filled first; in the other order the workbook
    // would get their previous contents.
    gespeichertes_zeigen();
    bank_eintragen(mappe_, angaben());
}

Bankangaben Bankdialog::angaben() const {
    Bankangaben bank;
    for (std::size_t i = 0; i < angaben_.size(); ++i)
        bank.angaben[i] = angaben_[i]->text().toStdString();
    bank.eintragen = beim_start_eintragen_->isChecked();
    return bank;
}

void Bankdialog::speichern() {
    // A returned value is the error: the early return skips hide and the reload, which would
    // replace the typed text with the stored one.
    if (const auto fehler = bank_speichern(einstellungen_, angaben())) {
        dialoge_.meldung(this,
                         speicherfehler_text(QStringLiteral("Die Bankdaten konnten"), *fehler,
                                             QStringLiteral("Gespeichert ist weiter die bisherige "
                                                            "Bankverbindung; Ihre Eingaben stehen noch im "
                                                            "Fenster.")),
                         QStringLiteral("Dateifehler"), Dialoge::Symbol::fehler);
        return;
    }
    hide();
    bank_load();
}

} // namespace bk
