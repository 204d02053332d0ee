// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "wasserrechner.hpp"

#include "programmstart.hpp"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <map>

namespace bk {
namespace {

using namespace wasserbox;

// Drives the water cost calculator as a user would, typing into its boxes and clicking its
// buttons, and compares the texts, colours, tool tips and messages that result. The fixture finds
// widgets by object name below the opened window, so the index constants and those names have to
// stay in step. Tests open the window first, fill inputs through `ausfuellen`, press a button
// where a result depends on it, and then read the boxes. Messages collect in `dialoge.meldungen`
// instead of being answered by hand, so later checks in a test count on earlier ones.
class Rechnerfenster : public test::Programmstart {
protected:
    // The qualified call is needed because this method hides the base class template of the same
    // name. While the window is open, a further call returns the same object.
    Wasserrechner& oeffnen() { return Programmstart::oeffnen<Wasserrechner>("wasser", "Form4"); }
    QLineEdit* box(Wasserrechner& r, int i) {
        return teil<QLineEdit>(&r, QStringLiteral("Text1(%1)").arg(i));
    }
    QString text(Wasserrechner& r, int i) { return box(r, i)->text(); }
    void knopf(Wasserrechner& r, const char* name) {
        teil<QPushButton>(&r, QString::fromLatin1(name))->click();
    }
    // Types into the boxes one after the other, leaving each as the user does.
    void ausfuellen(Wasserrechner& r, const std::map<int, QString>& werte) {
        // Focus changes take effect only in an active window, so this comes before the loop. The
        // map is walked in ascending key order: boxes are filled by index, not in the order a test
        // writes its pairs.
        aktivieren(&r);
        for (const auto& [i, wert] : werte) {
            // Focus by Tab selects the text a line edit already holds, so typing replaces an old
            // value.
            box(r, i)->setFocus(Qt::TabFocusReason);
            tippen(box(r, i), wert);
            // Moving the focus away ends the edit, which is what makes the window read the box.
            // The button is only focused, not clicked, so the full computation does not run here.
            teil<QPushButton>(&r, QStringLiteral("Command1"))->setFocus(Qt::TabFocusReason);
        }
    }
};

// By the formula in the Info text, B = 2,5 x 50 x (60-10) / 10 = 625, and W = 625 x 100 / 3000 =
// 20,83 %, which leaves 79,17 % for heating. The cold-water boxes are left out, so a test can set
// them separately or leave them empty.
const std::map<int, QString> warmwasser = {{heizwert, QStringLiteral("10")},
                                           {brennstoff, QStringLiteral("3000")},
                                           {menge_warm, QStringLiteral("50")},
                                           {temperatur, QStringLiteral("60")},
                                           {rechnung_brennstoff, QStringLiteral("2400")}};

TEST_F(Rechnerfenster, BeispieleDerHeizkostenverordnungUndUebertragen) {
    // Sheet 0 uses 10 m³ of cold water, which gives the transferred price something to multiply:
    // 10 x 4,20 = 42,00.
    fenster().mappe().schreiben({Name::kalt, 0}, "10");
    Wasserrechner& r = oeffnen();
    EXPECT_TRUE(fenster().isVisible());
    for (int i = 0; i < anzahl; ++i)
        EXPECT_EQ(text(r, i), QString()) << i;

    ausfuellen(r, {{menge_kalt, QStringLiteral("250")}});
    // A quantity without a bill gives no price. The price appears once both are there, 1050 / 250
    // = 4,20, without a click on the button.
    EXPECT_EQ(text(r, preis_kalt), QString());
    ausfuellen(r, {{rechnung_wasser, QStringLiteral("1050,00")}});
    EXPECT_EQ(text(r, menge_kalt), QStringLiteral("250,00"));
    EXPECT_EQ(text(r, preis_kalt), QStringLiteral("4,20"));

    ausfuellen(r, warmwasser);
    knopf(r, "Command1");
    EXPECT_TRUE(dialoge.meldungen.empty());
    EXPECT_EQ(text(r, erwaermung), QStringLiteral("10,00"));
    // Warm water costs the cold price plus the heating of it: 4,20 + 10,00 = 14,20.
    EXPECT_EQ(text(r, preis_warm), QStringLiteral("14,20"));
    // The share is rounded to two places before it is applied: 2400 x 20,83 % = 499,92, where the
    // unrounded share would give 500,00. The remaining costs are the difference from the bill, so
    // both parts add up to 2400 exactly.
    EXPECT_EQ(text(r, kosten_warmwasser), QStringLiteral("499,92"));
    EXPECT_EQ(text(r, restkosten), QStringLiteral("1900,08"));
    EXPECT_EQ(teil<QLineEdit>(&r, QStringLiteral("Text2"))->text(), QStringLiteral("625"));
    EXPECT_EQ(teil<QLineEdit>(&r, QStringLiteral("Text3"))->text(), QStringLiteral("20,83"));
    EXPECT_EQ(teil<QLineEdit>(&r, QStringLiteral("Text4"))->text(), QStringLiteral("79,17"));

    // The transfer writes both prices into the settlement, whose own computation then updates
    // sheet 0; the calculator stays open.
    knopf(r, "Command4");
    EXPECT_TRUE(r.isVisible());
    EXPECT_EQ(fenster().box(daten(12))->text(), QStringLiteral("4,20"));
    EXPECT_EQ(fenster().box(daten(13))->text(), QStringLiteral("14,20"));
    EXPECT_EQ(fenster().box({Name::wasserges, 0})->text(), QStringLiteral("42,00"));

    // With an empty warm-water input the next computation changes nothing.
    leeren(box(r, rechnung_brennstoff));
    leeren(box(r, brennstoff));
    // With 6000 the share would fall to 10,42 %. The old amounts must stay as they are, neither
    // recomputed nor cleared, because the fuel bill is still empty.
    ausfuellen(r, {{brennstoff, QStringLiteral("6000")}});
    knopf(r, "Command1");
    EXPECT_EQ(text(r, kosten_warmwasser), QStringLiteral("499,92"));
    EXPECT_EQ(text(r, restkosten), QStringLiteral("1900,08"));
}

TEST_F(Rechnerfenster, BrennwertSchalterRechnetMitDemFaktor) {
    Wasserrechner& r = oeffnen();
    ausfuellen(r, warmwasser);
    auto* brennwert = teil<QCheckBox>(&r, QStringLiteral("Brennwert"));
    EXPECT_FALSE(brennwert->isChecked());
    brennwert->click();
    knopf(r, "Command1");
    // The switch raises the share from 20,83 % to 23,12 %, about 1,11 times as much: 2400 x 23,12
    // % = 554,88, and 554,88 / 50 = 11,10 per m³.
    EXPECT_EQ(text(r, erwaermung), QStringLiteral("11,10"));
    EXPECT_EQ(text(r, kosten_warmwasser), QStringLiteral("554,88"));
    EXPECT_EQ(text(r, restkosten), QStringLiteral("1845,12"));
    // Switching back must restore the first result, so the factor may not accumulate in a stored
    // input.
    brennwert->click();
    knopf(r, "Command1");
    EXPECT_EQ(text(r, erwaermung), QStringLiteral("10,00"));
}

// The calculator reads a number as every window does: "2.5" is the keypad's 2,5; "4.200" is 4,20 €
// or 4200,00 €, marked at once and computed with by nothing until the user writes a comma.
TEST_F(Rechnerfenster, PunktWieInJedemFenster) {
    Wasserrechner& r = oeffnen();
    ausfuellen(r, {{menge_kalt, QStringLiteral("2.5")}, {rechnung_wasser, QStringLiteral("100")}});
    EXPECT_EQ(text(r, menge_kalt), QStringLiteral("2,50"));
    // 100 / 2,5 = 40,00; reading the point as a thousands separator would give another price.
    EXPECT_EQ(text(r, preis_kalt), QStringLiteral("40,00"));
    leeren(box(r, rechnung_wasser));
    ausfuellen(r, {{rechnung_wasser, QStringLiteral("4.200")}});
    EXPECT_EQ(text(r, rechnung_wasser), QStringLiteral("4.200"));
    EXPECT_EQ(box(r, rechnung_wasser)->toolTip(),
              QStringLiteral("„4.200“: 4,20 € oder 4200,00 €? Bitte mit Komma schreiben"));
    // The price of 40,00 from the earlier bill has to disappear, or it would stand beside a bill
    // it was not computed from.
    EXPECT_EQ(text(r, preis_kalt), QString());
    leeren(box(r, rechnung_wasser));
    ausfuellen(r, {{rechnung_wasser, QStringLiteral("4.200,00")}});
    // With the comma the points can only group thousands: 4200 / 2,5 = 1680,00.
    EXPECT_EQ(text(r, preis_kalt), QStringLiteral("1680,00"));
    EXPECT_NE(box(r, rechnung_wasser)->toolTip(),
              QStringLiteral("„4.200“: 4,20 € oder 4200,00 €? Bitte mit Komma schreiben"));
    ausfuellen(r, {{heizwert, QStringLiteral("viel")}});
    // Text that is no number is left as typed, so the user can see and correct it.
    EXPECT_EQ(text(r, heizwert), QStringLiteral("viel"));
}

TEST_F(Rechnerfenster, NullOderKeineZahlZeigtEineMeldungStattEinesErgebnisses) {
    Wasserrechner& r = oeffnen();
    ausfuellen(r, {{menge_kalt, QStringLiteral("0")}, {rechnung_wasser, QStringLiteral("1050")}});
    // Leaving the boxes with a zero divisor just leaves the price empty; the message comes with
    // the button, and the count of one below covers both steps.
    EXPECT_EQ(text(r, preis_kalt), QString());
    knopf(r, "Command1");
    // Asserted rather than expected, since the next lines index into the list.
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_EQ(dialoge.meldungen[0].titel, QStringLiteral("Wasser"));
    EXPECT_EQ(dialoge.meldungen[0].symbol, Dialoge::Symbol::keins);
    EXPECT_EQ(
        dialoge.meldungen[0].text,
        QStringLiteral(
            "„Gesamt m³ lt. Rechnung“ darf nicht 0 sein. Bitte tragen Sie dort eine Zahl ungleich 0 ein."));

    // Repairs the first zero, so that the second message can only come from the warm-water
    // quantity.
    ausfuellen(r, {{menge_kalt, QStringLiteral("250")}});
    ausfuellen(r, warmwasser);
    leeren(box(r, menge_warm));
    ausfuellen(r, {{menge_warm, QStringLiteral("0")}});
    knopf(r, "Command1");
    ASSERT_EQ(dialoge.meldungen.size(), 2u);
    EXPECT_EQ(dialoge.meldungen[1].text,
              QStringLiteral("„Gesamtverbrauch m³ Warmwasser“ darf nicht 0 sein. Bitte tragen Sie "
                             "dort eine Zahl ungleich 0 ein."));
    EXPECT_EQ(text(r, erwaermung), QString());
    EXPECT_EQ(text(r, preis_warm), QString());
    // A quantity of 0 makes B and the share 0, so the cost is a valid 0,00. Only the figures per
    // m³ need the division by 0 and stay empty.
    EXPECT_EQ(text(r, kosten_warmwasser), QStringLiteral("0,00"));
}

TEST_F(Rechnerfenster, FragezeichenUndInfo) {
    const struct {
        const char* knopf;
        QString titel;
        QString text;
    } faelle[] = {
        {"Command2(1)", QStringLiteral("Rechnung"),
         QStringLiteral("Gesamtbetrag der Jahresrechnung für Brennstoff (Gas/Kohle/Oel) Bei "
                        "Mischheizung alle Rechnungen zusammenziehen.")},
        {"Command2(2)", QStringLiteral("Rechnung"),
         QStringLiteral(
             "Gesamtbetrag der Jahresrechnung für Kaltewasser durch ihren örtlichen Versorger. "
             "Rechnungsbetrag mit allen Kosten für Uhren usw. Einschließlich Abwasser. Wird Abwasser "
             "in einer seperaten Rechnung berechnet muß Diese hier mit zugezählt werden. ")},
        {"Command3", QStringLiteral("Info"),
         QStringLiteral(
             "Die für Heizung und Warmwasser einheitlich entstandenen Kosten werden lt. "
             "Heizkostenverordnung §9 Abs. 2 mit folgender Formel getrennt.\nW=Bx100/G   H=100-W\n\n"
             "B = 2,5 x V x(tw-10) / Hu\n\nB=Verbrauch  G=Gesamtverbrauch  V=Wasserverbrauch "
             "tw=Wassertemperatur  Hu=Heizwert")},
    };
    Wasserrechner& r = oeffnen();
    for (const auto& fall : faelle) {
        // Cleared for each case, so that exactly one message per click can be required.
        dialoge.meldungen.clear();
        knopf(r, fall.knopf);
        ASSERT_EQ(dialoge.meldungen.size(), 1u) << fall.knopf;
        EXPECT_EQ(dialoge.meldungen[0].titel, fall.titel) << fall.knopf;
        EXPECT_EQ(dialoge.meldungen[0].text, fall.text) << fall.knopf;
        EXPECT_EQ(dialoge.meldungen[0].symbol, Dialoge::Symbol::keins) << fall.knopf;
    }
}

TEST_F(Rechnerfenster, WiederOeffnenBehaeltSchliessenVerwirft) {
    // The guarded pointer becomes null when the window is destroyed, which lets the test observe
    // the deletion without touching a dead object.
    QPointer<Wasserrechner> r = &oeffnen();
    ausfuellen(*r, {{menge_kalt, QStringLiteral("250")}});
    EXPECT_EQ(&oeffnen(), r.data());
    EXPECT_EQ(text(*r, menge_kalt), QStringLiteral("250,00"));
    r->close();
    // Closing only schedules the deletion. No event loop runs in the test, so the pending delete
    // is delivered by hand.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(r.isNull());
    EXPECT_EQ(text(oeffnen(), menge_kalt), QString());
}

TEST_F(Rechnerfenster, EingabenGruenErgebnisseRotUndGesperrt) {
    Wasserrechner& r = oeffnen();
    EXPECT_EQ(r.windowTitle(), QStringLiteral("Wasser"));
    for (int i = 0; i < anzahl; ++i) {
        // One predicate decides both properties: inputs are enabled and green, results are locked
        // and light red.
        const bool eingabe = ist_wassereingabe(i);
        EXPECT_EQ(box(r, i)->isEnabled(), eingabe) << i;
        EXPECT_EQ(box(r, i)->palette().color(QPalette::Base),
                  eingabe ? QColor(192, 255, 192) : QColor(255, 192, 192))
            << i;
    }
    EXPECT_EQ(box(r, brennstoff)->toolTip(),
              QStringLiteral("Gasamter Rechnungsbetrag der Jahreswasserrechnung"));
    EXPECT_EQ(box(r, menge_warm)->toolTip(), QStringLiteral("Verbrauchte m³ im gesamten Jahr"));
    EXPECT_EQ(box(r, heizwert)->toolTip(), QString());
    EXPECT_EQ(teil<QLabel>(&r, QStringLiteral("Label1(6)"))->text(),
              QStringLiteral("Gesamtverbrauch Brenn- stoff   Liter / CBM / KG"));
    EXPECT_FALSE(teil<QLineEdit>(&r, QStringLiteral("Text5"))->isVisible());
}

// An ambiguous number is marked as a box in error is in every window: red, the question as its
// tool tip and announced as "Fehler: …"; written with a comma, the box is green with its tip again.
TEST_F(Rechnerfenster, MehrdeutigeZahlWieInJedemFensterMarkiert) {
    Wasserrechner& r = oeffnen();
    // Taken before anything is typed, as the tip that has to return once the error is gone.
    const QString tipp = box(r, rechnung_wasser)->toolTip();
    const QString frage = QStringLiteral("„4.200“: 4,20 € oder 4200,00 €? Bitte mit Komma schreiben");
    // The order matters: the mark is set, removed by a clear number, set again, and then removed
    // by emptying the box.
    const struct {
        QString eingabe, fehler;
    } faelle[] = {{QStringLiteral("4.200"), frage},
                  {QStringLiteral("4200,00"), QString()},
                  {QStringLiteral("4.200"), frage},
                  {QString(), QString()}};
    for (const auto& f : faelle) {
        leeren(box(r, rechnung_wasser));
        // For the empty case nothing is typed, so clearing alone has to remove the mark.
        if (!f.eingabe.isEmpty()) ausfuellen(r, {{rechnung_wasser, f.eingabe}});
        const std::string name = f.eingabe.toStdString();
        EXPECT_EQ(box(r, rechnung_wasser)->toolTip(), f.fehler.isEmpty() ? tipp : f.fehler) << name;
        EXPECT_EQ(box(r, rechnung_wasser)->accessibleDescription(),
                  f.fehler.isEmpty() ? QString() : QStringLiteral("Fehler: ") + f.fehler)
            << name;
        // The error red is stronger than the (255, 192, 192) of a locked result, so the two cannot
        // be confused.
        EXPECT_EQ(box(r, rechnung_wasser)->palette().color(QPalette::Base),
                  f.fehler.isEmpty() ? QColor(192, 255, 192) : QColor(255, 128, 128))
            << name;
    }
}

} // namespace
} // namespace bk
