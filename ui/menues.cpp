// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "menues.hpp"

#include "arbeitsmappe/neuberechnung.hpp"
#include "hauptfenster.hpp"

#include <QAction>
#include <QKeySequence>
#include <QMenuBar>

namespace bk {

// Fills the main window's menu bar in one pass. The order of the addAction and addMenu calls is
// the order the user sees, so moving a block moves its item. Each entry gets an object name by
// which it can be looked up apart from its caption, and most are bound directly to a method of the
// window. The bar and its menus own the actions. This object keeps bare pointers only to the
// entries that change later: the recent files and the tick for the file extension.
Menues::Menues(Hauptfenster& h) {
    // The lambdas below copy this pointer. It is also the context object of their connections, so
    // these end when the window is destroyed.
    Hauptfenster* const fenster = &h;
    QMenuBar* leiste = h.menuBar();
    // The usual keys of desktop programs, shown beside the items.
    const auto taste = [](QAction* eintrag, const QKeySequence& tasten) {
        eintrag->setShortcut(tasten);
        // Handing the action back lets the caller chain setObjectName onto the item it has just
        // made.
        return eintrag;
    };
    QMenu* datei = leiste->addMenu(QStringLiteral("Rechnungen"));
    // Object names need not match captions: the menu shown as "Rechnungen" is found as "datei".
    datei->setObjectName(QStringLiteral("datei"));
    // A lambda is needed because datei_laden takes an argument; items whose method needs none name
    // it directly.
    taste(datei->addAction(QStringLiteral("Öffnen"), fenster, [fenster] { fenster->datei_laden({}); }),
          QKeySequence(Qt::CTRL | Qt::Key_O))
        ->setObjectName(QStringLiteral("open"));
    // Created without text only to fix its place below "Öffnen". Whoever fills it must set the
    // action's data as well as its text, since the click handler opens what data() holds at that
    // moment.
    letzte_ = datei->addAction(QString());
    letzte_->setObjectName(QStringLiteral("letzte"));
    // Hidden while there is no last file, so that the menu shows no empty line.
    letzte_->setVisible(false);
    // A recent file opens at once, without the open dialog.
    QObject::connect(letzte_, &QAction::triggered, fenster,
                     [fenster, letzte = letzte_] { fenster->zuletzt_oeffnen(letzte->data().toString()); });
    // The further settlements opened or saved last, five with the last-file item;
    // the file workflow fills them in.
    for (std::size_t n = 0; n < zuletzt_.size(); ++n) {
        QAction* eintrag = datei->addAction(QString());
        // Names count from 1 while the array counts from 0: zuletzt_[0] is found as "zuletzt1".
        eintrag->setObjectName(QStringLiteral("zuletzt%1").arg(n + 1));
        eintrag->setVisible(false);
        // The pointer is captured by value, because the loop variable is gone by the time of a
        // click. As with the last-file item, the path is read from data() only then.
        QObject::connect(eintrag, &QAction::triggered, fenster,
                         [fenster, eintrag] { fenster->zuletzt_oeffnen(eintrag->data().toString()); });
        zuletzt_[n] = eintrag;
    }
    // A line of 26 hyphens serves as a divider. It is an ordinary action, so it has to be disabled
    // to keep it from being chosen.
    QAction* strich = datei->addAction(QString(26, QLatin1Char('-')));
    strich->setObjectName(QStringLiteral("a"));
    strich->setEnabled(false);
    taste(datei->addAction(QStringLiteral("Speichern"), fenster, &Hauptfenster::datei_speichern),
          QKeySequence(Qt::CTRL | Qt::Key_S))
        ->setObjectName(QStringLiteral("save"));
    taste(
        datei->addAction(QStringLiteral("Speichern unter …"), fenster, &Hauptfenster::datei_speichern_unter),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S))
        ->setObjectName(QStringLiteral("speichern_unter"));
    taste(datei->addAction(QStringLiteral("Rechnung drucken …"), fenster, &Hauptfenster::rechnung_drucken),
          QKeySequence(Qt::CTRL | Qt::Key_P))
        ->setObjectName(QStringLiteral("drucken"));
    datei->addAction(QStringLiteral("Alle Abrechnungen drucken …"), fenster, &Hauptfenster::alle_drucken)
        ->setObjectName(QStringLiteral("alle_drucken"));
    datei->addAction(QStringLiteral("Alle als PDF speichern …"), fenster, &Hauptfenster::alle_als_pdf)
        ->setObjectName(QStringLiteral("alle_pdf"));
    datei
        ->addAction(QStringLiteral("Abrechnung prüfen ..."), fenster,
                    &Hauptfenster::abrechnung_pruefen_zeigen)
        ->setObjectName(QStringLiteral("pruefen"));
    datei->addAction(QStringLiteral("Leerstand"), fenster, &Hauptfenster::leerstand_zeigen)
        ->setObjectName(QStringLiteral("leerstand"));
    datei->addAction(QStringLiteral("Lohnanteile (§ 35a EStG)"), fenster, &Hauptfenster::lohn_zeigen)
        ->setObjectName(QStringLiteral("lohnanteile"));
    datei->addAction(QStringLiteral("Belegmappe erstellen …"), fenster, &Hauptfenster::belegmappe_erstellen)
        ->setObjectName(QStringLiteral("belegmappe"));
    // Results that a file changed by hand holds follow the inputs again.
    datei
        ->addAction(QStringLiteral("Alles neu berechnen"), fenster,
                    [fenster] { alles_neu_berechnen(fenster->mappe()); })
        ->setObjectName(QStringLiteral("neuberechnen"));
    datei->addAction(QStringLiteral("Folgejahr anlegen …"), fenster, &Hauptfenster::folgejahr_anlegen)
        ->setObjectName(QStringLiteral("folgejahr"));

    QMenu* mieter = leiste->addMenu(QStringLiteral("Mieter-Daten"));
    mieter->setObjectName(QStringLiteral("mieter"));
    mieter
        ->addAction(QStringLiteral("Mieter Grunddaten erfassen"), fenster,
                    &Hauptfenster::mieterdaten_erfassen)
        ->setObjectName(QStringLiteral("grund"));
    // From here to "Bankdaten" the entries are actions placed directly in the bar, not menus, so
    // one click calls the window at once.
    leiste->addAction(QStringLiteral("Wasser"), fenster, &Hauptfenster::wasser_zeigen)
        ->setObjectName(QStringLiteral("wasser"));
    leiste->addAction(QStringLiteral("Heizkosten"), fenster, &Hauptfenster::heizung_zeigen)
        ->setObjectName(QStringLiteral("heizkosten"));
    leiste->addAction(QStringLiteral("Umlageschlüssel"), fenster, &Hauptfenster::umlage_zeigen)
        ->setObjectName(QStringLiteral("umlage"));
    leiste->addAction(QStringLiteral("Bankdaten"), fenster, &Hauptfenster::bank_zeigen)
        ->setObjectName(QStringLiteral("bank"));

    QMenu* einstellungen = leiste->addMenu(QStringLiteral("Einstellungen"));
    einstellungen->setObjectName(QStringLiteral("einstellungen"));
    datend_ = einstellungen->addAction(QStringLiteral("Dateiendung verknüpfen"));
    datend_->setObjectName(QStringLiteral("datend"));
    datend_->setCheckable(true);
    // Bound to triggered, not toggled: a click has already flipped the tick when the signal comes,
    // while setChecked called from code does not emit it. The tick can therefore be set to match
    // the actual state without starting the switch again.
    QObject::connect(datend_, &QAction::triggered, fenster, &Hauptfenster::dateiendung_umschalten);
    einstellungen->addAction(QStringLiteral("Objekt festlegen ..."), fenster, &Hauptfenster::objekt_festlegen)
        ->setObjectName(QStringLiteral("objekt"));
    einstellungen->addAction(QStringLiteral("Vermieter …"), fenster, &Hauptfenster::vermieter_festlegen)
        ->setObjectName(QStringLiteral("vermieter"));

    leiste->addAction(QStringLiteral("Info"), fenster, &Hauptfenster::info)
        ->setObjectName(QStringLiteral("info"));
    // Starts empty and disabled. No pointer to it is kept here, so it is reached through its
    // object name.
    QAction* info2 = leiste->addAction(QString());
    info2->setObjectName(QStringLiteral("info2"));
    info2->setEnabled(false);
    // A blank, disabled entry that only keeps a gap in front of "Beenden".
    QAction* nix = leiste->addAction(QStringLiteral(" "));
    nix->setObjectName(QStringLiteral("nix"));
    nix->setEnabled(false);
    // "Beenden" stands in the menu bar and, with its key, at the end of "Rechnungen".
    QAction* ende = taste(leiste->addAction(QStringLiteral("Beenden"), fenster, &QWidget::close),
                          QKeySequence(Qt::CTRL | Qt::Key_Q));
    // The item calls QWidget::close, which sends a close event that the window may refuse, so
    // choosing it does not end the program by force.
    ende->setObjectName(QStringLiteral("ende"));
    datei->addSeparator();
    // The same action is shown in both places and stays owned by the bar. A second action with
    // Ctrl+Q would make the key ambiguous, and Qt would then trigger neither.
    datei->addAction(ende);

    QMenu* hilfe = leiste->addMenu(QStringLiteral("?"));
    hilfe->setObjectName(QStringLiteral("hilfe"));
    // The caption is a bare question mark, so assistive technology gets a word to read out
    // instead.
    hilfe->setAccessibleName(QStringLiteral("Hilfe"));
    QAction* handbuch =
        taste(hilfe->addAction(QStringLiteral("Handbuch"), fenster, &Hauptfenster::handbuch_zeigen),
              QKeySequence(Qt::Key_F1));
    handbuch->setObjectName(QStringLiteral("handbuch"));
    // F1 opens the manual from every window of the program.
    handbuch->setShortcutContext(Qt::ApplicationShortcut);
}

} // namespace bk
