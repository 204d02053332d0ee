// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "pruefdialog.hpp"

#include "darstellung.hpp"
#include "formular.hpp"
#include "modell/feldtabelle.hpp"
#include "zugang.hpp"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace bk {
namespace {

// Runs the settlement check and shows its findings together with the proposed prepayments, both
// rebuilt from the workbook at each run. A change in the workbook queues one run in the event
// loop, so a burst of changes costs a single check. A finding's row carries in column 0 what
// choosing it opens: a field's name and index, a mark for the landlord's details, or nothing for
// the building's address; gewaehlt() reads this back and emits the matching signal. The proposals
// of the last run stay in vorschlagsdaten_, and uebernehmen() writes those after asking.
constexpr int rolle_name = Qt::UserRole;
constexpr int rolle_index = Qt::UserRole + 1;
// gewaehlt() tests whether this role is set, not its value, so storing false would still open the
// landlord's details.
constexpr int rolle_vermieter = Qt::UserRole + 2;

// "Heizungsrechnung € (Heike Sonnenberg)": the field as the window names it, with its sheet.
QString feld_und_blatt(const Arbeitsmappe& mappe, FeldId f) {
    QString text = qtext(beschriftung(f));
    // The cost type's own description is added in brackets only if it is filled in; an empty one
    // would leave "()" behind the name.
    if (const auto k = kostenart(f); k && !mappe.lesen(sonstige(*k)).empty())
        text += QStringLiteral(" (%1)").arg(qtext(mappe.lesen(sonstige(*k))));
    if (ist_blattfeld(f.name)) text += QStringLiteral(" – %1").arg(qtext(mappe.tab_titel(f.index)));
    // A meter field packs two numbers into its index; the integer division keeps the first, the
    // sheet, and drops the rest. A plain sheet field has the sheet itself as index.
    if (ist_zaehlerfeld(f.name))
        text += QStringLiteral(" – %1").arg(qtext(mappe.tab_titel(f.index / zweiter_index)));
    return text;
}

// Only 1 takes the singular, so zero reads "0 Warnungen".
QString anzahl(qsizetype n, const QString& eins, const QString& mehr) {
    return QStringLiteral("%1 %2").arg(n).arg(n == 1 ? eins : mehr);
}

} // namespace

// The window has no parent, so whoever creates it must also delete it, and workbook and dialogs,
// held by reference, must outlive it. Calendar and address function are called unchecked and must
// be set; `vermieter` may be empty.
Pruefdialog::Pruefdialog(Arbeitsmappe& mappe, Dialoge& dialoge, Kalender kalender,
                         std::function<std::string()> objektadresse, std::function<Vermieter()> vermieter)
    : QWidget(nullptr, Qt::Window), mappe_(mappe), dialoge_(dialoge), kalender_(std::move(kalender)),
      objektadresse_(std::move(objektadresse)), vermieter_(std::move(vermieter)) {
    fensterrollen_melden();
    setObjectName(QStringLiteral("Pruefung"));
    setWindowTitle(QStringLiteral("Abrechnung prüfen"));
    resize(980, 620);

    auto* spalte = new QVBoxLayout(formular::rollflaeche(this));
    zusammenfassung_ = new QLabel;
    zusammenfassung_->setObjectName(QStringLiteral("Zusammenfassung"));
    zusammenfassung_->setWordWrap(true);
    spalte->addWidget(zusammenfassung_);

    befunde_ = new QTreeWidget;
    befunde_->setObjectName(QStringLiteral("Befunde"));
    befunde_->setHeaderLabels({QStringLiteral("Schwere"), QStringLiteral("Feld"), QStringLiteral("Befund")});
    befunde_->setRootIsDecorated(false);
    befunde_->setWordWrap(true);
    // Wrapped findings make rows of different height; uniform heights would give all rows that of
    // the first.
    befunde_->setUniformRowHeights(false);
    befunde_->setAlternatingRowColors(true);
    befunde_->header()->setStretchLastSection(true);
    befunde_->setColumnWidth(0, 100);
    befunde_->setColumnWidth(1, 260);
    befunde_->setAccessibleName(QStringLiteral("Befunde; Doppelklick zeigt das Feld"));
    befunde_->setToolTip(QStringLiteral("Doppelklick zeigt das Feld im Hauptfenster"));
    // Activation covers the keyboard as well: Enter on a row does the same as the double-click.
    connect(befunde_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* z, int) { gewaehlt(z); });
    spalte->addWidget(befunde_, 3);
    befundtext_ = new QLabel;
    befundtext_->setObjectName(QStringLiteral("Befundtext"));
    befundtext_->setWordWrap(true);
    // The text can contain descriptions typed by the user; without this a "<b>" in one would be
    // taken as markup.
    befundtext_->setTextFormat(Qt::PlainText);
    befundtext_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    befundtext_->setMinimumHeight(befundtext_->fontMetrics().lineSpacing() * 3);
    befundtext_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    befundtext_->setFrameShape(QFrame::StyledPanel);
    // z is null when no row is current, and the text is then emptied. Connected before the first
    // pruefen(), whose choice of the first row fills the label.
    connect(befunde_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* z, QTreeWidgetItem*) {
        befundtext_->setText(z ? z->text(1) + QStringLiteral(": ") + z->text(2) : QString());
    });
    spalte->addWidget(befundtext_);

    auto* titel = new QLabel(QStringLiteral(
        "Neue monatliche Vorauszahlungen (§ 560 Abs. 4 BGB): die Kosten dieses Jahres geteilt durch die "
        "Mietmonate, auf volle Euro aufgerundet. Sie gelten für die nächste Abrechnung."));
    titel->setWordWrap(true);
    spalte->addWidget(titel);
    // The six columns are filled by position in pruefen(); titles here and the cell list there
    // must keep the same order.
    vorschlaege_ = new QTableWidget(0, 6);
    vorschlaege_->setObjectName(QStringLiteral("Vorschlaege"));
    vorschlaege_->setHorizontalHeaderLabels(
        {QStringLiteral("Mieterblatt"), QStringLiteral("Monate"), QStringLiteral("Wohnumlagen bisher"),
         QStringLiteral("Wohnumlagen neu"), QStringLiteral("Heizung bisher"), QStringLiteral("Heizung neu")});
    vorschlaege_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vorschlaege_->verticalHeader()->hide();
    vorschlaege_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    vorschlaege_->setAccessibleName(QStringLiteral("Vorgeschlagene Vorauszahlungen"));
    // The button in the corner between the headers selects all rows.
    if (auto* ecke = vorschlaege_->findChild<QAbstractButton*>())
        ecke->setAccessibleName(QStringLiteral("Alle Zeilen auswählen"));
    spalte->addWidget(vorschlaege_, 2);

    auto* knoepfe = new QHBoxLayout;
    uebernehmen_ = new QPushButton(QStringLiteral("Übernehmen"));
    uebernehmen_->setObjectName(QStringLiteral("Uebernehmen"));
    uebernehmen_->setToolTip(QStringLiteral("Schreibt die neuen Vorauszahlungen in die Mieterblätter"));
    auto* erneut = new QPushButton(QStringLiteral("Erneut prüfen"));
    erneut->setObjectName(QStringLiteral("Erneut"));
    auto* schliessen = new QPushButton(QStringLiteral("Schließen"));
    schliessen->setObjectName(QStringLiteral("Schliessen"));
    knoepfe->addWidget(uebernehmen_);
    knoepfe->addStretch();
    knoepfe->addWidget(erneut);
    knoepfe->addWidget(schliessen);
    spalte->addLayout(knoepfe);
    connect(uebernehmen_, &QPushButton::clicked, this, &Pruefdialog::uebernehmen);
    connect(erneut, &QPushButton::clicked, this, &Pruefdialog::pruefen);
    connect(schliessen, &QPushButton::clicked, this, &QWidget::hide);

    // abonnement_ is the last member, so it is destroyed first, before the flag and lists its
    // callback leads to.
    abonnement_ = mappe_.beobachten([this](FeldId) { spaeter_pruefen(); });
    pruefen();
}

// A load or a typed key changes many fields in a row; the list follows once they are done.
void Pruefdialog::spaeter_pruefen() {
    // Of three changes in a row the first sets the flag and queues the run, the other two return
    // here.
    if (vorgemerkt_) return;
    vorgemerkt_ = true;
    // Queued, so the check starts only when control is back in the event loop. Qt drops the call
    // if the window is destroyed before that.
    QMetaObject::invokeMethod(this, &Pruefdialog::pruefen, Qt::QueuedConnection);
}

void Pruefdialog::pruefen() {
    // Cleared before the work, so a change that comes in during the check queues another run
    // instead of being lost.
    vorgemerkt_ = false;
    // Read once, so the check and the summary line name the same day even if midnight passes in
    // between.
    const auto heute = kalender_();
    // Keeps the landlord's details alive while the check uses a pointer to them. Without a
    // function for them the check gets a null pointer.
    const std::optional<Vermieter> vermieter = vermieter_ ? std::optional(vermieter_()) : std::nullopt;
    const std::vector<Befund> befunde =
        abrechnung_pruefen(mappe_, heute, objektadresse_(), vermieter ? &*vermieter : nullptr);
    befunde_->clear();
    // Indexed by the number behind Schwere: the summary below reads 0 as errors, 1 as warnings and
    // 2 as hints. Reordering the enum would swap the counts, and a value above 2 would index past
    // the array.
    qsizetype zahl[3] = {};
    for (const Befund& b : befunde) {
        ++zahl[static_cast<int>(b.schwere)];
        QStringList felder;
        for (const FeldId f : b.felder)
            felder << feld_und_blatt(mappe_, f);
        // A setting is no field of the settlement: the menu item that sets it stands instead.
        if (felder.isEmpty())
            felder << (b.einstellung.empty() ? QStringLiteral("Objekt festlegen ...") : qtext(b.einstellung));
        // The column has room for the first field only; the tool tip lists them all, one per line.
        auto* zeile =
            new QTreeWidgetItem(befunde_, {qtext(schwere_text(b.schwere)), felder.first(), qtext(b.text)});
        const QStyle::StandardPixmap bild = b.schwere == Schwere::fehler ? QStyle::SP_MessageBoxCritical
                                            : b.schwere == Schwere::warnung
                                                ? QStyle::SP_MessageBoxWarning
                                                : QStyle::SP_MessageBoxInformation;
        zeile->setIcon(0, style()->standardIcon(bild));
        zeile->setToolTip(1, felder.join(QStringLiteral("\n")));
        zeile->setToolTip(2, qtext(b.text));
        // Double-clicking leads to the first field. A finding with neither field nor setting gets
        // no role at all, which is how gewaehlt() recognises the building's address.
        if (!b.felder.empty()) {
            zeile->setData(0, rolle_name, static_cast<int>(b.felder.front().name));
            zeile->setData(0, rolle_index, b.felder.front().index);
        } else if (!b.einstellung.empty()) {
            zeile->setData(0, rolle_vermieter, true);
        }
    }
    zusammenfassung_->setText(
        QStringLiteral("Geprüft für den %1: %2, %3, %4. Doppelklick auf einen Befund zeigt das Feld.")
            .arg(qtext(datum_text(heute)),
                 anzahl(zahl[0], QStringLiteral("Fehler"), QStringLiteral("Fehler")),
                 anzahl(zahl[1], QStringLiteral("Warnung"), QStringLiteral("Warnungen")),
                 anzahl(zahl[2], QStringLiteral("Hinweis"), QStringLiteral("Hinweise"))));

    vorschlagsdaten_ = vorauszahlungen_vorschlagen(mappe_);
    // Surplus rows are dropped here and setItem() deletes the cell it replaces, so the table needs
    // no clearing first.
    vorschlaege_->setRowCount(static_cast<int>(vorschlagsdaten_.size()));
    int r = 0;
    for (const Vorauszahlungsvorschlag& v : vorschlagsdaten_) {
        const QString euro = QStringLiteral(" €");
        const QStringList spalten = {
            qtext(mappe_.tab_titel(v.blatt)),
            qtext(v.monate),
            qtext(mappe_.lesen({Name::voraus, v.blatt})) + euro,
            qtext(v.wohnumlagen) + euro,
            qtext(mappe_.lesen({Name::MVheiz, v.blatt})) + euro,
            qtext(v.heizung) + euro,
        };
        for (int s = 0; s < spalten.size(); ++s) {
            auto* zelle = new QTableWidgetItem(spalten[s]);
            if (s > 0) zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            vorschlaege_->setItem(r, s, zelle);
        }
        // Shows the division behind the proposal: 1230 € ÷ 12 Monate is 102.50, which rounded up
        // to full euros, as the text above the table says, gives 103.
        vorschlaege_->item(r, 3)->setToolTip(
            QStringLiteral("%1 € ÷ %2 Monate").arg(qtext(v.kosten_wohnumlagen)).arg(qtext(v.monate)));
        vorschlaege_->item(r, 5)->setToolTip(
            QStringLiteral("%1 € ÷ %2 Monate").arg(qtext(v.kosten_heizung)).arg(qtext(v.monate)));
        ++r;
    }
    uebernehmen_->setEnabled(!vorschlagsdaten_.empty());
    // Also fills the full text below through currentItemChanged. Since the rows are new at each
    // run, the selection returns to the top after a change in the workbook.
    if (befunde_->topLevelItemCount() > 0) befunde_->setCurrentItem(befunde_->topLevelItem(0));
}

void Pruefdialog::uebernehmen() {
    // The button is disabled without proposals, but the method is public and can be called without
    // it.
    if (vorschlagsdaten_.empty()) return;
    const auto antwort = dialoge_.meldung(
        this,
        QStringLiteral(
            "Die neuen Vorauszahlungen in „Monatliche Vorauszahlung Wohnumlagen“ und „Monatliche "
            "Vorauszahlung Heizung“ von %1 eintragen?\n\nSie gelten für die nächste Abrechnung: "
            "speichern Sie diese Abrechnung vorher und die geänderte unter einem neuen Namen, sonst "
            "stimmen die Rechnungen dieses Jahres nicht mehr.")
            .arg(anzahl(static_cast<qsizetype>(vorschlagsdaten_.size()), QStringLiteral("Mieterblatt"),
                        QStringLiteral("Mieterblättern"))),
        QStringLiteral("Vorauszahlungen übernehmen"), Dialoge::Symbol::frage, Dialoge::Knoepfe::ja_nein);
    if (antwort != Dialoge::Antwort::ja) return;
    // The proposals were made from this year's costs; applying them changes no cost.
    const std::vector<Vorauszahlungsvorschlag> vorschlaege = vorschlagsdaten_;
    // Runs over the copy because pruefen() replaces vorschlagsdaten_; a check started during the
    // writes would otherwise pull the vector out from under the loop.
    for (const Vorauszahlungsvorschlag& v : vorschlaege)
        vorschlag_uebernehmen(mappe_, v);
    // Checks at once, so the columns "bisher" show the new amounts without waiting for the queued
    // run.
    pruefen();
}

void Pruefdialog::gewaehlt(QTreeWidgetItem* zeile) {
    if (!zeile) return;
    // Has to come before the test for a field: a landlord's row has no rolle_name either and would
    // be taken for the address.
    if (zeile->data(0, rolle_vermieter).isValid()) {
        emit vermieter_gewaehlt();
        return;
    }
    if (!zeile->data(0, rolle_name).isValid()) {
        emit objekt_gewaehlt();
        return;
    }
    emit feld_gewaehlt(
        {static_cast<Name>(zeile->data(0, rolle_name).toInt()), zeile->data(0, rolle_index).toInt()});
}

} // namespace bk
