// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "rechnung/heizseite.hpp"

#include "arbeitsmappe/heizabrechnung.hpp"
#include "modell/berechnung.hpp"
#include "rechnung/rechnung.hpp"
#include "rechnung/textseite.hpp"
#include "zahlen/dezimal.hpp"

namespace bk {
namespace {

// Areas and units as the tenant reads them: "1.250" and "1250" both as 1250.
std::string zahl(std::string_view text) {
    // Text that does not read as one number is shown as 0 instead of stopping the page.
    return kurzform(eindeutige_zahl(text).value_or(0));
}

std::string prozent_text(double p) {
    return kurzform(p) + " %";
}

// The year's length comes with the figures, so no fixed 365 is assumed here.
bool ganzes_jahr(const Co2Aufteilung& c) {
    return c.tage == c.jahrestage;
}

// What the emissions per m² are counted over: "und Jahr", or the period's days.
std::string je_zeitraum(const Co2Aufteilung& c) {
    return ganzes_jahr(c) ? "und Jahr" : "in " + std::to_string(c.tage) + " Tagen";
}

// "Stufe nach 73 Tagen: Grenzen × 73/365".
std::string stufe_nach_tagen(const Co2Aufteilung& c) {
    const std::string tage = std::to_string(c.tage);
    return "Stufe nach " + tage + " Tagen: Grenzen × " + tage + "/" + std::to_string(c.jahrestage);
}

// The rule that shares the CO2 cost, when it is not the steps.
std::string regel_text(Co2Regel r) {
    switch (r) {
    // There is no default branch, so a compiler that checks switches over enums can report a rule
    // added later. The steps themselves need no sentence and yield an empty text.
    case Co2Regel::nichtwohngebaeude:
        return "Nichtwohngebäude: je zur Hälfte (§ 8 CO2KostAufG)";
    case Co2Regel::keine:
        return "keine Aufteilung (§ 9 Abs. 2 CO2KostAufG)";
    case Co2Regel::stufen:
        break;
    }
    return {};
}

// The supplier's figures behind the CO2 cost (§ 3 CO2KostAufG): the fuel's energy and emission
// factor, and the price per tonne the cost gives.
void co2_angaben(Textseite& s, const Heizungsangaben& a, const Heizungsdaten& d) {
    // Both figures share one line, so it appears only when both are filled in.
    if (!d.brennstoff_kwh.leer() && !d.emissionsfaktor.leer()) {
        s.zeile("Brennstoff ", zahl(d.brennstoff_kwh.text), " kWh, Emissionsfaktor ",
                kurzform(eindeutige_zahl(d.emissionsfaktor.text).value_or(0)), " kg CO2/kWh");
    }
    const auto kg = eindeutige_zahl(a.co2_kg);
    const auto euro = eindeutige_zahl(a.co2_kosten);
    // The check for more than zero protects the division below. As an example, 5000 kg and 275 €
    // print as 5,00 t and 55,00 €/t.
    if (kg && euro && *kg > 0) {
        s.zeile("CO2-Preis ", zweistellig(*euro), " € ÷ ", zweistellig(*kg / 1000),
                " t = ", zweistellig(*euro / (*kg / 1000)), " €/t");
    }
}

void co2_teil(Textseite& s, const Heizungsangaben& a, const Heizungsdaten& d, const Heizungsabrechnung& h,
              const Heizanteil& t) {
    s.zeile("CO2-Kosten (§ 7 Abs. 3 CO2KostAufG)");
    // When the law does not cover the period, the section ends with this explanation, before any
    // emission figure or step is touched.
    if (!h.co2_gesetz_gilt) {
        s.zeile("Das CO2-Kostenaufteilungsgesetz gilt für Abrechnungszeiträume,");
        s.zeile("die am ", co2_tabelle().gilt_ab, " oder später beginnen");
        s.zeile("(§ 11 Abs. 2 CO2KostAufG). Die CO2-Kosten dieses Zeitraums werden");
        s.zeile("nicht zwischen Vermieter und Mietern aufgeteilt; der Vermieter");
        s.zeile("trägt davon 0,00 €.");
        return;
    }
    // Everything below may dereference the step only because of this return.
    if (!h.co2.stufe) {
        s.zeile("Die Rechnung des Lieferanten weist keine CO2-Kosten aus.");
        return;
    }
    s.zeile("CO2-Ausstoß des Gebäudes ", a.co2_kg, " kg");
    co2_angaben(s, a, d);
    s.zeile("Ausstoß je m² Wohnfläche ", h.co2.kg_je_m2, " kg CO2/m² ", je_zeitraum(h.co2));
    // For a shorter period the emissions above cover only its days, so this line tells the tenant
    // by which fraction the yearly limits were scaled.
    if (!ganzes_jahr(h.co2)) s.zeile(stufe_nach_tagen(h.co2));
    s.zeile("Stufe ", h.co2.stufe->text, " kg CO2/m² und Jahr");
    if (h.co2.regel != Co2Regel::stufen) s.zeile("Aufteilung: ", regel_text(h.co2.regel));
    s.betrag("Anteil des Vermieters " + prozent_text(h.co2.vermieter_prozent), h.co2.vermieter);
    if (a.denkmal) s.zeile("(halbiert: Denkmalschutz, § 9 CO2KostAufG)");
    // The tenants' percentage is the remainder: 30 % for the landlord leaves 70 % here. The euro
    // amounts are not derived from it but taken ready from the split.
    s.betrag("Anteil der Mieter " + prozent_text(100 - h.co2.vermieter_prozent), h.co2.mieter);
    s.betrag("Ihr Anteil an den CO2-Kosten", t.co2);
    s.zeile("(in Ihren Heizkosten enthalten)");
    const Co2Tabelle& tabelle = co2_tabelle();
    s.zeile("Stufen nach ", tabelle.quelle, ", gültig ab ", tabelle.gilt_ab);
}

// The warm water split with the heating (§§ 8, 9 HeizkostenV): its heat, its costs, both bases
// and the tenant's part.
void warmwasser_teil(Textseite& s, const Heizungsangaben& a, const Heizungsabrechnung& h,
                     const Heizungsblatt& b, const Heizanteil& t, double p) {
    // The caller must have checked that the split contains warm water; there is no check here.
    const Warmwasseraufteilung& w = *h.warmwasser;
    s.zeile("Warmwasser (§§ 8, 9 HeizkostenV)");
    // This only spells out the formula; the result is the stored quantity. With 100 m³ at 60 °C it
    // reads 2,5 × 100 × (60 − 10), which is 12500 kWh, or 13875 kWh with the factor 1,11.
    s.zeile("Wärmemenge Q = 2,5 × ", zahl(a.warmwasser_menge), " m³ × (", zahl(a.warmwasser_temperatur),
            " − 10) °C", a.brennwert ? " × 1,11" : "", " = ", w.waerme.waermemenge, " kWh");
    // The fuel cost is dereferenced unchecked, so it has to read as a number whenever warm water
    // is split.
    s.zeile("von ", zahl(a.brennstoff_kwh), " kWh Brennstoff für ",
            zweistellig(*eindeutige_zahl(a.brennstoff_kosten)), " €");
    if (a.brennwert) s.zeile("(Gas nach Brennwert abgerechnet: Q × 1,11)");
    s.betrag("Kosten des Warmwassers", w.waerme.kosten);
    // Corrections of zero are left out together with their explanation. For 600 € of plant costs,
    // 12500 kWh of warm water and 100000 kWh of fuel, the bracket explains a part of 75 €.
    if (zahlwert(w.anlagenteil) > 0) {
        // The plant's other costs in the same fuel share (§ 9 Abs. 1 HeizkostenV).
        s.betrag("+ Teil an den übrigen Kosten der Anlage", w.anlagenteil);
        s.zeile("  (", zweistellig(zahlwert(a.anlagenkosten)), " € × ", w.waerme.waermemenge, " ÷ ",
                zahl(a.brennstoff_kwh), " kWh)");
    }
    if (zahlwert(w.co2_vermieter) > 0) {
        // The landlord's CO2 share falls on heating and warm water in their fuel shares.
        s.betrag("- sein Teil am CO2-Anteil des Vermieters", w.co2_vermieter);
        s.zeile("  (", h.co2.vermieter, " € × ", w.waerme.waermemenge, " ÷ ", zahl(a.brennstoff_kwh),
                " kWh)");
    }
    // The subtotal is printed only if at least one correction stands above it; otherwise there is
    // nothing to add up.
    if (zahlwert(w.co2_vermieter) > 0 || zahlwert(w.anlagenteil) > 0)
        s.betrag("= zu verteilende Warmwasserkosten", w.kosten);
    // p is the consumption percentage, so 70 gives "30 %" by area on this line and "70 %" by
    // consumption on the next.
    s.betrag(prozent_text(100 - p) + " nach Fläche, " + zahl(a.flaeche) + " m²", w.flaechenkosten);
    s.betrag(prozent_text(p) + " nach Verbrauch, " + w.menge + " m³", w.verbrauchskosten);
    s.zeile("Ihr Anteil");
    s.betrag("Wohnfläche " + zahl(b.wohnflaeche) + " von " + zahl(a.flaeche) + " m²", t.warmwasser_flaeche);
    s.betrag("Warmwasser " + zahl(b.warmwasser) + " von " + w.menge + " m³", t.warmwasser_verbrauch);
    s.betrag("Ihre Warmwasserkosten", t.warmwasser);
    s.zeile(Textseite::strich);
    // t.betrag covers heating and warm water together, which is why the heating section above
    // prints its own sum instead.
    s.betrag("Heizung und Warmwasser zusammen", t.betrag);
}

// HeizkostenV § 6a Abs. 3: the energy carrier and its quantity, the taxes and levies, the fees for
// meters and billing, the tenant's consumption against the previous period (the weather-adjusted
// figures as two bars), the building's average per m² and where to get advice.
void angaben_6a(Textseite& s, const Abrechnung& modell, const Heizungsangaben& a, const Heizungsstand& stand,
                int i) {
    // The same index i picks the heating sheet here and the tenancy sheet further down; at()
    // throws if either list lacks it.
    const Heizungsdaten& d = modell.haus.heizung;
    const Heizungsblatt& b = stand.blaetter.at(static_cast<std::size_t>(i));
    s.zeile("Angaben nach § 6a HeizkostenV");
    std::string traeger = d.energietraeger.empty() ? std::string("Energieträger nicht angegeben")
                                                   : "Energieträger " + d.energietraeger;
    if (!d.brennstoff_kwh.leer()) traeger += ", " + zahl(d.brennstoff_kwh.text) + " kWh";
    s.zeile(traeger);
    s.zeile("Steuern und Abgaben auf der Brennstoffrechnung:");
    // The price line appears only for a readable amount above zero, whereas VAT and metering costs
    // appear as soon as their fields are filled, even with 0.
    if (const auto co2 = eindeutige_zahl(a.co2_kosten); co2 && *co2 > 0)
        s.betrag("  CO2-Preis (BEHG)", zweistellig(*co2));
    if (!d.umsatzsteuer.leer()) s.betrag("  Umsatzsteuer", zweistellig(zahlwert(d.umsatzsteuer.text)));
    if (!d.messkosten.leer())
        s.betrag("Mess- und Abrechnungskosten", zweistellig(zahlwert(d.messkosten.text)));

    const Mietverhaeltnis& m = modell.blaetter.at(static_cast<std::size_t>(i));
    // The order of the degree-day figures matters: long-term first, then the previous year, then
    // this period.
    const auto v = verbrauch_vergleichen(m.vorjahr_einheiten.text, b.einheiten, d.gradtage_langjaehrig.text,
                                         d.gradtage_vorjahr.text, d.gradtage_jahr.text);
    // Without a comparison the tenant gets this one sentence; the building's average and the
    // advice centres still follow.
    if (!v) {
        s.zeile("Ihr Verbrauch im Vorjahr ist nicht erfasst.");
    } else {
        s.zeile("Verbrauch Vorjahr ", kurzform(v->vorjahr), ", dieser Zeitraum ", kurzform(v->jahr),
                " Einheiten: ", v->aenderung);
        // The previous year's adjusted value is dereferenced below without its own check, so both
        // adjusted values must be set together.
        if (v->jahr_bereinigt) {
            s.zeile("witterungsbereinigt, Einheiten × ", zahl(d.gradtage_langjaehrig.text),
                    " (Gradtagzahl langjährig)");
            s.zeile("÷ Gradtagzahl des Zeitraums (Vorjahr ", zahl(d.gradtage_vorjahr.text),
                    ", dieser Zeitraum ", zahl(d.gradtage_jahr.text), "):");
            // Both bars are drawn against the larger of the two values, so their lengths can be
            // compared with each other.
            const double groesster = std::max(*v->vorjahr_bereinigt, *v->jahr_bereinigt);
            const auto zeile = [&](std::string_view name, double wert, std::string_view aenderung) {
                // Fixed columns of 16, 8 and 9 characters make both bars begin at the same place.
                // "dieser Zeitraum" has 15 characters and just fits; the previous year passes an
                // empty change, which is padded to 9 blanks.
                s.zeile(festlang_l(name, 16), festlang(dezimal_gerundet(wert, 1), 8), festlang(aenderung, 9),
                        " ", balken(wert, groesster, 30));
            };
            zeile("Vorjahr", *v->vorjahr_bereinigt, "");
            zeile("dieser Zeitraum", *v->jahr_bereinigt, v->aenderung_bereinigt);
        }
    }
    // The building's average flat: all units over all areas of the flats that share the heating.
    double einheiten = 0;
    double flaeche = 0;
    for (const Heizungsblatt& w : stand.blaetter) {
        // Only a sheet with neither area nor units is skipped. If one of the two is missing or
        // unreadable, it adds 0 and the other still counts.
        if (w.wohnflaeche.empty() && w.einheiten.empty()) continue;
        einheiten += eindeutige_zahl(w.einheiten).value_or(0);
        flaeche += eindeutige_zahl(w.wohnflaeche).value_or(0);
    }
    const double eigene = eindeutige_zahl(b.wohnflaeche).value_or(0);
    // Both divisors have to be positive. The average is the sum of units over the sum of areas,
    // not the mean of the flats: 120 units on 60 m² and 40 units on 40 m² give 160 / 100 = 1,6,
    // not 1,5.
    if (flaeche > 0 && eigene > 0) {
        s.zeile("Einheiten je m²: Ihre Wohnung ",
                dezimal_gerundet(eindeutige_zahl(b.einheiten).value_or(0) / eigene, 1),
                ", Durchschnitt des Hauses ", dezimal_gerundet(einheiten / flaeche, 1));
    }
    s.zeile("Beratung zum Energiesparen:");
    for (const Beratungsstelle& st : beratungsstellen()) {
        s.zeile("  ", st.name);
        s.zeile("    ", st.adresse);
    }
}

} // namespace

std::string heizseite_erstellen(const Arbeitsmappe& mappe, int i) {
    // With the split switched off the page stays empty, and rechnung_erstellen then leaves out its
    // pointer to it.
    if (!heizung_verteilt(mappe)) return {};
    // The split and the model it was computed from, read once.
    const auto auswertung = mappe.auswertung();
    // stand and modell refer into the object behind auswertung, so that local has to stay in scope
    // for the whole function.
    const Heizungsstand& stand = auswertung->ergebnis.heizung;
    const Abrechnung& modell = auswertung->modell;
    // Past this point the split exists, and the figures it was computed from are dereferenced
    // below without further checks.
    if (!stand.ergebnis.wert) return {};
    const Heizungsabrechnung& h = *stand.ergebnis.wert;
    const auto& anteil = h.blaetter.at(static_cast<std::size_t>(i));
    // A flat without a tenant gets no invoice; its part is the landlord's.
    if (!anteil || anteil->leerstand) return {};
    const Heizanteil& t = *anteil;
    const Heizungsangaben& a = stand.angaben;
    const Heizungsblatt& b = stand.blaetter.at(static_cast<std::size_t>(i));
    // This percentage feeds both the heating and the warm water section, so the two show the same
    // ratio.
    const double p = *eindeutige_zahl(a.verbrauchsanteil);

    Textseite s;
    s.zeile("Heizkosten- und CO2-Aufteilung");
    s.leer();
    s.zeile("Zeitraum ", mappe.lesen(daten(16)));
    if (!ganzes_jahr(h.co2)) s.zeile("(", std::to_string(h.co2.tage), " Tage)");
    s.zeile("für ", mappe.lesen({Name::mieter1, i}), " ", mappe.lesen({Name::Bez, i}));
    s.zeile(Textseite::strich);
    // The block reads as a subtraction: lines with a minus come off the building's costs, and the
    // last line is what remains. The indented "davon" line is information only and is not
    // deducted.
    s.betrag("Heizkosten des Gebäudes", zweistellig(*eindeutige_zahl(a.kosten)));
    if (h.co2.stufe) s.betrag("  davon CO2-Kosten", zweistellig(*eindeutige_zahl(a.co2_kosten)));
    if (h.co2.stufe) s.betrag("- CO2-Anteil des Vermieters", h.co2.vermieter);
    // Warm water can be taken off in two ways: as an amount entered for it here, or as the
    // computed split in the line after.
    if (!a.warmwasser.empty())
        s.betrag("- Warmwasser (im Warmwasserpreis)", zweistellig(*eindeutige_zahl(a.warmwasser)));
    if (h.warmwasser) s.betrag("- Warmwasser (§ 9 HeizkostenV)", h.warmwasser->kosten);
    s.betrag("= zu verteilende Heizkosten", h.verteilt);
    s.zeile(Textseite::strich);
    s.zeile("Verteilung nach §§ 7, 8 HeizkostenV");
    s.betrag(prozent_text(100 - p) + " nach Fläche, " + zahl(a.flaeche) + " m²", h.flaechenkosten);
    s.betrag(prozent_text(p) + " nach Verbrauch, " + h.einheiten + " Einheiten", h.verbrauchskosten);
    if (a.vereinbarung_10) s.zeile("(Verbrauchsanteil vereinbart nach § 10 HeizkostenV)");
    s.zeile(Textseite::strich);
    s.zeile("Ihr Anteil");
    s.betrag("Wohnfläche " + zahl(b.wohnflaeche) + " von " + zahl(a.flaeche) + " m²", t.flaeche);
    if (!t.gradtage.empty()) {
        // The tenancy is dereferenced unchecked: a share by degree days requires that b.miete is
        // set.
        s.zeile("Mietzeit ", zeitraum_text(*b.miete), " (§ 9b HeizkostenV):");
        s.zeile("Flächenanteil nach Gradtagzahlen ", t.gradtage, " von 1000 Promille");
        s.zeile("(", gradtagtabelle().quelle, ")");
    }
    // For 7 months this reads "Mietzeit 7 von 12 Monaten: Flächenanteil × 7/12".
    if (!t.monate.empty())
        s.zeile("Mietzeit ", t.monate, " von 12 Monaten: Flächenanteil × ", t.monate, "/12");
    s.betrag("Verbrauch " + zahl(b.einheiten) + " von " + h.einheiten + " Einheiten", t.verbrauch);
    // With warm water split, t.betrag already contains it, so the heating alone is added up from
    // area and consumption; otherwise t.betrag is the heating amount.
    s.betrag("Ihre Heizkosten", h.warmwasser ? addieren(t.flaeche, t.verbrauch) : t.betrag);
    s.zeile(Textseite::strich);
    if (h.warmwasser) {
        warmwasser_teil(s, a, h, b, t, p);
        s.zeile(Textseite::strich);
    }
    co2_teil(s, a, modell.haus.heizung, h, t);
    if (hat_6a_angaben(modell.haus.heizung)) {
        s.zeile(Textseite::strich);
        angaben_6a(s, modell, a, stand, i);
    }
    // The text is a member of a local object, which return would copy; the explicit move avoids
    // that.
    return std::move(s.text);
}

std::string heizung_uebersicht(const Arbeitsmappe& mappe) {
    const auto auswertung = mappe.auswertung();
    const Heizungsstand& stand = auswertung->ergebnis.heizung;
    // Without a result the message takes the place of the whole overview, so the caller needs no
    // separate error path.
    if (!stand.ergebnis.wert) return stand.ergebnis.meldung + "\n";
    const Heizungsabrechnung& h = *stand.ergebnis.wert;
    std::string text;
    const auto zeile = [&text](std::string_view z) { text.append(z).append("\n"); };
    zeile("Heizkosten " + zweistellig(*eindeutige_zahl(stand.angaben.kosten)) + " €");
    if (!h.co2_gesetz_gilt) {
        zeile("CO2: keine Aufteilung, der Zeitraum beginnt vor dem " + std::string(co2_tabelle().gilt_ab) +
              " (§ 11 Abs. 2 CO2KostAufG)");
    }
    // This block and the notice above are tested separately; with neither the notice nor a step,
    // the overview has no CO2 line.
    if (h.co2.stufe) {
        // The branches that add nothing are written as std::string() because both sides of the
        // conditional need a common type.
        zeile("CO2 " + h.co2.kg_je_m2 + " kg/m² " + je_zeitraum(h.co2) + ", " +
              (ganzes_jahr(h.co2) ? std::string() : stufe_nach_tagen(h.co2) + ", ") + "Stufe " +
              std::string(h.co2.stufe->text) +
              (h.co2.regel == Co2Regel::stufen ? std::string() : ", " + regel_text(h.co2.regel)) +
              ", Vermieter " + prozent_text(h.co2.vermieter_prozent) + " = " + h.co2.vermieter +
              " €, Mieter " + h.co2.mieter + " €");
    }
    if (h.warmwasser) {
        const Warmwasseraufteilung& w = *h.warmwasser;
        zeile("Warmwasser Q " + w.waerme.waermemenge + " kWh, " + w.waerme.kosten + " €" +
              (zahlwert(w.anlagenteil) > 0 ? " + Anlage " + w.anlagenteil + " €" : std::string()) +
              (zahlwert(w.co2_vermieter) > 0 ? " − CO2-Anteil des Vermieters " + w.co2_vermieter + " €"
                                             : std::string()) +
              (zahlwert(w.co2_vermieter) > 0 || zahlwert(w.anlagenteil) > 0 ? " = " + w.kosten + " €"
                                                                            : std::string()) +
              ": Fläche " + w.flaechenkosten + " €, Verbrauch " + w.verbrauchskosten + " € (" + w.menge +
              " m³)");
    }
    zeile("zu verteilen " + h.verteilt + " €: Fläche " + h.flaechenkosten + " €, Verbrauch " +
          h.verbrauchskosten + " € (" + h.einheiten + " Einheiten)");
    // The bound is inclusive, so blaetter must hold an entry for every sheet from 0 to
    // letzter_tab. Entries without a value are passed over.
    for (int k = 0; k <= letzter_tab; ++k) {
        const auto& t = h.blaetter[static_cast<std::size_t>(k)];
        if (!t) continue;
        // A vacant flat is marked as the landlord's and gets no CO2 share at the end of its line.
        const std::string wer = t->leerstand ? "Leerstand Tab " + std::to_string(k) + " (Vermieter) "
                                             : "heizrech(" + std::to_string(k) + ") ";
        zeile(wer + t->betrag + " € = Fläche " + t->flaeche + " € + Verbrauch " + t->verbrauch + " €" +
              (t->gradtage.empty() ? "" : ", Gradtage " + t->gradtage + " ‰") +
              (t->warmwasser.empty() ? "" : " + Warmwasser " + t->warmwasser + " €") +
              (t->leerstand ? std::string() : "; CO2-Anteil " + t->co2 + " €"));
    }
    // The amount is compared as formatted text, so just the spelling "0,00" hides the part for
    // flats without a tenant.
    const bool leer = h.vermieter_leerstand != "0,00";
    zeile("Vermieter " + h.vermieter + " € (CO2 " + h.co2.vermieter + " €, Fläche ohne Mieter " +
          h.vermieter_flaeche + " €" +
          (leer ? ", Wohnungen ohne Mieter " + h.vermieter_leerstand + " €" : "") + "), Rundung " +
          h.rundung + " €");
    zeile(bilanz_text(stand));
    return text;
}

} // namespace bk
