// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "workbook/mietzeit.hpp"

#include "numeric/dezimal.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace bk {
namespace {

// Turns the move-in and move-out dates of the sheets into tenancies and finds from them where a
// flat is let twice or stands empty. mietzeit judges one sheet; mieten_der_wohnung gathers the
// sheets with the same Bez, sorted by start, and both ueberschneidungen and leerstand walk that
// list. Errors travel as texts in the results, so a caller has to look at fehler before it uses
// the values. The workbook is only read.
const std::string& feld(const Arbeitsmappe& mappe, Name n, int blatt) {
    return mappe.lesen({n, blatt});
}

} // namespace

// One date is enough, because mietzeit takes the missing end from the period.
bool monate_berechnet(const Arbeitsmappe& mappe, int blatt) {
    return !feld(mappe, Name::einzug, blatt).empty() || !feld(mappe, Name::auszug, blatt).empty();
}

// Has three outcomes: no dates (datiert is false), an error with its fields, or zeit. Callers tell
// them apart in that way, so zeit stays unset whenever fehler is set.
Mietzeitangabe mietzeit(const Arbeitsmappe& mappe, int blatt) {
    Mietzeitangabe a;
    a.datiert = monate_berechnet(mappe, blatt);
    if (!a.datiert) return a;
    const FeldId ein{Name::einzug, blatt};
    const FeldId aus{Name::auszug, blatt};
    const std::string& eintext = mappe.lesen(ein);
    const std::string& austext = mappe.lesen(aus);
    // Changes a itself and returns a copy. The calls inside datum drop the copy and rely on the
    // change.
    const auto fehler = [&](std::string text, std::vector<FeldId> felder) {
        a.fehler = std::move(text);
        a.fehlerfelder = std::move(felder);
        return a;
    };
    const auto zeitraum = zeitraum_lesen(mappe.lesen(daten(16)));
    std::vector<FeldId> gesetzt;
    if (!eintext.empty()) gesetzt.push_back(ein);
    if (!austext.empty()) gesetzt.push_back(aus);
    if (!zeitraum) {
        gesetzt.push_back(daten(16));
        return fehler("Der Zeitraum ist nicht lesbar; er muss „TT.MM.JJJJ - TT.MM.JJJJ“ lauten.", gesetzt);
    }
    // An empty text yields the given end of the period, so a sheet with only a move-out date rents
    // from the period's first day. Both ends of the period are allowed dates.
    const auto datum = [&](const std::string& text, FeldId f, Datum leer) -> std::optional<Datum> {
        if (text.empty()) return leer;
        const std::string name = f.name == Name::einzug ? "Einzug" : "Auszug";
        const auto d = datum_lesen(text);
        if (!d) {
            fehler(name + " „" + text + "“ ist kein Datum; bitte TT.MM.JJJJ.", {f});
        } else if (*d < zeitraum->von || *d > zeitraum->bis) {
            fehler(name + " " + datum_text(*d) + " liegt nicht im Zeitraum " + zeitraum_text(*zeitraum) + ".",
                   {f});
            // Needed because d holds a valid date here; in the branch above it is empty already.
            return std::nullopt;
        }
        return d;
    };
    const auto von = datum(eintext, ein, zeitraum->von);
    // Ends at the first bad date: with both wrong, only the move-in is reported.
    if (!von) return a;
    const auto bis = datum(austext, aus, zeitraum->bis);
    if (!bis) return a;
    // Equal dates pass and make a tenancy of one day.
    if (*bis < *von) return fehler("Der Auszug liegt vor dem Einzug.", gesetzt);
    a.zeit = Mietzeit{*zeitraum, {*von, *bis}};
    return a;
}

std::string monate_text(long tage, long zeitraum_tage) {
    // In whole millionths, so the sixth decimal is rounded exactly.
    const std::int64_t zaehler = std::int64_t{12} * tage * 1000000;
    // Adding half the divisor rounds to the nearest millionth: 181 of 365 days is 2172000000 / 365
    // = 5950684.93, so 5950685 and "5,950685". The product needs 64 bits, as 12 * 365 * 1000000
    // exceeds 32. zeitraum_tage must not be 0.
    const std::int64_t millionstel = (2 * zaehler + zeitraum_tage) / (2 * std::int64_t{zeitraum_tage});
    std::string nachkomma = std::to_string(millionstel % 1000000);
    // Restores leading zeros: 31 of 365 days gives 1019178 millionths, whose remainder 19178 must
    // become "019178" for "1,019178".
    nachkomma.insert(0, 6 - nachkomma.size(), '0');
    return std::to_string(millionstel / 1000000) + "," + nachkomma;
}

std::string feldfehler(const Arbeitsmappe& mappe, FeldId f) {
    if (f.name == Name::einzug || f.name == Name::auszug) {
        const Mietzeitangabe a = mietzeit(mappe, f.index);
        // The error appears only at the fields it blames, so a wrong move-in does not mark the
        // move-out.
        if (std::find(a.fehlerfelder.begin(), a.fehlerfelder.end(), f) != a.fehlerfelder.end())
            return a.fehler;
        return {};
    }
    if (f == daten(16)) {
        // A period that is empty or only blanks is not reported here, although leerstand does
        // report it.
        const std::string& text = mappe.lesen(daten(16));
        // Every computation that needs the period reads it; one that cannot be read is wrong at once.
        if (text.find_first_not_of(" \t") != std::string::npos && !zeitraum_lesen(text))
            return "Der Zeitraum ist nicht lesbar; er muss „TT.MM.JJJJ - TT.MM.JJJJ“ lauten oder eine "
                   "Jahreszahl "
                   "sein.";
    }
    return {};
}

std::string feldhinweis(const Arbeitsmappe& mappe, FeldId f) {
    if (f != daten(16)) return {};
    const auto zeitraum = zeitraum_lesen(mappe.lesen(f));
    // An unreadable period gets no hint; feldfehler speaks for it.
    if (!zeitraum) return {};
    return "Gelesen als " + zeitraum_text(*zeitraum) + " (" + std::to_string(zeitraum->tage()) + " Tage)";
}

namespace {

// The tenancies of the flat of sheet `erstes` (the sheets from it on with its `Bez`), in the
// order of their start, or the error of a sheet's dates. A sheet with dates rents its days,
// one with a tenant name and no dates the whole period; a sheet with neither is no tenancy.
struct Mieten {
    std::vector<Miete> mieten;
    std::string fehler;
};

Mieten mieten_der_wohnung(const Arbeitsmappe& mappe, int erstes, const Zeitraum& zeitraum) {
    Mieten m;
    const std::string& bez = feld(mappe, Name::Bez, erstes);
    for (int b = erstes; b <= letzter_tab; ++b) {
        // erstes is the first sheet with this Bez, so starting there misses none.
        if (feld(mappe, Name::Bez, b) != bez) continue;
        const Mietzeitangabe a = mietzeit(mappe, b);
        if (!a.fehler.empty()) {
            m.fehler = mappe.tab_titel(b) + ": " + a.fehler;
            // One bad date voids the whole flat. The empty list then shows no overlap, and
            // leerstand has to test fehler so as not to take the flat for vacant.
            m.mieten.clear();
            return m;
        }
        if (a.zeit) {
            m.mieten.push_back({a.zeit->miete, b, true});
        } else if (!feld(mappe, Name::mieter1, b).empty()) {
            m.mieten.push_back({zeitraum, b, false});
        }
    }
    // Stable, so tenancies that start on the same day keep the order of the sheets.
    std::stable_sort(m.mieten.begin(), m.mieten.end(),
                     [](const Miete& x, const Miete& y) { return x.zeit.von < y.zeit.von; });
    return m;
}

// The first flat of each `Bez`, in the order of the sheets.
std::vector<int> wohnungen(const Arbeitsmappe& mappe) {
    std::vector<int> erste;
    std::vector<std::string> gesehen;
    for (int k = 0; k <= letzter_tab; ++k) {
        const std::string& bez = feld(mappe, Name::Bez, k);
        // Sheets without a Bez take no part in overlaps or vacancy. The texts are compared
        // exactly, so "EG" and "EG " are two flats.
        if (bez.empty() || std::find(gesehen.begin(), gesehen.end(), bez) != gesehen.end()) continue;
        gesehen.push_back(bez);
        erste.push_back(k);
    }
    return erste;
}

// `wohnung`: the flat's name for the text, or empty where the text stands behind it.
std::optional<Ueberschneidung> erste_ueberschneidung(const Arbeitsmappe& mappe,
                                                     const std::vector<Miete>& mieten,
                                                     const std::string& wohnung) {
    // Sorted by start: a tenancy overlaps an earlier one exactly when it starts before the
    // latest end so far.
    for (std::size_t n = 1; n < mieten.size(); ++n) {
        std::size_t frueher = 0;
        for (std::size_t v = 1; v < n; ++v) {
            if (mieten[v].zeit.bis > mieten[frueher].zeit.bis) frueher = v;
        }
        // The last day is still rented: after an end on 31.03. a start on 31.03. overlaps, one on
        // 01.04. does not.
        if (mieten[n].zeit.von > mieten[frueher].zeit.bis) continue;
        const Miete& a = mieten[frueher];
        const Miete& b = mieten[n];
        // Ordered by sheet number, not by time. datiert is true only if both sheets have dates,
        // and it selects the ending of the message.
        Ueberschneidung u{std::min(a.blatt, b.blatt), std::max(a.blatt, b.blatt), a.datiert && b.datiert, {}};
        u.text = "Die Mietzeiten von „" + mappe.tab_titel(u.erstes) + "“ und „" + mappe.tab_titel(u.zweites) +
                 "“" + (wohnung.empty() ? "" : " in der Wohnung „" + wohnung + "“") + " überschneiden sich";
        u.text += u.datiert ? "."
                            : ": ohne Ein- und Auszugsdatum mietet jedes Blatt den ganzen Zeitraum; "
                              "bitte die Daten eintragen.";
        return u;
    }
    return std::nullopt;
}

} // namespace

std::vector<Ueberschneidung> ueberschneidungen(const Arbeitsmappe& mappe) {
    // Without a readable period the sheets without dates still share every day.
    const auto gelesen = zeitraum_lesen(mappe.lesen(daten(16)));
    // With this widest period two named sheets without dates still overlap. A sheet with dates
    // gives an error in mietzeit then, so its flat reports no overlap.
    const Zeitraum zeitraum = gelesen.value_or(Zeitraum{{1, 1, 1}, {9999, 12, 31}});
    std::vector<Ueberschneidung> liste;
    for (const int k : wohnungen(mappe)) {
        const Mieten m = mieten_der_wohnung(mappe, k, zeitraum);
        if (const auto u = erste_ueberschneidung(mappe, m.mieten, feld(mappe, Name::Bez, k)))
            liste.push_back(*u);
    }
    return liste;
}

// Measures each flat in one of two ways: in months as soon as one undated tenancy has fewer than
// 12, otherwise in gaps between days. A flat with neither vacancy nor error is left out of the
// result.
Leerstand leerstand(const Arbeitsmappe& mappe) {
    Leerstand l;
    const auto zeitraum = zeitraum_lesen(mappe.lesen(daten(16)));
    if (!zeitraum) {
        l.fehler = "Der Zeitraum ist nicht lesbar; er muss „TT.MM.JJJJ - TT.MM.JJJJ“ lauten.";
        return l;
    }
    for (const int k : wohnungen(mappe)) {
        const std::string& bez = feld(mappe, Name::Bez, k);
        Wohnungsleerstand w{bez, {}, std::nullopt, {}, {}};
        const Mieten m = mieten_der_wohnung(mappe, k, *zeitraum);
        w.fehler = m.fehler;
        // Sheets without dates and with fewer than 12 months cannot be placed in the period; the
        // flat's months are counted instead.
        const auto monate = [&](const Miete& miete) {
            // Puts dated tenancies on the same scale: 73 of 365 days count as 2.4 months.
            if (miete.datiert) return 12.0 * static_cast<double>(miete.zeit.tage()) / zeitraum->tage();
            const double mm = zahlwert(feld(mappe, Name::monateM, miete.blatt));
            // Only a value between 0 and 12 counts as given; 0, or 12 and more, stands for the
            // whole period.
            return mm > 0 && mm < 12 ? mm : 12.0;
        };
        const bool nur_monate = std::any_of(m.mieten.begin(), m.mieten.end(), [&](const Miete& miete) {
            return !miete.datiert && monate(miete) < 12;
        });
        if (w.fehler.empty() && nur_monate) {
            double belegt = 0;
            for (const Miete& miete : m.mieten)
                belegt += monate(miete);
            // Rounding to six decimals removes the residue of the floating-point sum, which could
            // otherwise show up as a tiny vacancy or excess. Tenancies of 5 and 4 months leave 3;
            // exactly 12 leaves 0 and sets nothing.
            const double frei = std::round((12 - belegt) * 1000000) / 1000000;
            if (frei > 0) {
                const std::string text = kurzform(frei);
                // The share comes from the flat's first sheet, here as for the gaps below.
                w.leermonate = Leermonate{text, multiplizieren(feld(mappe, Name::Anteil, k), text)};
            } else if (frei < 0) {
                w.fehler = "Die Mieterblätter der Wohnung ergeben zusammen " + kurzform(runden(belegt)) +
                           " Monate, mehr als der Zeitraum hat.";
            }
        } else if (const auto u = erste_ueberschneidung(mappe, m.mieten, {}); w.fehler.empty() && u) {
            // The text leaves out the flat's name because leerstand_text puts it in front. An
            // error in the dates takes precedence over an overlap.
            w.fehler = u->text;
        }
        if (w.fehler.empty() && !nur_monate) {
            // frei_ab is the first day not yet covered. In 2025, with tenancies 01.01. to 31.03.
            // and 01.05. to 31.12., it moves to 01.04., the second start leaves the gap 01.04. to
            // 30.04., and it ends past the period.
            long frei_ab = tagnummer(zeitraum->von);
            for (const Miete& miete : m.mieten) {
                if (tagnummer(miete.zeit.von) > frei_ab)
                    w.luecken.push_back(
                        {{aus_tagnummer(frei_ab), aus_tagnummer(tagnummer(miete.zeit.von) - 1)}, 0, {}});
                frei_ab = std::max(frei_ab, tagnummer(miete.zeit.bis) + 1);
            }
            // Closes the rest of the period; for a flat without a tenancy that is the whole of it.
            if (frei_ab <= tagnummer(zeitraum->bis))
                w.luecken.push_back({{aus_tagnummer(frei_ab), zeitraum->bis}, 0, {}});
        }
        for (Leerzeit& z : w.luecken) {
            z.tage = z.zeit.tage();
            // A gap of 30 days in 365 is charged as "0,986301" months of the share.
            z.betrag = multiplizieren(feld(mappe, Name::Anteil, k), monate_text(z.tage, zeitraum->tage()));
        }
        if (!w.fehler.empty() || !w.luecken.empty() || w.leermonate) l.wohnungen.push_back(std::move(w));
    }
    return l;
}

std::string leerstand_text(const Leerstand& l) {
    // An unreadable period gives this one line and nothing about single flats.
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
        // Independent of the lines above, so the heating part also shows for a flat whose dates
        // have an error.
        if (!w.heizung.empty()) text += w.wohnung + ": Heizkosten " + w.heizung + " € (Vermieter)\n";
    }
    return text.empty() ? "Kein Leerstand.\n" : text;
}

} // namespace bk
