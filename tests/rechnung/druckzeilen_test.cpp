// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "rechnung/druckzeilen.hpp"

#include "rechnung/rechnung.hpp"
#include "text/zeichensatz.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace bk {
namespace {

std::string rumpf_mit(int zeilen) {
    std::string rumpf;
    for (int n = 1; n <= zeilen; ++n)
        rumpf += "        Zeile " + std::to_string(n) + "\r\n";
    return rumpf;
}

TEST(Druckzeilen, KopfRumpfLeerzeilenUndFusszeile) {
    const auto zeilen = druckzeilen("\r\n        Kopf\r\n        Objekt\r\n        ___", rumpf_mit(40), 40);
    ASSERT_EQ(zeilen.size(), 6u + 41u + 15u + 1u);
    const std::vector<Druckzeile> kopf = {{"        ", 12, true},
                                          {"        Kopf", 12, true},
                                          {"        Objekt", 12, true},
                                          {"        ___", 12, true},
                                          {"", 12, true},
                                          {"", 12, true}};
    EXPECT_EQ(std::vector(zeilen.begin(), zeilen.begin() + 6), kopf);
    EXPECT_EQ(zeilen[6], (Druckzeile{"        Zeile 1", 12, false}));
    EXPECT_EQ(zeilen[45], (Druckzeile{"        Zeile 40", 12, false}));
    EXPECT_EQ(zeilen[46], (Druckzeile{"", 12, false})); // the body's final line end
    for (std::size_t n = 47; n < 62; ++n)
        EXPECT_EQ(zeilen[n], (Druckzeile{" ", 12, false})) << n;
    EXPECT_EQ(zeilen.back(), (Druckzeile{"                Betriebskostenabrechnung 1.0.0", 8, false}));
}

TEST(Druckzeilen, LeerzeilenNachZeilenzahl) {
    const struct { int c, leer; } faelle[] = {{40, 15}, {54, 1}, {55, 0}, {70, 0}, {39, 16}, {-1, 56}};
    for (const auto& fall : faelle) {
        int leer = 0;
        for (const auto& z : druckzeilen("", rumpf_mit(3), fall.c))
            leer += z.text == " " ? 1 : 0;
        EXPECT_EQ(leer, fall.leer) << fall.c;
    }
}

// A free text longer than the printed line holds goes on in the next line, indented as the
// invoice is, rather than being cut off at the page's edge; a word longer than a whole line is
// cut. Lines that fit stay as they are, and so does the footer's place for a body that fits.
TEST(Druckzeilen, LangerFreierTextWirdUmbrochen) {
    const std::string frei = "Bitte beachten Sie: Die Gartenpflege wird ab dem kommenden Jahr nach Fläche "
                             "umgelegt, wie in der Versammlung beschlossen. ENDE";
    const std::string wurst(100, 'x');
    const std::string rumpf = "        kurz\r\n        " + frei + "\r\n        " + wurst + "\r\n";
    const auto zeilen = druckzeilen("", rumpf, 4);
    std::vector<std::string> texte;
    for (std::size_t n = 3; n < zeilen.size() && zeilen[n].text != " "; ++n)
        texte.push_back(zeilen[n].text);
    const std::vector<std::string> erwartet = {
        "        kurz",
        "        Bitte beachten Sie: Die Gartenpflege wird ab dem kommenden Jahr",
        "        nach Fläche umgelegt, wie in der Versammlung beschlossen. ENDE",
        "        " + std::string(66, 'x'),
        "        " + std::string(34, 'x'),
        "",
    };
    EXPECT_EQ(texte, erwartet);
    for (const Druckzeile& z : zeilen)
        EXPECT_LE(zeichenzahl(z.text), zeichen_je_druckzeile) << z.text;
    EXPECT_EQ(std::count_if(zeilen.begin(), zeilen.end(), [](const Druckzeile& z) { return z.text == " "; }),
              51);
}

TEST(PdfDateiname, OhneZeichenDieDateinamenNichtHabenDuerfen) {
    EXPECT_EQ(pdf_dateiname("01.01.2025 - 31.12.2025", "Familie Özdemir"),
              "Abrechnung 01.01.2025 - 31.12.2025 Familie Özdemir.pdf");
    EXPECT_EQ(pdf_dateiname("2025/26", "A:B*C?\"D<E>F|G\\H\tI"), "Abrechnung 2025_26 A_B_C__D_E_F_G_H_I.pdf");
}

} // namespace
} // namespace bk
