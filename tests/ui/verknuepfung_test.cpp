// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// The menu item "Dateiendung verknüpfen" under a desktop of the test's own.
#include "programmstart.hpp"

#include "settings/dateiendung.hpp"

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

TEST_F(Verknuepfung, HakenWechseltAuchWennNichtsGeschriebenWerdenKann) {
    // A file where the data folder should be: nothing below it can be created.
    test::schreibe_datei(umgebung.daten, "");
    menue("datend");
    EXPECT_TRUE(fenster().dateiendung()->isChecked());
    fenster().verknuepfung_abwarten();
    EXPECT_FALSE(ist_verknuepft(umgebung, ".abr"));
    menue("datend");
    EXPECT_FALSE(fenster().dateiendung()->isChecked());
}

} // namespace
} // namespace bk
