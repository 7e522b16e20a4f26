#pragma once

#include "game/Quests/PeriodicQuestService.h"
#include "game/Quests/WeeklySeasonQuestsServiceSaveData.h"

namespace DragRacing::Quests {

// The quests of the week, Monday 00:00 UTC to the next Monday. Checked at every daily reset
// and at the Monday boundary itself, so the new week never waits for the next game day.
class WeeklySeasonQuestsService final : public PeriodicQuestService {
public:
    WeeklySeasonQuestsService(std::shared_ptr<Korrin::RPG::Quests::QuestsGameDatabase> database, std::shared_ptr<Korrin::Core::ITimeService> timeService,
                              std::shared_ptr<SeasonQuestRewardsData> rewards, const WeeklySeasonQuestsServiceSaveData* saveData);

    bool IsDaily() const override { return false; }
    void CalculatePeriodBounds(Engine::DateTime now, Engine::DateTime& start, Engine::DateTime& end) const override;
    void TryHandlePeriodChange() override;

    WeeklySeasonQuestsServiceSaveData GetServiceSaveData() const;
    void Dispose() override
    {
        _lifetime.reset();
        PeriodicQuestService::Dispose();
    }

private:
    void ScheduleBoundary();
    // A disposed service's pending boundary call does nothing.
    std::shared_ptr<WeeklySeasonQuestsService*> _lifetime = std::make_shared<WeeklySeasonQuestsService*>(this);
};

} // namespace DragRacing::Quests
