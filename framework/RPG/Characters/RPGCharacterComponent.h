#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "framework/Core/BaseActorComponent.h"
#include "framework/RPG/Abilities/RPGAbilitiesComponent.h"
#include "framework/RPG/RPGCharacterEntity.h"
#include "framework/RPG/RPGEffectsComponent.h"
#include "framework/RPG/RPGTagsComponent.h"

namespace Korrin::RPG::Characters {

// Gives the actor the tags, initial effects and abilities of its character definition.
class RPGCharacterComponent : public Core::BaseActorComponent {
public:
    const std::shared_ptr<RPGCharacterEntity>& CharacterEntity() const { return _character; }
    void SetCharacterEntity(std::shared_ptr<RPGCharacterEntity> character) { _character = std::move(character); }

    void Reset() override;
    void Initialize() override;

    // Set by the scene builder.
    std::shared_ptr<RPGCharacterEntity> _character;
    Engine::Ref<RPGEffectsComponent> _effectsModule;
    Engine::Ref<RPGTagsComponent> _tagsModule;
    Engine::Ref<Abilities::RPGAbilitiesComponent> _abilitiesModule;
};

} // namespace Korrin::RPG::Characters
