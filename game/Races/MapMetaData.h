#pragma once

#include "framework/Worlds/BaseMapMetadata.h"
#include "game/Users/RaceLength.h"

namespace DragRacing::Races {

// What a map tells the race screens: its race length (personal bests are kept per length).
class MapMetaData final : public Korrin::Worlds::BaseMapMetadata {
public:
    Users::RaceLength Length = Users::RaceLength::QuarterMile;
};

} // namespace DragRacing::Races
