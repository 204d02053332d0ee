// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "modell/felder.hpp"

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bk {

struct Auswertung;

// The settlement of one building: the building fields, the cost-line captions and
// 16 tenant sheets, every value a text. Writing a field that changes its text runs
// that field's recalculation at once, nested, before the write returns; a write that
// leaves the text as it was runs nothing, which is what ends every chain.
class Arbeitsmappe {
public:
    // Told of every field whose text changed, after it changed, in the order of the
    // writes. Observers display; they must not compute.
    using Beobachter = std::function<void(FeldId)>;

    // Keeps an observer registered for as long as it lives.
    class Abonnement {
    public:
        Abonnement() = default;
        Abonnement(Abonnement&& anderes) noexcept;
        Abonnement& operator=(Abonnement&& anderes) noexcept;
        Abonnement(const Abonnement&) = delete;
        Abonnement& operator=(const Abonnement&) = delete;
        ~Abonnement();

    private:
        friend class Arbeitsmappe;
        struct Liste;
        Abonnement(std::weak_ptr<Liste> liste, std::uint64_t nummer);
        std::weak_ptr<Liste> liste_;
        std::uint64_t nummer_ = 0;
    };

    Arbeitsmappe();

    // The field's text. Throws std::out_of_range for a field that does not exist.
    const std::string& lesen(FeldId f) const;

    // Replaces the field's text. A free text (`genauer_text`) and a field of the extension
    // block keep every character (line breaks become blanks); in any other field a
    // character that Windows-1252 lacks becomes its stand-in or "?" first, so what is
    // shown is what will be saved.
    void schreiben(FeldId f, std::string_view text);

    // Puts the fields as a settlement file holds them: every field of lines 1 to 502 and of the
    // extension block gets the text given for it (a later entry for the same field wins), every
    // other one the empty text. No recalculation runs: a load changes no input, so nothing that
    // was saved is replaced, a water bill or invoice amount typed over included. The two fields no
    // file keeps, the area share and the base costs of the months, are computed from what was set.
    // The workbook ends the same whatever it held before, and observers hear of each changed field
    // once. The entries of a newer or unknown extension block are emptied too.
    void wiederherstellen(const std::vector<std::pair<FeldId, std::string>>& felder);

    // Entries of the extension block that this program does not know (from a newer
    // one): "NAME(INDEX)" and its text, kept to be written back.
    using Fremdangaben = std::vector<std::pair<std::string, std::string>>;
    const Fremdangaben& fremdangaben() const { return fremdangaben_; }
    void fremdangaben_setzen(Fremdangaben angaben) { fremdangaben_ = std::move(angaben); }

    // A field the extension block named more than once, with each entry's text in file order;
    // the last one is what the field holds. The check names them; a load empties the list and the
    // reader sets it after `wiederherstellen`.
    struct Doppelangabe {
        FeldId feld;
        std::vector<std::string> texte;
        friend bool operator==(const Doppelangabe&, const Doppelangabe&) = default;
    };
    const std::vector<Doppelangabe>& doppelte_zusatzangaben() const { return doppelte_zusatzangaben_; }
    void doppelte_zusatzangaben_setzen(std::vector<Doppelangabe> angaben) {
        doppelte_zusatzangaben_ = std::move(angaben);
    }

    // An extension block of a newer version of the program, byte for byte from its first line
    // on: it is not read, and it is written back as it stands.
    const std::string& neuerer_zusatz() const { return neuerer_zusatz_; }
    void neuerer_zusatz_setzen(std::string block) { neuerer_zusatz_ = std::move(block); }

    // The settlement file the workbook was loaded from or last saved to: its receipts' paths are
    // relative to its folder. Empty for a workbook from no file; a load empties it, and the file's
    // reader sets it.
    const std::string& dateipfad() const { return dateipfad_; }
    void dateipfad_setzen(std::string pfad) { dateipfad_ = std::move(pfad); }

    // The settlement model of the fields and its result, computed once after each change and
    // shared by every reader; the pointer keeps them as they were while the workbook changes.
    std::shared_ptr<const Auswertung> auswertung() const;

    // The invoice amount of sheet i from its current texts; writes nothing. Empty, as the water
    // bill is, while the sheet's meter readings are wrong (`verbrauchsfehler`).
    std::string rechnungsbetrag(int i) const;
    // The same for the base costs of the months (`Text1`) and the water bill (`wasserrech`),
    // the other computed fields that the user may type over.
    std::string grundkosten(int i) const;
    // The base costs as the Windows version computes them from lines 1 to 502: `Anteil` × months
    // + the monthly extra × months. Without keys this is `grundkosten`.
    std::string grundkosten_aus_anteil(int i) const;
    std::string wasserrechnung(int i) const;

    // A click on any tab of the sheets.
    void tab_klick();

    // A batch of writes, such as a file being loaded: every write runs its recalculation as
    // always, but the last step of every chain, the invoice amount, runs once per sheet when the
    // batch ends, and observers hear of each changed field once, then. The fields end as the
    // same writes without a batch leave them. Batches may nest; the outermost one decides.
    class Stapel {
    public:
        explicit Stapel(Arbeitsmappe& mappe);
        ~Stapel();
        Stapel(const Stapel&) = delete;
        Stapel& operator=(const Stapel&) = delete;

    private:
        Arbeitsmappe& mappe_;
    };

    // "Tab i" until the tenant name of sheet i is first changed, then that name.
    std::string tab_titel(int i) const;

    [[nodiscard]] Abonnement beobachten(Beobachter beobachter);

    // Called once when a change is complete: a write with everything it recalculates, or a
    // batch, and only when a field changed. Windows that show the whole result (the heating
    // split, the vacancy) follow it once per keystroke instead of once per changed field.
    [[nodiscard]] Abonnement nach_jeder_aenderung(std::function<void()> beobachter);

private:
    std::string& platz(FeldId f);
    const std::string& blatt(Name n, int i) const;
    void melden(FeldId f);
    void reagieren(FeldId f);

    void gesamtkosten();
    void flaechenanteil(int i);
    // The share of the total area that `flaechenanteil` writes into `proz1`.
    std::string flaechenprozent(int i) const;
    void monatsanteil(int i);
    void mietkosten(int i);
    void wasserkosten(int i);
    void zaehler_rechnen(int i);
    void betrag_rechnen(int i);
    void uhrenmiete(int i);
    void wassersumme(int i);
    void vorauszahlung_wu();
    void vorauszahlung_heizung();
    void mietzeit_rechnen(int i);
    void heizung_rechnen();
    bool umgelegt() const;
    bool wirkt_auf_umlage(FeldId f) const;
    std::shared_ptr<const Auswertung> umlage_stand() const;
    void schluessel_rechnen();
    void stand_vergessen(FeldId f);
    void vor_dem_schreiben(FeldId f);
    void stapel_abschliessen();
    void gesammelt_melden();
    void abschliessen();

    std::array<std::string, anzahl_daten> daten_;
    std::array<std::string, anzahl_sonstige> sonstige_;
    std::array<std::array<std::string, anzahl_blattfelder>, anzahl_blaetter> blaetter_;
    // The fields of the extension block, in the order of `zusatzfelder()`.
    std::vector<std::string> zusatz_;
    Fremdangaben fremdangaben_;
    std::vector<Doppelangabe> doppelte_zusatzangaben_;
    std::string neuerer_zusatz_;
    std::string dateipfad_;
    std::array<bool, anzahl_blaetter> tab_benannt_{};
    // Whether a sheet's area and monthly share (`flaechenanteil`), and its two prepayment totals,
    // are what their steps would write from the fields as they stand: a step that would write
    // the same texts again, running nothing, is skipped. A change of an input or of the result
    // itself clears the mark.
    bool gesamt_stimmt_ = false; // the total of the cost lines, `daten(15)`
    bool summe_schreiben_ = false;
    // The running totals of the 16 additions, and how many of them still hold.
    std::array<std::string, 16> teilsummen_;
    std::size_t teilsummen_gueltig_ = 0;
    std::array<bool, anzahl_blaetter> anteil_stimmt_{};
    std::array<bool, anzahl_blaetter> wu_stimmt_{};
    std::array<bool, anzahl_blaetter> heiz_stimmt_{};
    // Whether a sheet's meter readings are wrong (`verbrauchsfehler`), kept as its meter fields
    // are written: its water costs and invoice amount are then empty.
    std::array<bool, anzahl_blaetter> zaehlerfehler_{};
    // The batch: its depth, the invoice amounts put off until it ends, and the changed fields
    // to report.
    int stapeltiefe_ = 0;
    // Writes under way (a write's recalculations write further fields), and whether any field
    // changed since the last complete change was reported.
    int schreibtiefe_ = 0;
    bool geaendert_ = false;
    std::array<bool, anzahl_blaetter> offen_betrag_{};
    std::vector<FeldId> gesammelt_;
    std::bitset<feldplaetze> gesammelt_markiert_; // by `feldplatz`
    std::shared_ptr<Abonnement::Liste> beobachter_;
    std::shared_ptr<Abonnement::Liste> abschluss_;
    mutable std::shared_ptr<const Auswertung> auswertung_;
    mutable std::shared_ptr<const Auswertung> umlage_stand_;
};

} // namespace bk
