// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "modell/zaehler.hpp"

#include "text/textregeln.hpp"
#include "zahlen/datum.hpp"
#include "zahlen/dezimal.hpp"

#include <cmath>
#include <cstdio>

namespace bk {
namespace {

// Turns typed water meter readings into consumptions and German report texts. zaehlerverbrauch
// checks one meter and yields a consumption or a message with the fields to mark; blattverbrauch
// adds a sheet's meters of one kind and lets one faulty meter void the sum.
// hauptzaehler_vergleichen uses blattverbrauch to rule out faulty flats, then sets the main meter
// against the kalt and warm values stored on the sheets, which must therefore be current when it
// runs. zaehlerbericht prints the same results as text. No state is kept between calls.
FeldId feld(Name n, const Wasserzaehler& z) {
    return feld2(n, z.blatt, z.nummer);
}

// An empty verbrauch together with a filled fehler marks a failed meter; blattverbrauch relies on
// the text being there.
Zaehlerverbrauch fehler(const Wasserzaehler& z, const std::string& text, std::vector<FeldId> felder) {
    return {std::nullopt, zaehler_name(z) + ": " + text, std::move(felder)};
}

// "12,5 %" with one place.
std::string prozent_text(double p) {
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%.1f", p);
    std::string t = puffer;
    // Swaps the decimal point for a comma: 12.48 is printed as "12.5" and returned as "12,5 %".
    for (char& c : t) {
        if (c == '.') c = ',';
    }
    return t + " %";
}

} // namespace

// Blanks and tabs are dropped wherever they stand, and only ASCII capitals are lowered, so "W arm"
// still reads as true. Other texts, an empty one included, give nullopt: the kind is then unknown,
// not cold.
std::optional<bool> zaehlerart_lesen(std::string_view art) {
    std::string wort;
    for (const char c : art) {
        if (c != ' ' && c != '\t') wort += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    if (wort == "kalt") return false;
    if (wort == "warm") return true;
    return std::nullopt;
}

namespace {

// Whether the meter was exchanged: a day, the old meter's final or the new meter's first reading.
bool gewechselt(const Wasserzaehler& z) {
    // One filled figure is enough. A half-entered exchange thus takes the exchange path in
    // zaehlerverbrauch, where the missing figures are reported, and is not counted as a plain
    // start-to-end meter.
    return !z.alt_ende.leer() || !z.neu_anfang.leer() || !ohne_rand(z.wechsel).empty();
}

} // namespace

std::string zaehler_name(const Wasserzaehler& z) {
    // z.warm has three states, so the neutral word serves while the kind is unknown. nummer counts
    // from 0: without a typed nr, the meter with nummer 1 is called 2.
    const std::string art = !z.warm ? "Wasserzähler" : *z.warm ? "Warmwasserzähler" : "Kaltwasserzähler";
    if (ohne_rand(z.nr).empty()) return art + " " + std::to_string(z.nummer + 1);
    return art + " Nr. " + z.nr;
}

// A meter with only its kind or nr filled stays out of use, so it raises no error for missing
// readings.
bool in_gebrauch(const Wasserzaehler& z) {
    return !z.anfang.leer() || !z.ende.leer() || gewechselt(z);
}

// The first failed check is returned, so later steps build on earlier ones: a wert is dereferenced
// only after stand has accepted its field. Equal readings pass and give a consumption of 0.
Zaehlerverbrauch zaehlerverbrauch(const Wasserzaehler& z) {
    if (!in_gebrauch(z)) return {};
    if (!z.warm) {
        return fehler(z, "Die Zählerart „" + z.art + "“ ist weder „kalt“ noch „warm“.",
                      {feld(Name::zaehler_art, z)});
    }
    // Each reading that is needed must be a number.
    const auto stand = [&](const Zahlfeld& f, Name n,
                           std::string_view was) -> std::optional<Zaehlerverbrauch> {
        // The order decides which message appears: missing, ambiguous, not a number, too large,
        // negative. The ambiguity test stands before the test of wert, so that such a text gets
        // its own explanation. A result of nullopt means the reading can be used.
        if (f.leer()) return fehler(z, "Der " + std::string(was) + " fehlt.", {feld(n, z)});
        if (const std::string m = mehrdeutig_meldung(f.text, "m³"); !m.empty())
            return fehler(z, "Der " + std::string(was) + " " + m + ".", {feld(n, z)});
        if (!f.wert)
            return fehler(z, "Der " + std::string(was) + " „" + f.text + "“ ist keine Zahl.", {feld(n, z)});
        // No meter counts a billion m³; such a reading is a slip of the keyboard, and refused before
        // the differences and sums of the readings could leave the exact arithmetic.
        const Betrag milliarde = Betrag::ganz(1'000'000'000);
        // The size is tested on both sides before the sign, so -1000000000 is reported as too
        // large and -5 as negative.
        if (*f.wert >= milliarde || *f.wert <= -milliarde) {
            return fehler(z,
                          "Der " + std::string(was) + " " + f.text +
                              " ist zu groß: kein Zähler zählt eine Milliarde m³.",
                          {feld(n, z)});
        }
        // A meter counts up from zero: a reading below it is a slip, not a consumption.
        if (*f.wert < Betrag())
            return fehler(z, "Der " + std::string(was) + " " + f.text + " ist negativ.", {feld(n, z)});
        return std::nullopt;
    };
    if (auto f = stand(z.anfang, Name::zaehler_anfang, "Zählerstand am Anfang")) return *f;
    if (auto f = stand(z.ende, Name::zaehler_ende, "Zählerstand am Ende")) return *f;
    if (!gewechselt(z)) {
        if (*z.ende.wert < *z.anfang.wert) {
            return fehler(z,
                          "Der Zählerstand am Ende " + z.ende.text + " ist kleiner als der am Anfang " +
                              z.anfang.text + ", ohne Zählerwechsel.",
                          {feld(Name::zaehler_ende, z), feld(Name::zaehler_anfang, z)});
        }
        // From 100 to 145,125 this gives 45,125 m³.
        return {*z.ende.wert - *z.anfang.wert, {}, {}};
    }
    // From here on all three exchange figures are required, whichever of them was typed.
    if (auto f = stand(z.alt_ende, Name::zaehler_alt_ende, "Endstand des alten Zählers")) return *f;
    if (auto f = stand(z.neu_anfang, Name::zaehler_neu_anfang, "Anfangsstand des neuen Zählers")) return *f;
    if (ohne_rand(z.wechsel).empty()) {
        return fehler(z, "Der Tag des Zählerwechsels fehlt.", {feld(Name::zaehler_wechsel, z)});
    }
    // The day is checked for presence and form only; it does not enter the calculation and is not
    // compared with the settlement period.
    if (!datum_lesen(z.wechsel)) {
        return fehler(z, "Der Tag des Zählerwechsels „" + z.wechsel + "“ ist kein Datum (TT.MM.JJJJ).",
                      {feld(Name::zaehler_wechsel, z)});
    }
    if (*z.alt_ende.wert < *z.anfang.wert) {
        return fehler(z,
                      "Der Endstand des alten Zählers " + z.alt_ende.text +
                          " ist kleiner als der Stand am Anfang " + z.anfang.text + ".",
                      {feld(Name::zaehler_alt_ende, z), feld(Name::zaehler_anfang, z)});
    }
    if (*z.ende.wert < *z.neu_anfang.wert) {
        return fehler(z,
                      "Der Zählerstand am Ende " + z.ende.text +
                          " ist kleiner als der Anfangsstand des neuen Zählers " + z.neu_anfang.text + ".",
                      {feld(Name::zaehler_ende, z), feld(Name::zaehler_neu_anfang, z)});
    }
    // Two stretches are added: start 100, old meter's end 130, new meter's first reading 2 and end
    // 17 give 30 + 15 = 45 m³.
    return {(*z.alt_ende.wert - *z.anfang.wert) + (*z.ende.wert - *z.neu_anfang.wert), {}, {}};
}

Blattverbrauch blattverbrauch(const Mietverhaeltnis& m, bool warm) {
    Blattverbrauch b;
    Betrag summe;
    for (const Wasserzaehler& z : m.zaehler) {
        // A meter of unknown kind counts for both kinds until its kind is typed.
        if (!in_gebrauch(z) || (z.warm && *z.warm != warm)) continue;
        // Set before the readings are judged, so a sheet with faulty meters still counts as
        // metered and callers can tell it from one with typed consumption.
        b.aus_zaehlern = true;
        const Zaehlerverbrauch v = zaehlerverbrauch(z);
        if (!v.verbrauch) {
            // Keeps the first error; later faulty meters do not overwrite it.
            if (b.fehler.empty()) {
                b.fehler = v.fehler;
                b.fehlerfelder = v.fehlerfelder;
            }
            continue;
        }
        summe += *v.verbrauch;
    }
    // No partial sum is given out: with one meter at 10 m³ and one faulty, verbrauch stays empty.
    if (b.aus_zaehlern && b.fehler.empty()) b.verbrauch = summe;
    return b;
}

std::string verbrauch_text(Betrag verbrauch) {
    // Rounds to litres first, then drops a third place that is 0: 45,1254 becomes "45,125",
    // 45,0004 becomes "45,00".
    const Betrag liter = verbrauch.gerundet(3);
    return liter == liter.gerundet(2) ? liter.text(2) : liter.text(3);
}

Hauptzaehlerangabe hauptzaehler_vergleichen(const Abrechnung& a) {
    const Haus& h = a.haus;
    // Tests wert, so a main reading without a number ends here without an error text.
    if (!h.hauptzaehler_anfang.wert || !h.hauptzaehler_ende.wert) return {};
    // A flat whose readings are wrong has no consumption: the flats' total is not known, and the
    // wrong reading is reported on its meter.
    for (const Mietverhaeltnis& m : a.blaetter) {
        // Runs before the main meter's own check, so a faulty flat also holds back the message
        // about an end below the start. Sheets with typed consumption have aus_zaehlern false and
        // pass.
        for (const bool warm : {false, true}) {
            const Blattverbrauch b = blattverbrauch(m, warm);
            if (b.aus_zaehlern && !b.verbrauch) return {};
        }
    }
    Hauptzaehlerangabe angabe;
    if (*h.hauptzaehler_ende.wert < *h.hauptzaehler_anfang.wert) {
        angabe.fehler = "Der Hauptwasserzähler zeigt am Ende " + h.hauptzaehler_ende.text +
                        ", weniger als am Anfang " + h.hauptzaehler_anfang.text + ".";
        return angabe;
    }
    Hauptzaehlervergleich v;
    v.haus = *h.hauptzaehler_ende.wert - *h.hauptzaehler_anfang.wert;
    // Reads the sheets' own fields and not the sums from blattverbrauch, so typed and metered
    // sheets count alike.
    for (const Mietverhaeltnis& m : a.blaetter)
        v.wohnungen += m.kalt.oder_null() + m.warm.oder_null();
    v.differenz = v.haus - v.wohnungen;
    // A main meter that counted nothing leaves prozent empty: this avoids a division by zero and
    // drops the bracket from the text.
    if (v.haus > Betrag()) v.prozent = v.differenz.als_double() / v.haus.als_double() * 100;
    const std::string haus = verbrauch_text(v.haus) + " m³";
    const std::string wohnungen = verbrauch_text(v.wohnungen) + " m³";
    // The texts say in words which side used more, so the sign is dropped here; prozent itself
    // keeps it.
    const std::string anteil = v.prozent ? " (" + prozent_text(std::abs(*v.prozent)) + ")" : "";
    // The 80 % limit below is compared by multiplying, without the rounding of a double: for a
    // main meter at 100, flats at 79,9 give 399,5 < 400 and a warning, flats at exactly 80 do not.
    if (v.wohnungen > v.haus) {
        v.warnung = true;
        v.text = "Die Wohnungen haben zusammen " + wohnungen +
                 " verbraucht, mehr als der Hauptwasserzähler mit " + haus +
                 " zählt: " + verbrauch_text(-v.differenz) + " m³" + anteil +
                 " zu viel. Ist ein Zählerstand falsch abgelesen?";
    } else if (v.wohnungen * Betrag::ganz(5) < v.haus * Betrag::ganz(4)) {
        v.warnung = true;
        v.text =
            "Die Wohnungen haben zusammen nur " + wohnungen + " verbraucht, der Hauptwasserzähler zählt " +
            haus + ": " + verbrauch_text(v.differenz) + " m³" + anteil +
            " sind in keiner Wohnung gemessen (undichte Leitung, Zapfstelle im Haus, falsch abgelesen?).";
    } else {
        v.text = "Hauptwasserzähler " + haus + ", Wohnungen zusammen " + wohnungen + ": Differenz " +
                 verbrauch_text(v.differenz) + " m³" + anteil + ".";
    }
    angabe.vergleich = std::move(v);
    return angabe;
}

Zaehlerbericht zaehlerbericht(const Abrechnung& a) {
    Zaehlerbericht b;
    for (const Mietverhaeltnis& m : a.blaetter) {
        std::string zeilen;
        for (const Wasserzaehler& z : m.zaehler) {
            if (!in_gebrauch(z)) continue;
            // Readings are shown as typed, so a faulty one appears unchanged beside its error.
            zeilen += "  " + zaehler_name(z) + ": Anfang " + z.anfang.text;
            if (gewechselt(z)) {
                zeilen += ", Wechsel am " + z.wechsel + " (Endstand " + z.alt_ende.text + ", neuer Zähler";
                if (!z.neu_nr.empty()) zeilen += " Nr. " + z.neu_nr;
                zeilen += " ab " + z.neu_anfang.text + ")";
            }
            zeilen += ", Ende " + z.ende.text + ": ";
            const Zaehlerverbrauch v = zaehlerverbrauch(z);
            if (v.verbrauch) {
                zeilen += verbrauch_text(*v.verbrauch) + " m³\n";
            } else {
                zeilen += "Fehler: " + v.fehler + "\n";
                b.fehler = true;
            }
        }
        // A sheet without a meter in use gets no section, even if its consumption is typed.
        if (zeilen.empty()) continue;
        b.text +=
            "Blatt " + std::to_string(m.blatt) + (m.name.empty() ? "" : " (" + m.name + ")") + "\n" + zeilen;
        const Blattverbrauch kalt = blattverbrauch(m, false);
        const Blattverbrauch warm = blattverbrauch(m, true);
        // Without meters of the kind the typed text is shown and marked as such; with meters it is
        // their sum, or a note when one of them is faulty.
        const auto summe = [](const Blattverbrauch& v, const Zahlfeld& getippt) {
            if (!v.aus_zaehlern) return getippt.text + " m³ (eingetippt)";
            return v.verbrauch ? verbrauch_text(*v.verbrauch) + " m³" : std::string("nicht berechenbar");
        };
        b.text += "  Kaltwasser " + summe(kalt, m.kalt) + ", Warmwasser " + summe(warm, m.warm) + "\n";
    }
    if (b.text.empty()) b.text = "Keine Zählerstände eingetragen.\n";
    const Haus& h = a.haus;
    // One typed main reading is enough for the line below; the comparison then returns nothing and
    // no verdict follows.
    if (h.hauptzaehler_anfang.leer() && h.hauptzaehler_ende.leer()) return b;
    b.text += "Hauptwasserzähler: Anfang " + h.hauptzaehler_anfang.text + ", Ende " +
              h.hauptzaehler_ende.text + "\n";
    const Hauptzaehlerangabe haupt = hauptzaehler_vergleichen(a);
    // An error sets the flag for the caller; a mere warning from the comparison does not.
    if (!haupt.fehler.empty()) {
        b.text += "Fehler: " + haupt.fehler + "\n";
        b.fehler = true;
    }
    if (haupt.vergleich)
        b.text += (haupt.vergleich->warnung ? "Warnung: " : "") + haupt.vergleich->text + "\n";
    return b;
}

} // namespace bk
