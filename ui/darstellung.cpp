// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "darstellung.hpp"

namespace bk {

Feldfarbe feldfarbe(FeldId f) {
    switch (f.name) {
    case Name::daten:
        if (f.index == 15) return Feldfarbe::rot;
        if (f.index >= 17 && f.index <= 21) return Feldfarbe::gelb;
        return Feldfarbe::gruen;
    case Name::sonstige:
    case Name::Text2:
    case Name::Text4:
    case Name::Text5:
    case Name::Text6: return Feldfarbe::blau;
    case Name::mieter1:
    case Name::Bez:
    case Name::wf1:
    case Name::monateM: return Feldfarbe::gruen;
    case Name::heizrech:
    case Name::wasserrech: return Feldfarbe::gelb;
    case Name::proz1:
    case Name::Anteil:
    case Name::WUges:
    case Name::vorheizges:
    case Name::uhrengesamt:
    case Name::wasserges:
    case Name::gesamtmieter:
    case Name::Text1: return Feldfarbe::rot;
    default: return Feldfarbe::tuerkis;
    }
}

QColor farbwert(Feldfarbe farbe) {
    switch (farbe) {
    case Feldfarbe::gruen: return {192, 255, 192};
    case Feldfarbe::gelb: return {255, 255, 192};
    case Feldfarbe::rot: return {255, 192, 192};
    case Feldfarbe::blau: return {192, 192, 255};
    case Feldfarbe::tuerkis: break;
    }
    return {192, 255, 255};
}

QString farbname(Feldfarbe farbe) {
    switch (farbe) {
    case Feldfarbe::gruen: return QStringLiteral("gruen");
    case Feldfarbe::gelb: return QStringLiteral("gelb");
    case Feldfarbe::rot: return QStringLiteral("rot");
    case Feldfarbe::blau: return QStringLiteral("blau");
    case Feldfarbe::tuerkis: break;
    }
    return QStringLiteral("tuerkis");
}

QString tooltip(FeldId f) {
    switch (f.name) {
    case Name::daten:
        switch (f.index) {
        case 0: return QStringLiteral("Angabe der gesamten Quadratmeter Wohnraum im Gebäude");
        case 1: return QStringLiteral("Kosten Grundsteuer für ein Jahr");
        case 2: return QStringLiteral("Sach und Haftpflichtversicherung");
        case 12: return QStringLiteral("Kosten für einen m³ Kaltwasser einschl. Abwasser");
        case 13: return QStringLiteral("Kosten für einen m³ Warmwasser einschl. der Kosten für einen m³ Abwasser");
        case 15: return QStringLiteral("Gesamt-Kosten ");
        case 16: return QStringLiteral("Wichtig ! Abrechnungsjahr");
        case 17: return QStringLiteral("Nur bei Überweisung Kontonummer angeben");
        case 18: return QStringLiteral("Termin für die Überweisung der Wohnumlagen");
        case 19: return QStringLiteral("Nur bei Überweisung Bankleitzahl");
        case 20: return QStringLiteral("Bezeichnung der Bank");
        case 21: return QStringLiteral("Kontoinhaberder Bank");
        default: return {};
        }
    case Name::sonstige: return QStringLiteral("Kostenbezeichnungsfeld");
    case Name::Text4: return QStringLiteral("Bezeichnung für Kosten nicht monatlich (einmalig)");
    case Name::sonstM: return QStringLiteral("Kosten nicht monatlich (einmalig)");
    case Name::Text2: return QStringLiteral("Bezeichnung Kosten monatlich");
    case Name::frei: return QStringLiteral("Kosten monatlich");
    case Name::heizrech: return QStringLiteral("Heizungsrechnung für den Mieter lt. Tab");
    case Name::monateM: return QStringLiteral("Anzahl der Miet-Monate");
    case Name::mieter1: return QStringLiteral("Mietername");
    case Name::Bez: return QStringLiteral("z.B.  1.Etage  links");
    case Name::wf1: return QStringLiteral("Anrechenbare Gesamtwohnfläche des Mieters");
    case Name::uhrenkalt: return QStringLiteral("Anzahl der Kaltwasseruhren des Mieters");
    case Name::uhrenwarm: return QStringLiteral("Anzahl der Warmwasseruhren des Mieters");
    case Name::uhrpreisk: return QStringLiteral("Mietpreis pro Kaltwasseruhr");
    case Name::uhrpreisw: return QStringLiteral("Mietpreis pro Warmwasseruhr");
    case Name::kalt: return QStringLiteral("Verbrauch m³ Kaltwasser");
    case Name::warm: return QStringLiteral("Verbrauch m³ Warmwasser");
    case Name::Text5:
    case Name::Text6: return QStringLiteral("Zusatztext für diesen Mieter");
    case Name::voraus: return QStringLiteral("Monatliche Vorauszahlung für Wohnumlagen ");
    case Name::MVheiz: return QStringLiteral("Monatliche Vorauszahlung für Heizkosten ");
    default: return {};
    }
}

int laengengrenze(FeldId f) {
    switch (f.name) {
    case Name::sonstige: return 16;
    case Name::daten: return f.index == 21 ? 30 : 0;
    case Name::Text5:
    case Name::Text6: return 60;
    case Name::Text2: return f.index == 0 ? 16 : 0;
    default: return 0;
    }
}

bool nur_anzeige(FeldId f) {
    switch (f.name) {
    case Name::daten: return f.index == 15;
    case Name::proz1:
    case Name::Anteil:
    case Name::WUges:
    case Name::vorheizges:
    case Name::uhrengesamt:
    case Name::wasserges: return true;
    default: return false;
    }
}

bool berechnet(FeldId f) {
    switch (f.name) {
    case Name::wasserrech:
    case Name::gesamtmieter:
    case Name::Text1: return true;
    default: return nur_anzeige(f);
    }
}

QString feldbeschriftung(FeldId f) {
    switch (f.name) {
    case Name::daten:
        switch (f.index) {
        case 0: return QStringLiteral("Gesamtwohnfläche m²");
        case 1: return QStringLiteral("Grundsteuer €");
        case 2: return QStringLiteral("Versicherung €");
        case 12: return QStringLiteral("Preis m³ Kaltwasser €");
        case 13: return QStringLiteral("Preis m³ Warmwasser €");
        case 15: return QStringLiteral("Gesamtkosten €");
        case 16: return QStringLiteral("Zeitraum");
        case 17: return QStringLiteral("Kontonummer oder IBAN");
        case 18: return QStringLiteral("Zahlungsziel");
        case 19: return QStringLiteral("Bankleitzahl oder BIC");
        case 20: return QStringLiteral("Bank");
        case 21: return QStringLiteral("Kontoinhaber");
        default: return QStringLiteral("Betrag der Kostenart %1 €").arg(f.index <= 11 ? f.index - 2 : f.index - 13);
        }
    case Name::sonstige: return QStringLiteral("Bezeichnung der Kostenart %1").arg(f.index + 1);
    case Name::mieter1: return QStringLiteral("Mietername");
    case Name::Bez: return QStringLiteral("Wohnung");
    case Name::wf1: return QStringLiteral("Wohnfläche m²");
    case Name::proz1: return QStringLiteral("Anteil an der Gesamtwohnfläche %");
    case Name::Anteil: return QStringLiteral("Anteil pro Monat €");
    case Name::Text1: return QStringLiteral("Grundkosten für die Monate €");
    case Name::Text4: return QStringLiteral("Bezeichnung der einmaligen Kosten");
    case Name::sonstM: return QStringLiteral("Einmalige Kosten €");
    case Name::Text2: return QStringLiteral("Bezeichnung der monatlichen Kosten");
    case Name::frei: return QStringLiteral("Monatliche Kosten €");
    case Name::monateM: return QStringLiteral("Anzahl der Monate");
    case Name::heizrech: return QStringLiteral("Heizungsrechnung €");
    case Name::voraus: return QStringLiteral("Monatliche Vorauszahlung Wohnumlagen €");
    case Name::monateneb: return QStringLiteral("Monate der Vorauszahlung Wohnumlagen");
    case Name::WUges: return QStringLiteral("Vorauszahlung Wohnumlagen gesamt €");
    case Name::MVheiz: return QStringLiteral("Monatliche Vorauszahlung Heizung €");
    case Name::monateheiz: return QStringLiteral("Monate der Vorauszahlung Heizung");
    case Name::vorheizges: return QStringLiteral("Vorauszahlung Heizung gesamt €");
    case Name::uhrenkalt: return QStringLiteral("Anzahl Kalt-Wasseruhren");
    case Name::uhrpreisk: return QStringLiteral("Miete pro Kalt-Wasseruhr €");
    case Name::uhrenwarm: return QStringLiteral("Anzahl Warm-Wasseruhren");
    case Name::uhrpreisw: return QStringLiteral("Miete pro Warm-Wasseruhr €");
    case Name::kalt: return QStringLiteral("Verbrauch Kaltwasser m³");
    case Name::warm: return QStringLiteral("Verbrauch Warmwasser m³");
    case Name::uhrengesamt: return QStringLiteral("Wasseruhren gesamt €");
    case Name::wasserges: return QStringLiteral("(Ab)+Wasser gesamt €");
    case Name::wasserrech: return QStringLiteral("Wasserrechnung €");
    case Name::gesamtmieter: return QStringLiteral("Rechnungsbetrag €");
    case Name::Text5: return QStringLiteral("Zusatztext Zeile 1");
    case Name::Text6: return QStringLiteral("Zusatztext Zeile 2");
    }
    return {};
}

Farbschema entwurfsfarben() { return {{237, 180, 101}, {255, 192, 128}}; }
Farbschema graue_farben() { return {{192, 192, 192}, {192, 192, 192}}; }

} // namespace bk
