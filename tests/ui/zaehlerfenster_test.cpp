// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "zaehlerfenster.hpp"

#include "../hilfen.hpp"
#include "datei/abrdatei.hpp"
#include "modell/feldtabelle.hpp"
#include "programmstart.hpp"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gmock/gmock.h>

namespace bk {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class Zaehlerstaende : public test::Programmstart {
protected:
    // The sample, and the meter window of sheet `i` opened with the sheet's button.
    Zaehlerfenster& oeffnen(int i) {
        EXPECT_EQ(abr_laden(fenster().mappe(), std::string(BK_BEISPIELE) + "/beispiel.abr").fehler,
                  std::nullopt);
        auto* knopf = teil<QPushButton>(&fenster(), QStringLiteral("Zaehlerknopf(%1)").arg(i));
        QTest::mouseClick(knopf, Qt::LeftButton);
        auto* z = fenster_namens<Zaehlerfenster>(QStringLiteral("Zaehler(%1)").arg(i).toLatin1().constData());
        EXPECT_TRUE(z && z->isVisible());
        return *z;
    }
};

// Readings typed into the window become the sheet's cold water, computed and locked in the main
// window; a reading below the one before is shown as an error naming the meter.
TEST_F(Zaehlerstaende, StaendeWerdenZumVerbrauch) {
    Zaehlerfenster& z = oeffnen(0);
    EXPECT_EQ(z.windowTitle(), QStringLiteral("Zähler – Heike Sonnenberg"));
    Feldbox* kalt = nullptr;
    for (Feldbox* b : fenster().findChildren<Feldbox*>()) {
        if (b->feld() == FeldId{Name::kalt, 0}) kalt = b;
    }
    ASSERT_TRUE(kalt);
    EXPECT_TRUE(kalt->isEnabled());

    eingeben(z.box(feld2(Name::zaehler_art, 0, 0)), QStringLiteral("kalt"));
    eingeben(z.box(feld2(Name::zaehler_nr, 0, 0)), QStringLiteral("K-1"));
    eingeben(z.box(feld2(Name::zaehler_anfang, 0, 0)), QStringLiteral("100"));
    eingeben(z.box(feld2(Name::zaehler_ende, 0, 0)), QStringLiteral("142,5"));
    EXPECT_EQ(feld({Name::kalt, 0}), QStringLiteral("42,50"));
    EXPECT_EQ(kalt->text(), QStringLiteral("42,50"));
    EXPECT_FALSE(kalt->isEnabled());
    EXPECT_EQ(z.verbrauch(0)->text(), QStringLiteral("42,50"));
    EXPECT_EQ(
        z.summe()->text(),
        QStringLiteral("Kaltwasser 42,50 m³ (aus den Zählerständen), Warmwasser 17,90 m³ (eingetippt)"));
    EXPECT_EQ(z.meldung()->text(), QString());

    eingeben(z.box(feld2(Name::zaehler_ende, 0, 0)), QStringLiteral("90"));
    EXPECT_EQ(z.verbrauch(0)->text(), QString());
    EXPECT_THAT(z.summe()->text().toStdString(),
                HasSubstr("Kaltwasser nicht berechenbar (ein Zählerstand ist falsch)"));
    EXPECT_EQ(feld({Name::kalt, 0}), QString());
    EXPECT_EQ(kalt->text(), QString());
    EXPECT_THAT(z.meldung()->text().toStdString(),
                HasSubstr("Kaltwasserzähler Nr. K-1: Der Zählerstand am Ende 90 ist kleiner"));
    EXPECT_THAT(z.box(feld2(Name::zaehler_ende, 0, 0))->accessibleDescription().toStdString(),
                HasSubstr("Fehler: "));

    // The main meter against the sample's flats: none while sheet 0's consumption is not known,
    // then 345,50 m³ with the reading put right (38,40 m³, as the sample has typed).
    eingeben(z.box({Name::hauptzaehler, 0}), QStringLiteral("1000"));
    eingeben(z.box({Name::hauptzaehler, 1}), QStringLiteral("1400"));
    EXPECT_THAT(z.vergleich()->text().toStdString(), Not(HasSubstr("Wohnungen zusammen")));
    eingeben(z.box(feld2(Name::zaehler_ende, 0, 0)), QStringLiteral("138,4"));
    EXPECT_THAT(z.vergleich()->text().toStdString(),
                HasSubstr("Hauptwasserzähler 400,00 m³, Wohnungen zusammen 345,50 m³"));
    // The same figures in the sheet windows of every other sheet.
    fenster().zaehler_zeigen(3);
    ASSERT_TRUE(fenster().zaehlerfenster(3));
    EXPECT_EQ(fenster().zaehlerfenster(3)->vergleich()->text(), z.vergleich()->text());
}

// The columns follow a meter exchange as it is read: the old meter from its start to its final
// reading and the day, the new meter from its number and first reading to the end. The end readings
// typed the wrong way round leave the sheet's warm water and every amount from it empty and marked,
// and the file saved then loads with the same fields.
TEST_F(Zaehlerstaende, SpaltenInDerFolgeDesWechselsUndVertauschteEndstaende) {
    Zaehlerfenster& z = oeffnen(0);
    const std::vector<Name> folge = {Name::zaehler_art,        Name::zaehler_nr,      Name::zaehler_anfang,
                                     Name::zaehler_alt_ende,   Name::zaehler_wechsel, Name::zaehler_neu_nr,
                                     Name::zaehler_neu_anfang, Name::zaehler_ende};
    aktivieren(&z);
    for (std::size_t k = 0; k + 1 < folge.size(); ++k) {
        Feldbox* links = z.box(feld2(folge[k], 0, 1));
        Feldbox* rechts = z.box(feld2(folge[k + 1], 0, 1));
        EXPECT_LT(links->x(), rechts->x()) << feld_text(links->feld());
        links->setFocus(Qt::TabFocusReason);
        QTest::keyClick(links, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), rechts) << feld_text(links->feld());
    }

    const std::vector<std::pair<Name, QString>> eingaben = {
        {Name::zaehler_art, QStringLiteral("warm")},
        {Name::zaehler_nr, QStringLiteral("W-1")},
        {Name::zaehler_anfang, QStringLiteral("45")},
        {Name::zaehler_alt_ende, QStringLiteral("55,3")},
        {Name::zaehler_wechsel, QStringLiteral("15.06.2025")},
        {Name::zaehler_neu_anfang, QStringLiteral("0")},
        {Name::zaehler_ende, QStringLiteral("10,7")}};
    for (const auto& [name, text] : eingaben)
        eingeben(z.box(feld2(name, 0, 1)), text);
    EXPECT_EQ(feld({Name::warm, 0}), QStringLiteral("21,00"));
    const QString betrag = feld({Name::gesamtmieter, 0});
    EXPECT_NE(betrag, QString());

    // The two end readings the wrong way round.
    eingeben(z.box(feld2(Name::zaehler_ende, 0, 1)), QStringLiteral("55,3"));
    eingeben(z.box(feld2(Name::zaehler_alt_ende, 0, 1)), QStringLiteral("10,7"));
    EXPECT_THAT(z.meldung()->text().toStdString(),
                HasSubstr("Warmwasserzähler Nr. W-1: Der Endstand des alten Zählers 10,7 ist kleiner als der "
                          "Stand am Anfang 45."));
    EXPECT_THAT(z.summe()->text().toStdString(),
                HasSubstr("Warmwasser nicht berechenbar (ein Zählerstand ist falsch)"));
    for (const Name n : {Name::warm, Name::wasserges, Name::wasserrech, Name::gesamtmieter}) {
        EXPECT_EQ(feld({n, 0}), QString()) << feld_text({n, 0});
        Feldbox* b = nullptr;
        for (Feldbox* k : fenster().findChildren<Feldbox*>()) {
            if (k->feld() == FeldId{n, 0}) b = k;
        }
        ASSERT_TRUE(b) << feld_text({n, 0});
        EXPECT_EQ(b->text(), QString()) << feld_text({n, 0});
        EXPECT_TRUE(b->property("fehler").toBool()) << feld_text({n, 0});
        EXPECT_THAT(b->toolTip().toStdString(), HasSubstr("nicht berechenbar: Warmwasserzähler Nr. W-1"));
    }

    test::TempOrdner ordner;
    const auto pfad = ordner.pfad() / "tausch.abr";
    ASSERT_EQ(abr_speichern(fenster().mappe(), pfad), std::nullopt);
    Arbeitsmappe geladen;
    ASSERT_EQ(abr_laden(geladen, pfad).fehler, std::nullopt);
    for (const FeldId f : alle_felder())
        EXPECT_EQ(geladen.lesen(f), fenster().mappe().lesen(f)) << feld_text(f);
    for (const FeldId f : zusatzfelder())
        EXPECT_EQ(geladen.lesen(f), fenster().mappe().lesen(f)) << feld_text(f);

    // Put right again, the amounts come back and the marks go.
    eingeben(z.box(feld2(Name::zaehler_alt_ende, 0, 1)), QStringLiteral("55,3"));
    eingeben(z.box(feld2(Name::zaehler_ende, 0, 1)), QStringLiteral("10,7"));
    EXPECT_EQ(feld({Name::warm, 0}), QStringLiteral("21,00"));
    EXPECT_EQ(feld({Name::gesamtmieter, 0}), betrag);
    for (Feldbox* k : fenster().findChildren<Feldbox*>()) {
        if (k->feld() == FeldId{Name::gesamtmieter, 0}) {
            EXPECT_FALSE(k->property("fehler").toBool());
        }
    }
}

// Every box has a name for a screen reader, and Tab goes along a meter's row.
TEST_F(Zaehlerstaende, TastaturUndVorleser) {
    Zaehlerfenster& z = oeffnen(1);
    for (Feldbox* b : z.findChildren<Feldbox*>())
        EXPECT_FALSE(b->accessibleName().isEmpty()) << feld_text(b->feld());
    EXPECT_EQ(z.box(feld2(Name::zaehler_nr, 1, 2))->accessibleName(), QStringLiteral("Nummer, Zähler 3"));
    Feldbox* art = z.box(feld2(Name::zaehler_art, 1, 0));
    aktivieren(&z);
    art->setFocus(Qt::TabFocusReason);
    QTest::keyClick(art, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), z.box(feld2(Name::zaehler_nr, 1, 0)));
}

} // namespace
} // namespace bk
