#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/RPG/Item.h"
#include "game/Cars/CarData.h"
#include "game/Races/OpponentAIData.h"
#include "game/Races/RaceCollectionData.h"
#include "game/Races/RaceData.h"

namespace DragRacing::Races {

// The race about to be run: both cars, the computer driver, the map and the prizes. Built
// when a race is picked, registered in the Application scope and read by the race scene. The
// same race and seed give the same record on every machine.
class RaceSession {
public:
    // Empty: the main menu's quick race sets only the two cars.
    RaceSession() = default;
    RaceSession(std::shared_ptr<Races::RaceData> raceData, std::shared_ptr<Cars::CarData> playerCar, std::int32_t seed,
                std::int32_t winCounterValue, std::shared_ptr<RaceCollectionData> raceCollection);

    // Process state set by the main menu and the result window; kept per runtime, 0 at start.
    static std::int32_t& RegulationRaceSeed();
    // SeedOffset, plus the regulation seed for a regulation race, wrapping at 32 bits.
    static std::int32_t GetSeed(const Races::RaceData& raceData);

    std::shared_ptr<Cars::CarData> PlayerCar; // the garage's car
    std::shared_ptr<Cars::CarData> AICar;     // owned by the session
    // None when the session was built without a race (the quick race).
    std::optional<DragRacing::OpponentAIData> OpponentAIData;
    std::int32_t MapID = 0; // 0: no map
    std::vector<std::shared_ptr<Korrin::RPG::Items::Item>> Rewards;
    std::string RaceTitle;
    std::int32_t WinCounterValue = 0;
    std::shared_ptr<Races::RaceData> RaceData;
    std::shared_ptr<RaceCollectionData> RaceCollection;
    bool Rematch = false;

private:
    void BuildOpponent(std::int32_t seed);
};

} // namespace DragRacing::Races
