/*
 * Keeps a point total, derives from it which tiers are complete, and takes unlocked slots through
 * claim windows to granted goods. Inventory and attribute events feed AddPoints, after which
 * ValidateTiers recomputes progress, unlocks, the tier in progress and the claim flag.
 * TryClaimReward opens the windows, and their confirmations grant the goods and lead to
 * RewardClaimed, which marks the slot, saves and validates again. Window callbacks hold a weak
 * lifetime token, so one that fires after the track is gone leaves the track alone.
 */
#include "game/RewardSystems/BaseRewardsSystem.h"

#include <cmath>
#include <limits>

#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/RPGAttribute.h"
#include "framework/Saves/SaveSystem.h"
#include "game/Cars/CarsShopService.h"
#include "game/UI/Claim/ClaimPackPresenter.h"
#include "game/UI/Claim/ClaimRewardsPresenter.h"
#include "game/UI/Claim/ClaimWindows.h"

namespace DragRacing::RewardSystems {

using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;
using UI::Claim::ClaimPackPresenter;
using UI::Claim::ClaimRewardsPresenter;

// Null data becomes an empty track, so the rest of the class uses _data without checking it.
BaseRewardsSystem::BaseRewardsSystem(std::shared_ptr<RewardSystemData> data, const BaseRewardsSystemSaveData* saveData,
                                     Korrin::RPG::AccountActor* accountActor, bool locksWaived)
    : _data(data ? std::move(data) : std::make_shared<RewardSystemData>()), _locksWaived(locksWaived)
{
    // 1. Points from the save.
    _points = saveData ? saveData->Points : 0;
    // 2. The intake handlers.
    if (accountActor) {
        _inventory = accountActor->GetComponentFromLocator<Korrin::RPG::Items::InventoryComponent>();
        _attributes = accountActor->GetComponentFromLocator<Korrin::RPG::RPGAttributesComponent>();
        _tags = accountActor->GetComponentFromLocator<Korrin::RPG::RPGTagsComponent>();
    }
    if (auto* inventory = Inventory())
        _itemAmountChanged = inventory->OnItemAmountChanged.SubscribeScoped(
            [this](const std::shared_ptr<Korrin::RPG::Items::Item>& item, float from, float to) {
                const auto& point = _data->PointItemEntity;
                // An amount going from 5 to 8 adds 3 points, while spending the item takes none
                // away.
                if (item && point && item->ItemEntity() && item->ItemEntity()->ID() == point->ID() && to > from) AddPoints(to - from);
            });
    if (auto* attributes = _attributes.Get())
        _attributeChanged = attributes->OnAttributeCurrentValueChanged.SubscribeScoped([this](const Korrin::RPG::RPGAttributeChangeData& change) {
            const auto& point = _data->PointAttributeEntity;
            if (!change.Attribute || !point || !change.Attribute->AttributeEntity() || change.Attribute->AttributeEntity()->ID() != point->ID())
                return;
            const float now = change.Attribute->CurrentValue();
            if (now > change.OldValue) AddPoints(static_cast<double>(now) - change.OldValue);
        });
    // 3. Tiers with their saved claims; a mask byte beyond the tiers is dropped.
    std::int32_t previous = 0;
    for (std::size_t i = 0; i < _data->Tiers.size(); ++i) {
        // The third argument is the previous tier's running total: with totals of 10 and 25, the
        // first tier gets 0 and the second gets 10.
        auto tier = std::make_unique<RewardSystemTier>(*this, _data->Tiers[i], previous);
        // A save with fewer mask bytes than there are tiers leaves the later tiers unclaimed.
        if (saveData && i < saveData->TiersClaimMask.size()) {
            const std::uint8_t mask = saveData->TiersClaimMask[i];
            // The two bits are independent: a mask of 3 restores both slots as claimed, a mask of
            // 2 only the bonus.
            if (mask & 1) tier->SetFreeRewardState(RewardState::Claimed);
            if (mask & 2) tier->SetBonusRewardState(RewardState::Claimed);
        }
        previous = _data->Tiers[i].RequiredPoints;
        _tiers.push_back(std::move(tier));
    }
    // 4. Unlocked is derived from the points, never read.
    ValidateTiers();
}

BaseRewardsSystem::~BaseRewardsSystem() { Dispose(); }

void BaseRewardsSystem::Dispose()
{
    // Derived destructors may call this before the base destructor does, so a second call has to
    // be harmless.
    if (_disposed) return;
    _disposed = true;
    _itemAmountChanged = {};
    _attributeChanged = {};
}

// RequiredPoints is a running total, so reaching the last tier's value completes the track. A
// track without tiers is never finished.
bool BaseRewardsSystem::IsFinished() const { return !_tiers.empty() && _points >= _tiers.back()->Data().RequiredPoints; }

BaseRewardsSystemSaveData BaseRewardsSystem::GetSaveData() const
{
    BaseRewardsSystemSaveData data;
    data.Points = _points;
    // One byte per tier, in tier order. An unlocked but unclaimed slot is written as 0, because
    // the constructor derives unlocks from the points.
    for (const auto& tier : _tiers)
        data.TiersClaimMask.push_back(static_cast<std::uint8_t>((tier->FreeRewardState() == RewardState::Claimed ? 1 : 0) |
                                                                (tier->BonusRewardState() == RewardState::Claimed ? 2 : 0)));
    return data;
}

void BaseRewardsSystem::ValidateTiers()
{
    const bool before = _anyClaim;
    _tierInProgress = nullptr;
    for (const auto& tier : _tiers) {
        // For a threshold of 10 and a span of 15, 18 points give 8 inside the tier, 4 points give
        // 0 and 40 points give 15. The subtraction is done in 64 bits so that it cannot overflow.
        const std::int64_t inside = static_cast<std::int64_t>(_points) - tier->UnlockThreshold();
        tier->Progression.CurrentPoints =
            static_cast<std::int32_t>(std::clamp<std::int64_t>(inside, 0, std::max(0, tier->Progression.RequiredPoints)));
        if (tier->IsCompleted()) tier->TryUnlockRewards();
        if (!_tierInProgress && _points >= tier->UnlockThreshold() && !tier->IsCompleted()) _tierInProgress = tier.get();
    }
    // Recomputed only after the loop above has unlocked what it can, and compared with the earlier
    // value so that the event is raised on a change alone.
    _anyClaim = false;
    for (const auto& tier : _tiers)
        if (tier->AnyClaim()) _anyClaim = true;
    if (_anyClaim != before) OnAnyClaimChanged.Raise();
    // When no tier qualifies, as when all are completed, the last one stands in, so displays still
    // have a tier to show.
    if (!_tierInProgress && !_tiers.empty()) _tierInProgress = _tiers.back().get();
}

void BaseRewardsSystem::ComputeUniformProgressValues(float& current, float& max) const
{
    max = static_cast<float>(_tiers.size());
    // Each tier counts as one unit whatever its point span: a progress of 0.5 in tier number 3
    // gives 2.5.
    current = _tierInProgress ? _tierInProgress->Progression.Progress() + static_cast<float>(_tierInProgress->TierNumber() - 1) : max;
}

void BaseRewardsSystem::TryClaimReward(RewardSystemTier* tier, bool bonus)
{
    if (_disposed || !tier || tier->GetRewardState(bonus) != RewardState::Unlocked) return;
    const RewardSlotData& slot = bonus ? tier->Rewards().Bonus : tier->Rewards().Free;
    if (slot.Empty() || ClaimInFlight(tier, bonus)) return;
    const bool packs = !slot.Packs.empty();
    const bool items = !slot.Items.empty();
    // Both windows or none: a slot half shown could never complete.
    if ((packs && !UI::Claim::ClaimWindowAvailable<ClaimPackPresenter>()) || (items && !UI::Claim::ClaimWindowAvailable<ClaimRewardsPresenter>()))
        return;
    // Recorded per tier and slot, so that ClaimInFlight can refuse a second opening while one of
    // these windows is up.
    auto& windows = _claiming[{tier, bonus}];
    // The first confirmation claims the slot, so no save ever holds its goods with the slot
    // still open; the other window only grants what it shows.
    std::weak_ptr<BaseRewardsSystem*> lifetime = _lifetime;
    auto confirmed = [lifetime, tier, bonus] {
        auto track = lifetime.lock();
        // The token is tested first because the tier belongs to the track and dies with it. With
        // two windows, the second confirmation finds the slot Claimed and changes nothing.
        if (track && tier->GetRewardState(bonus) == RewardState::Unlocked) (*track)->RewardClaimed(tier, bonus);
    };
    if (packs) {
        auto* window = UI::Claim::OpenClaimWindow<ClaimPackPresenter>();
        windows.emplace_back(window);
        // The window is given only the first pack, but its confirmation goes through all packs of
        // the slot.
        window->SetData(slot.Packs.front(), [lifetime, &slot, confirmed] {
            UI::Claim::CloseClaimWindow();
            auto shop = AppServiceLocator::Instance().Get<Cars::CarsShopService>(ServiceLocatorScope::Application);
            if (lifetime.lock() && shop)
                for (const auto& pack : slot.Packs) shop->UnlockPack(pack);
            confirmed();
        });
    }
    if (items) {
        auto* window = UI::Claim::OpenClaimWindow<ClaimRewardsPresenter>();
        windows.emplace_back(window);
        window->SetData(&slot.Items, [lifetime, &slot, confirmed] {
            UI::Claim::CloseClaimWindow();
            auto track = lifetime.lock();
            if (track && (*track)->Inventory())
                for (const auto& item : slot.Items) (*track)->Inventory()->Put(item, nullptr);
            // Comes after the items are put in the inventory, because confirming the slot triggers
            // the save.
            confirmed();
        });
    }
}

bool BaseRewardsSystem::ClaimInFlight(const RewardSystemTier* tier, bool bonus)
{
    const auto found = _claiming.find({tier, bonus});
    if (found == _claiming.end()) return false;
    // A window closed without its confirmation (a scene change) granted nothing: the slot is free again.
    auto* manager = Korrin::UI::WindowManager::Existing();
    // A single open window keeps the whole slot in flight.
    for (const auto& window : found->second)
        if (auto* open = dynamic_cast<Korrin::UI::IWindowPresenter*>(window.Get()); manager && open && manager->IsOpened(open)) return true;
    _claiming.erase(found);
    return false;
}

void BaseRewardsSystem::RewardClaimed(RewardSystemTier* tier, bool bonus)
{
    _claiming.erase({tier, bonus});
    // The state changes before the save so that the written mask contains the claim, and
    // validation follows so that the claim flag drops if nothing else is claimable.
    tier->SetRewardState(RewardState::Claimed, bonus);
    LogRewardClaimed(tier, bonus);
    Korrin::Saves::SaveSystem::Save(false);
    ValidateTiers();
}

void BaseRewardsSystem::AddPoints(double gained)
{
    // The negated comparison also rejects NaN. Fractions are dropped, not accumulated: a gain of
    // 0.9 adds nothing and 2.7 adds 2.
    if (_disposed || !(gained >= 1)) return;
    const double total = static_cast<double>(_points) + std::trunc(gained);
    // The sum is made in double and capped at the largest 32-bit value instead of overflowing.
    _points = total >= static_cast<double>(std::numeric_limits<std::int32_t>::max()) ? std::numeric_limits<std::int32_t>::max()
                                                                                      : static_cast<std::int32_t>(total);
    // Tiers are brought up to date first, so listeners of OnPointsChanged read progress that
    // matches the new total.
    ValidateTiers();
    OnPointsChanged.Raise();
}

} // namespace DragRacing::RewardSystems
