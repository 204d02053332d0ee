// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "arbeitsmappe/arbeitsmappe.hpp"
#include "einstellungen/vermieter.hpp"
#include "modell/abrechnung.hpp"
#include "modell/berechnung.hpp"
#include "rechnung/druckzeilen.hpp"
#include "rechnung/rechnung.hpp"
#include "seiten/seitenart.hpp"
#include "seiten/vorlage.hpp"
#include "zahlen/betrag.hpp"
#include "zahlen/datum.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What goes into a tenant's envelope: the cover letter, the invoice and the pages around it. The
// pages and their order are the one table `seitenliste`; a page of a new kind is a row there and a
// case in `seiten_erstellen`.
namespace bk {

const Seitenbeschreibung& beschreibung(Seitenart art);

// "anschreiben,rechnung,35a" → the pages in the order of the table; nothing when a word names no
// page. The empty text is no page at all.
std::optional<std::vector<Seitenart>> seiten_lesen(std::string_view woerter);
// The words of the pages, separated by commas.
std::string seiten_text(const std::vector<Seitenart>& seiten);
// Every page of the table.
std::vector<Seitenart> alle_seiten();

// What the pages of one sheet are made of besides the settlement.
struct Seitenumstand {
    std::string objekt; // the building's address, "Lindenstraße 12, 04109 Leipzig"
    // The invoice header's designation of the building; empty: made from the address.
    std::string bezeichnung;
    Vermieter vermieter; // who writes the letter
    Datum datum;         // the day the statement is dated
    // The cover letter's text blocks; nothing when the template could not be read (`vorlagenfehler`).
    std::optional<Briefvorlage> vorlage;
    std::string vorlagenfehler;
};

// One page besides the invoice: its text as the preview shows it (lines ending in CR LF) and, for
// a page laid out on the sheet as a letter, its printed lines.
struct Seite {
    Seitenart art;
    std::string text;
    std::vector<Druckzeile> gesetzt;
};

struct Blattseiten {
    bool mit_rechnung = false; // the invoice is among the pages
    Rechnungstext rechnung;    // the invoice, and the heating page when it is chosen and applies
    std::vector<Seite> seiten; // the others, in the table's order
    std::string fehler;        // why a chosen page could not be made (the letter's template)
    // What the page list added or left out on its own, and why: the statement of costs a keyed
    // invoice refers to, a § 560 letter the check holds back.
    std::vector<std::string> hinweise;
    // The sheet has no invoice (`Rechnungstext::fehler`, in `fehler`): none of its pages is made,
    // and nothing of it may be printed.
    bool abgewiesen = false;
};

// The chosen pages of sheet i that apply: the letter always (when its template can be read), the
// statement of the costs for every sheet with costs, the heating page while the program splits
// the heating costs, the § 35a statement when labour is
// entered and the tenant bears some of it, the § 560 letter when the sheet's proposal is accepted.
Blattseiten seiten_erstellen(const Arbeitsmappe& mappe, int i, const Seitenumstand& umstand,
                             const std::vector<Seitenart>& gewaehlt);

// The printed lines of all pages in order, each page on a sheet of its own; `c` is the line count
// of the invoice body as printing takes it (see `druckzeilen`). Letter pages from `gesetzt`, the
// invoice and heating page from `rechnung`, the others as text pages.
std::vector<Druckzeile> alle_druckzeilen(const Blattseiten& seiten, int c);

// The labour under § 35a EStG in a tenant's costs.
struct Lohnzeile {
    int zeile = 0; // the cost line, 0 to 15
    std::string bezeichnung;
    Betrag lohn; // the building's labour in the line
    // The tenant's part to the cent: the line's share as the statement of costs charges it × lohn ÷
    // the line's amount, never more than that share.
    Betrag anteil;
    bool handwerker = false;
};
struct Steueranteile {
    std::vector<Lohnzeile> zeilen;
    Betrag haushaltsnah; // household services: the lines' parts added up
    Betrag handwerker;   // tradesmen's work: the lines' parts added up
};
// Each cost line with labour follows the tenant's share of that line, so its key and the tenancy.
Steueranteile steueranteile(const Auswertung& a, int i);

// The first day of the month from which new prepayments apply, for a statement dated `datum`: the
// month after the one the statement reaches the tenant in (three days after its date).
Datum anpassung_ab(Datum datum);

} // namespace bk
