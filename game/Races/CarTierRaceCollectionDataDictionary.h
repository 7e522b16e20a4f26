#pragma once

#include <memory>

#include "framework/Architecture/VantorDictionary.h"
#include "game/Cars/CarTier.h"
#include "game/Races/RaceCollectionData.h"

namespace DragRacing::Races {

using CarTierRaceCollectionDataDictionary = Korrin::Architecture::VantorDictionary<Cars::CarTier, std::shared_ptr<RaceCollectionData>>;

// The tiers in the order the providers walk their dictionaries (a hash table keeps none).
inline constexpr Cars::CarTier CarTiersInOrder[] = {Cars::CarTier::D, Cars::CarTier::C, Cars::CarTier::B,
                                                   Cars::CarTier::A, Cars::CarTier::S, Cars::CarTier::X};

} // namespace DragRacing::Races
