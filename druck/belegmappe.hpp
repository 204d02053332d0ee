// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "rechnung/belegliste.hpp"

#include <QString>

#include <optional>

namespace bk {

// Writes the Belegmappe into the PDF file `ziel`, whole or not at all: the list of bills, then
// each receipt in its order, a PDF with all its pages, an image (PNG, JPEG) on an A4 page of its
// own, scaled to fit within the margins. The PDFs are joined by qpdf. Returns the reason when it
// could not: a receipt that is no readable PDF or image names it.
std::optional<QString> belegmappe_schreiben(const QString& ziel, const Belegliste& liste);

} // namespace bk
