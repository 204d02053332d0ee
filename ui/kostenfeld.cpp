// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "kostenfeld.hpp"

#include "arbeitsmappe/heizabrechnung.hpp"
#include "arbeitsmappe/rechnungsbetraege.hpp"
#include "darstellung.hpp"
#include "schluesselwahl.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <tuple>

namespace bk {
namespace {

// Builds the framed cost entry area in four columns and keeps its amount boxes in step with the
// bills. aufbauen has the shared box list make a box for each field, then fetches it by field to
// place it, while neue_wahl and neuer_rechnungsknopf add the key and the bills button of the 16
// cost lines. Two numberings meet here: further cost k is cost line k + 2, after the two fixed
// lines. betrag_sperren decides whether an amount can be typed, once for every line at the end of
// aufbauen and again when a bill field changes.
template <typename Widget> Widget* schmal(Widget* w, int breite) {
    w->setMaximumWidth(breite);
    return w;
}

} // namespace

Kostenfeld::Kostenfeld(Arbeitsmappe& mappe, Boxenliste& boxen) : mappe_(mappe), boxen_(boxen) {}

// The layouts make the widgets placed here children of the returned frame, so the pointers kept in
// the members are good only as long as that frame exists.
QWidget* Kostenfeld::aufbauen() {
    auto* frame1 = rahmen(QStringLiteral("Grund-Kosten"), QStringLiteral("Frame1"));
    auto* zeile = eng(new QHBoxLayout(frame1));
    const QString euro = QStringLiteral("€");
    const auto neue_box = [this](FeldId f) { return boxen_.neue_box(f); };
    const auto box = [this](FeldId f) { return boxen_.box(f); };

    // Column 1: area, tax, insurance and the water prices.
    auto* spalte1 = new QVBoxLayout;
    auto* raster1 = eng(new QGridLayout);
    // The building's columns stand close: with the keys beside the amounts they fill a screen
    // 1366 pixels wide.
    raster1->setHorizontalSpacing(1);
    raster1->setContentsMargins(2, 2, 2, 2);
    const auto zeile1 = [&](int r, int label, int d, const QString& einheit) {
        raster1->addWidget(beschriftung(qtext(label1(label)), neue_box(daten(d))), r, 0);
        raster1->addWidget(schmal(box(daten(d)), betragsbreite), r, 1);
        raster1->addWidget(beschriftung(einheit), r, 2);
        if (d == 1 || d == 2) {
            raster1->addWidget(neuer_rechnungsknopf(d - 1), r, 3);
            raster1->addWidget(neue_wahl(d - 1), r, 4);
        }
    };
    zeile1(0, 0, 0, QStringLiteral("m²"));
    zeile1(1, 1, 1, euro);
    zeile1(2, 2, 2, euro);
    spalte1->addLayout(raster1);
    auto* frame2 = rahmen(QStringLiteral("Wasser"), QStringLiteral("Frame2"));
    auto* raster2 = eng(new QGridLayout(frame2));
    for (const auto& [r, label, d] : {std::tuple{0, 42, 12}, std::tuple{1, 43, 13}}) {
        raster2->addWidget(beschriftung(qtext(label1(label)), neue_box(daten(d))), r, 0);
        raster2->addWidget(schmal(box(daten(d)), betragsbreite), r, 1);
        raster2->addWidget(beschriftung(euro), r, 2);
    }
    spalte1->addWidget(frame2);
    betragshinweis_ = new QLabel;
    betragshinweis_->setObjectName(QStringLiteral("Label3"));
    betragshinweis_->setWordWrap(true);
    spalte1->addWidget(betragshinweis_);
    spalte1->addStretch();
    zeile->addLayout(spalte1);

    // Columns 2 and 3: the further cost lines with the user's captions.
    for (const int anfang : {0, 7}) {
        auto* raster = eng(new QGridLayout);
        raster->setHorizontalSpacing(1);
        raster->setContentsMargins(2, 2, 2, 2);
        for (int r = 0; r < 7; ++r) {
            const int k = anfang + r;
            // An empty row says what belongs where, without relying on the colours.
            Feldbox* art = neue_box(sonstige(k));
            art->setPlaceholderText(QStringLiteral("Kostenart"));
            Feldbox* betrag = neue_box(kostenbetrag(k));
            betrag->setPlaceholderText(QStringLiteral("€"));
            raster->addWidget(art, r, 0);
            raster->addWidget(schmal(betrag, betragsbreite), r, 1);
            raster->addWidget(beschriftung(euro), r, 2);
            raster->addWidget(neuer_rechnungsknopf(k + 2), r, 3);
            raster->addWidget(neue_wahl(k + 2), r, 4);
        }
        // Rows 0 to 6 are filled; the empty row 7 takes the spare height, so the lines stay
        // together at the top.
        raster->setRowStretch(7, 1);
        zeile->addLayout(raster);
    }

    // Column 4: period, total, due date and bank account.
    auto* raster4 = eng(new QGridLayout);
    // Each pair holds the index of the caption and that of the field, in the order of the rows.
    const std::pair<int, int> spalte4[] = {{195, 16}, {38, 15},  {327, 18}, {326, 17},
                                           {322, 19}, {323, 20}, {10, 21}};
    int r = 0;
    for (const auto& [label, d] : spalte4) {
        raster4->addWidget(beschriftung(qtext(label1(label)), neue_box(daten(d))), r, 0);
        raster4->addWidget(box(daten(d)), r, 1);
        if (d == 15) raster4->addWidget(beschriftung(euro), r, 2);
        ++r;
    }
    raster4->setHorizontalSpacing(1);
    raster4->setContentsMargins(2, 2, 2, 2);
    raster4->setColumnStretch(1, 1);
    raster4->setRowStretch(r, 1);
    zeile->addLayout(raster4, 1);
    // A frame inside a frame would otherwise be announced with the outer frame's caption.
    frame2->setAccessibleName(frame2->title());
    abonnement_ = mappe_.beobachten([this](FeldId f) {
        if (ist_rechnungsfeld(f.name)) betrag_sperren(erster_teil(f));
    });
    // Bills may already be there when the frame is built. This has to follow the making of the
    // boxes, because betrag_sperren passes over a line that has none.
    for (int z = 0; z < 16; ++z)
        betrag_sperren(z);
    return frame1;
}

QWidget* Kostenfeld::neue_wahl(int zeile) {
    auto* wahl = new Schluesselwahl(mappe_, zeile);
    wahl->benennen(kostenzeilenname(mappe_, zeile));
    wahlen_[static_cast<std::size_t>(zeile)] = wahl;
    // Tab reaches the key right after the amount it stands beside.
    boxen_.folge(wahl);
    return wahl;
}

QWidget* Kostenfeld::neuer_rechnungsknopf(int zeile) {
    auto* knopf = new QPushButton(QStringLiteral("…"));
    knopf->setObjectName(QStringLiteral("rechnungen(%1)").arg(zeile));
    knopf->setToolTip(QStringLiteral("Rechnungen der Kostenart"));
    knopf->setAccessibleName(QStringLiteral("Rechnungen der Kostenart ") + kostenzeilenname(mappe_, zeile));
    knopf->setMaximumWidth(knopf->fontMetrics().horizontalAdvance(QStringLiteral("…")) + 12);
    // The callback is tested at the click, so it can be set after aufbauen; while it is empty a
    // click does nothing, whereas calling an empty std::function would throw.
    QObject::connect(knopf, &QPushButton::clicked, knopf, [this, zeile] {
        if (rechnungen_gewuenscht) rechnungen_gewuenscht(zeile);
    });
    rechnungsknoepfe_[static_cast<std::size_t>(zeile)] = knopf;
    boxen_.folge(knopf);
    return knopf;
}

void Kostenfeld::betrag_sperren(int zeile) {
    const FeldId betrag = kostenzeilenbetrag(zeile);
    Feldbox* b = boxen_.box(betrag);
    if (!b) return;
    // Works in both directions: once the amount no longer comes from bills, the box takes keys
    // again and gets back its usual description.
    const bool berechnet = betrag_aus_rechnungen(mappe_, betrag);
    b->setEnabled(!berechnet);
    b->setAccessibleDescription(berechnet ? QStringLiteral("berechnet aus den Rechnungen der Kostenart")
                                          : zugangsbeschreibung(betrag, berechnung(mappe_, betrag)));
}

// k is 0 to 13 and is not checked. aufbauen must have run, since the key widgets are null until
// then.
void Kostenfeld::kostenart_benannt(int k) {
    boxen_.zugangsname_setzen(kostenbetrag(k));
    wahlen_[static_cast<std::size_t>(k + 2)]->benennen(kostenzeilenname(mappe_, k + 2));
}

} // namespace bk
