// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "dialoge.hpp"
#include "drucker.hpp"
#include "rechnung/druckzeilen.hpp"
#include "rechnung/rechnung.hpp"
#include "seiten/seitenart.hpp"

#include <functional>

#include <QWidget>

class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace bk {

// The window "Druckvorschau": the invoice of one sheet in a fixed-width font, the
// body still editable, printed as it stands on the default printer, on a printer chosen in
// the print dialog or into a PDF.
// "Schließen" hides it with its contents; its close box discards it. It is a window of
// its own beside the main window `besitzer`, not its child.
class Vorschaufenster : public QWidget {
    Q_OBJECT

public:
    Vorschaufenster(Dialoge& dialoge, Drucker& drucker, const QWidget* besitzer);
    ~Vorschaufenster() override;

    // Replaces both texts with a freshly laid out invoice and shows the window.
    // `pdf_pfad` is the file the PDF dialog proposes, in the folder it starts in; the print
    // job is named as the file, without ".pdf". `fehler` are the errors the check of the
    // settlement found for this invoice: they stand above the text, which can still be printed.
    // `seiten` makes the pages around the invoice for a statement date (the cover letter, the
    // § 35a statement, the § 560 letter); the date stands above their buttons, set to `datum`,
    // and can still be changed. Without it the window shows the invoice and its heating page only.
    using Seitenquelle = std::function<Blattseiten(Datum)>;
    void anzeigen(const Rechnungstext& text, const QString& pdf_pfad, const QStringList& fehler = {});
    void anzeigen(const Rechnungstext& text, const QString& pdf_pfad, const QStringList& fehler,
                  Seitenquelle seiten, const Datum& datum);

    // The statement date and a button per page around the invoice; a checked button shows its page
    // in the body's place.
    QDateEdit* datumsfeld() const { return datum_; }
    const std::vector<QPushButton*>& briefknoepfe() const { return briefknoepfe_; }
    QPlainTextEdit* briefbox() const { return briefbox_; }
    const std::vector<Seite>& seiten() const { return seiten_; }

    // What a print or a PDF came to, for a few seconds beside the buttons.
    QLabel* meldezeile() const { return meldung_; }
    // The timer that clears it.
    QTimer* meldezeit() const { return meldezeit_; }
    // The name of the print job: tenant and period, as the PDF file is named.
    QString dokumentname() const;

    // The errors above the text; hidden when there are none.
    QLabel* pruefhinweis() const { return hinweis_; }

    QPlainTextEdit* kopfbox() const { return kopf_; }
    QPlainTextEdit* rumpfbox() const { return rumpf_; }
    // The page "Heizkosten- und CO2-Aufteilung" that follows the invoice: in the body box's
    // place while the button beside it asks for it; empty when the invoice has none.
    QPlainTextEdit* heizseitenbox() const { return heizseite_; }
    QPushButton* seitenknopf() const { return seitenknopf_; }
    // Shows the heating page (true) or the invoice (false) in the body's place.
    void heizseite_zeigen(bool zeigen);
    // "Seite 4: Heizkosten und CO2": the page the button shows, with its place among the pages.
    void seitenknopf_benennen();

    // The lines that "Jetzt drucken" prints, from the boxes as they stand now.
    std::vector<Druckzeile> druckzeilen() const;

    // "Jetzt drucken": on the default printer, without asking.
    void drucken();
    // "Drucken …": with the system's print dialog.
    void mit_dialog_drucken();
    void als_pdf_speichern();

signals:
    // The same message, for the main window's status line.
    void gemeldet(const QString& text);

protected:
    bool event(QEvent* ereignis) override;

private:
    void druck_melden(const Druckausgang& ausgang);
    bool abweisen(const QString& titel);
    void seiten_erneuern();
    void seite_zeigen(int n);
    void melden(const QString& text);

    Dialoge& dialoge_;
    Drucker& drucker_;
    QPlainTextEdit* kopf_;
    QPlainTextEdit* rumpf_;
    QPlainTextEdit* heizseite_;
    QPushButton* seitenknopf_;
    QDateEdit* datum_;
    QWidget* briefleiste_;
    std::vector<QPushButton*> briefknoepfe_;
    QPlainTextEdit* briefbox_;
    Seitenquelle quelle_;
    std::vector<Seite> seiten_;
    bool heizung_gezeigt_ = false;
    QLabel* hinweis_;
    QLabel* meldung_;
    QTimer* meldezeit_;
    const QWidget* besitzer_;
    QRect kopf_ort_, rumpf_ort_;
    QString pdf_pfad_;
    // Why the sheet has no invoice (`Rechnungstext::fehler`); printing and the PDF refuse then.
    QString abgewiesen_;
};

} // namespace bk
