#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "framework/RPG/AccountActor.h"
#include "framework/RPG/InventoryComponent.h"
#include "framework/RPG/ItemEntity.h"
#include "framework/RPG/ItemFactoryData.h"
#include "framework/RPG/RPGAttributesComponent.h"
#include "game/Quests/DailySeasonQuestsServiceSaveData.h"
#include "game/Quests/PeriodicQuestService.h"

namespace DragRacing::Quests {

// The quests of the game day (from one daily reset to the next); also sells season boosters,
// for currency or, up to 3 times a day (counter 227), for an advertisement.
class DailySeasonQuestsService final : public PeriodicQuestService {
public:
    static constexpr std::int32_t CounterAdSeasonBoosterRefill = 227;
    static constexpr std::int32_t AdRefillsPerDay = 3;
    static constexpr float RefillPricePerBooster = 7.142857f; // 350 boosters cost 2500

    DailySeasonQuestsService(std::shared_ptr<Korrin::RPG::Quests::QuestsGameDatabase> database,
                             std::shared_ptr<Korrin::RPG::Items::ItemEntity> seasonBooster, std::shared_ptr<Korrin::RPG::Items::ItemEntity> refillCurrency,
                             std::shared_ptr<Korrin::RPG::Items::ItemRarityEntity> rarity, Korrin::RPG::AccountActor* accountActor,
                             std::shared_ptr<Korrin::Core::ITimeService> timeService, std::shared_ptr<SeasonQuestRewardsData> rewards,
                             const DailySeasonQuestsServiceSaveData* saveData);

    std::int32_t AdRefillUsed = 0;

    bool IsDaily() const override { return true; }
    void CalculatePeriodBounds(Engine::DateTime now, Engine::DateTime& start, Engine::DateTime& end) const override;

    Korrin::RPG::Items::ItemFactoryData GetRefillCurrency(std::int32_t amount) const;
    bool CanBuyCurrencyRefill(std::int32_t amount) const;
    std::int32_t GetUsedAdRefillCount() const;
    std::int32_t GetAdRefillMaxCount() const { return AdRefillsPerDay; }
    bool CanUseAdRefill() const { return GetUsedAdRefillCount() < AdRefillsPerDay; }
    // False, with nothing counted or taken, while another purchase waits for its confirmation
    // or when no claim window can open.
    bool AddSeasonBoosters(std::int32_t amount, bool consumeCurrency, bool increaseAdCounter);
    // Boosters paid for whose claim window is still open.
    const std::vector<Korrin::RPG::Items::ItemFactoryData>& GetPendingBoosters() const { return _pendingBoosters; }

    DailySeasonQuestsServiceSaveData GetServiceSaveData() const;

private:
    std::shared_ptr<Korrin::RPG::Items::ItemEntity> _seasonBooster;
    std::shared_ptr<Korrin::RPG::Items::ItemEntity> _refillCurrency;
    std::shared_ptr<Korrin::RPG::Items::ItemRarityEntity> _rarity;
    Engine::Ref<Korrin::RPG::RPGAttributesComponent> _attributes;
    Engine::Ref<Korrin::RPG::Items::InventoryComponent> _inventory;
    std::vector<Korrin::RPG::Items::ItemFactoryData> _pendingBoosters;
    std::shared_ptr<DailySeasonQuestsService*> _lifetime = std::make_shared<DailySeasonQuestsService*>(this);
};

} // namespace DragRacing::Quests
