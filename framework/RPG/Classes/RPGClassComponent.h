#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "framework/Core/BaseActorComponent.h"
#include "framework/RPG/RPGClassEntity.h"
#include "framework/RPG/RPGTagsComponent.h"

namespace Korrin::RPG::Classes {

// Adds the class's tags (counted) on top of the character's, where the actor has authority.
class RPGClassComponent : public Core::BaseActorComponent {
public:
    const std::shared_ptr<RPGClassEntity>& Class() const { return _class; }
    void SetClass(std::shared_ptr<RPGClassEntity> value) { _class = std::move(value); }

    void Initialize() override;

    // Set by the scene builder.
    Engine::Ref<RPGTagsComponent> _tagsModule;
    std::shared_ptr<RPGClassEntity> _class;

protected:
    // Named as the race component's step, as the content tools expect.
    void InitializeRace();
};

} // namespace Korrin::RPG::Classes
