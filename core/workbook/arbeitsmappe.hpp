// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "workbook/felder.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bk {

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

    // Entries of the extension block that this program does not know (from a newer
    // one): "NAME(INDEX)" and its text, kept to be written back.
    using Fremdangaben = std::vector<std::pair<std::string, std::string>>;
    const Fremdangaben& fremdangaben() const { return fremdangaben_; }
    void fremdangaben_setzen(Fremdangaben angaben) { fremdangaben_ = std::move(angaben); }

    // The invoice amount of sheet i from its current texts; writes nothing.
    std::string rechnungsbetrag(int i) const;
    // The same for the base costs of the months (`Text1`) and the water bill (`wasserrech`),
    // the other computed fields that the user may type over.
    std::string grundkosten(int i) const;
    std::string wasserrechnung(int i) const;

    // A click on any tab of the sheets.
    void tab_klick();

    // "Tab i" until the tenant name of sheet i is first changed, then that name.
    std::string tab_titel(int i) const;

    [[nodiscard]] Abonnement beobachten(Beobachter beobachter);

private:
    std::string& platz(FeldId f);
    const std::string& blatt(Name n, int i) const;
    void melden(FeldId f);
    void reagieren(FeldId f);

    void gesamtkosten();
    void flaechenanteil(int i);
    void monatsanteil(int i);
    void mietkosten(int i);
    void wasserkosten(int i);
    void uhrenmiete(int i);
    void wassersumme(int i);
    void vorauszahlung_wu();
    void vorauszahlung_heizung();
    void mietzeit_rechnen(int i);
    void heizung_rechnen();

    std::array<std::string, anzahl_daten> daten_;
    std::array<std::string, anzahl_sonstige> sonstige_;
    std::array<std::array<std::string, anzahl_blattfelder>, anzahl_blaetter> blaetter_;
    // The fields of the extension block, in the order of `zusatzfelder()`.
    std::vector<std::string> zusatz_;
    Fremdangaben fremdangaben_;
    std::array<bool, anzahl_blaetter> tab_benannt_{};
    std::shared_ptr<Abonnement::Liste> beobachter_;
};

} // namespace bk
