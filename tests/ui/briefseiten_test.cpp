// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// The pages around the invoice in the windows: the landlord's settings, the preview's page
// buttons and date, and "Alle Abrechnungen …".
#include "briefdialoge.hpp"
#include "datei/abrdatei.hpp"
#include "einstellungen/schluessel.hpp"
#include "einstellungen/vermieter.hpp"
#include "hauptfenster.hpp"
#include "seiten/seiten.hpp"
#include "testdialoge.hpp"
#include "testuhr.hpp"
#include "vorschaufenster.hpp"

#include "../hilfen.hpp"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace bk {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

class Briefseiten : public ::testing::Test {
protected:
    Briefseiten() {
        einstellungen.werte[std::string(schluessel::objekt)] = "Lindenstraße 12, 04109 Leipzig";
        fenster.laden();
        abr_laden(fenster.mappe(), BK_BEISPIELE "/beispiel.abr");
    }
    QAction* aktion(const char* name) { return fenster.findChild<QAction*>(QString::fromLatin1(name)); }
    Vorschaufenster* oeffnen(int blatt) {
        fenster.findChild<QPushButton*>(QStringLiteral("Command1(%1)").arg(blatt))->click();
        return fenster.vorschaufenster();
    }

    test::TempOrdner tmp;
    test::Testeinstellungen einstellungen;
    test::Testregister mieterregister;
    test::Testdialoge dialoge;
    test::Testdrucker drucker;
    // The program in the build folder, with the cover letter's template beside it.
    Hauptfenster fenster{
        einstellungen,
        mieterregister,
        dialoge,
        drucker,
        Umgebung{fs::path(BK_PROGRAMMORDNER) / "betriebskosten", tmp / "config", tmp / "daten", ""},
        test::kalender_am(2026, 3, 1)};
};

TEST_F(Briefseiten, VermieterWirdGespeichertUndEinFehlerGemeldet) {
    const Vermieter gerda{"Gerda Hausmann", "Birkenweg 3",   "04229 Leipzig",
                          "0341 123456",    "g@example.org", "Leipzig"};
    dialoge.vermieter = {gerda};
    aktion("vermieter")->trigger();
    EXPECT_EQ(vermieter_lesen(einstellungen), gerda);
    EXPECT_TRUE(dialoge.meldungen.empty());
    // The store refuses: the user is told, and asked again with what was typed until he gives up.
    einstellungen.schreibfehler = true;
    dialoge.vermieter = {Vermieter{"Neu", "", "", "", "", ""}};
    dialoge.gefragt.clear();
    aktion("vermieter")->trigger();
    ASSERT_EQ(dialoge.meldungen.size(), 1U);
    EXPECT_THAT(dialoge.meldungen[0].text.toStdString(), HasSubstr("Die Angaben zum Vermieter konnten"));
    EXPECT_EQ(dialoge.gefragt,
              QStringList({QStringLiteral("vermieter Gerda Hausmann"), QStringLiteral("vermieter Neu")}));
    EXPECT_EQ(vermieter_lesen(einstellungen), gerda);
}

// Beside each box, the characters used of those the letter holds; red once the letter has to
// shorten. Below, the same for the sender line.
TEST(Vermieterdialog, ZaehltDieZeichenDieImBriefPlatzHaben) {
    Vermieterdialog dialog({"Gerda Hausmann", "Birkenweg 3", "04229 Leipzig", "0341 123456",
                            "gerda.hausmann@beispiel-hausverwaltung.de", "Leipzig"});
    const std::pair<std::size_t, QString> anfangs[] = {{0, QStringLiteral("14 / 66")},
                                                       {3, QStringLiteral("11 / 58")},
                                                       {4, QStringLiteral("41 / 59")},
                                                       {5, QStringLiteral("7 / 54")}};
    for (const auto& [n, text] : anfangs) {
        EXPECT_EQ(dialog.zaehler(n)->text(), text) << n;
        EXPECT_TRUE(dialog.zaehler(n)->styleSheet().isEmpty()) << n;
    }
    EXPECT_THAT(dialog.absenderzaehler()->text().toStdString(), HasSubstr("44 / 94 Zeichen"));

    dialog.feld(4)->setText(QString(60, QLatin1Char('x')));
    EXPECT_EQ(dialog.zaehler(4)->text(), QStringLiteral("60 / 59"));
    EXPECT_THAT(dialog.zaehler(4)->styleSheet().toStdString(), HasSubstr("color"));
    dialog.feld(0)->setText(
        QStringLiteral("Erbengemeinschaft Hausmann-Oberhauser und Söhne GbR, vertreten durch"));
    EXPECT_THAT(dialog.absenderzaehler()->text().toStdString(), HasSubstr("98 / 94 Zeichen"));
    EXPECT_THAT(dialog.absenderzaehler()->styleSheet().toStdString(), HasSubstr("color"));
}

// The button of the heating page names it by its place among the pages this invoice has.
TEST_F(Briefseiten, HeizseiteHeisstNachIhrerStelle) {
    vermieter_speichern(einstellungen, {"Gerda Hausmann", "", "", "", "", "Leipzig"});
    Arbeitsmappe& mappe = fenster.mappe();
    for (int k = 0; k <= letzter_tab; ++k) {
        if (!mappe.lesen({Name::wf1, k}).empty())
            mappe.schreiben({Name::einheiten, k}, std::to_string(1000 + k));
    }
    mappe.schreiben(heizung(Heizangabe::heizkosten), "12.000,00");
    mappe.schreiben(heizung(Heizangabe::co2_kosten), "800,00");
    mappe.schreiben(heizung(Heizangabe::co2_ausstoss), "12060");
    mappe.schreiben(heizung(Heizangabe::heizung_verteilen), "1");
    Vorschaufenster* v = oeffnen(3);
    std::string seiten;
    for (const auto& seite : v->seiten())
        seiten += std::string(beschreibung(seite.art).wort) + " ";
    EXPECT_EQ(seiten, "anschreiben aufstellung "); // with the invoice and the heating page between them
    EXPECT_EQ(v->seitenknopf()->text(), QStringLiteral("Seite 4:\nHeizkosten und CO2"));
    v->seitenknopf()->click();
    EXPECT_EQ(v->seitenknopf()->text(), QStringLiteral("Seite 2:\nRechnung"));
}

TEST_F(Briefseiten, VorschauZeigtDasAnschreibenMitDemDatumDerUhr) {
    vermieter_speichern(einstellungen, {"Gerda Hausmann", "", "", "", "", "Leipzig"});
    Vorschaufenster* v = oeffnen(0);
    ASSERT_FALSE(v->seiten().empty());
    EXPECT_EQ(v->seiten().front().art, Seitenart::anschreiben);
    EXPECT_EQ(v->datumsfeld()->date(), QDate(2026, 3, 1));
    QPushButton* knopf = v->briefknoepfe().front();
    EXPECT_EQ(knopf->text(), QStringLiteral("Anschreiben"));
    EXPECT_FALSE(v->briefbox()->isVisible());
    knopf->click();
    EXPECT_TRUE(v->briefbox()->isVisible());
    EXPECT_FALSE(v->rumpfbox()->isVisible());
    EXPECT_THAT(v->briefbox()->toPlainText().toStdString(), HasSubstr("Leipzig, 01.03.2026"));
    // Another date before printing: the letter follows, the invoice's edits stay.
    v->rumpfbox()->appendPlainText(QStringLiteral("von Hand"));
    v->datumsfeld()->setDate(QDate(2026, 4, 2));
    EXPECT_THAT(v->briefbox()->toPlainText().toStdString(), HasSubstr("Leipzig, 02.04.2026"));
    EXPECT_TRUE(v->rumpfbox()->toPlainText().endsWith(QStringLiteral("von Hand")));
    const auto zeilen = v->druckzeilen();
    EXPECT_EQ(zeilen.front().text, "Gerda Hausmann");
    EXPECT_TRUE(
        std::any_of(zeilen.begin(), zeilen.end(), [](const Druckzeile& z) { return z.text == "von Hand"; }));
    // Back to the invoice.
    knopf->click();
    EXPECT_FALSE(v->briefbox()->isVisible());
    EXPECT_TRUE(v->rumpfbox()->isVisible());
}

// The tick on the sheet accepts the proposed prepayments: the § 560 letter follows in the preview.
TEST_F(Briefseiten, HakenAnpassungBringtDasSchreibenNach560) {
    auto* haken = fenster.findChild<QCheckBox*>(QStringLiteral("anpassung(2)"));
    ASSERT_NE(haken, nullptr);
    EXPECT_FALSE(haken->isChecked());
    const auto arten = [](const Vorschaufenster* v) {
        std::vector<Seitenart> a;
        for (const Seite& s : v->seiten())
            a.push_back(s.art);
        return a;
    };
    EXPECT_EQ(arten(oeffnen(2)), (std::vector{Seitenart::anschreiben, Seitenart::aufstellung}));
    haken->click();
    EXPECT_EQ(fenster.mappe().lesen({Name::anpassung, 2}), "1");
    Vorschaufenster* v = oeffnen(2);
    EXPECT_EQ(arten(v),
              (std::vector{Seitenart::anschreiben, Seitenart::aufstellung, Seitenart::vorauszahlung}));
    EXPECT_THAT(v->seiten().back().text, HasSubstr("Wohnumlagen          230,00 €    231,00 €"));
    // A file that sets the field ticks the box.
    fenster.mappe().schreiben({Name::anpassung, 2}, "");
    EXPECT_FALSE(haken->isChecked());
    // An ended tenancy is offered no letter; the tick comes back with the move-out taken away.
    EXPECT_TRUE(haken->isEnabled());
    fenster.mappe().schreiben({Name::auszug, 2}, "30.09.2025");
    EXPECT_FALSE(haken->isEnabled());
    EXPECT_THAT(haken->toolTip().toStdString(), HasSubstr("endet mit dem Auszug"));
    fenster.mappe().schreiben({Name::auszug, 2}, "");
    EXPECT_TRUE(haken->isEnabled());
}

TEST_F(Briefseiten, AlleAlsPdfJeMieterUndZusammenMitGemerkterSeitenwahl) {
    dialoge.seitenwahl =
        std::pair{std::vector{Seitenart::anschreiben, Seitenart::rechnung}, Datum{2026, 3, 5}};
    dialoge.dateien = {QString::fromStdString((tmp / "pdf" / "alle.pdf").string())};
    fs::create_directories(tmp / "pdf");
    aktion("alle_pdf")->trigger();
    EXPECT_TRUE(dialoge.meldungen.empty()) << dialoge.meldungen.front().text.toStdString();
    EXPECT_THAT(dialoge.gefragt.front().toStdString(),
                HasSubstr("seiten anschreiben,rechnung,aufstellung,heizung,35a,vorauszahlung 01.03.2026"));
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(tmp / "pdf"))
        namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    ASSERT_EQ(namen.size(), 7U);
    EXPECT_EQ(namen[0], "00 Abrechnung 01.01.2025 - 31.12.2025 Heike Sonnenberg.pdf");
    EXPECT_EQ(namen[6], "alle.pdf");
    // Two pages for each of the six tenants in the one file.
    EXPECT_THAT(test::lies_datei(tmp / "pdf" / "alle.pdf"), HasSubstr("/Count 12"));
    EXPECT_THAT(test::lies_datei(tmp / "pdf" / namen[0]), HasSubstr("/Count 2"));
    EXPECT_EQ(einstellungen.reg_lesen(schluessel::wert(schluessel::seitenwahl, "Seiten")),
              "anschreiben,rechnung");

    // The next time the dialog starts from that choice; printing sends a job per tenant.
    dialoge.gefragt.clear();
    aktion("alle_drucken")->trigger();
    EXPECT_THAT(dialoge.gefragt.front().toStdString(), HasSubstr("seiten anschreiben,rechnung 01.03.2026"));
    ASSERT_EQ(drucker.auftraege.size(), 6U);
    EXPECT_EQ(drucker.auftraege[2].dokument,
              QStringLiteral("Abrechnung 01.01.2025 - 31.12.2025 Familie Özdemir"));
    // Without a landlord's place the letter is dated with the day alone.
    EXPECT_EQ(drucker.auftraege[2].zeilen.front().text, "05.03.2026");
}

} // namespace
} // namespace bk
