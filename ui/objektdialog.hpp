// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

namespace bk {

// "Objekt festlegen": the building's address, which follows "Betriebskostenabrechnung für
// Objekt " in the window title and in every invoice's header. It takes an address of any
// length, is wide enough to show a whole one, and says while the user types how much of
// it the printed header line holds, with a warning for an address the page would cut.
class Objektdialog : public QDialog {
    Q_OBJECT

public:
    Objektdialog(const QString& adresse, QWidget* eltern = nullptr);

    QString adresse() const;
    QLineEdit* adressbox() const { return adresse_; }
    QLabel* platzanzeige() const { return platz_; }
    QLabel* warnung() const { return warnung_; }

private:
    void pruefen();

    QLineEdit* adresse_;
    QLabel* platz_;
    QLabel* warnung_;
};

} // namespace bk
