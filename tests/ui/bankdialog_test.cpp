// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "bankdialog.hpp"

#include "einstellungen/einstellungsspeicher.hpp"
#include "programmstart.hpp"
#include "sichtbar.hpp"

#include <QCheckBox>
#include <QPointer>
#include <QPushButton>

namespace bk {
namespace {

// Drives the bank details dialog through its widgets and then compares the settings store, the
// main window's fields and the dialog itself. Command2 saves: the texts and the tick go into the
// store, and the main window's fields are filled if the box is ticked or emptied if it is not.
// Command1 hides the dialog and changes neither. Values put into the store before the main window
// is first used, or before neu_starten, are what the window starts with.
const std::string bank = "HKEY_CURRENT_USER\\Software\\Wohnumlagen\\Bank\\";
// In the order of the boxes Text1(0) to Text1(3): account, bank code, bank name, holder. The
// numbers are not consecutive, so a loop from 17 to 21 would wrongly take in field 18.
const int bankfelder[] = {17, 19, 20, 21};

class Bankfenster : public test::Programmstart {
protected:
    // The call has to be qualified, because this method hides the base class's template of the
    // same name.
    Bankdialog& oeffnen() { return Programmstart::oeffnen<Bankdialog>("bank", "Bankdaten"); }
    QLineEdit* box(Bankdialog& dialog, int i) {
        return teil<QLineEdit>(&dialog, QStringLiteral("Text1(%1)").arg(i));
    }
    QCheckBox* haken(Bankdialog& dialog) { return teil<QCheckBox>(&dialog, QStringLiteral("Check1")); }
    // Text n goes into box n. Clearing first keeps the typed text from joining what the box
    // already holds.
    void ausfuellen(Bankdialog& dialog, const QStringList& texte) {
        for (int i = 0; i < texte.size(); ++i) {
            box(dialog, i)->clear();
            tippen(box(dialog, i), texte[i]);
        }
    }
    // Reads the boxes on screen and not the Arbeitsmappe, so a value that reaches the data but not
    // the display is noticed.
    QStringList bankfelder_im_hauptfenster() {
        QStringList texte;
        for (const int d : bankfelder)
            texte << fenster().box(daten(d))->text();
        return texte;
    }
};

// In box order, so the same list can be compared with bankfelder_im_hauptfenster after saving.
const QStringList angaben = {QStringLiteral("DE02 1203 0000 0000 2020 51"), QStringLiteral("BYLADEM1001"),
                             QStringLiteral("Sparkasse Süd"), QStringLiteral("Erna Vermieter")};

// Bank details that cannot be stored (here a file stands where the settings folder belongs):
// the dialog says where and why, stays open with what was typed, and neither the store nor
// the main window changes.
TEST_F(Bankfenster, FehlgeschlagenesSpeichernMeldetUndBleibtOffen) {
    // A plain file in the middle of the path makes creating the folder fail whatever rights the
    // test runs with; taking away write permission would not stop an administrator.
    test::schreibe_datei(tmp / "gesperrt", "kein Ordner");
    Einstellungsspeicher speicher(tmp / "gesperrt" / "Wohnumlagen" / "registry.reg");
    fenster().mappe().schreiben(daten(20), "aus der Abrechnung");
    // Built directly and not through oeffnen, so that it gets the failing store while it still
    // works on the main window's data.
    Bankdialog dialog(speicher, fenster().mappe(), dialoge);
    dialog.show();
    ausfuellen(dialog, angaben);
    haken(dialog)->setChecked(true);
    teil<QPushButton>(&dialog, QStringLiteral("Command2"))->click();

    ASSERT_EQ(dialoge.meldungen.size(), 1U);
    const auto& m = dialoge.meldungen.front();
    EXPECT_EQ(m.titel, QStringLiteral("Dateifehler"));
    EXPECT_EQ(m.symbol, Dialoge::Symbol::fehler);
    const QString ordner = QString::fromStdString((tmp / "gesperrt" / "Wohnumlagen").string());
    // Only the beginning is compared, which leaves open what follows the reason.
    EXPECT_TRUE(m.text.startsWith(QStringLiteral("Die Bankdaten konnten nicht in „%1“ gespeichert werden:\n"
                                                 "Der Ordner kann nicht angelegt werden: Ein Teil des Pfades "
                                                 "ist kein Ordner")
                                      .arg(ordner)))
        << m.text.toStdString();
    EXPECT_TRUE(dialog.isVisible());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(box(dialog, i)->text(), angaben[i]) << i;
    // The box was ticked, so a save that went through would have put "Sparkasse Süd" here and the
    // IBAN into field 17. Both unchanged show that a failed save stops before the main window.
    EXPECT_EQ(feld(daten(20)), QStringLiteral("aus der Abrechnung"));
    EXPECT_EQ(feld(daten(17)), QString());
}

// The tick is stored as Visible "1" beside the four texts. It has two effects: the fields are
// filled right after saving, and again at the next start.
TEST_F(Bankfenster, MitHakenGespeichertStehenSieBeiJedemStartDa) {
    Bankdialog& dialog = oeffnen();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(box(dialog, i)->text(), QString()) << i;
    EXPECT_FALSE(haken(dialog)->isChecked());
    EXPECT_EQ(bankfelder_im_hauptfenster(), QStringList(4, QString()));

    ausfuellen(dialog, angaben);
    haken(dialog)->setChecked(true);
    teil<QPushButton>(&dialog, QStringLiteral("Command2"))->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(einstellungen.werte[bank + "Konto-Nr"], "DE02 1203 0000 0000 2020 51");
    EXPECT_EQ(einstellungen.werte[bank + "BLZ"], "BYLADEM1001");
    EXPECT_EQ(einstellungen.werte[bank + "BankName"], "Sparkasse Süd");
    EXPECT_EQ(einstellungen.werte[bank + "KontoInhaber"], "Erna Vermieter");
    EXPECT_EQ(einstellungen.werte[bank + "Visible"], "1");
    EXPECT_EQ(bankfelder_im_hauptfenster(), angaben);

    // Nothing is typed after the restart, so the texts can only come from the store.
    neu_starten();
    EXPECT_EQ(bankfelder_im_hauptfenster(), angaben);
    // A settlement file opened later brings its own.
    fenster().mappe().schreiben(daten(20), "Volksbank");
    EXPECT_EQ(feld(daten(20)), QStringLiteral("Volksbank"));
}

// Without the tick only Visible changes to "0"; the texts stay stored, so they need not be typed
// again when the box is ticked later.
TEST_F(Bankfenster, OhneHakenGespeichertLeertDieFelderSofort) {
    einstellungen.werte[bank + "Visible"] = "1";
    einstellungen.werte[bank + "BLZ"] = "BYLADEM1001";
    EXPECT_EQ(feld(daten(19)), QStringLiteral("BYLADEM1001"));
    // This text comes from the settlement and not from the store: saving without the tick must
    // empty such a field as well.
    fenster().mappe().schreiben(daten(17), "aus der Abrechnung");

    Bankdialog& dialog = oeffnen();
    EXPECT_TRUE(haken(dialog)->isChecked());
    haken(dialog)->setChecked(false);
    teil<QPushButton>(&dialog, QStringLiteral("Command2"))->click();
    EXPECT_EQ(einstellungen.werte[bank + "Visible"], "0");
    EXPECT_EQ(einstellungen.werte[bank + "BLZ"], "BYLADEM1001");
    EXPECT_EQ(bankfelder_im_hauptfenster(), QStringList(4, QString()));
    neu_starten();
    EXPECT_EQ(bankfelder_im_hauptfenster(), QStringList(4, QString()));
}

// Cancelling hides the dialog but does not destroy it. The reference therefore stays valid, and
// the second oeffnen shows the same object with its texts and tick.
TEST_F(Bankfenster, AbbrechenBehaeltDasGetippteNurImDialog) {
    Bankdialog& dialog = oeffnen();
    ausfuellen(dialog, angaben);
    haken(dialog)->setChecked(true);
    teil<QPushButton>(&dialog, QStringLiteral("Command1"))->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(einstellungen.werte.empty());
    EXPECT_EQ(bankfelder_im_hauptfenster(), QStringList(4, QString()));
    oeffnen();
    EXPECT_EQ(box(dialog, 2)->text(), QStringLiteral("Sparkasse Süd"));
    EXPECT_TRUE(haken(dialog)->isChecked());
}

TEST_F(Bankfenster, SchliessenVerwirftDasGetippteAberNichtDasGespeicherte) {
    einstellungen.werte[bank + "Visible"] = "1";
    einstellungen.werte[bank + "KontoInhaber"] = "Erna Vermieter";
    // A QPointer becomes null when its object is destroyed, so the end of the dialog can be
    // checked; a plain pointer would dangle.
    QPointer<Bankdialog> dialog = &oeffnen();
    box(*dialog, 3)->setText(QStringLiteral("getippt"));
    dialog->close();
    // The deletion waits as a posted event and no event loop is running here, so it has to be
    // delivered by hand before the check.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
    fenster().mappe().schreiben(daten(21), "aus der Abrechnung");

    // The new dialog shows what is stored, so "Speichern" keeps it; the main window
    // is not touched by opening it.
    Bankdialog& neu = oeffnen();
    EXPECT_EQ(box(neu, 3)->text(), QStringLiteral("Erna Vermieter"));
    EXPECT_TRUE(haken(neu)->isChecked());
    EXPECT_EQ(feld(daten(21)), QStringLiteral("aus der Abrechnung"));
    teil<QPushButton>(&neu, QStringLiteral("Command2"))->click();
    EXPECT_EQ(einstellungen.werte[bank + "KontoInhaber"], "Erna Vermieter");
    EXPECT_EQ(einstellungen.werte[bank + "Visible"], "1");
}

// The switch is read as a number and must equal 1: " 1" with its leading space counts as on, while
// "2" is off. Neither a plain text comparison nor a test for non-zero would give these results.
TEST_F(Bankfenster, UngewoehnlicherSchalterGiltNurAlsEins) {
    einstellungen.werte[bank + "BankName"] = "Sparkasse";
    for (const auto& [schalter, eingetragen] :
         {std::pair{"1", true}, {"2", false}, {"0", false}, {" 1", true}}) {
        einstellungen.werte[bank + "Visible"] = schalter;
        neu_starten();
        EXPECT_EQ(feld(daten(20)), eingetragen ? QStringLiteral("Sparkasse") : QString()) << schalter;
    }
}

// A wrong IBAN is marked while it is typed: red, with the reason as tool tip and for a screen
// reader; a valid one and an old account number are not.
TEST_F(Bankfenster, FalscheIbanSofortMarkiert) {
    Bankdialog& dialog = oeffnen();
    QLineEdit* iban = box(dialog, 0);
    const QColor normal = iban->palette().color(QPalette::Base);
    const QColor rot(255, 128, 128);
    // If the normal background were this red, the comparisons below could not tell a marked box
    // from an unmarked one.
    ASSERT_NE(normal, rot);
    // The first two IBANs differ only in their check digits. With 00 in place, the rearranged
    // number 123456789012345678131400 leaves 55 modulo 97, and 98 - 55 = 43, so DE43 is valid and
    // DE00 is not.
    const struct {
        QString text, fehler;
    } faelle[] = {
        {QStringLiteral("DE00 1234 5678 9012 3456 78"),
         QStringLiteral(
             "Die IBAN „DE00 1234 5678 9012 3456 78“ ist nicht gültig: die Prüfziffer stimmt nicht.")},
        {QStringLiteral("DE43 1234 5678 9012 3456 78"), QString()},
        {QStringLiteral("ZZ43 1234"),
         QStringLiteral("Die IBAN „ZZ43 1234“ ist nicht gültig: das Länderkennzeichen „ZZ“ gibt es nicht.")},
        {QStringLiteral("0532013000"), QString()},
    };
    // Wrong and valid texts alternate, so each valid one also checks that the marking of the case
    // before has gone.
    for (const auto& f : faelle) {
        iban->clear();
        tippen(iban, f.text);
        EXPECT_EQ(iban->toolTip(), f.fehler) << f.text.toStdString();
        EXPECT_EQ(iban->palette().color(QPalette::Base), f.fehler.isEmpty() ? normal : rot);
        EXPECT_EQ(iban->accessibleDescription().isEmpty(), f.fehler.isEmpty());
    }
}

// A full IBAN and a long account holder are shown whole.
TEST_F(Bankfenster, LangeAngabenSindGanzZuSehen) {
    Bankdialog& dialog = oeffnen();
    // The Russian IBAN has 33 characters and 8 spaces, 41 in all. The Maltese one is shorter with
    // 38, but its many capitals can take more room than digits.
    const std::pair<int, QString> texte[] = {
        {0, QStringLiteral("MT84 MALT 0110 0001 2345 MTLC AST0 01S")},
        {0, QStringLiteral("RU02 0445 2560 0407 0281 0412 3456 7890 1")},
        {2, QStringLiteral("BAYERISCHE LANDESBANK MÜNCHEN")},
        {3, QStringLiteral("GERDA HAUSMANN-SCHMIDT-WOLTERS")},
    };
    for (const auto& [i, text] : texte) {
        box(dialog, i)->setText(text);
        EXPECT_TRUE(test::ganz_sichtbar(box(dialog, i))) << text.toStdString();
    }
    // "Abbrechen" stays at the window's right edge.
    QPushButton* abbrechen = teil<QPushButton>(&dialog, QStringLiteral("Command1"));
    EXPECT_LE(abbrechen->geometry().right(), dialog.width());
    // Ties the button to the width of the boxes: its right edge may fall short of that of box 0 by
    // 2 pixels at most.
    EXPECT_GE(abbrechen->geometry().right(), box(dialog, 0)->geometry().right() - 2);
}

} // namespace
} // namespace bk
