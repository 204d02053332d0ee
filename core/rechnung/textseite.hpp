// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "rechnung/druckzeilen.hpp"
#include "rechnung/rechnung.hpp"
#include "text/zeichensatz.hpp"
#include "zahlen/betrag.hpp"

#include <string>
#include <string_view>

namespace bk {

// "1234,50 €": an amount as the pages beside the invoice print it.
inline std::string eur(Betrag b) {
    return b.text(2) + " €";
}

// A correction with its sign, "−0,01 €", "+0,01 €".
inline std::string eur_vorzeichen(Betrag b) {
    return (b < Betrag() ? "−" + (-b).text(2) : "+" + b.text(2)) + " €";
}

// A page beside the invoice, in the invoice's fixed-width layout: every line indented like the
// invoice's and ending in CR LF, so that the preview, the printer and the PDF set it as they set
// the invoice.
class Textseite {
public:
    static constexpr std::string_view einzug = "        ";
    static constexpr std::string_view zeilenende = "\r\n";
    static constexpr std::string_view strich = "------------------------------------------------------------";

    // Every line of an invoice and of the pages beside it is made here: what a field holds is
    // printed as `druckbar` shows it.
    template <typename... Teile> void zeile(const Teile&... teile) {
        text += einzug;
        (text.append(druckbar(teile)), ...);
        text += zeilenende;
    }
    void leer() { text += zeilenende; }
    // A paragraph, wrapped to what a printed line holds.
    void absatz(std::string_view s) {
        for (const std::string& teil : umbrochen(s, zeichen_je_druckzeile - einzug.size()))
            zeile(teil);
    }
    // A caption of 38 characters and an amount right-aligned in 10, then " €".
    void betrag(std::string_view beschriftung, std::string_view euro) {
        zeile(festlang_l(beschriftung, 38), festlang(euro, 10), " €");
    }

    std::string text;
};

} // namespace bk
