// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "rechnungenfenster.hpp"

#include "../hilfen.hpp"
#include "datei/abrdatei.hpp"
#include "programmstart.hpp"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gmock/gmock.h>

#include <filesystem>

namespace bk {
namespace {

using ::testing::HasSubstr;

class Rechnungen : public test::Programmstart {
protected:
    // The sample saved beside its receipts, and the bills of the insurance opened with the button
    // beside its amount.
    Rechnungenfenster& oeffnen() {
        std::filesystem::copy_file(std::string(BK_BEISPIELE) + "/beispiel.abr", tmp / "Haus.abr");
        EXPECT_EQ(abr_laden(fenster().mappe(), tmp / "Haus.abr").fehler, std::nullopt);
        QTest::mouseClick(teil<QPushButton>(&fenster(), QStringLiteral("rechnungen(1)")), Qt::LeftButton);
        auto* r = fenster_namens<Rechnungenfenster>("Rechnungen(1)");
        EXPECT_TRUE(r && r->isVisible());
        return *r;
    }
    Feldbox* hauptbox(FeldId f) {
        for (Feldbox* b : fenster().findChildren<Feldbox*>()) {
            if (b->feld() == f) return b;
        }
        return nullptr;
    }
};

// A bill typed into the window becomes the insurance's amount, computed and locked in the main
// window; a wrong date is shown and empties the line; "Entfernen" gives the amount back to typing.
TEST_F(Rechnungen, RechnungenWerdenZumBetragDerKostenart) {
    Rechnungenfenster& r = oeffnen();
    EXPECT_EQ(r.windowTitle(), QStringLiteral("Rechnungen der Kostenart – Versicherung"));
    Feldbox* betrag = hauptbox(daten(2));
    ASSERT_TRUE(betrag);
    EXPECT_TRUE(betrag->isEnabled());
    EXPECT_THAT(r.summe()->text().toStdString(), HasSubstr("Keine Rechnungen"));

    eingeben(r.box(feld2(Name::rechnung_aussteller, 1, 0)), QStringLiteral("Gebäudeversicherung"));
    eingeben(r.box(feld2(Name::rechnung_betrag, 1, 0)), QStringLiteral("1200"));
    eingeben(r.box(feld2(Name::rechnung_von, 1, 0)), QStringLiteral("01.04.2025"));
    eingeben(r.box(feld2(Name::rechnung_bis, 1, 0)), QStringLiteral("31.03.2026"));
    EXPECT_EQ(feld(daten(2)), QStringLiteral("904,11"));
    EXPECT_EQ(betrag->text(), QStringLiteral("904,11"));
    EXPECT_FALSE(betrag->isEnabled());
    EXPECT_EQ(r.anteil(0)->text(), QStringLiteral("904,11"));
    EXPECT_EQ(r.summe()->text(), QStringLiteral("Summe im Zeitraum: 904,11 € (Betrag der Kostenart)"));
    EXPECT_EQ(r.meldung()->text(), QString());

    eingeben(r.box(feld2(Name::rechnung_bis, 1, 0)), QStringLiteral("31.13.2026"));
    EXPECT_EQ(feld(daten(2)), QString());
    EXPECT_EQ(r.anteil(0)->text(), QString());
    EXPECT_THAT(r.meldung()->text().toStdString(),
                HasSubstr("Gebäudeversicherung: „31.13.2026“ ist kein Datum"));
    EXPECT_THAT(r.box(feld2(Name::rechnung_bis, 1, 0))->accessibleDescription().toStdString(),
                HasSubstr("Fehler: "));
    eingeben(r.box(feld2(Name::rechnung_bis, 1, 0)), QStringLiteral("31.03.2026"));
    EXPECT_EQ(feld(daten(2)), QStringLiteral("904,11"));

    // A second bill within the period adds its whole amount.
    eingeben(r.box(feld2(Name::rechnung_betrag, 1, 5)), QStringLiteral("95,89"));
    EXPECT_EQ(feld(daten(2)), QStringLiteral("1000,00"));

    QTest::mouseClick(r.entfernen_knopf(5), Qt::LeftButton);
    QTest::mouseClick(r.entfernen_knopf(0), Qt::LeftButton);
    EXPECT_EQ(feld(feld2(Name::rechnung_betrag, 1, 0)), QString());
    EXPECT_EQ(r.box(feld2(Name::rechnung_aussteller, 1, 0))->text(), QString());
    EXPECT_TRUE(betrag->isEnabled());
    EXPECT_FALSE(r.entfernen_knopf(0)->isEnabled());
}

// The receipt is copied beside the saved settlement and named in its row; another kind of file is
// refused with the reason. The tick lists the bills on the statement.
TEST_F(Rechnungen, BelegAnhaengenUndBelegeAuffuehren) {
    Rechnungenfenster& r = oeffnen();
    eingeben(r.box(feld2(Name::rechnung_betrag, 1, 2)), QStringLiteral("1480,75"));
    EXPECT_EQ(r.beleg(2)->text(), QStringLiteral("kein Beleg"));
    test::schreibe_datei(tmp / "police.pdf", "%PDF-1.4 Police");
    test::schreibe_datei(tmp / "police.docx", "PK");
    EXPECT_EQ(r.beleg_anhaengen(2, QString::fromStdString((tmp / "police.pdf").string())), std::nullopt);
    EXPECT_EQ(feld(feld2(Name::beleg_datei, 1, 2)), QStringLiteral("Haus Belege/police.pdf"));
    EXPECT_EQ(feld(feld2(Name::beleg_sha256, 1, 2)).size(), 64);
    EXPECT_EQ(test::lies_datei(tmp / "Haus Belege" / "police.pdf"), "%PDF-1.4 Police");
    EXPECT_EQ(r.beleg(2)->text(), QStringLiteral("police.pdf"));

    const auto fehler = r.beleg_anhaengen(3, QString::fromStdString((tmp / "police.docx").string()));
    ASSERT_TRUE(fehler);
    EXPECT_THAT(r.meldung()->text().toStdString(), HasSubstr("kein PDF-, PNG- oder JPEG-Beleg"));
    EXPECT_EQ(feld(feld2(Name::beleg_datei, 1, 3)), QString());

    EXPECT_FALSE(r.auffuehren()->isChecked());
    QTest::mouseClick(r.auffuehren(), Qt::LeftButton, {}, QPoint(6, r.auffuehren()->height() / 2));
    EXPECT_EQ(feld({Name::belege_auffuehren, 0}), QStringLiteral("1"));
}

} // namespace
} // namespace bk
