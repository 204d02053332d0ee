// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "arbeitsmappe/neuberechnung.hpp"

#include "arbeitsmappe/heizabrechnung.hpp"
#include "modell/berechnung.hpp"
#include "modell/feldtabelle.hpp"
#include "zahlen/dezimal.hpp"

#include <algorithm>
#include <optional>
#include <utility>

namespace bk {
namespace {

bool gleicher_wert(const std::string& a, const std::string& b) {
    return a == b || zahlwert(a) == zahlwert(b);
}

// What a computed field that the user may type over gets from its own fields now.
std::optional<std::string> aus_eigenen_feldern(const Arbeitsmappe& mappe, FeldId f) {
    switch (f.name) {
    case Name::Text1:
        return mappe.grundkosten(f.index);
    case Name::wasserrech:
        return mappe.wasserrechnung(f.index);
    case Name::gesamtmieter:
        return mappe.rechnungsbetrag(f.index);
    default:
        return std::nullopt;
    }
}

bool ueberschrieben(const Arbeitsmappe& mappe, FeldId f) {
    if (feldart(f).berechnung != Berechnung::ueberschreibbar) return false;
    const auto eigen = aus_eigenen_feldern(mappe, f);
    if (!eigen || gleicher_wert(*eigen, mappe.lesen(f))) return false;
    // With keys the base costs come from the shares by key, whatever the stored monthly share says.
    // Base costs or an invoice amount that still follow from the sheet's stored monthly share were
    // computed, not typed: the file was saved before an input was changed by hand, and they are
    // stale like the share.
    const auto text = [&](Name n) -> const std::string& { return mappe.lesen({n, f.index}); };
    const std::string grund = mappe.grundkosten_aus_anteil(f.index);
    switch (f.name) {
    case Name::Text1:
        return !gleicher_wert(grund, mappe.lesen(f));
    case Name::gesamtmieter:
        return !gleicher_wert(
            rechnungsposten({grund, text(Name::wasserrech), text(Name::sonstM), text(Name::heizrech),
                             text(Name::WUges), text(Name::vorheizges)})
                .betrag.text,
            mappe.lesen(f));
    default:
        return true;
    }
}

// The fields of lines 1 to 502 in the order of their lines, then those of the extension
// block: the order of a load.
const std::vector<FeldId>& ladefolge() {
    static const std::vector<FeldId> folge = [] {
        std::vector<FeldId> f;
        for (const FeldId feld : alle_felder()) {
            if (dateizeile(feld) > 0) f.push_back(feld);
        }
        std::sort(f.begin(), f.end(), [](FeldId a, FeldId b) { return dateizeile(a) < dateizeile(b); });
        f.insert(f.end(), zusatzfelder().begin(), zusatzfelder().end());
        return f;
    }();
    return folge;
}

// The computed fields that the user may type over, in the order their recalculations
// depend on each other: the invoice amount adds the other two.
const std::vector<FeldId>& ueberschreibbare() {
    static const std::vector<FeldId> felder = [] {
        std::vector<FeldId> f;
        for (int i = 0; i <= letzter_tab; ++i) {
            for (const Name n : {Name::Text1, Name::wasserrech, Name::gesamtmieter})
                f.push_back({n, i});
        }
        return f;
    }();
    return felder;
}

// A fresh workbook with the inputs of `mappe` and what the user typed over. The keys of the cost
// lines come last: with keys, each write that touches a share computes every sheet's shares anew
// from the whole settlement, and the shares depend on nothing but the inputs, which are all there
// by then. So the shares are computed once per key instead of once per input.
Arbeitsmappe nachgerechnet(const Arbeitsmappe& mappe) {
    Arbeitsmappe neu;
    for (const FeldId f : ladefolge()) {
        if (feldart(f).berechnung == Berechnung::eingabe && f.name != Name::schluessel)
            neu.schreiben(f, mappe.lesen(f));
    }
    for (int z = 0; z < 16; ++z)
        neu.schreiben({Name::schluessel, z}, mappe.lesen({Name::schluessel, z}));
    for (const FeldId f : ueberschreibbare()) {
        if (ueberschrieben(mappe, f)) neu.schreiben(f, mappe.lesen(f));
    }
    return neu;
}

std::vector<FeldId> alle_mit_zusatz() {
    std::vector<FeldId> f = alle_felder();
    f.insert(f.end(), zusatzfelder().begin(), zusatzfelder().end());
    return f;
}

} // namespace

std::vector<Abweichung> abweichungen(const Arbeitsmappe& mappe) {
    const Arbeitsmappe neu = nachgerechnet(mappe);
    std::vector<Abweichung> liste;
    for (const FeldId f : alle_mit_zusatz()) {
        if (berechnung(mappe, f) == Berechnung::eingabe || ueberschrieben(mappe, f)) continue;
        if (!gleicher_wert(mappe.lesen(f), neu.lesen(f))) liste.push_back({f, mappe.lesen(f), neu.lesen(f)});
    }
    return liste;
}

std::vector<Abweichung> ueberschriebene(const Arbeitsmappe& mappe) {
    std::vector<Abweichung> liste;
    for (const FeldId f : ueberschreibbare()) {
        if (ueberschrieben(mappe, f)) liste.push_back({f, mappe.lesen(f), *aus_eigenen_feldern(mappe, f)});
    }
    return liste;
}

void alles_neu_berechnen(Arbeitsmappe& mappe) {
    std::vector<std::pair<FeldId, std::string>> getippt;
    for (const FeldId f : ueberschreibbare()) {
        if (ueberschrieben(mappe, f)) getippt.emplace_back(f, mappe.lesen(f));
    }
    for (const Abweichung& a : abweichungen(mappe))
        mappe.schreiben(a.feld, a.berechnet);
    // A recalculation on the way may have replaced what the user typed.
    for (const auto& [f, text] : getippt)
        mappe.schreiben(f, text);
}

} // namespace bk
