// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
// Reading and writing decimal texts: any text, any pair of texts.
#include "zahlen/betrag.hpp"
#include "zahlen/dezimal.hpp"

#include "pruefen.hpp"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

using bk::fuzz::pruefe;

// "-1234,50": an optional minus, no leading zeros, a comma and exactly two digits; no "-0,00".
bool zweistellige_form(std::string_view t) {
    std::string_view rest = t;
    if (rest.starts_with('-')) rest.remove_prefix(1);
    const std::size_t komma = rest.find(',');
    if (komma == std::string_view::npos || komma == 0 || rest.size() != komma + 3) return false;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (i != komma && (rest[i] < '0' || rest[i] > '9')) return false;
    }
    if (komma > 1 && rest.front() == '0') return false;
    return !(t.starts_with('-') && rest == "0,00");
}

void pruefe_zweistellig(const std::string& t, const char* was) {
    pruefe(zweistellige_form(t), was, "zweistellige Form", t);
    // What the program wrote reads back as the same value.
    pruefe(bk::zweistellig(bk::zahlwert(t)) == t, "zweistellige Form liest sich als derselbe Wert", t,
           bk::zweistellig(bk::zahlwert(t)));
    pruefe(bk::formatieren(t) == t, "formatieren ändert eine zweistellige Form nicht", t, bk::formatieren(t));
}

// The exact arithmetic on two read numbers: each result is the true value in millionths, or the
// overflow is reported because the true value leaves 64 bits; never a value that wrapped round.
void pruefe_genau(std::string_view a, std::string_view b) {
    const auto x = bk::betrag_lesen(a);
    const auto y = bk::betrag_lesen(b);
    if (!x || !y) return;
    __extension__ typedef __int128 gross_t;
    const auto passt = [](gross_t m) { return m <= INT64_MAX && m >= INT64_MIN; };
    const gross_t summe = static_cast<gross_t>(x->millionstel()) + y->millionstel();
    const gross_t differenz = static_cast<gross_t>(x->millionstel()) - y->millionstel();
    try {
        pruefe((*x + *y).millionstel() == summe, "Summe genau", a, b);
    } catch (const bk::Betragsueberlauf&) {
        pruefe(!passt(summe), "Überlauf nur jenseits von 64 Bit (Summe)", a, b);
    }
    try {
        pruefe((*x - *y).millionstel() == differenz, "Differenz genau", a, b);
    } catch (const bk::Betragsueberlauf&) {
        pruefe(!passt(differenz), "Überlauf nur jenseits von 64 Bit (Differenz)", a, b);
    }
    try {
        const bk::Betrag produkt = *x * *y;
        // The product rounded to millionths lies within half a millionth of the true one.
        const gross_t genau = static_cast<gross_t>(x->millionstel()) * y->millionstel();
        const gross_t abstand = static_cast<gross_t>(produkt.millionstel()) * bk::Betrag::eins - genau;
        pruefe(2 * abstand <= bk::Betrag::eins && 2 * abstand >= -bk::Betrag::eins, "Produkt genau", a, b);
    } catch (const bk::Betragsueberlauf&) {
        const gross_t genau = static_cast<gross_t>(x->millionstel()) * y->millionstel() / bk::Betrag::eins;
        pruefe(!passt(genau) || !passt(genau + (genau < 0 ? -1 : 1)),
               "Überlauf nur jenseits von 64 Bit (Produkt)", a, b);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view text = bk::fuzz::als_text(daten, groesse);
    const auto [a, b] = bk::fuzz::teilen(text, '\n');

    const double wert = bk::zahlwert(text);
    pruefe(std::isfinite(wert), "zahlwert ist endlich");
    pruefe_zweistellig(bk::zweistellig(wert), "zweistellig(zahlwert(t))");
    pruefe_zweistellig(bk::addieren(a, b), "addieren");
    pruefe_zweistellig(bk::multiplizieren(a, b), "multiplizieren");
    pruefe_zweistellig(bk::abzug(a, b), "abzug");
    if (const auto anteil = bk::prozent(a, b)) pruefe_zweistellig(*anteil, "prozent");
    pruefe_genau(a, b);

    const std::string einmal = bk::formatieren(text);
    pruefe(bk::formatieren(einmal) == einmal, "formatieren ist beim zweiten Mal ohne Wirkung", einmal,
           bk::formatieren(einmal));
    // Only an ambiguous text ("1.480") keeps its point: the user decides which it is.
    pruefe(einmal.find('.') == std::string::npos || (einmal == text && bk::mehrdeutig(text)),
           "formatieren lässt nur einem mehrdeutigen Text seinen Punkt", "", einmal);

    // The short form reads back as the value it was written for. Below the normal doubles
    // fewer than 15 digits are exact, so there it need not.
    const std::string kurz = bk::kurzform(wert);
    if (wert == 0 || std::fabs(wert) >= std::numeric_limits<double>::min()) {
        pruefe(bk::kurzform(bk::zahlwert(kurz)) == kurz, "kurzform liest sich als derselbe Wert", kurz,
               bk::kurzform(bk::zahlwert(kurz)));
    }
    (void)bk::runden(wert);

    // Replacing with any search text, start and mode: the program passes only fixed ones,
    // but nothing may read outside the texts.
    const long start = static_cast<long>(groesse % 7) - 1;
    (void)bk::ersetzen(b, a.substr(0, 3), a, start, static_cast<long>(groesse % 5) - 1,
                       static_cast<int>(groesse % 2));
    return 0;
}
