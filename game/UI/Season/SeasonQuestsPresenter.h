#pragma once

#include <memory>
#include <vector>

#include "engine/core/ScopedSubscription.h"
#include "framework/Architecture/MVP/PresenterOf.h"
#include "game/Quests/DailySeasonQuestsService.h"
#include "game/Quests/WeeklySeasonQuestsService.h"
#include "game/UI/Season/ISeasonQuestsView.h"

namespace DragRacing::UI {

// The season's daily and weekly quests, what can be claimed first and what is done last. The
// list is rebuilt when a quest's rewards change, when a quest finishes, and with the slots of a
// new period (the old period's slots are gone by then).
class SeasonQuestsPresenter : public Korrin::Architecture::MVP::PresenterOf<ISeasonQuestsView> {
public:
    // The daily slots, then the weekly ones, stably sorted: a claimed bonus last; then a free
    // reward to claim first; then a bonus to claim first.
    static std::vector<Quests::SeasonQuestSlot*> Order(const Quests::PeriodicQuestService* daily, const Quests::PeriodicQuestService* weekly);

    void Rebuild();
    const std::shared_ptr<ISeasonQuestsView::QuestList>& Quests() const { return _quests; }

protected:
    void Initialize() override;
    void Deinitialize() override;

private:
    void SubscribeSlots();

    std::shared_ptr<Quests::DailySeasonQuestsService> _dailyQuests;
    std::shared_ptr<Quests::WeeklySeasonQuestsService> _weeklyQuests;
    std::shared_ptr<ISeasonQuestsView::QuestList> _quests;
    Engine::SubscriptionSet _services;
    Engine::SubscriptionSet _slots;
};

} // namespace DragRacing::UI
