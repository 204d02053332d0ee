// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "rechnung/rechnung.hpp"

#include "arbeitsmappe/mietzeit.hpp"
#include "arbeitsmappe/zaehlerstaende.hpp"
#include "modell/berechnung.hpp"
#include "modell/feldtabelle.hpp"
#include "rechnung/heizseite.hpp"
#include "rechnung/programmname.hpp"
#include "rechnung/textseite.hpp"
#include "text/zeichensatz.hpp"
#include "zahlen/dezimal.hpp"

#include <stdexcept>

namespace bk {
namespace {

// Writes one tenant's invoice as fixed-width text from the workbook's cells and the evaluated
// model. rechnung_erstellen checks the sheet number and the water consumption first, then fills
// the header and builds the body in a Rumpf, whose lines follow the order on paper. Amounts pass
// through euro for their decimals and festlang for their column; apart from the subtotal they are
// printed as stored, not computed here. The heating page is produced along the way, because the
// body mentions it only if it has text.
constexpr std::string_view zeilenende = Textseite::zeilenende;
constexpr std::string_view einzug = Textseite::einzug;

std::string auffuellung(std::string_view text, int breite) {
    // The width is counted in characters, not bytes; otherwise a caption with an umlaut would
    // shift its column. Text longer than the width gets no padding and is not cut.
    const auto laenge = static_cast<long>(zeichenzahl(text));
    return laenge < breite ? std::string(static_cast<std::size_t>(breite - laenge), ' ') : std::string();
}

// Builds the body line by line, in the layout of every page beside it.
class Rumpf : public Textseite {
public:
    // Only a reference to the workbook is kept, so it must outlive this object.
    explicit Rumpf(const Arbeitsmappe& mappe, int blatt) : mappe_(mappe), blatt_(blatt) {}

    const std::string& feld(Name n) const { return mappe_.lesen({n, blatt_}); }
    const std::string& d(int i) const { return mappe_.lesen(daten(i)); }

    // A cost line: caption of 17 characters, amount right-aligned in 8, unit.
    void kosten(std::string_view beschriftung, std::string_view betrag, std::string_view einheit) {
        // An amount of "240,50" gets two blanks in front, so the commas of amounts with two
        // decimals line up.
        zeile(festlang_l(beschriftung, 17), festlang(betrag, 8), einheit);
    }

private:
    const Arbeitsmappe& mappe_;
    int blatt_;
};

} // namespace

// Completes a plain number to two decimals: "12", "12," and "12,5" become "12,00", "12,00" and
// "12,50", and "-3" becomes "-3,00". Anything else comes back unchanged, such as an empty text,
// "1.250" with its dot, or "12,345"; nothing is rounded.
std::string euro(std::string_view text) {
    std::size_t i = text.starts_with('-') ? 1 : 0;
    const std::size_t ziffern_ab = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        ++i;
    if (i == ziffern_ab) return std::string(text);
    std::size_t nachkomma = 0;
    if (i < text.size() && text[i] == ',') {
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
            ++nachkomma;
    }
    if (i != text.size() || nachkomma >= 2) return std::string(text);
    std::string t(text);
    if (t.find(',') == std::string::npos) t += ',';
    return t.append(2 - nachkomma, '0');
}

std::string festlang(std::string_view text, int breite) {
    return auffuellung(text, breite).append(text);
}

std::string festlang_l(std::string_view text, int breite) {
    return std::string(text) + auffuellung(text, breite);
}

Rechnungstext rechnung_erstellen(const Arbeitsmappe& mappe, int i, std::string_view objekt) {
    if (i < 0 || i > letzter_tab) throw std::out_of_range("Blatt gibt es nicht: " + std::to_string(i));
    Rechnungstext r;
    // If the consumption cannot be computed, only fehler is filled; header, body and heating page
    // stay empty, so callers have to look at fehler first.
    if (const std::string fehler = verbrauchsfehler(mappe, i); !fehler.empty()) {
        r.fehler = "Keine Rechnung: Der Wasserverbrauch ist nicht berechenbar. " + fehler;
        return r;
    }
    // The header starts with a line end, so the eight blanks that druckzeilen puts in front stand
    // on a line of their own.
    r.kopf.append(zeilenende).append(einzug).append("Abrechnung erfolgt für Mietobjekt:").append(zeilenende);
    r.kopf.append(einzug).append(druckbar(objekt)).append(zeilenende);
    r.kopf.append(einzug).append(std::string(60, '_'));

    Rumpf b(mappe, i);
    const auto F = [&](Name n) -> const std::string& { return b.feld(n); };
    const auto R = [](std::string_view text, int breite) { return festlang(text, breite); };

    // With keys per line, the page names them and each line its own; the base costs are the
    // shares of the statement page.
    const auto stand = mappe.auswertung();
    const Haus& haus = stand->modell.haus;
    // Whether this sheet has an allocation decides the mode for the whole page: the list of keys,
    // the suffix on each cost line and the kind of share shown.
    const bool schluessel = stand->ergebnis.blaetter[static_cast<std::size_t>(i)].umlage.has_value();
    const auto schluessel_von = [&](int z) -> std::string {
        // z counts the model's cost lines: 0 is the property tax, 1 the insurance, and the other
        // costs start at 2. A line without a key shows "?".
        const auto s = haus.kosten[static_cast<std::size_t>(z)].schluessel;
        return schluessel ? std::string(" ") + std::string(s ? schluessel_text(*s) : "?") : std::string();
    };
    b.zeile(label1(195), " ", b.d(16));
    b.zeile(programmtitel, " für ", F(Name::mieter1), " ", F(Name::Bez));
    if (schluessel) {
        std::string namen;
        for (int z = 0; z < 16; ++z) {
            const auto& zeile = haus.kosten[static_cast<std::size_t>(z)];
            // A cost line without an amount does not contribute its key, as it is not printed
            // below either.
            if (zeile.betrag.leer()) continue;
            const std::string name =
                zeile.schluessel == Schluessel::wohnflaeche
                    ? "m²"
                    : std::string(zeile.schluessel ? schluessel_text(*zeile.schluessel) : "?");
            if (namen.find(name) == std::string::npos) namen += (namen.empty() ? "" : ", ") + name;
        }
        b.zeile("Umlageschlüssel  ", namen);
    } else {
        b.zeile("Umlageschlüssel  m²");
    }
    b.zeile(std::string(60, '-'));
    if (!b.d(0).empty()) b.zeile("Gesamtwohnfläche ", R(b.d(0), 8), " m²");
    if (!F(Name::wf1).empty()) {
        b.zeile("Ihre Wohnfläche  ", R(F(Name::wf1), 8), " m² entspricht ", F(Name::proz1), " %");
    }
    b.zeile(std::string(27, '-'));
    if (!b.d(1).empty()) b.kosten("Grundsteuer      ", euro(b.d(1)), " €" + schluessel_von(0));
    if (!b.d(2).empty()) b.kosten("Versicherung     ", euro(b.d(2)), " €" + schluessel_von(1));
    // Cost k of this list is line k + 2 in the model, after property tax and insurance; a
    // different offset would print the wrong key beside the amount.
    for (int k = 0; k < anzahl_sonstige; ++k) {
        const std::string& betrag = mappe.lesen(kostenbetrag(k));
        if (!betrag.empty()) b.kosten(mappe.lesen(sonstige(k)), euro(betrag), " €" + schluessel_von(k + 2));
    }
    if (schluessel) {
        // The dereference is covered by schluessel, which is true only if this sheet has an
        // allocation.
        const auto& umlage = *stand->ergebnis.blaetter[static_cast<std::size_t>(i)].umlage;
        b.kosten("Ihr Anteil       ", umlage.summe.text(2), " € (Aufstellung der Kosten)");
    } else {
        b.kosten("Anteil pro Monat ", euro(F(Name::Anteil)), " €");
    }
    if (!F(Name::frei).empty()) b.kosten(F(Name::Text2), euro(F(Name::frei)), " € pro Monat");
    b.zeile();
    // A sheet with move-in or move-out dates shows the tenancy in the months' place, its
    // dates where the amounts stand.
    if (const Mietzeitangabe m = mietzeit(mappe, i); m.zeit) {
        b.zeile("Mietzeit         ", zeitraum_text(m.zeit->miete), " (", std::to_string(m.zeit->miete.tage()),
                " von ", std::to_string(m.zeit->zeitraum.tage()), " Tagen)");
    } else {
        b.zeile("Monate           ", R(F(Name::monateM), 8));
    }
    b.zeile();
    if (!b.d(12).empty()) b.kosten("pro m³ Kaltwasser", euro(b.d(12)), " €");
    if (!b.d(13).empty()) b.kosten("pro m³ Warmwasser", euro(b.d(13)), " €");
    if (!F(Name::uhrenkalt).empty()) {
        b.zeile("Wasseruhren kalt ", R(F(Name::uhrenkalt), 8), " Stück a ", R(euro(F(Name::uhrpreisk)), 8),
                " €");
    }
    if (!F(Name::uhrenwarm).empty()) {
        b.zeile("Wasseruhren warm ", R(F(Name::uhrenwarm), 8), " Stück a ", R(euro(F(Name::uhrpreisw)), 8),
                " €");
    }
    if (!F(Name::kalt).empty()) b.kosten("Verbrauch Kaltw. ", F(Name::kalt), " m³");
    if (!F(Name::warm).empty()) b.kosten("Verbrauch Warmw. ", F(Name::warm), " m³");
    if (!F(Name::wasserrech).empty()) b.kosten("Wasserkosten ges.", euro(F(Name::wasserrech)), " €");
    b.kosten("Zwischensumme    ", addieren(F(Name::Text1), F(Name::wasserrech)), " €");
    if (!F(Name::sonstM).empty()) b.kosten(F(Name::Text4), euro(F(Name::sonstM)), " €");
    // Created before the heating line so that the reference below it appears only when there
    // really is a page to refer to.
    r.heizseite = heizseite_erstellen(mappe, i);
    if (!F(Name::heizrech).empty()) b.kosten("Heizungsrechnung ", euro(F(Name::heizrech)), " €");
    if (!r.heizseite.empty()) b.zeile("(aufgeteilt auf der Seite „Heizkosten- und CO2-Aufteilung“)");
    // Prepayment and months are printed as a product, so the block needs both. 120 € over 12
    // months reads "  120,00 X   12 Monate =  1440,00 €".
    if (!F(Name::voraus).empty() && !F(Name::monateneb).empty()) {
        b.zeile("Abzug Monatliche Vorauszahlung Wohnumlagen");
        b.zeile(R(euro(F(Name::voraus)), 8), " X ", R(F(Name::monateneb), 4),
                " Monate = ", R(euro(F(Name::WUges)), 8), " €");
    }
    if (!F(Name::MVheiz).empty() && !F(Name::monateheiz).empty()) {
        b.zeile("Abzug Monatliche Vorauszahlung Heizung");
        b.zeile(R(euro(F(Name::MVheiz)), 8), " X ", R(F(Name::monateheiz), 4),
                " Monate = ", R(euro(F(Name::vorheizges)), 8), " €");
    }
    b.leer();
    b.kosten("Rechnungsbetrag  ", euro(F(Name::gesamtmieter)), " €");
    b.zeile(std::string(31, '='));
    // The sign of the amount's text alone decides between a demand and a credit.
    if (F(Name::gesamtmieter).starts_with('-')) {
        // A credit asks for no payment, so the due date and the bank details are left out.
        b.zeile("Der Betrag versteht sich als Gutschrift.");
    } else {
        b.zeile("Bitte überweisen Sie den Betrag bis spätestens ", b.d(18));
        b.leer();
        b.zeile("Bankverbindung:");
        b.zeile(std::string(22, '-'));
        b.zeile("Bank: ", b.d(20));
        b.zeile("BLZ/BIC: ", b.d(19));
        b.zeile("KNT/IBAN ", b.d(17));
        b.zeile("Kontoinhaber ", b.d(21));
    }
    b.leer();
    b.zeile(F(Name::Text5));
    b.zeile(F(Name::Text6));
    r.rumpf = std::move(b.text);
    return r;
}

std::string objektbezeichnung(std::string_view adresse) {
    return std::string("Betriebskostenabrechnung für Objekt ").append(adresse);
}

Adressplatz adressplatz(std::string_view adresse) {
    Adressplatz a;
    a.zeichen = zeichenzahl(adresse);
    // What the address may use is the printed line less the indent and the fixed words before it.
    // Calling objektbezeichnung with an empty address measures those words, 36 characters, so a
    // change of wording carries over.
    a.platz = zeichen_je_druckzeile - zeichenzahl(einzug) - zeichenzahl(objektbezeichnung(""));
    // substr counts bytes, so the cut is taken from the byte length of the first characters that
    // fit. For an address that fits completely the rest is empty.
    a.ueberstand = adresse.substr(erste_zeichen(adresse, a.platz).size());
    return a;
}

} // namespace bk
