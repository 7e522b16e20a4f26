#pragma once

#include "game/Quests/DailySeasonQuestsService.h"
#include "game/UI/Refill/RefillWindowPresenter.h"

namespace DragRacing::UI::Refill {

// The season booster refill window: +1 booster for an advertisement (3 a game day), +350 for
// 2500 refill units; both grants go through the claim window.
class RefillSeasonBoostPresenter final : public RefillWindowPresenter<IRefillView, Quests::DailySeasonQuestsService> {
public:
    static constexpr std::int32_t _refillAdAmount = 1;
    static constexpr std::int32_t _refillCurrencyAmount = 350;

    std::int32_t GetAdRefillAmount() const override { return _refillAdAmount; }
    std::int32_t GetCurrencyRefillAmount() const override { return _refillCurrencyAmount; }

protected:
    void GrantAdRefill(Quests::DailySeasonQuestsService& quests) override { quests.AddSeasonBoosters(_refillAdAmount, false, true); }
    void GrantCurrencyRefill(Quests::DailySeasonQuestsService& quests) override { quests.AddSeasonBoosters(_refillCurrencyAmount, true, false); }
};

} // namespace DragRacing::UI::Refill
