#pragma once

#include <functional>
#include <memory>

#include "engine/core/ScopedSubscription.h"
#include "framework/Architecture/MVP/PresenterOf.h"
#include "framework/RPG/InventoryComponent.h"
#include "framework/RPG/ItemEntity.h"
#include "framework/UI/WindowManager.h"
#include "game/Analytics/AnalyticsService.h"
#include "game/Cars/CarsShopService.h"
#include "game/Quests/SeasonQuestSlot.h"
#include "game/UI/Season/ISeasonQuestView.h"

namespace DragRacing::UI {

// One season quest: its progress and time left, its free and bonus rewards and their claims.
// The bonus costs one season booster, taken only once its claim can go ahead; without one the
// booster refill opens instead.
class SeasonQuestPresenter : public Korrin::Architecture::MVP::PresenterOf<ISeasonQuestView> {
public:
    // Show states: quest not finished, free reward to claim, bonus to claim, both claimed.
    static std::int32_t ShowState(const Quests::SeasonQuestSlot& slot);

    void SetData(Quests::SeasonQuestSlot* slot);
    Quests::SeasonQuestSlot* Slot() const { return _slot; }
    void ClaimFree();
    void ClaimBonus();
    void Refresh();

    // Set by the scene builder: the season booster item's id, and the booster refill.
    std::int32_t seasonBooster = 6;
    std::function<void()> _openSeasonBoosterRefill;

protected:
    void Initialize() override;
    void Deinitialize() override;
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;

private:
    // False when nothing can be claimed now (state, empty reward, a claim window in the way).
    bool CanClaim(bool bonus) const;
    void Claim(bool bonus);
    void Complete(Quests::SeasonQuestSlot* slot, bool bonus);
    void Unsubscribe();

    Quests::SeasonQuestSlot* _slot = nullptr;
    std::shared_ptr<Korrin::RPG::Quests::Quest> _quest;
    Engine::Ref<Korrin::RPG::Items::InventoryComponent> _inventory;
    std::shared_ptr<Cars::CarsShopService> _carsShopService;
    std::shared_ptr<Analytics::AnalyticsService> _analyticsService;
    std::shared_ptr<Korrin::UI::WindowManager> _windowManager;
    Engine::SubscriptionSet _subscriptions;
    Engine::SubscriptionSet _clicks;
};

} // namespace DragRacing::UI
