// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "rechnungenfenster.hpp"

#include "darstellung.hpp"
#include "datei/belege.hpp"
#include "formular.hpp"
#include "modell/berechnung.hpp"
#include "modell/rechnungen.hpp"
#include "zugang.hpp"

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace bk {
namespace {

using formular::zeigen;

// Edits the invoices of one cost type in a fixed grid, with a workbook field behind each box. A
// reported change refreshes the box concerned and marks the window as out of date; a second
// subscription, called once the change is complete, then rebuilds shares, errors, receipts and sum
// from the workbook's evaluation. The window keeps no results of its own, so removing an invoice
// or ticking the box only writes to the workbook and leaves the display to that path. Columns are
// addressed by one index, shared by the field names, the titles and the boxes in zeilen_.
constexpr std::array<Name, 6> spaltennamen = {Name::rechnung_datum, Name::rechnung_aussteller,
                                              Name::rechnung_nr,    Name::rechnung_betrag,
                                              Name::rechnung_von,   Name::rechnung_bis};

// Must keep the order of spaltennamen. The "€" is not ASCII, so the titles are read with fromUtf8.
const char* const spaltentitel[] = {"Datum", "Aussteller", "Nummer", "Betrag €", "Zeitraum von", "bis"};

// The name comes from the evaluated model. `zeile` is used as an index without a check and must be
// an existing cost line.
QString kostenart(const Arbeitsmappe& mappe, int zeile) {
    return qtext(mappe.auswertung()->modell.haus.kosten[static_cast<std::size_t>(zeile)].bezeichnung);
}

} // namespace

Rechnungenfenster::Rechnungenfenster(Arbeitsmappe& mappe, int zeile, QWidget* eltern)
    : QWidget(eltern, Qt::Window), mappe_(mappe), zeile_(zeile) {
    fensterrollen_melden();
    setObjectName(QStringLiteral("Rechnungen(%1)").arg(zeile));
    auto* aussen = new QVBoxLayout(formular::rollflaeche(this));

    auto* erklaerung = new QLabel(QStringLiteral(
        "Je Rechnung: Datum, Aussteller, Nummer, Betrag und der Zeitraum, den sie abdeckt (leer: sie liegt "
        "im "
        "Abrechnungszeitraum). Der Betrag der Kostenart ist die Summe der Anteile im Zeitraum, tagesgenau; "
        "solange die Kostenart Rechnungen hat, ist ihr Betrag im Hauptfenster gesperrt. Der Beleg (PDF, PNG, "
        "JPEG) wird in den Ordner „<Datei> Belege“ neben der gespeicherten Abrechnung kopiert."));
    erklaerung->setWordWrap(true);
    aussen->addWidget(erklaerung);

    auto* rechnungen = new QGroupBox(QStringLiteral("Rechnungen"));
    rechnungen->setObjectName(QStringLiteral("Rechnungsliste"));
    auto* raster = new QGridLayout(rechnungen);
    for (std::size_t s = 0; s < spalten; ++s)
        raster->addWidget(new QLabel(QString::fromUtf8(spaltentitel[s])), 0, static_cast<int>(s) + 1);
    // Column 0 holds the row number, so the six fields take 1 to 6 and the share 7; receipt and
    // the two buttons follow in 8, 9 and 10.
    const int spalte_anteil = static_cast<int>(spalten) + 1;
    raster->addWidget(new QLabel(QStringLiteral("Anteil im Zeitraum €")), 0, spalte_anteil);
    raster->addWidget(new QLabel(QStringLiteral("Beleg")), 0, spalte_anteil + 1);
    for (int n = 0; n < anzahl_rechnungen; ++n) {
        const auto u = static_cast<std::size_t>(n);
        auto* nummer = new QLabel(QStringLiteral("%1.").arg(n + 1));
        raster->addWidget(nummer, n + 1, 0);
        for (std::size_t s = 0; s < spalten; ++s) {
            Feldbox* b = neue_box(feld2(spaltennamen[s], zeile, n));
            b->setAccessibleName(
                QStringLiteral("%1, Rechnung %2").arg(QString::fromUtf8(spaltentitel[s])).arg(n + 1));
            // Only the first box of a row becomes the buddy of its number.
            if (s == 0) nummer->setBuddy(b);
            zeilen_[u][s] = b;
            raster->addWidget(b, n + 1, static_cast<int>(s) + 1);
        }
        auto* a = new QLineEdit;
        a->setObjectName(QStringLiteral("anteil(%1)").arg(n));
        a->setReadOnly(true);
        a->setEnabled(false);
        formular::boxfarbe(a, farbwert(Feldfarbe::rot));
        a->setAccessibleName(QStringLiteral("Anteil im Zeitraum, Rechnung %1").arg(n + 1));
        a->setAccessibleDescription(QStringLiteral("berechnet"));
        anteile_[u] = a;
        raster->addWidget(a, n + 1, spalte_anteil);
        auto* beleg = new QLabel;
        beleg->setObjectName(QStringLiteral("beleg(%1)").arg(n));
        belege_[u] = beleg;
        raster->addWidget(beleg, n + 1, spalte_anteil + 1);
        auto* anhaengen = new QPushButton(QStringLiteral("Beleg …"));
        anhaengen->setObjectName(QStringLiteral("anhaengen(%1)").arg(n));
        anhaengen->setAccessibleName(QStringLiteral("Beleg anhängen, Rechnung %1").arg(n + 1));
        // n is captured by value, since the loop variable is gone when the button is pressed.
        connect(anhaengen, &QPushButton::clicked, this, [this, n] {
            const QString datei = QFileDialog::getOpenFileName(
                this, QStringLiteral("Beleg anhängen"), QString(),
                QStringLiteral("Belege (*.pdf *.png *.jpg *.jpeg *.PDF *.PNG *.JPG *.JPEG)"));
            // The file dialog returns an empty string when it is cancelled; the receipt then stays
            // as it is.
            if (!datei.isEmpty()) beleg_anhaengen(n, datei);
        });
        anhaengen_[u] = anhaengen;
        raster->addWidget(anhaengen, n + 1, spalte_anteil + 2);
        auto* weg = new QPushButton(QStringLiteral("Entfernen"));
        weg->setObjectName(QStringLiteral("entfernen(%1)").arg(n));
        weg->setAccessibleName(QStringLiteral("Rechnung %1 entfernen").arg(n + 1));
        connect(weg, &QPushButton::clicked, this, [this, n] { entfernen(n); });
        entfernen_[u] = weg;
        raster->addWidget(weg, n + 1, spalte_anteil + 3);
    }
    aussen->addWidget(rechnungen);

    summe_ = new QLabel;
    summe_->setObjectName(QStringLiteral("Summe"));
    summe_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont fett = summe_->font();
    fett.setBold(true);
    summe_->setFont(fett);
    aussen->addWidget(summe_);
    const FeldId haken{Name::belege_auffuehren, 0};
    auffuehren_ = new QCheckBox(QStringLiteral("Belege aufführen"));
    auffuehren_->setObjectName(QString::fromStdString(feld_text(haken)));
    auffuehren_->setToolTip(tooltip(haken));
    // clicked comes from the user alone. toggled would also fire on the setChecked() in
    // aktualisieren() and write the value straight back.
    connect(auffuehren_, &QCheckBox::clicked, this,
            [this, haken](bool an) { mappe_.schreiben(haken, an ? "1" : ""); });
    aussen->addWidget(auffuehren_);
    meldung_ = formular::meldungszeile();
    aussen->addWidget(meldung_);
    aussen->addStretch(1);

    resize(1100, 600);
    abonnement_ = mappe_.beobachten([this](FeldId f) { feld_geaendert(f); });
    // Rebuilding waits for this call because one action can change several fields. The flag is
    // cleared before the rebuild, so a change marked meanwhile is kept for the next call.
    abschluss_ = mappe_.nach_jeder_aenderung([this] {
        if (std::exchange(veraltet_, false)) aktualisieren();
    });
    aktualisieren();
}

// Null for fields of other cost lines, and also for an invoice field that has no column in the
// grid; callers must test the result.
Feldbox* Rechnungenfenster::box(FeldId f) const {
    if (!ist_rechnungsfeld(f.name) || erster_teil(f) != zeile_) return nullptr;
    const auto n = static_cast<std::size_t>(zweiter_teil(f));
    for (std::size_t s = 0; s < spalten; ++s) {
        if (spaltennamen[s] == f.name) return zeilen_[n][s];
    }
    return nullptr;
}

Feldbox* Rechnungenfenster::neue_box(FeldId f) {
    Feldbox* b = formular::feldbox(mappe_, f, f.name == Name::rechnung_aussteller ? 16 : 9);
    b->laengengrenze_setzen(laengengrenze(f));
    return b;
}

std::optional<QString> Rechnungenfenster::beleg_anhaengen(int n, const QString& datei) {
    // The bk:: is needed: inside the class the plain name finds this method and hides the free
    // function.
    const auto fehler = bk::beleg_anhaengen(mappe_, zeile_, n, std::filesystem::path(datei.toStdString()));
    // The error is both shown and returned, so a caller can tell failure from success; an empty
    // result means the receipt was attached.
    if (fehler) {
        meldung_->setText(qtext(*fehler));
        return qtext(*fehler);
    }
    return std::nullopt;
}

void Rechnungenfenster::entfernen(int n) {
    // Needs a name: an unnamed Stapel would be destroyed at the end of this line, before the first
    // write.
    const Arbeitsmappe::Stapel stapel(mappe_);
    // Steps through the enum from the date to the first name that is no invoice field, so the
    // invoice names must stand together there with rechnung_datum in front. Only row n is emptied;
    // the rows below do not move up.
    for (Name name = Name::rechnung_datum; ist_rechnungsfeld(name);
         name = static_cast<Name>(static_cast<int>(name) + 1))
        mappe_.schreiben(feld2(name, zeile_, n), "");
}

void Rechnungenfenster::feld_geaendert(FeldId f) {
    Feldbox* b = box(f);
    if (b) b->anzeigen();
    if (b || (ist_rechnungsfeld(f.name) && erster_teil(f) == zeile_) || f == daten(16) ||
        f == kostenzeilenbetrag(zeile_) || (zeile_ >= 2 && f == sonstige(zeile_ - 2)) ||
        f.name == Name::belege_auffuehren)
        veraltet_ = true;
}

void Rechnungenfenster::aktualisieren() {
    setWindowTitle(QStringLiteral("Rechnungen der Kostenart – ") + kostenart(mappe_, zeile_));
    // Has to stay in scope to the end, because h and k below refer into this evaluation.
    const auto stand = mappe_.auswertung();
    const Haus& h = stand->modell.haus;
    const Kostenzeile& k = h.kosten[static_cast<std::size_t>(zeile_)];
    QStringList fehler;
    for (int n = 0; n < anzahl_rechnungen; ++n) {
        const auto u = static_cast<std::size_t>(n);
        // Found by number, not by position, as the model need not have an entry for each row: with
        // only the first and third row filled, the second entry has nummer 2.
        const auto r = std::find_if(k.rechnungen.begin(), k.rechnungen.end(),
                                    [n](const Rechnung& x) { return x.nummer == n; });
        // Stays as constructed for a row without an invoice, which leaves its share and error
        // empty.
        Rechnungsanteil a;
        if (r != k.rechnungen.end()) a = rechnungsanteil(*r, h.zeitraum);
        zeigen(anteile_[u], a.anteil ? qtext(a.anteil->text(2)) : QString());
        if (!a.fehler.empty()) fehler << qtext(a.fehler);
        for (std::size_t s = 0; s < spalten; ++s) {
            Feldbox* b = zeilen_[u][s];
            // Only the fields the check blames are marked. The others are passed through as well,
            // with an empty error and their usual tool tip and colour, so a corrected box does not
            // keep its mark.
            const bool falsch =
                std::find(a.fehlerfelder.begin(), a.fehlerfelder.end(), b->feld()) != a.fehlerfelder.end();
            formular::fehler_zeigen(b, falsch ? qtext(a.fehler) : QString(), tooltip(b->feld()),
                                    farbwert(feldfarbe(b->feld())));
        }
        // The comparison with end() must come first; r may not be dereferenced for an empty row.
        const bool mit_beleg = r != k.rechnungen.end() && !r->beleg.empty();
        // The cell shows the bare file name, the tool tip the path as stored.
        belege_[u]->setText(mit_beleg ? qtext(std::filesystem::path(r->beleg).filename().string())
                                      : QStringLiteral("kein Beleg"));
        belege_[u]->setToolTip(mit_beleg ? qtext(r->beleg) : QString());
        entfernen_[u]->setEnabled(r != k.rechnungen.end());
    }
    // Replaces the whole line at each rebuild, including a message left by beleg_anhaengen();
    // without errors it becomes empty.
    meldung_->setText(fehler.join(QStringLiteral("\n")));
    auffuehren_->setChecked(h.belege_auffuehren);
    const Rechnungssumme s = rechnungssumme(k, h.zeitraum);
    // Asked first to tell two cases without a sum apart: no invoices, where the amount is typed in
    // the main window, and invoices of which one is wrong.
    if (!s.aus_rechnungen)
        summe_->setText(
            QStringLiteral("Keine Rechnungen: der Betrag der Kostenart wird im Hauptfenster getippt."));
    else if (!s.summe)
        summe_->setText(QStringLiteral("Summe im Zeitraum: nicht berechenbar (eine Rechnung ist falsch)"));
    else
        summe_->setText(
            QStringLiteral("Summe im Zeitraum: %1 € (Betrag der Kostenart)").arg(qtext(s.summe->text(2))));
}

} // namespace bk
