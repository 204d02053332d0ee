// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "briefdialoge.hpp"

#include "pruefung/brief.hpp"
#include "seiten/seiten.hpp"
#include "text/textregeln.hpp"
#include "text/zeichensatz.hpp"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace bk {
namespace {

// Two dialogs that take their values in the constructor and hand them back through getters; they
// store nothing, so after OK the caller has to fetch the result. Tables drive both: this one ties
// each caption to a member of Vermieter, and its index n is also that of the text box and its
// counter; in Seitendialog the tick boxes follow seitenliste in the same way. A change in an
// address box runs zaehlen, which reads all the boxes through vermieter() and renews every
// counter.
constexpr std::array<std::pair<const char*, std::string Vermieter::*>, 6> zeilen{{
    {"&Name:", &Vermieter::name},
    {"&Straße und Hausnummer:", &Vermieter::strasse},
    {"&PLZ und Ort:", &Vermieter::plz_ort},
    {"&Telefon:", &Vermieter::telefon},
    {"&E-Mail:", &Vermieter::email},
    {"Ort im &Datum des Briefs:", &Vermieter::briefort},
}};

// Created without a parent; the dialog's layout adopts it when it is added. OK and Cancel only end
// the dialog with accept or reject.
QDialogButtonBox* knoepfe(QDialog* dialog) {
    auto* k = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(k, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(k, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return k;
}

} // namespace

Vermieterdialog::Vermieterdialog(const Vermieter& vermieter, QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Vermieter"));
    setWindowTitle(QStringLiteral("Vermieter"));
    auto* spalte = new QVBoxLayout(this);
    auto* hinweis = new QLabel(QStringLiteral("Absender und Unterschrift des Anschreibens zur Abrechnung:"));
    spalte->addWidget(hinweis);
    auto* formular = new QFormLayout;
    for (std::size_t n = 0; n < zeilen.size(); ++n) {
        felder_[n] = new QLineEdit(QString::fromStdString(vermieter.*zeilen[n].second));
        felder_[n]->setObjectName(QStringLiteral("vermieter%1").arg(n));
        felder_[n]->setMinimumWidth(felder_[n]->fontMetrics().averageCharWidth() * 40);
        zaehler_[n] = new QLabel;
        zaehler_[n]->setObjectName(QStringLiteral("zaehler%1").arg(n));
        zaehler_[n]->setToolTip(QStringLiteral("Zeichen, die im Anschreiben Platz haben; mehr wird gekürzt"));
        auto* reihe = new QHBoxLayout;
        reihe->addWidget(felder_[n], 1);
        reihe->addWidget(zaehler_[n]);
        formular->addRow(QString::fromUtf8(zeilen[n].first), reihe);
        // Connected after the box has its text: zaehlen reads all six boxes, and a signal during
        // this loop would meet those not created yet.
        connect(felder_[n], &QLineEdit::textChanged, this, &Vermieterdialog::zaehlen);
    }
    spalte->addLayout(formular);
    absender_ = new QLabel;
    absender_->setObjectName(QStringLiteral("absenderzaehler"));
    spalte->addWidget(absender_);
    spalte->addWidget(knoepfe(this));
    // No signal has reached zaehlen for the initial texts, so the counters are filled here, once
    // absender_ exists too.
    zaehlen();
}

// "12 / 66", in red once the letter has to shorten the text.
void Vermieterdialog::zaehlen() {
    const auto zeige = [](QLabel* label, QString text, bool zu_lang) {
        label->setText(text);
        label->setStyleSheet(zu_lang ? QStringLiteral("color: #b00020; font-weight: bold") : QString());
    };
    const Vermieter v = vermieter();
    for (std::size_t n = 0; n < zeilen.size(); ++n) {
        // size() would not do here: it counts bytes, and "Straße" has 7 in UTF-8 for its 6
        // characters.
        const std::size_t zeichen = zeichenzahl(ohne_rand(v.*zeilen[n].second));
        const std::size_t platz = briefplatz(zeilen[n].second);
        // A text that fills its room exactly still fits: with room for 66, 66 stays plain and 67
        // turns red.
        zeige(zaehler_[n], QStringLiteral("%1 / %2").arg(zeichen).arg(platz), zeichen > platz);
    }
    const std::size_t absender = zeichenzahl(absenderzeile(v));
    zeige(absender_,
          QStringLiteral("Absenderzeile über der Anschrift (Name · Straße · PLZ und Ort): %1 / %2 Zeichen")
              .arg(absender)
              .arg(absenderplatz),
          absender > absenderplatz);
}

// The texts come back as typed, even beyond their room; nothing is cut here.
Vermieter Vermieterdialog::vermieter() const {
    Vermieter v;
    for (std::size_t n = 0; n < zeilen.size(); ++n)
        v.*zeilen[n].second = felder_[n]->text().toStdString();
    return v;
}

Seitendialog::Seitendialog(const std::vector<Seitenart>& seiten, const Datum& datum, QWidget* eltern)
    : QDialog(eltern) {
    setObjectName(QStringLiteral("Seiten"));
    setWindowTitle(QStringLiteral("Seiten wählen"));
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(new QLabel(QStringLiteral("Diese Seiten gehen, wo sie zutreffen, an jeden Mieter:")));
    for (const Seitenbeschreibung& s : seitenliste) {
        auto* haken =
            new QCheckBox(QString::fromUtf8(s.titel.data(), static_cast<qsizetype>(s.titel.size())));
        haken->setObjectName(QString::fromUtf8(s.wort.data(), static_cast<qsizetype>(s.wort.size())));
        // A page missing from seiten starts unticked, so an empty list ticks none.
        haken->setChecked(std::find(seiten.begin(), seiten.end(), s.art) != seiten.end());
        spalte->addWidget(haken);
        // seiten() relies on haken_[n] belonging to seitenliste[n], so each entry of the table
        // adds exactly one box, in order.
        haken_.push_back(haken);
    }
    auto* reihe = new QFormLayout;
    datum_ = new QDateEdit(QDate(datum.jahr, datum.monat, datum.tag));
    datum_->setObjectName(QStringLiteral("datum"));
    datum_->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    datum_->setCalendarPopup(true);
    reihe->addRow(QStringLiteral("&Datum der Abrechnung:"), datum_);
    spalte->addLayout(reihe);
    spalte->addWidget(knoepfe(this));
}

// The result follows the order of seitenliste, not that of the list given to the constructor, and
// is empty when nothing is ticked.
std::vector<Seitenart> Seitendialog::seiten() const {
    std::vector<Seitenart> a;
    for (std::size_t n = 0; n < haken_.size(); ++n) {
        if (haken_[n]->isChecked()) a.push_back(seitenliste[n].art);
    }
    return a;
}

Datum Seitendialog::datum() const {
    const QDate d = datum_->date();
    return {d.year(), d.month(), d.day()};
}

} // namespace bk
