/*
 * Gives the race providers two shared lookups: whether the garage holds a car of a tier, and which
 * collection belongs to the selected car's tier.
 */
#include "game/Races/BaseRaceProvider.h"

#include "framework/Architecture/AppServiceLocator.h"
#include "game/Cars/CarEntity.h"
#include "game/Races/IGarageCarTiers.h"

namespace DragRacing {

bool BaseRaceProvider::IsTierValid(Cars::CarTier tier)
{
    // Looked up on each call, so no garage pointer is kept between calls.
    auto garage = Korrin::Architecture::AppServiceLocator::Instance().Get<Races::IGarageCarTiers>(
        Korrin::Architecture::ServiceLocatorScope::Application);
    return garage && garage->AnyCar(tier);
}

RaceCollections BaseRaceProvider::ForSelectedTier(const Races::CarTierRaceCollectionDataDictionary& data,
                                                  const Cars::CarData* selectedCar)
{
    // A car without an entity or pack has no tier to look up.
    if (!selectedCar || !selectedCar->CarEntity || !selectedCar->CarEntity->CarPack) return {};
    auto found = data.find(selectedCar->CarTier());
    // An entry can hold a null collection; it counts as missing, so the returned list has no null
    // in it.
    if (found == data.end() || !found->second) return {};
    return {found->second};
}

} // namespace DragRacing
