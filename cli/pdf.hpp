// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "workbook/arbeitsmappe.hpp"

#include <filesystem>
#include <string>

namespace bk {

// Writes one PDF per sheet that has a tenant name into `ordner`, each what "Jetzt
// drucken" prints for that sheet from a fresh preview, and prints the paths written.
// Runs without a screen. Returns the exit status.
int pdf_ausgeben(const Arbeitsmappe& mappe, const std::filesystem::path& ordner, const std::string& objekt);

} // namespace bk
