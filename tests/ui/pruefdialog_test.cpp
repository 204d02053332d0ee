// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// "Abrechnung prüfen": the list of findings, the jump to a field, the proposal and the
// note in the preview.
#include "datei/abrdatei.hpp"
#include "einstellungen/schluessel.hpp"
#include "heizungsfenster.hpp"
#include "programmstart.hpp"
#include "pruefdialog.hpp"
#include "vorschaufenster.hpp"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>

#include <gmock/gmock.h>

namespace bk {
namespace {

using namespace std::chrono;
using ::testing::HasSubstr;

class Pruefung : public test::Programmstart {
protected:
    Pruefung() {
        einstellungen.werte[std::string(schluessel::objekt)] = "Am Quittenhang 7  12345 Musterstadt";
        // A landlord who has entered his name: the letter has its sender.
        einstellungen.werte[schluessel::wert(schluessel::vermieter, "Name")] = "Gerda Hausmann";
        EXPECT_EQ(abr_laden(fenster().mappe(), BK_BEISPIELE "/beispiel.abr").fehler, std::nullopt);
    }
    Pruefdialog& oeffnen() { return Programmstart::oeffnen<Pruefdialog>("pruefen", "Pruefung"); }
    // The rows of the list: severity, field, text.
    static std::vector<std::array<QString, 3>> zeilen(const Pruefdialog& d) {
        std::vector<std::array<QString, 3>> z;
        for (int r = 0; r < d.befundliste()->topLevelItemCount(); ++r) {
            const QTreeWidgetItem* item = d.befundliste()->topLevelItem(r);
            z.push_back({item->text(0), item->text(1), item->text(2)});
        }
        return z;
    }
    static QTreeWidgetItem* zeile_mit(const Pruefdialog& d, const QString& text) {
        for (int r = 0; r < d.befundliste()->topLevelItemCount(); ++r) {
            if (d.befundliste()->topLevelItem(r)->text(2).contains(text))
                return d.befundliste()->topLevelItem(r);
        }
        return nullptr;
    }
    Vorschaufenster& vorschau(int blatt) {
        fenster().findChild<QPushButton*>(QStringLiteral("Command1(%1)").arg(blatt))->click();
        return *fenster().vorschaufenster();
    }
};

// The sample with its property tax changed in a text editor: the load takes the stored shares
// after the new tax, as the Windows program does, and the shares and amounts no longer follow
// from the costs. The preview names it; "Alles neu berechnen" makes the settlement what
// typing the new amount would have made it.
TEST_F(Pruefung, VonHandGeaenderteDateiUndAllesNeuBerechnen) {
    std::string bytes = test::lies_datei(BK_BEISPIELE "/beispiel.abr");
    bytes.replace(bytes.find("\r\n612,40\r\n"), 10, "\r\n1612,40\r\n");
    test::schreibe_datei(tmp / "bearbeitet.abr", bytes);
    ASSERT_EQ(abr_laden(fenster().mappe(), tmp / "bearbeitet.abr").fehler, std::nullopt);
    ASSERT_EQ(feld({Name::Anteil, 0}), QStringLiteral("131,09"));

    Vorschaufenster& v = vorschau(0);
    ASSERT_TRUE(v.pruefhinweis()->isVisible());
    EXPECT_THAT(
        v.pruefhinweis()->text().toStdString(),
        HasSubstr("Anteil pro Monat €: gespeichertes Ergebnis passt nicht zu den Eingaben: 131,09 statt "
                  "145,65 (Rechnungen → Alles neu berechnen)"));
    EXPECT_THAT(
        v.pruefhinweis()->text().toStdString(),
        HasSubstr("Rechnungsbetrag €: gespeichertes Ergebnis passt nicht zu den Eingaben: 284,38 statt "
                  "459,10"));
    EXPECT_THAT(v.pruefhinweis()->text().toStdString(), ::testing::Not(HasSubstr("Anteil(1)")));

    menue("neuberechnen");
    Arbeitsmappe getippt;
    ASSERT_EQ(abr_laden(getippt, BK_BEISPIELE "/beispiel.abr").fehler, std::nullopt);
    getippt.schreiben(daten(1), "1612,40");
    for (const FeldId f : alle_felder())
        EXPECT_EQ(fenster().mappe().lesen(f), getippt.lesen(f)) << feld_text(f);
    EXPECT_FALSE(vorschau(0).pruefhinweis()->isVisible());
}

TEST_F(Pruefung, ListeZeigtDieBefundeDesTagsAusDerUhr) {
    // Without its tick, sheet 2's heating bill lacks the CO2 information.
    fenster().mappe().schreiben({Name::messdienst, 2}, "");
    Pruefdialog& d = oeffnen();
    const auto z = zeilen(d);
    // The deadline, the months sheet 3's flat is empty, the caretaker's work and the CO2 warning.
    ASSERT_EQ(z.size(), 4u);
    EXPECT_EQ(z[0][0], QStringLiteral("Hinweis"));
    EXPECT_EQ(z[0][1], QStringLiteral("Zeitraum"));
    EXPECT_EQ(z[0][2],
              QStringLiteral("Die Abrechnung muss den Mietern bis 31.12.2026 zugehen (§ 556 Abs. 3 BGB)."));
    EXPECT_EQ(z[3][0], QStringLiteral("Warnung"));
    EXPECT_EQ(z[3][1], QStringLiteral("Heizkosten €"));
    EXPECT_THAT(d.zusammenfassung()->text().toStdString(),
                HasSubstr("Geprüft für den 01.03.2026: 0 Fehler, 1 Warnung, 3 Hinweise."));

    // Another day, the window opened again: the deadline has passed.
    d.hide();
    heute = year_month_day{2027y / January / 1};
    oeffnen();
    EXPECT_EQ(zeilen(d)[0][0], QStringLiteral("Fehler"));
    EXPECT_THAT(zeilen(d)[0][2].toStdString(), HasSubstr("Die Frist ist abgelaufen"));
}

TEST_F(Pruefung, FolgtDenAenderungenDerAbrechnung) {
    Pruefdialog& d = oeffnen();
    fenster().mappe().schreiben({Name::kalt, 4}, "12-3");
    QCoreApplication::processEvents();
    QTreeWidgetItem* z = zeile_mit(d, QStringLiteral("nicht lesbare Zahl: wird als 12 gerechnet"));
    ASSERT_TRUE(z);
    EXPECT_EQ(z->text(0), QStringLiteral("Fehler"));
    EXPECT_EQ(z->text(1), QStringLiteral("Verbrauch Kaltwasser m³ – Bernd und Ute Feldmann"));
    fenster().mappe().schreiben({Name::kalt, 4}, "12,3");
    QCoreApplication::processEvents();
    EXPECT_FALSE(zeile_mit(d, QStringLiteral("nicht lesbare Zahl")));
}

// Without the building's address every invoice names no house: an error in the list whose
// double-click asks for the address, and which goes once the address is there.
TEST_F(Pruefung, FehlendeAdresseIstEinFehlerUndDoppelklickFragtDanach) {
    einstellungen.werte.erase(std::string(schluessel::objekt));
    neu_starten();
    ASSERT_EQ(abr_laden(fenster().mappe(), BK_BEISPIELE "/beispiel.abr").fehler, std::nullopt);
    Pruefdialog& d = oeffnen();
    QTreeWidgetItem* z = zeile_mit(d, QStringLiteral("Die Adresse des Objekts fehlt"));
    ASSERT_TRUE(z);
    EXPECT_EQ(z->text(0), QStringLiteral("Fehler"));
    EXPECT_EQ(z->text(1), QStringLiteral("Objekt festlegen ..."));
    EXPECT_THAT(d.zusammenfassung()->text().toStdString(), HasSubstr("1 Fehler"));

    dialoge.text = QStringLiteral("Am Quittenhang 7  12345 Musterstadt");
    emit d.befundliste()->itemActivated(z, 0);
    EXPECT_EQ(dialoge.gefragt.last(), QStringLiteral("objekt "));
    EXPECT_FALSE(zeile_mit(d, QStringLiteral("Die Adresse des Objekts fehlt")));
    EXPECT_FALSE(vorschau(0).pruefhinweis()->isVisible());
}

// A landlord's detail the cover letter has to shorten is a warning of the check, set under
// "Vermieter …": a double-click asks for the details, and what fits clears the warning.
TEST_F(Pruefung, ZuLangeAngabeDesVermietersUndDoppelklickFragtDanach) {
    einstellungen.werte[schluessel::wert(schluessel::vermieter, "Name")] = "Gerda Hausmann";
    einstellungen.werte[schluessel::wert(schluessel::vermieter, "EMail")] =
        "gerda.hausmann.und.familie@beispiel-hausverwaltung-leipzig.de";
    neu_starten();
    ASSERT_EQ(abr_laden(fenster().mappe(), BK_BEISPIELE "/beispiel.abr").fehler, std::nullopt);
    Pruefdialog& d = oeffnen();
    const QString text = QStringLiteral("Die E-Mail-Adresse des Vermieters hat 61 Zeichen");
    QTreeWidgetItem* z = zeile_mit(d, text);
    ASSERT_TRUE(z);
    EXPECT_EQ(z->text(0), QStringLiteral("Warnung"));
    EXPECT_EQ(z->text(1), QStringLiteral("Vermieter …"));

    dialoge.vermieter.push_back(Vermieter{"Gerda Hausmann", "", "", "", "gerda@beispiel.de", ""});
    emit d.befundliste()->itemActivated(z, 0);
    EXPECT_EQ(dialoge.gefragt.last(), QStringLiteral("vermieter Gerda Hausmann"));
    EXPECT_FALSE(zeile_mit(d, text));
}

// A double-click shows the field: its sheet comes to the front and its box has the focus.
TEST_F(Pruefung, DoppelklickSpringtZumFeld) {
    fenster().mappe().schreiben({Name::warm, 4}, "1,2,3");
    fenster().mappe().schreiben({Name::messdienst, 2}, "");
    fenster().mappe().schreiben(sonstige(10), "Porto");
    fenster().mappe().schreiben(daten(24), "12");
    Pruefdialog& d = oeffnen();
    struct Sprung {
        QString text;
        FeldId feld;
        int reiter;
    };
    for (const Sprung& s : {Sprung{QStringLiteral("wird als 1,2 gerechnet"), {Name::warm, 4}, 4},
                            Sprung{QStringLiteral("„Porto“"), sonstige(10), 4}}) {
        QTreeWidgetItem* z = zeile_mit(d, s.text);
        ASSERT_TRUE(z) << s.text.toStdString();
        QTreeWidget* liste = d.befundliste();
        liste->scrollToItem(z);
        const QPoint mitte = liste->visualItemRect(z).center();
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, mitte);
        QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, mitte);
        EXPECT_EQ(fenster().reiter()->currentIndex(), s.reiter) << s.text.toStdString();
        EXPECT_EQ(fenster().focusWidget(), fenster().box(s.feld)) << s.text.toStdString();
        // The whole text, which the list may cut short, stands below it.
        EXPECT_EQ(d.befundtext()->text(), z->text(1) + QStringLiteral(": ") + z->text(2));
    }
    // The CO2 warning offers the program's own split: a double-click opens its window.
    QTreeWidgetItem* co2 = zeile_mit(d, QStringLiteral("Familie Özdemir“ fehlen"));
    ASSERT_TRUE(co2);
    QTreeWidget* liste = d.befundliste();
    liste->scrollToItem(co2);
    const QPoint mitte = liste->visualItemRect(co2).center();
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, mitte);
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, mitte);
    ASSERT_TRUE(fenster().heizungsfenster());
    EXPECT_TRUE(fenster().heizungsfenster()->isVisible());
    EXPECT_THAT(co2->text(2).toStdString(),
                HasSubstr("„Heizkostenabrechnung eines Messdienstes liegt bei“ ankreuzen"));
    EXPECT_THAT(co2->text(2).toStdString(), HasSubstr("„Heizkosten und CO2“"));
}

TEST_F(Pruefung, UebernehmenFragtUndSchreibtVorauszahlungen) {
    Pruefdialog& d = oeffnen();
    ASSERT_EQ(d.vorschlagsliste()->rowCount(), 6);
    EXPECT_EQ(d.vorschlagsliste()->item(2, 0)->text(), QStringLiteral("Familie Özdemir"));
    EXPECT_EQ(d.vorschlagsliste()->item(2, 2)->text(), QStringLiteral("230,00 €"));
    EXPECT_EQ(d.vorschlagsliste()->item(2, 3)->text(), QStringLiteral("231,00 €"));
    EXPECT_EQ(d.vorschlagsliste()->item(2, 5)->text(), QStringLiteral("100,00 €"));
    EXPECT_EQ(d.vorschlagsliste()->item(2, 3)->toolTip(), QStringLiteral("2767,68 € ÷ 12 Monate"));

    dialoge.antworten = {Dialoge::Antwort::nein};
    QTest::mouseClick(d.uebernehmen_knopf(), Qt::LeftButton);
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_EQ(dialoge.meldungen[0].titel, QStringLiteral("Vorauszahlungen übernehmen"));
    EXPECT_EQ(dialoge.meldungen[0].symbol, Dialoge::Symbol::frage);
    EXPECT_THAT(dialoge.meldungen[0].text.toStdString(), HasSubstr("von 6 Mieterblättern eintragen?"));
    EXPECT_EQ(feld({Name::voraus, 2}), QStringLiteral("230,00"));

    dialoge.antworten = {Dialoge::Antwort::ja};
    QTest::mouseClick(d.uebernehmen_knopf(), Qt::LeftButton);
    EXPECT_EQ(feld({Name::voraus, 2}), QStringLiteral("231,00"));
    EXPECT_EQ(feld({Name::MVheiz, 2}), QStringLiteral("100,00"));
    EXPECT_EQ(feld({Name::voraus, 3}), QStringLiteral("103,00"));
    EXPECT_EQ(fenster().box({Name::voraus, 2})->text(), QStringLiteral("231,00"));
    EXPECT_EQ(d.vorschlagsliste()->item(2, 2)->text(), QStringLiteral("231,00 €"));
}

// The preview of a sheet with an error names it above the text; printing still works.
TEST_F(Pruefung, VorschauNenntFehlerUeberDemText) {
    Vorschaufenster& ohne = vorschau(2);
    EXPECT_FALSE(ohne.pruefhinweis()->isVisible());
    const int volle_hoehe = ohne.rumpfbox()->height();

    fenster().mappe().schreiben({Name::kalt, 2}, "12-3");
    Vorschaufenster& mit = vorschau(2);
    ASSERT_TRUE(mit.pruefhinweis()->isVisible());
    EXPECT_THAT(mit.pruefhinweis()->text().toStdString(),
                HasSubstr("Verbrauch Kaltwasser m³: nicht lesbare Zahl: wird als 12 gerechnet"));
    EXPECT_LE(mit.pruefhinweis()->geometry().bottom(), mit.kopfbox()->geometry().top());
    EXPECT_LT(mit.rumpfbox()->height(), volle_hoehe);
    mit.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    ASSERT_EQ(drucker.auftraege.size(), 1u);
    EXPECT_EQ(drucker.auftraege[0].zeilen, mit.druckzeilen());

    // Another sheet's error is not this invoice's; a building's error is every invoice's.
    EXPECT_FALSE(vorschau(1).pruefhinweis()->isVisible());
    EXPECT_EQ(vorschau(1).rumpfbox()->height(), volle_hoehe);
    heute = year_month_day{2027y / January / 2};
    EXPECT_THAT(vorschau(1).pruefhinweis()->text().toStdString(),
                HasSubstr("Zeitraum: Die Frist ist abgelaufen"));

    // A move-in that is no date is this invoice's error.
    heute = year_month_day{2026y / March / 1};
    fenster().mappe().schreiben({Name::einzug, 1}, "31.02.2025");
    EXPECT_THAT(vorschau(1).pruefhinweis()->text().toStdString(),
                HasSubstr("Einzug „31.02.2025“ ist kein Datum"));
}

} // namespace
} // namespace bk
