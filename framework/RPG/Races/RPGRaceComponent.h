#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "framework/Core/BaseActorComponent.h"
#include "framework/RPG/RPGRaceEntity.h"
#include "framework/RPG/RPGTagsComponent.h"

namespace Korrin::RPG::Races {

// Adds the race's tags (counted) on top of the character's, where the actor has authority.
class RPGRaceComponent : public Core::BaseActorComponent {
public:
    const std::shared_ptr<RPGRaceEntity>& Race() const { return _race; }
    void SetRace(std::shared_ptr<RPGRaceEntity> race) { _race = std::move(race); }

    void Initialize() override;

    // Set by the scene builder.
    Engine::Ref<RPGTagsComponent> _tagsModule;
    std::shared_ptr<RPGRaceEntity> _race;

protected:
    void InitializeRace();
};

} // namespace Korrin::RPG::Races
