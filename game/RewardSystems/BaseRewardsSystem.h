#pragma once

#include <cstdint>
#include <memory>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/IDisposable.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "framework/RPG/AccountActor.h"
#include "framework/RPG/InventoryComponent.h"
#include "framework/RPG/RPGAttributesComponent.h"
#include "framework/RPG/RPGTagsComponent.h"
#include "game/RewardSystems/BaseRewardsSystemSaveData.h"
#include "game/RewardSystems/RewardSystemData.h"
#include "game/RewardSystems/RewardSystemTier.h"

namespace DragRacing::RewardSystems {

// A ladder of tiers climbed with points. Points come from gains of the track's point item or
// attribute and never fall; a completed tier's slots unlock and are claimed through the claim
// windows, which grant packs (through the cars shop) and items. The trophy road, the daily
// login and the season derive from it.
class BaseRewardsSystem : public Engine::IDisposable {
public:
    // The data must satisfy RewardSystemData::Validate (the start-up tasks refuse it otherwise).
    BaseRewardsSystem(std::shared_ptr<RewardSystemData> data, const BaseRewardsSystemSaveData* saveData,
                      Korrin::RPG::AccountActor* accountActor, bool locksWaived);
    ~BaseRewardsSystem() override;
    BaseRewardsSystem(const BaseRewardsSystem&) = delete;
    BaseRewardsSystem& operator=(const BaseRewardsSystem&) = delete;

    Engine::Event<> OnPointsChanged;
    Engine::Event<> OnAnyClaimChanged;

    const std::vector<std::unique_ptr<RewardSystemTier>>& Tiers() const { return _tiers; }
    std::int32_t Points() const { return _points; }
    bool LocksWaived() const { return _locksWaived; }
    bool AnyClaim() const { return _anyClaim; }
    RewardSystemTier* TierInProgress() const { return _tierInProgress; }
    bool IsFinished() const;
    const std::shared_ptr<RewardSystemData>& Data() const { return _data; }

    BaseRewardsSystemSaveData GetSaveData() const;
    // Opens the slot's claim windows; the slot is Claimed at the first confirmation.
    virtual void TryClaimReward(RewardSystemTier* tier, bool bonus);
    void ValidateTiers();
    void ComputeUniformProgressValues(float& current, float& max) const;
    void Dispose() override;

protected:
    virtual void LogRewardClaimed(RewardSystemTier* /*tier*/, bool /*bonus*/) {}

private:
    void RewardClaimed(RewardSystemTier* tier, bool bonus);
    bool ClaimInFlight(const RewardSystemTier* tier, bool bonus);
    void AddPoints(double gained);
    Korrin::RPG::Items::InventoryComponent* Inventory() const { return _inventory.Get(); }

    std::shared_ptr<RewardSystemData> _data;
    std::vector<std::unique_ptr<RewardSystemTier>> _tiers;
    std::int32_t _points = 0;
    bool _locksWaived = false;
    bool _anyClaim = false;
    RewardSystemTier* _tierInProgress = nullptr;
    bool _disposed = false;
    Engine::Ref<Korrin::RPG::Items::InventoryComponent> _inventory;
    Engine::Ref<Korrin::RPG::RPGAttributesComponent> _attributes;
    Engine::Ref<Korrin::RPG::RPGTagsComponent> _tags;
    Engine::ScopedSubscription _itemAmountChanged;
    Engine::ScopedSubscription _attributeChanged;
    // Slots whose claim windows were opened, with those windows.
    std::map<std::pair<const RewardSystemTier*, bool>, std::vector<Engine::Ref<Engine::Component>>> _claiming;
    std::shared_ptr<BaseRewardsSystem*> _lifetime = std::make_shared<BaseRewardsSystem*>(this);
};

} // namespace DragRacing::RewardSystems
