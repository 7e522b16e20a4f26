#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/IDisposable.h"
#include "engine/core/ScopedSubscription.h"
#include "framework/Core/ITimeService.h"
#include "framework/RPG/Quests/QuestService.h"
#include "game/Quests/PeriodicQuestsServiceSaveData.h"
#include "game/Quests/SeasonQuestRewardsData.h"
#include "game/Quests/SeasonQuestSlot.h"

namespace DragRacing::Quests {

// Five quests drawn per period with a generator seeded by the period, so every start within the
// period draws the same ones; their progress and reward states live in the save while the
// period lasts. A disposed service deactivates its quests, so no condition keeps listening.
class PeriodicQuestService : public Korrin::RPG::Quests::QuestService, public Engine::IDisposable {
public:
    static constexpr int DefaultQuestSelectionCount = 5;

    PeriodicQuestService(std::shared_ptr<Korrin::RPG::Quests::QuestsGameDatabase> database, std::shared_ptr<Korrin::Core::ITimeService> timeService,
                         std::shared_ptr<SeasonQuestRewardsData> rewards);
    ~PeriodicQuestService() override;

    Engine::Event<> OnAnyClaimChanged;
    // A new period's slots have replaced the old ones (which are gone).
    Engine::Event<> OnPeriodChanged;

    const std::vector<std::unique_ptr<SeasonQuestSlot>>& Slots() const { return _slots; }
    Engine::DateTime PeriodStartUtc() const { return _periodStartUtc; }
    Engine::DateTime PeriodEndUtc() const { return _periodEndUtc; }
    bool AnyClaim() const { return _anyClaim; }
    SeasonQuestSlot* GetSlot(const Korrin::RPG::Quests::Quest* quest) const;

    virtual bool IsDaily() const = 0;
    virtual bool ShouldPersistQuest(const Korrin::RPG::Quests::Quest& quest) const;
    virtual int GetQuestSelectionCount() const { return DefaultQuestSelectionCount; }
    virtual void CalculatePeriodBounds(Engine::DateTime now, Engine::DateTime& start, Engine::DateTime& end) const = 0;
    virtual void TryHandlePeriodChange();
    virtual std::int32_t GetPeriodSeed() const;

    // The plain draw: the first min(5, n) of a seeded Fisher-Yates shuffle of the database's list.
    std::vector<std::shared_ptr<Korrin::RPG::Quests::QuestEntity>> GetRandomQuestEntities() const;
    void RebuildState(const PeriodicQuestsServiceSaveData* saveData);
    void Dispose() override;

protected:
    void InitializePeriodicQuests(const PeriodicQuestsServiceSaveData* saveData);
    void FillSaveData(PeriodicQuestsServiceSaveData& data) const;
    static Engine::DateTime ToUtc(Engine::DateTime value);

    std::shared_ptr<Korrin::Core::ITimeService> _timeService;

private:
    void Reset();
    void QuestChanged(Korrin::RPG::Quests::Quest* quest);
    void RecomputeAnyClaim();

    std::shared_ptr<SeasonQuestRewardsData> _rewards;
    std::vector<std::unique_ptr<SeasonQuestSlot>> _slots;
    std::vector<Engine::ScopedSubscription> _slotSubscriptions;
    Engine::DateTime _periodStartUtc;
    Engine::DateTime _periodEndUtc;
    bool _anyClaim = false;
    bool _disposed = false;
    Engine::ScopedSubscription _questStateChanged;
    Engine::ScopedSubscription _dayReseted;
};

} // namespace DragRacing::Quests
