// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "arbeitsmappe/arbeitsmappe.hpp"

#include "arbeitsmappe/heizabrechnung.hpp"
#include "arbeitsmappe/mietzeit.hpp"
#include "arbeitsmappe/modell_lesen.hpp"
#include "arbeitsmappe/rechnungsbetraege.hpp"
#include "arbeitsmappe/zaehlerstaende.hpp"
#include "modell/berechnung.hpp"
#include "modell/feldtabelle.hpp"
#include "modell/schluessel.hpp"
#include "text/zeichensatz.hpp"
#include "zahlen/dezimal.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace bk {
namespace {

// Whether a change of the field can change a share by key: the keys and their figures, and what
// decides the tenancies, the vacancy and the monthly share.
bool wirkt_auf_schluessel(FeldId f) {
    switch (f.name) {
    case Name::daten:
    case Name::schluessel:
    case Name::direkt:
    case Name::verbrauch_gesamt:
    case Name::festanteil_gesamt:
    case Name::verbrauch:
    case Name::festanteil:
    case Name::personen:
    case Name::personen_ab:
    case Name::personen_neu:
    case Name::mieter1:
    case Name::Bez:
    case Name::wf1:
    case Name::monateM:
    case Name::frei:
    case Name::einzug:
    case Name::auszug:
    case Name::einheiten:
        return true;
    default:
        return false;
    }
}

} // namespace

struct Arbeitsmappe::Abonnement::Liste {
    std::vector<std::pair<std::uint64_t, Beobachter>> eintraege;
    std::uint64_t naechste = 1;
};

Arbeitsmappe::Abonnement::Abonnement(std::weak_ptr<Liste> liste, std::uint64_t nummer)
    : liste_(std::move(liste)), nummer_(nummer) {}

Arbeitsmappe::Abonnement::Abonnement(Abonnement&& anderes) noexcept
    : liste_(std::move(anderes.liste_)), nummer_(std::exchange(anderes.nummer_, 0)) {}

Arbeitsmappe::Abonnement& Arbeitsmappe::Abonnement::operator=(Abonnement&& anderes) noexcept {
    if (this != &anderes) {
        Abonnement alt(std::move(*this));
        liste_ = std::move(anderes.liste_);
        nummer_ = std::exchange(anderes.nummer_, 0);
    }
    return *this;
}

Arbeitsmappe::Abonnement::~Abonnement() {
    const auto liste = liste_.lock();
    if (!liste || nummer_ == 0) return;
    // Only emptied here: the list may be in the middle of a notification.
    for (auto& [nummer, beobachter] : liste->eintraege) {
        if (nummer == nummer_) beobachter = nullptr;
    }
}

Arbeitsmappe::Arbeitsmappe()
    : zusatz_(zusatzfelder().size()), beobachter_(std::make_shared<Abonnement::Liste>()),
      abschluss_(std::make_shared<Abonnement::Liste>()) {}

Arbeitsmappe::Abonnement Arbeitsmappe::beobachten(Beobachter beobachter) {
    auto& eintraege = beobachter_->eintraege;
    std::erase_if(eintraege, [](const auto& e) { return !e.second; });
    const std::uint64_t nummer = beobachter_->naechste++;
    eintraege.emplace_back(nummer, std::move(beobachter));
    return Abonnement(beobachter_, nummer);
}

Arbeitsmappe::Abonnement Arbeitsmappe::nach_jeder_aenderung(std::function<void()> beobachter) {
    auto& eintraege = abschluss_->eintraege;
    std::erase_if(eintraege, [](const auto& e) { return !e.second; });
    const std::uint64_t nummer = abschluss_->naechste++;
    eintraege.emplace_back(nummer, [beobachter = std::move(beobachter)](FeldId) { beobachter(); });
    return Abonnement(abschluss_, nummer);
}

void Arbeitsmappe::abschliessen() {
    if (!std::exchange(geaendert_, false)) return;
    auto& eintraege = abschluss_->eintraege;
    for (std::size_t k = 0; k < eintraege.size(); ++k) {
        if (const Beobachter beobachter = eintraege[k].second) beobachter(FeldId{});
    }
}

void Arbeitsmappe::melden(FeldId f) {
    if (stapeltiefe_ > 0) {
        // Each changed field once, when the batch ends.
        const std::size_t platz_nr = feldplatz(f);
        if (!gesammelt_markiert_[platz_nr]) {
            gesammelt_markiert_[platz_nr] = true;
            gesammelt_.push_back(f);
        }
        return;
    }
    auto& eintraege = beobachter_->eintraege;
    for (std::size_t k = 0; k < eintraege.size(); ++k) {
        // A copy: the observer may register another one, which can move the list.
        if (const Beobachter beobachter = eintraege[k].second) beobachter(f);
    }
}

const std::string& Arbeitsmappe::lesen(FeldId f) const {
    const Feldart* art = finde_feldart(f);
    if (!art) throw std::out_of_range("Feld gibt es nicht: " + feld_text(f));
    switch (f.name) {
    case Name::daten:
        return daten_[static_cast<std::size_t>(f.index)];
    case Name::sonstige:
        return sonstige_[static_cast<std::size_t>(f.index)];
    default:
        break;
    }
    if (art->zeile == zusatzblock) return zusatz_[static_cast<std::size_t>(zusatzstelle(f))];
    return blatt(f.name, f.index);
}

const std::string& Arbeitsmappe::blatt(Name n, int i) const {
    return blaetter_[static_cast<std::size_t>(i)][static_cast<std::size_t>(blattfeld_nummer(n))];
}

std::string& Arbeitsmappe::platz(FeldId f) {
    return const_cast<std::string&>(lesen(f));
}

namespace {

// The text a field keeps of what is written into it (see `Arbeitsmappe::schreiben`).
std::string gespeicherter_text(FeldId f, std::string_view text) {
    const Feldart& art = feldart(f);
    return art.genau || art.zeile == zusatzblock ? einzeilig(text) : speicherbar(text);
}

} // namespace

void Arbeitsmappe::schreiben(FeldId f, std::string_view text) {
    std::string& feld = platz(f);
    std::string neu = gespeicherter_text(f, text);
    if (stapeltiefe_ > 0) vor_dem_schreiben(f);
    if (feld == neu) return;
    feld = std::move(neu);
    stand_vergessen(f);
    auswertung_.reset();
    if (wirkt_auf_schluessel(f)) umlage_stand_.reset();
    if (f.name == Name::mieter1) tab_benannt_[static_cast<std::size_t>(f.index)] = true;
    geaendert_ = true;
    ++schreibtiefe_;
    struct Ende {
        Arbeitsmappe& m;
        ~Ende() {
            if (--m.schreibtiefe_ == 0 && m.stapeltiefe_ == 0) m.abschliessen();
        }
    } ende{*this};
    melden(f);
    reagieren(f);
}

void Arbeitsmappe::wiederherstellen(const std::vector<std::pair<FeldId, std::string>>& felder) {
    const Stapel stapel(*this);
    std::vector<const std::string*> gegeben(feldplaetze, nullptr);
    for (const auto& [f, text] : felder)
        gegeben[feldplatz(f)] = &text;
    // Set as `schreiben` would keep the text, but without a recalculation.
    const auto setzen = [this](FeldId f, std::string_view text) {
        std::string& feld = platz(f);
        std::string neu = gespeicherter_text(f, text);
        if (feld == neu) return;
        feld = std::move(neu);
        geaendert_ = true;
        melden(f);
    };
    const auto gespeichert = [&](FeldId f) {
        const std::string* text = gegeben[feldplatz(f)];
        setzen(f, text ? std::string_view(*text) : std::string_view());
    };
    for (const FeldId f : alle_felder()) {
        if (dateizeile(f) > 0) gespeichert(f);
    }
    for (const FeldId f : zusatzfelder())
        gespeichert(f);
    fremdangaben_.clear();
    doppelte_zusatzangaben_.clear();
    neuerer_zusatz_.clear();
    dateipfad_.clear();
    // Nothing that the fan-out steps kept stands for these fields.
    auswertung_.reset();
    umlage_stand_.reset();
    gesamt_stimmt_ = false;
    teilsummen_gueltig_ = 0;
    anteil_stimmt_.fill(false);
    wu_stimmt_.fill(false);
    heiz_stimmt_.fill(false);
    offen_betrag_.fill(false);
    for (int i = 0; i <= letzter_tab; ++i) {
        tab_benannt_[static_cast<std::size_t>(i)] = !blatt(Name::mieter1, i).empty();
        setzen({Name::proz1, i}, flaechenprozent(i));
    }
    for (int i = 0; i <= letzter_tab; ++i) {
        // Whether the sheet's readings are wrong, as a write of them would have found.
        zaehlerfehler_[static_cast<std::size_t>(i)] = !verbrauchsfehler(*this, i).empty();
        setzen({Name::Text1, i}, grundkosten(i));
    }
}

void Arbeitsmappe::reagieren(FeldId f) {
    const int i = f.index;
    switch (f.name) {
    case Name::daten:
        if (!gesamt_stimmt_) gesamtkosten();
        if (i == 12 || i == 13) {
            for (int c = 0; c <= letzter_tab; ++c)
                wasserkosten(c);
        }
        for (int c = 0; c <= letzter_tab; ++c) {
            // A sheet whose shares are what the step would write again is left alone.
            if (!anteil_stimmt_[static_cast<std::size_t>(c)]) flaechenanteil(c);
        }
        if (i == 16) {
            for (int c = 0; c <= letzter_tab; ++c)
                mietzeit_rechnen(c);
            // A bill's part within the period follows the period.
            for (int z = 0; z < 16; ++z)
                kostenbetrag_rechnen(*this, z);
        }
        break;
    case Name::einzug:
    case Name::auszug:
        mietzeit_rechnen(i);
        // The last date cleared: the tenant rents the whole period again.
        if (!monate_berechnet(*this, i)) schreiben({Name::monateM, i}, "12");
        break;
    case Name::wf1:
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
        betrag_rechnen(i);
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
    // Consumption from meter readings is computed, as the months are from dates.
    if (ist_zaehlerfeld(f.name)) zaehler_rechnen(i / zweiter_index);
    // A cost line's amount from its bills, as the consumption is from readings.
    if (ist_rechnungsfeld(f.name)) kostenbetrag_rechnen(*this, erster_teil(f));
    if (wirkt_auf_heizung(f)) heizung_rechnen();
    // Also within a batch: a later write in it may type over a share, as it may without one.
    if (f.name == Name::schluessel || (wirkt_auf_schluessel(f) && wirkt_auf_umlage(f))) schluessel_rechnen();
}

// While a sheet's readings are wrong, its consumption, water costs and invoice amount are empty,
// whatever they held before (a consumption that was already empty changes nothing that would run
// the chain); once they are right again, the chain runs once more from the consumption.
void Arbeitsmappe::zaehler_rechnen(int i) {
    const bool fehler = !verbrauchsfehler(*this, i).empty();
    const bool vorher = std::exchange(zaehlerfehler_[static_cast<std::size_t>(i)], fehler);
    verbrauch_rechnen(*this, i);
    if (!fehler && !vorher) return;
    wasserkosten(i);
    wassersumme(i);
    betrag_rechnen(i);
}

void Arbeitsmappe::betrag_rechnen(int i) {
    if (stapeltiefe_ > 0) {
        offen_betrag_[static_cast<std::size_t>(i)] = true;
    } else {
        schreiben({Name::gesamtmieter, i}, rechnungsbetrag(i));
    }
}

// Whether a cost line has another key than the living area (or a key that cannot be read).
bool Arbeitsmappe::umgelegt() const {
    for (int z = 0; z < 16; ++z) {
        const std::string& text = zusatz_[static_cast<std::size_t>(zusatzstelle({Name::schluessel, z}))];
        if (!text.empty() && schluessel_lesen(text) != Schluessel::wohnflaeche) return true;
    }
    return false;
}

// Whether the field changes a share by the keys the lines have now: a line's figures only for its
// own key, the persons only while a line goes by persons.
bool Arbeitsmappe::wirkt_auf_umlage(FeldId f) const {
    const auto schluessel = [&](int z) {
        return schluessel_lesen(zusatz_[static_cast<std::size_t>(zusatzstelle({Name::schluessel, z}))]);
    };
    switch (f.name) {
    case Name::daten:
        if (f.index != 0 && f.index != 16 && !kostenart(f) && f.index != 1 && f.index != 2) return false;
        break;
    case Name::verbrauch:
        return schluessel(f.index / zweiter_index) == Schluessel::verbrauch;
    case Name::festanteil:
        return schluessel(f.index / zweiter_index) == Schluessel::fester_anteil;
    case Name::verbrauch_gesamt:
        return schluessel(f.index) == Schluessel::verbrauch;
    case Name::festanteil_gesamt:
        return schluessel(f.index) == Schluessel::fester_anteil;
    case Name::direkt:
        return schluessel(f.index) == Schluessel::direkt;
    case Name::personen:
    case Name::personen_ab:
    case Name::personen_neu:
        for (int z = 0; z < 16; ++z) {
            if (schluessel(z) == Schluessel::personen) return true;
        }
        return false;
    default:
        break;
    }
    return umgelegt();
}

// The shares by key change only with the fields `wirkt_auf_schluessel` names: the result they were
// computed from is kept until one of those changes, not rebuilt after each share written.
std::shared_ptr<const Auswertung> Arbeitsmappe::umlage_stand() const {
    if (!umlage_stand_) umlage_stand_ = auswertung();
    return umlage_stand_;
}

// With keys, every sheet's shares depend on every other sheet (persons, vacancy, consumption):
// each monthly share and base costs again, from the one result.
void Arbeitsmappe::schluessel_rechnen() {
    for (int c = 0; c <= letzter_tab; ++c) {
        monatsanteil(c);
        mietkosten(c);
    }
}

// Within a batch, a write to an invoice amount settles it: its recalculation, put off, ran
// before this write, as it would have without the batch.
void Arbeitsmappe::vor_dem_schreiben(FeldId f) {
    if (f.name == Name::gesamtmieter) offen_betrag_[static_cast<std::size_t>(f.index)] = false;
}

Arbeitsmappe::Stapel::Stapel(Arbeitsmappe& mappe) : mappe_(mappe) {
    ++mappe_.stapeltiefe_;
}

Arbeitsmappe::Stapel::~Stapel() {
    if (mappe_.stapeltiefe_ == 1) mappe_.stapel_abschliessen();
    --mappe_.stapeltiefe_;
    if (mappe_.stapeltiefe_ == 0) mappe_.gesammelt_melden();
    if (mappe_.stapeltiefe_ == 0 && mappe_.schreibtiefe_ == 0) mappe_.abschliessen();
}

// The invoice amounts put off: each sheet's once, from its final figures. An amount is the last
// step of every chain and nothing is computed from it, so computing it at the end gives what its
// last recalculation in the batch gave.
void Arbeitsmappe::stapel_abschliessen() {
    for (int c = 0; c <= letzter_tab; ++c) {
        if (std::exchange(offen_betrag_[static_cast<std::size_t>(c)], false))
            schreiben({Name::gesamtmieter, c}, rechnungsbetrag(c));
    }
}

void Arbeitsmappe::gesammelt_melden() {
    std::vector<FeldId> felder = std::move(gesammelt_);
    gesammelt_.clear();
    gesammelt_markiert_.reset();
    for (const FeldId f : felder)
        melden(f);
}

// What a changed field makes stale of the sheets' results that the fan-out steps keep.
void Arbeitsmappe::stand_vergessen(FeldId f) {
    const auto i = static_cast<std::size_t>(f.index);
    switch (f.name) {
    case Name::daten:
        if (f.index == 0 || f.index == 15) anteil_stimmt_.fill(false);
        // The total written by `gesamtkosten` itself is the one it stands for.
        if (f.index == 15 && !summe_schreiben_) gesamt_stimmt_ = false;
        if (f.index >= 1 && f.index <= 27 && (f.index <= 11 || f.index >= 23)) {
            gesamt_stimmt_ = false;
            // Its place among the 16 additions: daten(1) to daten(11), then daten(23) to daten(27).
            const std::size_t stelle = static_cast<std::size_t>(f.index <= 11 ? f.index - 1 : f.index - 12);
            teilsummen_gueltig_ = std::min(teilsummen_gueltig_, stelle);
        }
        break;
    case Name::wf1:
    case Name::proz1:
    case Name::Anteil:
        anteil_stimmt_[i] = false;
        break;
    case Name::voraus:
    case Name::monateneb:
    case Name::WUges:
        wu_stimmt_[i] = false;
        break;
    case Name::MVheiz:
    case Name::monateheiz:
    case Name::vorheizges:
        heiz_stimmt_[i] = false;
        break;
    default:
        break;
    }
}

std::shared_ptr<const Auswertung> Arbeitsmappe::auswertung() const {
    if (!auswertung_) {
        // Built in place: a settlement is some thousand texts, and moving them costs as much as
        // reading them.
        auto neu = std::make_shared<Auswertung>();
        modell_lesen(*this, neu->modell);
        neu->ergebnis = berechnen(neu->modell);
        auswertung_ = std::move(neu);
    }
    return auswertung_;
}

void Arbeitsmappe::tab_klick() {
    flaechenanteil(0);
    vorauszahlung_wu();
}

std::string Arbeitsmappe::tab_titel(int i) const {
    if (tab_benannt_.at(static_cast<std::size_t>(i))) return blatt(Name::mieter1, i);
    return "Tab " + std::to_string(i);
}

// The running total is rounded after each of the 16 additions.
void Arbeitsmappe::gesamtkosten() {
    // The running totals before the first changed line are still those of the last run.
    static constexpr std::array<int, 16> reihe = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 23, 24, 25, 26, 27};
    std::string summe = teilsummen_gueltig_ > 0 ? teilsummen_[teilsummen_gueltig_ - 1] : std::string("0");
    for (std::size_t k = teilsummen_gueltig_; k < reihe.size(); ++k) {
        summe = addieren(summe, daten_[static_cast<std::size_t>(reihe[k])]);
        teilsummen_[k] = summe;
    }
    teilsummen_gueltig_ = reihe.size();
    gesamt_stimmt_ = true;
    summe_schreiben_ = true;
    schreiben(daten(15), summe);
    summe_schreiben_ = false;
}

std::string Arbeitsmappe::flaechenprozent(int i) const {
    return bk::flaechenprozent(daten_[0], blatt(Name::wf1, i));
}

void Arbeitsmappe::flaechenanteil(int i) {
    schreiben({Name::proz1, i}, flaechenprozent(i));
    monatsanteil(i);
    anteil_stimmt_[static_cast<std::size_t>(i)] = true;
}

// The monthly share rounds ties to even, unlike the two-decimal texts.
void Arbeitsmappe::monatsanteil(int i) {
    if (umgelegt()) {
        const auto stand = umlage_stand();
        const auto& umlage = stand->ergebnis.blaetter[static_cast<std::size_t>(i)].umlage;
        if (umlage) {
            schreiben({Name::Anteil, i}, umlage->anteil);
            return;
        }
    }
    schreiben({Name::Anteil, i}, bk::monatsanteil(daten_[15], blatt(Name::proz1, i)));
}

void Arbeitsmappe::mietkosten(int i) {
    schreiben({Name::Text1, i}, grundkosten(i));
}

std::string Arbeitsmappe::grundkosten(int i) const {
    if (umgelegt()) {
        const auto stand = umlage_stand();
        const auto& umlage = stand->ergebnis.blaetter.at(static_cast<std::size_t>(i)).umlage;
        if (umlage) return umlage->grundkosten;
    }
    return grundkosten_aus_anteil(i);
}

std::string Arbeitsmappe::grundkosten_aus_anteil(int i) const {
    const std::string a = multiplizieren(blatt(Name::Anteil, i), blatt(Name::monateM, i));
    const std::string b = multiplizieren(blatt(Name::frei, i), blatt(Name::monateM, i));
    return addieren(a, b);
}

// The cold and warm products are carried unrounded and rounded once in their sum;
// a consumption or price that is not above zero drops its part.
void Arbeitsmappe::wasserkosten(int i) {
    if (zaehlerfehler_[static_cast<std::size_t>(i)]) {
        schreiben({Name::wasserges, i}, "");
        return;
    }
    const auto teil = [](const std::string& menge, const std::string& preis) -> std::string {
        const double m = zahlwert(menge);
        const double p = zahlwert(preis);
        return m > 0 && p > 0 ? kurzform(m * p) : std::string();
    };
    const std::string kalt = teil(blatt(Name::kalt, i), daten_[12]);
    const std::string warm = teil(blatt(Name::warm, i), daten_[13]);
    schreiben({Name::wasserges, i}, addieren(kalt, warm));
}

void Arbeitsmappe::uhrenmiete(int i) {
    const std::string k = multiplizieren(blatt(Name::uhrenkalt, i), blatt(Name::uhrpreisk, i));
    const std::string w = multiplizieren(blatt(Name::uhrenwarm, i), blatt(Name::uhrpreisw, i));
    const std::string m = addieren(k, w);
    schreiben({Name::uhrengesamt, i}, multiplizieren(blatt(Name::monateM, i), m));
}

void Arbeitsmappe::wassersumme(int i) {
    schreiben({Name::wasserrech, i}, wasserrechnung(i));
}

std::string Arbeitsmappe::wasserrechnung(int i) const {
    if (zaehlerfehler_.at(static_cast<std::size_t>(i))) return {};
    return addieren(blatt(Name::wasserges, i), blatt(Name::uhrengesamt, i));
}

// Every sheet's total, but a total that already is its product is not computed again.
void Arbeitsmappe::vorauszahlung_wu() {
    for (int c = 0; c <= letzter_tab; ++c) {
        auto& stimmt = wu_stimmt_[static_cast<std::size_t>(c)];
        if (stimmt) continue;
        schreiben({Name::WUges, c}, multiplizieren(blatt(Name::voraus, c), blatt(Name::monateneb, c)));
        stimmt = true;
    }
}

void Arbeitsmappe::vorauszahlung_heizung() {
    for (int c = 0; c <= letzter_tab; ++c) {
        auto& stimmt = heiz_stimmt_[static_cast<std::size_t>(c)];
        if (stimmt) continue;
        schreiben({Name::vorheizges, c}, multiplizieren(blatt(Name::MVheiz, c), blatt(Name::monateheiz, c)));
        stimmt = true;
    }
}

// A sheet with a move-in or move-out date has its months from the days it is let.
void Arbeitsmappe::mietzeit_rechnen(int i) {
    // A sheet without dates has typed months: nothing to compute, and no result to make for it.
    if (!monate_berechnet(*this, i)) return;
    const Mietzeitangabe a = mietzeit(*this, i);
    // A date in error (outside the period, before the move-in) gives no months: they stay as they
    // were until the dates can be read, on typing as on loading.
    if (a.zeit && a.fehler.empty())
        schreiben({Name::monateM, i}, monate_text(a.zeit->miete.tage(), a.zeit->zeitraum.tage()));
}

// While the program splits the heating costs, every sheet's heating bill is its share; a sheet
// without a flat, or a flat without a tenant, has none. Figures that cannot be split leave the
// bills as they were.
void Arbeitsmappe::heizung_rechnen() {
    if (!heizung_verteilt(*this)) return;
    // Kept while the bills are written, which starts the next result.
    const auto stand = auswertung();
    const auto& split = stand->ergebnis.heizung.ergebnis;
    if (!split.wert) return;
    const auto& blaetter = split.wert->blaetter;
    for (int c = 0; c <= letzter_tab; ++c) {
        const auto& anteil = blaetter[static_cast<std::size_t>(c)];
        schreiben({Name::heizrech, c}, anteil && !anteil->leerstand ? anteil->betrag : std::string());
    }
}

// Each step is a rounding point, in this order.
std::string Arbeitsmappe::rechnungsbetrag(int i) const {
    if (i < 0 || i > letzter_tab) throw std::out_of_range("Blatt gibt es nicht: " + std::to_string(i));
    if (zaehlerfehler_[static_cast<std::size_t>(i)]) return {};
    return rechnungsposten({blatt(Name::Text1, i), blatt(Name::wasserrech, i), blatt(Name::sonstM, i),
                            blatt(Name::heizrech, i), blatt(Name::WUges, i), blatt(Name::vorheizges, i)})
        .betrag.text;
}

} // namespace bk
