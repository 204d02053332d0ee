// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "seiten/seiten.hpp"

#include "pruefung/brief.hpp"
#include "pruefung/pruefung.hpp"
#include "rechnung/aufstellung.hpp"
#include "rechnung/textseite.hpp"
#include "text/textregeln.hpp"
#include "text/zeichensatz.hpp"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace bk {
namespace {

// Builds the pages that go to one tenant and turns them into printed lines. seiten_erstellen asks
// for the invoice first, since an error there rejects the whole sheet, then makes the surrounding
// pages in the order of seitenliste, and the cover letter last, because its list of enclosures
// depends on which pages came out. alle_druckzeilen takes the finished Blattseiten and joins
// letter, invoice, statement of costs, heating page and the rest. The letter is placed in
// millimetres through Brief, while the tax and prepayment pages are plain text collected in a
// Textseite.
constexpr std::string_view zeilenende = Textseite::zeilenende;

// The letter is set in 11 pt "Courier New": a character is 0,6 × 11 pt = 2,328 mm wide, a line
// 11 pt = 3,88 mm high. DIN 5008, form B, on A4 for a window envelope: the address field 45 mm from
// the top and 20 mm from the left edge, 85 × 45 mm, the writing from 25 mm; in its upper 17,7 mm
// the sender line, then up to six lines of the address; the information block from 125 mm at 50 mm;
// the subject below the address field.
constexpr int briefpunkt = 11;
constexpr double rand_links = 25;
constexpr double infoblock_links = 125;
constexpr double infoblock_oben = 50;
constexpr double absender_oben = 57;
// The zone for the sender line ends at 45 + 17.7 = 62.7 mm. Six address lines of 3.88 mm from 63
// mm end at about 86.3 mm, inside the field, which ends at 90 mm.
constexpr double anschrift_oben = 63;
constexpr double betreff_oben = 103.4;
constexpr std::size_t briefbreite = 70;     // characters from 25 mm to 8 mm before the right edge
// The field ends at 20 + 85 = 105 mm, which leaves 80 mm from the writing edge; 80 ÷ 2.328 is
// 34.4, so 34 whole characters fit.
constexpr std::size_t anschriftbreite = 34; // characters from 25 mm to the field's right edge
constexpr std::size_t anschriftzeilen = 6;
// Used to move the start of a two-line sender block upwards, so it has to agree with the 8 pt
// those lines are set in.
constexpr double absender_hoehe = 8 * 25.4 / 72; // a line of the sender line, 8 pt

using Werte = std::map<std::string, std::string, std::less<>>;

// "Lindenstraße 12, 04109 Leipzig": street and town in two lines, split at the last comma.
std::vector<std::string> adresszeilen(std::string_view adresse) {
    adresse = ohne_rand(adresse);
    if (adresse.empty()) return {};
    // The last comma counts, so "Haus A, Lindenstraße 12, 04109 Leipzig" keeps "Haus A,
    // Lindenstraße 12" together as the first line. An address without a comma stays one line.
    const std::size_t komma = adresse.rfind(',');
    if (komma == std::string_view::npos) return {std::string(adresse)};
    return {std::string(ohne_rand(adresse.substr(0, komma))),
            std::string(ohne_rand(adresse.substr(komma + 1)))};
}

// The date stands alone when the landlord has no place for letters, so no stray comma is printed
// before it. Both the letter and the signature of the text pages use this.
std::string ort_und_datum(const Seitenumstand& u) {
    const std::string_view ort = ohne_rand(u.vermieter.briefort);
    return ort.empty() ? datum_text(u.datum) : std::string(ort) + ", " + datum_text(u.datum);
}

// Collects the letter's lines in print order. A block is placed by giving its first line a height;
// the lines after it carry 0 and flow on below, so the order of the calls is part of the layout.
class Brief {
public:
    // A line at a place of its own (`oben` > 0) or below the last one.
    void zeile(std::string text, double links, double oben = 0, int punkt = briefpunkt, bool fett = false) {
        // The text passes through druckbar here, so the preview made from these lines shows the
        // same characters as the print.
        Druckzeile z{druckbar(text), punkt, fett};
        z.links_mm = links;
        z.oben_mm = oben;
        zeilen.push_back(std::move(z));
    }
    // A block's paragraphs wrapped at the letter's width, an empty line between two.
    void absaetze(std::string_view text) {
        // Keeps the empty line between paragraphs from also appearing before the first one: "a\nb"
        // gives the lines "a", "" and "b".
        bool erster = true;
        while (true) {
            const std::size_t ende = text.find('\n');
            if (!erster) zeile("", rand_links);
            erster = false;
            for (std::string& teil : umbrochen(text.substr(0, ende), briefbreite))
                zeile(std::move(teil), rand_links);
            // Without a further line break the piece just set was the last. The test has to come
            // before remove_prefix, because npos + 1 wraps to 0 and the same text would be set
            // again without end.
            if (ende == std::string_view::npos) return;
            text.remove_prefix(ende + 1);
        }
    }
    std::vector<Druckzeile> zeilen;
};

// The preview's text of a letter: its lines in order, the information block moved to the right.
std::string brieftext(const std::vector<Druckzeile>& zeilen) {
    std::string text;
    for (const Druckzeile& z : zeilen) {
        // The preview has no millimetres, so a line that starts at or right of the information
        // block is shifted by 40 spaces instead.
        if (z.links_mm >= infoblock_links) text.append(40, ' ');
        text.append(z.text).append(zeilenende);
    }
    return text;
}

// Sets the letter from top to bottom: information block, sender line, address, subject, then the
// flowing text from the template's blocks and the enclosures. The index i must name an existing
// sheet, as it is used unchecked, and anlagen must already list the pages that were really made.
Seite anschreiben(const Arbeitsmappe& mappe, int i, const Seitenumstand& u, const Briefvorlage& vorlage,
                  const std::vector<std::string>& anlagen, bool mit_anpassung) {
    const auto a = mappe.auswertung();
    const Mietverhaeltnis& mv = a->modell.blaetter[static_cast<std::size_t>(i)];
    const Haus& haus = a->modell.haus;
    const Vermieter& v = u.vermieter;
    const Betrag betrag = mv.rechnungsbetrag.oder_null();
    std::string ziel = haus.zahlungsziel;
    // Without a payment term of its own the settlement falls due 30 days after its date; going
    // through the day number carries the sum over month and year ends.
    if (ohne_rand(ziel).empty()) ziel = datum_text(aus_tagnummer(tagnummer(u.datum) + 30));
    // The amount goes in without its sign, because the block chosen further down already says
    // whether it is owed or credited: −50,00 appears as 50,00 in the "guthaben" block.
    const Werte werte{
        {"zeitraum", haus.zeitraum_text},
        {"mieter", mv.name},
        {"betrag", (betrag < Betrag() ? -betrag : betrag).text(2)},
        {"zahlungsziel", ziel},
        {"iban", haus.konto},
        {"bank", haus.bank},
        {"kontoinhaber", haus.kontoinhaber},
        {"vermieter", v.name},
    };
    // The template must hold every block named below, since the result of find is used without a
    // test.
    const auto block = [&](std::string_view name) {
        return einsetzen(vorlage.bloecke.find(name)->second, werte);
    };

    Brief b;
    // The information block: each detail wrapped to the block's width, in at most two lines
    // (what is longer the check reports), so that nothing runs off the paper.
    std::vector<std::string> info;
    const auto angabe = [&info](std::string_view text) {
        for (std::string& teil : angabe_setzen(text, infoblock_zeichen, angabe_zeilen))
            info.push_back(std::move(teil));
    };
    // A blank detail is left out entirely, so the block closes up instead of showing a gap.
    for (const std::string* s : {&v.name, &v.strasse, &v.plz_ort}) {
        if (!ohne_rand(*s).empty()) angabe(*s);
    }
    if (!ohne_rand(v.telefon).empty()) angabe("Telefon " + v.telefon);
    if (!ohne_rand(v.email).empty()) angabe("E-Mail " + v.email);
    // An empty line sets the sender's details off from the date; without any details the date
    // itself moves to the top of the block.
    if (!info.empty()) info.emplace_back();
    angabe(ort_und_datum(u));
    for (std::size_t n = 0; n < info.size(); ++n)
        b.zeile(info[n], infoblock_links, n == 0 ? infoblock_oben : 0);
    // The sender line for the window, in the window's width: a second line goes above the first,
    // so that the address below keeps its place. Then the tenant's address.
    const std::vector<std::string> absender =
        angabe_setzen(absenderzeile(v), absender_zeichen, angabe_zeilen);
    // With two lines the first starts at 57 − 2.82 = 54.18 mm and the second lands at 57 mm, where
    // a single line would stand. The size minus one cannot wrap below zero, as the loop does not
    // run for an empty list.
    for (std::size_t n = 0; n < absender.size(); ++n)
        b.zeile(absender[n], rand_links,
                n == 0 ? absender_oben - static_cast<double>(absender.size() - 1) * absender_hoehe : 0, 8);
    // Name and flat come first, wrapped to the field, then the building's address. If that makes
    // seven lines, the loop below drops the fifth: erasing the third from the end spares the last
    // two, which are street and town when the address has a comma.
    std::vector<std::string> anschrift;
    for (const std::string* s : {&mv.name, &mv.wohnung}) {
        for (std::string& teil : umbrochen(ohne_rand(*s), anschriftbreite)) {
            if (!teil.empty()) anschrift.push_back(std::move(teil));
        }
    }
    for (std::string& zeile : adresszeilen(u.objekt))
        anschrift.push_back(std::move(zeile));
    // What the field does not hold would show outside the window: the town, last, must stay.
    while (anschrift.size() > anschriftzeilen)
        anschrift.erase(anschrift.end() - 3);
    // The address lines were not wrapped like name and flat, so each line is cut to the field's
    // width here.
    for (std::size_t n = 0; n < anschrift.size(); ++n)
        b.zeile(std::string(erste_zeichen(anschrift[n], anschriftbreite)), rand_links,
                n == 0 ? anschrift_oben : 0);

    // The subject has a fixed height, so the body starts at the same place however many address
    // lines there are; only a wrapped subject pushes it down.
    const std::vector<std::string> betreff = umbrochen(block("betreff"), briefbreite);
    for (std::size_t n = 0; n < betreff.size(); ++n)
        b.zeile(betreff[n], rand_links, n == 0 ? betreff_oben : 0, briefpunkt, true);
    b.zeile("", rand_links);
    b.absaetze(block("anrede"));
    b.zeile("", rand_links);
    // The sign of the invoice amount picks the block: above zero the tenant pays, below zero the
    // tenant gets money back, and exactly zero has its own wording.
    std::string absatz = block(betrag > Betrag()   ? "nachzahlung"
                               : betrag < Betrag() ? "guthaben"
                                                   : "ausgeglichen");
    // The following blocks are joined with a space, so they continue the same paragraph unless a
    // block brings its own line break.
    absatz += " " + block("belege");
    if (mit_anpassung) absatz += " " + block("anpassung");
    b.absaetze(absatz);
    b.zeile("", rand_links);
    b.absaetze(block("gruss"));
    b.zeile("", rand_links);
    b.zeile("", rand_links);
    b.absaetze(v.name);
    if (!anlagen.empty()) {
        b.zeile("", rand_links);
        b.absaetze(block("anlagen"));
        for (const std::string& anlage : anlagen)
            b.zeile("- " + anlage, rand_links);
    }
    // The order matters: a braced list is evaluated from left to right, so brieftext reads the
    // lines before they are moved into the page.
    return {Seitenart::anschreiben, brieftext(b.zeilen), std::move(b.zeilen)};
}

// A text page's lines: each after the indent, with its line end.
void kopf(Textseite& s, std::string_view titel, const Mietverhaeltnis& mv, const Haus& haus,
          const Seitenumstand& u) {
    s.zeile(titel);
    s.leer();
    s.zeile("Zeitraum ", haus.zeitraum_text);
    s.zeile("Mieter   ", mv.name, ohne_rand(mv.wohnung).empty() ? "" : ", ", mv.wohnung);
    if (!ohne_rand(u.objekt).empty()) s.zeile("Objekt   ", u.objekt);
    s.leer();
}

// Closes a text page with place, date and the landlord's name; it has to be the last call on the
// page.
void unterschrift(Textseite& s, const Seitenumstand& u) {
    s.leer();
    s.zeile(ort_und_datum(u));
    s.leer();
    s.zeile(u.vermieter.name);
}

// Makes the certificate from the shares steueranteile works out. When both totals are zero there
// is nothing to certify and no page is made, so the letter does not list one either.
std::optional<Seite> steuerseite(const Auswertung& a, int i, const Seitenumstand& u) {
    const Steueranteile st = steueranteile(a, i);
    if (st.haushaltsnah == Betrag() && st.handwerker == Betrag()) return std::nullopt;
    const Mietverhaeltnis& mv = a.modell.blaetter[static_cast<std::size_t>(i)];
    Textseite s;
    kopf(s, "Bescheinigung nach § 35a EStG", mv, a.modell.haus, u);
    s.absatz("In den Betriebskosten, die auf Sie umgelegt sind, sind die folgenden Arbeitskosten (ohne "
             "Material) enthalten. Ihr Anteil folgt dem Umlageschlüssel der Kostenart und Ihrer Mietzeit.");
    s.leer();
    s.zeile(festlang_l("Kostenart", 17), festlang("Lohn Haus", 12), festlang("Ihr Anteil", 12), "  Art");
    // The rule spans the table: 17 + 12 + 12 for the columns, 2 spaces and the 12 characters of
    // "haushaltsnah" make 55.
    s.zeile(std::string(55, '-'));
    for (const Lohnzeile& z : st.zeilen) {
        // festlang_l pads but never cuts, so the name is shortened to 17 characters first; a
        // longer one would push the amounts out of their columns.
        s.zeile(festlang_l(erste_zeichen(z.bezeichnung, 17), 17), festlang(eur(z.lohn), 12),
                festlang(eur(z.anteil), 12), "  ", z.handwerker ? "Handwerker" : "haushaltsnah");
    }
    s.leer();
    // The label width of 53 holds the longer caption, which has 50 characters. With the indent of
    // 8 and the amount of 12 the line has 73 characters, within the 74 of a printed line.
    s.zeile(festlang_l("Haushaltsnahe Dienstleistungen (§ 35a Abs. 2 EStG)", 53),
            festlang(eur(st.haushaltsnah), 12));
    s.zeile(festlang_l("Handwerkerleistungen (§ 35a Abs. 3 EStG)", 53), festlang(eur(st.handwerker), 12));
    unterschrift(s, u);
    return Seite{Seitenart::steuer35a, std::move(s.text), {}};
}

constexpr std::string_view monatsnamen[] = {"Januar",    "Februar", "März",     "April",
                                            "Mai",       "Juni",    "Juli",     "August",
                                            "September", "Oktober", "November", "Dezember"};

// Needs both the sheet's accepted proposal and a matching entry among the proposals worked out for
// the whole workbook; if either is missing there is no page. Whether the adjustment is held back
// is decided by the caller beforehand.
std::optional<Seite> anpassungsseite(const Arbeitsmappe& mappe, int i, const Seitenumstand& u) {
    const auto a = mappe.auswertung();
    const Mietverhaeltnis& mv = a->modell.blaetter[static_cast<std::size_t>(i)];
    if (!mv.anpassung) return std::nullopt;
    const auto vorschlaege = vorauszahlungen_vorschlagen(mappe);
    const auto v = std::find_if(vorschlaege.begin(), vorschlaege.end(),
                                [i](const Vorauszahlungsvorschlag& x) { return x.blatt == i; });
    if (v == vorschlaege.end()) return std::nullopt;
    // Adds two amounts given as text, so that the sum row is built from the same texts as the rows
    // above it. A text that cannot be read counts as zero.
    const auto summe = [](std::string_view x, std::string_view y) {
        return (betrag_lesen(x).value_or(Betrag()) + betrag_lesen(y).value_or(Betrag())).text(2);
    };
    const auto alt = [](const Zahlfeld& f) { return f.oder_null().text(2); };
    const Datum ab = anpassung_ab(u.datum);
    Textseite s;
    kopf(s, "Anpassung der Vorauszahlungen (§ 560 Abs. 4 BGB)", mv, a->modell.haus, u);
    s.absatz("Auf Grund der Betriebskostenabrechnung für den Zeitraum " + a->modell.haus.zeitraum_text +
             " passe ich Ihre monatlichen Vorauszahlungen nach § 560 Abs. 4 BGB an die zu erwartenden "
             "Kosten an:");
    s.leer();
    s.zeile(festlang_l("monatlich", 17), festlang("bisher", 12), festlang("neu", 12));
    s.zeile(std::string(41, '-'));
    s.zeile(festlang_l("Wohnumlagen", 17), festlang(alt(mv.voraus) + " €", 12),
            festlang(v->wohnumlagen + " €", 12));
    s.zeile(festlang_l("Heizung", 17), festlang(alt(mv.voraus_heizung) + " €", 12),
            festlang(v->heizung + " €", 12));
    s.zeile(festlang_l("Summe", 17), festlang(summe(alt(mv.voraus), alt(mv.voraus_heizung)) + " €", 12),
            festlang(summe(v->wohnumlagen, v->heizung) + " €", 12));
    s.leer();
    // Shows how the new amounts came about. Heating prints its own calculation text when the
    // proposal carries one, otherwise cost ÷ months as for the other costs.
    s.absatz("Grundlage sind die Kosten dieser Abrechnung, geteilt durch die Monate der Mietzeit und auf "
             "volle Euro aufgerundet, ohne Zuschlag: Wohnumlagen " +
             v->kosten_wohnumlagen + " € ÷ " + v->monate + " Monate, Heizung " +
             (v->rechenweg_heizung.empty() ? v->kosten_heizung + " € ÷ " + v->monate + " Monate"
                                           : v->rechenweg_heizung) +
             ".");
    s.leer();
    // Months count from 1 and the name table from 0, hence the minus one.
    s.absatz("Die neuen Beträge gelten ab " + std::string(monatsnamen[ab.monat - 1]) + " " +
             std::to_string(ab.jahr) + ", dem Monat nach Zugang dieser Abrechnung.");
    unterschrift(s, u);
    return Seite{Seitenart::vorauszahlung, std::move(s.text), {}};
}

} // namespace

// Returns the table row itself, not a copy. A kind of page without a row is a programming error
// and throws, which seiten_text passes on.
const Seitenbeschreibung& beschreibung(Seitenart art) {
    for (const Seitenbeschreibung& b : seitenliste) {
        if (b.art == art) return b;
    }
    throw std::out_of_range("Seite ohne Zeile in der Seitenliste");
}

std::optional<std::vector<Seitenart>> seiten_lesen(std::string_view woerter) {
    // One flag per table row instead of a list: a word given twice sets the same flag, and the
    // result follows the table whatever order the words came in.
    std::vector<bool> gewaehlt(seitenliste.size());
    while (true) {
        const std::size_t komma = woerter.find(',');
        const std::string_view wort = ohne_rand(woerter.substr(0, komma));
        const auto b = std::find_if(seitenliste.begin(), seitenliste.end(),
                                    [wort](const Seitenbeschreibung& x) { return x.wort == wort; });
        // One unknown word discards the whole list, so a misspelt page is not silently left out.
        if (b == seitenliste.end()) return std::nullopt;
        gewaehlt[static_cast<std::size_t>(b - seitenliste.begin())] = true;
        if (komma == std::string_view::npos) break;
        woerter.remove_prefix(komma + 1);
    }
    std::vector<Seitenart> seiten;
    for (std::size_t n = 0; n < seitenliste.size(); ++n) {
        if (gewaehlt[n]) seiten.push_back(seitenliste[n].art);
    }
    return seiten;
}

// Keeps the order it is given, unlike seiten_lesen, which sorts by the table.
std::string seiten_text(const std::vector<Seitenart>& seiten) {
    std::string text;
    for (Seitenart s : seiten) {
        if (!text.empty()) text += ',';
        text += beschreibung(s).wort;
    }
    return text;
}

std::vector<Seitenart> alle_seiten() {
    std::vector<Seitenart> seiten;
    for (const Seitenbeschreibung& b : seitenliste)
        seiten.push_back(b.art);
    return seiten;
}

Datum anpassung_ab(Datum datum) {
    // A statement dated 30 January reaches the tenant on 2 February, so the new amounts apply from
    // 1 March. One dated 20 December arrives on the 23rd and gives 1 January of the next year.
    const Datum zugang = aus_tagnummer(tagnummer(datum) + 3);
    return zugang.monat == 12 ? Datum{zugang.jahr + 1, 1, 1} : Datum{zugang.jahr, zugang.monat + 1, 1};
}

Steueranteile steueranteile(const Auswertung& a, int i) {
    Steueranteile st;
    // A line's labour is certified in the share the statement of costs charges of the line, to the
    // cent, and the totals are the printed lines added up.
    for (const Kostenanteil& k : aufstellungsanteile(a, i).anteile) {
        const auto z = static_cast<std::size_t>(k.zeile);
        const Lohnanteil& lohn = a.modell.haus.lohn[z];
        const Betrag l = lohn.betrag.oder_null();
        // Labour that cannot be right (more than the line costs) is certified for nobody; the check
        // names it as an error.
        if (l <= Betrag() || k.betrag == Betrag() || !lohnanteil_fehler(a.modell.haus, k.zeile).empty())
            continue;
        // The tenant's charged share times the labour, divided by the line's cost: 150,00 of a
        // line of 1000,00 with 400,00 labour gives 60,00. A line for which no quotient can be
        // formed is skipped.
        const auto anteil = Betrag::anteil(k.betrag, l, a.modell.haus.kosten[z].betrag.oder_null());
        if (!anteil) continue;
        // Rounding to the cent must not certify more than the tenant was charged, so the charged
        // share is the upper limit.
        const Betrag bescheinigt = std::min(anteil->gerundet(2), k.betrag);
        st.zeilen.push_back({k.zeile, a.modell.haus.kosten[z].bezeichnung, l, bescheinigt, lohn.handwerker});
        (lohn.handwerker ? st.handwerker : st.haushaltsnah) += bescheinigt;
    }
    return st;
}

Blattseiten seiten_erstellen(const Arbeitsmappe& mappe, int i, const Seitenumstand& umstand,
                             const std::vector<Seitenart>& gewaehlt) {
    const auto gewollt = [&](Seitenart s) {
        return std::find(gewaehlt.begin(), gewaehlt.end(), s) != gewaehlt.end();
    };
    Blattseiten b;
    // The invoice is worked out even when it was not chosen, because its error decides whether the
    // sheet may have pages at all.
    const Rechnungstext rechnung = rechnung_erstellen(
        mappe, i, umstand.bezeichnung.empty() ? objektbezeichnung(umstand.objekt) : umstand.bezeichnung);
    if (!rechnung.fehler.empty()) {
        b.fehler = rechnung.fehler;
        b.abgewiesen = true;
        return b;
    }
    b.mit_rechnung = gewollt(Seitenart::rechnung);
    if (b.mit_rechnung) b.rechnung = rechnung;
    if (gewollt(Seitenart::heizung)) b.rechnung.heizseite = rechnung.heizseite;
    const auto a = mappe.auswertung();
    // A keyed invoice names only the tenant's share and points to the statement of costs for the
    // lines: it never goes out without it.
    const bool aufstellung_noetig = b.mit_rechnung && !gewollt(Seitenart::aufstellung) &&
                                    a->ergebnis.blaetter.at(static_cast<std::size_t>(i)).umlage.has_value();
    if (aufstellung_noetig)
        b.hinweise.emplace_back("Die Aufstellung der Kosten ist beigefügt, weil die Rechnung mit "
                                "Umlageschlüsseln auf sie verweist.");
    std::vector<Seite> danach;
    // Walking the table rather than the choice fixes the page order and makes a kind chosen twice
    // harmless.
    for (const Seitenbeschreibung& s : seitenliste) {
        if (!gewollt(s.art) && !(s.art == Seitenart::aufstellung && aufstellung_noetig)) continue;
        std::optional<Seite> seite;
        switch (s.art) {
        case Seitenart::anschreiben:
        case Seitenart::rechnung:
        case Seitenart::heizung:
            break; // the letter last, when the pages it names are known; the other two above
        case Seitenart::aufstellung:
            if (std::string text = aufstellung_erstellen(mappe, i); !text.empty())
                seite = Seite{Seitenart::aufstellung, std::move(text), {}};
            break;
        case Seitenart::steuer35a:
            seite = steuerseite(*a, i, umstand);
            break;
        case Seitenart::vorauszahlung:
            // This test comes before the check for obstacles, so that a sheet whose proposal was
            // not accepted gets no message about a page nobody asked for.
            if (!a->modell.blaetter.at(static_cast<std::size_t>(i)).anpassung) break;
            if (const std::string grund = anpassung_gesperrt(mappe, i, als_chrono(umstand.datum));
                !grund.empty()) {
                // A held-back adjustment is a note and not an error: the other pages are still
                // made, and the letter neither mentions nor lists it.
                b.hinweise.push_back(
                    "Die Anpassung der Vorauszahlungen (§ 560 Abs. 4 BGB) wird nicht gedruckt. " + grund);
                break;
            }
            seite = anpassungsseite(mappe, i, umstand);
            break;
        }
        if (seite) danach.push_back(std::move(*seite));
    }
    if (gewollt(Seitenart::anschreiben)) {
        if (!umstand.vorlage) {
            // Only the letter is missing then; abgewiesen stays false and the other pages are
            // still returned.
            b.fehler = "Das Anschreiben fehlt: " + umstand.vorlagenfehler;
        } else {
            // The enclosures in the order the pages follow the letter.
            std::vector<std::string> anlagen;
            if (b.mit_rechnung) anlagen.emplace_back("Betriebskostenabrechnung");
            // Looks at the pages actually made, not at those chosen, so the letter does not
            // announce a page that turned out not to apply.
            const auto dabei = [&](Seitenart art) {
                return std::any_of(danach.begin(), danach.end(),
                                   [art](const Seite& s) { return s.art == art; });
            };
            if (dabei(Seitenart::aufstellung)) anlagen.emplace_back("Aufstellung der Kosten");
            if (!b.rechnung.heizseite.empty()) anlagen.emplace_back("Heizkosten- und CO2-Aufteilung");
            if (dabei(Seitenart::steuer35a)) anlagen.emplace_back("Bescheinigung nach § 35a EStG");
            const bool mit_anpassung = dabei(Seitenart::vorauszahlung);
            if (mit_anpassung) anlagen.emplace_back("Anpassung der Vorauszahlungen (§ 560 Abs. 4 BGB)");
            b.seiten.push_back(anschreiben(mappe, i, umstand, *umstand.vorlage, anlagen, mit_anpassung));
        }
    }
    // Appended after the letter, so the letter stays first although it was made last.
    for (Seite& s : danach)
        b.seiten.push_back(std::move(s));
    return b;
}

std::vector<Druckzeile> alle_druckzeilen(const Blattseiten& seiten, int c) {
    // A sheet that seiten_erstellen rejected carries no pages, no invoice and no heating text, so
    // the result for it is empty.
    std::vector<Druckzeile> zeilen;
    const auto neue_seite = [&zeilen](std::size_t anfang) {
        // A page that added no lines has no first line to mark; the test keeps the access inside
        // the list.
        if (anfang < zeilen.size()) zeilen[anfang].neue_seite = true;
    };
    const auto briefe = [&](bool vor_der_rechnung) {
        for (const Seite& s : seiten.seiten) {
            // The first pass takes the letter alone, the second everything else. The statement of
            // costs is left out of both, as it has its own place right after the invoice.
            if ((s.art == Seitenart::anschreiben) != vor_der_rechnung || s.art == Seitenart::aufstellung)
                continue;
            const std::size_t anfang = zeilen.size();
            if (s.gesetzt.empty()) {
                textseite_anhaengen(zeilen, s.text);
            } else {
                zeilen.insert(zeilen.end(), s.gesetzt.begin(), s.gesetzt.end());
            }
            neue_seite(anfang);
        }
    };
    briefe(true);
    std::size_t anfang = zeilen.size();
    if (seiten.mit_rechnung) {
        const auto rechnung = druckzeilen(seiten.rechnung.kopf, seiten.rechnung.rumpf, c);
        zeilen.insert(zeilen.end(), rechnung.begin(), rechnung.end());
        neue_seite(anfang);
    }
    // The statement of the costs follows the invoice, before the heating page.
    for (const Seite& s : seiten.seiten) {
        if (s.art == Seitenart::aufstellung) textseite_anhaengen(zeilen, s.text);
    }
    if (!seiten.rechnung.heizseite.empty()) textseite_anhaengen(zeilen, seiten.rechnung.heizseite);
    briefe(false);
    // Whichever page comes first starts on the first sheet anyway, so its mark for a new sheet is
    // removed.
    if (!zeilen.empty()) zeilen.front().neue_seite = false;
    return zeilen;
}

} // namespace bk
