// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "arbeitsmappe/arbeitsmappe.hpp"
#include "dialoge.hpp"
#include "einstellungen/vermieter.hpp"
#include "pruefung/pruefung.hpp"
#include "zeitgeber.hpp"

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace bk {

// The window "Abrechnung prüfen": the findings of the check of the open settlement and
// the proposed prepayments for the next year. A double-click on a finding asks the main
// window to show its field, or, for the building's address, to ask for it. The list follows
// every change of the workbook.
class Pruefdialog : public QWidget {
    Q_OBJECT

public:
    // `objektadresse` gives the building's address as it is stored at the time of the check,
    // `vermieter` the landlord's details the cover letter prints.
    Pruefdialog(Arbeitsmappe& mappe, Dialoge& dialoge, Kalender kalender,
                std::function<std::string()> objektadresse, std::function<Vermieter()> vermieter = {});

    // Runs the check again and fills both lists.
    void pruefen();
    // Asks, then writes every proposal into the sheets' `voraus` and `MVheiz`.
    void uebernehmen();

    QTreeWidget* befundliste() const { return befunde_; }
    QTableWidget* vorschlagsliste() const { return vorschlaege_; }
    QPushButton* uebernehmen_knopf() const { return uebernehmen_; }
    QLabel* zusammenfassung() const { return zusammenfassung_; }
    // The whole text of the chosen finding, which the list cuts short.
    QLabel* befundtext() const { return befundtext_; }

signals:
    void feld_gewaehlt(FeldId f);
    // A finding about the building's address was chosen.
    void objekt_gewaehlt();
    // A finding about the landlord's details was chosen.
    void vermieter_gewaehlt();

private:
    void gewaehlt(QTreeWidgetItem* zeile);
    void spaeter_pruefen();

    Arbeitsmappe& mappe_;
    Dialoge& dialoge_;
    Kalender kalender_;
    std::function<std::string()> objektadresse_;
    std::function<Vermieter()> vermieter_;
    QLabel* zusammenfassung_;
    QTreeWidget* befunde_;
    QLabel* befundtext_;
    QTableWidget* vorschlaege_;
    QPushButton* uebernehmen_;
    std::vector<Vorauszahlungsvorschlag> vorschlagsdaten_;
    bool vorgemerkt_ = false;
    Arbeitsmappe::Abonnement abonnement_;
};

} // namespace bk
