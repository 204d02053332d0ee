// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "modell/felder.hpp"
#include "zahlen/betrag.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the program knows about each field, declared once: what a person calls it,
// how it looks and is typed, whether the program computes it, and where the
// settlement file keeps it. The workbook, the file, the invoice, the windows, the
// tool and the tests all read this table.
namespace bk {

// The background that tells the user what kind of field it is.
enum class Feldfarbe : std::uint8_t {
    gruen,   // building figures and what identifies a tenant
    gelb,    // bank details and the bills the tenant's amounts come from
    rot,     // computed
    blau,    // captions and free text
    tuerkis, // the tenant's other figures
};

enum class Berechnung : std::uint8_t {
    eingabe,         // typed by the user
    ueberschreibbar, // computed, the user may still type over it until an input changes
    nur_anzeige,     // computed and shown only; it takes no keys
};

// The `zeile` of a field that the settlement file keeps in its extension block after
// line 502 (see datei/abrdatei.hpp), by its name: "einzug(3)=01.06.2025".
inline constexpr int zusatzblock = -1;

struct Feldart {
    Name name;
    std::string_view wort; // the name's own text, "wf1"
    int von, bis;          // the indices the row covers
    // What a person calls the field, with its unit; "#" stands for the number of the cost line.
    std::string_view beschriftung;
    std::string_view tooltip;
    Feldfarbe farbe;
    bool tastenfilter; // typed characters go through the key filter
    bool normalisiert; // leaving the field writes `formatieren` of its text back
    int laengengrenze; // characters that may be typed; 0: no limit
    Berechnung berechnung;
    // A free text that keeps exactly what was typed, every Unicode letter included. Lines
    // 1 to 502 hold its Windows-1252 form; the extension block the exact text where that
    // differs. Other fields hold only what Windows-1252 can spell.
    bool genau;
    // Where the settlement file keeps the field: for a building field the line of index
    // `von`, each further index `zeilenschritt` lines further; for a sheet field its line
    // within the sheet's block of 28 (1 to 28). 0: not stored. `zusatzblock`: kept after
    // line 502.
    int zeile;
    int zeilenschritt;
    // A count of whole things (persons): the key filter takes digits only, no sign and no comma,
    // and anything but a whole number from 0 to `hoechstwert` is an error.
    bool anzahl = false;
    // The largest value that makes sense in the field, in whole units; 0: the general bound of
    // the check (a billion).
    std::int64_t hoechstwert = 0;
};

// The row of a field that exists (`gueltig`); std::out_of_range for any other.
const Feldart& feldart(FeldId f);

// The row covering a name and index, or nothing.
const Feldart* finde_feldart(FeldId f);

// The name's own text, "daten", "wf1".
std::string_view feldname(Name n);

// The name whose text is `wort`, if there is one.
std::optional<Name> name_aus_text(std::string_view wort);

// Whether the field holds an amount of euros: its caption ends in "€". Every such box shows two
// decimals: a typed amount is normalised when left, a computed one shown to the cent.
bool eurofeld(FeldId f);

// Whether the settlement file keeps the field in its extension block.
bool im_zusatzblock(FeldId f);

// Whether the field keeps exactly what was typed (see `Feldart::genau`).
bool genauer_text(FeldId f);

// Whether the field holds a number: typed characters go through the key filter.
bool zahlenfeld(FeldId f);

// The unit of a number field as its caption ends: "€", "m³", "m²", "%", "kg", "kWh", "°C"; empty
// for a count or a field without one.
std::string_view einheit(FeldId f);

// What a number field whose text is no number, or an ambiguous one ("1.480"), is told.
std::string zahlfehler(FeldId f, std::string_view text);

// What a count (`Feldart::anzahl`) whose text is no whole number from 0 to the field's bound is
// told: "„-3“ ist keine ganze Zahl von 0 bis 1000 (Personen)."; empty for a good one and for a
// field that is no count.
std::string anzahlfehler(FeldId f, std::string_view text);

// A number field's value as every computation reads it, or nothing when the text is no number
// (the empty text included): the value the area share computes with (`zahlwert`: "1.250" is
// 1,25, "1.234,56" is 1234,56) when it is a number in the strict sense. Every field reads a
// number alike; an ambiguous text ("1.480") has the value the lenient reading gives, and the
// check reports it (see `mehrdeutig`).
std::optional<double> feldzahl(FeldId f, std::string_view text);

// The same value exactly, to six places: what the settlement model holds of the field.
std::optional<Betrag> feldbetrag(FeldId f, std::string_view text);

// The fields of the extension block, sheet by sheet.
const std::vector<FeldId>& zusatzfelder();

// The position of a field of the extension block in `zusatzfelder()`, or -1.
int zusatzstelle(FeldId f);

// What a person calls the field, with the cost line's number where it has one:
// "Betrag der Kostenart 10 €".
std::string beschriftung(FeldId f);

// The line of the settlement file that holds the field (1 to 502), or 0.
int dateizeile(FeldId f);

// Tenant sheet fields in the order of their lines in a sheet's block.
inline constexpr int zeilen_je_blatt = 28;
Name blattzeile(int zeile); // zeile 1 to 28

// The cost lines: caption `sonstige(k)` (k from 0 to 13) and its yearly amount, daten(3)
// to daten(11) for the first nine and daten(23) to daten(27) for the other five.
FeldId kostenbetrag(int k);
// The amount of cost line z (0 to 15) in the order of the invoice: daten(1), daten(2), then
// `kostenbetrag(z - 2)`.
FeldId kostenzeilenbetrag(int z);
// The cost line whose amount the field is, or nothing.
std::optional<int> kostenart(FeldId betrag);

// The fixed captions of the main window that the settlement file and the invoice
// repeat, trailing blanks included. Other indices give the empty text.
constexpr std::string_view label1(int n) {
    switch (n) {
    case 0:
        return "Gesamtwohnfläche";
    case 1:
        return "Grundsteuer";
    case 2:
        return "Versicherung";
    case 10:
        return "Kontoinhaber ";
    case 38:
        return "Gesamt ";
    case 42:
        return "Preis m³ Kalt";
    case 43:
        return "Preis m³ Warm";
    case 195:
        return "Zeitraum";
    case 322:
        return "BLZ/BIC";
    case 323:
        return "Bank ";
    case 326:
        return "KNT/IBAN";
    case 327:
        return "Zahlungsziel ";
    default:
        return "";
    }
}

} // namespace bk
