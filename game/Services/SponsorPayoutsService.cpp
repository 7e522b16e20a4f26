/*
 * Pays the sponsor's coins through a claim window. ClaimReward opens the window and fixes the
 * reward in _pending; the grant, the count and the save wait for the confirmation handler.
 * _claiming and _window together tell whether an earlier claim is still open, and _lifetime lets a
 * late confirmation find out that the service is gone.
 */
#include "game/Services/SponsorPayoutsService.h"

#include "engine/core/Log.h"
#include "framework/RPG/RPGAttribute.h"
#include "framework/Saves/SaveSystem.h"
#include "framework/UI/WindowManager.h"
#include "game/UI/Claim/ClaimRewardsPresenter.h"
#include "game/UI/Claim/ClaimWindows.h"

namespace DragRacing::Services {

SponsorPayoutsService::SponsorPayoutsService(Korrin::RPG::AccountActor* accountActor, std::shared_ptr<GarageService> garageService,
                                             std::shared_ptr<Korrin::RPG::Items::ItemEntity> coins,
                                             std::shared_ptr<Korrin::RPG::Items::ItemRarityEntity> rarity)
    : _garageService(std::move(garageService)), _coins(std::move(coins)), _rarity(std::move(rarity))
{
    if (accountActor) {
        _attributes = accountActor->GetComponentFromLocator<Korrin::RPG::RPGAttributesComponent>();
        _inventory = accountActor->GetComponentFromLocator<Korrin::RPG::Items::InventoryComponent>();
    }
}

std::int32_t SponsorPayoutsService::GetUsedClaims() const
{
    auto* attributes = _attributes.Get();
    return attributes ? static_cast<std::int32_t>(attributes->GetCurrentValue(CounterSponsorPayoutsClaims)) : 0;
}

Korrin::RPG::Items::ItemFactoryData SponsorPayoutsService::GetReward() const
{
    // Tier 0 is also used when no car is selected. It pays 2500 * (0 + 1) = 2500 coins, and tier 2
    // pays 7500.
    std::int32_t tier = 0;
    if (_garageService && _garageService->SelectedCar()) tier = static_cast<std::int32_t>(_garageService->SelectedCar()->CarTier());
    return {_coins, _rarity, 0, CoinsPerTier * static_cast<float>(tier + 1)};
}

bool SponsorPayoutsService::ClaimReward(std::function<void()> callback)
{
    using UI::Claim::ClaimRewardsPresenter;
    // One window at a time: a double tap can't count two claims. A window that went without its
    // confirmation (a scene change) counted nothing and holds up nothing.
    if (_claiming) {
        auto* manager = Korrin::UI::WindowManager::Existing();
        auto* open = dynamic_cast<Korrin::UI::IWindowPresenter*>(_window.Get());
        if (manager && open && manager->IsOpened(open)) return false;
        _claiming = false;
    }
    auto* window = UI::Claim::OpenClaimWindow<ClaimRewardsPresenter>();
    if (!window) {
        Engine::Log::Warning("[SponsorPayoutsService] No claim window can open now; the payout waits.");
        return false;
    }
    // Set only once a window exists, so a failed opening leaves no claim behind.
    _claiming = true;
    _window = window;
    // Kept in a member because the window is given its address. The amount is fixed here: picking
    // another car while the window is open doesn't change it.
    _pending = {GetReward()};
    std::weak_ptr<SponsorPayoutsService*> lifetime = _lifetime;
    window->SetData(&_pending, [lifetime, callback] {
        // The lock fails once the service is destroyed, as _lifetime goes with it; the raw pointer
        // is read only after that test.
        auto alive = lifetime.lock();
        if (!alive) return;
        auto* self = *alive;
        // The first confirmation clears the flag, so a second one from the same window grants
        // nothing.
        if (!self->_claiming) return;
        self->_claiming = false;
        UI::Claim::CloseClaimWindow();
        if (auto* inventory = self->_inventory.Get())
            for (const auto& reward : self->_pending) inventory->Put(reward, nullptr);
        if (auto* attributes = self->_attributes.Get())
            if (auto* counter = attributes->GetAttributeByEntityID(CounterSponsorPayoutsClaims)) {
                counter->SetBaseValue(counter->BaseValue() + 1);
                // GetUsedClaims reads the current value, so the raised base value must be worked
                // into it.
                attributes->RecalculateAttribute(counter);
            }
        // Saved after both the grant and the count, so one save holds the two together.
        Korrin::Saves::SaveSystem::Save(false);
        if (callback) callback();
        self->OnClaimed.Raise();
    });
    return true;
}

} // namespace DragRacing::Services
