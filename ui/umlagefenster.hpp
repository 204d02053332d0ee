// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "arbeitsmappe/arbeitsmappe.hpp"
#include "feldbox.hpp"
#include "modell/abrechnung.hpp"

#include <QWidget>

#include <array>
#include <optional>
#include <vector>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;

namespace bk {

class Schluesselwahl;

// "Umlageschlüssel": one cost line at a time, its key, and for every flat its figure for that key
// (persons with their change, consumption, fixed share, the sheet that bears the whole line),
// typed here as on the sheets; beside each flat its share, and below the key's total, the
// landlord's part and why the line cannot be split. Everything shown comes from the result and
// follows every change.
class Umlagefenster : public QWidget {
    Q_OBJECT

public:
    explicit Umlagefenster(Arbeitsmappe& mappe, QWidget* eltern = nullptr);

    // Shows cost line z (0 to 15, in the order of the invoice).
    void zeile_waehlen(int zeile);
    int zeile() const { return zeile_; }

    QComboBox* zeilenwahl() const { return zeilenwahl_; }
    Schluesselwahl* schluesselwahl() const { return schluesselwahl_; }
    // The sheet that bears a line by "Direkt".
    QComboBox* direktwahl() const { return direktwahl_; }
    // The box of a field shown in the window (a sheet's persons, a line's consumption), or none.
    Feldbox* box(FeldId f) const;
    // Sheet k's share of the line, "123,60"; empty while the line is not split.
    QString anteil(int k) const;
    QString figur(int k) const;
    bool zeigt_blatt(int k) const;
    QLineEdit* summe() const { return summe_; }
    QLineEdit* vermieter_figur() const { return vermieter_figur_; }
    QLineEdit* vermieter() const { return vermieter_; }
    QLabel* pruefzeile() const { return pruefzeile_; }
    // Why the line cannot be split, in red; empty when it is.
    QLabel* meldung() const { return meldung_; }

private:
    // The boxes that the line's key asks for, anew for each line and key.
    void eingaben_aufbauen();
    Feldbox* neue_box(FeldId f, const QString& name);
    void tabfolge_setzen();
    void zeilen_benennen();
    void direkt_fuellen();
    void feld_geaendert(FeldId f);
    void aktualisieren();

    Arbeitsmappe& mappe_;
    int zeile_ = 0;
    // The key the boxes were built for.
    std::optional<Schluessel> gebaut_;
    bool gebaut_ok_ = false;
    QComboBox* zeilenwahl_ = nullptr;
    Schluesselwahl* schluesselwahl_ = nullptr;
    QLineEdit* betrag_ = nullptr;
    QLabel* haus_beschriftung_ = nullptr;
    QWidget* haus_platz_ = nullptr;
    Feldbox* haus_box_ = nullptr;
    QComboBox* direktwahl_ = nullptr;
    QGridLayout* raster_ = nullptr;
    // The captions of the flats' boxes and of their figures, which follow the key.
    std::array<QLabel*, 2> kopf_{};
    struct Reihe {
        QLabel* name = nullptr;
        QWidget* eingaben = nullptr;
        QLabel* zeit = nullptr;
        QLineEdit* figur = nullptr;
        QLineEdit* betrag = nullptr;
    };
    std::array<Reihe, anzahl_blaetter> reihen_{};
    std::vector<Feldbox*> boxen_;
    QLabel* hinweis_ = nullptr;
    QLineEdit* summe_ = nullptr;
    QLineEdit* vermieter_figur_ = nullptr;
    QLineEdit* vermieter_ = nullptr;
    QLabel* pruefzeile_ = nullptr;
    QLabel* meldung_ = nullptr;
    Arbeitsmappe::Abonnement abonnement_;
    Arbeitsmappe::Abonnement abschluss_;
};

} // namespace bk
