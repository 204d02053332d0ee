// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

class QWidget;

namespace bk {

// Screen readers learn what kind of window each of the program's windows is. A window of
// ours built on a plain widget would otherwise be reported as a mere filler: each one is a
// window, or a dialog when `als_dialog` marked it so (the tenant register and the bank
// details). Main windows and the toolkit's dialogs keep their own roles. The main window
// and every window of its own call this before they are first shown; only the first call
// does anything.
void fensterrollen_melden();

// Marks a window of ours as a dialog for screen readers.
void als_dialog(QWidget* fenster);

} // namespace bk
