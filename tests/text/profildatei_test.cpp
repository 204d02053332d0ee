// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "text/profildatei.hpp"

#include <gtest/gtest.h>

namespace bk {
namespace {

struct Lesefall {
    const char* abschnitt;
    const char* schluessel;
    std::optional<std::string> erwartet;
};

TEST(ProfilWert, LiestWieDieWindowsProfilfunktionen) {
    const std::string inhalt = "; Kommentar\r\n"
                               "[Mieter 0]\r\n"
                               "Name=Anna Alt\r\n"
                               "  wohnung  =  \"  EG links  \"  \r\n"
                               "m=64,50\r\n"
                               "Name=Zweiter Name\r\n"
                               "Notiz=a;b=c#d\\e\r\n"
                               "Zitat='x\"\r\n"
                               "Leer=\r\n"
                               "\r\n"
                               "[ mieter 0 ]\r\n"
                               "Extra=aus dem zweiten Abschnitt\r\n"
                               "[Mieter 1]\r\n"
                               "Name = Bert \r\n"
                               "Ohne Gleichheitszeichen";
    const Lesefall faelle[] = {
        {"Mieter 0", "Name", "Anna Alt"},        // the first of two equal keys
        {"MIETER 0", "WOHNUNG", "  EG links  "}, // case, blanks, quotes
        {"Mieter 0", "m", "64,50"},
        {"Mieter 0", "Notiz", "a;b=c#d\\e"},
        {"Mieter 0", "Zitat", "'x\""}, // quotes that do not match stay
        {"Mieter 0", "Leer", ""},
        {"Mieter 0", "Extra", std::nullopt}, // the second equal section is not looked at
        {"Mieter 1", "Name", "Bert"},
        {"Mieter 1", "Wohnung", std::nullopt},
        {"Mieter 1", "Ohne Gleichheitszeichen", std::nullopt},
        {"Mieter 2", "Name", std::nullopt},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(profil_wert(inhalt, f.abschnitt, f.schluessel), f.erwartet)
            << f.abschnitt << " / " << f.schluessel;
    }
}

struct Schreibfall {
    const char* vorher;
    const char* abschnitt;
    const char* schluessel;
    const char* wert;
    const char* nachher;
};

TEST(ProfilSetzen, AendertNurDieGeschriebeneZeile) {
    const Schreibfall faelle[] = {
        {"", "Mieter 0", "Name", "Anna", "[Mieter 0]\r\nName=Anna\r\n"},
        // in place, with the file's spelling of the key
        {"; Kopf\r\n[Mieter 0]\r\nNAME = Alt \r\nm=1\r\n", "mieter 0", "Name", "Neu",
         "; Kopf\r\n[Mieter 0]\r\nNAME=Neu\r\nm=1\r\n"},
        // a new key goes before the blank lines that end the section
        {"[Mieter 0]\r\nName=A\r\n\r\n[Mieter 1]\r\nName=B\r\n", "Mieter 0", "m", "5",
         "[Mieter 0]\r\nName=A\r\nm=5\r\n\r\n[Mieter 1]\r\nName=B\r\n"},
        // a last line without line break gets one
        {"[A]\r\nx=1", "A", "y", "2", "[A]\r\nx=1\r\ny=2\r\n"},
        {"[A]\r\nx=1", "B", "y", "", "[A]\r\nx=1\r\n[B]\r\ny=\r\n"},
        // one that ends in CR alone gets only the LF, so that its value reads as before
        {"[A]\r\nx=1\r", "A", "y", "2", "[A]\r\nx=1\r\ny=2\r\n"},
        {"[A]\r\nx=1\r", "B", "y", "2", "[A]\r\nx=1\r\n[B]\r\ny=2\r\n"},
        // the first of two equal sections
        {"[A]\r\nx=1\r\n[a]\r\nx=2\r\n", "a", "x", "3", "[A]\r\nx=3\r\n[a]\r\nx=2\r\n"},
        // the value is already stored: nothing changes, not even the spacing
        {"[A]\r\nx = \"1\"\n", "A", "x", "1", "[A]\r\nx = \"1\"\n"},
        // a value cannot start new lines
        {"[A]\r\nx=1\r\n", "A", "x", "a\r\n[B]\ny=1", "[A]\r\nx=a  [B] y=1\r\n"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(profil_setzen(f.vorher, f.abschnitt, f.schluessel, f.wert), f.nachher) << f.vorher;
    }
}

TEST(ProfilEntfernen, NimmtNurDieZeileDesSchluessels) {
    const std::string inhalt = "[A]\nx=1\ny=2\n[B]\ny=3\n";
    EXPECT_EQ(profil_entfernen(inhalt, "A", "Y"), "[A]\nx=1\n[B]\ny=3\n");
    EXPECT_EQ(profil_entfernen(inhalt, "C", "y"), inhalt);
    EXPECT_EQ(profil_entfernen(inhalt, "A", "z"), inhalt);
}

} // namespace
} // namespace bk
