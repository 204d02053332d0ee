// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "umlagefenster.hpp"

#include "arbeitsmappe/heizabrechnung.hpp"
#include "darstellung.hpp"
#include "formular.hpp"
#include "modell/berechnung.hpp"
#include "modell/feldtabelle.hpp"
#include "modell/heizung.hpp"
#include "modell/schluessel.hpp"
#include "schluesselwahl.hpp"
#include "zugang.hpp"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace bk {
namespace {

using formular::zeigen;

// The table's columns.
namespace spalte {
// Shows how one cost line is split among the flats and lets the user edit its key and the figures
// behind it. Boxes and choices write workbook fields; the workbook's callbacks lead to
// feld_geaendert, which marks stale boxes, and to aktualisieren, which redraws. That method
// rebuilds the input boxes only when the key changed or gebaut_ok_ was cleared, then fills in the
// results of the workbook's evaluation, where the split itself is computed. These values are the
// grid columns of the flats' table.
enum Nummer : int { blatt, eingaben, zeit, figur, betrag };
}

// The text is the name a screen reader gives the box. The flats' boxes start with an empty one and
// get theirs in aktualisieren, where the sheet's name is known.
QLineEdit* ergebnisbox(const QString& name, const QString& beschriftung) {
    QLineEdit* box = formular::ergebnisbox(name, farbwert(Feldfarbe::rot), 0);
    box->setAccessibleName(beschriftung);
    return box;
}

// What the boxes of each flat mean, per key.
QString eingabenkopf(std::optional<Schluessel> s) {
    if (!s) return {};
    switch (*s) {
    case Schluessel::wohnflaeche:
        return QStringLiteral("Wohnfläche m²");
    case Schluessel::personen:
        return QStringLiteral("Personen, ab TT.MM.JJJJ dann");
    case Schluessel::verbrauch:
        return QStringLiteral("Verbrauch");
    case Schluessel::fester_anteil:
        return QStringLiteral("Fester Anteil");
    // These two keys take no figure per flat, so the column has no heading; eingaben_aufbauen
    // makes no boxes for them either.
    case Schluessel::wohneinheiten:
    case Schluessel::direkt:
        break;
    }
    return {};
}

} // namespace

// Builds the frame that stays the same for every line and key. The boxes that depend on the key
// first appear through zeile_waehlen(0) at the end, so all labels, rows and layouts they go into
// must exist by then.
Umlagefenster::Umlagefenster(Arbeitsmappe& mappe, QWidget* eltern)
    : QWidget(eltern, Qt::Window), mappe_(mappe) {
    fensterrollen_melden();
    setObjectName(QStringLiteral("Umlage"));
    setWindowTitle(QStringLiteral("Umlageschlüssel"));
    auto* aussen = new QVBoxLayout(formular::rollflaeche(this));

    // The line, its key and its amount.
    auto* kopf = new QGridLayout;
    zeilenwahl_ = new QComboBox;
    zeilenwahl_->setObjectName(QStringLiteral("kostenzeile"));
    zeilenwahl_->setAccessibleName(QStringLiteral("Kostenzeile"));
    // An entry's position equals its line number, which is why the index sent by `activated` can
    // go straight to zeile_waehlen.
    for (int z = 0; z < 16; ++z)
        zeilenwahl_->addItem(QString(), z);
    connect(zeilenwahl_, &QComboBox::activated, this, [this](int nummer) { zeile_waehlen(nummer); });
    auto* zeilenlabel = new QLabel(QStringLiteral("&Kostenzeile"));
    zeilenlabel->setBuddy(zeilenwahl_);
    kopf->addWidget(zeilenlabel, 0, 0);
    kopf->addWidget(zeilenwahl_, 0, 1);
    schluesselwahl_ = new Schluesselwahl(mappe_, zeile_);
    auto* schluessellabel = new QLabel(QStringLiteral("&Umlageschlüssel"));
    schluessellabel->setBuddy(schluesselwahl_);
    kopf->addWidget(schluessellabel, 0, 2);
    kopf->addWidget(schluesselwahl_, 0, 3);
    betrag_ = ergebnisbox(QStringLiteral("betrag"), QStringLiteral("Betrag der Kostenzeile €"));
    auto* betraglabel = new QLabel(QStringLiteral("Betrag €"));
    betraglabel->setBuddy(betrag_);
    kopf->addWidget(betraglabel, 0, 4);
    kopf->addWidget(betrag_, 0, 5);

    // What the key needs of the whole building: its consumption, the whole of the shares, the
    // sheet that bears the line.
    haus_beschriftung_ = new QLabel;
    kopf->addWidget(haus_beschriftung_, 1, 0, 1, 2);
    haus_platz_ = new QWidget;
    auto* haus = new QHBoxLayout(haus_platz_);
    haus->setContentsMargins(0, 0, 0, 0);
    direktwahl_ = new QComboBox;
    direktwahl_->setObjectName(QStringLiteral("direkt"));
    direktwahl_->setAccessibleName(QStringLiteral("Blatt, das die ganze Kostenzeile trägt"));
    direktwahl_->setToolTip(tooltip({Name::direkt, 0}));
    // zeile_ is read when the choice is made, so one connection serves every line. Choosing the
    // sheet that is already stored writes nothing.
    connect(direktwahl_, &QComboBox::activated, this, [this](int nummer) {
        const FeldId f{Name::direkt, zeile_};
        const std::string text = std::to_string(direktwahl_->itemData(nummer).toInt());
        if (mappe_.lesen(f) != text) mappe_.schreiben(f, text);
    });
    haus->addWidget(direktwahl_);
    kopf->addWidget(haus_platz_, 1, 2, 1, 2);
    kopf->setColumnStretch(6, 1);
    aussen->addLayout(kopf);

    hinweis_ = new QLabel;
    hinweis_->setObjectName(QStringLiteral("Hinweis"));
    hinweis_->setWordWrap(true);
    aussen->addWidget(hinweis_);

    // A row for each flat: its figure, typed here, and what the key gives it.
    auto* wohnungen = new QGroupBox(QStringLiteral("Wohnungen"));
    wohnungen->setObjectName(QStringLiteral("Wohnungen"));
    wohnungen->setToolTip(QStringLiteral("Ein Mieterblatt erscheint hier, sobald es einen Mieter, eine "
                                         "Wohnfläche oder eine Mietzeit hat."));
    raster_ = new QGridLayout(wohnungen);
    raster_->setVerticalSpacing(2);
    const QString titel[] = {QStringLiteral("Tab / Mieter"), QString(), QStringLiteral("Mietzeit"),
                             QStringLiteral("Schlüssel"), QStringLiteral("Anteil €")};
    for (int s = 0; s < 5; ++s) {
        auto* l = new QLabel(titel[s]);
        QFont fett = l->font();
        fett.setBold(true);
        l->setFont(fett);
        raster_->addWidget(l, 0, s, s >= spalte::figur ? Qt::AlignRight : Qt::AlignLeft);
        // kopf_ keeps the two headings that depend on the key, [0] over the input boxes and [1]
        // over the figure; eingaben_aufbauen rewrites both.
        if (s == spalte::eingaben) kopf_[0] = l;
        if (s == spalte::figur) kopf_[1] = l;
    }
    // Every sheet gets its row here, used or not; aktualisieren later shows or hides it. Grid row
    // 0 holds the headings, so sheet k stands in row k + 1.
    for (int k = 0; k <= letzter_tab; ++k) {
        Reihe& r = reihen_[static_cast<std::size_t>(k)];
        r.name = new QLabel;
        r.eingaben = new QWidget;
        auto* e = new QHBoxLayout(r.eingaben);
        e->setContentsMargins(0, 0, 0, 0);
        r.zeit = new QLabel;
        const QString nummer = QString::number(k);
        r.figur = ergebnisbox(QStringLiteral("figur(%1)").arg(nummer), QString());
        r.betrag = ergebnisbox(QStringLiteral("anteil(%1)").arg(nummer), QString());
        r.figur->setMinimumWidth(formular::breite_fuer(r.figur, 11));
        r.betrag->setMinimumWidth(formular::breite_fuer(r.betrag, 9));
        raster_->addWidget(r.name, k + 1, spalte::blatt);
        raster_->addWidget(r.eingaben, k + 1, spalte::eingaben);
        raster_->addWidget(r.zeit, k + 1, spalte::zeit);
        raster_->addWidget(r.figur, k + 1, spalte::figur);
        raster_->addWidget(r.betrag, k + 1, spalte::betrag);
    }
    raster_->setColumnStretch(spalte::blatt, 1);
    // The rows stand together at the top, however few flats there are.
    raster_->setRowStretch(anzahl_blaetter + 1, 1);
    aussen->addWidget(wohnungen, 1);

    auto* ergebnis = new QGroupBox(QStringLiteral("Ergebnis"));
    ergebnis->setObjectName(QStringLiteral("Ergebnis"));
    auto* e = new QGridLayout(ergebnis);
    summe_ = ergebnisbox(QStringLiteral("summe"), QStringLiteral("Summe des Schlüssels"));
    vermieter_figur_ = ergebnisbox(QStringLiteral("vermieter_figur"), QStringLiteral("davon Vermieter"));
    vermieter_ = ergebnisbox(QStringLiteral("vermieter"), QStringLiteral("Vermieter trägt €"));
    const std::pair<QLineEdit*, const char*> ergebnisse[] = {{summe_, "Summe des Schlüssels"},
                                                             {vermieter_figur_, "davon Vermieter"},
                                                             {vermieter_, "Vermieter trägt €"}};
    // `s` counts grid columns, two for each result: labels in 0, 2 and 4, boxes in 1, 3 and 5. The
    // check line and the message below therefore span six columns.
    int s = 0;
    for (const auto& [box, text] : ergebnisse) {
        auto* l = new QLabel(QString::fromUtf8(text));
        l->setBuddy(box);
        box->setMinimumWidth(formular::breite_fuer(box, 16));
        e->addWidget(l, 0, s++);
        e->addWidget(box, 0, s++);
    }
    vermieter_->setToolTip(QStringLiteral("Was kein Mieter trägt: die leeren Tage der Wohnungen, der "
                                          "Verbrauch, den keine Wohnung gemessen hat, die Anteile leerer "
                                          "Wohnungen"));
    pruefzeile_ = new QLabel;
    pruefzeile_->setObjectName(QStringLiteral("Pruefzeile"));
    pruefzeile_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont fett = pruefzeile_->font();
    fett.setBold(true);
    pruefzeile_->setFont(fett);
    pruefzeile_->setMinimumHeight(pruefzeile_->fontMetrics().lineSpacing());
    e->addWidget(pruefzeile_, 1, 0, 1, 6);
    meldung_ = formular::meldungszeile();
    // The window keeps its layout whether the check line or a message of two lines stands there.
    meldung_->setMinimumHeight(meldung_->fontMetrics().lineSpacing() * 2);
    e->addWidget(meldung_, 2, 0, 1, 6);
    aussen->addWidget(ergebnis);

    resize(900, 600);
    // The first callback is told the field and only refreshes or marks what belongs to it. The
    // redraw is left to the second.
    abonnement_ = mappe_.beobachten([this](FeldId f) { feld_geaendert(f); });
    abschluss_ = mappe_.nach_jeder_aenderung([this] { aktualisieren(); });
    // The line entries were added without text, and apart from this call they are named only when
    // a caption changes.
    zeilen_benennen();
    zeile_waehlen(0);
}

void Umlagefenster::zeile_waehlen(int zeile) {
    zeile_ = zeile;
    // Setting the index in code does not send `activated`, so this does not call itself again.
    zeilenwahl_->setCurrentIndex(zeile);
    schluesselwahl_->zeile_setzen(zeile);
    schluesselwahl_->benennen(kostenzeilenname(mappe_, zeile));
    // Needed even if both lines have the same key: the boxes are bound to fields of the line shown
    // before, and comparing the keys alone would keep them.
    gebaut_ok_ = false;
    aktualisieren();
}

// Searches only the boxes built at the moment. A field of another line, or one the present key
// does not use, gives null.
Feldbox* Umlagefenster::box(FeldId f) const {
    for (Feldbox* b : boxen_) {
        if (b->feld() == f) return b;
    }
    return nullptr;
}

// `k` is used as an index without a check, so it must lie between 0 and letzter_tab.
QString Umlagefenster::anteil(int k) const {
    return reihen_[static_cast<std::size_t>(k)].betrag->text();
}

QString Umlagefenster::figur(int k) const {
    return reihen_[static_cast<std::size_t>(k)].figur->text();
}

bool Umlagefenster::zeigt_blatt(int k) const {
    // isVisibleTo tells whether the row would show together with the window, so the answer also
    // holds while the window itself is not shown.
    return reihen_[static_cast<std::size_t>(k)].name->isVisibleTo(this);
}

Feldbox* Umlagefenster::neue_box(FeldId f, const QString& name) {
    // A field without a length limit, that is 0 or less, is made with 7 instead; the limit itself
    // is passed on unchanged in the next line.
    Feldbox* b = formular::feldbox(mappe_, f, laengengrenze(f) > 0 ? laengengrenze(f) : 7);
    b->laengengrenze_setzen(laengengrenze(f));
    b->setAccessibleName(name);
    // Minimum and maximum width are made equal, so the layout cannot stretch the box.
    b->setMaximumWidth(b->minimumWidth());
    // The caller places the box in a layout. This list serves box(), the tab order and the
    // deletion at the next rebuild.
    boxen_.push_back(b);
    return b;
}

// Replaces every box that depends on the key. It records the key and sets gebaut_ok_, the two
// things aktualisieren tests, so that ordinary changes do not come here and a box is not deleted
// while someone types in it.
void Umlagefenster::eingaben_aufbauen() {
    const auto s = schluessel_lesen(mappe_.lesen({Name::schluessel, zeile_}));
    gebaut_ = s;
    gebaut_ok_ = true;
    // The boxes of the key before go; their fields stay as they are.
    for (Feldbox* b : boxen_)
        delete b;
    // List and pointer must be cleared together with the deletion, since box() and tabfolge_setzen
    // would otherwise reach deleted boxes. Qt takes a deleted widget out of its layout by itself.
    boxen_.clear();
    haus_box_ = nullptr;
    const QString zeilenname = kostenzeilenname(mappe_, zeile_);

    std::optional<FeldId> haus;
    if (s == Schluessel::verbrauch) haus = FeldId{Name::verbrauch_gesamt, zeile_};
    if (s == Schluessel::fester_anteil) haus = FeldId{Name::festanteil_gesamt, zeile_};
    haus_beschriftung_->setText(s == Schluessel::verbrauch ? QStringLiteral("Verbrauch des ganzen Hauses")
                                : s == Schluessel::fester_anteil ? QStringLiteral("Summe der festen Anteile")
                                : s == Schluessel::direkt        ? QStringLiteral("Die ganze Zeile trägt")
                                                                 : QString());
    // Only consumption and fixed shares need a figure of the whole building. With „Direkt“ the
    // choice of a sheet stands in the same place, and for the other keys the label is empty and
    // hidden.
    if (haus) {
        haus_box_ = neue_box(*haus, haus_beschriftung_->text() + QStringLiteral(", ") + zeilenname);
        haus_platz_->layout()->addWidget(haus_box_);
        haus_beschriftung_->setBuddy(haus_box_);
    } else {
        haus_beschriftung_->setBuddy(direktwahl_);
    }
    direktwahl_->setVisible(s == Schluessel::direkt);
    haus_beschriftung_->setVisible(!haus_beschriftung_->text().isEmpty());
    kopf_[0]->setText(eingabenkopf(s));
    // This heading is also part of the accessible names set in aktualisieren, so the rebuild has
    // to come before them.
    kopf_[1]->setText(s ? qtext(schluessel_einheit(*s)) : QStringLiteral("Schlüssel"));

    for (int k = 0; k <= letzter_tab; ++k) {
        Reihe& r = reihen_[static_cast<std::size_t>(k)];
        const QString blatt = qtext(blattname(mappe_, k));
        // Persons need three boxes per flat, the other keys one or none. Fields made by feld2
        // belong to a line and a sheet, the others to the sheet alone: a number of persons typed
        // here counts for every line split by persons, a consumption only for this line.
        std::vector<std::pair<FeldId, QString>> felder;
        if (s == Schluessel::personen) {
            felder = {{{Name::personen, k}, QStringLiteral("Personen")},
                      {{Name::personen_ab, k}, QStringLiteral("Personen ändern sich ab")},
                      {{Name::personen_neu, k}, feldbeschriftung({Name::personen_neu, k})}};
        } else if (s == Schluessel::verbrauch) {
            felder = {{feld2(Name::verbrauch, zeile_, k), QStringLiteral("Verbrauch")}};
        } else if (s == Schluessel::fester_anteil) {
            felder = {{feld2(Name::festanteil, zeile_, k), QStringLiteral("Fester Anteil")}};
        } else if (s == Schluessel::wohnflaeche) {
            felder = {{{Name::wf1, k}, QStringLiteral("Wohnfläche m²")}};
        }
        for (const auto& [f, name] : felder)
            r.eingaben->layout()->addWidget(neue_box(f, name + QStringLiteral(", ") + blatt));
    }
    // New widgets join the end of the window's tab order, so it has to be set again after each
    // rebuild.
    tabfolge_setzen();
}

// Tab goes down the window as it is read: the line, its key, the building's figure, then the
// flats row by row.
void Umlagefenster::tabfolge_setzen() {
    std::vector<QWidget*> folge{zeilenwahl_, schluesselwahl_};
    // The building's box is also in boxen_, hence the test in the loop below that keeps it from
    // being added twice.
    if (haus_box_) folge.push_back(haus_box_);
    // Stays in the chain even when hidden, as Tab passes over hidden widgets.
    folge.push_back(direktwahl_);
    for (Feldbox* b : boxen_) {
        if (b != haus_box_) folge.push_back(b);
    }
    // Each call places one widget right after the one before, so the pairs must be set from front
    // to back.
    for (std::size_t n = 1; n < folge.size(); ++n)
        setTabOrder(folge[n - 1], folge[n]);
}

void Umlagefenster::zeilen_benennen() {
    for (int z = 0; z < zeilenwahl_->count(); ++z)
        zeilenwahl_->setItemText(z, QStringLiteral("%1: %2").arg(z + 1).arg(kostenzeilenname(mappe_, z)));
    // The key choice is read out with the line's caption in its name and has to follow a new
    // caption too.
    schluesselwahl_->benennen(kostenzeilenname(mappe_, zeile_));
}

void Umlagefenster::direkt_fuellen() {
    const QSignalBlocker still(direktwahl_);
    // The entries are made on the first call only. Later calls rename them in place, and the item
    // data stays the sheet number that the choice writes.
    if (direktwahl_->count() != anzahl_blaetter) {
        direktwahl_->clear();
        for (int k = 0; k <= letzter_tab; ++k)
            direktwahl_->addItem(QString(), k);
    }
    for (int k = 0; k <= letzter_tab; ++k)
        direktwahl_->setItemText(k, qtext(blattname(mappe_, k)));
    // If direktes_blatt gives no sheet, the index -1 shows no choice.
    direktwahl_->setCurrentIndex(direktes_blatt(mappe_.lesen({Name::direkt, zeile_})).value_or(-1));
}

// Runs for every changed field, also for those without a box here. Clearing the flag builds
// nothing yet; aktualisieren does that, so several changed names can share one rebuild.
void Umlagefenster::feld_geaendert(FeldId f) {
    if (Feldbox* b = box(f)) b->anzeigen();
    if (f.name == Name::sonstige) zeilen_benennen();
    // The boxes are named after their sheet and line: a new name builds them anew.
    if (f.name == Name::sonstige || f.name == Name::mieter1) gebaut_ok_ = false;
}

void Umlagefenster::aktualisieren() {
    const auto schluessel = schluessel_lesen(mappe_.lesen({Name::schluessel, zeile_}));
    // Both tests are needed: the key comparison notices a new key, the flag a new line or a new
    // name under the same key.
    if (!gebaut_ok_ || gebaut_ != schluessel) eingaben_aufbauen();
    direkt_fuellen();
    zeigen(betrag_, qtext(mappe_.lesen(kostenzeilenbetrag(zeile_))));

    // Has to stay in scope to the end of the method, because `s` points into its result.
    const auto stand = mappe_.auswertung();
    // Stays null when the evaluation has no entry for this line. The code below then leaves the
    // results empty, and the hint gives the reason.
    const Schluesselzeile* s = nullptr;
    for (const Schluesselzeile& z : stand->ergebnis.schluessel) {
        if (z.zeile == zeile_) s = &z;
    }
    for (int k = 0; k <= letzter_tab; ++k) {
        Reihe& r = reihen_[static_cast<std::size_t>(k)];
        // The conditional yields a copy of the optional, whose life the reference extends, so
        // `teil` is valid with and without an entry for the line.
        const auto& teil = s ? s->blaetter[static_cast<std::size_t>(k)] : std::nullopt;
        const Mietverhaeltnis& m = stand->modell.blaetter[static_cast<std::size_t>(k)];
        // One sign of use is enough. A sheet with just a tenant's name shows its row although it
        // has no share yet, so that its figure can be typed in; a blank sheet stays hidden.
        const bool zeigen_ =
            teil || hat_wohnung(m) || !m.name.empty() || !m.einzug.empty() || !m.personen.leer();
        const QString blatt = qtext(blattname(m));
        r.name->setText(blatt);
        // The figure the line is split by, named apart from the box it is computed from
        // ("Verbrauch" is both).
        r.figur->setAccessibleName(QStringLiteral("Umlagegröße ") + kopf_[1]->text() + QStringLiteral(", ") +
                                   blatt);
        r.betrag->setAccessibleName(QStringLiteral("Anteil €, ") + blatt);
        for (QWidget* w : {static_cast<QWidget*>(r.name), r.eingaben, static_cast<QWidget*>(r.zeit),
                           static_cast<QWidget*>(r.figur), static_cast<QWidget*>(r.betrag)})
            w->setVisible(zeigen_);
        r.zeit->setText(teil ? qtext(teil->zeit) : QString());
        zeigen(r.figur, teil ? qtext(teil->figur.kurz()) : QString());
        // A split line gives a flat without a part of it 0,00 €, as "Direkt" does every other flat.
        const bool geteilt = s && s->fehler.empty();
        // If the line is split between sheets 0 and 1, sheet 2 shows 0,00. Without an entry, or
        // with an error, the boxes stay empty, so that no zero looks like a result.
        zeigen(r.betrag, geteilt ? qtext((teil ? teil->betrag : Betrag()).text(2)) : QString());
    }

    QString hinweis;
    // The order of the cases matters: the key may be read only after the first test, and living
    // area comes before the missing entry so that such a line gets its own hint.
    if (!schluessel) {
        hinweis = QStringLiteral("„%1“ ist kein Umlageschlüssel; bitte einen wählen.")
                      .arg(qtext(mappe_.lesen({Name::schluessel, zeile_})));
    } else if (*schluessel == Schluessel::wohnflaeche) {
        hinweis = QStringLiteral("Diese Kostenzeile wird nach Wohnfläche umgelegt: Sie geht in den Anteil "
                                 "pro Monat der Mieterblätter ein.");
    } else if (!s) {
        hinweis = QStringLiteral("Die Kostenzeile hat keinen Betrag.");
    }
    hinweis_->setText(hinweis);
    hinweis_->setVisible(!hinweis.isEmpty());

    // Leaves early without a result. The sums are emptied first, or those of the line shown before
    // would remain. With an error its text appears; without an entry the message is empty too.
    if (!s || !s->fehler.empty()) {
        zeigen(summe_, QString());
        zeigen(vermieter_figur_, QString());
        zeigen(vermieter_, QString());
        pruefzeile_->clear();
        meldung_->setText(s ? qtext(s->fehler) : QString());
        return;
    }
    meldung_->clear();
    // Sum and landlord's figure are in the key's unit, which is why it is appended to both; the
    // landlord's amount below is in euros.
    const QString einheit = qtext(schluessel_einheit(s->schluessel));
    zeigen(summe_, qtext(s->figur_gesamt.kurz()) + QLatin1Char(' ') + einheit);
    zeigen(vermieter_figur_, qtext(s->vermieter.figur.kurz()) + QLatin1Char(' ') + einheit);
    zeigen(vermieter_, qtext(s->vermieter.betrag.text(2)));
    // Shows three amounts of the evaluation side by side, each with two decimals; nothing is added
    // up or compared here.
    pruefzeile_->setText(
        QStringLiteral("Mieter %1 € + Vermieter %2 € = Betrag %3 €")
            .arg(qtext(s->mieter().text(2)), qtext(s->vermieter.betrag.text(2)), qtext(s->betrag.text(2))));
}

} // namespace bk
