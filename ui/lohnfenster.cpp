// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "lohnfenster.hpp"

#include "darstellung.hpp"
#include "formular.hpp"
#include "modell/berechnung.hpp"
#include "modell/feldtabelle.hpp"
#include "modell/heizung.hpp"
#include "schluesselwahl.hpp"
#include "seiten/seiten.hpp"
#include "text/textregeln.hpp"
#include "zugang.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <vector>

namespace bk {
namespace {

using formular::zeigen;

// Lets the user enter the labour part of each cost line and shows what every tenant can have
// certified from it. The constructor builds all rows of both tables once; aktualisieren then fills
// them from the workbook's evaluation and hides those not in use. Input goes to the workbook,
// through the labour boxes and the ticks, and comes back by two subscriptions: feld_geaendert
// refreshes a single labour box at once, while aktualisieren renews names, amounts, ticks, errors
// and shares when the change is complete.
QLineEdit* ergebnisbox(const QString& name) {
    return formular::ergebnisbox(name, farbwert(Feldfarbe::rot), 10);
}

// Changes a copy of the label's own font, so family and size stay as they are and only the weight
// differs.
QLabel* fett(const QString& text) {
    auto* l = new QLabel(text);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

// aktualisieren has to come last: it uses every row and the message line without testing for null.
Lohnfenster::Lohnfenster(Arbeitsmappe& mappe, QWidget* eltern) : QWidget(eltern, Qt::Window), mappe_(mappe) {
    fensterrollen_melden();
    setObjectName(QStringLiteral("Lohnanteile"));
    setWindowTitle(QStringLiteral("Lohnanteile (§ 35a EStG)"));
    auto* aussen = new QVBoxLayout(formular::rollflaeche(this));

    auto* erklaerung = new QLabel(QStringLiteral(
        "Je Kostenart die Arbeitskosten ohne Material, wie sie die Rechnungen ausweisen, und ihre Art. Jeder "
        "Mieter trägt davon so viel wie von der Kostenart: nach ihrem Umlageschlüssel und seiner Mietzeit. "
        "Die Bescheinigung nach § 35a EStG liegt seiner Abrechnung bei."));
    erklaerung->setWordWrap(true);
    aussen->addWidget(erklaerung);

    auto* kosten = new QGroupBox(QStringLiteral("Kostenarten"));
    kosten->setObjectName(QStringLiteral("Kostenarten"));
    auto* raster = new QGridLayout(kosten);
    raster->setVerticalSpacing(2);
    raster->addWidget(fett(QStringLiteral("Kostenart")), 0, 0);
    raster->addWidget(fett(QStringLiteral("Betrag €")), 0, 1, Qt::AlignRight);
    raster->addWidget(fett(QStringLiteral("Lohnanteil €")), 0, 2);
    raster->addWidget(fett(QStringLiteral("Art")), 0, 3);
    std::vector<QWidget*> folge;
    for (int z = 0; z < 16; ++z) {
        Zeile& r = zeilen_[static_cast<std::size_t>(z)];
        r.name = new QLabel;
        r.betrag = ergebnisbox(QStringLiteral("betrag(%1)").arg(z));
        const FeldId lohn{Name::lohnanteil, z};
        r.lohn = formular::feldbox(mappe_, lohn, 10);
        r.name->setBuddy(r.lohn);
        const FeldId art{Name::handwerker, z};
        r.handwerker = new QCheckBox(QStringLiteral("Handwerkerleistung"));
        r.handwerker->setObjectName(QString::fromStdString(feld_text(art)));
        r.handwerker->setToolTip(tooltip(art));
        // clicked comes from the user only, unlike toggled. The setChecked in aktualisieren
        // therefore writes nothing back to the workbook. A cleared tick is stored as empty text,
        // not as "0".
        connect(r.handwerker, &QCheckBox::clicked, this,
                [this, art](bool an) { mappe_.schreiben(art, an ? "1" : ""); });
        raster->addWidget(r.name, z + 1, 0);
        raster->addWidget(r.betrag, z + 1, 1);
        raster->addWidget(r.lohn, z + 1, 2);
        raster->addWidget(r.handwerker, z + 1, 3);
        folge.push_back(r.lohn);
        folge.push_back(r.handwerker);
    }
    raster->setColumnStretch(0, 1);
    aussen->addWidget(kosten);

    meldung_ = formular::meldungszeile();
    aussen->addWidget(meldung_);

    auto* bescheinigt = new QGroupBox(QStringLiteral("Bescheinigung je Mieter"));
    bescheinigt->setObjectName(QStringLiteral("Mieter"));
    auto* m = new QGridLayout(bescheinigt);
    m->setVerticalSpacing(2);
    m->addWidget(fett(QStringLiteral("Mieter")), 0, 0);
    m->addWidget(fett(QStringLiteral("Haushaltsnahe Dienstleistungen €")), 0, 1, Qt::AlignRight);
    m->addWidget(fett(QStringLiteral("Handwerkerleistungen €")), 0, 2, Qt::AlignRight);
    // letzter_tab is itself a valid index, so the loop includes it. Sheets without a tenant get
    // their row too, which lets aktualisieren show it later without building widgets.
    for (int k = 0; k <= letzter_tab; ++k) {
        Mieter& r = mieter_[static_cast<std::size_t>(k)];
        r.name = new QLabel;
        r.haushaltsnah = ergebnisbox(QStringLiteral("haushaltsnah(%1)").arg(k));
        r.handwerker = ergebnisbox(QStringLiteral("handwerkerleistung(%1)").arg(k));
        m->addWidget(r.name, k + 1, 0);
        m->addWidget(r.haushaltsnah, k + 1, 1);
        m->addWidget(r.handwerker, k + 1, 2);
    }
    m->setColumnStretch(0, 1);
    aussen->addWidget(bescheinigt);
    aussen->addStretch(1);

    // Tab goes down the lines: each line's labour, then its kind.
    for (std::size_t n = 1; n < folge.size(); ++n)
        setTabOrder(folge[n - 1], folge[n]);

    resize(720, 640);
    abonnement_ = mappe_.beobachten([this](FeldId f) { feld_geaendert(f); });
    abschluss_ = mappe_.nach_jeder_aenderung([this] { aktualisieren(); });
    aktualisieren();
}

// isHidden tells whether the row itself was hidden. isVisible would also be false for each row
// while the window is not open.
bool Lohnfenster::zeigt_zeile(int zeile) const {
    return !zeilen_[static_cast<std::size_t>(zeile)].lohn->isHidden();
}

// Gives the text as shown, which is empty for a sheet without a tenant.
QString Lohnfenster::haushaltsnah(int k) const {
    return mieter_[static_cast<std::size_t>(k)].haushaltsnah->text();
}

QString Lohnfenster::handwerkerleistung(int k) const {
    return mieter_[static_cast<std::size_t>(k)].handwerker->text();
}

bool Lohnfenster::zeigt_blatt(int k) const {
    return !mieter_[static_cast<std::size_t>(k)].name->isHidden();
}

void Lohnfenster::feld_geaendert(FeldId f) {
    // The shares follow every figure of the settlement: the window is brought up to date once each
    // change is done.
    if (f.name == Name::lohnanteil) lohn(f.index)->anzeigen();
}

void Lohnfenster::aktualisieren() {
    // h, and k and m further down, refer into this evaluation, so it must be kept until the end of
    // the function.
    const auto stand = mappe_.auswertung();
    const Haus& h = stand->modell.haus;
    QStringList fehler;
    for (int z = 0; z < 16; ++z) {
        Zeile& r = zeilen_[static_cast<std::size_t>(z)];
        const QString name = kostenzeilenname(mappe_, z);
        const Kostenzeile& k = h.kosten[static_cast<std::size_t>(z)];
        const bool benannt = z < 2 || !ohne_rand(k.bezeichnung).empty();
        const bool zeigen_ =
            benannt || !k.betrag.leer() || !h.lohn[static_cast<std::size_t>(z)].betrag.leer();
        r.name->setText(name);
        r.betrag->setAccessibleName(QStringLiteral("Betrag €, ") + name);
        r.lohn->setAccessibleName(QStringLiteral("Lohnanteil €, ") + name);
        r.handwerker->setAccessibleName(QStringLiteral("Handwerkerleistung, ") + name);
        zeigen(r.betrag, qtext(k.betrag.text));
        r.handwerker->setChecked(h.lohn[static_cast<std::size_t>(z)].handwerker);
        for (QWidget* w : {static_cast<QWidget*>(r.name), static_cast<QWidget*>(r.betrag),
                           static_cast<QWidget*>(r.lohn), static_cast<QWidget*>(r.handwerker)})
            w->setVisible(zeigen_);
        // An empty text means no error. fehler_zeigen is called in that case too, with the box's
        // normal tooltip and colour, so that a mark from an earlier error does not stay.
        const std::string text = lohnanteil_fehler(h, z);
        if (!text.empty()) fehler << qtext(text);
        formular::fehler_zeigen(r.lohn, qtext(text), tooltip(r.lohn->feld()),
                                farbwert(feldfarbe(r.lohn->feld())));
    }
    meldung_->setText(fehler.join(QStringLiteral("\n")));
    // Hidden when there is nothing to report, so the line takes no room between the tables.
    meldung_->setVisible(!fehler.isEmpty());

    for (int k = 0; k <= letzter_tab; ++k) {
        Mieter& r = mieter_[static_cast<std::size_t>(k)];
        const Mietverhaeltnis& m = stand->modell.blaetter[static_cast<std::size_t>(k)];
        const bool zeigen_ = !ohne_rand(m.name).empty();
        const QString name = qtext(blattname(m));
        r.name->setText(name);
        r.haushaltsnah->setAccessibleName(QStringLiteral("Haushaltsnahe Dienstleistungen €, ") + name);
        r.handwerker->setAccessibleName(QStringLiteral("Handwerkerleistungen €, ") + name);
        for (QWidget* w : {static_cast<QWidget*>(r.name), static_cast<QWidget*>(r.haushaltsnah),
                           static_cast<QWidget*>(r.handwerker)})
            w->setVisible(zeigen_);
        // The boxes are emptied as well as hidden, because haushaltsnah and handwerkerleistung
        // read them regardless; otherwise they would go on returning the shares of a tenant who
        // has been removed.
        if (!zeigen_) {
            zeigen(r.haushaltsnah, QString());
            zeigen(r.handwerker, QString());
            continue;
        }
        const Steueranteile st = steueranteile(*stand, k);
        zeigen(r.haushaltsnah, qtext(st.haushaltsnah.text(2)));
        zeigen(r.handwerker, qtext(st.handwerker.text(2)));
    }
}

} // namespace bk
