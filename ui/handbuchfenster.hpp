// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include <QWidget>

class QTextBrowser;

namespace bk {

// "Handbuch": the program's manual, an HTML file that comes with the program, shown in a
// window of its own. It needs no browser and no network: links within the manual are
// followed, links elsewhere are not.
class Handbuchfenster : public QWidget {
    Q_OBJECT

public:
    explicit Handbuchfenster(const QString& datei, QWidget* eltern = nullptr);

    QTextBrowser* text() const { return text_; }

private:
    QTextBrowser* text_;
};

} // namespace bk
