// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "leerstandfenster.hpp"

#include "arbeitsmappe/mietzeit.hpp"
#include "zugang.hpp"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace bk {

// Shows the vacancy report of the workbook as read-only text in a window of its own. The
// constructor builds the text field, subscribes to completed changes and fills the field once
// itself; from then on aktualisieren computes the whole report anew after each change. text hands
// out what the field shows at the moment.
Leerstandfenster::Leerstandfenster(Arbeitsmappe& mappe, QWidget* eltern)
    : QWidget(eltern, Qt::Window), mappe_(mappe) {
    fensterrollen_melden();
    setObjectName(QStringLiteral("Leerstand"));
    setWindowTitle(QStringLiteral("Leerstand"));
    auto* spalte = new QVBoxLayout(this);
    auto* erklaerung =
        new QLabel(QStringLiteral("Tage des Zeitraums ohne Mieter je Wohnung und ihr Anteil an "
                                  "den Hauskosten, den der Vermieter trägt:"));
    erklaerung->setWordWrap(true);
    spalte->addWidget(erklaerung);
    text_ = new QPlainTextEdit;
    text_->setObjectName(QStringLiteral("leerstandtext"));
    text_->setReadOnly(true);
    text_->setAccessibleName(QStringLiteral("Leerstand"));
    erklaerung->setBuddy(text_);
    spalte->addWidget(text_);
    resize(560, 220);
    abonnement_ = mappe_.nach_jeder_aenderung([this] { aktualisieren(); });
    aktualisieren();
}

QString Leerstandfenster::text() const {
    return text_->toPlainText();
}

void Leerstandfenster::aktualisieren() {
    const QString neu = QString::fromStdString(leerstand_text(leerstand(mappe_))).trimmed();
    // Setting the text would throw away the reader's selection and scroll position, so a change
    // that leaves the report the same does not touch the field.
    if (text_->toPlainText() != neu) text_->setPlainText(neu);
}

} // namespace bk
