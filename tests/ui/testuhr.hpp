// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include "zeitgeber.hpp"

#include <chrono>
#include <memory>
#include <vector>

namespace bk::test {

// A clock that stands still until the test moves it on; then every tick that falls due
// meanwhile runs, in the order of time (timers due at the same moment in the order of
// their creation).
class Testuhr final : public Uhr {
public:
    std::unique_ptr<Zeitgeber> zeitgeber() override {
        auto eintrag = std::make_shared<Eintrag>();
        eintraege_.push_back(eintrag);
        return std::make_unique<Testzeitgeber>(eintrag, jetzt_);
    }

    void vorstellen(long ms) {
        const long ziel = jetzt_ + ms;
        while (true) {
            std::shared_ptr<Eintrag> naechster;
            for (const auto& e : eintraege_) {
                if (e->laeuft && e->faellig <= ziel && (!naechster || e->faellig < naechster->faellig))
                    naechster = e;
            }
            if (!naechster) break;
            jetzt_ = naechster->faellig;
            naechster->faellig += naechster->intervall;
            const auto tick = naechster->tick; // the tick may stop or restart its timer
            tick();
        }
        jetzt_ = ziel;
    }

private:
    struct Eintrag {
        bool laeuft = false;
        long intervall = 0;
        long faellig = 0;
        std::function<void()> tick;
    };
    class Testzeitgeber final : public Zeitgeber {
    public:
        Testzeitgeber(std::shared_ptr<Eintrag> eintrag, const long& jetzt)
            : eintrag_(std::move(eintrag)), jetzt_(jetzt) {}
        ~Testzeitgeber() override { eintrag_->laeuft = false; }
        void starten(int intervall_ms, std::function<void()> tick) override {
            *eintrag_ = {true, intervall_ms, jetzt_ + intervall_ms, std::move(tick)};
        }
        void anhalten() override { eintrag_->laeuft = false; }

    private:
        std::shared_ptr<Eintrag> eintrag_;
        const long& jetzt_;
    };

    long jetzt_ = 0;
    std::vector<std::shared_ptr<Eintrag>> eintraege_;
};

// A calendar that always answers the same day.
inline Kalender kalender_am(int jahr, unsigned monat, unsigned tag) {
    return [=] {
        return std::chrono::year_month_day{std::chrono::year{jahr}, std::chrono::month{monat},
                                           std::chrono::day{tag}};
    };
}

} // namespace bk::test
