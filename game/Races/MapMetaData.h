#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "framework/Worlds/BaseMapMetadata.h"
#include "game/Users/RaceLength.h"

namespace DragRacing::Races {

// What a map tells the race screens: its race length (personal bests are kept per length).
class MapMetaData final : public Korrin::Worlds::BaseMapMetadata {
public:
    Users::RaceLength Length = Users::RaceLength::QuarterMile;

    // A map's "Metadata" object of Worlds.json: "Length" is "QuarterMile", "HalfMile" or
    // "Mile" (a quarter mile when absent). Anything else is a Core::ContentError.
    static std::shared_ptr<Korrin::Worlds::BaseMapMetadata> Read(const nlohmann::json& json);
};

} // namespace DragRacing::Races
