#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/RPG/ItemFactoryData.h"
#include "framework/Worlds/MapEntity.h"
#include "game/Cars/CarTier.h"
#include "game/Cars/OpponentCarDesign.h"
#include "game/Races/OpponentAIData.h"
#include "game/Races/OpponentUpgradesData.h"
#include "game/Races/SeedType.h"

namespace DragRacing {
class CarEntity;
}

namespace DragRacing::Races {

// One race as content: what it costs, where it runs, who the computer drives and what it pays.
class RaceData {
public:
    // The asset's name ("Race_Campaign_1") and the id saves and content refer to it by.
    std::string Name;
    std::int32_t ID = 0;

    std::string Title;
    std::int32_t Fuel = 0;
    std::int32_t OnlineTickets = 0;
    std::vector<std::shared_ptr<Korrin::Worlds::MapEntity>> Maps;
    std::vector<Cars::OpponentCarDesign> OpponentDesigns;
    OpponentUpgradesData OpponentUpgrades;
    OpponentAIData OpponentAI;
    std::vector<Korrin::RPG::Items::ItemFactoryData> Rewards;
    SeedType Seed = SeedType::FixedSeed;
    std::int32_t SeedOffset = 0;
    Cars::CarTier RequiredCarTier = Cars::CarTier::D;
    std::shared_ptr<CarEntity> RequiredCar; // none: any car of the tier
    std::string LeaderboardID;

    // The name with every "Race_" removed, as analytics, logs and the race-result record use it.
    std::string AnalyticsRaceName() const;

    // Seeds the shared generator and picks one opponent design. Content guarantees at least one;
    // without any the generator is still seeded and the answer is none.
    const Cars::OpponentCarDesign* GetOpponentDesign(std::int32_t seed) const;
};

} // namespace DragRacing::Races
