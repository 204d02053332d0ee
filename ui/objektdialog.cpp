// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "objektdialog.hpp"

#include "rechnung/rechnung.hpp"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace bk {

// Wide enough for a long address with its town.
constexpr int sichtbare_zeichen = 80;

Objektdialog::Objektdialog(const QString& adresse, QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Objekt"));
    setWindowTitle(QStringLiteral("Objekt festlegen"));
    auto* spalte = new QVBoxLayout(this);
    auto* frage = new QLabel(QStringLiteral("&Adresse des Mietobjekts:"));
    adresse_ = new QLineEdit(adresse);
    adresse_->setObjectName(QStringLiteral("adresse"));
    // The minimum follows the font: at an average of 7 pixels per character the box is at least
    // 560 pixels wide.
    adresse_->setMinimumWidth(adresse_->fontMetrics().averageCharWidth() * sichtbare_zeichen);
    // The buddy makes the "&" in the label work: Alt+A moves the focus into the address box.
    frage->setBuddy(adresse_);
    platz_ = new QLabel;
    platz_->setObjectName(QStringLiteral("platz"));
    warnung_ = new QLabel;
    warnung_->setObjectName(QStringLiteral("warnung"));
    warnung_->setWordWrap(true);
    warnung_->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    spalte->addWidget(frage);
    spalte->addWidget(adresse_);
    spalte->addWidget(platz_);
    spalte->addWidget(warnung_);
    spalte->addWidget(knoepfe);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(adresse_, &QLineEdit::textChanged, this, &Objektdialog::pruefen);
    // The address was set in the box's constructor, before the connection existed, so the first
    // check has to be called by hand.
    pruefen();
}

QString Objektdialog::adresse() const {
    return adresse_->text();
}

// Runs at each change of the text and only informs: OK stays enabled for an address that is too
// long.
void Objektdialog::pruefen() {
    const Adressplatz a = adressplatz(adresse_->text().toStdString());
    platz_->setText(
        QStringLiteral("Die Adresse hat %1 Zeichen; die Kopfzeile der gedruckten Rechnung fasst %2.")
            .arg(a.zeichen)
            .arg(a.platz));
    if (a.ueberstand.empty()) {
        warnung_->clear();
        warnung_->hide();
    } else {
        // With 65 characters and room for 60 the warning says 5. The address part is inserted
        // last, since a later arg() would also replace a "%1" typed into the address.
        warnung_->setText(QStringLiteral("Die Adresse ist %1 Zeichen zu lang: „%2“ steht auf der gedruckten "
                                         "Rechnung nicht mehr auf dem Blatt.")
                              .arg(a.zeichen - a.platz)
                              .arg(QString::fromStdString(a.ueberstand)));
        warnung_->show();
    }
    // Must follow show() or hide() above. isHidden() is asked because isVisible() is false for a
    // label as long as the dialog itself is not on screen, which would drop the warning from the
    // first description.
    adresse_->setAccessibleDescription(
        platz_->text() + (warnung_->isHidden() ? QString() : QStringLiteral(" ") + warnung_->text()));
}

} // namespace bk
