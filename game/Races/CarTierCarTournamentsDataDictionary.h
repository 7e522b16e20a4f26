#pragma once

#include "framework/Architecture/VantorDictionary.h"
#include "game/Cars/CarTier.h"
#include "game/Races/CarTournamentsData.h"

namespace DragRacing::Races {

using CarTierCarTournamentsDataDictionary = Korrin::Architecture::VantorDictionary<Cars::CarTier, CarTournamentsData>;

} // namespace DragRacing::Races
