// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// The inputs themselves: readable and sensible numbers, the bank account, the building's address,
// stored results.
#include "pruefung/regeln.hpp"

#include "arbeitsmappe/neuberechnung.hpp"
#include "modell/berechnung.hpp"
#include "modell/feldtabelle.hpp"
#include "text/iban.hpp"
#include "zahlen/dezimal.hpp"

#include <algorithm>

namespace bk::pruefregeln {

using namespace std::chrono;

// A number field holds what the user typed, and the calculation reads any text; what
// it makes of one that is no number is seldom what was meant.
void zahlen(const Lage& lage, Befunde& aus) {
    // "1.480" is a number to both readings, and which one the user meant only he can say.
    for (const auto* liste : {&alle_felder(), &zusatzfelder()}) {
        for (const FeldId f : *liste) {
            const Feldart& art = feldart(f);
            if (!art.tastenfilter && art.berechnung != Berechnung::ueberschreibbar) continue;
            if (std::string m = mehrdeutig_meldung(lage.text(f), einheit(f)); !m.empty())
                aus.push_back({Schwere::fehler, {f}, std::move(m)});
        }
    }
    for (const FeldId f : alle_felder()) {
        const Feldart& art = feldart(f);
        if (!art.tastenfilter && art.berechnung != Berechnung::ueberschreibbar) continue;
        if (lage.leer(f) || streng_gelesen(lage.text(f))) continue;
        aus.push_back(
            {Schwere::fehler, {f}, "nicht lesbare Zahl: wird als " + kurzform(lage.wert(f)) + " gerechnet"});
    }
}

void negative_werte(const Lage& lage, Befunde& aus) {
    if (lage.wert(daten(0)) < 0)
        aus.push_back({Schwere::fehler, {daten(0)}, "Die Gesamtwohnfläche ist negativ."});
    for (int i = 0; i <= letzter_tab; ++i) {
        for (const Name n : {Name::wf1, Name::kalt, Name::warm}) {
            const FeldId f{n, i};
            if (!(lage.wert(f) < 0)) continue;
            aus.push_back(
                {Schwere::fehler, {f}, beschriftung(f) + " ist negativ: " + kurzform(lage.wert(f)) + "."});
        }
    }
}

// Every invoice asks the tenant to pay to this account; an IBAN with a typing error sends the
// money nowhere or to someone else. An old account number is no IBAN and is not checked.
void bankverbindung(const Lage& lage, Befunde& aus) {
    const std::string meldung = iban_meldung(lage.auswertung->modell.haus.konto);
    if (!meldung.empty()) aus.push_back({Schwere::fehler, {daten(17)}, meldung});
}

// Every invoice names the building after "Betriebskostenabrechnung für Objekt"; without an
// address it names none, and the tenant cannot tell which house the bill is for.
void objektadresse(const Lage& lage, Befunde& aus) {
    if (!lage.objektadresse || !objektadresse_fehlt(*lage.objektadresse)) return;
    aus.push_back({Schwere::fehler,
                   {},
                   "Die Adresse des Objekts fehlt: jede Rechnung nennt nach „Betriebskostenabrechnung für "
                   "Objekt“ kein Haus. Tragen Sie sie unter Einstellungen → „Objekt festlegen ...“ ein."});
}

// A file changed with a text editor: its stored results are loaded as they stand, and the
// invoice would show them beside inputs they do not follow from.
void gespeicherte_ergebnisse(const Lage& lage, Befunde& aus) {
    for (const Abweichung& a : abweichungen(lage.mappe)) {
        aus.push_back({Schwere::fehler,
                       {a.feld},
                       "gespeichertes Ergebnis passt nicht zu den Eingaben: " +
                           (a.gespeichert.empty() ? std::string("leer") : a.gespeichert) + " statt " +
                           (a.berechnet.empty() ? std::string("leer") : a.berechnet) +
                           " (Rechnungen → Alles neu berechnen)"});
    }
    // A value typed over stays until one of its inputs changes, in the file as on the screen.
    for (const Abweichung& a : ueberschriebene(lage.mappe)) {
        aus.push_back({Schwere::hinweis,
                       {a.feld},
                       "„" + lage.blattname(a.feld.index) + "“: von Hand überschrieben mit " + a.gespeichert +
                           " statt berechnet " + a.berechnet +
                           "; das bleibt, bis sich eine Eingabe ändert."});
    }
}

void groessenordnung_der_zahlen(const Lage& lage, Befunde& aus) {
    std::vector<FeldId> felder = alle_felder();
    felder.insert(felder.end(), zusatzfelder().begin(), zusatzfelder().end());
    for (const FeldId f : felder) {
        const Feldart& art = feldart(f);
        const bool zahl =
            art.tastenfilter || f.name == Name::einheiten || f == heizung(Heizangabe::co2_ausstoss);
        if (!zahl || art.berechnung == Berechnung::nur_anzeige || lage.leer(f)) continue;
        if (std::string m = anzahlfehler(f, lage.text(f)); !m.empty()) {
            aus.push_back({Schwere::fehler, {f}, std::move(m)});
            continue;
        }
        if (!jenseits_jeder_groessenordnung(lage.wert(f))) continue;
        aus.push_back(
            {Schwere::fehler,
             {f},
             "Die Zahl ist eine Milliarde oder größer, weit jenseits dessen, was ein Haus kostet oder "
             "misst: vermutlich ein Tippfehler oder eine beschädigte Datei."});
    }
    const auto& stand = lage.auswertung;
    if (!stand->ergebnis.ueberlauf.empty()) aus.push_back({Schwere::fehler, {}, stand->ergebnis.ueberlauf});
}

// A file whose extension block names a field twice was changed by hand or by another program:
// only the last entry counts, and saving keeps only that one.
void doppelte_zusatzangaben(const Lage& lage, Befunde& aus) {
    for (const Arbeitsmappe::Doppelangabe& d : lage.mappe.doppelte_zusatzangaben()) {
        std::string texte;
        for (const std::string& t : d.texte)
            texte += (texte.empty() ? "„" : ", „") + t + "“";
        aus.push_back({Schwere::warnung,
                       {d.feld},
                       "Die Zusatzangaben am Ende der Datei nennen „" + feld_text(d.feld) + "“ " +
                           std::to_string(d.texte.size()) + "-mal (" + texte +
                           "); es gilt die letzte Angabe, „" + d.texte.back() +
                           "“. Beim Speichern bleibt nur sie."});
    }
}

} // namespace bk::pruefregeln
