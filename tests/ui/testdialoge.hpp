// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "dialoge.hpp"
#include "drucker.hpp"
#include "einstellungen/einstellungen.hpp"
#include "mieter/mieterregister.hpp"
#include "seiten/seiten.hpp"
#include "zahlen/datum.hpp"

#include <QStringList>

#include <deque>
#include <map>
#include <string>

namespace bk::test {

// Answers the windows' questions from a script and records what they asked.
class Testdialoge final : public Dialoge {
public:
    struct Meldung {
        QString text, titel;
        Symbol symbol;
    };

    std::vector<Meldung> meldungen;
    std::deque<Antwort> antworten;              // for Yes/No questions; empty: No
    std::deque<std::optional<QString>> dateien; // for file dialogs; empty: cancelled
    std::optional<QString> text;                // for the object's address
    std::deque<std::optional<QString>> texte;   // the same, one per question, before `text`
    QStringList gefragt; // "oeffnen startordner|vorgabe", "speichern vorgabe", "objekt vorgabe"

    // The question about changes not saved, apart: its titles, and the answers to it.
    QStringList aenderungsfragen;
    std::deque<Antwort> aenderungen; // empty: "Verwerfen", as a test that loads over its changes wants

    Antwort meldung(QWidget*, const QString& t, const QString& titel, Symbol symbol,
                    Knoepfe knoepfe) override {
        if (knoepfe == Knoepfe::speichern_verwerfen) {
            aenderungsfragen << titel;
            if (aenderungen.empty()) return Antwort::verwerfen;
            const Antwort a = aenderungen.front();
            aenderungen.pop_front();
            return a;
        }
        meldungen.push_back({t, titel, symbol});
        if (knoepfe == Knoepfe::ok) return Antwort::ok;
        if (antworten.empty()) return Antwort::nein;
        const Antwort a = antworten.front();
        antworten.pop_front();
        return a;
    }
    std::optional<QString> datei_oeffnen(QWidget*, const QString& filter, const QString& startordner,
                                         const QString& vorgabe) override {
        gefragt << QStringLiteral("oeffnen %1 %2|%3").arg(filter, startordner, vorgabe);
        return naechste_datei();
    }
    std::optional<QString> datei_speichern(QWidget*, const QString& filter, const QString& vorgabe) override {
        gefragt << QStringLiteral("speichern %1 %2").arg(filter, vorgabe);
        return naechste_datei();
    }
    std::optional<QString> objekt_abfragen(QWidget*, const QString& vorgabe) override {
        gefragt << QStringLiteral("objekt %1").arg(vorgabe);
        if (texte.empty()) return text;
        auto t = texte.front();
        texte.pop_front();
        return t;
    }

    // The landlord's details and the page choice the dialogs answer with; nothing: cancelled.
    std::deque<std::optional<Vermieter>> vermieter; // one per question; empty: cancelled
    std::optional<std::pair<std::vector<Seitenart>, Datum>> seitenwahl;
    std::optional<Vermieter> vermieter_abfragen(QWidget*, const Vermieter& vorgabe) override {
        gefragt << QStringLiteral("vermieter %1").arg(QString::fromStdString(vorgabe.name));
        if (vermieter.empty()) return std::nullopt;
        auto v = vermieter.front();
        vermieter.pop_front();
        return v;
    }
    std::optional<std::pair<std::vector<Seitenart>, Datum>>
    seiten_abfragen(QWidget*, const std::vector<Seitenart>& s, Datum d) override {
        gefragt << QStringLiteral("seiten %1 %2")
                       .arg(QString::fromStdString(seiten_text(s)), QString::fromStdString(datum_text(d)));
        return seitenwahl;
    }

private:
    std::optional<QString> naechste_datei() {
        if (dateien.empty()) return std::nullopt;
        auto d = dateien.front();
        dateien.pop_front();
        return d;
    }
};

// Keeps the print jobs instead of printing them; a test's windows never reach a real printer.
class Testdrucker final : public Drucker {
public:
    struct Auftrag {
        std::vector<Druckzeile> zeilen;
        QString dokument;
        bool mit_dialog = false;
    };
    std::vector<Auftrag> auftraege;
    std::optional<QString> fehler; // what the printer answers to every job
    QString name = QStringLiteral("Testdrucker");

    Druckausgang drucken(const std::vector<Druckzeile>& zeilen, const QString& dokument) override {
        auftraege.push_back({zeilen, dokument});
        return {fehler ? QString() : name, fehler};
    }
    Druckausgang mit_dialog_drucken(const std::vector<Druckzeile>& zeilen, const QString& dokument,
                                    QWidget*) override {
        auftraege.push_back({zeilen, dokument, true});
        return {fehler ? QString() : name, fehler};
    }
};

// Settings held in memory.
class Testeinstellungen final : public Einstellungen {
public:
    std::map<std::string, std::string, std::less<>> werte;
    std::string reg_lesen(std::string_view pfad) override {
        const auto it = werte.find(pfad);
        return it == werte.end() ? std::string() : it->second;
    }
    bool reg_schreiben(std::string_view pfad, std::string_view wert, std::string_view) override {
        if (schreibfehler) return false;
        werte[std::string(pfad)] = wert;
        return true;
    }
    // Every write fails, as on a full disk.
    bool schreibfehler = false;
    bool reg_loeschen(std::string_view pfad) override { return werte.erase(std::string(pfad)) > 0; }
};

// A tenant register held in memory.
class Testregister final : public Mieterregister {
public:
    std::map<std::pair<std::string, std::string>, std::string, std::less<>> werte;
    void ini_schreiben(std::string_view abschnitt, std::string_view schluessel,
                       std::string_view wert) override {
        werte[{std::string(abschnitt), std::string(schluessel)}] = wert;
    }
    std::string ini_lesen(std::string_view abschnitt, std::string_view schluessel) override {
        const auto it = werte.find(std::pair{std::string(abschnitt), std::string(schluessel)});
        return it == werte.end() ? std::string() : it->second;
    }
};

} // namespace bk::test
