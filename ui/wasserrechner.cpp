// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "wasserrechner.hpp"

#include "formular.hpp"
#include "twips.hpp"
#include "zugang.hpp"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace bk {
namespace {

using namespace wasserbox;

// Lays out the calculator window and carries texts between its boxes and `preise_`; the figures
// themselves come from `preise_`. The constructor builds the labelled boxes from one table and
// connects the signals. Typing hands the text of a box to `preise_.setzen`, leaving an input goes
// through the event filter to `verlassen`, and the button runs `errechnen`; after each of these
// `anzeigen` writes the calculator's texts back into the boxes. The box number is the shared key:
// it indexes `boxen_` and `tipps_` and names the box to `preise_`.
const QString jahresrechnung = QStringLiteral("Gasamter Rechnungsbetrag der Jahreswasserrechnung");
const QString jahresmenge = QStringLiteral("Verbrauchte m³ im gesamten Jahr");

// Where each box stands: its frame (0 cold water, 1 warm water), its place inside it in
// twips, the label above it and its tool tip.
struct Platz {
    // Index into `boxen_` and `tipps_`, the number passed to `preise_`, and the n in the object
    // names Text1(n) and Label1(n).
    int box;
    int rahmen;
    int links;
    int oben;
    // Width of both the box and its label; the height of a box is the same everywhere and set in
    // the constructor.
    int breite;
    const char* beschriftung;
    // Points to a text shared by several boxes; null where the table gives the box no tool tip.
    const QString* tooltip;
};
// `anzeigen` uses every entry of `boxen_` without a null check, so this table must hold a row for
// each box number below `wasserbox::anzahl`, and each number once. The order of the rows does not
// set the tab order, which the constructor fixes separately.
const Platz plaetze[] = {
    {menge_kalt, 0, 240, 720, 2400, "Gesamt m³ lt. Rechnung", &jahresmenge},
    {rechnung_wasser, 0, 3240, 720, 2400, "Gesamt Rechnungsbetrag", &jahresrechnung},
    {preis_kalt, 0, 6480, 720, 2400, "Preis pro m³", nullptr},
    {heizwert, 1, 240, 960, 2040, "Heizwert vom Brennstoff z.B. 9,00kWh", nullptr},
    {brennstoff, 1, 2460, 960, 2040, "Gesamtverbrauch Brenn- stoff   Liter / CBM / KG", &jahresrechnung},
    {menge_warm, 1, 4680, 960, 2040, "Gesamtverbrauch m³ Warmwasser", &jahresmenge},
    {temperatur, 1, 6900, 960, 2040, "Ø Warmwasser Temperatur", &jahresrechnung},
    {rechnung_brennstoff, 1, 240, 2160, 1620, "Gesamt - Rechnung Brennstoff ", &jahresrechnung},
    {erwaermung, 1, 2460, 2160, 2040, "Kosten Erwärmung pro cbm Warmwasser", &jahresrechnung},
    {preis_warm, 1, 4680, 2160, 2040, "Preis pro cbm Warmwasser einschl. Abwasser", &jahresrechnung},
    {kosten_warmwasser, 1, 2460, 3360, 2040, "Gesamtkosten Warm- Wasseraufbereitung ", &jahresrechnung},
    {restkosten, 1, 4680, 3360, 2040, "Restkosten die für Heizung augeteilt werden können", &jahresrechnung},
};

// Only shown to the user, never evaluated. By these formulas V = 100, tw = 60 and Hu = 10 give B =
// 2,5 x 100 x 50 / 10 = 1250; with G = 5000 that is W = 1250 x 100 / 5000 = 25 and H = 75.
const QString info_text =
    QStringLiteral("Die für Heizung und Warmwasser einheitlich entstandenen Kosten werden lt. "
                   "Heizkostenverordnung §9 Abs. 2 "
                   "mit folgender Formel getrennt.\n"
                   "W=Bx100/G   H=100-W\n"
                   "\n"
                   "B = 2,5 x V x(tw-10) / Hu\n"
                   "\n"
                   "B=Verbrauch  G=Gesamtverbrauch  V=Wasserverbrauch tw=Wassertemperatur  Hu=Heizwert");

const QString fragezeichen_brennstoff =
    QStringLiteral("Gesamtbetrag der Jahresrechnung für Brennstoff (Gas/Kohle/Oel) Bei Mischheizung alle "
                   "Rechnungen zusammenziehen.");
const QString fragezeichen_wasser = QStringLiteral("Gesamtbetrag der Jahresrechnung für Kaltewasser durch "
                                                   "ihren örtlichen Versorger. Rechnungsbetrag mit allen "
                                                   "Kosten für Uhren usw. Einschließlich Abwasser. Wird "
                                                   "Abwasser in einer seperaten Rechnung berechnet muß Diese "
                                                   "hier mit zugezählt werden. ");

} // namespace

// Keeps references to `mappe` and `dialoge`, so both must outlive the window. The frames come
// before the boxes placed in them, and every box before the tab order that links them.
Wasserrechner::Wasserrechner(Arbeitsmappe& mappe, Dialoge& dialoge, QWidget* eltern)
    : QWidget(eltern, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      mappe_(mappe), dialoge_(dialoge) {
    fensterrollen_melden();
    using namespace formular;
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Wasser"));
    setWindowIcon(QIcon(QStringLiteral(":/bilder/wasser.svg")));
    // Closing the window deletes the object: it has to be created with `new`, and a pointer to it
    // is invalid afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    // 375 twips taller than the first design: room for the gross calorific value switch.
    QWidget* flaeche = rollflaeche(this, QSize(px(9435), px(7335 + 375)));
    // Set before the labels and buttons below, which take their family from `font()` for their own
    // bold fonts.
    setFont(grundschrift());

    auto* bild = new QLabel(flaeche);
    bild->setObjectName(QStringLiteral("Image1"));
    bild->setGeometry(px(120, 120, 720, 720));
    // `size()` is the geometry set on the line above, so the two calls must stay in this order.
    bild->setPixmap(QIcon(QStringLiteral(":/bilder/wasser.svg")).pixmap(bild->size()));
    QLabel* zeile =
        label(flaeche, QStringLiteral("Label2"),
              QStringLiteral("Diese Formular müssen sie nur ausfüllen, wenn sie die Berechnung der "
                             "Wasserkosten selbst ausführen."),
              px(960, 180, 6720, 495), Qt::AlignLeft | Qt::AlignVCenter);
    zeile->setFont(schrift(font().family(), 9, true));
    QPushButton* info =
        knopf(flaeche, QStringLiteral("Command3"), QStringLiteral("Info"), px(7920, 180, 1335, 495));
    connect(info, &QPushButton::clicked, this,
            [this] { dialoge_.meldung(this, info_text, QStringLiteral("Info"), Dialoge::Symbol::keins); });

    const QFont titelschrift = schrift(font().family(), 9, true);
    // The position in this array is the number `Platz::rahmen` uses.
    QGroupBox* rahmen1[] = {
        rahmen(flaeche, QStringLiteral("Frame1(0)"), QStringLiteral("Preis errechnen  (cbm Kaltwasser) "),
               px(120, 960, 9195, 1395), titelschrift),
        rahmen(flaeche, QStringLiteral("Frame1(1)"), QStringLiteral("Preis errechnen  (cbm Warmwasser)"),
               px(120, 2475, 9195, 3870), titelschrift),
    };
    textfarbe(rahmen1[0], Qt::blue);
    textfarbe(rahmen1[1], Qt::red);

    for (const Platz& p : plaetze) {
        QGroupBox* r = rahmen1[p.rahmen];
        // Lines of room for the label, 210 twips each, ending 30 twips above the box. Cold water,
        // box at 720: the label starts at 720 - 30 - 420 = 270 and ends at 690. Warm water, box at
        // 960: it starts at 300 and ends at 930. Aligned to the bottom, a short caption still sits
        // directly over its box.
        const int zeilen = p.rahmen == 0 ? 2 : 3;
        QLabel* l = label(r, QStringLiteral("Label1(%1)").arg(p.box), QString::fromUtf8(p.beschriftung),
                          px(p.links, p.oben - 30 - zeilen * 210, p.breite, zeilen * 210),
                          Qt::AlignLeft | Qt::AlignBottom);
        QLineEdit* box =
            textbox(r, QStringLiteral("Text1(%1)").arg(p.box), px(p.links, p.oben, p.breite, 330));
        // Ties the caption to the box, so that a screen reader can name the box by it.
        l->setBuddy(box);
        if (p.tooltip) box->setToolTip(*p.tooltip);
        // Inputs are green and report what the user does; results are red, disabled and only
        // written by `anzeigen`.
        if (ist_wassereingabe(p.box)) {
            boxfarbe(box, QColor(192, 255, 192));
            // Lets `eventFilter` see when the focus leaves this box.
            box->installEventFilter(this);
            // `textEdited` is sent for the user's typing but not for `setText`, so the texts
            // `anzeigen` writes do not come back here as input. The box number is copied into the
            // lambda because `p` ends with the loop.
            connect(box, &QLineEdit::textEdited, this, [this, i = p.box](const QString& text) {
                preise_.setzen(i, text.toStdString());
                anzeigen();
            });
        } else {
            boxfarbe(box, QColor(255, 192, 192));
            box->setEnabled(false);
            box->setAccessibleDescription(QStringLiteral("berechnet"));
        }
        boxen_[static_cast<std::size_t>(p.box)] = box;
        // Taken after the tool tip was set: `anzeigen` hands this text to `fehler_zeigen` along
        // with the error.
        tipps_[static_cast<std::size_t>(p.box)] = box->toolTip();
    }
    // Hidden, but named like every box, for anyone who inspects the window.
    const QString verborgene_namen[] = {QStringLiteral("Brennstoffverbrauch für das Warmwasser (B)"),
                                        QStringLiteral("Anteil Warmwasser in Prozent (W)"),
                                        QStringLiteral("Anteil Heizung in Prozent (H)"),
                                        QStringLiteral("Unbenutztes Feld")};
    // i = 0 to 3 become Text2 to Text5. `anzeigen` fills the first three, in the order B, W, H of
    // the names above; the fourth gets no text from it.
    for (std::size_t i = 0; i < verborgen_.size(); ++i) {
        verborgen_[i] = textbox(flaeche, QStringLiteral("Text%1").arg(i + 2), QRect());
        verborgen_[i]->setAccessibleName(verborgene_namen[i]);
        // Hidden explicitly, since a child widget would otherwise appear together with its window.
        verborgen_[i]->hide();
    }

    // Each "?" stands 60 twips right of its box: the fuel bill ends at 240 + 1620 = 1860 and the
    // button starts at 1920; the water bill ends at 3240 + 2400 = 5640 and the button starts at
    // 5700.
    QPushButton* frage_brennstoff =
        knopf(rahmen1[1], QStringLiteral("Command2(1)"), QStringLiteral("?"), px(1920, 2160, 375, 330));
    QPushButton* frage_wasser =
        knopf(rahmen1[0], QStringLiteral("Command2(2)"), QStringLiteral("?"), px(5700, 720, 375, 330));
    // Both buttons read just "?", so the accessible names tell them apart.
    frage_brennstoff->setAccessibleName(QStringLiteral("Erläuterung: Gesamt - Rechnung Brennstoff"));
    frage_wasser->setAccessibleName(QStringLiteral("Erläuterung: Gesamt Rechnungsbetrag"));
    connect(frage_brennstoff, &QPushButton::clicked, this, [this] { hinweis(fragezeichen_brennstoff); });
    connect(frage_wasser, &QPushButton::clicked, this, [this] { hinweis(fragezeichen_wasser); });

    auto* brennwert = new QCheckBox(QStringLiteral("Gas nach Brennwert abgerechnet (× 1,11)"), flaeche);
    brennwert->setObjectName(QStringLiteral("Brennwert"));
    brennwert->setGeometry(px(240, 6420, 8955, 330));
    brennwert->setToolTip(
        QStringLiteral("Wird das Gas nach dem Brennwert abgerechnet, braucht das Warmwasser "
                       "1,11-mal so viel Brennstoff (§ 9 Abs. 2 HeizkostenV)."));
    // Does not redraw the boxes; what the switch changes in the results is seen after the next
    // `anzeigen`, for example on "Jetzt errechnen".
    connect(brennwert, &QCheckBox::toggled, this, [this](bool an) { preise_.brennwert_setzen(an); });

    QPushButton* jetzt = knopf(flaeche, QStringLiteral("Command1"), QStringLiteral("Jetzt errechnen"),
                               px(120, 6855, 3495, 735), QColor(128, 255, 128));
    jetzt->setFont(schrift(font().family(), 8.25, true));
    QPushButton* uebertragen =
        knopf(flaeche, QStringLiteral("Command4"), QStringLiteral("Die Werte ins Formular übertragen"),
              px(5820, 6855, 3495, 735), QColor(255, 255, 192));
    connect(jetzt, &QPushButton::clicked, this, &Wasserrechner::errechnen);
    // Hands over what `preise_` holds at that moment, without running `errechnen` first, and
    // leaves the window open.
    connect(uebertragen, &QPushButton::clicked, this, [this] { preise_.uebertragen(mappe_); });

    // Tab goes through the inputs as they are read, then to the buttons.
    QWidget* folge[] = {boxen_[menge_kalt],
                        boxen_[rechnung_wasser],
                        frage_wasser,
                        boxen_[heizwert],
                        boxen_[brennstoff],
                        boxen_[menge_warm],
                        boxen_[temperatur],
                        boxen_[rechnung_brennstoff],
                        frage_brennstoff,
                        brennwert,
                        jetzt,
                        uebertragen,
                        info};
    // `setTabOrder` puts its second widget behind its first, so the pairs are linked front to
    // back, starting at n = 1. The result boxes are missing from the list because disabled boxes
    // take no focus.
    for (std::size_t n = 1; n < std::size(folge); ++n)
        setTabOrder(folge[n - 1], folge[n]);
}

// Shows the calculator's texts; a box that already shows its text keeps its cursor.
void Wasserrechner::anzeigen() {
    for (std::size_t i = 0; i < boxen_.size(); ++i) {
        const QString text = QString::fromStdString(preise_.box(static_cast<int>(i)));
        if (boxen_[i]->text() != text) boxen_[i]->setText(text);
        // Results get their text but no error mark and no input colour.
        if (!ist_wassereingabe(static_cast<int>(i))) continue;
        // An ambiguous number ("4.200") is marked at once; the results leave it alone.
        const QString fehler = QString::fromStdString(preise_.boxfehler(static_cast<int>(i)));
        // The usual tool tip and colour go along with the error, so that a box can return to them
        // once `fehler` is empty. The colour must be the one the constructor gives the inputs.
        formular::fehler_zeigen(boxen_[i], fehler, tipps_[i], QColor(192, 255, 192));
    }
    // Same order as the first three entries of `verborgen_`; the loop ends after three, so the
    // last hidden box stays untouched.
    const std::string* verborgen[] = {&preise_.brennstoffmenge(), &preise_.warmwasseranteil(),
                                      &preise_.heizanteil()};
    for (std::size_t i = 0; i < std::size(verborgen); ++i)
        verborgen_[i]->setText(QString::fromStdString(*verborgen[i]));
}

// Runs the calculation and shows its texts; a message appears only if the calculator returns one.
void Wasserrechner::errechnen() {
    const auto meldung = preise_.errechnen();
    // Before the message, so that the boxes already show the new state while the dialog is open.
    anzeigen();
    if (meldung)
        dialoge_.meldung(this, QString::fromStdString(*meldung), QStringLiteral("Wasser"),
                         Dialoge::Symbol::keins);
}

void Wasserrechner::hinweis(const QString& text) {
    dialoge_.meldung(this, text, QStringLiteral("Rechnung"), Dialoge::Symbol::keins);
}

// Watches the input boxes only, as the constructor installs it on no others. It tells the
// calculator that a box was left but never swallows the event.
bool Wasserrechner::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() == QEvent::FocusOut) {
        // Switching to another program or opening a context menu does not leave the box.
        const auto grund = static_cast<QFocusEvent*>(ereignis)->reason();
        // Tab or a mouse click into another box passes this test and counts as leaving.
        if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason) {
            // The event names only the object, so its box number is found by comparing pointers.
            for (std::size_t i = 0; i < boxen_.size(); ++i) {
                if (boxen_[i] != objekt) continue;
                preise_.verlassen(static_cast<int>(i));
                anzeigen();
            }
        }
    }
    // The base class returns false here, so the box still handles its own focus loss.
    return QWidget::eventFilter(objekt, ereignis);
}

} // namespace bk
