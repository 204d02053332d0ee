// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// The menu item "Dateiendung verknüpfen" under a desktop of the test's own.
#include "programmstart.hpp"

#include "einstellungen/dateiendung.hpp"

namespace bk {
namespace {

namespace fs = std::filesystem;

class Verknuepfung : public test::Programmstart {
protected:
    fs::path eintrag() const { return umgebung.daten / "applications" / "wohnumlagen-abr.desktop"; }
    fs::path typ() const { return umgebung.daten / "mime" / "packages" / "wohnumlagen-abr.xml"; }
    fs::path liste() const { return umgebung.konfiguration / "mimeapps.list"; }
};

TEST_F(Verknuepfung, HakenWechseltUndDateienKommenUndGehen) {
    EXPECT_FALSE(fenster().dateiendung()->isChecked());
    menue("datend");
    EXPECT_TRUE(fenster().dateiendung()->isChecked());
    fenster().verknuepfung_abwarten();
    EXPECT_TRUE(fs::exists(eintrag()));
    EXPECT_TRUE(fs::exists(typ()));
    EXPECT_NE(test::lies_datei(eintrag()).find("Exec=\"" + umgebung.programmdatei.string() + "\" %f"),
              std::string::npos);
    EXPECT_NE(test::lies_datei(liste()).find("application/x-betriebskosten-abr=wohnumlagen-abr.desktop;"),
              std::string::npos);

    // The next start finds the association in place.
    neu_starten();
    EXPECT_TRUE(fenster().dateiendung()->isChecked());
    menue("datend");
    EXPECT_FALSE(fenster().dateiendung()->isChecked());
    fenster().verknuepfung_abwarten();
    EXPECT_FALSE(fs::exists(eintrag()));
    EXPECT_FALSE(fs::exists(typ()));
    EXPECT_EQ(test::lies_datei(liste()).find("wohnumlagen-abr.desktop"), std::string::npos);
    neu_starten();
    EXPECT_FALSE(fenster().dateiendung()->isChecked());
}

// A file where the data folder should be: nothing below it can be created. The failure is
// reported with the folder and the reason, and the mark shows that nothing is associated.
TEST_F(Verknuepfung, FehlschlagWirdGemeldetUndDerHakenBleibtAus) {
    test::schreibe_datei(umgebung.daten, "");
    menue("datend");
    fenster().verknuepfung_abwarten();
    EXPECT_FALSE(fenster().dateiendung()->isChecked());
    EXPECT_FALSE(ist_verknuepft(umgebung, ".abr"));
    ASSERT_EQ(dialoge.meldungen.size(), 1U);
    const auto& m = dialoge.meldungen.front();
    EXPECT_EQ(m.titel, QStringLiteral("Dateifehler"));
    EXPECT_EQ(m.symbol, Dialoge::Symbol::fehler);
    EXPECT_TRUE(m.text.startsWith(QStringLiteral("Die Verknüpfung der Dateiendung .abr konnte nicht in „%1“")
                                      .arg(QString::fromStdString((umgebung.daten / "mime").string()))))
        << m.text.toStdString();
    EXPECT_TRUE(m.text.contains(QStringLiteral("Ein Teil des Pfades ist kein Ordner")))
        << m.text.toStdString();
    EXPECT_FALSE(m.text.contains(QStringLiteral("gespeichert."))) << m.text.toStdString();
}

// An association that another copy of the program made is offered to be replaced at the start;
// a "Nein" holds for that copy, a "Ja" makes this program open the files.
TEST_F(Verknuepfung, FremdeVerknuepfungWirdZumErsetzenAngeboten) {
    Umgebung alt = umgebung;
    alt.programmdatei = tmp / "build" / "ui" / "betriebskosten";
    ASSERT_FALSE(endung_verknuepfen(alt, ".abr", "Betriebskostenabrechnung"));
    dialoge.antworten.push_back(Dialoge::Antwort::nein);
    EXPECT_FALSE(fenster().dateiendung()->isChecked());
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_EQ(dialoge.meldungen[0].titel, QStringLiteral("Dateiendung verknüpfen"));
    EXPECT_EQ(dialoge.meldungen[0].symbol, Dialoge::Symbol::frage);
    for (const auto& teil :
         {QStringLiteral("das es nicht mehr gibt"), QString::fromStdString(alt.programmdatei),
          QString::fromStdString(umgebung.programmdatei)}) {
        EXPECT_TRUE(dialoge.meldungen[0].text.contains(teil)) << teil.toStdString();
    }
    neu_starten();
    EXPECT_EQ(dialoge.meldungen.size(), 1u) << "declined for that program";

    // Another copy that exists asks again; "Ja" replaces the association.
    Umgebung kopie = umgebung;
    kopie.programmdatei = tmp / "kopie" / "betriebskosten";
    std::filesystem::create_directories(kopie.programmordner());
    test::schreibe_datei(kopie.programmdatei, "");
    ASSERT_FALSE(endung_verknuepfen(kopie, ".abr", "Betriebskostenabrechnung"));
    dialoge.antworten.push_back(Dialoge::Antwort::ja);
    neu_starten();
    ASSERT_EQ(dialoge.meldungen.size(), 2u);
    EXPECT_TRUE(dialoge.meldungen[1].text.contains(QStringLiteral("anderen Kopie dieses Programms")));
    EXPECT_TRUE(fenster().dateiendung()->isChecked());
    fenster().verknuepfung_abwarten();
    EXPECT_TRUE(ist_verknuepft(umgebung, ".abr"));
    neu_starten();
    EXPECT_EQ(dialoge.meldungen.size(), 2u);
    EXPECT_TRUE(fenster().dateiendung()->isChecked());
}

} // namespace
} // namespace bk
