// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "bankdialog.hpp"

#include "formular.hpp"
#include "twips.hpp"
#include "zugang.hpp"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace bk {

Bankdialog::Bankdialog(Einstellungen& einstellungen, Arbeitsmappe& mappe, QWidget* eltern)
    : QWidget(eltern, Qt::Window), einstellungen_(einstellungen), mappe_(mappe) {
    fensterrollen_melden();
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
        const int oben = 240 + i * 480;
        QLabel* l = label(this, QStringLiteral("Label1(%1)").arg(i), beschriftungen[i], px(480, oben, 1620, 375),
                          Qt::AlignLeft | Qt::AlignVCenter);
        l->setFont(schrift_975);
        text1_[static_cast<std::size_t>(i)] =
            textbox(this, QStringLiteral("Text1(%1)").arg(i), px(2160, oben, 3375, 375));
        l->setBuddy(text1_[static_cast<std::size_t>(i)]);
    }
    check1_ = new QCheckBox(QStringLiteral("Bankdaten beim Start automatisch eintragen"), this);
    check1_->setObjectName(QStringLiteral("Check1"));
    check1_->setGeometry(px(480, 2280, 5055, 375));
    check1_->setFont(schrift_975);

    QPushButton* speichern =
        knopf(this, QStringLiteral("Command2"), QStringLiteral("Speichern"), px(120, 2880, 1335, 375));
    QPushButton* abbrechen =
        knopf(this, QStringLiteral("Command1"), QStringLiteral("Abbrechen"), px(4440, 2880, 1335, 375));

    // The boxes show a full IBAN in groups of four (34 characters and 8 blanks) and a long
    // account holder; the window grows to the right with them, "Abbrechen" stays at its edge.
    const int breite = std::max(text1_[0]->width(), breite_fuer(text1_[0], 42));
    const int mehr = breite - text1_[0]->width();
    for (QLineEdit* box : text1_)
        box->resize(breite, box->height());
    abbrechen->move(abbrechen->x() + mehr, abbrechen->y());
    resize(width() + mehr, height());
    connect(speichern, &QPushButton::clicked, this, &Bankdialog::speichern);
    connect(abbrechen, &QPushButton::clicked, this, &QWidget::hide);
}

void Bankdialog::gespeichertes_zeigen() {
    const Bankangaben bank = bank_lesen(einstellungen_);
    check1_->setChecked(bank.eintragen);
    for (std::size_t i = 0; i < text1_.size(); ++i) text1_[i]->setText(QString::fromStdString(bank.text1[i]));
}

void Bankdialog::bank_load() {
    gespeichertes_zeigen();
    bank_eintragen(mappe_, angaben());
}

Bankangaben Bankdialog::angaben() const {
    Bankangaben bank;
    for (std::size_t i = 0; i < text1_.size(); ++i) bank.text1[i] = text1_[i]->text().toStdString();
    bank.eintragen = check1_->isChecked();
    return bank;
}

void Bankdialog::speichern() {
    bank_speichern(einstellungen_, angaben());
    hide();
    bank_load();
}

} // namespace bk
