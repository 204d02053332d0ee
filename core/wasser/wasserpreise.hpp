// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "arbeitsmappe/arbeitsmappe.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The water price calculator: the price of one m³ of cold water from the yearly water
// bill, and the price of one m³ of warm water, which adds the part of the fuel bill that
// heated the water, split off by the heating cost ordinance (§ 9 para. 2):
//   B = 2,5 × V × (tw − 10) ÷ Hu,   W = B × 100 ÷ G,   H = 100 − W.
namespace bk {

// The calculator's boxes `Text1(0)` to `Text1(11)`.
namespace wasserbox {
inline constexpr int menge_kalt = 0;          // cold water billed for the year, m³
inline constexpr int rechnung_wasser = 1;     // the yearly water bill, €
inline constexpr int preis_kalt = 2;          // result: price of one m³ of cold water
inline constexpr int heizwert = 3;            // Hu, kWh per unit of fuel
inline constexpr int temperatur = 4;          // tw, mean warm-water temperature, °C
inline constexpr int menge_warm = 5;          // V, warm water used in the year, m³
inline constexpr int brennstoff = 6;          // G, fuel used in the year
inline constexpr int kosten_warmwasser = 7;   // result: the part of the fuel bill that heated water
inline constexpr int rechnung_brennstoff = 8; // K, the yearly fuel bill, €
inline constexpr int erwaermung = 9;          // result: cost of heating one m³ of water
inline constexpr int restkosten = 10;         // result: the part of the fuel bill left for heating
inline constexpr int preis_warm = 11;         // result: price of one m³ of warm water
inline constexpr int anzahl = 12;
} // namespace wasserbox

// Whether the user types into box `Text1(i)`; the others show results.
bool ist_wassereingabe(int i);

// The calculator's texts and what its buttons do. Every box holds its value as text
// only. Writing a box that changes its text recomputes the cold-water price, whichever
// box it was; a write that leaves the text as it was runs nothing.
class Wasserpreise {
public:
    const std::string& box(int i) const { return boxen_.at(static_cast<std::size_t>(i)); }
    // The hidden intermediate results: fuel quantity B for the warm water, and the
    // warm-water and heating shares in percent, rounded to two decimals.
    const std::string& brennstoffmenge() const { return brennstoffmenge_; }
    const std::string& warmwasseranteil() const { return warmwasseranteil_; }
    const std::string& heizanteil() const { return heizanteil_; }

    // "Gas nach Brennwert abgerechnet (× 1,11)": the fuel for the warm water is taken 1.11
    // times; off, the calculation is the ordinance's older formula.
    void brennwert_setzen(bool an) { brennwert_ = an; }
    bool brennwert() const { return brennwert_; }

    // What is wrong with input box i whatever the buttons do: an ambiguous number ("„4.200“:
    // 4,20 € oder 4200,00 €? Bitte mit Komma schreiben"), which the calculator computes nothing
    // from. Empty for a fine box and for a result.
    std::string boxfehler(int i) const;

    // The text of box `Text1(i)` changes, typed or pasted.
    void setzen(int i, std::string_view text);

    // The user leaves input box i: a number becomes its two-decimal text, anything else
    // stays as it is.
    void verlassen(int i);

    // "Jetzt errechnen". Nothing is computed while one of the five warm-water inputs is
    // empty. A box that holds no number, or a zero that the formulas would divide by,
    // leaves the results that depend on it empty; the answer is then the message that
    // names the box to fill in.
    std::optional<std::string> errechnen();

    // "Die Werte ins Formular übertragen": both prices into the main window, as they
    // stand, empty ones too, and the water bill's amount and m³ behind the cold-water price;
    // each write runs the workbook's recalculation. While the program
    // splits the heating costs (and the warm-water price is not ticked as billing the water's
    // heating), the warm-water figures go into the heating split instead: V, tw, the fuel's kWh
    // (Hu × G) and €, and the warm-water price becomes the cold-water price.
    void uebertragen(Arbeitsmappe& mappe) const;

private:
    void schreiben(int i, std::string_view text);
    void kaltwasserpreis();

    std::array<std::string, wasserbox::anzahl> boxen_;
    std::string brennstoffmenge_;
    std::string warmwasseranteil_;
    std::string heizanteil_;
    bool brennwert_ = false;
};

} // namespace bk
