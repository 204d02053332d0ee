// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "hauptfenster.hpp"

#include "seiten/seiten.hpp"

#include "bankdialog.hpp"
#include "druck.hpp"
#include "datei/abrdatei.hpp"
#include "datei/folgejahr.hpp"
#include "formular.hpp"
#include "handbuchfenster.hpp"
#include "heizungsfenster.hpp"
#include "rechnung/druckzeilen.hpp"
#include "rechnung/programmname.hpp"
#include "rechnung/rechnung.hpp"
#include "leerstandfenster.hpp"
#include "lohnfenster.hpp"
#include "mieterdialog.hpp"
#include "modell/feldtabelle.hpp"
#include "plattform/handbuch.hpp"
#include "pruefdialog.hpp"
#include "pruefung/pruefung.hpp"
#include "schluesselwahl.hpp"
#include "seiten/vorlage.hpp"
#include "einstellungen/dateiendung.hpp"
#include "einstellungen/objekt.hpp"
#include "einstellungen/schluessel.hpp"
#include "einstellungen/vermieter.hpp"
#include "einstellungen/zuletzt.hpp"
#include "mieter/mieterdaten.hpp"
#include "twips.hpp"
#include "uebernahme/bankdaten.hpp"
#include "umlagefenster.hpp"
#include "wasserrechner.hpp"
#include "arbeitsmappe/eingabe.hpp"
#include "arbeitsmappe/heizabrechnung.hpp"
#include "arbeitsmappe/mietzeit.hpp"
#include "arbeitsmappe/neuberechnung.hpp"
#include "arbeitsmappe/zaehlerstaende.hpp"
#include "zaehlerfenster.hpp"
#include "zugang.hpp"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace bk {
namespace {

// Menus and tabs take "&" as a mnemonic marker.
QString ohne_kuerzel(QString text) {
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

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

QGroupBox* rahmen(const QString& titel, const QString& name) {
    auto* r = new QGroupBox(titel);
    r->setObjectName(name);
    return r;
}

template <typename Layout> Layout* eng(Layout* layout) {
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(3);
    return layout;
}

// Amounts in the building block need no more room than this.
constexpr int betragsbreite = 70;

template <typename Widget> Widget* schmal(Widget* w, int breite) {
    w->setMaximumWidth(breite);
    return w;
}

const QString label3_text = QStringLiteral("Alle Beträge in Euro mit Dezimalkomma");

// Sets a property the window's style sheet selects on, and restyles the widget when it changed.
void stileigenschaft(QWidget* w, const char* name, const QVariant& wert) {
    if (w->property(name) == wert) return;
    w->setProperty(name, wert);
    w->style()->unpolish(w);
    w->style()->polish(w);
}

// What a screen reader says of a field besides its name: whether it is computed now, and
// its tool tip.
QString zugangsbeschreibung(FeldId f, Berechnung art) {
    const QString text = tooltip(f);
    if (art == Berechnung::eingabe) return text;
    const QString berechnet = art == Berechnung::nur_anzeige ? QStringLiteral("berechnet")
                                                             : QStringLiteral("berechnet, überschreibbar");
    return text.isEmpty() ? berechnet : berechnet + QStringLiteral("; ") + text;
}

} // namespace

Hauptfenster::Hauptfenster(Einstellungen& einstellungen, Mieterregister& mieterregister, Dialoge& dialoge,
                           Drucker& drucker, Umgebung umgebung, Kalender kalender, QWidget* eltern)
    : QMainWindow(eltern), einstellungen_(einstellungen), mieterregister_(mieterregister), dialoge_(dialoge),
      drucker_(drucker), umgebung_(std::move(umgebung)), kalender_(std::move(kalender)),
      boxen_(boxen_der_zeilen + zusatzfelder().size(), nullptr) {
    setObjectName(QStringLiteral("Form1"));
    fensterrollen_melden();

    auto* zentrale = new QWidget;
    zentrale->setObjectName(QStringLiteral("zentrale"));
    auto* spalte = eng(new QVBoxLayout(zentrale));
    spalte->addWidget(grundkosten_aufbauen());
    tabs_ = new QTabWidget;
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    tabs_->setUsesScrollButtons(true);
    for (int i = 0; i <= letzter_tab; ++i)
        tabs_->addTab(blatt_aufbauen(i), ohne_kuerzel(qtext(mappe_.tab_titel(i))));
    spalte->addWidget(tabs_, 1);
    // Where the window is smaller than its layout, on a small or a scaled screen, the
    // building's costs and the sheets scroll.
    auto* rollbereich = new QScrollArea;
    rollbereich->setObjectName(QStringLiteral("Rollbereich"));
    rollbereich->setFrameShape(QFrame::NoFrame);
    rollbereich->setFocusPolicy(Qt::NoFocus);
    rollbereich->setWidgetResizable(true);
    rollbereich->setWidget(zentrale);
    setCentralWidget(rollbereich);
    menue_aufbauen();
    resize(px(12990), px(9495) + menuBar()->sizeHint().height());

    // Tab follows the layout as it is read: the building's columns, then each sheet.
    for (std::size_t n = 1; n < tabfolge_.size(); ++n)
        setTabOrder(tabfolge_[n - 1], tabfolge_[n]);

    connect(tabs_, &QTabWidget::currentChanged, this, [this](int) { mappe_.tab_klick(); });
    abonnement_ = mappe_.beobachten([this](FeldId f) { feld_geaendert(f); });
    stil_anwenden();
    breiten_setzen();
}

// Boxes with a length limit show a text of that many capitals whole; the bank account
// shows a full IBAN in groups of four (34 characters and 8 blanks). Their column cannot
// become narrower, and so neither can the window.
void Hauptfenster::breiten_setzen() {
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

// The dialogs are windows of their own, beside the main window; they end with it. Every
// widget that holds the workbook goes while the workbook still lives: the members die
// before the base class deletes the window's children, and a box that loses the focus
// on the way out still writes into the workbook.
Hauptfenster::~Hauptfenster() {
    verknuepfung_abwarten();
    abonnement_ = {};
    delete vorschau_.data();
    delete form2_.data();
    delete bankdaten_.data();
    delete form4_.data();
    delete pruefung_.data();
    delete leerstand_.data();
    delete heizung_.data();
    delete umlage_.data();
    delete lohn_.data();
    for (const auto& fenster : zaehler_)
        delete fenster.data();
    delete handbuch_.data();
    delete takeCentralWidget();
}

Feldbox* Hauptfenster::box(FeldId f) const {
    return gueltig(f) && boxnummer(f) < boxen_.size() ? boxen_[boxnummer(f)] : nullptr;
}

Feldbox* Hauptfenster::neue_box(FeldId f) {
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
void Hauptfenster::zugangsname_setzen(FeldId f) {
    boxen_[boxnummer(f)]->setAccessibleName(zugangsname(f));
}

QString Hauptfenster::zugangsname(FeldId f) const {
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

void Hauptfenster::druckknopf_benennen(int i) {
    const std::string titel = mappe_.tab_titel(i);
    druckknoepfe_[static_cast<std::size_t>(i)]->setAccessibleName(QStringLiteral("Druckvorschau, ") +
                                                                  qtext(titel));
}

QLabel* Hauptfenster::beschriftung(const QString& text, QWidget* fuer) {
    auto* l = new QLabel(text);
    l->setProperty("rolle", QStringLiteral("beschriftung"));
    if (fuer) l->setBuddy(fuer);
    return l;
}

QWidget* Hauptfenster::grundkosten_aufbauen() {
    auto* frame1 = rahmen(QStringLiteral("Grund-Kosten"), QStringLiteral("Frame1"));
    auto* zeile = eng(new QHBoxLayout(frame1));
    const QString euro = QStringLiteral("€");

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
        if (d == 1 || d == 2) raster1->addWidget(neue_wahl(d - 1), r, 3);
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
            raster->addWidget(neue_box(sonstige(k)), r, 0);
            raster->addWidget(schmal(neue_box(kostenbetrag(k)), betragsbreite), r, 1);
            raster->addWidget(beschriftung(euro), r, 2);
            raster->addWidget(neue_wahl(k + 2), r, 3);
        }
        raster->setRowStretch(7, 1);
        zeile->addLayout(raster);
    }

    // Column 4: period, total, due date and bank account.
    auto* raster4 = eng(new QGridLayout);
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
    return frame1;
}

QWidget* Hauptfenster::neue_wahl(int zeile) {
    auto* wahl = new Schluesselwahl(mappe_, zeile);
    wahl->benennen(kostenzeilenname(mappe_, zeile));
    wahlen_[static_cast<std::size_t>(zeile)] = wahl;
    // Tab reaches the key right after the amount it stands beside.
    tabfolge_.push_back(wahl);
    return wahl;
}

QWidget* Hauptfenster::blatt_aufbauen(int i) {
    const auto F = [&](Name n) { return neue_box({n, i}); };
    const auto L = [&](const char* text) { return beschriftung(QString::fromUtf8(text)); };
    // Each caption names the box it stands beside; the boxes exist once the sheet is built.
    std::vector<std::pair<QLabel*, Name>> bezuege;
    const auto B = [&](const char* text, Name n) {
        QLabel* l = L(text);
        bezuege.emplace_back(l, n);
        return l;
    };
    const auto nummer = QString::number(i);

    auto* seite = new QWidget;
    seite->setObjectName(QStringLiteral("Seite(%1)").arg(nummer));
    seite->setProperty("rolle", QStringLiteral("seite"));
    auto* aussen = eng(new QVBoxLayout(seite));
    auto* m1 = rahmen(ohne_kuerzel(qtext(mappe_.tab_titel(i))), QStringLiteral("M1(%1)").arg(nummer));
    m1->setProperty("rolle", QStringLiteral("blatt"));
    rahmen_[static_cast<std::size_t>(i)] = m1;
    aussen->addWidget(m1);
    auto* blatt = eng(new QVBoxLayout(m1));

    auto* reihe1 = eng(new QHBoxLayout);
    reihe1->addWidget(B("Mietername", Name::mieter1));
    reihe1->addWidget(F(Name::mieter1), 3);
    reihe1->addWidget(B("Wohnung", Name::Bez));
    reihe1->addWidget(F(Name::Bez), 2);
    reihe1->addWidget(B("Wohnfläche m²", Name::wf1));
    reihe1->addWidget(F(Name::wf1), 1);
    reihe1->addWidget(L("="));
    reihe1->addWidget(F(Name::proz1), 1);
    reihe1->addWidget(L("%"));
    // The persons in the flat for the lines split by persons, and a change of their number.
    reihe1->addSpacing(fontMetrics().averageCharWidth() * 2);
    reihe1->addWidget(B("Personen", Name::personen));
    reihe1->addWidget(F(Name::personen));
    reihe1->addWidget(B("ab", Name::personen_ab));
    reihe1->addWidget(F(Name::personen_ab));
    reihe1->addWidget(B("dann", Name::personen_neu));
    reihe1->addWidget(F(Name::personen_neu));
    blatt->addLayout(reihe1);

    auto* reihe2 = eng(new QHBoxLayout);
    reihe2->addWidget(F(Name::Text4), 2);
    reihe2->addWidget(L(" (nicht monatlich)"));
    reihe2->addWidget(F(Name::sonstM), 1);
    reihe2->addWidget(L("€"));
    reihe2->addWidget(F(Name::Text2), 2);
    reihe2->addWidget(F(Name::frei), 1);
    reihe2->addWidget(L("€"));
    reihe2->addWidget(B("Anteil pro Monat", Name::Anteil));
    reihe2->addWidget(F(Name::Anteil), 1);
    reihe2->addWidget(L("€"));
    blatt->addLayout(reihe2);

    auto* reihe3 = eng(new QHBoxLayout);
    auto* heizung = rahmen(QStringLiteral("Heizung"), QStringLiteral("Frame3(%1)").arg(nummer));
    auto* h = eng(new QHBoxLayout(heizung));
    h->addWidget(B("Heizungsrechnung", Name::heizrech));
    h->addWidget(F(Name::heizrech));
    h->addWidget(L("€"));
    // Whether the heating cost statement of a metering service, with the CO2 figures, goes
    // with the invoice.
    const FeldId messdienst{Name::messdienst, i};
    auto* haken = new QCheckBox(QStringLiteral("Messdienst-Abrechnung liegt bei"));
    haken->setObjectName(QStringLiteral("messdienst(%1)").arg(nummer));
    haken->setToolTip(tooltip(messdienst));
    haken->setAccessibleName(zugangsname(messdienst));
    haken->setChecked(!mappe_.lesen(messdienst).empty());
    connect(haken, &QCheckBox::toggled, this,
            [this, messdienst](bool an) { mappe_.schreiben(messdienst, an ? "1" : ""); });
    messdienst_[static_cast<std::size_t>(i)] = haken;
    // Tab reaches the tick right after the heating bill it stands beside.
    tabfolge_.push_back(haken);
    h->addWidget(haken);
    // The units read from the flat's heat cost allocators, for the program's own split.
    QLabel* einheiten = beschriftung(feldbeschriftung({Name::einheiten, i}));
    bezuege.emplace_back(einheiten, Name::einheiten);
    h->addWidget(einheiten);
    h->addWidget(F(Name::einheiten));
    reihe3->addWidget(heizung, 2);
    auto* monate = rahmen(QStringLiteral("Anzahl der Monate"), QStringLiteral("Frame4(%1)").arg(nummer));
    auto* mo = eng(new QHBoxLayout(monate));
    mo->addWidget(F(Name::monateM));
    mo->addWidget(B("Monate", Name::monateM));
    // Move-in and move-out to the day; with either, the months are computed. Room between
    // "Monate" and "Einzug", which would otherwise read as one.
    mo->addSpacing(2 * mo->spacing() + fontMetrics().averageCharWidth() * 2);
    mo->addWidget(B("Einzug", Name::einzug));
    mo->addWidget(F(Name::einzug));
    mo->addWidget(B("Auszug", Name::auszug));
    mo->addWidget(F(Name::auszug));
    reihe3->addWidget(monate, 1);
    reihe3->addStretch(1);
    // The landlord accepts the proposed prepayments: the letter under § 560 BGB goes with the invoice.
    const FeldId anpassung{Name::anpassung, i};
    auto* anpassen = new QCheckBox(QStringLiteral("Vorauszahlungen anpassen"));
    anpassen->setObjectName(QStringLiteral("anpassung(%1)").arg(nummer));
    anpassen->setToolTip(tooltip(anpassung));
    anpassen->setAccessibleName(QStringLiteral("Vorauszahlungen anpassen (§ 560 BGB)"));
    anpassen->setChecked(!mappe_.lesen(anpassung).empty());
    connect(anpassen, &QCheckBox::toggled, this,
            [this, anpassung](bool an) { mappe_.schreiben(anpassung, an ? "1" : ""); });
    anpassung_[static_cast<std::size_t>(i)] = anpassen;
    tabfolge_.push_back(anpassen);
    reihe3->addWidget(anpassen);
    auto* druckvorschau = new QPushButton(QStringLiteral("Druckvorschau"));
    druckvorschau->setObjectName(QStringLiteral("Command1(%1)").arg(nummer));
    connect(druckvorschau, &QPushButton::clicked, this, [this, i] { vorschau(i); });
    reihe3->addWidget(druckvorschau);
    druckknoepfe_[static_cast<std::size_t>(i)] = druckvorschau;
    druckknopf_benennen(i);
    blatt->addLayout(reihe3);

    auto* wasser = rahmen(QStringLiteral("Wasser"), QStringLiteral("Frame5(%1)").arg(nummer));
    auto* w = eng(new QGridLayout(wasser));
    w->addWidget(F(Name::uhrenkalt), 0, 0);
    w->addWidget(B("Kalt-Wasseruhren    a", Name::uhrenkalt), 0, 1);
    w->addWidget(F(Name::uhrpreisk), 0, 2);
    w->addWidget(L("€"), 0, 3);
    w->addWidget(B("Verbrauch Kaltwasser    m³", Name::kalt), 0, 4);
    w->addWidget(F(Name::kalt), 0, 5);
    w->addWidget(B("Wasseruhren gesamt", Name::uhrengesamt), 0, 6);
    w->addWidget(F(Name::uhrengesamt), 0, 7);
    w->addWidget(L("€"), 0, 8);
    w->addWidget(F(Name::uhrenwarm), 1, 0);
    w->addWidget(B("Warm-Wasseruhren a", Name::uhrenwarm), 1, 1);
    w->addWidget(F(Name::uhrpreisw), 1, 2);
    w->addWidget(L("€"), 1, 3);
    w->addWidget(B("Verbrauch Warmwasser m³", Name::warm), 1, 4);
    w->addWidget(F(Name::warm), 1, 5);
    w->addWidget(B("(Ab)+Wasser gesamt", Name::wasserges), 1, 6);
    w->addWidget(F(Name::wasserges), 1, 7);
    w->addWidget(L("€"), 1, 8);
    // The meter readings, from which the consumption is computed.
    auto* zaehler = new QPushButton(QStringLiteral("Zählerstände …"));
    zaehler->setObjectName(QStringLiteral("Zaehlerknopf(%1)").arg(nummer));
    zaehler->setToolTip(QStringLiteral("Wasserzähler der Wohnung und ihre Stände; aus ihnen berechnet das "
                                       "Programm den Verbrauch"));
    connect(zaehler, &QPushButton::clicked, this, [this, i] { zaehler_zeigen(i); });
    w->addWidget(zaehler, 2, 4, 1, 2);
    w->addWidget(B("Wasserrechnung", Name::wasserrech), 2, 6);
    w->addWidget(F(Name::wasserrech), 2, 7);
    w->addWidget(L("€"), 2, 8);
    blatt->addWidget(wasser);

    auto* reihe5 = eng(new QHBoxLayout);
    auto* voraus = rahmen(QStringLiteral("Vorrauszahlungen"), QStringLiteral("Frame6(%1)").arg(nummer));
    auto* v = eng(new QGridLayout(voraus));
    v->addWidget(B("Monatliche Vorauszahlung Wohnumlagen", Name::voraus), 0, 0);
    v->addWidget(F(Name::voraus), 0, 1);
    v->addWidget(L("€ X"), 0, 2);
    v->addWidget(F(Name::monateneb), 0, 3);
    v->addWidget(L("Monate ="), 0, 4);
    v->addWidget(F(Name::WUges), 0, 5);
    v->addWidget(L("€"), 0, 6);
    v->addWidget(B("Monatliche Vorauszahlung Heizung", Name::MVheiz), 1, 0);
    v->addWidget(F(Name::MVheiz), 1, 1);
    v->addWidget(L("€ X"), 1, 2);
    v->addWidget(F(Name::monateheiz), 1, 3);
    v->addWidget(L("Monate ="), 1, 4);
    v->addWidget(F(Name::vorheizges), 1, 5);
    v->addWidget(L("€"), 1, 6);
    reihe5->addWidget(voraus, 3);
    auto* betrag = eng(new QGridLayout);
    auto* label2 = B("Rechnungsbetrag", Name::gesamtmieter);
    label2->setObjectName(QStringLiteral("Label2(%1)").arg(nummer));
    betrag->addWidget(label2, 0, 0, 1, 2);
    betrag->addWidget(F(Name::gesamtmieter), 1, 0);
    betrag->addWidget(L("€"), 1, 1);
    reihe5->addLayout(betrag, 1);
    blatt->addLayout(reihe5);

    auto* zusatz = rahmen(QStringLiteral("Zusatztext 2 Zeilen"), QStringLiteral("Frame7(%1)").arg(nummer));
    auto* z = eng(new QVBoxLayout(zusatz));
    z->addWidget(F(Name::Text5));
    z->addWidget(F(Name::Text6));
    blatt->addWidget(zusatz);

    // The base costs for the months take no room on screen.
    Feldbox* text1 = F(Name::Text1);
    text1->setParent(m1);
    text1->setVisible(false);
    tabfolge_.push_back(druckvorschau);

    for (const auto& [l, n] : bezuege)
        l->setBuddy(box({n, i}));
    // A frame inside the sheet's frame would otherwise be announced with the sheet's
    // caption, the tenant's name.
    for (QGroupBox* innen : m1->findChildren<QGroupBox*>())
        innen->setAccessibleName(innen->title());
    blatt->addStretch();
    return seite;
}

void Hauptfenster::menue_aufbauen() {
    QMenuBar* leiste = menuBar();
    // The usual keys of desktop programs, shown beside the items.
    const auto taste = [](QAction* eintrag, const QKeySequence& tasten) {
        eintrag->setShortcut(tasten);
        return eintrag;
    };
    QMenu* datei = leiste->addMenu(QStringLiteral("Rechnungen"));
    datei->setObjectName(QStringLiteral("datei"));
    taste(datei->addAction(QStringLiteral("Öffnen"), this, [this] { datei_laden({}); }),
          QKeySequence(Qt::CTRL | Qt::Key_O))
        ->setObjectName(QStringLiteral("open"));
    letzte_ = datei->addAction(QString());
    letzte_->setObjectName(QStringLiteral("letzte"));
    // Hidden while there is no last file, so that the menu shows no empty line.
    letzte_->setVisible(false);
    connect(letzte_, &QAction::triggered, this, [this] {
        const QString pfad = letzte_->data().toString();
        if (!pfad.isEmpty()) datei_laden(pfad);
    });
    // The further settlements opened or saved last, five with the last-file item;
    // `zuletzt_zeigen` fills them in.
    for (std::size_t n = 0; n < zuletzt_.size(); ++n) {
        QAction* eintrag = datei->addAction(QString());
        eintrag->setObjectName(QStringLiteral("zuletzt%1").arg(n + 1));
        eintrag->setVisible(false);
        connect(eintrag, &QAction::triggered, this,
                [this, eintrag] { datei_laden(eintrag->data().toString()); });
        zuletzt_[n] = eintrag;
    }
    QAction* strich = datei->addAction(QString(26, QLatin1Char('-')));
    strich->setObjectName(QStringLiteral("a"));
    strich->setEnabled(false);
    taste(datei->addAction(QStringLiteral("Speichern"), this, &Hauptfenster::datei_speichern),
          QKeySequence(Qt::CTRL | Qt::Key_S))
        ->setObjectName(QStringLiteral("save"));
    taste(datei->addAction(QStringLiteral("Speichern unter …"), this, &Hauptfenster::datei_speichern_unter),
          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S))
        ->setObjectName(QStringLiteral("speichern_unter"));
    taste(datei->addAction(QStringLiteral("Rechnung drucken …"), this, &Hauptfenster::rechnung_drucken),
          QKeySequence(Qt::CTRL | Qt::Key_P))
        ->setObjectName(QStringLiteral("drucken"));
    datei->addAction(QStringLiteral("Alle Abrechnungen drucken …"), this, &Hauptfenster::alle_drucken)
        ->setObjectName(QStringLiteral("alle_drucken"));
    datei->addAction(QStringLiteral("Alle als PDF speichern …"), this, &Hauptfenster::alle_als_pdf)
        ->setObjectName(QStringLiteral("alle_pdf"));
    datei->addAction(QStringLiteral("Abrechnung prüfen ..."), this, &Hauptfenster::abrechnung_pruefen_zeigen)
        ->setObjectName(QStringLiteral("pruefen"));
    datei->addAction(QStringLiteral("Leerstand"), this, &Hauptfenster::leerstand_zeigen)
        ->setObjectName(QStringLiteral("leerstand"));
    datei->addAction(QStringLiteral("Lohnanteile (§ 35a EStG)"), this, &Hauptfenster::lohn_zeigen)
        ->setObjectName(QStringLiteral("lohnanteile"));
    // Results that a file changed by hand holds follow the inputs again.
    datei->addAction(QStringLiteral("Alles neu berechnen"), this, [this] { alles_neu_berechnen(mappe_); })
        ->setObjectName(QStringLiteral("neuberechnen"));
    datei->addAction(QStringLiteral("Folgejahr anlegen …"), this, &Hauptfenster::folgejahr_anlegen)
        ->setObjectName(QStringLiteral("folgejahr"));

    QMenu* mieter = leiste->addMenu(QStringLiteral("Mieter-Daten"));
    mieter->setObjectName(QStringLiteral("mieter"));
    mieter->addAction(QStringLiteral("Mieter Grunddaten erfassen"), this, &Hauptfenster::mieterdaten_erfassen)
        ->setObjectName(QStringLiteral("grund"));
    leiste->addAction(QStringLiteral("Wasser"), this, &Hauptfenster::wasser_zeigen)
        ->setObjectName(QStringLiteral("wasser"));
    leiste->addAction(QStringLiteral("Heizkosten"), this, &Hauptfenster::heizung_zeigen)
        ->setObjectName(QStringLiteral("heizkosten"));
    leiste->addAction(QStringLiteral("Umlageschlüssel"), this, &Hauptfenster::umlage_zeigen)
        ->setObjectName(QStringLiteral("umlage"));
    leiste->addAction(QStringLiteral("Bankdaten"), this, &Hauptfenster::bank_zeigen)
        ->setObjectName(QStringLiteral("bank"));

    QMenu* einstellungen = leiste->addMenu(QStringLiteral("Einstellungen"));
    einstellungen->setObjectName(QStringLiteral("einstellungen"));
    datend_ = einstellungen->addAction(QStringLiteral("Dateiendung verknüpfen"));
    datend_->setObjectName(QStringLiteral("datend"));
    datend_->setCheckable(true);
    connect(datend_, &QAction::triggered, this, &Hauptfenster::dateiendung_umschalten);
    einstellungen->addAction(QStringLiteral("Objekt festlegen ..."), this, &Hauptfenster::objekt_festlegen)
        ->setObjectName(QStringLiteral("objekt"));
    einstellungen->addAction(QStringLiteral("Vermieter …"), this, &Hauptfenster::vermieter_festlegen)
        ->setObjectName(QStringLiteral("vermieter"));

    leiste->addAction(QStringLiteral("Info"), this, &Hauptfenster::info)
        ->setObjectName(QStringLiteral("info"));
    QAction* info2 = leiste->addAction(QString());
    info2->setObjectName(QStringLiteral("info2"));
    info2->setEnabled(false);
    QAction* nix = leiste->addAction(QStringLiteral(" "));
    nix->setObjectName(QStringLiteral("nix"));
    nix->setEnabled(false);
    // "Beenden" stands in the menu bar and, with its key, at the end of "Rechnungen".
    QAction* ende = taste(leiste->addAction(QStringLiteral("Beenden"), this, &QWidget::close),
                          QKeySequence(Qt::CTRL | Qt::Key_Q));
    ende->setObjectName(QStringLiteral("ende"));
    datei->addSeparator();
    datei->addAction(ende);

    QMenu* hilfe = leiste->addMenu(QStringLiteral("?"));
    hilfe->setObjectName(QStringLiteral("hilfe"));
    hilfe->setAccessibleName(QStringLiteral("Hilfe"));
    QAction* handbuch =
        taste(hilfe->addAction(QStringLiteral("Handbuch"), this, &Hauptfenster::handbuch_zeigen),
              QKeySequence(Qt::Key_F1));
    handbuch->setObjectName(QStringLiteral("handbuch"));
    // F1 opens the manual from every window of the program.
    handbuch->setShortcutContext(Qt::ApplicationShortcut);
}

void Hauptfenster::laden() {
    bankdaten().bank_load();
    einpassen();
    tabs_->setCurrentIndex(0);
    objekt_.emplace(einstellungen_);
    titel_setzen();
    betragshinweis_->setText(label3_text);
    farben_laden();
    daten_neu();
    const QString letzte = QString::fromStdString(einstellungen_.reg_lesen(schluessel::datei));
    if (!letzte.isEmpty() && ExistFile(letzte.toStdString())) {
        letzte_->setText(ohne_kuerzel(letzte));
        letzte_->setData(letzte);
        letzte_->setVisible(true);
    }
    zuletzt_zeigen();
    if (const auto fehler = einstellungen_.lesefehler())
        meldung(*fehler, "Einstellungen", Dialoge::Symbol::fehler);
    // The tick shows whether a double-click on a settlement starts this program.
    const Zuordnung zuordnung = zuordnung_in_kraft(umgebung_, ".abr");
    datend_->setChecked(zuordnung.stand == Zuordnung::Stand::dieses_programm);
    verknuepfung_anbieten(zuordnung);
    // The bank details and the register filled fields: nothing the user typed.
    als_gesichert();
}

void Hauptfenster::starten(const QStringList& argumente, const QString& arbeitsordner) {
    laden();
    show();
    // Without an address every invoice names no building: the first start asks for it.
    if (objektadresse_fehlt(objektadresse())) objekt_festlegen();
    befehlszeile_oeffnen(argumente, arbeitsordner);
}

// An association of ours that starts a program that is gone, or another copy of this one, is
// offered to be replaced. A "Nein" holds for that program.
void Hauptfenster::verknuepfung_anbieten(const Zuordnung& zuordnung) {
    const bool fehlt = zuordnung.stand == Zuordnung::Stand::fehlt;
    if (!fehlt && zuordnung.stand != Zuordnung::Stand::andere_kopie) return;
    const std::string ziel = zuordnung.programm.string();
    if (einstellungen_.reg_lesen(schluessel::verknuepfung_abgelehnt) == ziel) return;
    const QString frage = QStringLiteral("Dateien mit der Endung „.abr“ öffnet der Dateimanager %1:\n%2\n\n"
                                         "Sollen sie künftig mit diesem Programm geöffnet werden?\n%3")
                              .arg(fehlt ? QStringLiteral("mit einem Programm, das es nicht mehr gibt")
                                         : QStringLiteral("mit einer anderen Kopie dieses Programms"),
                                   qtext(ziel), qtext(umgebung_.programmdatei.string()));
    if (dialoge_.meldung(this, frage, QStringLiteral("Dateiendung verknüpfen"), Dialoge::Symbol::frage,
                         Dialoge::Knoepfe::ja_nein) == Dialoge::Antwort::ja) {
        datend_->setChecked(true);
        dateiendung_umschalten();
    } else {
        einstellungen_.reg_schreiben(schluessel::verknuepfung_abgelehnt, ziel, "REG_SZ");
    }
}

void Hauptfenster::zuletzt_zeigen() {
    const std::vector<std::string> angebot =
        zuletzt_angebot(zuletzt_lesen(einstellungen_), letzte_->data().toString().toStdString());
    for (std::size_t n = 0; n < zuletzt_.size(); ++n) {
        const QString pfad = n < angebot.size() ? QString::fromStdString(angebot[n]) : QString();
        zuletzt_[n]->setText(ohne_kuerzel(pfad));
        zuletzt_[n]->setData(pfad);
        zuletzt_[n]->setVisible(!pfad.isEmpty());
    }
}

void Hauptfenster::zuletzt_vermerken(const QString& pfad) {
    bk::zuletzt_vermerken(einstellungen_, QFileInfo(pfad).absoluteFilePath().toStdString());
    zuletzt_zeigen();
}

// The window starts at the top left of the screen's free area, at least as large as designed
// and large enough for every box's longest text where there is room. On a screen too small
// for that it is maximised, and its contents scroll.
void Hauptfenster::einpassen() {
    QWidget* inhalt = qobject_cast<QScrollArea*>(centralWidget())->widget();
    // The layouts of a window not yet shown still hold the sizes from before the styles and
    // the boxes' widths came: each is computed afresh, the innermost first.
    inhalt->ensurePolished();
    const QList<QWidget*> teile = inhalt->findChildren<QWidget*>();
    for (auto teil = teile.rbegin(); teil != teile.rend(); ++teil) {
        if ((*teil)->layout()) (*teil)->layout()->activate();
        (*teil)->updateGeometry();
    }
    inhalt->layout()->activate();
    resize(size().expandedTo(inhalt->minimumSizeHint() + QSize(0, menuBar()->sizeHint().height())));
    const QScreen* schirm = screen();
    if (!schirm) return;
    const QRect bereich = schirm->availableGeometry();
    const QSize platz = bereich.size().shrunkBy(formular::rahmen(this));
    if (width() > platz.width() || height() > platz.height()) {
        resize(size().boundedTo(platz));
        setWindowState(windowState() | Qt::WindowMaximized);
    }
    move(bereich.topLeft());
}

Mieterdialog& Hauptfenster::form2() {
    if (!form2_) {
        form2_ = new Mieterdialog(mieterregister_, mappe_, dialoge_, betragshinweis_);
        connect(form2_, &Mieterdialog::gespeichert, this, &Hauptfenster::daten_neu);
        connect(form2_, &Mieterdialog::verlassen, this, &QWidget::show);
    }
    return *form2_;
}

void Hauptfenster::daten_neu() {
    form2().daten_lesen();
    mieter_uebernehmen(mappe_, form2().angaben());
}

// The register dialog takes the main window's place until it is left.
void Hauptfenster::mieterdaten_erfassen() {
    Mieterdialog& dialog = form2();
    hide();
    formular::vorholen(&dialog, nullptr);
}

void Hauptfenster::wasser_zeigen() {
    if (!form4_) form4_ = new Wasserrechner(mappe_, dialoge_);
    formular::vorholen(form4_, this);
}

Bankdialog& Hauptfenster::bankdaten() {
    if (!bankdaten_) bankdaten_ = new Bankdialog(einstellungen_, mappe_, dialoge_);
    return *bankdaten_;
}

void Hauptfenster::bank_zeigen() {
    // A dialog discarded by its close box comes back with what is stored, not empty,
    // so that "Speichern" cannot wipe the stored details unseen.
    const bool neu = !bankdaten_;
    Bankdialog& dialog = bankdaten();
    if (neu) dialog.gespeichertes_zeigen();
    formular::vorholen(&dialog, this);
}

void Hauptfenster::befehlszeile_oeffnen(const QStringList& argumente, const QString& arbeitsordner) {
    const QString text = argumente.join(QLatin1Char(' '));
    if (text.isEmpty()) return;
    // The open dialog starts elsewhere, so a relative path would name another file there.
    datei_laden(QDir::cleanPath(QDir(arbeitsordner).absoluteFilePath(text)));
}

void Hauptfenster::feld_geaendert(FeldId f) {
    geaendert_ = true;
    if (Feldbox* b = box(f)) b->anzeigen();
    zeichenplatz_zeigen(f);
    if (f.name == Name::mieter1) {
        const QString titel = ohne_kuerzel(qtext(mappe_.tab_titel(f.index)));
        tabs_->setTabText(f.index, titel);
        rahmen_[static_cast<std::size_t>(f.index)]->setTitle(titel);
        for (int n = 0; n < anzahl_blattfelder; ++n)
            zugangsname_setzen({blattfeld(n), f.index});
        for (const FeldId z : zusatzfelder()) {
            if (z.index == f.index && box(z)) zugangsname_setzen(z);
        }
        druckknopf_benennen(f.index);
        if (QCheckBox* haken = messdienst_[static_cast<std::size_t>(f.index)])
            haken->setAccessibleName(zugangsname({Name::messdienst, f.index}));
    }
    if (f.name == Name::sonstige) {
        zugangsname_setzen(kostenbetrag(f.index));
        wahlen_[static_cast<std::size_t>(f.index + 2)]->benennen(kostenzeilenname(mappe_, f.index + 2));
    }
    if (f.name == Name::einzug || f.name == Name::auszug) mietzeit_zeigen(f.index);
    if (f == daten(17)) feldfehler_zeigen(f);
    // Consumption from meter readings is computed, and locked like the months from dates.
    // While a reading is wrong, the consumption and the amounts from it are empty and marked.
    if (ist_zaehlerfeld(f.name)) {
        const int blatt = f.index / zweiter_index;
        const QString fehler = qtext(verbrauchsfehler(mappe_, blatt));
        const auto markieren = [&](Feldbox* b, FeldId g, bool falsch) {
            b->setToolTip(falsch ? QStringLiteral("nicht berechenbar: ") + fehler : tooltip(g));
            stileigenschaft(b, "fehler", falsch);
        };
        for (const Name n : {Name::kalt, Name::warm}) {
            const FeldId verbrauch{n, blatt};
            if (Feldbox* b = box(verbrauch)) {
                const bool berechnet = verbrauch_berechnet(mappe_, verbrauch);
                const bool falsch = berechnet && mappe_.lesen(verbrauch).empty() && !fehler.isEmpty();
                b->setEnabled(!berechnet);
                b->setAccessibleDescription(
                    falsch      ? QStringLiteral("nicht berechenbar: ") + fehler
                    : berechnet ? QStringLiteral("berechnet aus den Zählerständen")
                                : zugangsbeschreibung(verbrauch, berechnung(mappe_, verbrauch)));
                markieren(b, verbrauch, falsch);
            }
        }
        for (const Name n : {Name::wasserges, Name::wasserrech, Name::gesamtmieter}) {
            if (Feldbox* b = box({n, blatt})) markieren(b, {n, blatt}, !fehler.isEmpty());
        }
    }
    if (f.name == Name::anpassung) {
        if (QCheckBox* haken = anpassung_[static_cast<std::size_t>(f.index)]) {
            const QSignalBlocker still(haken);
            haken->setChecked(!mappe_.lesen(f).empty());
        }
    }
    if (f.name == Name::messdienst) {
        if (QCheckBox* haken = messdienst_[static_cast<std::size_t>(f.index)]) {
            const QSignalBlocker still(haken);
            haken->setChecked(!mappe_.lesen(f).empty());
        }
    }
    if (f == daten(16)) {
        for (int i = 0; i <= letzter_tab; ++i)
            mietzeit_zeigen(i);
    }
    if (f == heizung(Heizangabe::heizung_verteilen)) {
        for (int i = 0; i <= letzter_tab; ++i)
            heizrech_darstellen(i);
    }
}

void Hauptfenster::feldfehler_zeigen(FeldId f) {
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

void Hauptfenster::zeichenplatz_zeigen(FeldId f) {
    Feldbox* b = box(f);
    const std::string platz = zeichenplatz(f, mappe_.lesen(f));
    if (!b || platz.empty()) return;
    b->setToolTip(tooltip(f) + QStringLiteral("\n") + qtext(zeichengrenze(f) + " " + platz));
    if (b->hasFocus()) status_melden(qtext(platz));
}

void Hauptfenster::mietzeit_zeigen(int i) {
    feldfehler_zeigen({Name::einzug, i});
    feldfehler_zeigen({Name::auszug, i});
    feldfehler_zeigen(daten(16));
    if (Feldbox* monate = box({Name::monateM, i})) monate->setEnabled(!monate_berechnet(mappe_, i));
}

void Hauptfenster::leerstand_zeigen() {
    if (!leerstand_) leerstand_ = new Leerstandfenster(mappe_);
    formular::vorholen(leerstand_, this);
}

void Hauptfenster::heizung_zeigen() {
    if (!heizung_) {
        heizung_ = new Heizungsfenster(mappe_);
        connect(heizung_, &Heizungsfenster::feld_gewaehlt, this, &Hauptfenster::feld_zeigen);
    }
    formular::vorholen(heizung_, this);
}

void Hauptfenster::zaehler_zeigen(int i) {
    auto& fenster = zaehler_.at(static_cast<std::size_t>(i));
    if (!fenster) fenster = new Zaehlerfenster(mappe_, i);
    formular::vorholen(fenster, this);
}

Zaehlerfenster* Hauptfenster::zaehlerfenster(int i) const {
    return zaehler_.at(static_cast<std::size_t>(i));
}

Heizungsfenster* Hauptfenster::heizungsfenster() const {
    return heizung_;
}

void Hauptfenster::lohn_zeigen() {
    if (!lohn_) lohn_ = new Lohnfenster(mappe_);
    formular::vorholen(lohn_, this);
}

Lohnfenster* Hauptfenster::lohnfenster() const {
    return lohn_;
}

void Hauptfenster::umlage_zeigen() {
    if (!umlage_) umlage_ = new Umlagefenster(mappe_);
    formular::vorholen(umlage_, this);
}

Umlagefenster* Hauptfenster::umlagefenster() const {
    return umlage_;
}

void Hauptfenster::heizrech_darstellen(int i) {
    const FeldId f{Name::heizrech, i};
    Feldbox* b = box(f);
    const Berechnung art = berechnung(mappe_, f);
    const bool nur_anzeigen = art == Berechnung::nur_anzeige;
    b->setEnabled(!nur_anzeigen);
    b->setAccessibleDescription(zugangsbeschreibung(f, art));
    stileigenschaft(b, "farbe", farbname(nur_anzeigen ? Feldfarbe::rot : feldfarbe(f)));
}

void Hauptfenster::farben_laden() {
    if (einstellungen_.reg_lesen(schluessel::farbe).empty()) return;
    farben_ = graue_farben();
    stil_anwenden();
}

// One style sheet for the whole window: the scheme's two colours and the boxes' own.
void Hauptfenster::stil_anwenden() {
    const auto rgb = [](const QColor& c) {
        return QStringLiteral("rgb(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
    };
    // The font is part of the style sheet: a font set on the window itself is lost to every
    // part of it when the style sheet changes, as it does for the grey scheme.
    QString stil =
        QStringLiteral(
            "* { font-size: 8.25pt; }\n"
            "QMainWindow, QWidget#zentrale, QWidget[rolle=\"seite\"], QTabBar::tab { background: %1; }\n"
            "QGroupBox { background: %1; border: 1px solid rgb(128, 128, 128); border-radius: 2px;"
            " margin-top: 1.1em; padding-top: 2px; }\n"
            "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }\n"
            "QGroupBox#Frame1::title, QGroupBox#Frame2::title { color: rgb(255, 255, 0); }\n"
            "QGroupBox[rolle=\"blatt\"], QGroupBox[rolle=\"blatt\"] QGroupBox { background: %2; }\n"
            "QLabel { background: transparent; }\n"
            "bk--Feldbox:disabled { color: rgb(96, 96, 96); }\n"
            "bk--Feldbox[fehler=\"true\"] { border: 2px solid rgb(255, 0, 0); }\n")
            .arg(rgb(farben_.fenster), rgb(farben_.blatt));
    for (const Feldfarbe farbe :
         {Feldfarbe::gruen, Feldfarbe::gelb, Feldfarbe::rot, Feldfarbe::blau, Feldfarbe::tuerkis}) {
        stil += QStringLiteral("bk--Feldbox[farbe=\"%1\"] { background: %2; }\n")
                    .arg(farbname(farbe), rgb(farbwert(farbe)));
    }
    setStyleSheet(stil);
}

void Hauptfenster::meldung(std::string_view text, std::string_view titel, Dialoge::Symbol symbol) {
    dialoge_.meldung(this, qtext(text), qtext(titel), symbol);
}

void Hauptfenster::datei_laden(const QString& pfad) {
    if (!pfad.isEmpty() && !ExistFile(pfad.toStdString())) {
        const Meldung m = bk::meldung(Ladefehler::existiert_nicht);
        meldung(m.text, m.titel, Dialoge::Symbol::fehler);
        return;
    }
    // The dialog starts in the folder of the file saved last.
    const QString letzte = QString::fromStdString(einstellungen_.reg_lesen(schluessel::datei));
    const QString startordner =
        letzte.isEmpty() || ExistFolder(letzte.toStdString()) ? letzte : QFileInfo(letzte).path();
    if (!pfad.isEmpty()) dialog_dateiname_ = pfad;
    const auto gewaehlt = dialoge_.datei_oeffnen(this, QStringLiteral("Hausabrechnungs-Daten (*.abr)"),
                                                 startordner, dialog_dateiname_);
    if (gewaehlt) dialog_dateiname_ = *gewaehlt;
    const QString datei = dialog_dateiname_;
    if (datei.isEmpty()) return;

    Ladeergebnis ergebnis;
    if (!gewaehlt) {
        // Cancelled with a file name remembered from before.
        if (ExistFile(datei.toStdString())) {
            meldung("Fehler", programmtitel, Dialoge::Symbol::keins);
            return;
        }
        ergebnis.fehler = Ladefehler::inkompatibel;
    } else {
        ergebnis = abr_laden(mappe_, datei.toStdString(), [this] {
            return dialoge_.meldung(this, qtext(frage_zusatz_abweichend), qtext(programmtitel),
                                    Dialoge::Symbol::frage,
                                    Dialoge::Knoepfe::ja_nein) == Dialoge::Antwort::ja;
        });
        // The chosen file has gone meanwhile: it cannot be opened.
        if (ergebnis.fehler == Ladefehler::existiert_nicht) ergebnis.fehler = Ladefehler::inkompatibel;
    }
    if (!ergebnis.fehler) {
        dateistand_ = {datei.toStdString(), ergebnis.pruefsumme};
        als_gesichert();
    }
    if (ergebnis.fehler) {
        const Meldung m = bk::meldung(*ergebnis.fehler, datei.toStdString());
        meldung(m.text, m.titel,
                m.symbol == Meldung::Symbol::fehler ? Dialoge::Symbol::fehler : Dialoge::Symbol::keins);
    } else if (ergebnis.unvollstaendig()) {
        meldung(hinweis_unvollstaendig(ergebnis.zeilen), programmtitel, Dialoge::Symbol::hinweis);
    } else if (ergebnis.zusatz == Zusatzstand::beschaedigt) {
        meldung(hinweis_zusatz_beschaedigt(ergebnis), programmtitel, Dialoge::Symbol::hinweis);
    } else if (ergebnis.zusatz == Zusatzstand::neuer) {
        meldung(hinweis_zusatz_neuer(ergebnis), programmtitel, Dialoge::Symbol::hinweis);
    }
    if (!ergebnis.fehler) zuletzt_vermerken(datei);
}

void Hauptfenster::datei_speichern() {
    // A settlement not yet saved starts in the documents folder, without a name.
    const QString vorgabe =
        dialog_dateiname_.isEmpty() ? dokumentenordner() + QLatin1Char('/') : dialog_dateiname_;
    const auto gewaehlt = dialoge_.datei_speichern(this, QStringLiteral("Textdateien (*.abr)"), vorgabe);
    if (!gewaehlt || gewaehlt->isEmpty()) return;
    dialog_dateiname_ = *gewaehlt;
    const std::string ziel = gewaehlt->toStdString();
    // Another copy of the program, or an editor, may have saved the file since.
    if (fremd_geaendert(dateistand_, ziel) &&
        dialoge_.meldung(this, qtext(frage_fremd_geaendert), qtext(programmtitel), Dialoge::Symbol::frage,
                         Dialoge::Knoepfe::ja_nein) != Dialoge::Antwort::ja) {
        return;
    }
    if (neuerer_zusatz_wird_ersetzt(mappe_) &&
        dialoge_.meldung(this, qtext(frage_neuerer_zusatz), qtext(programmtitel), Dialoge::Symbol::frage,
                         Dialoge::Knoepfe::ja_nein) != Dialoge::Antwort::ja) {
        return;
    }
    if (const auto fehler = abr_speichern(mappe_, ziel)) {
        dialoge_.meldung(this,
                         QStringLiteral("Die Abrechnung konnte nicht in „%1“ gespeichert werden:\n%2\n\n"
                                        "Eine bereits vorhandene Datei ist unverändert geblieben.")
                             .arg(*gewaehlt, QString::fromStdString(fehler->grund)),
                         QStringLiteral("Dateifehler"), Dialoge::Symbol::fehler);
        return;
    }
    dateistand_ = gespeicherter_stand(mappe_, ziel);
    als_gesichert();
    einstellungen_.reg_schreiben(schluessel::datei, ziel, "REG_SZ");
    zuletzt_vermerken(*gewaehlt);
    status_melden(QStringLiteral("Gespeichert: %1").arg(QFileInfo(*gewaehlt).fileName()));
    // Saved; the landlord should still know what the old Windows version will show of it.
    if (const auto hinweis = windows_abweichung(mappe_))
        dialoge_.meldung(this, qtext(*hinweis), qtext(programmtitel), Dialoge::Symbol::hinweis);
    bank_anbieten(ziel);
}

void Hauptfenster::bank_anbieten(const std::string& datei) {
    if (bank_abgelehnt_.contains(datei)) return;
    const auto bank = bank_abweichend(mappe_, bank_lesen(einstellungen_));
    if (!bank) return;
    if (dialoge_.meldung(this,
                         QStringLiteral("Die Bankverbindung dieser Abrechnung weicht von den gespeicherten "
                                        "Bankdaten ab, die in jede neue Abrechnung kommen.\n\n"
                                        "Bankdaten auch für neue Abrechnungen übernehmen?"),
                         QStringLiteral("Bankdaten"), Dialoge::Symbol::frage,
                         Dialoge::Knoepfe::ja_nein) != Dialoge::Antwort::ja) {
        bank_abgelehnt_.insert(datei);
        return;
    }
    if (const auto fehler = bank_speichern(einstellungen_, *bank)) {
        dialoge_.meldung(this,
                         speicherfehler_text(QStringLiteral("Die Bankdaten konnten"), *fehler,
                                             QStringLiteral("Gespeichert ist weiter die bisherige "
                                                            "Bankverbindung.")),
                         QStringLiteral("Dateifehler"), Dialoge::Symbol::fehler);
        return;
    }
    if (bankdaten_) bankdaten_->gespeichertes_zeigen();
}

void Hauptfenster::folgejahr_anlegen() {
    const bool behalten =
        dialoge_.meldung(
            this,
            QStringLiteral("Die Beträge und Verbräuche dieses Jahres kommen als Vorjahr in die neue "
                           "Abrechnung; die Prüfung vergleicht mit ihnen.\n\nSollen sie auch als "
                           "Beträge des neuen Jahres stehen bleiben, zum Überschreiben? Mit „Nein“ "
                           "sind sie leer."),
            QStringLiteral("Folgejahr anlegen"), Dialoge::Symbol::frage,
            Dialoge::Knoepfe::ja_nein) == Dialoge::Antwort::ja;
    const Folgejahr neu = bk::folgejahr_anlegen(mappe_, behalten);
    const QString ordner = ablageordner();
    abr_laden_aus(mappe_, abr_inhalt(neu.mappe));
    // A settlement of its own, not saved yet: the save dialog starts in this one's folder.
    dateistand_ = {};
    dialog_dateiname_ = ordner + QLatin1Char('/');
    geaendert_ = true;
    titel_setzen();
    if (!neu.hinweise.empty()) {
        std::string text;
        for (const std::string& hinweis : neu.hinweise)
            text += (text.empty() ? "" : "\n") + hinweis;
        meldung(text, "Folgejahr anlegen", Dialoge::Symbol::hinweis);
    }
    status_melden(QStringLiteral("Folgejahr angelegt: bitte unter einem neuen Namen speichern"));
    datei_speichern();
}

// As "Speichern", but the dialog starts with no name, in the folder of the open settlement:
// it is saved under a new name, as the next year's settlement is.
void Hauptfenster::datei_speichern_unter() {
    const QString bisher = dialog_dateiname_;
    if (!bisher.isEmpty()) dialog_dateiname_ = QFileInfo(bisher).absolutePath() + QLatin1Char('/');
    const QString ordner = dialog_dateiname_;
    datei_speichern();
    if (dialog_dateiname_ == ordner) dialog_dateiname_ = bisher;
}

void Hauptfenster::objekt_festlegen() {
    if (!objekt_) objekt_.emplace(einstellungen_);
    QString vorgabe = qtext(objekt_->adresse());
    // Until the address is stored or the user gives up, with what was typed.
    while (const auto adresse = dialoge_.objekt_abfragen(this, vorgabe)) {
        const auto fehler = objekt_->adresse_setzen(adresse->toStdString());
        if (!fehler) break;
        dialoge_.meldung(this,
                         speicherfehler_text(QStringLiteral("Die Adresse des Objekts konnte"), *fehler,
                                             QStringLiteral("Es gilt weiter die bisherige Adresse.")),
                         QStringLiteral("Dateifehler"), Dialoge::Symbol::fehler);
        vorgabe = *adresse;
    }
    titel_setzen();
    if (pruefung_) pruefung_->pruefen();
}

std::string Hauptfenster::objektadresse() const {
    return objekt_ ? objekt_->adresse() : std::string();
}

void Hauptfenster::dateiendung_umschalten() {
    // The check mark has already changed; a change that cannot be written is reported,
    // and the mark shows what is in place. The desktop's helper programs may take a
    // while, so they run beside the window's thread, one change after the other.
    verknuepfung_abwarten();
    const bool an = datend_->isChecked();
    if (const auto fehler = an ? endung_verknuepfen(umgebung_, ".abr", programmtitel)
                               : verknuepfung_entfernen(umgebung_, ".abr")) {
        datend_->setChecked(ist_verknuepft(umgebung_, ".abr"));
        dialoge_.meldung(
            this,
            speicherfehler_text(an ? QStringLiteral("Die Verknüpfung der Dateiendung .abr konnte")
                                   : QStringLiteral("Das Entfernen der Verknüpfung konnte"),
                                *fehler, QStringLiteral("„Dateiendung verknüpfen“ zeigt, was gilt.")),
            QStringLiteral("Dateifehler"), Dialoge::Symbol::fehler);
    }
    verknuepfung_ =
        std::async(std::launch::async, [umgebung = umgebung_] { desktop_caches_erneuern(umgebung); });
}

void Hauptfenster::verknuepfung_abwarten() {
    if (verknuepfung_.valid()) verknuepfung_.get();
}

void Hauptfenster::info() {
    dialoge_.meldung(
        this,
        QStringLiteral("%1 %2\nBetriebskostenabrechnung für private Vermieter\n"
                       "Lizenz: GNU GPL, Version 3 oder später\nErstellt mit Qt %3\n\n"
                       "Vielen Dank, daß Sie das Programm verwenden.")
            .arg(qtext(programmtitel), QStringLiteral(BK_VERSION), QString::fromLatin1(qVersion())),
        QStringLiteral("Info"), Dialoge::Symbol::keins);
}

QString Hauptfenster::objektbezeichnung() const {
    return qtext(bk::objektbezeichnung(objekt_ ? objekt_->adresse() : std::string()));
}

// "Betriebskostenabrechnung für Objekt Lindenhof 3 – Abrechnung 2025.abr": the building, then
// the file the settlement is saved in.
void Hauptfenster::titel_setzen() {
    QString titel = objektbezeichnung();
    if (!dateistand_.pfad.empty())
        titel += QStringLiteral(" – ") + QString::fromStdString(dateistand_.pfad.filename().string());
    setWindowTitle(titel);
}

QString Hauptfenster::ablageordner() const {
    if (dateistand_.pfad.empty()) return dokumentenordner();
    return QFileInfo(QString::fromStdString(dateistand_.pfad.string())).absolutePath();
}

void Hauptfenster::als_gesichert() {
    geaendert_ = false;
    titel_setzen();
}

void Hauptfenster::status_melden(const QString& text) {
    statusBar()->showMessage(text, meldedauer_ms);
}

void Hauptfenster::vorschau(int i) {
    if (!vorschau_) {
        vorschau_ = new Vorschaufenster(dialoge_, drucker_, this);
        connect(vorschau_, &Vorschaufenster::gemeldet, this, &Hauptfenster::status_melden);
    }
    const std::string zeitraum = mappe_.lesen(daten(16));
    const std::string name = mappe_.lesen({Name::mieter1, i});
    // The errors that make this invoice open to dispute stand above it.
    QStringList fehler;
    for (const Befund& b : abrechnung_pruefen(mappe_, kalender_(), objektadresse())) {
        if (b.schwere != Schwere::fehler || !betrifft_blatt(b, i)) continue;
        // The address's finding names no field; its text says where the address is set.
        fehler << (b.felder.empty()
                       ? qtext(b.text)
                       : feldbeschriftung(b.felder.front()) + QStringLiteral(": ") + qtext(b.text));
    }
    // The pages around the invoice, as "Alle Abrechnungen …" puts them in; the invoice itself and
    // its heating page come from the preview's boxes.
    // The landlord and the letter's template are read once; a new date only dates the pages anew.
    const std::vector<Seitenart> seiten = gewaehlte_seiten();
    Vorschaufenster::Seitenquelle quelle =
        [this, i, seiten, umstand = seitenumstand(aus_chrono(kalender_()))](Datum datum) mutable {
            umstand.datum = datum;
            return seiten_erstellen(mappe_, i, umstand, seiten);
        };
    vorschau_->anzeigen(rechnung_erstellen(mappe_, i, objektbezeichnung().toStdString()),
                        QDir(ablageordner()).filePath(QString::fromStdString(pdf_dateiname(zeitraum, name))),
                        fehler, std::move(quelle), aus_chrono(kalender_()));
    vorschau_blatt_ = i;
}

// The invoice of the sheet in front, with the print dialog. The preview shows what is
// printed; a preview of this sheet that is open already is printed as it stands, edits and all.
void Hauptfenster::rechnung_drucken() {
    const int i = tabs_->currentIndex();
    if (!vorschau_ || !vorschau_->isVisible() || vorschau_blatt_ != i) vorschau(i);
    vorschau_->mit_dialog_drucken();
}

void Hauptfenster::handbuch_zeigen() {
    if (!handbuch_) {
        const auto datei = handbuchdatei(umgebung_);
        if (!datei) {
            QStringList orte;
            for (const auto& ort : handbuch_orte(umgebung_))
                orte << QString::fromStdString(ort.string());
            dialoge_.meldung(this,
                             QStringLiteral("Das Handbuch wurde nicht gefunden. Gesucht wurde hier:\n%1")
                                 .arg(orte.join(QLatin1Char('\n'))),
                             QStringLiteral("Handbuch"), Dialoge::Symbol::fehler);
            return;
        }
        handbuch_ = new Handbuchfenster(QString::fromStdString(datei->string()));
    }
    formular::vorholen(handbuch_, this);
}

Handbuchfenster* Hauptfenster::handbuchfenster() const {
    return handbuch_;
}

void Hauptfenster::abrechnung_pruefen_zeigen() {
    if (!pruefung_) {
        pruefung_ = new Pruefdialog(mappe_, dialoge_, kalender_, [this] { return objektadresse(); });
        connect(pruefung_, &Pruefdialog::feld_gewaehlt, this, &Hauptfenster::feld_zeigen);
        connect(pruefung_, &Pruefdialog::objekt_gewaehlt, this, &Hauptfenster::objekt_festlegen);
    } else {
        pruefung_->pruefen();
    }
    formular::vorholen(pruefung_, this);
}

Pruefdialog* Hauptfenster::pruefdialog() const {
    return pruefung_;
}

void Hauptfenster::feld_zeigen(FeldId f) {
    // The building's heating figures stand in their own window.
    if (f.name == Name::heizung) {
        heizung_zeigen();
        if (QWidget* w = heizung_->eingabe(static_cast<Heizangabe>(f.index)))
            w->setFocus(Qt::OtherFocusReason);
        return;
    }
    // So do the meters, a window per sheet; the main meter stands in each.
    if (ist_zaehlerfeld(f.name) || f.name == Name::hauptzaehler) {
        const int blatt = ist_zaehlerfeld(f.name) ? f.index / zweiter_index : tabs_->currentIndex();
        zaehler_zeigen(blatt);
        if (Feldbox* b = zaehler_[static_cast<std::size_t>(blatt)]->box(f)) b->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The labour under § 35a EStG has its window.
    if (f.name == Name::lohnanteil || f.name == Name::handwerker) {
        lohn_zeigen();
        QWidget* w = f.name == Name::lohnanteil ? static_cast<QWidget*>(lohn_->lohn(f.index))
                                                : static_cast<QWidget*>(lohn_->handwerker(f.index));
        w->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A line's key is chosen beside its amount.
    QWidget* b = f.name == Name::schluessel
                     ? static_cast<QWidget*>(wahlen_.at(static_cast<std::size_t>(f.index)))
                     : static_cast<QWidget*>(box(f));
    if (!b) return;
    if (ist_blattfeld(f.name)) tabs_->setCurrentIndex(f.index);
    // A hidden box (the base costs) cannot take the focus; its sheet is shown all the same.
    show();
    raise();
    activateWindow();
    b->setFocus(Qt::OtherFocusReason);
    if (auto* bereich = qobject_cast<QScrollArea*>(centralWidget())) bereich->ensureWidgetVisible(b);
}

bool Hauptfenster::beenden_fragen() {
    // Nothing would be lost.
    if (endet_ || sitzungsende_bestaetigt_ || !geaendert_) return true;
    return dialoge_.meldung(
               this,
               QStringLiteral(
                   "Möchten Sie das Programm wirklich beenden? Nicht gespeicherte Daten gehen verloren !"),
               QStringLiteral("Beenden ???"), Dialoge::Symbol::frage,
               Dialoge::Knoepfe::ja_nein) == Dialoge::Antwort::ja;
}

bool Hauptfenster::sitzungsende_fragen() {
    sitzungsende_vergessen();
    if (!beenden_fragen()) return false;
    // The answer holds for the close that the end of the session brings. Should the
    // session go on instead (another program stopped the logout), the user works in the
    // program again, and the next attempt to end it asks again.
    sitzungsende_bestaetigt_ = true;
    QCoreApplication::instance()->installEventFilter(this);
    return true;
}

void Hauptfenster::sitzungsende_vergessen() {
    if (!sitzungsende_bestaetigt_) return;
    sitzungsende_bestaetigt_ = false;
    QCoreApplication::instance()->removeEventFilter(this);
}

bool Hauptfenster::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (sitzungsende_bestaetigt_ && ereignis->spontaneous() &&
        (ereignis->type() == QEvent::KeyPress || ereignis->type() == QEvent::MouseButtonPress)) {
        sitzungsende_vergessen();
    }
    return QMainWindow::eventFilter(objekt, ereignis);
}

void Hauptfenster::closeEvent(QCloseEvent* ereignis) {
    if (!beenden_fragen()) {
        ereignis->ignore();
        return;
    }
    // Ending the program closes its windows once more; that asks nothing.
    endet_ = true;
    sitzungsende_vergessen();
    ereignis->accept();
    QApplication::quit();
}

void Hauptfenster::vermieter_festlegen() {
    Vermieter vorgabe = vermieter_lesen(einstellungen_);
    // Until the details are stored or the user gives up, with what was typed.
    while (const auto vermieter = dialoge_.vermieter_abfragen(this, vorgabe)) {
        const auto fehler = vermieter_speichern(einstellungen_, *vermieter);
        if (!fehler) {
            status_melden(QStringLiteral("Vermieter gespeichert"));
            break;
        }
        dialoge_.meldung(this,
                         speicherfehler_text(QStringLiteral("Die Angaben zum Vermieter konnten"), *fehler,
                                             QStringLiteral("Es gelten weiter die bisherigen Angaben.")),
                         QStringLiteral("Dateifehler"), Dialoge::Symbol::fehler);
        vorgabe = *vermieter;
    }
}

Seitenumstand Hauptfenster::seitenumstand(Datum datum) const {
    Seitenumstand u;
    u.objekt = objektadresse();
    u.bezeichnung = objektbezeichnung().toStdString();
    u.vermieter = vermieter_lesen(einstellungen_);
    u.datum = datum;
    Vorlagenergebnis vorlage = vorlage_laden(umgebung_);
    u.vorlage = std::move(vorlage.vorlage);
    u.vorlagenfehler = std::move(vorlage.fehler);
    return u;
}

std::vector<Seitenart> Hauptfenster::gewaehlte_seiten() const {
    const auto seiten =
        seiten_lesen(einstellungen_.reg_lesen(schluessel::wert(schluessel::seitenwahl, "Seiten")));
    return seiten ? *seiten : alle_seiten();
}

std::optional<std::pair<std::vector<Seitenart>, Datum>> Hauptfenster::seiten_waehlen() {
    auto wahl = dialoge_.seiten_abfragen(this, gewaehlte_seiten(), aus_chrono(kalender_()));
    if (!wahl) return std::nullopt;
    if (wahl->first.empty()) {
        dialoge_.meldung(this, QStringLiteral("Es ist keine Seite gewählt."), QStringLiteral("Seiten wählen"),
                         Dialoge::Symbol::hinweis);
        return std::nullopt;
    }
    // The choice is a convenience: a failed write is no reason to stop.
    einstellungen_.reg_schreiben(schluessel::wert(schluessel::seitenwahl, "Seiten"), seiten_text(wahl->first),
                                 "REG_SZ");
    return wahl;
}

std::optional<std::vector<std::pair<int, std::vector<Druckzeile>>>>
Hauptfenster::alle_seiten_setzen(const QString& titel) {
    const auto wahl = seiten_waehlen();
    if (!wahl) return std::nullopt;
    const Seitenumstand umstand = seitenumstand(wahl->second);
    std::vector<std::pair<int, std::vector<Druckzeile>>> alle;
    QStringList fehler;
    for (int i = 0; i <= letzter_tab; ++i) {
        if (mappe_.lesen({Name::mieter1, i}).empty()) continue;
        const Blattseiten b = seiten_erstellen(mappe_, i, umstand, wahl->first);
        if (!b.fehler.empty()) fehler << qtext(mappe_.lesen({Name::mieter1, i}) + ": " + b.fehler);
        auto zeilen = blatt_druckzeilen(b);
        if (!zeilen.empty()) alle.emplace_back(i, std::move(zeilen));
    }
    if (!fehler.isEmpty()) {
        fehler.removeDuplicates();
        if (dialoge_.meldung(
                this, fehler.join(QLatin1Char('\n')) + QStringLiteral("\n\nTrotzdem fortfahren?"), titel,
                Dialoge::Symbol::frage, Dialoge::Knoepfe::ja_nein) != Dialoge::Antwort::ja)
            return std::nullopt;
    }
    if (alle.empty()) {
        dialoge_.meldung(this,
                         QStringLiteral("Kein Mieterblatt hat einen Mieter und eine der gewählten Seiten."),
                         titel, Dialoge::Symbol::hinweis);
        return std::nullopt;
    }
    return alle;
}

void Hauptfenster::alle_drucken() {
    const QString titel = QStringLiteral("Alle Abrechnungen drucken");
    const auto alle = alle_seiten_setzen(titel);
    if (!alle) return;
    QProgressDialog fortschritt(QStringLiteral("Die Abrechnungen werden gedruckt …"),
                                QStringLiteral("Abbrechen"), 0, static_cast<int>(alle->size()), this);
    fortschritt.setWindowTitle(titel);
    fortschritt.setWindowModality(Qt::WindowModal);
    fortschritt.setMinimumDuration(0);
    int gedruckt = 0;
    for (const auto& [blatt, zeilen] : *alle) {
        if (fortschritt.wasCanceled()) break;
        fortschritt.setValue(gedruckt);
        const std::string zeitraum = mappe_.lesen(daten(16));
        const std::string name = mappe_.lesen({Name::mieter1, blatt});
        QString dokument = QString::fromStdString(pdf_dateiname(zeitraum, name));
        dokument.chop(4);
        const Druckausgang ausgang = drucker_.drucken(zeilen, dokument);
        if (ausgang.fehler) {
            dialoge_.meldung(
                this,
                *ausgang.fehler +
                    QStringLiteral("\nGedruckt sind %1 von %2 Abrechnungen.").arg(gedruckt).arg(alle->size()),
                titel, Dialoge::Symbol::fehler);
            return;
        }
        ++gedruckt;
    }
    fortschritt.setValue(static_cast<int>(alle->size()));
    status_melden(
        QStringLiteral("%1 von %2 Abrechnungen an den Drucker gesendet").arg(gedruckt).arg(alle->size()));
}

void Hauptfenster::alle_als_pdf() {
    const QString titel = QStringLiteral("Alle als PDF speichern");
    const std::string zeitraum = mappe_.lesen(daten(16));
    const auto alle = alle_seiten_setzen(titel);
    if (!alle) return;
    // The file with every tenant's pages; each tenant's own file goes beside it.
    const auto gesamt = dialoge_.datei_speichern(
        this, QStringLiteral("PDF-Dateien (*.pdf)"),
        QDir(ablageordner()).filePath(QString::fromStdString(pdf_dateiname(zeitraum, "alle Mieter"))));
    if (!gesamt) return;
    const QDir ordner = QFileInfo(*gesamt).absoluteDir();
    QProgressDialog fortschritt(QStringLiteral("Die PDF-Dateien werden geschrieben …"),
                                QStringLiteral("Abbrechen"), 0, static_cast<int>(alle->size()) + 1, this);
    fortschritt.setWindowTitle(titel);
    fortschritt.setWindowModality(Qt::WindowModal);
    fortschritt.setMinimumDuration(0);
    QStringList fehler;
    std::vector<Druckzeile> zusammen;
    int geschrieben = 0;
    for (const auto& [blatt, zeilen] : *alle) {
        if (fortschritt.wasCanceled()) break;
        fortschritt.setValue(geschrieben);
        const QString pfad = ordner.filePath(
            QString::fromStdString(pdf_dateiname(zeitraum, blatt, mappe_.lesen({Name::mieter1, blatt}))));
        if (const auto f = pdf_schreiben(pfad, zeilen)) {
            fehler << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(pfad), *f);
        } else {
            ++geschrieben;
        }
        const std::size_t anfang = zusammen.size();
        zusammen.insert(zusammen.end(), zeilen.begin(), zeilen.end());
        zusammen[anfang].neue_seite = anfang > 0;
    }
    const bool abgebrochen = fortschritt.wasCanceled();
    if (!abgebrochen) {
        if (const auto f = pdf_schreiben(*gesamt, zusammen)) {
            fehler << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(*gesamt), *f);
        }
    }
    fortschritt.setValue(fortschritt.maximum());
    if (!fehler.isEmpty()) {
        dialoge_.meldung(this,
                         QStringLiteral("Diese PDF-Dateien konnten nicht geschrieben werden:\n") +
                             fehler.join(QLatin1Char('\n')),
                         QStringLiteral("Dateifehler"), Dialoge::Symbol::fehler);
        return;
    }
    status_melden(
        abgebrochen
            ? QStringLiteral("Abgebrochen: %1 PDF-Dateien geschrieben, keine Gesamtdatei").arg(geschrieben)
            : QStringLiteral("%1 PDF-Dateien und %2 geschrieben")
                  .arg(geschrieben)
                  .arg(QDir::toNativeSeparators(*gesamt)));
}

} // namespace bk
