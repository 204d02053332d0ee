// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "schluesselwahl.hpp"

#include "darstellung.hpp"
#include "modell/feldtabelle.hpp"
#include "modell/schluessel.hpp"

#include <QSignalBlocker>

namespace bk {
namespace {

// Keeps a combo box and the key field of one cost line in step, both ways. The entries stand in
// the order of this array and carry the enum value as item data, so keys are found by data and not
// by position. A user's choice writes the field; a change of the field comes back through the
// observer to anzeigen, which sets the choice with signals blocked.
constexpr Schluessel reihe[] = {Schluessel::wohnflaeche, Schluessel::personen, Schluessel::wohneinheiten,
                                Schluessel::verbrauch,   Schluessel::direkt,   Schluessel::fester_anteil};

} // namespace

Schluesselwahl::Schluesselwahl(Arbeitsmappe& mappe, int zeile, QWidget* eltern)
    : QComboBox(eltern), mappe_(mappe), zeile_(zeile) {
    for (const Schluessel s : reihe)
        addItem(qtext(schluessel_text(s)), static_cast<int>(s));
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    setToolTip(tooltip({Name::schluessel, 0}));
    // Only a choice of the user writes; showing the field sends `activated` never.
    connect(this, &QComboBox::activated, this, [this](int nummer) {
        const auto s = static_cast<Schluessel>(itemData(nummer).toInt());
        const std::string text =
            s == Schluessel::wohnflaeche ? std::string() : std::string(schluessel_text(s));
        const FeldId f{Name::schluessel, zeile_};
        // A text of the file that names the same key ("personen") stays as it is.
        if (schluessel_lesen(mappe_.lesen(f)) != s) mappe_.schreiben(f, text);
    });
    // The filter reads zeile_ when it is called, so this one subscription also follows the line
    // set later by zeile_setzen.
    abonnement_ = mappe_.beobachten([this](FeldId f) {
        if (f == FeldId{Name::schluessel, zeile_}) anzeigen();
    });
    // Has to come after the entries are added, as anzeigen looks the key up among them.
    zeile_setzen(zeile);
}

void Schluesselwahl::zeile_setzen(int zeile) {
    zeile_ = zeile;
    setObjectName(QString::fromStdString(feld_text({Name::schluessel, zeile})));
    anzeigen();
}

void Schluesselwahl::benennen(const QString& zeilenname) {
    setAccessibleName(QStringLiteral("Umlageschlüssel ") + zeilenname);
}

void Schluesselwahl::anzeigen() {
    const auto s = schluessel_lesen(mappe_.lesen({Name::schluessel, zeile_}));
    const QSignalBlocker still(this);
    setCurrentIndex(s ? findData(static_cast<int>(*s)) : -1);
}

QString kostenzeilenname(const Arbeitsmappe& mappe, int zeile) {
    if (zeile < 2) return qtext(label1(zeile + 1));
    const QString text = qtext(mappe.lesen(sonstige(zeile - 2))).trimmed();
    return text.isEmpty() ? QStringLiteral("Kostenzeile %1").arg(zeile + 1) : text;
}

} // namespace bk
