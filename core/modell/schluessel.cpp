// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "modell/schluessel.hpp"

#include "modell/feldtabelle.hpp"
#include "modell/heizung.hpp"
#include "text/textregeln.hpp"

#include <algorithm>
#include <charconv>
#include <map>
#include <numeric>

namespace bk {
namespace {

// Products of a cent amount and a weight need more than 64 bits.
__extension__ typedef __int128 gross_t;

// Serves both directions: `schluessel_text` prints from it and `schluessel_lesen` compares with
// it, so a renamed key changes what is printed and what is accepted together.
constexpr std::array<std::pair<Schluessel, std::string_view>, 6> namen = {{
    {Schluessel::wohnflaeche, "Wohnfläche"},
    {Schluessel::personen, "Personen"},
    {Schluessel::wohneinheiten, "Wohneinheiten"},
    {Schluessel::verbrauch, "Verbrauch"},
    {Schluessel::direkt, "Direkt"},
    {Schluessel::fester_anteil, "Fester Anteil"},
}};

// ASCII letters in lower case; "Ä" and the other umlauts stay as they are.
std::string klein(std::string_view text) {
    std::string t(text);
    for (char& c : t) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return t;
}

// Turns a day count into a `Betrag`, so that days, persons and shares multiply in the same
// fixed-point arithmetic.
Betrag tage(long n) {
    return Betrag::ganz(n);
}

// Days of [von, bis] that lie within [a, b].
long tage_in(long von, long bis, long a, long b) {
    return std::max(0L, std::min(bis, b) - std::max(von, a) + 1);
}

// A sheet's tenancy within the period, twelve times over: 12 × its days for a sheet with dates,
// its months × the period's days for one with months only. Twelve times, so that both are exact.
struct Mietanteil {
    // With a period of 365 days the whole period is 12 × 365 = 4380, 214 days are 2568 and 7
    // months are 7 × 365 = 2555. Seven twelfths of 365 days would be 212.9166… and could not be
    // held exactly.
    Betrag zwoelffach;
    std::string zeit; // "214 von 365 Tagen", "7 von 12 Monaten"; empty for the whole period
    // The sheet has dates, but no tenancy could be derived from them. `gewichten` then refuses the
    // keys that depend on the tenancy.
    bool fehlerhaft = false;
};

// What the cost lines have in common, worked out once per settlement and then read by `gewichten`
// for each line. It holds references, so the settlement and the times must outlive it.
struct Lage {
    const Abrechnung& a;
    const std::array<Mietzeitangabe, anzahl_blaetter>& zeiten;
    long periode = 365;
    std::optional<Zeitraum> zeitraum;
    std::array<Mietanteil, anzahl_blaetter> miete;
    std::array<bool, anzahl_blaetter> vermietet{};
    // The flats: sheets with one `Bez` share a flat; each flat's sheets in sheet order.
    std::vector<std::vector<int>> wohnungen;
};

Lage lage_bestimmen(const Abrechnung& a, const std::array<Mietzeitangabe, anzahl_blaetter>& zeiten) {
    Lage l{a, zeiten, 365, a.haus.zeitraum, {}, {}, {}};
    if (l.zeitraum) l.periode = l.zeitraum->tage();
    std::map<std::string, std::size_t> nach_bez;
    for (const Mietverhaeltnis& m : a.blaetter) {
        const auto k = static_cast<std::size_t>(m.blatt);
        const Mietzeitangabe& z = zeiten[k];
        l.vermietet[k] = vermietet(m, z);
        Mietanteil& t = l.miete[k];
        if (z.datiert && !z.zeit) {
            t.fehlerhaft = true;
        } else if (z.datiert) {
            const long n = z.zeit->miete.tage();
            t.zwoelffach = Betrag::ganz(12) * tage(n);
            if (n != z.zeit->zeitraum.tage())
                t.zeit = std::to_string(n) + " von " + std::to_string(z.zeit->zeitraum.tage()) + " Tagen";
        } else if (l.vermietet[k]) {
            // Limited to 0 to 12, so that a sheet with months cannot weigh more than the whole
            // period.
            const Betrag monate = std::clamp(m.monate.oder_null(), Betrag(), Betrag::ganz(12));
            t.zwoelffach = monate * tage(l.periode);
            if (monate != Betrag::ganz(12)) t.zeit = monate.kurz() + " von 12 Monaten";
        }
        // Decides which sheets stand for a flat at all. A blank sheet let through would look like
        // a flat empty for the whole period and put costs on the landlord. A fixed share in any
        // one cost line is enough to count.
        bool zur_wohnung = hat_wohnung(m) || l.vermietet[k];
        for (const Kostenzeile& zeile : a.haus.kosten)
            zur_wohnung = zur_wohnung || !zeile.festanteil[k].leer();
        if (!zur_wohnung) continue;
        // Without a `Bez` there is nothing to join sheets by, so each such sheet is a flat of its
        // own.
        if (m.wohnung.empty()) {
            l.wohnungen.push_back({m.blatt});
            continue;
        }
        // The index is taken before the new flat is appended, so it points at the entry added
        // next. A later sheet with the same `Bez` finds that index and joins: sheets 1 and 4
        // become {1, 4}.
        const auto [platz, neu] = nach_bez.try_emplace(m.wohnung, l.wohnungen.size());
        if (neu) l.wohnungen.emplace_back();
        l.wohnungen[platz->second].push_back(m.blatt);
    }
    return l;
}

// The days of a flat no tenancy covers, twelve times over.
Betrag leer_zwoelffach(const Lage& l, const std::vector<int>& wohnung) {
    Betrag belegt;
    for (const int k : wohnung)
        belegt += l.miete[static_cast<std::size_t>(k)].zwoelffach;
    // A flat let for 214 of 365 days leaves 4380 − 2568 = 1812, that is 151 days. Tenancies that
    // overlap can add up to more than the period; the lower limit of 0 keeps the landlord's weight
    // from turning negative.
    return std::max(Betrag(), Betrag::ganz(12) * tage(l.periode) - belegt);
}

std::string blattliste(const Abrechnung& a, const std::vector<int>& blaetter) {
    std::string t;
    for (const int k : blaetter) {
        if (!t.empty()) t += ", ";
        t += "„" + blattname(a.blaetter[static_cast<std::size_t>(k)]) + "“";
    }
    return t;
}

// Person-days × 12 of a sheet: its persons over its tenancy, the change of their number counted
// from its day on.
struct Personen {
    Betrag zwoelffach;
    std::string fehler;
};

// What is wrong with a number of persons, or the empty text: a negative or a fractional person
// would shift costs between the tenants.
std::string personenzahl_fehler(const Zahlfeld& p, FeldId f) {
    std::string fehler = anzahlfehler(f, p.text);
    if (!fehler.empty()) fehler.pop_back(); // the line's message ends with its own full stop
    return fehler;
}

// Expects a sheet whose tenancy is not marked faulty, which `gewichten` checks first; a dated
// sheet without a tenancy would otherwise be counted by its months.
Personen personen(const Lage& l, const Mietverhaeltnis& m) {
    const auto k = static_cast<std::size_t>(m.blatt);
    if (std::string f = personenzahl_fehler(m.personen, {Name::personen, m.blatt}); !f.empty())
        return {{}, f};
    const Betrag p1 = m.personen.oder_null();
    const Betrag p2 = m.personen_neu.oder_null();
    std::optional<Datum> ab;
    // The date alone switches the change on: with a date the new number is required, without one
    // it is ignored.
    if (!ohne_rand(m.personen_ab).empty()) {
        ab = datum_lesen(m.personen_ab);
        if (!ab) return {{}, "„" + m.personen_ab + "“ ist kein Datum (Personen ändern sich ab)"};
        if (m.personen_neu.leer()) return {{}, "es fehlt die Zahl der Personen ab " + m.personen_ab};
        if (std::string f = personenzahl_fehler(m.personen_neu, {Name::personen_neu, m.blatt}); !f.empty())
            return {{}, f};
    }
    const Mietzeitangabe& z = l.zeiten[k];
    if (z.datiert && z.zeit) {
        const long von = tagnummer(z.zeit->miete.von), bis = tagnummer(z.zeit->miete.bis);
        if (!ab) return {Betrag::ganz(12) * p1 * tage(bis - von + 1), {}};
        const long c = tagnummer(*ab);
        // Two persons over all of 2025 and three from 01.07. give 2 × 181 + 3 × 184 = 914
        // person-days, stored as 10 968. A change before the tenancy leaves the first part at 0
        // days, one after it the second part, so either number can apply throughout.
        return {Betrag::ganz(12) *
                    (p1 * tage(tage_in(von, bis, von, c - 1)) + p2 * tage(tage_in(von, bis, c, bis))),
                {}};
    }
    // Months only: the persons over the period, scaled to the months.
    const Betrag monate = std::clamp(m.monate.oder_null(), Betrag(), Betrag::ganz(12));
    if (!ab || !l.zeitraum) return {monate * p1 * tage(l.periode), {}};
    const long von = tagnummer(l.zeitraum->von), bis = tagnummer(l.zeitraum->bis);
    const long c = tagnummer(*ab);
    // The months stand in for the factor 12: with the 914 person-days of a full year, 6 months
    // give 6 × 914 = 5484, which is 457 person-days twelve times over.
    return {monate * (p1 * tage(tage_in(von, bis, von, c - 1)) + p2 * tage(tage_in(von, bis, c, bis))), {}};
}

// Brings a twelvefold figure back to plain days for display. The weights keep the twelvefold
// value, so rounding in this division does not affect the split.
Betrag zwoelftel(Betrag b) {
    return *Betrag::anteil(b, Betrag::ganz(1), Betrag::ganz(12));
}

// Fills the line's figures and weights for its key; the landlord's weight comes last. Returns the
// error that keeps the line from being split, or the empty text.
std::string gewichten(const Lage& l, Schluesselzeile& s, std::vector<Betrag>& gewichte) {
    const Abrechnung& a = l.a;
    const Kostenzeile& zeile = a.haus.kosten[static_cast<std::size_t>(s.zeile)];
    // One slot per sheet, the landlord's behind them. `vermieter` refers into this vector, so it
    // must not be resized afterwards.
    gewichte.assign(anzahl_blaetter + 1, Betrag());
    Betrag& vermieter = gewichte[anzahl_blaetter];
    // Sets the printed figure and the weight together, as they may differ in scale. The amount
    // stays 0 until `schluessel_verteilen` knows all weights.
    const auto teil = [&](int k, Betrag figur, std::string zeit, Betrag gewicht) {
        s.blaetter[static_cast<std::size_t>(k)] = Schluesselteil{figur, std::move(zeit), Betrag()};
        gewichte[static_cast<std::size_t>(k)] = gewicht;
    };
    std::vector<int> fehlerhaft;
    for (const Mietverhaeltnis& m : a.blaetter) {
        if (l.miete[static_cast<std::size_t>(m.blatt)].fehlerhaft) fehlerhaft.push_back(m.blatt);
    }
    // Consumption and direct allocation don't use the length of a tenancy, so faulty dates don't
    // stop those lines.
    const bool braucht_mietzeit = s.schluessel == Schluessel::personen ||
                                  s.schluessel == Schluessel::wohneinheiten ||
                                  s.schluessel == Schluessel::fester_anteil;
    if (braucht_mietzeit && !fehlerhaft.empty())
        return "die Mietzeit von " + blattliste(a, fehlerhaft) + " ist fehlerhaft";

    switch (s.schluessel) {
    // `schluessel_verteilen` skips lines with this key before calling, so there is nothing to
    // weigh.
    case Schluessel::wohnflaeche:
        break;
    case Schluessel::personen: {
        // Sheets without a number are collected first, so that one message names them all.
        std::vector<int> ohne;
        for (const Mietverhaeltnis& m : a.blaetter) {
            const auto k = static_cast<std::size_t>(m.blatt);
            if (!l.vermietet[k]) continue;
            if (m.personen.leer()) {
                ohne.push_back(m.blatt);
                continue;
            }
            const Personen p = personen(l, m);
            if (!p.fehler.empty()) return "„" + blattname(m) + "“: " + p.fehler;
            teil(m.blatt, zwoelftel(p.zwoelffach), l.miete[k].zeit, p.zwoelffach);
        }
        if (!ohne.empty()) return "für " + blattliste(a, ohne) + " fehlt die Zahl der Personen";
        // A flat without a tenant counts one person for its empty days: the landlord's.
        for (const auto& wohnung : l.wohnungen) {
            // With two persons for 214 days and the flat empty for 151, the tenant has 428
            // person-days and the landlord 151 of 579.
            const Betrag leer = leer_zwoelffach(l, wohnung);
            vermieter += leer;
            // Still a weight at this point; `schluessel_verteilen` turns it into euros once the
            // total is known.
            s.leer[static_cast<std::size_t>(wohnung.front())] += leer;
        }
        break;
    }
    case Schluessel::wohneinheiten:
        // Each day of a flat counts once, either for a tenant or for the landlord. Where tenancies
        // don't overlap, each flat therefore weighs the same 12 × period, however often its
        // tenants changed.
        for (const auto& wohnung : l.wohnungen) {
            for (const int k : wohnung) {
                const Mietanteil& t = l.miete[static_cast<std::size_t>(k)];
                if (l.vermietet[static_cast<std::size_t>(k)])
                    teil(k, zwoelftel(t.zwoelffach), t.zeit, t.zwoelffach);
            }
            const Betrag leer = leer_zwoelffach(l, wohnung);
            vermieter += leer;
            s.leer[static_cast<std::size_t>(wohnung.front())] += leer;
        }
        break;
    case Schluessel::verbrauch: {
        Betrag summe;
        for (const Mietverhaeltnis& m : a.blaetter) {
            const Zahlfeld& v = zeile.verbrauch[static_cast<std::size_t>(m.blatt)];
            // A blank reading is no error: the sheet gets no share. Only when the readings add up
            // to 0 is there nothing to split by.
            if (v.leer()) continue;
            if (!v.wert || *v.wert < Betrag())
                return "„" + v.text + "“ ist kein Verbrauch (" + blattname(m) + ")";
            teil(m.blatt, *v.wert, {}, *v.wert);
            summe += *v.wert;
        }
        if (summe == Betrag()) return "es fehlen die Verbrauchswerte der Wohnungen";
        const Zahlfeld& g = zeile.verbrauch_gesamt;
        if (!g.leer() && (!g.wert || *g.wert <= Betrag()))
            return "„" + g.text + "“ ist kein Verbrauch (ganzes Haus)";
        // Without a reading for the whole house the flats' sum is the total and the landlord bears
        // nothing. With flats at 80 and 100 and a house total of 200, the landlord's weight is 20.
        const Betrag haus = zeile.verbrauch_gesamt.leer() ? summe : zeile.verbrauch_gesamt.oder_null();
        // Has to be refused, as the difference below would give the landlord a negative weight.
        if (haus < summe) {
            return "die Wohnungen verbrauchten zusammen " + summe.kurz() + ", mehr als das ganze Haus (" +
                   haus.kurz() + ")";
        }
        vermieter = haus - summe;
        break;
    }
    case Schluessel::direkt: {
        const std::string_view t = ohne_rand(zeile.direkt);
        if (t.empty()) return "es fehlt das Blatt, das die Kosten trägt";
        const auto k = direktes_blatt(t);
        if (!k) return "„" + std::string(t) + "“ ist kein Blatt (0 bis 15)";
        // A sheet without a tenant would bear the costs for no one.
        if (!l.vermietet[static_cast<std::size_t>(*k)]) {
            return "auf „" + blattname(a.blaetter[static_cast<std::size_t>(*k)]) +
                   "“ wohnt kein Mieter, der die Kosten trägt";
        }
        // The only weight in the line, so the whole amount falls on this sheet and none on the
        // landlord.
        teil(*k, Betrag::ganz(1), {}, Betrag::ganz(1));
        break;
    }
    case Schluessel::fester_anteil: {
        const Zahlfeld& g = zeile.festanteil_gesamt;
        if (!g.leer() && (!g.wert || *g.wert <= Betrag()))
            return "„" + g.text + "“ ist kein Anteil (Summe der festen Anteile)";
        // An empty total means shares in thousandths.
        const Betrag ganzes =
            zeile.festanteil_gesamt.leer() ? Betrag::ganz(1000) : zeile.festanteil_gesamt.oder_null();
        Betrag summe;
        for (const auto& wohnung : l.wohnungen) {
            // The flat's share, as its sheets state it (the largest, should they differ).
            Betrag anteil;
            for (const int k : wohnung) {
                const Zahlfeld& f = zeile.festanteil[static_cast<std::size_t>(k)];
                if (!f.leer() && (!f.wert || *f.wert < Betrag()))
                    return "„" + f.text + "“ ist kein Anteil (" +
                           blattname(a.blaetter[static_cast<std::size_t>(k)]) + ")";
                anteil = std::max(anteil, f.oder_null());
            }
            // Added once per flat, not per sheet, so successive tenants of one flat don't double
            // its share.
            summe += anteil;
            for (const int k : wohnung) {
                const Mietanteil& t = l.miete[static_cast<std::size_t>(k)];
                // The share is weighted by time: for a share of 250, tenants with 214 and 151 days
                // weigh 250 × 2568 = 642 000 and 250 × 1812 = 453 000, together 250 × 4380.
                if (l.vermietet[static_cast<std::size_t>(k)]) teil(k, anteil, t.zeit, anteil * t.zwoelffach);
            }
            const Betrag leer = anteil * leer_zwoelffach(l, wohnung);
            vermieter += leer;
            s.leer[static_cast<std::size_t>(wohnung.front())] += leer;
        }
        // Compared exactly, without tolerance: shares such as 333,3 three times give 999,9 and are
        // refused against 1000.
        if (summe != ganzes) return "die festen Anteile ergeben " + summe.kurz() + " statt " + ganzes.kurz();
        s.figur_gesamt = ganzes;
        s.vermieter.figur = ganzes - summe;
        // Returns before the common end, which would report the time-weighted total instead of the
        // shares.
        return {};
    }
    }
    Betrag gesamt;
    for (const Betrag g : gewichte)
        gesamt += g;
    // With a total of 0 the split would return only zeros and the line's amount would vanish, so
    // this is reported as an error.
    if (gesamt == Betrag() && s.schluessel == Schluessel::personen) return "in keiner Wohnung leben Personen";
    if (gesamt == Betrag()) return "keine Wohnung nimmt teil";
    const bool zwoelffach = s.schluessel == Schluessel::personen || s.schluessel == Schluessel::wohneinheiten;
    s.figur_gesamt = zwoelffach ? zwoelftel(gesamt) : gesamt;
    s.vermieter.figur = zwoelffach ? zwoelftel(vermieter) : vermieter;
    return {};
}

} // namespace

std::string zeilenname(const Kostenzeile& z, int zeile) {
    if (!ohne_rand(z.bezeichnung).empty()) return std::string(ohne_rand(z.bezeichnung));
    return "Kostenzeile " + std::to_string(zeile + 1);
}

std::optional<int> direktes_blatt(std::string_view text) {
    const std::string_view t = ohne_rand(text);
    int k = -1;
    const auto [rest, fehler] = std::from_chars(t.data(), t.data() + t.size(), k);
    // The number must use up the whole text: "3a" stops early, "-1" is out of range, and a number
    // too large for an int comes back as an error.
    if (t.empty() || fehler != std::errc{} || rest != t.data() + t.size() || k < 0 || k > letzter_tab)
        return std::nullopt;
    return k;
}

std::string_view schluessel_text(Schluessel s) {
    for (const auto& [schluessel, name] : namen) {
        if (schluessel == s) return name;
    }
    return "Wohnfläche";
}

std::optional<Schluessel> schluessel_lesen(std::string_view text) {
    const std::string t = klein(ohne_rand(text));
    // The forms without an umlaut or a blank cannot come out of the table, so they are matched
    // here; "personen" is simply the table's name in lower case.
    if (t.empty() || t == "wohnflaeche") return Schluessel::wohnflaeche;
    if (t == "festanteil") return Schluessel::fester_anteil;
    for (const auto& [schluessel, name] : namen) {
        if (klein(name) == t) return schluessel;
    }
    return std::nullopt;
}

std::string_view schluessel_einheit(Schluessel s) {
    switch (s) {
    case Schluessel::wohnflaeche:
        return "m²";
    case Schluessel::personen:
        return "Personentage";
    case Schluessel::wohneinheiten:
        return "Wohnungstage";
    case Schluessel::verbrauch:
        return "Verbrauch";
    case Schluessel::direkt:
        return "direkt";
    case Schluessel::fester_anteil:
        return "Anteile";
    }
    return "";
}

bool hat_schluessel(const Haus& h) {
    // `schluessel` is optional, and an empty optional differs from any value. An unreadable key
    // therefore counts too, and `schluessel_verteilen` gets to report it.
    return std::any_of(h.kosten.begin(), h.kosten.end(),
                       [](const Kostenzeile& z) { return z.schluessel != Schluessel::wohnflaeche; });
}

// Expects weights that are not negative. 10,00 € over three equal weights: 1000 cents give 333
// each with equal remainders, and the cent left over goes to the first, so 3,34, 3,33 and 3,33.
std::vector<Betrag> nach_groessten_resten(Betrag betrag, const std::vector<Betrag>& gewichte) {
    std::vector<Betrag> teile(gewichte.size());
    gross_t summe = 0;
    for (const Betrag g : gewichte)
        summe += g.millionstel();
    if (summe <= 0) return teile;
    // Splits the magnitude and turns the signs at the end, so a credit of -10,00 € gives the
    // mirror image: -3,34, -3,33 and -3,33.
    const bool negativ = betrag < Betrag();
    const std::int64_t cent = negativ ? -betrag.cent() : betrag.cent();
    std::vector<gross_t> reste(gewichte.size());
    std::int64_t verteilt = 0;
    for (std::size_t i = 0; i < gewichte.size(); ++i) {
        const gross_t z = static_cast<gross_t>(cent) * gewichte[i].millionstel();
        const auto ganz = static_cast<std::int64_t>(z / summe);
        reste[i] = z % summe;
        teile[i] = Betrag::aus_cent(ganz);
        verteilt += ganz;
    }
    std::vector<std::size_t> reihe(gewichte.size());
    std::iota(reihe.begin(), reihe.end(), std::size_t{0});
    // The sort must be stable, as that is what gives ties to the earlier weight.
    std::stable_sort(reihe.begin(), reihe.end(),
                     [&](std::size_t x, std::size_t y) { return reste[x] > reste[y]; });
    // The remainders add up to the cents left over times `summe`, and each is smaller than
    // `summe`. So there are fewer cents left than non-zero remainders: one pass is enough, and a
    // weight of 0 gets no cent.
    for (std::size_t n = 0; verteilt < cent && n < reihe.size(); ++n, ++verteilt)
        teile[reihe[n]] += Betrag::aus_cent(1);
    if (negativ) {
        for (Betrag& t : teile)
            t = -t;
    }
    return teile;
}

std::vector<Schluesselzeile> schluessel_verteilen(const Abrechnung& a,
                                                  const std::array<Mietzeitangabe, anzahl_blaetter>& zeiten) {
    std::vector<Schluesselzeile> zeilen;
    if (!hat_schluessel(a.haus)) return zeilen;
    const Lage l = lage_bestimmen(a, zeiten);
    for (std::size_t z = 0; z < a.haus.kosten.size(); ++z) {
        const Kostenzeile& zeile = a.haus.kosten[z];
        if (zeile.schluessel == Schluessel::wohnflaeche) continue;
        Schluesselzeile s;
        s.zeile = static_cast<int>(z);
        // Rounded before the split, so that the shares and the line's stated amount agree to the
        // cent.
        s.betrag = zeile.betrag.oder_null().gerundet(2);
        const std::string name = zeilenname(zeile, s.zeile);
        // Comes before the test for an empty amount, so an unreadable key is reported even on a
        // line without one.
        if (!zeile.schluessel) {
            s.fehler = name + ": „" + zeile.schluessel_text +
                       "“ ist kein Umlageschlüssel (Wohnfläche, Personen, Wohneinheiten, Verbrauch, Direkt, "
                       "Fester Anteil)";
            zeilen.push_back(std::move(s));
            continue;
        }
        s.schluessel = *zeile.schluessel;
        // Drops a line whose amount is blank, while a typed 0 stays in the result.
        if (s.betrag == Betrag() && zeile.betrag.leer()) continue;
        std::vector<Betrag> gewichte;
        std::string fehler;
        // An overflow is caught per line and becomes that line's error, so the other lines are
        // still split.
        try {
            fehler = gewichten(l, s, gewichte);
        } catch (const Betragsueberlauf&) {
            fehler = "die Zahlen des Schlüssels sind zu groß zum Rechnen";
        }
        if (!fehler.empty()) {
            s.fehler = name + " (" + std::string(schluessel_text(s.schluessel)) + "): " + fehler + ".";
            // `gewichten` may have filled some sheets before it met the error; clearing them keeps
            // half-finished figures out of the result.
            s.blaetter = {};
            s.vermieter = {};
            s.leer = {};
            zeilen.push_back(std::move(s));
            continue;
        }
        // The landlord takes part in the rounding like a sheet, and as the last weight loses ties
        // against the tenants.
        const std::vector<Betrag> teile = nach_groessten_resten(s.betrag, gewichte);
        for (std::size_t k = 0; k < anzahl_blaetter; ++k) {
            if (s.blaetter[k]) s.blaetter[k]->betrag = teile[k];
        }
        // The weights of the flats' empty days become their part of the line.
        Betrag gesamt;
        for (const Betrag g : gewichte)
            gesamt += g;
        for (Betrag& leer : s.leer)
            leer = leer == Betrag() ? Betrag() : Betrag::anteil(s.betrag, leer, gesamt).value_or(Betrag());
        s.vermieter.betrag = teile[anzahl_blaetter];
        zeilen.push_back(std::move(s));
    }
    return zeilen;
}

} // namespace bk
