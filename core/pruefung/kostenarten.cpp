// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// Cost captions: costs that may not be passed on, and work billed twice.
#include "pruefung/regeln.hpp"

#include "arbeitsmappe/heizabrechnung.hpp"
#include "modell/feldtabelle.hpp"
#include "zahlen/datum.hpp"

#include <algorithm>

namespace bk::pruefregeln {

using namespace std::chrono;

namespace {

// ---- Data the rules read -------------------------------------------------------------

// Words in a cost caption that mark a cost which may not, or no longer, be passed on, or only
// under a condition. A caption matches when it contains one of `woerter`, one of `auch` when
// that is not empty, and none of `ausser` (letter case ignored); with `nach`, only when the period
// reaches beyond that day.
struct Kostenwort {
    std::vector<std::string_view> woerter;
    std::vector<std::string_view> auch;
    std::vector<std::string_view> ausser;
    std::optional<year_month_day> nach;
    Schwere schwere;
    // "%" stands for the caption.
    std::string_view text;
};

const std::vector<Kostenwort>& kostenwoerter() {
    constexpr std::string_view rauchmelder[] = {"Rauchmelder", "Rauchwarnmelder", "Rauchm"};
    constexpr std::string_view hausmeister[] = {"Hausmeister", "Hauswart"};
    static const std::vector<Kostenwort> liste = {
        // § 1 Abs. 2 Nr. 1 BetrKV: administration, also what the caretaker does for it (§ 2 Nr. 14).
        {{"Verwalt"},
         {},
         {"Hausmeister", "Hauswart"},
         std::nullopt,
         Schwere::warnung,
         "„%“ ist keine Betriebskostenart: Verwaltungskosten darf der Vermieter nicht auf die Mieter umlegen "
         "(§ 1 Abs. 2 Nr. 1 BetrKV)."},
        // § 2 Nr. 14 BetrKV: the caretaker is an operating cost, the administration he does is not.
        {{std::begin(hausmeister), std::end(hausmeister)},
         {"Verwalt"},
         {"ohne"},
         std::nullopt,
         Schwere::warnung,
         "„%“: der Hausmeister ist umlegbar (§ 2 Nr. 14 BetrKV), seine Verwaltungsarbeit nicht; deren Anteil "
         "muss herausgerechnet werden (§ 1 Abs. 2 Nr. 1 BetrKV)."},
        // § 1 Abs. 2 Nr. 1 BetrKV: bank charges and postage are costs of administration.
        {{"Kontoführung", "Bankgebühr", "Porto"},
         {},
         {},
         std::nullopt,
         Schwere::warnung,
         "„%“ ist keine Betriebskostenart: Bank- und Portokosten gehören zur Verwaltung und dürfen nicht "
         "umgelegt werden (§ 1 Abs. 2 Nr. 1 BetrKV)."},
        // § 1 Abs. 2 Nr. 2 BetrKV: maintenance and repair.
        {{"Reparatur", "Instandhaltung", "Instandsetzung"},
         {},
         {"Rücklage"},
         std::nullopt,
         Schwere::warnung,
         "„%“ ist keine Betriebskostenart: Instandhaltung und Instandsetzung darf der Vermieter nicht auf "
         "die "
         "Mieter umlegen (§ 1 Abs. 2 Nr. 2 BetrKV)."},
        // § 1 Abs. 1 BetrKV: only costs that arise; a reserve is money put aside for repairs.
        {{"Rücklage"},
         {},
         {},
         std::nullopt,
         Schwere::warnung,
         "„%“ ist keine Betriebskostenart: eine Rücklage ist Geld für künftige Instandhaltung, keine laufend "
         "entstandene Kosten (§ 1 Abs. 1 und Abs. 2 Nr. 2 BetrKV)."},
        // The owners' association's payment holds administration and the reserve besides operating costs.
        {{"Hausgeld", "Wohngeld"},
         {},
         {},
         std::nullopt,
         Schwere::warnung,
         "„%“: das Hausgeld der Eigentümergemeinschaft enthält Verwaltungskosten und die Erhaltungsrücklage; "
         "umlegen dürfen Sie nur die Betriebskosten daraus, je Kostenart (§ 1 Abs. 2 BetrKV)."},
        // § 2 Nr. 13 BetrKV: only insurance of the building against damage and liability; the landlord's
        // own risks are his.
        {{"Mietausfall", "Rechtsschutz", "Mietverlust"},
         {},
         {},
         std::nullopt,
         Schwere::warnung,
         "„%“ ist keine Betriebskostenart: umlegbar sind nur Sach- und Haftpflichtversicherungen des "
         "Gebäudes "
         "(§ 2 Nr. 13 BetrKV); diese Versicherung deckt ein eigenes Risiko des Vermieters."},
        // § 1 Abs. 1 BetrKV: not a running cost but a repair when something is lost or broken.
        {{"Schlüsseldienst"},
         {},
         {},
         std::nullopt,
         Schwere::warnung,
         "„%“ ist keine Betriebskostenart: ein Schlüsseldienst ist keine laufend entstehende Kosten, sondern "
         "eine Reparatur (§ 1 Abs. 1 und Abs. 2 Nr. 2 BetrKV)."},
        // A parking space is let, its rent is rent and no operating cost.
        {{"Stellplatz", "Garagenmiete"},
         {},
         {},
         std::nullopt,
         Schwere::warnung,
         "„%“ ist Miete, keine Betriebskostenart (§ 556 Abs. 1 BGB, § 2 BetrKV): gehört nicht in die "
         "Betriebskostenabrechnung."},
        // The landlord bears the vacancy; its costs are no tenant's operating costs.
        {{"Leerstand"},
         {},
         {},
         std::nullopt,
         Schwere::warnung,
         "„%“ ist keine Betriebskostenart: die Kosten leerer Wohnungen trägt der Vermieter (§ 556a Abs. 1 "
         "BGB)."},
        // A new meter is a replacement (§ 1 Abs. 2 Nr. 2 BetrKV); the meters' calibration and rent are
        // water costs (§ 2 Nr. 2 BetrKV).
        {{"Zählertausch", "Zähleraustausch", "Zählerwechsel"},
         {},
         {},
         std::nullopt,
         Schwere::warnung,
         "„%“ ist keine laufende Betriebskostenart: ein neuer Zähler ist eine Erneuerung (§ 1 Abs. 2 Nr. 2 "
         "BetrKV); umlegbar sind nur die Eichung und die Miete der Zähler (§ 2 Nr. 2 BetrKV)."},
        // § 2 Nr. 15 a, b BetrKV: cable television and the broadband connection's fees only until
        // 30.06.2024 (§ 230 Abs. 4 TKG); the operating current stays allocable.
        {{"Kabel", "Breitband"},
         {},
         {"Betriebsstrom", "Glasfaser"},
         year_month_day{2024y / June / 30},
         Schwere::warnung,
         "„%“: Kabelfernsehen und Breitbandanschluss dürfen seit dem 01.07.2024 nicht mehr als "
         "Betriebskosten "
         "umgelegt werden (§ 2 Nr. 15 BetrKV, § 230 Abs. 4 TKG); höchstens die Kosten bis zum 30.06.2024 und "
         "der Betriebsstrom."},
        // § 2 Nr. 15 c BetrKV, § 72 TKG: the fee for a new fibre network, within limits.
        {{"Glasfaser"},
         {},
         {"Betriebsstrom"},
         std::nullopt,
         Schwere::hinweis,
         "„%“: das Bereitstellungsentgelt für ein Glasfasernetz ist umlegbar, höchstens 60 € je Wohnung und "
         "Jahr, längstens 9 Jahre (§ 72 TKG, § 2 Nr. 15 c BetrKV)."},
        // BGH VIII ZR 379/20: the rent of smoke detectors is no operating cost, their maintenance is one
        // when the lease names it.
        {{std::begin(rauchmelder), std::end(rauchmelder)},
         {"Miete", "Leasing"},
         {},
         std::nullopt,
         Schwere::warnung,
         "„%“: die Miete von Rauchmeldern darf nicht umgelegt werden (BGH VIII ZR 379/20); nur den Anteil "
         "der "
         "Wartung, wenn der Mietvertrag sie als Betriebskosten nennt."},
        {{std::begin(rauchmelder), std::end(rauchmelder)},
         {},
         {"Wartung", "Wart.", "Miete", "Leasing"},
         std::nullopt,
         Schwere::warnung,
         "„%“: die Miete von Rauchmeldern darf nicht umgelegt werden (BGH VIII ZR 379/20), ihre "
         "Wartung nur, wenn der Mietvertrag sie als Betriebskosten nennt."},
        // § 2 Nr. 17 BetrKV: other operating costs only when they arise regularly and the lease names them
        // (BGH VIII ZR 167/03).
        {{"Dachrinne"},
         {},
         {},
         std::nullopt,
         Schwere::hinweis,
         "„%“: nur umlegbar, wenn die Reinigung regelmäßig geschieht und der Mietvertrag sie als sonstige "
         "Betriebskosten nennt (§ 2 Nr. 17 BetrKV)."},
    };
    return liste;
}

// Work a caretaker may do himself: billed both as his work and on its own line, it is billed twice.
constexpr std::string_view hausmeisterarbeiten[] = {"Garten", "Treppenhaus", "Winterdienst", "Schnee"};

// Building lines that belong to the heating costs (§ 7 Abs. 2 HeizkostenV).
constexpr std::string_view heizungsnebenkosten[] = {"Schornsteinfeger", "Immissionsmessung",
                                                    "Heizungswartung", "Wartung Heizung"};

// A caption with its amount: a cost line of the building, or a sheet's one-off or monthly cost.
void kostenart_pruefen(const Lage& lage, FeldId caption, FeldId betrag, Befunde& aus) {
    const std::string_view text = ohne_rand(lage.text(caption));
    if (text.empty() || lage.wert(betrag) == 0) return;
    for (const Kostenwort& regel : kostenwoerter()) {
        const auto trifft = [&](std::string_view w) { return enthaelt(text, w); };
        if (!std::any_of(regel.woerter.begin(), regel.woerter.end(), trifft)) continue;
        if (!regel.auch.empty() && !std::any_of(regel.auch.begin(), regel.auch.end(), trifft)) continue;
        if (std::any_of(regel.ausser.begin(), regel.ausser.end(), trifft)) continue;
        // A period that cannot be read might reach beyond the day.
        if (regel.nach && lage.zeitraum && sys_days{lage.zeitraum->second} <= sys_days{*regel.nach}) continue;
        aus.push_back({regel.schwere, {caption, betrag}, mit(regel.text, text)});
    }
}

} // namespace

void kostenarten(const Lage& lage, Befunde& aus) {
    for (int k = 0; k < anzahl_sonstige; ++k)
        kostenart_pruefen(lage, sonstige(k), kostenbetrag(k), aus);
    for (int i = 0; i <= letzter_tab; ++i) {
        kostenart_pruefen(lage, {Name::Text4, i}, {Name::sonstM, i}, aus);
        kostenart_pruefen(lage, {Name::Text2, i}, {Name::frei, i}, aus);
    }
}

// § 2 Nr. 14 BetrKV: what the caretaker does himself may not be billed again on its own line.
void doppelt_abgerechnet(const Lage& lage, Befunde& aus) {
    const auto eines = [](std::string_view text, auto&& woerter) {
        return std::any_of(std::begin(woerter), std::end(woerter),
                           [&](std::string_view w) { return enthaelt(text, w); });
    };
    constexpr std::string_view hausmeister[] = {"Hausmeister", "Hauswart"};
    std::vector<FeldId> felder;
    std::string hauswart;
    std::vector<std::string> arbeiten;
    for (int k = 0; k < anzahl_sonstige; ++k) {
        const auto text = kostenzeile(lage, k);
        if (!text) continue;
        if (eines(*text, hausmeister)) {
            if (hauswart.empty()) hauswart = "„" + std::string(*text) + "“";
            felder.insert(felder.begin(), sonstige(k));
        } else if (eines(*text, hausmeisterarbeiten)) {
            felder.push_back(sonstige(k));
            arbeiten.push_back("„" + std::string(*text) + "“");
        }
    }
    if (!hauswart.empty() && !arbeiten.empty()) {
        std::string liste;
        for (const std::string& a : arbeiten)
            liste += (liste.empty() ? "" : ", ") + a;
        aus.push_back({Schwere::hinweis, felder,
                       hauswart + " und " + liste +
                           ": § 2 Nr. 14 BetrKV: Arbeiten des Hausmeisters, die unter Nr. 2 bis 10 und 16 "
                           "fallen, nicht doppelt abrechnen."});
    }

    // While the program splits the heating costs, the heating's own costs belong to them.
    if (!heizung_verteilt(lage.mappe)) return;
    for (int k = 0; k < anzahl_sonstige; ++k) {
        const auto text = kostenzeile(lage, k);
        if (!text || !eines(*text, heizungsnebenkosten)) continue;
        aus.push_back(
            {Schwere::hinweis,
             {sonstige(k), kostenbetrag(k)},
             "„" + std::string(*text) +
                 "“ gehört, soweit es die Heizung betrifft, zu den Heizkosten (§ 7 Abs. 2 "
                 "HeizkostenV) und wird mit ihnen aufgeteilt: nehmen Sie den Betrag in „Heizkosten €“ "
                 "auf statt in die Hauskosten."});
    }
    for (int i = 0; i <= letzter_tab; ++i) {
        if (lage.leer({Name::messdienst, i})) continue;
        aus.push_back(
            {Schwere::hinweis,
             {{Name::messdienst, i}},
             "„" + lage.blattname(i) +
                 "“: „Heizkostenabrechnung eines Messdienstes liegt bei“ ist angekreuzt, das Programm "
                 "teilt die Heizkosten aber selbst auf; zwei Heizkostenabrechnungen widersprechen "
                 "sich."});
    }
}

} // namespace bk::pruefregeln
