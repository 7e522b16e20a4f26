#pragma once

#include <cstdint>
#include <memory>

#include "framework/Tasks/BaseTask.h"
#include "game/Quests/SeasonQuestRewardsData.h"

namespace DragRacing::Quests {

// Start-up, after the account, the quest databases, the clock and the save: builds the daily
// season quests from the save's daily record and registers them as DailySeasonQuestsService
// and as the QuestService "DailySeasonQuests". A replaced service is disposed, so its
// conditions stop listening.
class InitializeDailySeasonQuestsService final : public Korrin::Tasks::BaseTask {
public:
    void Activate() override;

    // Set by the scene builder: item and rarity ids (the content is read after the scene is built).
    std::int32_t _refillItemEntity = 0;
    std::int32_t _ratiry = 0;
    std::shared_ptr<SeasonQuestRewardsData> _rewardsData;
    std::int32_t _seasonBoosterItemEntity = 0;
};

// The same for the weekly quests ("WeeklySeasonQuests").
class InitializeWeeklySeasonQuestsService final : public Korrin::Tasks::BaseTask {
public:
    void Activate() override;

    std::shared_ptr<SeasonQuestRewardsData> _rewardsData;
};

} // namespace DragRacing::Quests
