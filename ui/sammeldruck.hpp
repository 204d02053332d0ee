// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "rechnung/druckzeilen.hpp"
#include "seiten/seitenart.hpp"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace bk {

class Hauptfenster;

// The pages around the invoices and "Alle Abrechnungen drucken …" / "Alle als PDF speichern …":
// for every sheet with a tenant the pages chosen in a small dialog (the choice is remembered),
// with a progress bar that can be cancelled.
class Sammeldruck {
public:
    explicit Sammeldruck(Hauptfenster& fenster);

    void alle_drucken();
    // The PDFs one per tenant, named after sheet and tenant, and one with them all.
    void alle_als_pdf();
    // What the pages around the invoice are made of, on the day `datum`.
    Seitenumstand seitenumstand(Datum datum) const;
    // The pages "Alle Abrechnungen …" puts in, as last chosen: all while none were chosen.
    std::vector<Seitenart> gewaehlte_seiten() const;

private:
    // Asks for the pages and the date and remembers the pages; nothing when cancelled.
    std::optional<std::pair<std::vector<Seitenart>, Datum>> seiten_waehlen();
    // The chosen pages of every sheet with a tenant, each with its sheet; nothing when cancelled.
    std::optional<std::vector<std::pair<int, std::vector<Druckzeile>>>>
    alle_seiten_setzen(const QString& titel);

    Hauptfenster& fenster_;
};

} // namespace bk
