// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "handbuchfenster.hpp"

#include "zugang.hpp"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace bk {

// Sets up the whole window in its constructor, a text browser above a row of buttons, and leaves
// the rest to signal connections. The browser keeps the page history itself, and the buttons
// merely drive it. Closing deletes the object, so whoever keeps a pointer to it needs one that
// notices the deletion.
Handbuchfenster::Handbuchfenster(const QString& datei, QWidget* eltern) : QWidget(eltern, Qt::Window) {
    fensterrollen_melden();
    setObjectName(QStringLiteral("Handbuch"));
    setWindowTitle(QStringLiteral("Handbuch – Betriebskostenabrechnung"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* spalte = new QVBoxLayout(this);
    text_ = new QTextBrowser;
    text_->setObjectName(QStringLiteral("Handbuchtext"));
    text_->setAccessibleName(QStringLiteral("Handbuch"));
    // The browser now only reports a click, and the handler below decides whether to follow it.
    text_->setOpenLinks(false);
    connect(text_, &QTextBrowser::anchorClicked, this, [this](const QUrl& ziel) {
        // A bare "#" anchor is relative and resolves against the current page; a web address is
        // neither relative nor local, so clicking it does nothing.
        if (ziel.isRelative() || ziel.isLocalFile()) text_->setSource(text_->source().resolved(ziel));
    });
    // The first page set is also the one that home() returns to.
    text_->setSource(QUrl::fromLocalFile(datei));
    spalte->addWidget(text_);

    auto* knoepfe = new QHBoxLayout;
    auto* inhalt = new QPushButton(QStringLiteral("Inhalt"));
    inhalt->setObjectName(QStringLiteral("Inhalt"));
    auto* zurueck = new QPushButton(QStringLiteral("Zurück"));
    zurueck->setObjectName(QStringLiteral("Zurueck"));
    // There is no history yet; backwardAvailable switches the button from here on.
    zurueck->setEnabled(false);
    auto* schliessen = new QPushButton(QStringLiteral("Schließen"));
    schliessen->setObjectName(QStringLiteral("Schliessen"));
    knoepfe->addWidget(inhalt);
    knoepfe->addWidget(zurueck);
    knoepfe->addStretch();
    knoepfe->addWidget(schliessen);
    spalte->addLayout(knoepfe);
    connect(inhalt, &QPushButton::clicked, text_, &QTextBrowser::home);
    connect(zurueck, &QPushButton::clicked, text_, &QTextBrowser::backward);
    connect(text_, &QTextBrowser::backwardAvailable, zurueck, &QPushButton::setEnabled);
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
    resize(760, 640);
}

} // namespace bk
