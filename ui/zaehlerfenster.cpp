// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "zaehlerfenster.hpp"

#include "darstellung.hpp"
#include "formular.hpp"
#include "modell/berechnung.hpp"
#include "modell/zaehler.hpp"
#include "zugang.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace bk {
namespace {

using formular::zeigen;

// The columns of a meter's row, in the order a meter exchange is read: the old meter from its
// start to its final reading and the day, then the new meter from its first reading to the end.
// A meter without an exchange has its start and end at either side.
constexpr std::array<Name, 8> spaltennamen = {
    Name::zaehler_art,     Name::zaehler_nr,     Name::zaehler_anfang,     Name::zaehler_alt_ende,
    Name::zaehler_wechsel, Name::zaehler_neu_nr, Name::zaehler_neu_anfang, Name::zaehler_ende};

// Parallel to `spaltennamen`: entry s is the heading of field s and part of its accessible name. A
// new column needs an entry in both lists, a larger `spalten` in the class, and a check of the two
// column limits below.
const char* const spaltentitel[] = {"Art",        "Nummer",     "Stand Anfang m³", "Endstand alt m³",
                                    "Wechsel am", "Nummer neu", "Anfang neu m³",   "Stand Ende m³"};

// Over the columns: which meter they belong to when it was exchanged.
constexpr int alter_zaehler_ab = 2, neuer_zaehler_ab = 5;

} // namespace

// Builds all boxes and labels first and subscribes to the workbook last, because both callbacks
// use them. `blatt` indexes the model's sheets without a range check, so it must be an existing
// sheet. A change then runs in two steps: `feld_geaendert` refreshes the one box and sets
// `veraltet_`, and the closing callback recomputes everything derived.
Zaehlerfenster::Zaehlerfenster(Arbeitsmappe& mappe, int blatt, QWidget* eltern)
    : QWidget(eltern, Qt::Window), mappe_(mappe), blatt_(blatt) {
    fensterrollen_melden();
    setObjectName(QStringLiteral("Zaehler(%1)").arg(blatt));
    setWindowTitle(QStringLiteral("Zähler – ") + qtext(mappe_.tab_titel(blatt)));
    auto* aussen = new QVBoxLayout(formular::rollflaeche(this));

    auto* erklaerung = new QLabel(QStringLiteral(
        "Je Wasserzähler der Wohnung: Art („kalt“ oder „warm“), Nummer und die Stände am Beginn und am Ende "
        "der Mietzeit im Zeitraum; bei einem Zählerwechsel dazwischen der Endstand des alten Zählers, der "
        "Tag "
        "und der Anfangsstand des neuen Zählers. Sobald ein Zähler einer Art Stände hat, berechnet das "
        "Programm den "
        "Verbrauch dieser Art auf dem Mieterblatt; ist ein Stand falsch, bleiben der Verbrauch und die "
        "Beträge "
        "daraus leer, und das Blatt hat keine Rechnung, bis er stimmt."));
    erklaerung->setWordWrap(true);
    aussen->addWidget(erklaerung);

    // Created without a parent, like the other widgets here; adding them to a layout of the window
    // gives them one, which then owns them.
    auto* zaehler = new QGroupBox(QStringLiteral("Wasserzähler der Wohnung"));
    zaehler->setObjectName(QStringLiteral("Wasserzaehler"));
    // Row 0 holds the old and new meter headings, row 1 the column titles, and meter n stands in
    // row n + 2. Column 0 is the running number, field s stands in column s + 1, and the
    // consumption follows in column 9.
    auto* raster = new QGridLayout(zaehler);
    auto* alt = new QLabel(QStringLiteral("bei einem Wechsel: alter Zähler"));
    alt->setObjectName(QStringLiteral("AlterZaehler"));
    // Starts in grid column 2 + 1 = 3 and spans 5 - 2 = 3 columns, from "Stand Anfang m³" to
    // "Wechsel am".
    raster->addWidget(alt, 0, alter_zaehler_ab + 1, 1, neuer_zaehler_ab - alter_zaehler_ab);
    auto* neu = new QLabel(QStringLiteral("neuer Zähler"));
    neu->setObjectName(QStringLiteral("NeuerZaehler"));
    // Starts in column 6 and spans the remaining 8 - 5 = 3 columns.
    raster->addWidget(neu, 0, neuer_zaehler_ab + 1, 1, static_cast<int>(spalten) - neuer_zaehler_ab);
    for (std::size_t s = 0; s < spalten; ++s)
        raster->addWidget(new QLabel(QString::fromUtf8(spaltentitel[s])), 1, static_cast<int>(s) + 1);
    raster->addWidget(new QLabel(QStringLiteral("Verbrauch m³")), 1, static_cast<int>(spalten) + 1);
    for (int n = 0; n < anzahl_zaehler; ++n) {
        auto* nummer = new QLabel(QStringLiteral("%1.").arg(n + 1));
        raster->addWidget(nummer, n + 2, 0);
        for (std::size_t s = 0; s < spalten; ++s) {
            // `feld2` packs sheet and meter into one field index; `box` takes it apart again.
            Feldbox* b = neue_box(feld2(spaltennamen[s], blatt, n));
            b->setAccessibleName(
                QStringLiteral("%1, Zähler %2").arg(QString::fromUtf8(spaltentitel[s])).arg(n + 1));
            if (s == 0) {
                b->setPlaceholderText(QStringLiteral("kalt/warm"));
                nummer->setBuddy(b);
            }
            zeilen_[static_cast<std::size_t>(n)][s] = b;
            raster->addWidget(b, n + 2, static_cast<int>(s) + 1);
        }
        // A plain line edit rather than a `Feldbox`: the consumption is computed and written only
        // by `aktualisieren`.
        auto* v = new QLineEdit;
        v->setObjectName(QStringLiteral("verbrauch(%1)").arg(n));
        v->setReadOnly(true);
        v->setEnabled(false);
        formular::boxfarbe(v, farbwert(Feldfarbe::rot));
        v->setAccessibleName(QStringLiteral("Verbrauch m³, Zähler %1").arg(n + 1));
        v->setAccessibleDescription(QStringLiteral("berechnet"));
        verbrauch_[static_cast<std::size_t>(n)] = v;
        raster->addWidget(v, n + 2, static_cast<int>(spalten) + 1);
    }
    aussen->addWidget(zaehler);

    summe_ = new QLabel;
    summe_->setObjectName(QStringLiteral("Summe"));
    summe_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont fett = summe_->font();
    fett.setBold(true);
    summe_->setFont(fett);
    aussen->addWidget(summe_);
    meldung_ = formular::meldungszeile();
    aussen->addWidget(meldung_);

    auto* haus = new QGroupBox(QStringLiteral("Hauptwasserzähler des Hauses"));
    haus->setObjectName(QStringLiteral("Hauptzaehler"));
    auto* h = new QGridLayout(haus);
    // The index i is also the field's index and its place in `haupt_`. Label and box take columns
    // 0 and 1, then 2 and 3, which is why the comparison below spans four.
    for (int i = 0; i < 2; ++i) {
        const FeldId f{Name::hauptzaehler, i};
        Feldbox* b = neue_box(f);
        b->setAccessibleName(feldbeschriftung(f));
        auto* l = new QLabel(feldbeschriftung(f));
        l->setBuddy(b);
        h->addWidget(l, 0, i * 2);
        h->addWidget(b, 0, i * 2 + 1);
        haupt_[static_cast<std::size_t>(i)] = b;
    }
    vergleich_ = new QLabel;
    vergleich_->setObjectName(QStringLiteral("Vergleich"));
    vergleich_->setWordWrap(true);
    vergleich_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    h->addWidget(vergleich_, 1, 0, 1, 4);
    aussen->addWidget(haus);
    aussen->addStretch(1);

    resize(1000, 460);
    // Only refreshes the box and notes that the rest is out of date; the costly evaluation waits
    // for the callback below.
    abonnement_ = mappe_.beobachten([this](FeldId f) { feld_geaendert(f); });
    // The flag is cleared as it is read. If three fields are reported before this runs, the window
    // is still recomputed once; if none of them mattered, not at all.
    abschluss_ = mappe_.nach_jeder_aenderung([this] {
        if (std::exchange(veraltet_, false)) aktualisieren();
    });
    // No change has been reported yet, so the first state is drawn directly.
    aktualisieren();
}

// Returns null for a field this window does not show: another kind of field, another sheet, or a
// meter number beyond the rows.
Feldbox* Zaehlerfenster::box(FeldId f) const {
    // Main meter fields carry no sheet number, so they must be handled before the test of the
    // sheet below.
    if (f.name == Name::hauptzaehler && (f.index == 0 || f.index == 1))
        return haupt_[static_cast<std::size_t>(f.index)];
    // The quotient by `zweiter_index` is the sheet, the remainder the meter: meter 1 of sheet 2
    // has the index 2 x `zweiter_index` + 1.
    if (!ist_zaehlerfeld(f.name) || f.index / zweiter_index != blatt_) return nullptr;
    const auto n = static_cast<std::size_t>(f.index % zweiter_index);
    for (std::size_t s = 0; s < spalten; ++s) {
        if (spaltennamen[s] == f.name && n < zeilen_.size()) return zeilen_[n][s];
    }
    return nullptr;
}

// Makes the meter boxes and the main meter boxes alike, so that each gets the length limit of its
// own field.
Feldbox* Zaehlerfenster::neue_box(FeldId f) {
    Feldbox* b = formular::feldbox(mappe_, f, 8);
    b->laengengrenze_setzen(laengengrenze(f));
    return b;
}

// Called for any field of the workbook, so most of the work here is deciding whether the field
// concerns this window.
void Zaehlerfenster::feld_geaendert(FeldId f) {
    Feldbox* b = box(f);
    if (b) b->anzeigen();
    // The comparison reads every sheet's consumption; the title the tenant's name.
    if (b || f.name == Name::kalt || f.name == Name::warm || f.name == Name::mieter1) veraltet_ = true;
}

// Redraws all that is derived: title, consumptions, error marks, the sum and the main meter's
// comparison. The texts of the input boxes are left to `feld_geaendert`.
void Zaehlerfenster::aktualisieren() {
    setWindowTitle(QStringLiteral("Zähler – ") + qtext(mappe_.tab_titel(blatt_)));
    // Must stay alive to the end of the method, since `m` and `haupt` refer into it. It also makes
    // all parts of the window show the same state.
    const auto stand = mappe_.auswertung();
    const Mietverhaeltnis& m = stand->modell.blaetter[static_cast<std::size_t>(blatt_)];
    QStringList fehler;
    for (int n = 0; n < anzahl_zaehler; ++n) {
        const Zaehlerverbrauch v = zaehlerverbrauch(m.zaehler[static_cast<std::size_t>(n)]);
        // Without a computable consumption the box is emptied, so that no old figure stays behind.
        zeigen(verbrauch_[static_cast<std::size_t>(n)],
               v.verbrauch ? qtext(verbrauch_text(*v.verbrauch)) : QString());
        if (!v.fehler.empty()) fehler << qtext(v.fehler);
        // A field in error says so, to the eye and to a screen reader.
        for (std::size_t s = 0; s < spalten; ++s) {
            Feldbox* b = zeilen_[static_cast<std::size_t>(n)][s];
            // One error can concern several fields; each field listed in `fehlerfelder` shows the
            // meter's text, and the others get an empty one together with their usual tool tip and
            // colour.
            const bool falsch =
                std::find(v.fehlerfelder.begin(), v.fehlerfelder.end(), b->feld()) != v.fehlerfelder.end();
            formular::fehler_zeigen(b, falsch ? qtext(v.fehler) : QString(), tooltip(b->feld()),
                                    farbwert(feldfarbe(b->feld())));
        }
    }
    meldung_->setText(fehler.join(QStringLiteral("\n")));
    // Describes one kind of water. With "42" in the sheet's cold water field and no meter readings
    // behind it, the result is "Kaltwasser 42 m³ (eingetippt)".
    const auto art = [&](bool warm) {
        const Blattverbrauch b = blattverbrauch(m, warm);
        const QString was = warm ? QStringLiteral("Warmwasser ") : QStringLiteral("Kaltwasser ");
        const Zahlfeld& getippt = warm ? m.warm : m.kalt;
        // Has to come first: only for a consumption taken from the meters does a missing value
        // mean a wrong reading.
        if (!b.aus_zaehlern) return was + qtext(getippt.text) + QStringLiteral(" m³ (eingetippt)");
        if (!b.verbrauch) return was + QStringLiteral("nicht berechenbar (ein Zählerstand ist falsch)");
        return was + qtext(getippt.text) + QStringLiteral(" m³ (aus den Zählerständen)");
    };
    summe_->setText(art(false) + QStringLiteral(", ") + art(true));
    const Hauptzaehlerangabe& haupt = stand->ergebnis.hauptzaehler;
    // An error takes precedence over a comparison, and the hint appears when there is neither.
    // Each branch sets the colour as well as the text, or the red of an earlier error would
    // remain.
    if (!haupt.fehler.empty()) {
        vergleich_->setText(qtext(haupt.fehler));
        formular::textfarbe(vergleich_, Qt::red);
    } else if (haupt.vergleich) {
        vergleich_->setText((haupt.vergleich->warnung ? QStringLiteral("Warnung: ") : QString()) +
                            qtext(haupt.vergleich->text));
        formular::textfarbe(vergleich_, haupt.vergleich->warnung ? QColor(160, 0, 0)
                                                                 : palette().color(QPalette::WindowText));
    } else {
        vergleich_->setText(
            QStringLiteral("Mit beiden Ständen des Hauptwasserzählers vergleicht das Programm "
                           "ihn mit dem Verbrauch aller Wohnungen."));
        formular::textfarbe(vergleich_, palette().color(QPalette::WindowText));
    }
}

} // namespace bk
