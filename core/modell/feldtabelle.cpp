// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "modell/feldtabelle.hpp"

#include "text/textregeln.hpp"
#include "zahlen/dezimal.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace bk {
namespace {

using enum Feldfarbe;
using enum Berechnung;
// The constant stands in two neighbouring columns, so its place in the row gives its meaning: `F,
// _` filters the keys but leaves the text as typed, as for `wf1`, while `F, F` also normalises it,
// as for `sonstM`. Swapping the two columns of a row compiles without complaint, since both are
// bool.
constexpr bool F = true; // key filter / normalised
// It fills the filter, norm and genau columns alike. A name that begins with an underscore is
// reserved in the global namespace, so this one has to stay inside `bk`.
constexpr bool _ = false;
// Stands in the genau column, the one `genauer_text` reads: names, account details, free captions
// and receipt paths have it, dates and the receipt's checksum do not.
constexpr bool G = true; // exact text
// The bis column is inclusive, so a sheet row with `0, alle` covers the sheets 0 to 15.
constexpr int alle = letzter_tab;
constexpr int rechnungen = anzahl_blaetter * anzahl_rechnungen - 1; // every bill of every cost line

// clang-format off
constexpr Feldart tabelle[] = {
    // name             wort          von  bis  beschriftung                             tooltip                                                                     farbe    filter norm grenze berechnung  genau zeile schritt
    {Name::daten,        "daten",         0,    0, "Gesamtwohnfläche m²",                    "Angabe der gesamten Quadratmeter Wohnraum im Gebäude",                     gruen,   F, F,  0, eingabe,         _,  3, 0},
    {Name::daten,        "daten",         1,    1, "Grundsteuer €",                          "Kosten Grundsteuer für ein Jahr",                                          gruen,   F, F,  0, eingabe,         _,  5, 0},
    {Name::daten,        "daten",         2,    2, "Versicherung €",                         "Sach und Haftpflichtversicherung",                                         gruen,   F, F,  0, eingabe,         _,  7, 0},
    {Name::daten,        "daten",         3,   11, "Betrag der Kostenart # €",               "",                                                                         gruen,   F, F,  0, eingabe,         _,  9, 2},
    {Name::daten,        "daten",        12,   12, "Preis m³ Kaltwasser €",                  "Kosten für einen m³ Kaltwasser einschl. Abwasser",                         gruen,   F, F,  0, eingabe,         _, 37, 0},
    {Name::daten,        "daten",        13,   13, "Preis m³ Warmwasser €",                  "Kosten für einen m³ Warmwasser einschl. der Kosten für einen m³ Abwasser", gruen,   F, F,  0, eingabe,         _, 39, 0},
    {Name::daten,        "daten",        15,   15, "Gesamtkosten €",                         "Gesamt-Kosten ",                                                           rot,     _, _,  0, nur_anzeige,     _, 43, 0},
    {Name::daten,        "daten",        16,   16, "Zeitraum",                               "Wichtig ! Abrechnungsjahr",                                                gruen,   _, _,  0, eingabe,         G, 41, 0},
    {Name::daten,        "daten",        17,   17, "Kontonummer oder IBAN",                  "Nur bei Überweisung Kontonummer angeben",                                  gelb,    _, _,  0, eingabe,         G, 47, 0},
    {Name::daten,        "daten",        18,   18, "Zahlungsziel",                           "Termin für die Überweisung der Wohnumlagen",                               gelb,    _, _,  0, eingabe,         G, 45, 0},
    {Name::daten,        "daten",        19,   19, "Bankleitzahl oder BIC",                  "Nur bei Überweisung Bankleitzahl",                                         gelb,    _, _,  0, eingabe,         G, 49, 0},
    {Name::daten,        "daten",        20,   20, "Bank",                                   "Bezeichnung der Bank",                                                     gelb,    _, _,  0, eingabe,         G, 51, 0},
    {Name::daten,        "daten",        21,   21, "Kontoinhaber",                           "Kontoinhaberder Bank",                                                     gelb,    _, _, 30, eingabe,         G, 53, 0},
    {Name::daten,        "daten",        23,   27, "Betrag der Kostenart # €",               "",                                                                         gruen,   F, F,  0, eingabe,         _, 27, 2},
    {Name::sonstige,     "sonstige",      0,   13, "Bezeichnung der Kostenart #",            "Kostenbezeichnungsfeld",                                                   blau,    _, _, 16, eingabe,         G,  8, 2},
    {Name::heizung,      "heizung",       0,    0, "Heizkosten €",                           "Heizkosten des Zeitraums laut Brennstoffrechnung, CO2-Kosten eingeschlossen", gruen, F, F, 0, eingabe,  _, zusatzblock, 0},
    {Name::heizung,      "heizung",       1,    1, "davon CO2-Kosten €",                     "CO2-Kosten laut Rechnung des Lieferanten (§ 3 CO2KostAufG)",               gruen,   F, F,  0, eingabe,         _, zusatzblock, 0},
    {Name::heizung,      "heizung",       2,    2, "CO2-Ausstoß kg",                         "Kohlendioxid-Ausstoß in kg laut Rechnung des Lieferanten, z.B. 12060",   gruen,   F, _,  0, eingabe,         _, zusatzblock, 0},
    {Name::heizung,      "heizung",       3,    3, "beheizte Fläche m²",                     "Beheizte Fläche des Gebäudes; leer: die Gesamtwohnfläche",                 gruen,   F, _,  0, eingabe,         _, zusatzblock, 0},
    {Name::heizung,      "heizung",       4,    4, "Verbrauchsanteil %",                     "Anteil der Kosten nach Verbrauch, 50 bis 70 %; leer: 70 %",                gruen,   F, _,  0, eingabe,         _, zusatzblock, 0},
    {Name::heizung,      "heizung",       5,    5, "Vereinbarung nach § 10 HeizkostenV",     "Angekreuzt: ein Verbrauchsanteil außerhalb von 50 bis 70 % ist vereinbart", gruen,  _, _,  1, eingabe,         _, zusatzblock, 0},
    {Name::heizung,      "heizung",       6,    6, "denkmalgeschützt / § 9 CO2KostAufG",     "Angekreuzt: der Anteil des Vermieters an den CO2-Kosten halbiert sich",     gruen,  _, _,  1, eingabe,         _, zusatzblock, 0},
    {Name::heizung,      "heizung",       7,    7, "Warmwasser im Warmwasserpreis enthalten", "Angekreuzt: diese Heizung bereitet das Warmwasser, und der Warmwasserpreis berechnet seine Erwärmung schon", gruen, _, _, 1, eingabe, _, zusatzblock, 0},
    {Name::heizung,      "heizung",       8,    8, "davon Warmwasser €",                     "Kosten der Warmwasserbereitung (Wasserrechner: „Gesamtkosten Warm- Wasseraufbereitung“)", gruen, F, F, 0, eingabe, _, zusatzblock, 0},
    {Name::heizung,      "heizung",       9,    9, "Heizkosten mit diesem Programm aufteilen", "Angekreuzt: das Programm teilt die Heizkosten auf und schreibt die Heizungsrechnung jedes Mieters", gelb, _, _, 1, eingabe, _, zusatzblock, 0},
    {Name::heizung,      "heizung",      10,   10, "Warmwasser mit der Heizung aufteilen",   "Angekreuzt: diese Heizung bereitet das Warmwasser; seine Kosten (§ 9 Abs. 2 HeizkostenV) werden nach Warmwasser-m³ und Fläche aufgeteilt (§ 8)", gruen, _, _, 1, eingabe, _, zusatzblock, 0},
    {Name::heizung,      "heizung",      11,   11, "Warmwasser gesamt m³",                   "Warmwasserverbrauch des Gebäudes im Zeitraum (V)",                         gruen,   F, _,  0, eingabe,         _, zusatzblock, 0},
    {Name::heizung,      "heizung",      12,   12, "Ø Warmwasser-Temperatur °C",             "Mittlere Temperatur des Warmwassers (tw), gemessen oder geschätzt",        gruen,   F, _,  0, eingabe,         _, zusatzblock, 0},
    {Name::heizung,      "heizung",      13,   13, "Brennstoff kWh",                         "Energie laut Brennstoffrechnung in kWh, z.B. 30000",                      gruen,   F, _,  0, eingabe,         _, zusatzblock, 0},
    {Name::heizung,      "heizung",      14,   14, "Brennstoffrechnung €",                   "Betrag der Brennstoffrechnung",                                            gruen,   F, F,  0, eingabe,         _, zusatzblock, 0},
    {Name::heizung,      "heizung",      15,   15, "Gas nach Brennwert abgerechnet (× 1,11)", "Angekreuzt: das Gas wird nach dem Brennwert abgerechnet, die Wärmemenge des Warmwassers zählt 1,11-fach", gruen, _, _, 1, eingabe, _, zusatzblock, 0},
    {Name::heizung,      "heizung",      16,   16, "Emissionsfaktor kg CO2/kWh",             "Emissionsfaktor des Brennstoffs laut Rechnung des Lieferanten, z.B. 0,201", gruen,   F, _,  0, eingabe,         _, zusatzblock, 0},
    {Name::heizung,      "heizung",      17,   17, "Aufteilung der CO2-Kosten",              "Leer: Stufenmodell; 8: Nichtwohngebäude, je zur Hälfte (§ 8 CO2KostAufG); 9.2: keine Aufteilung (§ 9 Abs. 2 CO2KostAufG)", gruen, _, _, 3, eingabe, _, zusatzblock, 0},
    {Name::heizung,      "heizung",      18,   18, "Energieträger",                          "Energieträger laut Rechnung, z.B. Erdgas",                                 gruen,   _, _, 30, eingabe,         _, zusatzblock, 0},
    {Name::heizung,      "heizung",      19,   19, "davon Umsatzsteuer €",                   "Umsatzsteuer auf der Brennstoffrechnung (§ 6a HeizkostenV)",               gruen,   F, F,  0, eingabe,         _, zusatzblock, 0},
    {Name::heizung,      "heizung",      20,   20, "Mess- und Abrechnungskosten €",          "Entgelte für Zähler, Ablesung und Abrechnung (§ 6a HeizkostenV)",          gruen,   F, F,  0, eingabe,         _, zusatzblock, 0},
    {Name::heizung,      "heizung",      21,   21, "Gradtagzahl langjährig",                 "Langjähriges Mittel der Gradtagzahl am Ort, z.B. 3500",                   gruen,   F, _,  0, eingabe,         _, zusatzblock, 0},
    {Name::heizung,      "heizung",      22,   22, "Gradtagzahl Vorjahr",                    "Gradtagzahl des vorigen Abrechnungszeitraums",                             gruen,   F, _,  0, eingabe,         _, zusatzblock, 0},
    {Name::heizung,      "heizung",      23,   23, "Gradtagzahl dieses Zeitraums",           "Gradtagzahl dieses Abrechnungszeitraums",                                  gruen,   F, _,  0, eingabe,         _, zusatzblock, 0},
    {Name::heizung,      "heizung",      24,   24, "Zähler fernablesbar (§ 5 HeizkostenV)",  "Angekreuzt: Heizkostenverteiler und Warmwasserzähler lassen sich aus der Ferne ablesen", gruen, _, _, 1, eingabe, _, zusatzblock, 0},
    {Name::heizung,      "heizung",      25,   25, "übrige Kosten der Anlage €",             "In „Heizkosten €“ enthaltene Kosten der Anlage außer dem Brennstoff (Betriebsstrom, Wartung, Reinigung, Messung); das Warmwasser trägt davon seinen Brennstoffanteil (§ 9 Abs. 1 HeizkostenV)", gruen, F, F, 0, eingabe, _, zusatzblock, 0},
    {Name::vorjahr,      "vorjahr",       0,   16, "Vorjahr Kostenzeile #",                  "Betrag der Kostenzeile im Vorjahr (16: Summe der Kosten)",                 gruen,   F, F,  0, eingabe,         _, zusatzblock, 0},
    // The key of each cost line; "#" is the line's number in the order of the invoice, 1 to 16.
    {Name::schluessel,   "schluessel",    0,   15, "Umlageschlüssel Kostenzeile #",          "Wohnfläche, Personen, Wohneinheiten, Verbrauch, Direkt oder Fester Anteil; leer: Wohnfläche", gruen, _, _, 0, eingabe, _, zusatzblock, 0},
    {Name::direkt,       "direkt",        0,   15, "Kostenzeile # direkt an Blatt",           "Nummer des Blatts (0 bis 15), das die ganze Kostenzeile trägt",           gruen,   _, _,  2, eingabe,         _, zusatzblock, 0},
    {Name::verbrauch_gesamt, "verbrauch_gesamt", 0, 15, "Verbrauch des Hauses Kostenzeile #", "Verbrauch des ganzen Hauses laut Hauptzähler; leer: die Summe der Wohnungen", gruen, F, _, 0, eingabe,      _, zusatzblock, 0},
    {Name::festanteil_gesamt, "festanteil_gesamt", 0, 15, "Summe der festen Anteile Kostenzeile #", "Das Ganze, das die festen Anteile ergeben, z.B. 1000 (Promille) oder 100 (Prozent); leer: 1000", gruen, F, _, 0, eingabe, _, zusatzblock, 0},
    {Name::verbrauch,    "verbrauch",     0,  255, "Verbrauch Kostenzeile #",                "Verbrauch der Wohnung für diese Kostenzeile, z.B. kWh eines Zwischenzählers", tuerkis, F, _, 0, eingabe,    _, zusatzblock, 0},
    {Name::festanteil,   "festanteil",    0,  255, "Fester Anteil Kostenzeile #",            "Fester Anteil der Wohnung, z.B. Miteigentumsanteil in Promille",          tuerkis, F, _,  0, eingabe,         _, zusatzblock, 0},
    {Name::vorjahr_schluessel, "vorjahr_schluessel", 0, 15, "Vorjahr Umlageschlüssel Kostenzeile #", "Umlageschlüssel der Kostenzeile im Vorjahr",                       gruen,   _, _,  0, eingabe,         _, zusatzblock, 0},
    // The water meters; readings keep their places ("123,456"), so they are not normalised.
    {Name::hauptzaehler, "hauptzaehler",  0,    0, "Hauptwasserzähler Anfang m³",            "Stand des Hauptwasserzählers des Hauses am Beginn des Zeitraums",          gruen,   F, _,  0, eingabe,         _, zusatzblock, 0},
    {Name::hauptzaehler, "hauptzaehler",  1,    1, "Hauptwasserzähler Ende m³",              "Stand des Hauptwasserzählers des Hauses am Ende des Zeitraums",            gruen,   F, _,  0, eingabe,         _, zusatzblock, 0},
    {Name::zaehler_art,  "zaehler_art",   0,  255, "Zählerart",                              "„kalt“ oder „warm“",                                                       tuerkis, _, _,  4, eingabe,         _, zusatzblock, 0},
    {Name::zaehler_nr,   "zaehler_nr",    0,  255, "Zählernummer",                           "Nummer des Wasserzählers",                                                 tuerkis, _, _,  0, eingabe,         G, zusatzblock, 0},
    {Name::zaehler_anfang, "zaehler_anfang", 0, 255, "Zählerstand Anfang m³",                "Stand am Beginn der Mietzeit im Zeitraum (Einzug oder Beginn des Zeitraums)", tuerkis, F, _, 0, eingabe,     _, zusatzblock, 0},
    {Name::zaehler_ende, "zaehler_ende",  0,  255, "Zählerstand Ende m³",                    "Stand am Ende der Mietzeit im Zeitraum (Auszug oder Ende des Zeitraums)",  tuerkis, F, _,  0, eingabe,         _, zusatzblock, 0},
    {Name::zaehler_wechsel, "zaehler_wechsel", 0, 255, "Zählerwechsel am",                   "Tag des Zählerwechsels (TT.MM.JJJJ); leer: kein Wechsel",                  tuerkis, _, _, 10, eingabe,         _, zusatzblock, 0},
    {Name::zaehler_alt_ende, "zaehler_alt_ende", 0, 255, "Endstand des alten Zählers m³",    "Stand des ausgebauten Zählers beim Wechsel",                               tuerkis, F, _,  0, eingabe,         _, zusatzblock, 0},
    {Name::zaehler_neu_anfang, "zaehler_neu_anfang", 0, 255, "Anfangsstand des neuen Zählers m³", "Stand des eingebauten Zählers beim Wechsel",                          tuerkis, F, _,  0, eingabe,         _, zusatzblock, 0},
    {Name::zaehler_neu_nr, "zaehler_neu_nr", 0, 255, "Nummer des neuen Zählers",             "Nummer des beim Wechsel eingebauten Zählers",                              tuerkis, _, _,  0, eingabe,         G, zusatzblock, 0},
    {Name::lohnanteil,   "lohnanteil",    0,   15, "Lohnanteil Kostenzeile # €",             "Arbeitskosten der Kostenzeile ohne Material (§ 35a EStG)",                 gruen,   F, F,  0, eingabe,         _, zusatzblock, 0},
    {Name::handwerker,   "handwerker",    0,   15, "Handwerkerleistung Kostenzeile #",       "Angekreuzt: Handwerkerleistung, sonst haushaltsnahe Dienstleistung",        gruen,   _, _,  1, eingabe,         _, zusatzblock, 0},
    {Name::wasserrechnung, "wasserrechnung", 0, 0, "Wasserrechnung des Hauses €",           "Gesamtbetrag der Jahreswasserrechnung einschließlich Abwasser, aus dem Wasserrechner", gruen, F, F, 0, eingabe, _, zusatzblock, 0},
    {Name::wasserrechnung, "wasserrechnung", 1, 1, "Wasser des Hauses m³",                  "Verbrauchte m³ laut Jahreswasserrechnung, aus dem Wasserrechner",          gruen,   F, _,  0, eingabe,         _, zusatzblock, 0},
    // The bills of each cost line, `rechnung_betrag(z,n)`; "#" is the line's number, 1 to 16.
    {Name::rechnung_datum, "rechnung_datum", 0, rechnungen, "Rechnungsdatum Kostenzeile #",         "Datum der Rechnung (TT.MM.JJJJ)",                                          gruen,   _, _, 10, eingabe,         _, zusatzblock, 0},
    {Name::rechnung_aussteller, "rechnung_aussteller", 0, rechnungen, "Aussteller Kostenzeile #",   "Wer die Rechnung gestellt hat, z.B. Gebäudeversicherung",                  gruen,   _, _,  0, eingabe,         G, zusatzblock, 0},
    {Name::rechnung_nr,  "rechnung_nr",   0, rechnungen, "Rechnungsnummer Kostenzeile #",          "Nummer der Rechnung",                                                      gruen,   _, _,  0, eingabe,         G, zusatzblock, 0},
    {Name::rechnung_betrag, "rechnung_betrag", 0, rechnungen, "Rechnungsbetrag Kostenzeile # €",    "Betrag der ganzen Rechnung",                                               gruen,   F, F,  0, eingabe,         _, zusatzblock, 0},
    {Name::rechnung_von, "rechnung_von",  0, rechnungen, "Rechnung für den Zeitraum ab",           "Beginn des Zeitraums, den die Rechnung abdeckt (TT.MM.JJJJ); leer: im Abrechnungszeitraum", gruen, _, _, 10, eingabe, _, zusatzblock, 0},
    {Name::rechnung_bis, "rechnung_bis",  0, rechnungen, "Rechnung für den Zeitraum bis",          "Ende des Zeitraums, den die Rechnung abdeckt (TT.MM.JJJJ); leer: im Abrechnungszeitraum", gruen, _, _, 10, eingabe, _, zusatzblock, 0},
    {Name::beleg_datei,  "beleg_datei",   0, rechnungen, "Beleg Kostenzeile #",                    "Der Beleg (PDF, PNG, JPEG) im Ordner neben der Abrechnung",                gruen,   _, _,  0, eingabe,         G, zusatzblock, 0},
    {Name::beleg_sha256, "beleg_sha256",  0, rechnungen, "Prüfsumme des Belegs Kostenzeile #",     "SHA-256 des Belegs beim Anhängen",                                         gruen,   _, _, 64, eingabe,         _, zusatzblock, 0},
    {Name::belege_auffuehren, "belege_auffuehren", 0, 0, "Belege aufführen",                 "Angekreuzt: die Aufstellung der Kosten nennt jede Rechnung mit dem Anteil im Zeitraum", gruen, _, _, 1, eingabe, _, zusatzblock, 0},
    {Name::mieter1,      "mieter1",       0, alle, "Mietername",                             "Mietername",                                                               gruen,   _, _,  0, eingabe,         G,  1, 0},
    {Name::Bez,          "Bez",           0, alle, "Wohnung",                                "z.B.  1.Etage  links",                                                     gruen,   _, _,  0, eingabe,         G,  2, 0},
    {Name::wf1,          "wf1",           0, alle, "Wohnfläche m²",                          "Anrechenbare Gesamtwohnfläche des Mieters",                                gruen,   F, _,  0, eingabe,         _, 10, 0},
    {Name::proz1,        "proz1",         0, alle, "Anteil an der Gesamtwohnfläche %",       "",                                                                         rot,     _, _,  0, nur_anzeige,     _,  0, 0},
    {Name::Anteil,       "Anteil",        0, alle, "Anteil pro Monat €",                     "",                                                                         rot,     _, _,  0, nur_anzeige,     _, 11, 0},
    {Name::Text1,        "Text1",         0, alle, "Grundkosten für die Monate €",           "",                                                                         rot,     _, _,  0, ueberschreibbar, _,  0, 0},
    {Name::Text4,        "Text4",         0, alle, "Bezeichnung der einmaligen Kosten",      "Bezeichnung für Kosten nicht monatlich (einmalig)",                        blau,    _, _,  0, eingabe,         G, 26, 0},
    {Name::sonstM,       "sonstM",        0, alle, "Einmalige Kosten €",                     "Kosten nicht monatlich (einmalig)",                                        tuerkis, F, F,  0, eingabe,         _, 14, 0},
    {Name::Text2,        "Text2",         0,    0, "Bezeichnung der monatlichen Kosten",     "Bezeichnung Kosten monatlich",                                             blau,    _, _, 16, eingabe,         G, 25, 0},
    {Name::Text2,        "Text2",         1, alle, "Bezeichnung der monatlichen Kosten",     "Bezeichnung Kosten monatlich",                                             blau,    _, _,  0, eingabe,         G, 25, 0},
    {Name::frei,         "frei",          0, alle, "Monatliche Kosten €",                    "Kosten monatlich",                                                         tuerkis, F, F,  0, eingabe,         _, 16, 0},
    {Name::monateM,      "monateM",       0, alle, "Anzahl der Monate",                      "Anzahl der Miet-Monate",                                                   gruen,   F, _,  0, eingabe,         _, 20, 0},
    {Name::heizrech,     "heizrech",      0, alle, "Heizungsrechnung €",                     "Heizungsrechnung für den Mieter lt. Tab",                                  gelb,    F, F,  0, eingabe,         _, 15, 0},
    {Name::voraus,       "voraus",        0, alle, "Monatliche Vorauszahlung Wohnumlagen €", "Monatliche Vorauszahlung für Wohnumlagen ",                                tuerkis, F, F,  0, eingabe,         _, 21, 0},
    {Name::monateneb,    "monateneb",     0, alle, "Monate der Vorauszahlung Wohnumlagen",   "",                                                                         tuerkis, F, _,  0, eingabe,         _, 22, 0},
    {Name::WUges,        "WUges",         0, alle, "Vorauszahlung Wohnumlagen gesamt €",     "",                                                                         rot,     _, _,  0, nur_anzeige,     _, 17, 0},
    {Name::MVheiz,       "MVheiz",        0, alle, "Monatliche Vorauszahlung Heizung €",     "Monatliche Vorauszahlung für Heizkosten ",                                 tuerkis, F, F,  0, eingabe,         _, 23, 0},
    {Name::monateheiz,   "monateheiz",    0, alle, "Monate der Vorauszahlung Heizung",       "",                                                                         tuerkis, F, _,  0, eingabe,         _, 24, 0},
    {Name::vorheizges,   "vorheizges",    0, alle, "Vorauszahlung Heizung gesamt €",         "",                                                                         rot,     _, _,  0, nur_anzeige,     _, 18, 0},
    {Name::uhrenkalt,    "uhrenkalt",     0, alle, "Anzahl Kalt-Wasseruhren",                "Anzahl der Kaltwasseruhren des Mieters",                                   tuerkis, F, _,  0, eingabe,         _,  3, 0},
    {Name::uhrpreisk,    "uhrpreisk",     0, alle, "Miete pro Kalt-Wasseruhr €",             "Mietpreis pro Kaltwasseruhr",                                              tuerkis, F, F,  0, eingabe,         _,  5, 0},
    {Name::uhrenwarm,    "uhrenwarm",     0, alle, "Anzahl Warm-Wasseruhren",                "Anzahl der Warmwasseruhren des Mieters",                                   tuerkis, F, _,  0, eingabe,         _,  4, 0},
    {Name::uhrpreisw,    "uhrpreisw",     0, alle, "Miete pro Warm-Wasseruhr €",             "Mietpreis pro Warmwasseruhr",                                              tuerkis, F, F,  0, eingabe,         _,  6, 0},
    {Name::kalt,         "kalt",          0, alle, "Verbrauch Kaltwasser m³",                "Verbrauch m³ Kaltwasser",                                                  tuerkis, F, F,  0, eingabe,         _,  7, 0},
    {Name::warm,         "warm",          0, alle, "Verbrauch Warmwasser m³",                "Verbrauch m³ Warmwasser",                                                  tuerkis, F, F,  0, eingabe,         _,  8, 0},
    {Name::uhrengesamt,  "uhrengesamt",   0, alle, "Wasseruhren gesamt €",                   "",                                                                         rot,     _, _,  0, nur_anzeige,     _, 12, 0},
    {Name::wasserges,    "wasserges",     0, alle, "(Ab)+Wasser gesamt €",                   "",                                                                         rot,     _, _,  0, nur_anzeige,     _, 13, 0},
    {Name::wasserrech,   "wasserrech",    0, alle, "Wasserrechnung €",                       "",                                                                         gelb,    F, F,  0, ueberschreibbar, _,  9, 0},
    {Name::gesamtmieter, "gesamtmieter",  0, alle, "Rechnungsbetrag €",                      "",                                                                         rot,     _, _,  0, ueberschreibbar, _, 19, 0},
    {Name::Text5,        "Text5",         0, alle, "Zusatztext Zeile 1",                     "Zusatztext für diesen Mieter",                                             blau,    _, _, 60, eingabe,         G, 27, 0},
    {Name::Text6,        "Text6",         0, alle, "Zusatztext Zeile 2",                     "Zusatztext für diesen Mieter",                                             blau,    _, _, 60, eingabe,         G, 28, 0},
    // Kept in the extension block after line 502; a new one is a row here and a name in `Name`.
    {Name::einzug,       "einzug",        0, alle, "Einzug",                                 "Einzug am TT.MM.JJJJ; leer: Beginn des Zeitraums",                         gruen,   _, _, 10, eingabe,         _, zusatzblock, 0},
    {Name::auszug,       "auszug",        0, alle, "Auszug",                                 "Auszug am TT.MM.JJJJ; leer: Ende des Zeitraums",                           gruen,   _, _, 10, eingabe,         _, zusatzblock, 0},
    {Name::messdienst,   "messdienst",    0, alle, "Heizkostenabrechnung eines Messdienstes liegt bei", "Angekreuzt: der Rechnung liegt die Heizkostenabrechnung eines Messdienstes mit den CO2-Angaben bei", gelb, _, _, 1, eingabe, _, zusatzblock, 0},
    {Name::einheiten,    "einheiten",     0, alle, "Verbrauchseinheiten",                    "Einheiten laut Heizkostenverteilern oder Wärmezähler der Wohnung, z.B. 1250", tuerkis, F, _, 0, eingabe,     _, zusatzblock, 0},
    {Name::vorjahr_kalt, "vorjahr_kalt",  0, alle, "Vorjahr Verbrauch Kaltwasser m³",        "Verbrauch Kaltwasser des Mieters im Vorjahr",                              tuerkis, F, F,  0, eingabe,         _, zusatzblock, 0},
    {Name::vorjahr_warm, "vorjahr_warm",  0, alle, "Vorjahr Verbrauch Warmwasser m³",        "Verbrauch Warmwasser des Mieters im Vorjahr",                              tuerkis, F, F,  0, eingabe,         _, zusatzblock, 0},
    {Name::vorjahr_einheiten, "vorjahr_einheiten", 0, alle, "Vorjahr Verbrauchseinheiten",   "Verbrauchseinheiten des Mieters im Vorjahr",                               tuerkis, F, _,  0, eingabe,         _, zusatzblock, 0},
    {Name::personen,     "personen",      0, alle, "Personen",                               "Zahl der Personen, die in der Wohnung leben",                              tuerkis, F, _,  0, eingabe,         _, zusatzblock, 0, true, 1000},
    {Name::personen_ab,  "personen_ab",   0, alle, "Personen ändern sich ab",                "Ab diesem Tag (TT.MM.JJJJ) leben so viele Personen in der Wohnung, wie daneben steht", tuerkis, _, _, 10, eingabe, _, zusatzblock, 0},
    {Name::personen_neu, "personen_neu",  0, alle, "Personen ab dem Tag",                    "Zahl der Personen ab dem Tag daneben",                                     tuerkis, F, _,  0, eingabe,         _, zusatzblock, 0, true, 1000},
    {Name::anpassung,    "anpassung",     0, alle, "Vorauszahlungen anpassen (§ 560 BGB)",   "Angekreuzt: die vorgeschlagenen Vorauszahlungen gelten, das Schreiben nach § 560 Abs. 4 BGB liegt bei", tuerkis, _, _, 1, eingabe, _, zusatzblock, 0},
};
// clang-format on

// The row of each name and index, looked up directly: every read and write of a field asks.
using Verzeichnis = std::array<std::array<const Feldart*, hoechster_index>, anzahl_namen>;

// A table of 73 names by 384 indices, filled from `tabelle` on the first call and then read
// without searching. Its entries point into `tabelle`, which lives as long as the program, so a
// row handed out stays valid. A place that no row covers holds null, and that is how a missing
// field is recognised.
const Verzeichnis& verzeichnis() {
    // The initialiser of a local static runs once, and a second thread that arrives meanwhile
    // waits for it, so the table needs no lock of its own.
    static const Verzeichnis v = [] {
        // The braces set every pointer to null. The loops below write just the places the rows
        // cover, so gaps such as daten(14) and daten(22) depend on this.
        Verzeichnis z{};
        for (const Feldart& a : tabelle) {
            // Both ends belong to the row. The index is used below without a bounds check, so a
            // row's bis must stay under `hoechster_index` (384); the largest one in the table is
            // 383.
            for (int i = a.von; i <= a.bis; ++i) {
                // Leaves out the places between the owners' meters. A sheet has 16 places but 6
                // meters: index 53 is 3 × 16 + 5, meter 5 of sheet 3, and is entered, while 54
                // would be meter 6 and is skipped. For names with one index the remainder is below
                // 16 and the limit is 16, so nothing is dropped.
                if (i % stellen_je_besitzer(a.name) >= zweite_grenze(a.name)) continue;
                // `a` is a reference to the row in the table, so its address outlives the loop;
                // with a loop copy the pointer would dangle. Where two rows covered the same index
                // the later one would win, so rows of one name, such as the two of `Text2`, must
                // keep their ranges apart.
                z[static_cast<std::size_t>(a.name)][static_cast<std::size_t>(i)] = &a;
            }
        }
        return z;
    }();
    return v;
}

} // namespace

// Null answers both kinds of missing field: an index or name outside the table, and a gap inside
// it such as daten(22) or a seventh meter. Callers that treat a missing field as an error use
// `feldart` instead.
const Feldart* finde_feldart(FeldId f) {
    const auto n = static_cast<std::size_t>(f.name);
    // These tests come before the lookup because the arrays are indexed unchecked. The index is
    // compared while still signed; after the cast, -1 would be a huge position. The name is tested
    // too, since a cast such as the one in `blattfeld` can produce a value beyond the last name.
    if (n >= anzahl_namen || f.index < 0 || f.index >= hoechster_index) return nullptr;
    return verzeichnis()[n][static_cast<std::size_t>(f.index)];
}

// The throwing form of `finde_feldart`. Most questions about a field below go through it, so
// `zahlenfeld`, `einheit`, `beschriftung` or `dateizeile` throw std::out_of_range for a field that
// does not exist instead of giving a default.
const Feldart& feldart(FeldId f) {
    const Feldart* a = finde_feldart(f);
    // The message shows the packed index of a field with two: zaehler_nr(3,7) appears as
    // "zaehler_nr(55)", from 3 × 16 + 7. `feldname` throws as well when the name has no row, and
    // its message then replaces this one.
    if (!a)
        throw std::out_of_range("Feld gibt es nicht: " + std::string(feldname(f.name)) + "(" +
                                std::to_string(f.index) + ")");
    return *a;
}

// The first row of a name decides. Names spread over several rows, such as `daten`, `heizung` and
// `Text2`, repeat the same word in each, and a new row must do so too, or `name_aus_text` would
// accept a word that this function does not give back.
std::string_view feldname(Name n) {
    for (const Feldart& a : tabelle) {
        if (a.name == n) return a.wort;
    }
    // Reached when a name was added to the enum without a row in the table, or when the value was
    // cast from a number beyond the last name.
    throw std::out_of_range("Name ohne Zeile in der Feldtabelle");
}

// The counterpart of `feldname`. The comparison is exact, capitals included: "Bez" is found, "bez"
// is not. It takes the bare word, so "wf1(3)" gives nullopt and the index has to be cut off before
// the call.
std::optional<Name> name_aus_text(std::string_view wort) {
    for (const Feldart& a : tabelle) {
        if (a.wort == wort) return a.name;
    }
    return std::nullopt;
}

// The key filter is the criterion, not whether the field holds a number. `gesamtmieter` and
// `Text1` show euro amounts yet answer false, because their rows have no filter, whereas
// `wasserrech`, which can be overwritten like them, answers true.
bool zahlenfeld(FeldId f) {
    return feldart(f).tastenfilter;
}

// The unit is taken from the last word of the caption, so rewording a caption in the table can
// change the unit. "Preis m³ Kaltwasser €" gives "€", since the m³ in the middle does not count,
// and "Emissionsfaktor kg CO2/kWh" gives none, since "CO2/kWh" as a whole is not in the list.
std::string_view einheit(FeldId f) {
    const std::string_view b = feldart(f).beschriftung;
    const auto leer = b.rfind(' ');
    // A caption of one word, such as "Personen", has no space and is compared as a whole; adding 1
    // to npos would wrap round to 0, so the case is spelled out.
    const std::string_view letztes = leer == std::string_view::npos ? b : b.substr(leer + 1);
    // The list itself is gone after the return, but each view in it refers to a string literal, so
    // the result stays valid. A new unit in a caption has to be added here before it is
    // recognised.
    for (const std::string_view e : {"€", "m³", "m²", "%", "kg", "kWh", "°C"}) {
        if (letztes == e) return e;
    }
    // An empty view means that the caption ends in no known unit, as with "Anzahl der Monate".
    return {};
}

// Words the message for a text that the caller has already rejected. It does not test whether the
// text is a number, so for a readable one it would still return a complaint.
std::string zahlfehler(FeldId f, std::string_view text) {
    // The message about an ambiguous text goes first because it is the more specific one; an empty
    // result means there is none, and the general sentence below follows. The unit is handed over
    // from the field's caption.
    if (const std::string m = mehrdeutig_meldung(text, einheit(f)); !m.empty()) return m;
    return "In „" + beschriftung(f) + "“ steht keine Zahl. Bitte tragen Sie dort eine Zahl ein.";
}

// An empty string means no objection. The check applies to rows that set the two trailing columns,
// `true, 1000`, which are `personen` and `personen_neu`; for other fields it returns empty
// whatever the text says, so it does not replace the general number check.
std::string anzahlfehler(FeldId f, std::string_view text) {
    const Feldart& art = feldart(f);
    if (!art.anzahl) return {};
    const Betrag hoechstens = Betrag::ganz(art.hoechstwert);
    // Read by the same function as any amount, so a count follows the same rules for signs. A text
    // that cannot be read gives no value, fails the condition below and gets the message about
    // whole numbers.
    const auto wert = feldbetrag(f, text);
    // The value is tested for presence first, as the other parts dereference it. Both limits are
    // allowed: 0 and 1000 pass, 1001 does not. The remainder finds fractions in whole-number
    // arithmetic, without rounding: "2,5" leaves half of `Betrag::eins` over and is refused.
    if (wert && *wert >= Betrag() && *wert <= hoechstens && wert->millionstel() % Betrag::eins == 0)
        return {};
    // Uses the caption straight from the row, without the numbering that `beschriftung` does. That
    // is enough while no count field has a "#" in its caption; one that had would show the bare
    // sign here.
    return "„" + std::string(ohne_rand(text)) + "“ ist keine ganze Zahl von 0 bis " + hoechstens.kurz() +
           " (" + std::string(art.beschriftung) + ").";
}

// The field has no influence on the result; the parameter is unnamed for that reason. Two readers
// work together: `streng_gelesen` decides between a value and nullopt, `zahlwert` supplies the
// value.
std::optional<double> feldzahl(FeldId, std::string_view text) {
    // The value is the one the area share computes with; the strict reading only decides
    // whether the text is a number at all.
    if (!streng_gelesen(text)) return std::nullopt;
    // Past the check above the result is handed on as it is, so an entered zero arrives as a value
    // and stays distinct from nullopt, the answer for a text that is no number.
    return zahlwert(text);
}

// Reads an amount with `betrag_lesen` and then corrects one case, a sign behind the digits. As in
// `feldzahl`, the field itself plays no part. nullopt from the reader is passed on unchanged.
std::optional<Betrag> feldbetrag(FeldId, std::string_view text) {
    auto wert = betrag_lesen(text);
    // A sign behind the digits ("5-") ends the number for the arithmetic: it reads 5.
    const std::string_view t = ohne_rand(text);
    // A sign in front is a real sign, so "-5" must stay negative. The test runs on the text
    // without its margins, otherwise a leading space would hide the minus and the next line could
    // take a different case.
    const bool vorne = !t.empty() && (t.front() == '-' || t.front() == '+');
    // Turns the value round when it is negative, has no sign in front and ends in one: "5-" read
    // as -5 becomes 5. A text such as "-5-" keeps the value it was read with, because its leading
    // sign counts.
    if (wert && !vorne && (t.back() == '-' || t.back() == '+') && *wert < Betrag()) wert = -*wert;
    return wert;
}

// Goes by the end of the caption, as `einheit` does, so calculated fields like `gesamtmieter`
// count as well, although `zahlenfeld` says no for them. A caption has to keep " €" at its very
// end, with the space, for its field to be treated as money.
bool eurofeld(FeldId f) {
    return feldart(f).beschriftung.ends_with(" €");
}

// Where a field is kept is marked in the line column of its row: `zusatzblock` in place of a line
// number. `zusatzfelder` selects its rows by the same mark.
bool im_zusatzblock(FeldId f) {
    return feldart(f).zeile == zusatzblock;
}

// True for the rows with `G`, such as `mieter1` or daten(17).
bool genauer_text(FeldId f) {
    return feldart(f).genau;
}

// The list is built once and its order is fixed by the sort below. `zusatzstelle` gives the
// position of a field in it, so the two must come from the same list. The reference stays valid
// for the whole run.
const std::vector<FeldId>& zusatzfelder() {
    static const std::vector<FeldId> liste = [] {
        std::vector<FeldId> l;
        for (const Feldart& a : tabelle) {
            if (a.zeile != zusatzblock) continue;
            for (int i = a.von; i <= a.bis; ++i) {
                // The same condition as in `verzeichnis`, the other way round. Both must agree: a
                // field listed here without an entry there would make `feldart` throw for anyone
                // who walks the list.
                if (i % stellen_je_besitzer(a.name) < zweite_grenze(a.name)) l.push_back({a.name, i});
            }
        }
        // The building's first, then sheet by sheet: einzug(3) beside auszug(3).
        std::stable_sort(l.begin(), l.end(), [](FeldId x, FeldId y) {
            // False sorts before true, so fields ahead of `mieter1` come first, the figures with
            // two indices among them. Within each group the index leads, not the name: heizung(0),
            // vorjahr(0), schluessel(0), and later heizung(1). Equal indices keep the order of the
            // table, which is why the sort must be stable. verbrauch(4,2) is placed by its packed
            // index 66.
            return std::pair(ist_blattfeld(x.name), x.index) < std::pair(ist_blattfeld(y.name), y.index);
        });
        return l;
    }();
    return liste;
}

int zusatzstelle(FeldId f) {
    static const std::array<std::array<int, hoechster_index>, anzahl_namen> stellen = [] {
        std::array<std::array<int, hoechster_index>, anzahl_namen> z{};
        // The braces above left zeros, and 0 is a real position, that of the first field. Without
        // this step each field outside the list would pass for heizung(0).
        for (auto& zeile : z)
            zeile.fill(-1);
        const auto& liste = zusatzfelder();
        // Calling `zusatzfelder` first makes sure that the list is complete and sorted before its
        // positions are recorded.
        for (std::size_t k = 0; k < liste.size(); ++k)
            z[static_cast<std::size_t>(liste[k].name)][static_cast<std::size_t>(liste[k].index)] =
                static_cast<int>(k);
        return z;
    }();
    const auto n = static_cast<std::size_t>(f.name);
    // The same bounds as in `finde_feldart`, since this table has the same shape and is also
    // indexed unchecked.
    if (n >= anzahl_namen || f.index < 0 || f.index >= hoechster_index) return -1;
    return stellen[n][static_cast<std::size_t>(f.index)];
}

// A row can cover many cost lines with one caption; the "#" in it is the place for the number,
// which is worked out here for the field asked. The text is a copy, so the table stays as it is.
std::string beschriftung(FeldId f) {
    std::string text(feldart(f).beschriftung);
    const auto raute = text.find('#');
    // Captions without the sign are finished here, among them those of the tenant sheets and the
    // water meters, so the numbering below need not make sense for them.
    if (raute == std::string::npos) return text;
    // A caption counts its cost line from 1: the own lines as `sonstige(k)`, the lines of the
    // keys and of last year in the order of the invoice.
    int k = f.index;
    if (const auto art = kostenart(f)) k = *art;
    // The packed index has to be taken apart first: verbrauch(4,2) has index 66, 66 / 16 is 4, and
    // the caption says "Kostenzeile 5". It cannot clash with the line above, because `kostenart`
    // answers for `daten` alone, which has one index.
    if (zwei_indizes(f.name)) k = erster_teil(f);
    return text.replace(raute, 1, std::to_string(k + 1));
}

int dateizeile(FeldId f) {
    const Feldart& a = feldart(f);
    // 0 means that the field has no line of its own there: `proz1` and `Text1` are calculated and
    // have 0 in the table.
    if (a.zeile <= 0) return 0;
    if (ist_blattfeld(f.name)) return 55 + zeilen_je_blatt * f.index + a.zeile - 1;
    return a.zeile + a.zeilenschritt * (f.index - a.von);
}

// The way back from a line within a sheet, 1 to `zeilen_je_blatt`, to its name: 1 gives `mieter1`,
// 10 gives `wf1`. The caller works out the sheet index. Any other line throws std::out_of_range.
Name blattzeile(int zeile) {
    // One place more than there are lines, so the line number is the index itself; place 0 stays
    // empty.
    static const std::array<std::optional<Name>, zeilen_je_blatt + 1> namen = [] {
        std::array<std::optional<Name>, zeilen_je_blatt + 1> n{};
        for (const Feldart& a : tabelle) {
            if (ist_blattfeld(a.name) && a.zeile >= 1 && a.zeile <= zeilen_je_blatt)
                n[static_cast<std::size_t>(a.zeile)] = a.name;
        }
        return n;
    }();
    // The range is tested first, as the array access after it is unchecked. The last part catches
    // a line inside the range that no row of the table claims.
    if (zeile < 1 || zeile > zeilen_je_blatt || !namen[static_cast<std::size_t>(zeile)])
        throw std::out_of_range("Keine Zeile eines Mieterblatts: " + std::to_string(zeile));
    return *namen[static_cast<std::size_t>(zeile)];
}

// Maps own cost line k, the one captioned by sonstige(k), to its amount. The amounts were not laid
// out in one piece: 0 to 8 are daten(3) to daten(11), 9 to 13 are daten(23) to daten(27), with
// prices, total and payment details between them. k is not checked; 14 would give daten(28), which
// does not exist.
FeldId kostenbetrag(int k) {
    return daten(k <= 8 ? k + 3 : k + 14);
}

FeldId kostenzeilenbetrag(int z) {
    return z < 2 ? daten(z + 1) : kostenbetrag(z - 2);
}

// The inverse of `kostenbetrag`. nullopt also comes back for daten(1) and daten(2): they are lines
// of the invoice but have no caption field, so they have no number among the own lines.
std::optional<int> kostenart(FeldId betrag) {
    if (betrag.name != Name::daten) return std::nullopt;
    if (betrag.index >= 3 && betrag.index <= 11) return betrag.index - 3;
    // The offset must match the one in `kostenbetrag`: 23 - 14 = 9 continues after daten(11),
    // which is 8. If one of the two functions changes alone, amounts are numbered unlike their
    // captions.
    if (betrag.index >= 23 && betrag.index <= 27) return betrag.index - 14;
    return std::nullopt;
}

} // namespace bk
