/*
 * Turns a race definition and a seed into a ready record: title, computer driver, opponent car,
 * reward items and map. The constructor's steps have a fixed order, because building the opponent
 * draws random numbers and the map choice continues from there. GetSeed forms the seed, adding a
 * value held per runtime for regulation races. A missing race, design, service or car is logged
 * and leaves the affected fields at their defaults.
 */
#include "game/Races/RaceSession.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "game/Cars/CarEntity.h"
#include "game/Cars/CarsService.h"

namespace DragRacing::Races {

namespace {

struct RegulationSeedState {
    std::int32_t value = 0;
};

// Content refuses levels past a car's upgrade list; a car changed after the race was written
// still never gets a level its table cannot back.
void ClampToUpgradeTable(CarUpgradeLevels& levels, const CarEntity& car)
{
    // A car without an upgrade table keeps the levels as they were drawn.
    if (!car.CarUpgradesData) return;
    for (int i = 0; i < Cars::UpgradeCategoryCount; ++i) {
        const auto category = static_cast<Cars::UpgradeCategory>(i);
        auto& level = levels.Get(category).Level;
        // The upper bound is the list size itself, not size minus one: with 3 upgrades a level of
        // 5 becomes 3, and an empty list forces 0.
        const auto most = static_cast<std::int32_t>(car.CarUpgradesData->GetCategory(category).Upgrades.size());
        level = std::clamp(level, 0, most);
    }
}

} // namespace

std::int32_t& RaceSession::RegulationRaceSeed()
{
    return Engine::Runtime::Current().Global<RegulationSeedState>().value;
}

std::int32_t RaceSession::GetSeed(const Races::RaceData& raceData)
{
    // Adding as unsigned keeps overflow defined: an offset of 2147483647 plus a regulation seed of
    // 1 gives -2147483648.
    std::uint32_t seed = static_cast<std::uint32_t>(raceData.SeedOffset);
    if (raceData.Seed == SeedType::RegulationRaceSeed) seed += static_cast<std::uint32_t>(RegulationRaceSeed());
    return static_cast<std::int32_t>(seed);
}

RaceSession::RaceSession(std::shared_ptr<Races::RaceData> raceData, std::shared_ptr<Cars::CarData> playerCar,
                         std::int32_t seed, std::int32_t winCounterValue, std::shared_ptr<RaceCollectionData> raceCollection)
    : PlayerCar(std::move(playerCar)), WinCounterValue(winCounterValue), RaceData(std::move(raceData)),
      RaceCollection(std::move(raceCollection))
{
    // The parameter was moved into the member, so only the member may be read from here on.
    if (!RaceData) {
        Engine::Log::Warning("[RaceSession] No race data: the session has no opponent.");
        return;
    }
    RaceTitle = RaceData->Title;
    OpponentAIData = RaceData->OpponentAI;

    // Each early return in it leaves AICar null, while the rewards and the map below are still
    // filled in.
    BuildOpponent(seed);

    for (const auto& reward : RaceData->Rewards)
        Rewards.push_back(std::make_shared<Korrin::RPG::Items::Item>(reward.ItemEntity, reward.Rarity, reward.Level, reward.Amount));

    // The generator is in the state the opponent's draws left it in, so the map is repeatable too.
    const auto& maps = RaceData->Maps;
    // With 3 maps the usable indexes are 0 to 2. An empty list or a null entry fails the check
    // below and keeps MapID at 0.
    const int index = Engine::Runtime::Current().SharedRandom().Range(0, static_cast<int>(maps.size()));
    if (index >= 0 && index < static_cast<int>(maps.size()) && maps[static_cast<std::size_t>(index)])
        MapID = maps[static_cast<std::size_t>(index)]->ID();
}

void RaceSession::BuildOpponent(std::int32_t seed)
{
    // The order of the draws is part of the record: design, the new car's rating, the levels,
    // the rating at those levels.
    const std::string race = "'" + RaceData->Name + "'";
    const Cars::OpponentCarDesign* design = RaceData->GetOpponentDesign(seed);
    if (!design || !design->Car) {
        Engine::Log::Warning("[RaceSession] Race " + race + " has no opponent design.");
        return;
    }
    auto carsService = Korrin::Architecture::AppServiceLocator::Instance().Get<Cars::CarsService>(
        Korrin::Architecture::ServiceLocatorScope::Application);
    if (!carsService) {
        Engine::Log::Warning("[RaceSession] No cars service: race " + race + " has no opponent car.");
        return;
    }
    AICar = carsService->CreareCarData(design->Car->ID());
    if (!AICar) {
        Engine::Log::Warning("[RaceSession] Race " + race + " names unknown car " + std::to_string(design->Car->ID()) + ".");
        return;
    }
    auto slot = std::make_shared<Cars::CarDesign>(design->CarDesign);
    // Copying the design alone would share its Parts pointer with the race data, so the dictionary
    // is copied too. A design without parts gets an empty one, not null.
    slot->Parts = std::make_shared<Cars::CarPartDictionary>(design->CarDesign.Parts ? *design->CarDesign.Parts
                                                                                    : Cars::CarPartDictionary{});
    AICar->CarDesigns = std::make_shared<std::vector<std::shared_ptr<Cars::CarDesign>>>(1, slot);

    auto upgrades = std::make_shared<CarUpgradeLevels>(RaceData->OpponentUpgrades.ToCarUpgradeLevels(seed));
    ClampToUpgradeTable(*upgrades, *AICar->CarEntity);
    AICar->Upgrades = upgrades;
    // Rated last, so that the power index reflects the clamped levels and the design set above.
    AICar->SetPowerIndex(carsService->ComputePowerIndex(*AICar));
}

} // namespace DragRacing::Races
