// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "boxenliste.hpp"

#include "arbeitsmappe/eingabe.hpp"
#include "arbeitsmappe/heizabrechnung.hpp"
#include "arbeitsmappe/mietzeit.hpp"
#include "darstellung.hpp"
#include "formular.hpp"

#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QVariant>

namespace bk {
namespace {

constexpr std::size_t boxen_der_zeilen =
    anzahl_daten + anzahl_sonstige + anzahl_blaetter * anzahl_blattfelder;

std::size_t boxnummer(FeldId f) {
    if (im_zusatzblock(f)) {
        return boxen_der_zeilen + static_cast<std::size_t>(zusatzstelle(f));
    }
    switch (f.name) {
    case Name::daten:
        return static_cast<std::size_t>(f.index);
    case Name::sonstige:
        return static_cast<std::size_t>(anzahl_daten + f.index);
    default:
        return static_cast<std::size_t>(anzahl_daten + anzahl_sonstige + f.index * anzahl_blattfelder +
                                        blattfeld_nummer(f.name));
    }
}

} // namespace

QString ohne_kuerzel(QString text) {
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QGroupBox* rahmen(const QString& titel, const QString& name) {
    auto* r = new QGroupBox(titel);
    r->setObjectName(name);
    return r;
}

void stileigenschaft(QWidget* w, const char* name, const QVariant& wert) {
    if (w->property(name) == wert) return;
    w->setProperty(name, wert);
    w->style()->unpolish(w);
    w->style()->polish(w);
}

QString zugangsbeschreibung(FeldId f, Berechnung art) {
    const QString text = tooltip(f);
    if (art == Berechnung::eingabe) return text;
    const QString berechnet = art == Berechnung::nur_anzeige ? QStringLiteral("berechnet")
                                                             : QStringLiteral("berechnet, überschreibbar");
    return text.isEmpty() ? berechnet : berechnet + QStringLiteral("; ") + text;
}

QLabel* beschriftung(const QString& text, QWidget* fuer) {
    auto* l = new QLabel(text);
    l->setProperty("rolle", QStringLiteral("beschriftung"));
    if (fuer) l->setBuddy(fuer);
    return l;
}

Boxenliste::Boxenliste(Arbeitsmappe& mappe, std::function<void(const QString&)> melden)
    : mappe_(mappe), melden_(std::move(melden)), boxen_(boxen_der_zeilen + zusatzfelder().size(), nullptr) {}

Feldbox* Boxenliste::box(FeldId f) const {
    return gueltig(f) && boxnummer(f) < boxen_.size() ? boxen_[boxnummer(f)] : nullptr;
}

Feldbox* Boxenliste::neue_box(FeldId f) {
    auto* b = new Feldbox(mappe_, f);
    b->setProperty("farbe", farbname(feldfarbe(f)));
    b->setToolTip(tooltip(f));
    b->laengengrenze_setzen(laengengrenze(f));
    boxen_[boxnummer(f)] = b;
    zeichenplatz_zeigen(f);
    if (berechnung(mappe_, f) == Berechnung::nur_anzeige) b->setEnabled(false);
    if (f.name == Name::Text4 && f.index > 0) b->setAlignment(Qt::AlignRight);
    b->setAccessibleDescription(zugangsbeschreibung(f, berechnung(mappe_, f)));
    zugangsname_setzen(f);
    tabfolge_.push_back(b);
    return b;
}

// A screen reader announces the caption and, on a tenant sheet, the sheet.
void Boxenliste::zugangsname_setzen(FeldId f) {
    boxen_[boxnummer(f)]->setAccessibleName(zugangsname(f));
}

QString Boxenliste::zugangsname(FeldId f) const {
    QString name = feldbeschriftung(f);
    if (const auto k = kostenart(f)) {
        const std::string& art = mappe_.lesen(sonstige(*k));
        if (!art.empty()) name += QStringLiteral(" (%1)").arg(qtext(art));
    }
    if (ist_blattfeld(f.name)) {
        const std::string titel = mappe_.tab_titel(f.index);
        name += QStringLiteral(", ") + (titel.empty() ? QStringLiteral("Tab %1").arg(f.index) : qtext(titel));
    }
    return name;
}

void Boxenliste::feldfehler_zeigen(FeldId f) {
    Feldbox* b = box(f);
    if (!b) return;
    const std::string fehler = feldfehler(mappe_, f);
    const bool falsch = !fehler.empty();
    const std::string hinweis = feldhinweis(mappe_, f);
    b->setToolTip(falsch            ? qtext(fehler)
                  : hinweis.empty() ? tooltip(f)
                                    : tooltip(f) + QStringLiteral("\n") + qtext(hinweis));
    stileigenschaft(b, "fehler", falsch);
}

void Boxenliste::zeichenplatz_zeigen(FeldId f) {
    Feldbox* b = box(f);
    const std::string platz = zeichenplatz(f, mappe_.lesen(f));
    if (!b || platz.empty()) return;
    b->setToolTip(tooltip(f) + QStringLiteral("\n") + qtext(zeichengrenze(f) + " " + platz));
    if (b->hasFocus()) melden_(qtext(platz));
}

// Boxes with a length limit show a text of that many capitals whole; the bank account
// shows a full IBAN in groups of four (34 characters and 8 blanks). Their column cannot
// become narrower, and so neither can the window.
void Boxenliste::breiten_setzen() {
    const auto breit = [](Feldbox* b, int zeichen) { b->setMinimumWidth(formular::breite_fuer(b, zeichen)); };
    for (const FeldId f : alle_felder()) {
        Feldbox* b = box(f);
        if (b->maximumWidth() == betragsbreite) b->setMinimumWidth(betragsbreite);
        if (laengengrenze(f) > 0) breit(b, laengengrenze(f));
        // The cost captions take no more room than their longest text.
        if (f.name == Name::sonstige) b->setMaximumWidth(b->minimumWidth());
    }
    // The IBAN's digits and blanks are narrower than capitals: its 42 characters fit the room of
    // 35, which leaves the keys beside the amounts room on a screen 1366 pixels wide.
    breit(box(daten(17)), 35);
    // Months computed to the day have six decimals: "11,967213"; a heating bill beside the
    // metering service's tick keeps room for a five-digit amount, the units beside it for
    // eight characters.
    for (int i = 0; i <= letzter_tab; ++i) {
        breit(box({Name::monateM, i}), 9);
        breit(box({Name::heizrech, i}), 9);
        breit(box({Name::einheiten, i}), 8);
        // The persons and their change take no more room than they need.
        for (const Name n : {Name::personen, Name::personen_ab, Name::personen_neu}) {
            breit(box({n, i}), n == Name::personen_ab ? laengengrenze({n, i}) : 3);
            box({n, i})->setMaximumWidth(box({n, i})->minimumWidth());
        }
    }
    // A date is as wide as its ten characters.
    for (const FeldId f : zusatzfelder()) {
        Feldbox* b = box(f);
        if (b && laengengrenze(f) > 0) breit(b, laengengrenze(f));
    }
}

} // namespace bk
