// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "mieterblatt.hpp"

#include "pruefung/pruefung.hpp"

#include "arbeitsmappe/heizabrechnung.hpp"
#include "arbeitsmappe/mietzeit.hpp"
#include "arbeitsmappe/zaehlerstaende.hpp"
#include "darstellung.hpp"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace bk {

// Builds the page for one tenant's sheet and keeps its display in step with the workbook. aufbauen
// creates the page once, taking its boxes from the shared box list under field name and sheet
// number; ticks write to the workbook directly, and the buttons only emit signals carrying the
// sheet number. After that, feld_geaendert receives the changed field and calls just the refresh
// methods it concerns. Those methods use widgets that aufbauen creates, so it must run first. It
// does not apply the locked and error states itself; they come from the refresh methods.
Mieterblatt::Mieterblatt(Arbeitsmappe& mappe, Boxenliste& boxen, int blatt)
    : mappe_(mappe), boxen_(boxen), blatt_(blatt) {}

// Makes a tick box tied to one field of this sheet: any text in the field counts as ticked, and an
// empty field as not ticked. The object name joins name and sheet, so "messdienst" on sheet 3
// becomes "messdienst(3)". The box has no parent yet; the caller must put it into a layout.
QCheckBox* Mieterblatt::haken(Name n, const QString& name, const QString& text) {
    const FeldId f{n, blatt_};
    auto* h = new QCheckBox(text);
    h->setObjectName(QStringLiteral("%1(%2)").arg(name).arg(blatt_));
    h->setToolTip(tooltip(f));
    // Set before the signal is connected, so that building the page writes nothing to the
    // workbook.
    h->setChecked(!mappe_.lesen(f).empty());
    // Unticking writes the empty string, not "0", because a "0" would be read back as ticked.
    connect(h, &QCheckBox::toggled, this, [this, f](bool an) { mappe_.schreiben(f, an ? "1" : ""); });
    // Tab reaches the tick right after the box it stands beside.
    boxen_.folge(h);
    return h;
}

// Lays the sheet out row by row and returns the page without a parent, so the caller has to take
// it over. Ticks and boxes are created in the order in which they are to be reached: haken enters
// its tick in the Tab order at the moment it is called, so moving such a call also changes the
// keyboard path.
QWidget* Mieterblatt::aufbauen(const QFontMetrics& schrift) {
    const int i = blatt_;
    // F creates the box for a field of this sheet and registers it, so that the refresh methods
    // can find it again with boxen_.box. L makes plain text, such as a currency sign, that belongs
    // to no box.
    const auto F = [&](Name n) { return boxen_.neue_box({n, i}); };
    const auto L = [&](const char* text) { return beschriftung(QString::fromUtf8(text)); };
    // Each caption names the box it stands beside; the boxes exist once the sheet is built.
    std::vector<std::pair<QLabel*, Name>> bezuege;
    // The pair is only noted here, because most captions are made before their box: "Mietername"
    // comes first, whereas "Monate" follows its field. Linking at the end covers both cases.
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
    auto* m1 = bk::rahmen(ohne_kuerzel(qtext(mappe_.tab_titel(i))), QStringLiteral("M1(%1)").arg(nummer));
    m1->setProperty("rolle", QStringLiteral("blatt"));
    // Kept because feld_geaendert sets the title anew when the tenant's name changes. It builds
    // the text with the same expression as above, and the two should stay alike.
    rahmen_ = m1;
    aussen->addWidget(m1);
    auto* blatt = eng(new QVBoxLayout(m1));

    auto* reihe1 = eng(new QHBoxLayout);
    reihe1->addWidget(B("Mietername", Name::mieter1));
    // The last argument is the stretch factor. In this row the factors are 3, 2, 1 and 1, so the
    // name gets the largest share of the width, and boxes without a factor stay close to their
    // preferred size.
    reihe1->addWidget(F(Name::mieter1), 3);
    reihe1->addWidget(B("Wohnung", Name::Bez));
    reihe1->addWidget(F(Name::Bez), 2);
    reihe1->addWidget(B("Wohnfläche m²", Name::wf1));
    reihe1->addWidget(F(Name::wf1), 1);
    reihe1->addWidget(L("="));
    reihe1->addWidget(F(Name::proz1), 1);
    reihe1->addWidget(L("%"));
    // The persons in the flat for the lines split by persons, and a change of their number.
    reihe1->addSpacing(schrift.averageCharWidth() * 2);
    reihe1->addWidget(B("Personen", Name::personen));
    reihe1->addWidget(F(Name::personen));
    reihe1->addWidget(B("ab", Name::personen_ab));
    reihe1->addWidget(F(Name::personen_ab));
    reihe1->addWidget(B("dann", Name::personen_neu));
    reihe1->addWidget(F(Name::personen_neu));
    blatt->addLayout(reihe1);

    auto* reihe2 = eng(new QHBoxLayout);
    // Text4, and Text2 further on, are boxes standing where other amounts have a fixed label, so
    // they get no caption of their own.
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
    auto* heizung = bk::rahmen(QStringLiteral("Heizung"), QStringLiteral("Frame3(%1)").arg(nummer));
    auto* h = eng(new QHBoxLayout(heizung));
    h->addWidget(B("Heizungsrechnung", Name::heizrech));
    h->addWidget(F(Name::heizrech));
    h->addWidget(L("€"));
    // Whether the heating cost statement of a metering service, with the CO2 figures, goes
    // with the invoice.
    messdienst_ = haken(Name::messdienst, QStringLiteral("messdienst"),
                        QStringLiteral("Messdienst-Abrechnung liegt bei"));
    // The name comes from the box list, although this is a tick and not a box. feld_geaendert
    // repeats the call when the tenant's name changes.
    messdienst_->setAccessibleName(boxen_.zugangsname({Name::messdienst, i}));
    h->addWidget(messdienst_);
    // The units read from the flat's heat cost allocators, for the program's own split.
    QLabel* einheiten = beschriftung(feldbeschriftung({Name::einheiten, i}));
    // This caption takes its text from the field description instead of a literal, so it bypasses
    // B and has to be noted by hand, or it would never be linked to its box.
    bezuege.emplace_back(einheiten, Name::einheiten);
    h->addWidget(einheiten);
    h->addWidget(F(Name::einheiten));
    reihe3->addWidget(heizung, 2);
    auto* monate = bk::rahmen(QStringLiteral("Anzahl der Monate"), QStringLiteral("Frame4(%1)").arg(nummer));
    auto* mo = eng(new QHBoxLayout(monate));
    // mietzeit_zeigen locks this box while the months are computed from the dates.
    mo->addWidget(F(Name::monateM));
    mo->addWidget(B("Monate", Name::monateM));
    // Move-in and move-out to the day; with either, the months are computed. Room between
    // "Monate" and "Einzug", which would otherwise read as one.
    mo->addSpacing(2 * mo->spacing() + schrift.averageCharWidth() * 2);
    mo->addWidget(B("Einzug", Name::einzug));
    mo->addWidget(F(Name::einzug));
    mo->addWidget(B("Auszug", Name::auszug));
    mo->addWidget(F(Name::auszug));
    reihe3->addWidget(monate, 1);
    reihe3->addStretch(1);
    // The landlord accepts the proposed prepayments: the letter under § 560 BGB goes with the invoice.
    anpassung_ =
        haken(Name::anpassung, QStringLiteral("anpassung"), QStringLiteral("Vorauszahlungen anpassen"));
    reihe3->addWidget(anpassung_);
    auto* druckvorschau = new QPushButton(QStringLiteral("Druckvorschau"));
    druckvorschau->setObjectName(QStringLiteral("Command1(%1)").arg(nummer));
    // The sheet does not open the preview itself; it only reports its number, and the receiver
    // decides what happens.
    connect(druckvorschau, &QPushButton::clicked, this, [this] { emit vorschau_gewuenscht(blatt_); });
    reihe3->addWidget(druckvorschau);
    druckknopf_ = druckvorschau;
    blatt->addLayout(reihe3);

    auto* wasser = bk::rahmen(QStringLiteral("Wasser"), QStringLiteral("Frame5(%1)").arg(nummer));
    // Row 0 is cold water and row 1 warm water, in matching columns: number of meters, price,
    // consumption, total. Row 2 puts the readings button under the consumption columns and the
    // water bill under the totals. A new field has to keep to this grid, or the columns no longer
    // line up.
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
    connect(zaehler, &QPushButton::clicked, this, [this] { emit zaehler_gewuenscht(blatt_); });
    w->addWidget(zaehler, 2, 4, 1, 2);
    zaehlerknopf_ = zaehler;
    // This is the earliest point for the call: it needs the preview button, the readings button
    // and the adjustment tick, and the readings button has only just been stored.
    knoepfe_benennen();
    w->addWidget(B("Wasserrechnung", Name::wasserrech), 2, 6);
    w->addWidget(F(Name::wasserrech), 2, 7);
    w->addWidget(L("€"), 2, 8);
    blatt->addWidget(wasser);

    auto* reihe5 = eng(new QHBoxLayout);
    auto* voraus = bk::rahmen(QStringLiteral("Vorrauszahlungen"), QStringLiteral("Frame6(%1)").arg(nummer));
    // Each row reads as a sum, for example "50 € X 12 Monate = 600 €", with water and other costs
    // above and heating below.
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
    // Named separately because the label comes from B, which sets no object name.
    label2->setObjectName(QStringLiteral("Label2(%1)").arg(nummer));
    betrag->addWidget(label2, 0, 0, 1, 2);
    betrag->addWidget(F(Name::gesamtmieter), 1, 0);
    betrag->addWidget(L("€"), 1, 1);
    reihe5->addLayout(betrag, 1);
    blatt->addLayout(reihe5);

    auto* zusatz =
        bk::rahmen(QStringLiteral("Zusatztext 2 Zeilen"), QStringLiteral("Frame7(%1)").arg(nummer));
    auto* z = eng(new QVBoxLayout(zusatz));
    z->addWidget(F(Name::Text5));
    z->addWidget(F(Name::Text6));
    blatt->addWidget(zusatz);

    // The base costs for the months take no room on screen.
    Feldbox* text1 = F(Name::Text1);
    // No layout takes this box, so it gets the frame as parent, which then owns it. It must be
    // hidden explicitly, or it would appear on top of the other widgets when the page is shown.
    // The box still exists, so the field can be looked up like the others.
    text1->setParent(m1);
    text1->setVisible(false);
    // Entered last, so that Tab reaches the preview button after the boxes of the sheet, although
    // it stands in the third row.
    boxen_.folge(druckvorschau);

    // Must stay below the last call of F, since only then does each noted field have its box.
    for (const auto& [l, n] : bezuege)
        l->setBuddy(boxen_.box({n, i}));
    // A frame inside the sheet's frame would otherwise be announced with the sheet's
    // caption, the tenant's name.
    for (QGroupBox* innen : m1->findChildren<QGroupBox*>())
        innen->setAccessibleName(innen->title());
    // Takes up the spare height, so that the rows stay together at the top.
    blatt->addStretch();
    return seite;
}

// The same captions occur on each sheet, so the tab title is appended to tell them apart: with the
// title "EG links" the button is announced as "Druckvorschau, EG links". Only the accessible name
// changes, not the visible caption.
void Mieterblatt::knoepfe_benennen() {
    const QString blatt = QStringLiteral(", ") + qtext(mappe_.tab_titel(blatt_));
    druckknopf_->setAccessibleName(QStringLiteral("Druckvorschau") + blatt);
    zaehlerknopf_->setAccessibleName(QStringLiteral("Zählerstände …") + blatt);
    anpassung_->setAccessibleName(QStringLiteral("Vorauszahlungen anpassen (§ 560 BGB)") + blatt);
}

// Sorts a change by field and passes over what concerns other sheets. The tests are independent of
// each other, so a new one can be added without regard to their order. Two fields near the end
// carry no sheet number and therefore refresh this sheet whenever they change.
void Mieterblatt::feld_geaendert(FeldId f) {
    if (f.name == Name::mieter1 && f.index == blatt_) {
        rahmen_->setTitle(ohne_kuerzel(qtext(mappe_.tab_titel(blatt_))));
        // The accessible names are tied to the tenant, so a new name means renaming every box of
        // the sheet, not just the name box.
        for (int n = 0; n < anzahl_blattfelder; ++n)
            boxen_.zugangsname_setzen({blattfeld(n), blatt_});
        for (const FeldId z : zusatzfelder()) {
            // The list of additional fields covers more than this sheet, and not every field in it
            // needs to have a box, hence both tests.
            if (z.index == blatt_ && boxen_.box(z)) boxen_.zugangsname_setzen(z);
        }
        knoepfe_benennen();
        messdienst_->setAccessibleName(boxen_.zugangsname({Name::messdienst, blatt_}));
    }
    if ((f.name == Name::einzug || f.name == Name::auszug) && f.index == blatt_) mietzeit_zeigen();
    // A meter field packs the sheet and a second number into one index, and whole-number division
    // brings back the sheet. If zweiter_index were 100, index 304 would belong to sheet 3.
    if (ist_zaehlerfeld(f.name) && f.index / zweiter_index == blatt_) verbrauch_zeigen();
    if ((f.name == Name::anpassung || f.name == Name::messdienst) && f.index == blatt_) {
        QCheckBox* h = f.name == Name::anpassung ? anpassung_ : messdienst_;
        // Without the blocker, setChecked would emit toggled and haken's handler would write to
        // the workbook in the middle of a change notice. A field just set to "x", for instance,
        // would be overwritten with "1".
        const QSignalBlocker still(h);
        h->setChecked(!mappe_.lesen(f).empty());
    }
    if (f == daten(16)) mietzeit_zeigen();
    if (f == heizung(Heizangabe::heizung_verteilen)) heizrech_darstellen();
}

// Refreshes everything that hangs on the tenancy dates: the error marks, the lock on the months
// and the offer of new prepayments. All three fields are gone through whichever of them changed,
// so that no outdated mark stays behind on another.
void Mieterblatt::mietzeit_zeigen() {
    boxen_.feldfehler_zeigen({Name::einzug, blatt_});
    boxen_.feldfehler_zeigen({Name::auszug, blatt_});
    boxen_.feldfehler_zeigen(daten(16));
    if (Feldbox* monate = boxen_.box({Name::monateM, blatt_}))
        monate->setEnabled(!monate_berechnet(mappe_, blatt_));
    // An ended tenancy pays no prepayments again: no § 560 letter is offered.
    const bool moeglich = anpassung_moeglich(*mappe_.auswertung(), blatt_);
    // Disabling only blocks the click. A tick already set stays set, and its field in the workbook
    // is not touched.
    anpassung_->setEnabled(moeglich);
    anpassung_->setToolTip(moeglich ? QString()
                                    : QStringLiteral("Das Mietverhältnis endet mit dem Auszug: keine neuen "
                                                     "Vorauszahlungen."));
}

// Shows whether the consumption is typed in or computed, and where a computation failed. There is
// one error text for the whole sheet, so the consumption boxes need a closer test than the totals.
// If only the warm water fails, the cold water box with its computed value stays unmarked, while
// the warm water box and the three totals are marked.
void Mieterblatt::verbrauch_zeigen() {
    const QString fehler = qtext(verbrauchsfehler(mappe_, blatt_));
    // Also called when nothing is wrong: it then restores the normal tooltip and clears the mark,
    // so an error that has been put right disappears.
    const auto markieren = [&](Feldbox* b, FeldId g, bool falsch) {
        b->setToolTip(falsch ? QStringLiteral("nicht berechenbar: ") + fehler : tooltip(g));
        stileigenschaft(b, "fehler", falsch);
    };
    for (const Name n : {Name::kalt, Name::warm}) {
        const FeldId verbrauch{n, blatt_};
        if (Feldbox* b = boxen_.box(verbrauch)) {
            const bool berechnet = verbrauch_berechnet(mappe_, verbrauch);
            // All three conditions are needed: an empty box that the landlord fills in himself is
            // not an error, and neither is a computed value that is present.
            const bool falsch = berechnet && mappe_.lesen(verbrauch).empty() && !fehler.isEmpty();
            // A computed consumption cannot be typed over; the box opens again once it is no
            // longer computed.
            b->setEnabled(!berechnet);
            b->setAccessibleDescription(falsch ? QStringLiteral("nicht berechenbar: ") + fehler
                                        : berechnet
                                            ? QStringLiteral("berechnet aus den Zählerständen")
                                            : zugangsbeschreibung(verbrauch, berechnung(mappe_, verbrauch)));
            markieren(b, verbrauch, falsch);
        }
    }
    // The totals build on the consumption, so any error marks them, even if they still show a
    // figure.
    for (const Name n : {Name::wasserges, Name::wasserrech, Name::gesamtmieter}) {
        if (Feldbox* b = boxen_.box({n, blatt_})) markieren(b, {n, blatt_}, !fehler.isEmpty());
    }
}

// Adapts the heating bill box to the chosen way of splitting the heating costs. Only the kind
// nur_anzeige locks the box and turns it red; with any other kind it stays open and has its usual
// colour. The box is used without a test, so aufbauen must have created it.
void Mieterblatt::heizrech_darstellen() {
    const FeldId f{Name::heizrech, blatt_};
    Feldbox* b = boxen_.box(f);
    const Berechnung art = berechnung(mappe_, f);
    const bool nur_anzeigen = art == Berechnung::nur_anzeige;
    b->setEnabled(!nur_anzeigen);
    b->setAccessibleDescription(zugangsbeschreibung(f, art));
    stileigenschaft(b, "farbe", farbname(nur_anzeigen ? Feldfarbe::rot : feldfarbe(f)));
}

} // namespace bk
