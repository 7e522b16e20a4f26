/*
 * Gives the race's tags to the tags component once during initialisation, so a race set later adds
 * nothing by itself. Each further InitializeRace call would raise the counts again.
 */
#include "framework/RPG/Races/RPGRaceComponent.h"

namespace Korrin::RPG::Races {

void RPGRaceComponent::Initialize()
{
    BaseActorComponent::Initialize();
    if (HasStateAuthority()) InitializeRace();
}

void RPGRaceComponent::InitializeRace()
{
    auto* tags = _tagsModule.Get();
    if (!_race || !tags) return;
    for (const auto& tag : _race->Tags)
        if (tag) tags->AddTag(tag);
}

} // namespace Korrin::RPG::Races
