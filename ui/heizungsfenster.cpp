// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "heizungsfenster.hpp"

#include "darstellung.hpp"
#include "formular.hpp"
#include "zahlen/dezimal.hpp"
#include "zugang.hpp"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <utility>

namespace bk {
namespace {

using formular::zeigen;

using enum Heizangabe;

// Turns a Heizangabe into its slot in `boxen_` and `haken_`. Both arrays are indexed by the
// enumerator's value, and `feld_geaendert` and `haken_zeigen` convert between the two in the same
// way, so these places have to agree.
std::size_t nummer(Heizangabe a) {
    return static_cast<std::size_t>(a);
}

// One result box of the "Ergebnis" group: `name` becomes the box's object name, `beschriftung` its
// caption and accessible name. The captions hold characters such as € and ², so they are read as
// UTF-8.
struct Ergebnisart {
    const char* name;
    const char* beschriftung;
};
// The order is fixed in three places: constants such as `kg_je_m2` and `vermieter` index it,
// `werte` in `aktualisieren` lists the values in the same sequence, and the position sets the
// place in the grid. A new entry has to go into all of them at the same position.
constexpr Ergebnisart ergebnisarten[] = {
    {"kg_je_m2", "CO2 kg/m²·a"},
    {"stufe", "Stufe kg/m²·a"},
    {"vermieter_prozent", "Vermieteranteil %"},
    {"co2_vermieter", "CO2-Kosten Vermieter €"},
    {"co2_mieter", "CO2-Kosten Mieter €"},
    {"verteilt", "zu verteilen €"},
    {"vermieter_flaeche", "Fläche ohne Mieter €"},
    {"vermieter", "Vermieter trägt €"},
    {"rundung", "Rundung €"},
};

// The table's columns.
namespace spalte {
// `anzahl` comes last and so equals the number of columns, 8. The header labels and the `texte`
// array in `tabelle_fuellen` follow this order by position.
enum Nummer : int { blatt, flaeche, einheiten, gradtage, grundkosten, verbrauch, betrag, co2, anzahl };
}

} // namespace

// Builds the window from top to bottom, registering each box and tick in `boxen_` and `haken_` as
// it is made. The tab order comes after all the groups because it looks the widgets up there. The
// workbook is observed last, when everything `feld_geaendert` and `aktualisieren` touch exists.
Heizungsfenster::Heizungsfenster(Arbeitsmappe& mappe, QWidget* eltern)
    : QWidget(eltern, Qt::Window), mappe_(mappe) {
    fensterrollen_melden();
    setObjectName(QStringLiteral("Heizung"));
    setWindowTitle(QStringLiteral("Heizkosten und CO2"));
    auto* aussen = new QVBoxLayout(formular::rollflaeche(this));

    QCheckBox* verteilen = haken(heizung_verteilen);
    // The bold font is kept in a variable because the check line in the results group takes it
    // too.
    QFont fett = verteilen->font();
    fett.setBold(true);
    verteilen->setFont(fett);
    aussen->addWidget(verteilen);
    // `aktualisieren` hides this hint while the split is written to the tenants' sheets.
    hinweis_ = new QLabel(QStringLiteral("Ohne diesen Haken werden die Zahlen nur gezeigt und nicht in die "
                                         "Heizungsrechnungen der Mieter geschrieben."));
    hinweis_->setObjectName(QStringLiteral("Hinweis"));
    hinweis_->setWordWrap(true);
    aussen->addWidget(hinweis_);

    // The building's figures, three to a row, each with its caption in front.
    auto* gebaeude = new QGroupBox(QStringLiteral("Heizkosten des Gebäudes"));
    gebaeude->setObjectName(QStringLiteral("Gebaeude"));
    auto* raster = new QGridLayout(gebaeude);
    // A figure's caption and box side by side in a grid.
    const auto eingabe_in = [&](QGridLayout* g, Heizangabe a, int zeile, int links) {
        // `neue_box` also registers the box in `boxen_`. The caption takes column `links` and the
        // box the one after it, which is why callers step by two: 0, 2, 4.
        Feldbox* b = neue_box(a);
        auto* l = new QLabel(feldbeschriftung(heizung(a)));
        l->setBuddy(b);
        g->addWidget(l, zeile, links);
        g->addWidget(b, zeile, links + 1);
    };
    const auto eingabe = [&](Heizangabe a, int zeile, int links) { eingabe_in(raster, a, zeile, links); };
    eingabe(heizkosten, 0, 0);
    eingabe(co2_kosten, 0, 2);
    eingabe(co2_ausstoss, 0, 4);
    eingabe(beheizte_flaeche, 1, 0);
    eingabe(verbrauchsanteil, 1, 2);
    raster->addWidget(haken(vereinbarung_10), 1, 4, 1, 2);
    raster->addWidget(haken(denkmalschutz), 2, 0, 1, 4);
    // The supplier's figures behind the CO2 cost (§ 3 CO2KostAufG).
    eingabe(brennstoff_kwh, 3, 0);
    eingabe(emissionsfaktor, 3, 2);
    raster->setColumnStretch(1, 1);
    raster->setColumnStretch(3, 1);
    raster->setColumnStretch(5, 1);
    aussen->addWidget(gebaeude);

    // Who bears the CO2 cost: the steps of a residential building, or one of the two rules of the
    // act, each with its paragraph.
    auto* co2 = new QGroupBox(feldbeschriftung(heizung(co2_regel)));
    co2->setObjectName(QStringLiteral("Co2Regel"));
    auto* co2_zeilen = new QVBoxLayout(co2);
    // `wert` is the text stored in the `co2_regel` field, with the empty text standing for the
    // step model, so a workbook without an entry shows the first button. `name` is the button's
    // object name.
    const struct {
        const char* wert;
        const char* name;
        const char* text;
    } regeln[] = {
        {"", "co2_stufen", "Wohngebäude: nach dem CO2-Ausstoß je m² (Stufenmodell, § 5 CO2KostAufG)"},
        {"8", "co2_nichtwohngebaeude",
         "Nichtwohngebäude: Vermieter und Mieter je zur Hälfte (§ 8 CO2KostAufG)"},
        {"9.2", "co2_keine",
         "Keine Aufteilung: Vorgaben verbieten, Gebäude und Heizung wesentlich zu verbessern (§ 9 Abs. 2 "
         "CO2KostAufG)"},
    };
    // A button group is exclusive by default: checking one button releases the others.
    // `haken_zeigen` relies on this and just checks the right one.
    auto* co2_gruppe = new QButtonGroup(this);
    for (const auto& r : regeln) {
        auto* knopf = new QRadioButton(QString::fromUtf8(r.text));
        knopf->setObjectName(QString::fromLatin1(r.name));
        co2_gruppe->addButton(knopf);
        co2_zeilen->addWidget(knopf);
        // The signal is `clicked`, not `toggled`: `haken_zeigen` also checks these buttons, and
        // with `toggled` each refresh would write back into the workbook. The lambda copies the
        // pointer `r.wert`, which points to a string literal and so stays valid after the local
        // table `regeln` is gone.
        connect(knopf, &QRadioButton::clicked, this,
                [this, wert = r.wert] { mappe_.schreiben(heizung(co2_regel), wert); });
        // Button and stored text stay together so that `haken_zeigen` can find the button for a
        // field's text and `eingabe` the one that is checked. The tab order below counts on three
        // entries in the order of `regeln`.
        co2_regeln_.push_back({knopf, r.wert});
    }
    aussen->addWidget(co2);

    // How the warm water is heated: not by this heating, or by it with its cost already
    // in the warm-water price, which is then taken out of the heating costs first.
    auto* warmwasser = new QGroupBox(QStringLiteral("Warmwasser"));
    warmwasser->setObjectName(QStringLiteral("Warmwasser"));
    auto* ww = new QGridLayout(warmwasser);
    ohne_warmwasser_ = new QRadioButton(QStringLiteral("Warmwasser wird nicht mit dieser Heizung bereitet"));
    ohne_warmwasser_->setObjectName(QStringLiteral("ohne_warmwasser"));
    mit_warmwasser_ = new QRadioButton(QStringLiteral("Warmwasser ist im Warmwasserpreis enthalten"));
    mit_warmwasser_->setObjectName(QStringLiteral("mit_warmwasser"));
    mit_warmwasser_->setToolTip(tooltip(heizung(warmwasser_enthalten)));
    auto* gruppe = new QButtonGroup(this);
    gruppe->addButton(ohne_warmwasser_);
    gruppe->addButton(mit_warmwasser_);
    warmwasser_aufgeteilt_ = new QRadioButton(QStringLiteral(
        "Warmwasser wird mit dieser Heizung bereitet und mit ihr aufgeteilt (§§ 8, 9 HeizkostenV)"));
    warmwasser_aufgeteilt_->setObjectName(QStringLiteral("warmwasser_aufgeteilt"));
    warmwasser_aufgeteilt_->setToolTip(tooltip(heizung(warmwasser_aufteilen)));
    gruppe->addButton(warmwasser_aufgeteilt_);
    // Each choice is the two ticks it stands for.
    const auto waehlen = [this](const char* im_preis, const char* aufteilen) {
        // Each choice writes both fields, so the tick of the previous choice is cleared as well.
        // Going from "im Warmwasserpreis enthalten" to the split writes "" here and then "1"
        // below; with a single write both would stay set, and `haken_zeigen` would show the first
        // of them.
        mappe_.schreiben(heizung(warmwasser_enthalten), im_preis);
        mappe_.schreiben(heizung(warmwasser_aufteilen), aufteilen);
    };
    connect(ohne_warmwasser_, &QRadioButton::clicked, this, [waehlen] { waehlen("", ""); });
    connect(mit_warmwasser_, &QRadioButton::clicked, this, [waehlen] { waehlen("1", ""); });
    connect(warmwasser_aufgeteilt_, &QRadioButton::clicked, this, [waehlen] { waehlen("", "1"); });
    ww->addWidget(ohne_warmwasser_, 0, 0, 1, 3);
    ww->addWidget(mit_warmwasser_, 1, 0);
    // The cost box can be edited only while the warm water is contained in its price;
    // `haken_zeigen` switches it.
    Feldbox* ww_kosten = neue_box(warmwasser_kosten);
    auto* ww_label = new QLabel(feldbeschriftung(heizung(warmwasser_kosten)));
    ww_label->setBuddy(ww_kosten);
    ww->addWidget(ww_label, 1, 1, Qt::AlignRight);
    ww->addWidget(ww_kosten, 1, 2);
    ww->addWidget(warmwasser_aufgeteilt_, 2, 0, 1, 3);
    // The figures of § 9 Abs. 2 HeizkostenV; the water calculator fills them in.
    auto* ww_angaben = new QGridLayout;
    // These four boxes and the `brennwert` tick belong to the split of the warm water and are
    // enabled by `haken_zeigen` only while that choice is set.
    eingabe_in(ww_angaben, warmwasser_menge, 0, 0);
    eingabe_in(ww_angaben, warmwasser_temperatur, 0, 2);
    eingabe_in(ww_angaben, brennstoff_kosten, 0, 4);
    eingabe_in(ww_angaben, anlagenkosten, 1, 0);
    ww_angaben->addWidget(haken(brennwert), 1, 4, 1, 2);
    ww->addLayout(ww_angaben, 3, 0, 1, 3);
    warmwasser_ergebnis_ = new QLabel;
    warmwasser_ergebnis_->setObjectName(QStringLiteral("Warmwasserergebnis"));
    warmwasser_ergebnis_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ww->addWidget(warmwasser_ergebnis_, 4, 0, 1, 3);
    ww->setColumnStretch(0, 1);
    aussen->addWidget(warmwasser);

    // What every tenant must be told with the heating costs (§ 6a HeizkostenV), and the meters' kind.
    auto* info = new QGroupBox(QStringLiteral("Angaben nach § 6a HeizkostenV"));
    info->setObjectName(QStringLiteral("Angaben6a"));
    auto* info_raster = new QGridLayout(info);
    const Heizangabe info_angaben[] = {energietraeger,       umsatzsteuer,     messkosten,
                                       gradtage_langjaehrig, gradtage_vorjahr, gradtage_jahr};
    // Three figures to a row, two columns each: n = 4 (`gradtage_vorjahr`) lands in row 4 / 3 = 1
    // and column (4 % 3) * 2 = 2. The six figures fill rows 0 and 1, so the tick below them takes
    // row 2.
    for (std::size_t n = 0; n < std::size(info_angaben); ++n)
        eingabe_in(info_raster, info_angaben[n], static_cast<int>(n / 3), static_cast<int>(n % 3) * 2);
    info_raster->addWidget(haken(fernablesbar), 2, 0, 1, 6);
    info_raster->setColumnStretch(1, 1);
    info_raster->setColumnStretch(3, 1);
    info_raster->setColumnStretch(5, 1);
    aussen->addWidget(info);

    auto* tabellentitel =
        new QLabel(QStringLiteral("Aufteilung je Wohnung (Doppelklick zeigt das Mieterblatt):"));
    aussen->addWidget(tabellentitel);
    // The table starts without rows; `tabelle_fuellen` sets their number and creates the cells.
    tabelle_ = new QTableWidget(0, spalte::anzahl);
    tabelle_->setObjectName(QStringLiteral("Wohnungen"));
    // The long captions take two lines, so that the amounts leave room for the tenants' names.
    tabelle_->setHorizontalHeaderLabels({QStringLiteral("Tab / Mieter"), feldbeschriftung({Name::wf1, 0}),
                                         feldbeschriftung({Name::einheiten, 0}), QStringLiteral("Gradtage ‰"),
                                         QStringLiteral("Grundkosten\n(Fläche) €"),
                                         QStringLiteral("Verbrauchs-\nkosten €"),
                                         QStringLiteral("Heizkosten €"), QStringLiteral("CO2-Anteil €")});
    // The header items exist because the labels were set just before; `horizontalHeaderItem`
    // returns null for a column that has none, so the tooltips have to come after the labels.
    tabelle_->horizontalHeaderItem(spalte::gradtage)
        ->setToolTip(QStringLiteral(
            "Bei einem Mieterwechsel: der Anteil der Gradtage des Zeitraums, die auf die Mietzeit "
            "fallen (§ 9b HeizkostenV); leer: der ganze Zeitraum"));
    tabelle_->horizontalHeaderItem(spalte::einheiten)
        ->setToolTip(
            QStringLiteral("Die Einheiten jeder Wohnung lassen sich hier eintragen: Zelle wählen und "
                           "tippen, Eingabe übernimmt sie."));
    // Only the units take typing (a key or F2); a double-click still shows the sheet.
    tabelle_->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    // Tab leaves the table for the next part of the window; the arrow keys move between cells.
    tabelle_->setTabKeyNavigation(false);
    tabelle_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabelle_->verticalHeader()->hide();
    tabelle_->setWordWrap(false);
    // The columns fit their contents once per refill (`tabelle_fuellen`): fitting them on each
    // changed cell measured every row again for every cell.
    tabelle_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // The name column takes whatever width the others leave. It is therefore left out when
    // `tabelle_fuellen` fits the columns to their contents.
    tabelle_->horizontalHeader()->setSectionResizeMode(spalte::blatt, QHeaderView::Stretch);
    tabelle_->setAccessibleName(QStringLiteral("Aufteilung je Wohnung"));
    // The button in the corner between the headers selects all rows.
    if (auto* ecke = tabelle_->findChild<QAbstractButton*>())
        ecke->setAccessibleName(QStringLiteral("Alle Zeilen auswählen"));
    tabellentitel->setBuddy(tabelle_);
    // A typed units cell is one write to the sheet's field.
    connect(tabelle_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* zelle) {
        // `itemChanged` also fires when the program sets a cell. `fuellt_` is true while
        // `tabelle_fuellen` runs, which keeps displayed values from being written back as if they
        // had been typed.
        if (fuellt_ || zelle->column() != spalte::einheiten) return;
        // The row is not the sheet number, since sheets without a flat are skipped: with flats on
        // sheets 0 and 2, row 1 belongs to sheet 2. `tabelle_fuellen` keeps the real number in the
        // first cell of the row.
        const int k = tabelle_->item(zelle->row(), spalte::blatt)->data(Qt::UserRole).toInt();
        const std::string text = zelle->text().toStdString();
        // An edit that ends with the same text writes nothing and so does not count as a change to
        // the workbook.
        if (mappe_.lesen({Name::einheiten, k}) != text) mappe_.schreiben({Name::einheiten, k}, text);
    });
    // The area column leads to the sheet's area field, every other column to its units field:
    // activating "Heizkosten €" in the row of sheet 3 emits {einheiten, 3}.
    connect(tabelle_, &QTableWidget::cellActivated, this, [this](int zeile, int s) {
        const int k = tabelle_->item(zeile, spalte::blatt)->data(Qt::UserRole).toInt();
        emit feld_gewaehlt({s == spalte::flaeche ? Name::wf1 : Name::einheiten, k});
    });
    // Six flats stay in view however many figures stand above; the window scrolls instead.
    tabelle_->setMinimumHeight(tabelle_->horizontalHeader()->sizeHint().height() +
                               6 * tabelle_->verticalHeader()->defaultSectionSize() +
                               2 * tabelle_->frameWidth());
    aussen->addWidget(tabelle_, 1);

    auto* ergebnisrahmen = new QGroupBox(QStringLiteral("Ergebnis"));
    ergebnisrahmen->setObjectName(QStringLiteral("Ergebnis"));
    auto* e = new QGridLayout(ergebnisrahmen);
    for (int i = 0; i < ergebnisse; ++i) {
        const Ergebnisart& art = ergebnisarten[i];
        auto* box = new QLineEdit;
        box->setObjectName(QString::fromLatin1(art.name));
        box->setReadOnly(true);
        // A disabled box takes no focus, so Tab passes the results by.
        box->setEnabled(false);
        formular::boxfarbe(box, farbwert(Feldfarbe::rot));
        box->setAccessibleName(QString::fromUtf8(art.beschriftung));
        box->setAccessibleDescription(QStringLiteral("berechnet"));
        auto* l = new QLabel(QString::fromUtf8(art.beschriftung));
        l->setBuddy(box);
        // This caption is kept because `aktualisieren` rewords it when the period is not a full
        // year.
        if (i == kg_je_m2) kg_beschriftung_ = l;
        e->addWidget(l, i / 3, (i % 3) * 2);
        e->addWidget(box, i / 3, (i % 3) * 2 + 1);
        ergebnisse_[static_cast<std::size_t>(i)] = box;
    }
    ergebnisse_[vermieter]->setToolTip(QStringLiteral(
        "Der CO2-Anteil des Vermieters und der Flächenanteil der Fläche, die kein Mieter trägt"));
    pruefzeile_ = new QLabel;
    pruefzeile_->setObjectName(QStringLiteral("Pruefzeile"));
    pruefzeile_->setFont(fett);
    pruefzeile_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The nine results fill rows 0 to 2 of the grid, so the check line and the message follow in
    // rows 3 and 4.
    e->addWidget(pruefzeile_, 3, 0, 1, 6);
    meldung_ = formular::meldungszeile();
    // The window keeps its layout whether the check line or a message of two lines stands there.
    pruefzeile_->setMinimumHeight(pruefzeile_->fontMetrics().lineSpacing());
    meldung_->setMinimumHeight(meldung_->fontMetrics().lineSpacing() * 2);
    e->addWidget(meldung_, 4, 0, 1, 6);
    aussen->addWidget(ergebnisrahmen);

    // Tab goes down the window as it is read.
    QWidget* folge[] = {verteilen,
                        boxen_[nummer(heizkosten)],
                        boxen_[nummer(co2_kosten)],
                        boxen_[nummer(co2_ausstoss)],
                        boxen_[nummer(beheizte_flaeche)],
                        boxen_[nummer(verbrauchsanteil)],
                        haken_[nummer(vereinbarung_10)],
                        haken_[nummer(denkmalschutz)],
                        boxen_[nummer(brennstoff_kwh)],
                        boxen_[nummer(emissionsfaktor)],
                        co2_regeln_[0].first,
                        co2_regeln_[1].first,
                        co2_regeln_[2].first,
                        ohne_warmwasser_,
                        mit_warmwasser_,
                        ww_kosten,
                        warmwasser_aufgeteilt_,
                        boxen_[nummer(warmwasser_menge)],
                        boxen_[nummer(warmwasser_temperatur)],
                        boxen_[nummer(brennstoff_kosten)],
                        boxen_[nummer(anlagenkosten)],
                        haken_[nummer(brennwert)],
                        boxen_[nummer(energietraeger)],
                        boxen_[nummer(umsatzsteuer)],
                        boxen_[nummer(messkosten)],
                        boxen_[nummer(gradtage_langjaehrig)],
                        boxen_[nummer(gradtage_vorjahr)],
                        boxen_[nummer(gradtage_jahr)],
                        haken_[nummer(fernablesbar)],
                        tabelle_};
    // Each call links one widget to the next, which makes the list a single chain. Qt needs both
    // widgets in the same window, so this has to run after they were added to the layouts.
    for (std::size_t n = 1; n < std::size(folge); ++n)
        setTabOrder(folge[n - 1], folge[n]);

    resize(1000, 680);
    // One change can touch several fields. `feld_geaendert` therefore just marks the split as out
    // of date, and the second hook recalculates once at the end.
    abonnement_ = mappe_.beobachten([this](FeldId f) { feld_geaendert(f); });
    abschluss_ = mappe_.nach_jeder_aenderung([this] {
        // The flag is cleared before the refresh starts, so a change that does not concern the
        // heating costs leads to no recalculation, and a mark set during the refresh is not lost.
        if (std::exchange(veraltet_, false)) aktualisieren();
    });
    // No change has been reported yet, so the first display is made by hand. Later, `haken_zeigen`
    // is called from `feld_geaendert` and `aktualisieren` from the hook above.
    haken_zeigen();
    aktualisieren();
}

// Null for an entry made by a tick or a radio button instead of a box; callers that pass an
// arbitrary Heizangabe have to check.
Feldbox* Heizungsfenster::box(Heizangabe a) const {
    return boxen_[nummer(a)];
}

// Finds the widget through which a figure is entered. The CO2 rule is spread over three radio
// buttons, so the checked one stands for it, or the first if none is checked. Otherwise the box is
// taken, and where there is none, the entry in `haken_`.
QWidget* Heizungsfenster::eingabe(Heizangabe a) const {
    if (a == co2_regel) {
        for (const auto& [knopf, wert] : co2_regeln_) {
            if (knopf->isChecked()) return knopf;
        }
        return co2_regeln_.front().first;
    }
    if (Feldbox* b = box(a)) return b;
    return haken_[nummer(a)];
}

// Creates the box for a figure and registers it in `boxen_`; placing it in a layout is left to the
// caller. It is meant to run once per figure, as a second call would replace the registered
// pointer, and refreshes would miss the first box.
Feldbox* Heizungsfenster::neue_box(Heizangabe a) {
    const FeldId f = heizung(a);
    // Room for "10.000,00" and a little more.
    Feldbox* b = formular::feldbox(mappe_, f, 10);
    b->setAccessibleName(feldbeschriftung(f));
    boxen_[nummer(a)] = b;
    return b;
}

// Creates a tick bound to its field and registers it in `haken_`. Ticking stores "1" and unticking
// stores the empty text, while `haken_zeigen` reads any text that is not empty as ticked.
QCheckBox* Heizungsfenster::haken(Heizangabe a) {
    const FeldId f = heizung(a);
    auto* h = new QCheckBox(feldbeschriftung(f));
    h->setObjectName(QString::fromStdString(feld_text(f)));
    h->setToolTip(tooltip(f));
    connect(h, &QCheckBox::clicked, this, [this, f](bool an) { mappe_.schreiben(f, an ? "1" : ""); });
    haken_[nummer(a)] = h;
    return h;
}

// Reacts to each changed field in two steps: the box or ticks of a heating field are shown at
// once, while the split is just marked for the hook that runs after the change. A tenant's name is
// included because the table shows it, even if no amount depends on it.
void Heizungsfenster::feld_geaendert(FeldId f) {
    if (f.name == Name::heizung) {
        // For a heating field the index is the Heizangabe's value. The slot is null when the field
        // is shown as a tick or a radio button, which `haken_zeigen` then covers.
        if (Feldbox* b = boxen_[static_cast<std::size_t>(f.index)]) b->anzeigen();
        haken_zeigen();
    }
    if (wirkt_auf_heizung(f) || f.name == Name::mieter1) veraltet_ = true;
}

// The ticks and the warm-water choice as the fields hold them; setting them sends no click.
void Heizungsfenster::haken_zeigen() {
    // Slots of figures without a tick are null and are skipped.
    for (std::size_t i = 0; i < haken_.size(); ++i) {
        if (haken_[i]) haken_[i]->setChecked(!mappe_.lesen(heizung(static_cast<Heizangabe>(i))).empty());
    }
    const bool enthalten = !mappe_.lesen(heizung(warmwasser_enthalten)).empty();
    // Should both fields be set, the warm-water price wins: "1" and "1" shows `mit_warmwasser_`
    // and leaves the boxes of the split disabled.
    const bool aufgeteilt = !enthalten && !mappe_.lesen(heizung(warmwasser_aufteilen)).empty();
    (enthalten ? mit_warmwasser_ : aufgeteilt ? warmwasser_aufgeteilt_ : ohne_warmwasser_)->setChecked(true);
    box(warmwasser_kosten)->setEnabled(enthalten);
    for (const Heizangabe a : {warmwasser_menge, warmwasser_temperatur, brennstoff_kosten, anlagenkosten})
        box(a)->setEnabled(aufgeteilt);
    const std::string& regel = mappe_.lesen(heizung(co2_regel));
    for (const auto& [knopf, wert] : co2_regeln_) {
        // A stored text that matches none of the three rules leaves the buttons as they are.
        if (regel == wert) knopf->setChecked(true);
    }
    haken_[nummer(brennwert)]->setEnabled(aufgeteilt);
}

// Recomputes the whole split from the workbook and shows it; nothing is carried over from the
// previous run. It writes no field itself.
void Heizungsfenster::aktualisieren() {
    const Heizungsstand stand = heizungsabrechnung(mappe_);
    hinweis_->setVisible(!heizung_verteilt(mappe_));
    // The defaults the split takes for an empty box.
    box(beheizte_flaeche)->setPlaceholderText(qtext(stand.angaben.flaeche));
    box(verbrauchsanteil)->setPlaceholderText(qtext(stand.angaben.verbrauchsanteil));
    // Filled before the result is checked, so that flats, areas and units stay visible, and the
    // units can be typed, even when the split cannot be computed.
    tabelle_fuellen(stand);

    if (!stand.ergebnis.wert) {
        // Without a result all figures are emptied, so that no amounts from an earlier state stand
        // beside the message.
        for (QLineEdit* b : ergebnisse_)
            zeigen(b, QString());
        warmwasser_ergebnis_->clear();
        pruefzeile_->clear();
        meldung_->setText(qtext(stand.ergebnis.meldung));
        return;
    }
    meldung_->clear();
    const Heizungsabrechnung& h = *stand.ergebnis.wert;
    warmwasser_ergebnis_->setText(
        h.warmwasser ? QStringLiteral("Wärmemenge Q = %1 kWh, Kosten des Warmwassers %2 €: %3 € nach Fläche, "
                                      "%4 € nach Verbrauch (%5 m³)")
                           .arg(qtext(h.warmwasser->waerme.waermemenge), qtext(h.warmwasser->kosten),
                                qtext(h.warmwasser->flaechenkosten), qtext(h.warmwasser->verbrauchskosten),
                                qtext(h.warmwasser->menge))
                     : QString());
    // The emissions per m² are those of the period, a year or not.
    const QString kg = h.co2.tage == h.co2.jahrestage
                           ? QString::fromUtf8(ergebnisarten[kg_je_m2].beschriftung)
                           : QStringLiteral("CO2 kg/m² in %1 Tagen").arg(h.co2.tage);
    // For a period of 181 days in a year of 365 the caption becomes "CO2 kg/m² in 181 Tagen"; the
    // accessible name follows it so that both say the same.
    if (kg_beschriftung_->text() != kg) {
        kg_beschriftung_->setText(kg);
        ergebnisse_[kg_je_m2]->setAccessibleName(kg);
    }
    // Same order as `ergebnisarten`. Without a step there is neither a step text nor a percentage
    // to show, but the amounts of landlord and tenants still appear.
    const QString werte[] = {
        qtext(h.co2.kg_je_m2),
        h.co2.stufe ? qtext(h.co2.stufe->text) : QString(),
        h.co2.stufe ? qtext(kurzform(h.co2.vermieter_prozent)) : QString(),
        qtext(h.co2.vermieter),
        qtext(h.co2.mieter),
        qtext(h.verteilt),
        qtext(h.vermieter_flaeche),
        qtext(h.vermieter),
        qtext(h.rundung),
    };
    for (std::size_t i = 0; i < ergebnisse_.size(); ++i)
        zeigen(ergebnisse_[i], werte[i]);
    pruefzeile_->setText(qtext(bilanz_text(stand)));
}

// A row for each sheet with a flat; the amounts stay empty while the split cannot be computed.
void Heizungsfenster::tabelle_fuellen(const Heizungsstand& stand) {
    // The earlier value is remembered and put back at the end instead of a plain false, so a
    // nested call would not lift the guard of the outer one.
    const bool vorher = std::exchange(fuellt_, true);
    std::vector<int> wohnungen;
    for (int k = 0; k <= letzter_tab; ++k) {
        if (hat_wohnung(mappe_, k)) wohnungen.push_back(k);
    }
    // The comparison has to come before `setRowCount`, after which both numbers are equal.
    bool geaendert = tabelle_->rowCount() != static_cast<int>(wohnungen.size());
    // Surplus rows are deleted together with their cells; new rows start without cells, which the
    // loop below creates.
    tabelle_->setRowCount(static_cast<int>(wohnungen.size()));
    for (int zeile = 0; zeile < static_cast<int>(wohnungen.size()); ++zeile) {
        const int k = wohnungen[static_cast<std::size_t>(zeile)];
        // Stays empty without a result, which leaves the last five columns of the row blank.
        std::optional<Heizanteil> anteil;
        if (stand.ergebnis.wert) anteil = stand.ergebnis.wert->blaetter[static_cast<std::size_t>(k)];
        // A vacant flat is marked in the name column and shows no CO2 share; its other amounts
        // remain.
        const bool leer = anteil && anteil->leerstand;
        const QString texte[] = {
            qtext(blattname(mappe_, k) + (leer ? " – Leerstand (Vermieter)" : "")),
            qtext(mappe_.lesen({Name::wf1, k})),
            qtext(mappe_.lesen({Name::einheiten, k})),
            anteil ? qtext(anteil->gradtage) : QString(),
            anteil ? qtext(anteil->flaeche) : QString(),
            anteil ? qtext(anteil->verbrauch) : QString(),
            anteil ? qtext(anteil->betrag) : QString(),
            anteil && !leer ? qtext(anteil->co2) : QString(),
        };
        for (int s = 0; s < spalte::anzahl; ++s) {
            QTableWidgetItem* zelle = tabelle_->item(zeile, s);
            // Cells are reused between refills, so alignment and flags are set once, on creation.
            // Removing the edit flag everywhere but in the units column is what limits typing to
            // the units.
            if (!zelle) {
                zelle = new QTableWidgetItem;
                if (s != spalte::blatt) zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                if (s != spalte::einheiten) zelle->setFlags(zelle->flags() & ~Qt::ItemIsEditable);
                tabelle_->setItem(zeile, s, zelle);
            }
            if (zelle->text() != texte[s]) {
                zelle->setText(texte[s]);
                geaendert = true;
            }
            // Set on every pass and not just when the text differs, because a row can pass to
            // another sheet while its text stays the same.
            if (s == spalte::blatt) zelle->setData(Qt::UserRole, k);
        }
    }
    fuellt_ = vorher;
    // With the same rows and texts the widths still fit, and measuring all the cells again is
    // spared.
    if (!geaendert) return;
    for (int s = 0; s < spalte::anzahl; ++s) {
        if (s != spalte::blatt) tabelle_->resizeColumnToContents(s);
    }
}

} // namespace bk
