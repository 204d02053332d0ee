// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "platform/umgebung.hpp"

namespace bk {

// True when the program can write where it keeps its data: the tenant register's folder
// and the settings store's folder (either one, when it does not exist yet, must be
// creatable). The start window warns when this is false. Administrator rights play no part.
bool ist_admin(const Umgebung& umgebung);

} // namespace bk
