// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "modell/zeiten.hpp"

#include "zahlen/dezimal.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace bk {

// Works out which days or months each tenancy covers, and from that the overlaps and the vacancy
// of each flat. mietzeit turns one sheet's dates into a span or an error; such results are handed
// on as an array indexed by sheet number. ueberschneidungen and leerstand group the sheets by
// wohnung, collect the tenancies sorted by start, and look for shared or uncovered days;
// leerstand_text prints the vacancy. Both searches depend on that sorting and on end days counting
// as rented.
bool hat_wohnung(const Mietverhaeltnis& m) {
    return !m.flaeche.text.empty() || !m.einheiten.text.empty();
}

// Tests only that text is present: an unreadable date still makes the sheet a dated one, and
// mietzeit then reports it.
bool monate_berechnet(const Mietverhaeltnis& m) {
    return !m.einzug.empty() || !m.auszug.empty();
}

Mietzeitangabe mietzeit(const Haus& haus, const Mietverhaeltnis& m) {
    Mietzeitangabe a;
    a.datiert = monate_berechnet(m);
    if (!a.datiert) return a;
    const FeldId ein{Name::einzug, m.blatt};
    const FeldId aus{Name::auszug, m.blatt};
    // Stores the error in a and returns a copy. The datum lambda ignores the copy and signals
    // failure with nullopt, after which a is returned with the error in it.
    const auto fehler = [&](std::string text, std::vector<FeldId> felder) {
        a.fehler = std::move(text);
        a.fehlerfelder = std::move(felder);
        return a;
    };
    std::vector<FeldId> gesetzt;
    // Only date fields that hold text are marked in an error.
    if (!m.einzug.empty()) gesetzt.push_back(ein);
    if (!m.auszug.empty()) gesetzt.push_back(aus);
    const auto& zeitraum = haus.zeitraum;
    if (!zeitraum) {
        gesetzt.push_back(daten(16));
        return fehler("Der Zeitraum ist nicht lesbar; er muss „TT.MM.JJJJ - TT.MM.JJJJ“ lauten.", gesetzt);
    }
    const auto datum = [&](const std::string& text, FeldId f, Datum leer) -> std::optional<Datum> {
        // A missing date falls back to its end of the period: in the year 2025, a move-in on
        // 01.06.2025 alone gives a tenancy up to 31.12.2025, 214 days.
        if (text.empty()) return leer;
        const std::string name = f.name == Name::einzug ? "Einzug" : "Auszug";
        const auto d = datum_lesen(text);
        if (!d) {
            fehler(name + " „" + text + "“ ist kein Datum; bitte TT.MM.JJJJ.", {f});
        } else if (*d < zeitraum->von || *d > zeitraum->bis) {
            fehler(name + " " + datum_text(*d) + " liegt nicht im Zeitraum " + zeitraum_text(*zeitraum) + ".",
                   {f});
            return std::nullopt;
        }
        return d;
    };
    const auto von = datum(m.einzug, ein, zeitraum->von);
    if (!von) return a;
    const auto bis = datum(m.auszug, aus, zeitraum->bis);
    if (!bis) return a;
    // Reached only with both dates typed, since a missing one equals a bound of the period and the
    // other lies within it. Equal dates pass and rent one day.
    if (*bis < *von) return fehler("Der Auszug liegt vor dem Einzug.", gesetzt);
    a.zeit = Mietzeit{*zeitraum, {*von, *bis}};
    return a;
}

// The result is also empty for months that are missing, 0 or negative. leerstand reads empty as
// 12, which works because vermietet has already kept such sheets out of its list.
std::string monate_ohne_datum(const Mietverhaeltnis& m) {
    if (monate_berechnet(m)) return {};
    const double mm = zahlwert(m.monate.text);
    return mm > 0 && mm < 12 ? kurzform(mm) : std::string();
}

Betrag ganze_mietmonate(const Mietverhaeltnis& m) {
    return m.monate.oder_null().gerundet(0);
}

std::string monate_text(long tage, long zeitraum_tage) {
    // In whole millionths, so the sixth decimal is rounded exactly.
    const std::int64_t zaehler = std::int64_t{12} * tage * 1000000;
    // Adds half the divisor before the integer division; both sides are doubled so that half of an
    // odd day count is not lost. For 214 of 365 days, (2 × 2568000000 + 365) / 730 gives 7035616.
    // zeitraum_tage must be above 0.
    const std::int64_t millionstel = (2 * zaehler + zeitraum_tage) / (2 * std::int64_t{zeitraum_tage});
    std::string nachkomma = std::to_string(millionstel % 1000000);
    // Restores leading zeros that to_string drops: the remainder 35616 becomes "035616", otherwise
    // 7,035616 would read 7,35616.
    nachkomma.insert(0, 6 - nachkomma.size(), '0');
    return std::to_string(millionstel / 1000000) + "," + nachkomma;
}

namespace {

using Zeiten = std::array<Mietzeitangabe, anzahl_blaetter>;

// The tenancies of the flat of sheet `erstes` (the sheets from it on with its `Bez`), in the
// order of their start, or the error of a sheet's dates. A sheet with dates rents its days,
// one with a tenant name and no dates the whole period; a sheet with neither is no tenancy.
struct Mieten {
    std::vector<Miete> mieten;
    std::string fehler;
};

Mieten mieten_der_wohnung(const Abrechnung& a, const Zeiten& zeiten, int erstes, const Zeitraum& zeitraum) {
    Mieten m;
    const std::string& bez = a.blaetter[static_cast<std::size_t>(erstes)].wohnung;
    // Starting at erstes misses no sheet, because wohnungen supplies the first one with this name.
    for (int b = erstes; b <= letzter_tab; ++b) {
        const Mietverhaeltnis& blatt = a.blaetter[static_cast<std::size_t>(b)];
        if (blatt.wohnung != bez) continue;
        const Mietzeitangabe& z = zeiten[static_cast<std::size_t>(b)];
        // One sheet with faulty dates discards the flat's whole list, as gaps or overlaps drawn
        // from the rest could be wrong. Callers get the error and no tenancies.
        if (!z.fehler.empty()) {
            m.fehler = blatt.reiter + ": " + z.fehler;
            m.mieten.clear();
            return m;
        }
        if (z.zeit) {
            // An undated sheet is entered with the whole period even if fewer months are typed;
            // leerstand has to set such flats apart before it looks at days.
            m.mieten.push_back({z.zeit->miete, b, true});
        } else if (vermietet(blatt, z)) {
            m.mieten.push_back({zeitraum, b, false});
        }
    }
    // The overlap search and the gap search both need this order. Being stable, the sort leaves
    // tenancies with the same start in sheet order.
    std::stable_sort(m.mieten.begin(), m.mieten.end(),
                     [](const Miete& x, const Miete& y) { return x.zeit.von < y.zeit.von; });
    return m;
}

// The first sheet of each `Bez`, in the order of the sheets.
std::vector<int> wohnungen(const Abrechnung& a) {
    std::vector<int> erste;
    std::vector<std::string> gesehen;
    for (int k = 0; k <= letzter_tab; ++k) {
        const std::string& bez = a.blaetter[static_cast<std::size_t>(k)].wohnung;
        // Sheets without a name belong to no flat; they are left out and not treated as one flat
        // together.
        if (bez.empty() || std::find(gesehen.begin(), gesehen.end(), bez) != gesehen.end()) continue;
        gesehen.push_back(bez);
        erste.push_back(k);
    }
    return erste;
}

// `wohnung`: the flat's name for the text, or empty where the text stands behind it.
std::optional<Ueberschneidung> erste_ueberschneidung(const Abrechnung& a, const std::vector<Miete>& mieten,
                                                     const std::string& wohnung) {
    // Sorted by start: a tenancy overlaps an earlier one exactly when it starts before the
    // latest end so far.
    for (std::size_t n = 1; n < mieten.size(); ++n) {
        std::size_t frueher = 0;
        for (std::size_t v = 1; v < n; ++v) {
            if (mieten[v].zeit.bis > mieten[frueher].zeit.bis) frueher = v;
        }
        // End days are rented too, so moving in on the day another tenant moves out is an overlap,
        // while an end on 31.05. and a start on 01.06. are not.
        if (mieten[n].zeit.von > mieten[frueher].zeit.bis) continue;
        const Miete& x = mieten[frueher];
        const Miete& y = mieten[n];
        // The list is ordered by date, so the later tenancy may be on the lower sheet; min and max
        // put the lower sheet first.
        Ueberschneidung u{std::min(x.blatt, y.blatt), std::max(x.blatt, y.blatt), x.datiert && y.datiert, {}};
        const auto reiter = [&](int b) { return a.blaetter[static_cast<std::size_t>(b)].reiter; };
        u.text = "Die Mietzeiten von „" + reiter(u.erstes) + "“ und „" + reiter(u.zweites) + "“" +
                 (wohnung.empty() ? "" : " in der Wohnung „" + wohnung + "“") + " überschneiden sich";
        u.text += u.datiert ? "."
                            : ": ohne Ein- und Auszugsdatum mietet jedes Blatt den ganzen Zeitraum; "
                              "bitte die Daten eintragen.";
        return u;
    }
    return std::nullopt;
}

} // namespace

// Without a period, mietzeit gives dated sheets an error and their flat drops out, so the wide
// span below is compared only between undated sheets.
std::vector<Ueberschneidung> ueberschneidungen(const Abrechnung& a, const Zeiten& zeiten) {
    // Without a readable period the sheets without dates still share every day.
    const Zeitraum zeitraum = a.haus.zeitraum.value_or(Zeitraum{{1, 1, 1}, {9999, 12, 31}});
    std::vector<Ueberschneidung> liste;
    for (const int k : wohnungen(a)) {
        const Mieten m = mieten_der_wohnung(a, zeiten, k, zeitraum);
        if (const auto u =
                erste_ueberschneidung(a, m.mieten, a.blaetter[static_cast<std::size_t>(k)].wohnung))
            liste.push_back(*u);
    }
    return liste;
}

// Each flat is worked out in one of two ways: by days, as gaps between tenancies, or by months
// once an undated sheet has fewer than 12. A flat with an error gets neither result.
Leerstand leerstand(const Abrechnung& a, const Zeiten& zeiten) {
    Leerstand l;
    const auto& zeitraum = a.haus.zeitraum;
    if (!zeitraum) {
        l.fehler = "Der Zeitraum ist nicht lesbar; er muss „TT.MM.JJJJ - TT.MM.JJJJ“ lauten.";
        return l;
    }
    for (const int k : wohnungen(a)) {
        const Mietverhaeltnis& erstes = a.blaetter[static_cast<std::size_t>(k)];
        Wohnungsleerstand w{erstes.wohnung, {}, std::nullopt, {}, {}, k};
        const Mieten m = mieten_der_wohnung(a, zeiten, k, *zeitraum);
        w.fehler = m.fehler;
        // Sheets without dates and with fewer than 12 months cannot be placed in the period; the
        // flat's months are counted instead.
        const auto monate = [&](const Miete& miete) {
            // Dated tenancies are converted so both sorts can be added: 214 of 365 days count as
            // about 7,0356 months.
            if (miete.datiert) return 12.0 * static_cast<double>(miete.zeit.tage()) / zeitraum->tage();
            const std::string mm = monate_ohne_datum(a.blaetter[static_cast<std::size_t>(miete.blatt)]);
            return mm.empty() ? 12.0 : zahlwert(mm);
        };
        // Only undated sheets switch the flat to months; a dated tenancy of part of the period
        // still has days that can be placed.
        const bool nur_monate = std::any_of(m.mieten.begin(), m.mieten.end(), [&](const Miete& miete) {
            return !miete.datiert && monate(miete) < 12;
        });
        if (w.fehler.empty() && nur_monate) {
            double belegt = 0;
            for (const Miete& miete : m.mieten)
                belegt += monate(miete);
            // Rounding to six decimals removes the noise of double sums, so months that add up to
            // 12 give exactly 0 and neither a tiny vacancy nor a false error. One sheet with 7
            // months leaves 5.
            const double frei = std::round((12 - belegt) * 1000000) / 1000000;
            if (frei > 0) {
                const std::string text = kurzform(frei);
                w.leermonate = Leermonate{text, multiplizieren(erstes.anteil.text, text)};
            } else if (frei < 0) {
                w.fehler = "Die Mieterblätter der Wohnung ergeben zusammen " + kurzform(runden(belegt)) +
                           " Monate, mehr als der Zeitraum hat.";
            }
        } else if (const auto u = erste_ueberschneidung(a, m.mieten, {}); w.fehler.empty() && u) {
            // The search got no flat name, because leerstand_text puts it in front of the error.
            w.fehler = u->text;
        }
        if (w.fehler.empty() && !nur_monate) {
            // frei_ab is the first day not yet covered; each tenancy moves it to the day after its
            // end. In 2025, a first start on 01.06. leaves a gap from 01.01. to 31.05., 151 days.
            long frei_ab = tagnummer(zeitraum->von);
            for (const Miete& miete : m.mieten) {
                if (tagnummer(miete.zeit.von) > frei_ab)
                    w.luecken.push_back(
                        {{aus_tagnummer(frei_ab), aus_tagnummer(tagnummer(miete.zeit.von) - 1)}, 0, {}});
                frei_ab = std::max(frei_ab, tagnummer(miete.zeit.bis) + 1);
            }
            // Catches the time after the last tenancy; for a flat with no tenancy this is the
            // whole period.
            if (frei_ab <= tagnummer(zeitraum->bis))
                w.luecken.push_back({{aus_tagnummer(frei_ab), zeitraum->bis}, 0, {}});
        }
        for (Leerzeit& z : w.luecken) {
            z.tage = z.zeit.tage();
            z.betrag = multiplizieren(erstes.anteil.text, monate_text(z.tage, zeitraum->tage()));
        }
        // Flats let for the whole period without an error are left out, so an empty list means no
        // vacancy.
        if (!w.fehler.empty() || !w.luecken.empty() || w.leermonate) l.wohnungen.push_back(std::move(w));
    }
    return l;
}

std::string leerstand_text(const Leerstand& l) {
    // A period that cannot be read replaces the whole report.
    if (!l.fehler.empty()) return l.fehler + "\n";
    std::string text;
    for (const Wohnungsleerstand& w : l.wohnungen) {
        if (!w.fehler.empty()) text += w.wohnung + ": " + w.fehler + "\n";
        for (const Leerzeit& z : w.luecken) {
            text += w.wohnung + ": " + zeitraum_text(z.zeit) + ", " + std::to_string(z.tage) +
                    (z.tage == 1 ? " Tag, " : " Tage, ") + z.betrag + " €\n";
        }
        if (w.leermonate) {
            text += w.wohnung + ": " + w.leermonate->monate +
                    (w.leermonate->monate == "1" ? " Monat" : " Monate") + " ohne Mieter (ohne Datum), " +
                    w.leermonate->betrag + " €\n";
        }
        // leerstand leaves heizung empty, so this line appears only once a caller has filled it
        // in.
        if (!w.heizung.empty()) text += w.wohnung + ": Heizkosten " + w.heizung + " € (Vermieter)\n";
    }
    return text.empty() ? "Kein Leerstand.\n" : text;
}

bool ohne_mietzeit(const Mietverhaeltnis& m) {
    return !m.name.empty() && !monate_berechnet(m) && !(m.monate.oder_null() > Betrag());
}

// For a dated sheet the dates alone decide: it needs no tenant name, and with faulty dates it is
// not let. An undated sheet needs a name and months above 0.
bool vermietet(const Mietverhaeltnis& m, const Mietzeitangabe& zeit) {
    if (zeit.datiert) return zeit.zeit.has_value();
    return !m.name.empty() && !ohne_mietzeit(m);
}

// A sheet with faulty dates is neither let nor vacant here, which leaves it to its date error. A
// named tenant without months does count as vacant.
bool leer_stehend(const Mietverhaeltnis& m, const Mietzeitangabe& zeit) {
    return hat_wohnung(m) && !zeit.datiert && !vermietet(m, zeit);
}

} // namespace bk
