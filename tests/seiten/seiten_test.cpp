// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "seiten/seiten.hpp"

#include "../hilfen.hpp"
#include "../pruefung/regelfall.hpp"
#include "datei/abrdatei.hpp"
#include "modell/feldtabelle.hpp"
#include "pruefung/pruefung.hpp"
#include "rechnung/aufstellung.hpp"
#include "text/zeichensatz.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace bk {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// A building of 100 m² whose cost lines hold labour: household services Hausmeister 2400,00 of
// 2760,00, Treppenhausreinigung all of 1104,00 and Gartenpflege 450,00 of 540,00; tradesmen's work
// Schornsteinfeger 120,00 of 168,30. Sheet 0 at 22,72 % for the year, sheet 1 at 10,84 % from
// 01.06.2025 (214 of 365 days).
Arbeitsmappe lohnhaus() {
    Arbeitsmappe m;
    m.schreiben(daten(16), "01.01.2025 - 31.12.2025");
    m.schreiben(daten(0), "100");
    m.schreiben(daten(1), "612,40"); // property tax: no labour
    const std::tuple<const char*, const char*, const char*, bool> zeilen[] = {
        {"Hausmeister", "2760,00", "2400,00", false},
        {"Treppenhausrein.", "1104,00", "1104,00", false},
        {"Gartenpflege", "540,00", "450,00", false},
        {"Schornsteinfeger", "168,30", "120,00", true},
    };
    int k = 0;
    for (const auto& [name, betrag, lohn, handwerker] : zeilen) {
        m.schreiben(sonstige(k), name);
        m.schreiben(kostenbetrag(k), betrag);
        m.schreiben({Name::lohnanteil, k + 2}, lohn);
        if (handwerker) m.schreiben({Name::handwerker, k + 2}, "1");
        ++k;
    }
    m.schreiben({Name::mieter1, 0}, "Anna Voll");
    m.schreiben({Name::wf1, 0}, "22,72");
    m.schreiben({Name::monateM, 0}, "12");
    m.schreiben({Name::mieter1, 1}, "Ben Neu");
    m.schreiben({Name::wf1, 1}, "10,84");
    m.schreiben({Name::einzug, 1}, "01.06.2025");
    return m;
}

// Each line's labour in the share the statement of costs charges of the line, 22,72 % of it:
// Hausmeister 627,07 €, Treppenhausreinigung 250,83 €, Gartenpflege 122,69 €, Schornsteinfeger 38,24 €.
TEST(Steuer35a, DerAnteilFolgtDemAnteilDerKostenzeileUndDerMietzeit) {
    const Arbeitsmappe m = lohnhaus();
    const auto a = m.auswertung();
    const Steueranteile voll = steueranteile(*a, 0);
    EXPECT_EQ(voll.haushaltsnah.text(2), "898,35"); // 545,28 + 250,83 + 102,24
    EXPECT_EQ(voll.handwerker.text(2), "27,27");    // 38,24 × 120,00 ÷ 168,30 = 27,266
    ASSERT_EQ(voll.zeilen.size(), 4U);
    EXPECT_EQ(voll.zeilen[0].bezeichnung, "Hausmeister");
    EXPECT_EQ(voll.zeilen[0].anteil.text(2), "545,28"); // 627,07 × 2400,00 ÷ 2760,00 = 545,278
    EXPECT_TRUE(voll.zeilen[3].handwerker);

    const Steueranteile neu = steueranteile(*a, 1);
    EXPECT_EQ(m.lesen({Name::monateM, 1}), "7,035616");
    // 10,84 % × 7,035616/12 of the lines: 175,41 × 2400 ÷ 2760 = 152,53, 70,16, 34,32 × 450 ÷ 540 = 28,60.
    EXPECT_EQ(neu.haushaltsnah.text(2), "251,29");
    EXPECT_EQ(neu.handwerker.text(2), "7,63"); // 10,70 × 120,00 ÷ 168,30 = 7,629
    // A sheet without flat bears nothing.
    EXPECT_TRUE(steueranteile(*a, 2).zeilen.empty());

    // More labour than the chimney sweep's 168,30 is certified for nobody (the check names it).
    Arbeitsmappe falsch = lohnhaus();
    falsch.schreiben({Name::lohnanteil, 5}, "1200,00");
    const Steueranteile ohne = steueranteile(*falsch.auswertung(), 0);
    EXPECT_EQ(ohne.zeilen.size(), 3U);
    EXPECT_EQ(ohne.handwerker, Betrag());
    EXPECT_EQ(ohne.haushaltsnah.text(2), "898,35");
}

// On every sheet of the sample, the certificate never certifies more of a line than the statement
// of costs charges of it, each line is that share × labour ÷ the line's amount to the cent, and the
// totals are the printed lines added up. Treppenhausreinigung is labour only: on sheet 3 the
// certificate holds what the statement charges, 69,81 €.
TEST(Steuer35a, BescheinigtNichtMehrAlsDieAufstellungBerechnet) {
    Arbeitsmappe m;
    ASSERT_EQ(abr_laden(m, std::string(BK_BEISPIELE) + "/beispiel.abr").fehler, std::nullopt);
    // Line, labour, tradesmen's work.
    const std::tuple<int, const char*, bool> lohn[] = {
        {5, "2400,00", false}, {6, "450,00", false}, {7, "120,00", true},
        {8, "1104,00", false}, {10, "55,55", true},
    };
    for (const auto& [z, betrag, handwerker] : lohn) {
        m.schreiben({Name::lohnanteil, z}, betrag);
        if (handwerker) m.schreiben({Name::handwerker, z}, "1");
    }
    const auto a = m.auswertung();
    int geprueft = 0;
    for (int i = 0; i <= letzter_tab; ++i) {
        const Steueranteile st = steueranteile(*a, i);
        const std::vector<Kostenanteil> anteile = aufstellungsanteile(*a, i).anteile;
        Betrag haushaltsnah, handwerker;
        for (const Lohnzeile& l : st.zeilen) {
            const auto k = std::find_if(anteile.begin(), anteile.end(),
                                        [&](const Kostenanteil& x) { return x.zeile == l.zeile; });
            ASSERT_NE(k, anteile.end()) << i << ": " << l.bezeichnung;
            const Betrag linie = a->modell.haus.kosten[static_cast<std::size_t>(l.zeile)].betrag.oder_null();
            EXPECT_EQ(l.anteil, Betrag::anteil(k->betrag, l.lohn, linie)->gerundet(2))
                << i << ": " << l.bezeichnung;
            EXPECT_LE(l.anteil, k->betrag) << i << ": " << l.bezeichnung;
            if (l.lohn == linie) {
                EXPECT_EQ(l.anteil, k->betrag) << i << ": " << l.bezeichnung;
            }
            (l.handwerker ? handwerker : haushaltsnah) += l.anteil;
            ++geprueft;
        }
        EXPECT_EQ(st.haushaltsnah, haushaltsnah) << i;
        EXPECT_EQ(st.handwerker, handwerker) << i;
    }
    EXPECT_GT(geprueft, 20);
    const Steueranteile blatt3 = steueranteile(*a, 3);
    const auto treppe = std::find_if(blatt3.zeilen.begin(), blatt3.zeilen.end(),
                                     [](const Lohnzeile& l) { return l.zeile == 8; });
    ASSERT_NE(treppe, blatt3.zeilen.end());
    EXPECT_EQ(treppe->anteil.text(2), "69,81");
    EXPECT_THAT(aufstellung_erstellen(m, 3),
                HasSubstr("Treppenhausrein.                 1104,00 €        69,81 €"));
}

Seitenumstand umstand() {
    Seitenumstand u;
    u.objekt = "Lindenstraße 12, 04109 Leipzig";
    u.vermieter = {"Gerda Hausmann", "Birkenweg 3",          "04229 Leipzig",
                   "0341 123456",    "hausmann@example.org", "Leipzig"};
    u.datum = {2026, 1, 15};
    auto e = vorlage_lesen(test::lies_datei(BK_VORLAGEN "/anschreiben.txt"));
    u.vorlage = std::move(e.vorlage);
    return u;
}

TEST(Steuer35a, SeiteNurWennDerMieterLohnTraegt) {
    const Arbeitsmappe m = lohnhaus();
    const Blattseiten b = seiten_erstellen(m, 0, umstand(), {Seitenart::steuer35a});
    ASSERT_EQ(b.seiten.size(), 1U);
    EXPECT_THAT(b.seiten[0].text, HasSubstr("Bescheinigung nach § 35a EStG"));
    EXPECT_THAT(b.seiten[0].text,
                HasSubstr("Haushaltsnahe Dienstleistungen (§ 35a Abs. 2 EStG)       898,35 €"));
    EXPECT_THAT(b.seiten[0].text,
                HasSubstr("Handwerkerleistungen (§ 35a Abs. 3 EStG)                  27,27 €"));
    EXPECT_TRUE(seiten_erstellen(m, 2, umstand(), {Seitenart::steuer35a}).seiten.empty());
    Arbeitsmappe ohne_lohn;
    ASSERT_EQ(abr_laden(ohne_lohn, std::string(BK_BEISPIELE) + "/beispiel.abr").fehler, std::nullopt);
    EXPECT_TRUE(seiten_erstellen(ohne_lohn, 0, umstand(), {Seitenart::steuer35a}).seiten.empty());
}

TEST(Seitenliste, WoerterInDerReihenfolgeDerTabelle) {
    EXPECT_EQ(seiten_lesen("vorauszahlung, 35a,anschreiben"),
              (std::vector{Seitenart::anschreiben, Seitenart::steuer35a, Seitenart::vorauszahlung}));
    EXPECT_EQ(seiten_lesen("anschreiben,rechnung,aufstellung,heizung,35a,vorauszahlung"), alle_seiten());
    EXPECT_EQ(seiten_text(alle_seiten()), "anschreiben,rechnung,aufstellung,heizung,35a,vorauszahlung");
    for (const char* falsch : {"", "rechnung,", "brief", "rechnung,,heizung"})
        EXPECT_EQ(seiten_lesen(falsch), std::nullopt) << falsch;
}

TEST(Anpassung, AbDemMonatNachZugang) {
    const std::pair<Datum, Datum> faelle[] = {
        {{2026, 1, 15}, {2026, 2, 1}},  {{2026, 12, 16}, {2027, 1, 1}},
        {{2026, 12, 29}, {2027, 2, 1}}, // reaches the tenant in January
        {{2026, 3, 28}, {2026, 4, 1}},  {{2026, 3, 29}, {2026, 5, 1}},
    };
    for (const auto& [datum, ab] : faelle)
        EXPECT_EQ(anpassung_ab(datum), ab) << datum_text(datum);
}

class Beispiel : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(abr_laden(mappe, std::string(BK_BEISPIELE) + "/beispiel.abr").fehler, std::nullopt);
    }
    const Seite& brief(const Blattseiten& b) {
        EXPECT_FALSE(b.seiten.empty());
        EXPECT_EQ(b.seiten.front().art, Seitenart::anschreiben);
        return b.seiten.front();
    }
    Arbeitsmappe mappe;
};

// The letter's text joined into one line, so that a sentence is found wherever it was wrapped.
std::string fliesstext(const Seite& s) {
    std::string text;
    for (const Druckzeile& z : s.gesetzt)
        text += z.text + " ";
    return text;
}

TEST_F(Beispiel, AnschreibenMitNachzahlung) {
    const Blattseiten b = seiten_erstellen(mappe, 0, umstand(), alle_seiten());
    EXPECT_TRUE(b.fehler.empty()) << b.fehler;
    const Seite& s = brief(b);
    const std::string text = fliesstext(s);
    EXPECT_THAT(text, HasSubstr("Betriebskostenabrechnung für den Zeitraum 01.01.2025 - 31.12.2025"));
    EXPECT_THAT(text, HasSubstr("eine Nachzahlung von 284,38 €. Bitte überweisen Sie den Betrag bis zum "
                                "31.03.2026 auf mein Konto DE43 1234 5678 9012 3456 78"));
    EXPECT_THAT(text, HasSubstr("Belege zu dieser Abrechnung können Sie nach Absprache bei mir einsehen."));
    EXPECT_THAT(text, Not(HasSubstr("§ 560")));
    EXPECT_THAT(text, HasSubstr("Leipzig, 15.01.2026"));
    EXPECT_THAT(text, HasSubstr("Anlagen - Betriebskostenabrechnung "));
    // Every line within the letter's width.
    for (const Druckzeile& z : s.gesetzt)
        EXPECT_LE(static_cast<double>(zeichenzahl(z.text)) * 0.6 * z.punkt * 25.4 / 72 + z.links_mm, 202.0)
            << z.text;
}

// The address as DIN 5008 form B places it: inside the field 20 to 105 mm from the left and 45 to
// 90 mm from the top, the sender line above the tenant's address; the town in the last line, also
// when long names take more lines than the field holds.
TEST_F(Beispiel, AnschriftImFensterfeld) {
    mappe.schreiben({Name::mieter1, 1}, "Jonas Krüger-Ebel und Marie-Luise Oberhauser-Winterfeld");
    mappe.schreiben({Name::Bez, 1}, "Erdgeschoss rechts, Eingang über den Hof, Klingel Krüger");
    for (int blatt : {0, 1}) {
        const Seite s = brief(seiten_erstellen(mappe, blatt, umstand(), {Seitenart::anschreiben}));
        std::vector<Druckzeile> feld;
        double oben = 0;
        for (const Druckzeile& z : s.gesetzt) {
            oben = z.oben_mm > 0 ? z.oben_mm : oben;
            if (z.links_mm < 100 && oben < 95) {
                feld.push_back(z);
                const double hoehe = z.punkt * 25.4 / 72;
                EXPECT_GE(oben, 45.0) << z.text;
                EXPECT_LE(oben + hoehe, 90.0) << z.text;
                EXPECT_GE(z.links_mm, 20.0);
                EXPECT_LE(z.links_mm + static_cast<double>(zeichenzahl(z.text)) * 0.6 * z.punkt * 25.4 / 72,
                          105.0)
                    << z.text;
            }
            oben += z.punkt * 25.4 / 72;
        }
        ASSERT_GE(feld.size(), 4U);
        EXPECT_EQ(feld[0].text, "Gerda Hausmann · Birkenweg 3 · 04229 Leipzig");
        EXPECT_EQ(feld[0].punkt, 8);
        EXPECT_EQ(feld.back().text, "04109 Leipzig");
        EXPECT_EQ(feld[feld.size() - 2].text, "Lindenstraße 12");
        if (blatt == 0) {
            EXPECT_EQ(feld[1].text, "Heike Sonnenberg");
        }
        EXPECT_LE(feld.size(), 7U);
    }
}

// Long details of the landlord are wrapped, never cut at the paper's edge: every line ends 8 mm
// before the right edge, the sender line stays inside the window and above the address, and the
// information block ends above the subject.
TEST_F(Beispiel, LangeAngabenDesVermietersWerdenUmbrochen) {
    Seitenumstand u = umstand();
    u.vermieter.name = "Erbengemeinschaft Hausmann-Oberhauser";
    u.vermieter.strasse = "Birkenweg 3";
    u.vermieter.plz_ort = "04229 Leipzig-Kleinzschocher";
    u.vermieter.email = "gerda.hausmann@beispiel-hausverwaltung.de";
    const Seite s = brief(seiten_erstellen(mappe, 0, u, {Seitenart::anschreiben}));
    std::vector<std::string> info;
    std::vector<std::string> absender;
    double oben = 0;
    double info_ende = 0;
    double betreff = 0;
    for (const Druckzeile& z : s.gesetzt) {
        oben = z.oben_mm > 0 ? z.oben_mm : oben;
        const double hoehe = z.punkt * 25.4 / 72;
        const double rechts = z.links_mm + static_cast<double>(zeichenzahl(z.text)) * 0.6 * hoehe;
        EXPECT_LE(rechts, 202.0) << z.text;
        if (z.links_mm >= 125) {
            info.push_back(z.text);
            info_ende = oben + hoehe;
        } else if (z.punkt == 8) {
            absender.push_back(z.text);
            EXPECT_LE(rechts, 105.0) << z.text;
            EXPECT_GE(oben, 45.0) << z.text;
            EXPECT_LE(oben + hoehe, 63.0) << z.text; // above the address
        } else if (z.fett && betreff == 0) {
            betreff = oben;
        }
        oben += hoehe;
    }
    EXPECT_EQ(info, (std::vector<std::string>{"Erbengemeinschaft", "Hausmann-Oberhauser", "Birkenweg 3",
                                              "04229 Leipzig-Kleinzschocher", "Telefon 0341 123456",
                                              "E-Mail gerda.hausmann@beispiel-ha", "usverwaltung.de", "",
                                              "Leipzig, 15.01.2026"}));
    EXPECT_EQ(absender, (std::vector<std::string>{"Erbengemeinschaft Hausmann-Oberhauser ·",
                                                  "Birkenweg 3 · 04229 Leipzig-Kleinzschocher"}));
    EXPECT_GT(betreff, 0.0);
    EXPECT_LE(info_ende, betreff);
}

// Control and direction characters typed into a name reach neither paper nor terminal: a form
// feed would start a page, ESC steer the terminal, U+202E turn the rest of the line around. The
// field keeps what was typed.
TEST_F(Beispiel, SteuerzeichenWerdenNichtGedruckt) {
    const std::string name = "Anna\x1b[2J\x07 Rot\fNeu \u202Eetfos\u2066x\u2069\tEnde\x7f\u0085";
    mappe.schreiben({Name::mieter1, 0}, name);
    mappe.schreiben({Name::Text5, 0}, "Hinweis\u202D\x0B");
    Seitenumstand u = umstand();
    u.vermieter.name = "Gerda\x1b]0;x\x07 Hausmann";
    u.objekt = "Lindenstraße 12\r\n\f, 04109 Leipzig";
    const Blattseiten b = seiten_erstellen(mappe, 0, u, alle_seiten());
    ASSERT_TRUE(b.fehler.empty()) << b.fehler;
    const auto rein = [](std::string_view text, const std::string& wo) {
        std::string ohne_zeilenende(text);
        for (std::size_t p; (p = ohne_zeilenende.find("\r\n")) != std::string::npos;)
            ohne_zeilenende.erase(p, 2);
        for (std::size_t pos = 0; pos < ohne_zeilenende.size();) {
            const char32_t c = naechstes_zeichen(ohne_zeilenende, pos);
            EXPECT_FALSE(c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0x202A && c <= 0x202E) ||
                         (c >= 0x2066 && c <= 0x2069))
                << wo << ": U+" << std::hex << static_cast<unsigned>(c);
        }
    };
    rein(b.rechnung.kopf, "Kopf");
    rein(b.rechnung.rumpf, "Rechnung");
    for (const Seite& s : b.seiten)
        rein(s.text, std::string(beschreibung(s.art).wort));
    for (const Druckzeile& z : alle_druckzeilen(b, 40))
        rein(z.text, z.text);
    EXPECT_THAT(b.rechnung.rumpf, HasSubstr("Anna\uFFFD[2J\uFFFD Rot\uFFFDNeu etfosx Ende\uFFFD\uFFFD"));
    EXPECT_THAT(fliesstext(brief(b)), HasSubstr("Gerda\uFFFD]0;x\uFFFD Hausmann"));
    EXPECT_EQ(mappe.lesen({Name::mieter1, 0}), name);
}

TEST_F(Beispiel, AnschreibenMitGuthabenUndAnpassung) {
    mappe.schreiben({Name::anpassung, 2}, "1");
    const Blattseiten b = seiten_erstellen(mappe, 2, umstand(), alle_seiten());
    const std::string text = fliesstext(brief(b));
    EXPECT_THAT(text, HasSubstr("ein Guthaben von 123,90 € zu Ihren Gunsten"));
    EXPECT_THAT(text, HasSubstr("das Schreiben nach § 560 Abs. 4 BGB liegt bei."));
    EXPECT_THAT(text, HasSubstr("- Anpassung der Vorauszahlungen (§ 560 Abs. 4 BGB)"));
    ASSERT_EQ(b.seiten.back().art, Seitenart::vorauszahlung);
    const std::string& seite = b.seiten.back().text;
    EXPECT_THAT(seite, HasSubstr("Wohnumlagen          230,00 €    231,00 €"));
    EXPECT_THAT(seite, HasSubstr("Die neuen Beträge gelten ab Februar 2026"));
    // Without the § 560 page among the chosen ones the letter does not claim it.
    const Blattseiten ohne =
        seiten_erstellen(mappe, 2, umstand(), {Seitenart::anschreiben, Seitenart::rechnung});
    EXPECT_THAT(fliesstext(brief(ohne)), Not(HasSubstr("§ 560")));
}

// An increase rests only on a settlement without material faults, and an ended tenancy pays no
// prepayments again: the ticked § 560 letter is held back, the page list says why, and so does the
// check. The sample as it is gets its letter.
TEST_F(Beispiel, AnpassungNurAufEinerRichtigenAbrechnungEinesLaufendenMietverhaeltnisses) {
    struct Fall {
        std::vector<std::pair<FeldId, std::string_view>> aenderungen;
        std::string_view grund;  // in the page list's note; empty: the letter is printed
        std::string_view befund; // the check's finding on anpassung(2)
    };
    const Fall faelle[] = {
        {{}, "", ""},
        {{{{Name::auszug, 2}, "30.09.2025"}},
         "Das Mietverhältnis endet mit dem Auszug; es folgen keine Vorauszahlungen mehr.",
         "Hinweis anpassung(2) Für „Familie Özdemir“ wird keine Anpassung der Vorauszahlungen gedruckt"},
        {{{sonstige(13), "Verwaltungskosten"}, {kostenbetrag(13), "300,00"}},
         "Eine Kostenart ist nicht umlegbar: „Verwaltungskosten“",
         "Warnung anpassung(2) Die Anpassung der Vorauszahlungen (§ 560 Abs. 4 BGB) für „Familie Özdemir“ "
         "wird nicht gedruckt: eine Erhöhung darf nur auf einer inhaltlich richtigen Abrechnung beruhen (BGH "
         "VIII ZR 245/11). Eine Kostenart ist nicht umlegbar: „Verwaltungskosten“"},
        {{{{Name::wf1, 5}, "70"}},
         "Die Prüfung findet einen Fehler: Die Wohnflächen der Mieterblätter ergeben zusammen 421 m²",
         "(BGH VIII ZR 245/11)"},
    };
    for (const Fall& f : faelle) {
        Arbeitsmappe m = mappe;
        m.schreiben({Name::anpassung, 2}, "1");
        for (const auto& [feld, text] : f.aenderungen)
            m.schreiben(feld, text);
        const Blattseiten b = seiten_erstellen(m, 2, umstand(), alle_seiten());
        const bool mit_brief = std::any_of(b.seiten.begin(), b.seiten.end(),
                                           [](const Seite& s) { return s.art == Seitenart::vorauszahlung; });
        const std::string befunde = test::befundliste(
            abrechnung_pruefen(m, std::chrono::year_month_day{std::chrono::year{2026} / 1 / 15}));
        if (f.grund.empty()) {
            EXPECT_TRUE(mit_brief);
            EXPECT_TRUE(b.hinweise.empty());
            EXPECT_THAT(befunde, Not(HasSubstr("anpassung(2)")));
            continue;
        }
        SCOPED_TRACE(f.grund);
        EXPECT_FALSE(mit_brief);
        EXPECT_THAT(fliesstext(brief(b)), Not(HasSubstr("§ 560")));
        ASSERT_EQ(b.hinweise.size(), 1U);
        EXPECT_THAT(b.hinweise[0],
                    HasSubstr("Die Anpassung der Vorauszahlungen (§ 560 Abs. 4 BGB) wird nicht "
                              "gedruckt. "));
        EXPECT_THAT(b.hinweise[0], HasSubstr(f.grund));
        EXPECT_THAT(befunde, HasSubstr(f.befund));
    }
    // No proposal at all for the ended tenancy; the others keep theirs.
    Arbeitsmappe beendet = mappe;
    beendet.schreiben({Name::auszug, 4}, "30.09.2025");
    const auto vorschlaege = vorauszahlungen_vorschlagen(beendet);
    EXPECT_EQ(vorschlaege.size(), 5U);
    EXPECT_TRUE(std::none_of(vorschlaege.begin(), vorschlaege.end(),
                             [](const Vorauszahlungsvorschlag& v) { return v.blatt == 4; }));
}

// A keyed invoice names only the tenant's share and refers to the statement of costs: chosen
// alone, it brings the statement along and says so. An invoice by area alone stays alone.
TEST_F(Beispiel, EineRechnungMitSchluesselnNieOhneIhreAufstellung) {
    const Blattseiten nach_flaeche = seiten_erstellen(mappe, 0, umstand(), {Seitenart::rechnung});
    EXPECT_TRUE(nach_flaeche.seiten.empty());
    EXPECT_TRUE(nach_flaeche.hinweise.empty());

    mappe.schreiben({Name::schluessel, 2}, "Wohneinheiten");
    const Blattseiten b = seiten_erstellen(mappe, 0, umstand(), {Seitenart::rechnung});
    ASSERT_THAT(b.rechnung.rumpf, HasSubstr("(Aufstellung der Kosten)"));
    ASSERT_EQ(b.seiten.size(), 1U);
    EXPECT_EQ(b.seiten[0].art, Seitenart::aufstellung);
    EXPECT_THAT(b.hinweise, ::testing::ElementsAre(HasSubstr("Die Aufstellung der Kosten ist beigefügt")));
    // Printed after the invoice, as when it is chosen.
    const auto zeilen = alle_druckzeilen(b, 40);
    EXPECT_TRUE(std::any_of(zeilen.begin(), zeilen.end(), [](const Druckzeile& z) {
        return z.text.find("Aufstellung der Kosten") != std::string::npos &&
               z.text.find("(Aufstellung") == std::string::npos;
    }));
}

TEST_F(Beispiel, OhneVorlageKeinAnschreibenAberEinFehler) {
    Seitenumstand u = umstand();
    u.vorlage.reset();
    u.vorlagenfehler = "Der Baustein [gruss] fehlt.";
    const Blattseiten b = seiten_erstellen(mappe, 0, u, {Seitenart::anschreiben, Seitenart::rechnung});
    EXPECT_TRUE(b.seiten.empty());
    EXPECT_EQ(b.fehler, "Das Anschreiben fehlt: Der Baustein [gruss] fehlt.");
    EXPECT_TRUE(b.mit_rechnung);
}

// Each page on a sheet of its own, in the table's order; the invoice's lines unchanged.
TEST_F(Beispiel, DruckzeilenSeiteFuerSeite) {
    mappe.schreiben({Name::anpassung, 0}, "1");
    mappe.schreiben({Name::lohnanteil, 5}, "2400,00");
    const Blattseiten b = seiten_erstellen(mappe, 0, umstand(), alle_seiten());
    const auto zeilen = alle_druckzeilen(b, 40);
    std::vector<std::string> seitenanfaenge;
    for (std::size_t n = 0; n < zeilen.size(); ++n) {
        if (n == 0 || zeilen[n].neue_seite) seitenanfaenge.push_back(zeilen[n].text);
    }
    // The sample does not split the heating costs: no heating page. The statement of the costs
    // follows the invoice.
    ASSERT_EQ(seitenanfaenge.size(), 5U);
    EXPECT_EQ(seitenanfaenge[0], "Gerda Hausmann"); // the information block comes first
    EXPECT_EQ(seitenanfaenge[1], "        ");       // the invoice's header
    EXPECT_THAT(seitenanfaenge[2], HasSubstr("Aufstellung der Kosten"));
    EXPECT_THAT(seitenanfaenge[3], HasSubstr("Bescheinigung nach § 35a EStG"));
    EXPECT_THAT(seitenanfaenge[4], HasSubstr("Anpassung der Vorauszahlungen"));
    // The letter lists the enclosures in the order they follow it.
    EXPECT_THAT(fliesstext(brief(b)),
                HasSubstr("Anlagen - Betriebskostenabrechnung - Aufstellung der Kosten - Bescheinigung nach "
                          "§ 35a EStG - Anpassung der Vorauszahlungen (§ 560 Abs. 4 BGB)"));
    const Rechnungstext r = rechnung_erstellen(mappe, 0, objektbezeichnung(umstand().objekt));
    const auto rechnung = druckzeilen(r.kopf, r.rumpf, 40);
    const auto beginn =
        std::find_if(zeilen.begin(), zeilen.end(), [](const Druckzeile& z) { return z.neue_seite; });
    ASSERT_NE(beginn, zeilen.end());
    auto erwartet = rechnung;
    erwartet.front().neue_seite = true;
    EXPECT_TRUE(std::equal(erwartet.begin(), erwartet.end(), beginn));
}

} // namespace
} // namespace bk
