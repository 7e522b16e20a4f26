/*
 * Merges the daily and weekly quest slots into one sorted list and hands it to the view.
 * Initialize looks up both services, subscribes to them and builds the first list; later triggers
 * all end in Rebuild, which subscribes to the slots again, sorts them and replaces the whole list.
 * Service subscriptions last until Deinitialize, slot subscriptions only until the next rebuild.
 * The list holds raw pointers taken from the services' slots, so it must not outlive them.
 */
#include "game/UI/Season/SeasonQuestsPresenter.h"

#include <algorithm>
#include <tuple>

#include "framework/Architecture/ScopedServiceLocator.h"

namespace DragRacing::UI {

using RewardSystems::RewardState;

std::vector<Quests::SeasonQuestSlot*> SeasonQuestsPresenter::Order(const Quests::PeriodicQuestService* daily,
                                                                   const Quests::PeriodicQuestService* weekly)
{
    std::vector<Quests::SeasonQuestSlot*> slots;
    for (const auto* service : {daily, weekly})
        if (service)
            for (const auto& slot : service->Slots()) slots.push_back(slot.get());
    const auto rank = [](const Quests::SeasonQuestSlot* slot) {
        // False sorts before true, so each element pushes a slot back when it holds. A free reward
        // to claim gives (false, false, x), only a bonus to claim (false, true, false), nothing to
        // claim (false, true, true), a claimed bonus (true, x, x).
        return std::tuple(slot->BonusRewardState() == RewardState::Claimed, slot->FreeRewardState() != RewardState::Unlocked,
                          slot->BonusRewardState() != RewardState::Unlocked);
    };
    // Stability keeps daily slots ahead of weekly ones within a rank.
    std::stable_sort(slots.begin(), slots.end(), [&](const auto* a, const auto* b) { return rank(a) < rank(b); });
    return slots;
}

void SeasonQuestsPresenter::Initialize()
{
    PresenterOf::Initialize();
    using Korrin::Architecture::ServiceLocatorScope;
    _dailyQuests = ServiceLocator()->Get<Quests::DailySeasonQuestsService>(ServiceLocatorScope::Application);
    _weeklyQuests = ServiceLocator()->Get<Quests::WeeklySeasonQuestsService>(ServiceLocatorScope::Application);
    for (Quests::PeriodicQuestService* service : {static_cast<Quests::PeriodicQuestService*>(_dailyQuests.get()),
                                                  static_cast<Quests::PeriodicQuestService*>(_weeklyQuests.get())}) {
        if (!service) continue;
        _services += service->OnPeriodChanged.SubscribeScoped([this] { Rebuild(); });
        // After the service's own hook, which unlocks the slot of a quest that succeeded.
        _services += service->OnQuestStateChanged.SubscribeScoped(
            [this](Korrin::RPG::Quests::Quest*, Korrin::RPG::Quests::QuestState, Korrin::RPG::Quests::QuestState next) {
                if (next == Korrin::RPG::Quests::QuestState::Success) Rebuild();
            });
    }
    Rebuild();
}

void SeasonQuestsPresenter::Deinitialize()
{
    _services.Clear();
    _slots.Clear();
    PresenterOf::Deinitialize();
}

void SeasonQuestsPresenter::SubscribeSlots()
{
    // Dropped first, or each rebuild would add one more subscription per slot and a single change
    // would rebuild several times.
    _slots.Clear();
    for (const auto* service : {static_cast<const Quests::PeriodicQuestService*>(_dailyQuests.get()),
                                static_cast<const Quests::PeriodicQuestService*>(_weeklyQuests.get())})
        if (service)
            for (const auto& slot : service->Slots()) _slots += slot->OnRewardStateChanged.SubscribeScoped([this] { Rebuild(); });
}

void SeasonQuestsPresenter::Rebuild()
{
    SubscribeSlots();
    _quests = std::make_shared<ISeasonQuestsView::QuestList>(Order(_dailyQuests.get(), _weeklyQuests.get()));
    if (auto* view = View()) view->SetQuests(_quests);
}

} // namespace DragRacing::UI
