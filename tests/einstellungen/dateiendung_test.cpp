// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "einstellungen/dateiendung.hpp"

#include "../hilfen.hpp"
#include "../ohne_root.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>

namespace bk {
namespace {

namespace fs = std::filesystem;
using test::lies_datei;
using test::schreibe_datei;
using test::TempOrdner;

const std::string typ = "application/x-betriebskosten-abr";
const std::string eintrag_zeile = typ + "=wohnumlagen-abr.desktop;\n";

struct Desktop {
    TempOrdner ordner;
    Umgebung umgebung{ordner / "Meine Programme" / "wohnumlagen", ordner / "config", ordner / "data", ""};
    fs::path paket = umgebung.daten / "mime" / "packages" / "wohnumlagen-abr.xml";
    fs::path eintrag = umgebung.daten / "applications" / "wohnumlagen-abr.desktop";
    fs::path liste = umgebung.konfiguration / "mimeapps.list";

    void liste_schreiben(std::string_view inhalt) {
        fs::create_directories(umgebung.konfiguration);
        schreibe_datei(liste, inhalt);
    }
    // A desktop entry in the folder `anwendungen` that opens .abr files with `exec`.
    static void eintrag_schreiben(const fs::path& anwendungen, const std::string& id,
                                  const std::string& exec) {
        fs::create_directories(anwendungen);
        schreibe_datei(anwendungen / id, "[Desktop Entry]\nType=Application\nName=X\nExec=" + exec +
                                             "\nMimeType=text/plain;" + typ + ";\n");
    }
};

TEST(ExecBefehl, PfadInAnfuehrungszeichen) {
    const std::pair<std::string, std::string> faelle[] = {
        {"/opt/wu/wohnumlagen", R"("/opt/wu/wohnumlagen" %f)"},
        {"/home/a b/Meine Programme/wohnumlagen", R"("/home/a b/Meine Programme/wohnumlagen" %f)"},
        {"/x/a\"b$c`d\\e%f", R"("/x/a\\"b\\$c\\`d\\\\e%%f" %f)"},
    };
    for (const auto& [pfad, exec] : faelle) {
        EXPECT_EQ(exec_befehl(pfad), exec) << pfad;
        EXPECT_EQ(exec_programm(exec, ""), pfad) << exec;
    }
}

// The program an Exec key starts, as other programs write the key too.
TEST(ExecBefehl, ProgrammDesEintrags) {
    TempOrdner tmp;
    fs::create_directories(tmp / "bin");
    schreibe_datei(tmp / "bin" / "betriebskosten", "");
    fs::permissions(tmp / "bin" / "betriebskosten", fs::perms::owner_all);
    const std::string suchpfad = (tmp / "fehlt").string() + ":" + (tmp / "bin").string();
    const std::pair<std::string, fs::path> faelle[] = {
        {"betriebskosten %f", tmp / "bin" / "betriebskosten"},
        {"/usr/bin/andere --neu %U", "/usr/bin/andere"},
        {R"("/opt/mit\sLeer zeichen/x" %f)", "/opt/mit Leer zeichen/x"},
        {"gibtsnicht %f", "gibtsnicht"},
    };
    for (const auto& [exec, programm] : faelle)
        EXPECT_EQ(exec_programm(exec, suchpfad), programm) << exec;
}

// Installed as a package, with an association made earlier from a build folder: the package's
// entry counts as this program's; the old association is another copy or a program that is
// gone, and associating again replaces it with the installed entry. Unticked, the installed
// entry no longer opens the files, and ticked again it does.
TEST(Zuordnung, PaketUndAlteVerknuepfungAusDemBauordner) {
    Desktop d;
    const fs::path usr = d.ordner / "usr";
    Desktop::eintrag_schreiben(usr / "share" / "applications", std::string(installierter_eintrag),
                               "betriebskosten %f");
    fs::create_directories(usr / "bin");
    schreibe_datei(usr / "bin" / "betriebskosten", "");
    fs::permissions(usr / "bin" / "betriebskosten", fs::perms::owner_all);
    Umgebung paket = d.umgebung;
    paket.programmdatei = usr / "bin" / "betriebskosten";
    paket.suchpfad = (usr / "bin").string();
    paket.datenordner = {usr / "share"};
    Umgebung bau = paket;
    bau.programmdatei = d.ordner / "build" / "ui" / "betriebskosten";

    // Only the package: its entry opens the files.
    Zuordnung z = zuordnung_in_kraft(paket, ".abr");
    EXPECT_EQ(z.stand, Zuordnung::Stand::dieses_programm);
    EXPECT_EQ(z.desktop_id, installierter_eintrag);
    EXPECT_TRUE(ist_verknuepft(paket, ".abr"));

    // An association made from the build folder wins over the package's entry.
    ASSERT_FALSE(endung_verknuepfen(bau, ".abr", "Betriebskostenabrechnung"));
    EXPECT_TRUE(ist_verknuepft(bau, ".abr"));
    z = zuordnung_in_kraft(paket, ".abr");
    EXPECT_EQ(z.stand, Zuordnung::Stand::fehlt);
    EXPECT_EQ(z.programm, bau.programmdatei);
    fs::create_directories(bau.programmordner());
    schreibe_datei(bau.programmdatei, "");
    EXPECT_EQ(zuordnung_in_kraft(paket, ".abr").stand, Zuordnung::Stand::andere_kopie);
    EXPECT_FALSE(ist_verknuepft(paket, ".abr"));

    // Replaced from the package: the installed entry is the default, the user's own is gone.
    ASSERT_FALSE(endung_verknuepfen(paket, ".abr", "Betriebskostenabrechnung"));
    z = zuordnung_in_kraft(paket, ".abr");
    EXPECT_EQ(z.stand, Zuordnung::Stand::dieses_programm);
    EXPECT_EQ(z.desktop_id, installierter_eintrag);
    EXPECT_FALSE(fs::exists(d.eintrag));
    EXPECT_FALSE(fs::exists(d.paket));
    EXPECT_EQ(lies_datei(d.liste),
              "[Default Applications]\n" + typ + "=" + std::string(installierter_eintrag) + ";\n");

    verknuepfung_entfernen(paket, ".abr");
    EXPECT_EQ(zuordnung_in_kraft(paket, ".abr").stand, Zuordnung::Stand::keine);
    const std::string zeile = typ + "=" + std::string(installierter_eintrag) + ";\n";
    EXPECT_EQ(lies_datei(d.liste), "[Default Applications]\n[Removed Associations]\n" + zeile);
    ASSERT_FALSE(endung_verknuepfen(paket, ".abr", "Betriebskostenabrechnung"));
    EXPECT_TRUE(ist_verknuepft(paket, ".abr"));
    EXPECT_EQ(lies_datei(d.liste), "[Default Applications]\n" + zeile + "[Removed Associations]\n");

    // The user chooses another application for the files.
    Desktop::eintrag_schreiben(d.umgebung.daten / "applications", "andere.desktop", "/usr/bin/andere %f");
    d.liste_schreiben("[Default Applications]\n" + typ + "=andere.desktop;\n");
    z = zuordnung_in_kraft(paket, ".abr");
    EXPECT_EQ(z.stand, Zuordnung::Stand::anderes_programm);
    EXPECT_EQ(z.programm, "/usr/bin/andere");
}

TEST(Dateiendung, VerknuepfenUndEntfernenLassenAndereZeilenStehen) {
    Desktop d;
    const std::string andere = "[Default Applications]\n"
                               "text/plain=org.gnome.TextEditor.desktop;\n"
                               "\n"
                               "[Added Associations]\n"
                               "image/png=eog.desktop;\n";
    d.liste_schreiben(andere);
    EXPECT_FALSE(ist_verknuepft(d.umgebung, ".abr"));

    ASSERT_FALSE(endung_verknuepfen(d.umgebung, ".abr", "Betriebskostenabrechnung"));
    EXPECT_TRUE(ist_verknuepft(d.umgebung, ".abr"));
    EXPECT_EQ(lies_datei(d.eintrag), "[Desktop Entry]\n"
                                     "Type=Application\n"
                                     "Name=Betriebskostenabrechnung\n"
                                     "Exec=\"" +
                                         d.umgebung.programmdatei.string() +
                                         "\" %f\n"
                                         "MimeType=application/x-betriebskosten-abr;\n"
                                         "NoDisplay=true\n"
                                         "Terminal=false\n");
    const std::string paket = lies_datei(d.paket);
    EXPECT_NE(paket.find("<mime-type type=\"application/x-betriebskosten-abr\">"), std::string::npos);
    EXPECT_NE(paket.find("<comment>Betriebskostenabrechnung</comment>"), std::string::npos);
    EXPECT_NE(paket.find("<glob pattern=\"*.abr\"/>"), std::string::npos);
    std::string erwartet = andere;
    erwartet.insert(erwartet.find("\n\n") + 1, eintrag_zeile);
    EXPECT_EQ(lies_datei(d.liste), erwartet);

    ASSERT_FALSE(endung_verknuepfen(d.umgebung, ".abr", "Betriebskostenabrechnung"));
    EXPECT_EQ(lies_datei(d.liste), erwartet) << "associating twice adds nothing";

    verknuepfung_entfernen(d.umgebung, ".abr");
    EXPECT_FALSE(ist_verknuepft(d.umgebung, ".abr"));
    EXPECT_FALSE(fs::exists(d.paket));
    EXPECT_FALSE(fs::exists(d.eintrag));
    EXPECT_EQ(lies_datei(d.liste), andere);
}

TEST(Dateiendung, AndereAnwendungFuerDenTypBleibtErhalten) {
    Desktop d;
    Desktop::eintrag_schreiben(d.umgebung.daten / "applications", "andere.desktop", "/usr/bin/andere %f");
    const std::string fremd = "[Default Applications]\n" + typ + "=andere.desktop\n";
    d.liste_schreiben(fremd);
    verknuepfung_entfernen(d.umgebung, ".abr");
    EXPECT_EQ(lies_datei(d.liste), fremd) << "nothing of ours to remove";

    ASSERT_FALSE(endung_verknuepfen(d.umgebung, ".abr", "Betriebskostenabrechnung"));
    EXPECT_EQ(lies_datei(d.liste),
              "[Default Applications]\n" + typ + "=wohnumlagen-abr.desktop;andere.desktop;\n");

    // The user picks the other program again: the association is no longer in place.
    d.liste_schreiben("[Default Applications]\n" + typ + "=andere.desktop;wohnumlagen-abr.desktop;\n");
    EXPECT_FALSE(ist_verknuepft(d.umgebung, ".abr"));

    verknuepfung_entfernen(d.umgebung, ".abr");
    EXPECT_EQ(lies_datei(d.liste), "[Default Applications]\n" + typ + "=andere.desktop;\n");
}

TEST(Dateiendung, ErsteVerknuepfungLegtOrdnerUndListeAn) {
    Desktop d;
    ASSERT_FALSE(endung_verknuepfen(d.umgebung, ".ABR", "Betriebskostenabrechnung"));
    EXPECT_EQ(lies_datei(d.liste), "[Default Applications]\n" + eintrag_zeile);
    EXPECT_TRUE(ist_verknuepft(d.umgebung, ".abr"));
}

TEST(Dateiendung, FehlschlagBrichtAbUndNenntDateiUndGrund) {
    Desktop d;
    schreibe_datei(d.umgebung.daten, "kein Ordner");
    const auto fehler = endung_verknuepfen(d.umgebung, ".abr", "Betriebskostenabrechnung");
    ASSERT_TRUE(fehler);
    EXPECT_EQ(fehler->datei, d.umgebung.daten / "mime");
    EXPECT_EQ(fehler->grund, "Der Ordner kann nicht angelegt werden: Ein Teil des Pfades ist kein Ordner");
    EXPECT_FALSE(fs::exists(d.liste)) << "later steps run only after the earlier ones succeeded";
    EXPECT_TRUE(endung_verknuepfen(d.umgebung, "abr", "x"));
    EXPECT_TRUE(endung_verknuepfen(d.umgebung, ".a/../b", "x"));
    EXPECT_FALSE(fs::exists(d.umgebung.konfiguration));
}

// A list the user may not read is left alone: written anew, it would lose the user's
// default programs for every other file type.
TEST(Dateiendung, UnlesbareListeBleibtUnberuehrt) {
    Desktop d;
    test::Schreibrechte rechte;
    const std::string andere = "[Default Applications]\ntext/plain=org.gnome.TextEditor.desktop;\n";
    d.liste_schreiben(andere);
    // Writable but not readable for everybody else, so that only the reading stops the write.
    fs::permissions(d.liste, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_write);
    for (const fs::path& ordner : {d.ordner.pfad(), d.umgebung.konfiguration})
        rechte.setzen(ordner, true);

    BK_OHNE_ROOT([&] {
        endung_verknuepfen(d.umgebung, ".abr", "Betriebskostenabrechnung");
        verknuepfung_entfernen(d.umgebung, ".abr");
        return true;
    });
    EXPECT_EQ(lies_datei(d.liste), andere);
}

// The caches are refreshed with the folder as one argument, whatever characters its path holds.
TEST(Dateiendung, HilfsprogrammeBekommenDenOrdnerAlsEinArgument) {
    Desktop d;
    d.umgebung.daten = d.ordner / "data; touch $(echo x) 'y'";
    const fs::path werkzeuge = d.ordner / "bin";
    const fs::path protokoll = d.ordner / "aufrufe.txt";
    fs::create_directories(werkzeuge);
    for (const char* name : {"update-mime-database", "update-desktop-database"}) {
        schreibe_datei(werkzeuge / name, "#!/bin/sh\nprintf '%s %s|%s\\n' \"${0##*/}\" \"$#\" \"$1\" >> '" +
                                             protokoll.string() + "'\n");
        fs::permissions(werkzeuge / name, fs::perms::owner_all);
    }
    d.umgebung.suchpfad = (d.ordner / "fehlt").string() + ":" + werkzeuge.string();

    ASSERT_FALSE(endung_verknuepfen(d.umgebung, ".abr", "Betriebskostenabrechnung"));
    desktop_caches_erneuern(d.umgebung);
    ASSERT_FALSE(verknuepfung_entfernen(d.umgebung, ".abr"));
    desktop_caches_erneuern(d.umgebung);
    const std::string mime = "update-mime-database 1|" + (d.umgebung.daten / "mime").string() + "\n";
    const std::string desktop =
        "update-desktop-database 1|" + (d.umgebung.daten / "applications").string() + "\n";
    EXPECT_EQ(lies_datei(protokoll), mime + desktop + mime + desktop);
    EXPECT_FALSE(fs::exists(d.ordner / "x"));
}

// A helper program that hangs does not hold up the association: it is ended when its
// time is up (here at once).
TEST(Dateiendung, HaengendesHilfsprogrammWirdBeendet) {
    Desktop d;
    const fs::path werkzeuge = d.ordner / "bin";
    fs::create_directories(werkzeuge);
    schreibe_datei(werkzeuge / "update-mime-database",
                   "#!/bin/sh\necho $$ > '" + (d.ordner / "pid").string() + "'\nwhile :; do sleep 1; done\n");
    fs::permissions(werkzeuge / "update-mime-database", fs::perms::owner_all);
    d.umgebung.suchpfad = werkzeuge.string();
    d.umgebung.hilfsprogramm_frist = std::chrono::milliseconds(0);

    ASSERT_FALSE(endung_verknuepfen(d.umgebung, ".abr", "Betriebskostenabrechnung"));
    desktop_caches_erneuern(d.umgebung);
    EXPECT_TRUE(ist_verknuepft(d.umgebung, ".abr"));
    // The helper has been ended and reaped (if it got as far as writing its number).
    const std::string pid = lies_datei(d.ordner / "pid");
    if (!pid.empty()) {
        EXPECT_NE(::kill(std::stoi(pid), 0), 0);
    }
}

// A program path with "%", blanks and quotes gives an entry that the desktop's own checker
// accepts: the Exec key doubles the "%".
TEST(Dateiendung, EintragMitProzentImPfadIstGueltig) {
    Desktop d;
    d.umgebung.programmdatei = d.ordner / "100% \"Miete\" $HOME" / "betriebskosten";
    ASSERT_FALSE(endung_verknuepfen(d.umgebung, ".abr", "Betriebskostenabrechnung"));
    EXPECT_NE(lies_datei(d.eintrag).find("100%% "), std::string::npos) << lies_datei(d.eintrag);
    if (::system("command -v desktop-file-validate >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "desktop-file-validate fehlt (desktop-file-utils).";
    const std::string aufruf = "desktop-file-validate '" + d.eintrag.string() + "' >/dev/null 2>&1";
    EXPECT_EQ(::system(aufruf.c_str()), 0) << lies_datei(d.eintrag);
}

// Removing the association where the files cannot be removed says which and why.
TEST(Dateiendung, EntfernenOhneRechteNenntDateiUndGrund) {
    Desktop d;
    ASSERT_FALSE(endung_verknuepfen(d.umgebung, ".abr", "Betriebskostenabrechnung"));
    test::Schreibrechte rechte;
    rechte.setzen(d.paket.parent_path(), false);
    BK_OHNE_ROOT([&] {
        const auto fehler = verknuepfung_entfernen(d.umgebung, ".abr");
        return fehler && fehler->datei == d.paket &&
               fehler->grund == "Die Datei kann nicht entfernt werden: Keine Berechtigung";
    });
    EXPECT_TRUE(ist_verknuepft(d.umgebung, ".abr"));
}

} // namespace
} // namespace bk
