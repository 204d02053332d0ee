// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "arbeitsmappe/arbeitsmappe.hpp"
#include "arbeitsmappe/heizabrechnung.hpp"
#include "feldbox.hpp"

#include <QWidget>

#include <array>
#include <string>
#include <utility>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;

namespace bk {

// "Heizkosten und CO2": the building's heating figures, the split sheet by sheet with the
// CO2 cost between landlord and tenants, and the check that the parts add up to the costs.
// The boxes write the workbook's heating fields; everything shown comes from the core and
// follows every change. While the tick at the top is set, the workbook writes each
// tenant's share into his heating bill.
class Heizungsfenster : public QWidget {
    Q_OBJECT

public:
    explicit Heizungsfenster(Arbeitsmappe& mappe, QWidget* eltern = nullptr);

    // The results, in the order they stand in the window.
    enum Ergebnis {
        kg_je_m2,
        stufe,
        vermieter_prozent,
        co2_vermieter,
        co2_mieter,
        verteilt,
        vermieter_flaeche,
        vermieter,
        rundung,
        ergebnisse,
    };

    Feldbox* box(Heizangabe a) const;
    // Where the user gives the figure: its box, its tick, or the chosen CO2 rule.
    QWidget* eingabe(Heizangabe a) const;
    QLineEdit* ergebnis(Ergebnis e) const { return ergebnisse_[static_cast<std::size_t>(e)]; }
    QTableWidget* tabelle() const { return tabelle_; }
    // What keeps the split from being computed, in red; empty when it is computed.
    QLabel* meldung() const { return meldung_; }
    // "Mieter … + Vermieter … + Rundung … = Heizkosten …".
    QLabel* pruefzeile() const { return pruefzeile_; }
    // Says that the figures are not written into the heating bills while the tick is clear.
    QLabel* hinweis() const { return hinweis_; }
    // "Q = 6937,5 kWh, Warmwasserkosten 555,00 €" while the warm water is split with the heating.
    QLabel* warmwasser_ergebnis() const { return warmwasser_ergebnis_; }

signals:
    // A double-click on a flat's row asks the main window to show the field.
    void feld_gewaehlt(FeldId f);

private:
    Feldbox* neue_box(Heizangabe a);
    QCheckBox* haken(Heizangabe a);
    void feld_geaendert(FeldId f);
    void haken_zeigen();
    void aktualisieren();
    void tabelle_fuellen(const Heizungsstand& stand);

    Arbeitsmappe& mappe_;
    static constexpr std::size_t angaben = static_cast<std::size_t>(Heizangabe::anlagenkosten) + 1;
    std::array<Feldbox*, angaben> boxen_{};
    std::array<QCheckBox*, angaben> haken_{};
    QRadioButton* ohne_warmwasser_ = nullptr;
    QRadioButton* mit_warmwasser_ = nullptr;
    // The warm water heated by this system and split with it (§§ 8, 9 HeizkostenV), and the heat
    // and costs that gives.
    QRadioButton* warmwasser_aufgeteilt_ = nullptr;
    QLabel* warmwasser_ergebnis_ = nullptr;
    // The choices of the CO2 rule and the field text each stands for.
    std::vector<std::pair<QRadioButton*, std::string>> co2_regeln_;
    std::array<QLineEdit*, ergebnisse> ergebnisse_{};
    QTableWidget* tabelle_ = nullptr;
    QLabel* meldung_ = nullptr;
    QLabel* pruefzeile_ = nullptr;
    QLabel* hinweis_ = nullptr;
    // "CO2 kg/m²·a", or the period's days when it is no year.
    QLabel* kg_beschriftung_ = nullptr;
    Arbeitsmappe::Abonnement abonnement_;
    // The split is shown anew once a change is complete, when a field it depends on changed.
    Arbeitsmappe::Abonnement abschluss_;
    bool veraltet_ = false;
    // The table is being filled from the fields: its changed cells are no typing.
    bool fuellt_ = false;
};

} // namespace bk
