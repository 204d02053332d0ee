// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "workbook/arbeitsmappe.hpp"

#include "numeric/dezimal.hpp"
#include "text/zeichensatz.hpp"
#include "workbook/feldtabelle.hpp"
#include "workbook/heizabrechnung.hpp"
#include "workbook/mietzeit.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace bk {

// Keeps a settlement's fields as texts and recomputes the dependent ones after a change, much like
// a spreadsheet. schreiben converts and stores a text, tells the observers through melden and lets
// reagieren run the calculations that depend on the field. These store their results through
// schreiben again, so one entry spreads step by step until the texts stop changing. Observers sit
// in a shared list under numbers counted from 1; an Abonnement holds a weak reference to that list
// and its own number.
struct Arbeitsmappe::Abonnement::Liste {
    std::vector<std::pair<std::uint64_t, Beobachter>> eintraege;
    std::uint64_t naechste = 1;
};

Arbeitsmappe::Abonnement::Abonnement(std::weak_ptr<Liste> liste, std::uint64_t nummer)
    : liste_(std::move(liste)), nummer_(nummer) {}

// The source is left with number 0, which no entry has, so its destructor removes nothing.
Arbeitsmappe::Abonnement::Abonnement(Abonnement&& anderes) noexcept
    : liste_(std::move(anderes.liste_)), nummer_(std::exchange(anderes.nummer_, 0)) {}

Arbeitsmappe::Abonnement& Arbeitsmappe::Abonnement::operator=(Abonnement&& anderes) noexcept {
    if (this != &anderes) {
        // alt takes over the old subscription and ends it when this block closes; without it the
        // former observer would still be called.
        Abonnement alt(std::move(*this));
        liste_ = std::move(anderes.liste_);
        nummer_ = std::exchange(anderes.nummer_, 0);
    }
    return *this;
}

// The lock fails once the list is gone, so a subscription may outlive the workbook.
Arbeitsmappe::Abonnement::~Abonnement() {
    const auto liste = liste_.lock();
    if (!liste || nummer_ == 0) return;
    // Only emptied here: the list may be in the middle of a notification.
    for (auto& [nummer, beobachter] : liste->eintraege) {
        if (nummer == nummer_) beobachter = nullptr;
    }
}

Arbeitsmappe::Arbeitsmappe()
    : zusatz_(zusatzfelder().size()), beobachter_(std::make_shared<Abonnement::Liste>()) {}

Arbeitsmappe::Abonnement Arbeitsmappe::beobachten(Beobachter beobachter) {
    auto& eintraege = beobachter_->eintraege;
    // Ended subscriptions leave an empty entry behind; it is cleared at the next registration.
    std::erase_if(eintraege, [](const auto& e) { return !e.second; });
    const std::uint64_t nummer = beobachter_->naechste++;
    eintraege.emplace_back(nummer, std::move(beobachter));
    return Abonnement(beobachter_, nummer);
}

void Arbeitsmappe::melden(FeldId f) {
    auto& eintraege = beobachter_->eintraege;
    // Goes by index and reads the size anew on each pass, because an observer that registers
    // another would invalidate iterators.
    for (std::size_t k = 0; k < eintraege.size(); ++k) {
        // A copy: the observer may register another one, which can move the list.
        if (const Beobachter beobachter = eintraege[k].second) beobachter(f);
    }
}

const std::string& Arbeitsmappe::lesen(FeldId f) const {
    // Must come first: the array accesses below do not check the index themselves.
    if (!gueltig(f)) throw std::out_of_range("Feld gibt es nicht: " + feld_text(f));
    switch (f.name) {
    case Name::daten:
        return daten_[static_cast<std::size_t>(f.index)];
    case Name::sonstige:
        return sonstige_[static_cast<std::size_t>(f.index)];
    default:
        break;
    }
    // zusatz_ was sized from zusatzfelder() in the constructor, so a field's position in that
    // table is its index here.
    if (im_zusatzblock(f)) {
        const auto& liste = zusatzfelder();
        const auto stelle = std::find(liste.begin(), liste.end(), f) - liste.begin();
        return zusatz_[static_cast<std::size_t>(stelle)];
    }
    return blatt(f.name, f.index);
}

const std::string& Arbeitsmappe::blatt(Name n, int i) const {
    return blaetter_[static_cast<std::size_t>(i)][static_cast<std::size_t>(blattfeld_nummer(n))];
}

std::string& Arbeitsmappe::platz(FeldId f) {
    // Takes away only the const that lesen added; this method is itself non-const. An invalid
    // field throws here as it does there.
    return const_cast<std::string&>(lesen(f));
}

void Arbeitsmappe::schreiben(FeldId f, std::string_view text) {
    std::string& feld = platz(f);
    std::string neu = genauer_text(f) || im_zusatzblock(f) ? einzeilig(text) : speicherbar(text);
    // Compares the converted text, and ends the recursion: a recalculation that yields the same
    // text triggers nothing further.
    if (feld == neu) return;
    feld = std::move(neu);
    // Set before melden, so that an observer asking for tab_titel gets the new name. Emptying the
    // name later does not reset it; the title is then empty, not "Tab 3".
    if (f.name == Name::mieter1) tab_benannt_[static_cast<std::size_t>(f.index)] = true;
    // Observers hear of the entry before its results: at this moment the dependent fields still
    // hold their old texts.
    melden(f);
    reagieren(f);
}

void Arbeitsmappe::reagieren(FeldId f) {
    const int i = f.index;
    switch (f.name) {
    case Name::daten:
        // The total in daten(15) comes first, as the shares below are taken from it. Writing it
        // enters this case again, where the same sum stops the recursion; a total written from
        // outside is replaced in the same way.
        gesamtkosten();
        if (i == 12 || i == 13) {
            for (int c = 0; c <= letzter_tab; ++c)
                wasserkosten(c);
        }
        for (int c = 0; c <= letzter_tab; ++c)
            flaechenanteil(c);
        if (i == 16) {
            for (int c = 0; c <= letzter_tab; ++c)
                mietzeit_rechnen(c);
        }
        break;
    case Name::einzug:
    case Name::auszug:
        mietzeit_rechnen(i);
        // The last date cleared: the tenant rents the whole period again.
        if (!monate_berechnet(*this, i)) schreiben({Name::monateM, i}, "12");
        break;
    case Name::wf1:
        // With daten(0) empty, a new wf1 leaves proz1 as it was.
        if (!daten_[0].empty()) flaechenanteil(i);
        break;
    case Name::Anteil:
        mietkosten(i);
        break;
    case Name::monateM:
    case Name::frei:
        mietkosten(i);
        uhrenmiete(i);
        break;
    case Name::kalt:
    case Name::warm:
        wasserkosten(i);
        break;
    case Name::uhrenkalt:
    case Name::uhrpreisk:
    case Name::uhrenwarm:
    case Name::uhrpreisw:
        uhrenmiete(i);
        break;
    case Name::wasserges:
    case Name::uhrengesamt:
        wassersumme(i);
        break;
    case Name::Text1:
    case Name::wasserrech:
    case Name::sonstM:
    case Name::heizrech:
    case Name::WUges:
    case Name::vorheizges:
        // Each of the six parts rewrites the total, so observers may see intermediate amounts
        // during one recalculation.
        schreiben({Name::gesamtmieter, i}, rechnungsbetrag(i));
        break;
    case Name::voraus:
    case Name::monateneb:
        vorauszahlung_wu();
        break;
    case Name::MVheiz:
    case Name::monateheiz:
        vorauszahlung_heizung();
        break;
    default:
        break;
    }
    // Runs after the switch, so that the heating split reads fields the steps above have already
    // updated.
    if (wirkt_auf_heizung(f)) heizung_rechnen();
}

void Arbeitsmappe::tab_klick() {
    // Refreshes the share of sheet 0 alone, whereas the next call goes through all sheets.
    flaechenanteil(0);
    vorauszahlung_wu();
}

std::string Arbeitsmappe::tab_titel(int i) const {
    // The at() rejects an invalid i before blatt, which does not check it, is reached.
    if (tab_benannt_.at(static_cast<std::size_t>(i))) return blatt(Name::mieter1, i);
    return "Tab " + std::to_string(i);
}

// The running total is rounded after each of the 16 additions.
void Arbeitsmappe::gesamtkosten() {
    std::string summe = "0";
    // daten(12) to daten(22) stay out of the sum: 12 and 13 are prices per unit, and 15 is the
    // total itself.
    for (int i = 1; i <= 11; ++i)
        summe = addieren(summe, daten_[static_cast<std::size_t>(i)]);
    for (int i = 23; i <= 27; ++i)
        summe = addieren(summe, daten_[static_cast<std::size_t>(i)]);
    schreiben(daten(15), summe);
}

void Arbeitsmappe::flaechenanteil(int i) {
    const auto p = prozent(daten_[0], blatt(Name::wf1, i));
    schreiben({Name::proz1, i}, kurzform(runden(p ? zahlwert(*p) : 0.0)));
    // Called directly because reagieren has no case for proz1, and needed even when proz1 is
    // unchanged, since daten(15) may have moved.
    monatsanteil(i);
}

// The monthly share rounds ties to even, unlike the two-decimal texts.
void Arbeitsmappe::monatsanteil(int i) {
    // A total of 12000 at 25 percent gives 300000, divided by 100 and by 12 a monthly 250.
    const std::string p = multiplizieren(daten_[15], blatt(Name::proz1, i));
    const double monatlich = zahlwert(p) / 100 / 12;
    schreiben({Name::Anteil, i}, kurzform(runden(monatlich)));
}

void Arbeitsmappe::mietkosten(int i) {
    // With Anteil 250, frei 10 and 12 months, the parts are 3000 and 120, and Text1 becomes 3120.
    const std::string a = multiplizieren(blatt(Name::Anteil, i), blatt(Name::monateM, i));
    const std::string b = multiplizieren(blatt(Name::frei, i), blatt(Name::monateM, i));
    schreiben({Name::Text1, i}, addieren(a, b));
}

// The cold and warm products are carried unrounded and rounded once in their sum;
// a consumption or price that is not above zero drops its part.
void Arbeitsmappe::wasserkosten(int i) {
    const auto teil = [](const std::string& menge, const std::string& preis) -> std::string {
        const double m = zahlwert(menge);
        const double p = zahlwert(preis);
        // With kalt 30 at a price of 2 and warm 0 at 5, only the 60 remains.
        return m > 0 && p > 0 ? kurzform(m * p) : std::string();
    };
    const std::string kalt = teil(blatt(Name::kalt, i), daten_[12]);
    const std::string warm = teil(blatt(Name::warm, i), daten_[13]);
    schreiben({Name::wasserges, i}, addieren(kalt, warm));
}

void Arbeitsmappe::uhrenmiete(int i) {
    // Two at 1.5 and one at 2 make 5 a month, so 60 for 12 months; the write then leads on to
    // wassersumme.
    const std::string k = multiplizieren(blatt(Name::uhrenkalt, i), blatt(Name::uhrpreisk, i));
    const std::string w = multiplizieren(blatt(Name::uhrenwarm, i), blatt(Name::uhrpreisw, i));
    const std::string m = addieren(k, w);
    schreiben({Name::uhrengesamt, i}, multiplizieren(blatt(Name::monateM, i), m));
}

void Arbeitsmappe::wassersumme(int i) {
    schreiben({Name::wasserrech, i}, addieren(blatt(Name::wasserges, i), blatt(Name::uhrengesamt, i)));
}

void Arbeitsmappe::vorauszahlung_wu() {
    // One changed sheet recomputes them all; for the others schreiben finds the same text and
    // stops.
    for (int c = 0; c <= letzter_tab; ++c) {
        schreiben({Name::WUges, c}, multiplizieren(blatt(Name::voraus, c), blatt(Name::monateneb, c)));
    }
}

void Arbeitsmappe::vorauszahlung_heizung() {
    for (int c = 0; c <= letzter_tab; ++c) {
        schreiben({Name::vorheizges, c}, multiplizieren(blatt(Name::MVheiz, c), blatt(Name::monateheiz, c)));
    }
}

// A sheet with a move-in or move-out date has its months from the days it is let.
void Arbeitsmappe::mietzeit_rechnen(int i) {
    const Mietzeitangabe a = mietzeit(*this, i);
    // Without a.zeit nothing is written, so monateM keeps the text it has.
    if (a.zeit) schreiben({Name::monateM, i}, monate_text(a.zeit->miete.tage(), a.zeit->zeitraum.tage()));
}

// While the program splits the heating costs, every sheet's heating bill is its share; a sheet
// without a flat, or a flat without a tenant, has none. Figures that cannot be split leave the
// bills as they were.
void Arbeitsmappe::heizung_rechnen() {
    if (!heizung_verteilt(*this)) return;
    const Heizungsstand stand = heizungsabrechnung(*this);
    if (!stand.ergebnis.wert) return;
    const auto& blaetter = stand.ergebnis.wert->blaetter;
    // All sheets are filled from one result computed before the first write, although each write
    // starts further recalculations.
    for (int c = 0; c <= letzter_tab; ++c) {
        const auto& anteil = blaetter[static_cast<std::size_t>(c)];
        schreiben({Name::heizrech, c}, anteil && !anteil->leerstand ? anteil->betrag : std::string());
    }
}

// Each step is a rounding point, in this order.
std::string Arbeitsmappe::rechnungsbetrag(int i) const {
    // Checked here because blatt takes the index as it comes.
    if (i < 0 || i > letzter_tab) throw std::out_of_range("Blatt gibt es nicht: " + std::to_string(i));
    // v gathers the two prepayment sums and k the four cost items; they meet only in the last
    // step.
    const std::string v = addieren(blatt(Name::WUges, i), blatt(Name::vorheizges, i));
    const std::string a = addieren(blatt(Name::Text1, i), blatt(Name::wasserrech, i));
    const std::string b = addieren(blatt(Name::sonstM, i), blatt(Name::heizrech, i));
    const std::string k = addieren(a, b);
    return abzug(k, v);
}

} // namespace bk
