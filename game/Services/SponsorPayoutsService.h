#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/RPG/AccountActor.h"
#include "framework/RPG/InventoryComponent.h"
#include "framework/RPG/ItemFactoryData.h"
#include "framework/RPG/RPGAttributesComponent.h"
#include "game/Cars/GarageService.h"

namespace DragRacing::Services {

// The coins a sponsor pays after a won race: 2500 per tier step of the selected car, up to 5
// claims a game day (counter 171, set back by the daily login). A claim counts only once its
// window is confirmed.
class SponsorPayoutsService {
public:
    static constexpr std::int32_t CounterSponsorPayoutsClaims = 171;
    static constexpr std::int32_t ClaimsPerDay = 5;
    static constexpr float CoinsPerTier = 2500;

    SponsorPayoutsService(Korrin::RPG::AccountActor* accountActor, std::shared_ptr<GarageService> garageService,
                          std::shared_ptr<Korrin::RPG::Items::ItemEntity> coins, std::shared_ptr<Korrin::RPG::Items::ItemRarityEntity> rarity);

    Engine::Event<> OnClaimed;

    std::int32_t GetUsedClaims() const;
    std::int32_t GetClaimsLimit() const { return ClaimsPerDay; }
    bool CanClaim() const { return GetUsedClaims() < ClaimsPerDay; }
    Korrin::RPG::Items::ItemFactoryData GetReward() const;
    // Opens the claim window; on confirm: grant, count, save, callback, OnClaimed. False when no
    // claim window can open (nothing is counted).
    bool ClaimReward(std::function<void()> callback = nullptr);

private:
    Engine::Ref<Korrin::RPG::RPGAttributesComponent> _attributes;
    Engine::Ref<Korrin::RPG::Items::InventoryComponent> _inventory;
    std::shared_ptr<GarageService> _garageService;
    std::shared_ptr<Korrin::RPG::Items::ItemEntity> _coins;
    std::shared_ptr<Korrin::RPG::Items::ItemRarityEntity> _rarity;
    std::vector<Korrin::RPG::Items::ItemFactoryData> _pending; // the open window's reward
    bool _claiming = false;
    Engine::Ref<Engine::Component> _window; // the claim's window, while _claiming
    std::shared_ptr<SponsorPayoutsService*> _lifetime = std::make_shared<SponsorPayoutsService*>(this);
};

} // namespace DragRacing::Services
