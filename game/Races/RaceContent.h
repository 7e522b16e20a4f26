#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "framework/RPG/ItemsGameDatabase.h"
#include "framework/RPG/RPGGameDatabase.h"
#include "framework/Worlds/WorldsGameDatabase.h"
#include "game/Database/ZorvaneDatabase.h"
#include "game/Races/CarTierCarTournamentsDataDictionary.h"
#include "game/Races/CarTierRaceCollectionDataDictionary.h"
#include "game/Races/RaceCollectionData.h"
#include "game/Races/RaceData.h"

namespace DragRacing::Races {

// The races, their collections and what each section of the race selection offers, read from
// content. References to cars, maps, items and counters are by ID and resolved against their
// databases. Everything a race needs to be run is checked here, at load: at least one map and
// one opponent, opponent levels within every opponent car's upgrade table, chances within
// 0..1, rewards of real items. A bad file is a Korrin::Core::ContentError.
class RaceContent {
public:
    static constexpr const char* ContentFile = "Races.json";

    struct Databases {
        const ZorvaneDatabase* Cars = nullptr;
        const Korrin::Worlds::WorldsGameDatabase* Worlds = nullptr;
        const Korrin::RPG::Items::ItemsGameDatabase* Items = nullptr;
        const Korrin::RPG::RPGGameDatabase* RPG = nullptr;
    };

    std::vector<std::shared_ptr<RaceData>> Races;
    std::vector<std::shared_ptr<RaceCollectionData>> Collections;

    // What the race providers offer.
    std::shared_ptr<RaceCollectionData> Campaign;
    CarTierRaceCollectionDataDictionary Duels;
    CarTierRaceCollectionDataDictionary Online;
    CarTierRaceCollectionDataDictionary Tournaments;
    CarTierCarTournamentsDataDictionary CarTournaments;
    // The quick races of the regulation list: no costs, no counter (may be absent).
    std::shared_ptr<RaceCollectionData> Regulation;
    // The onboarding's scripted first race (in no collection) and its first tournament race.
    std::shared_ptr<RaceData> FirstRace;
    std::shared_ptr<RaceData> FirstTournamentRace;

    std::shared_ptr<RaceData> FindRace(std::int32_t id) const;
    std::shared_ptr<RaceCollectionData> FindCollection(std::int32_t id) const;

    static std::shared_ptr<RaceContent> Load(const nlohmann::json& json, const Databases& databases);
    static std::shared_ptr<RaceContent> LoadFromContent(const Databases& databases);
};

} // namespace DragRacing::Races
