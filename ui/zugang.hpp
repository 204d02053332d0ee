// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

namespace bk {

// Screen readers learn what kind of window each of the program's windows is: the tenant
// register and the bank details are dialogs, the calculator, the heating costs, the preview
// and the start window are windows. Without this a window built on a plain widget is reported as a
// mere filler. Each of these windows calls it before it is first shown; only the first
// call does anything.
void fensterrollen_melden();

} // namespace bk
