#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/Core/AssetReference.h"
#include "framework/Core/GameDatabaseEntity.h"
#include "framework/RPG/RPGAbilityTags.h"
#include "framework/RPG/RPGEffectEntity.h"

namespace Korrin::RPG::Abilities {

// An action an actor can activate: its behaviour, its cost and cooldown effects and its tag rules.
class RPGAbilityEntity final : public Core::GameDatabaseEntity {
public:
    static constexpr const char* ASSET_FOLDER = "RPGAbilities";
    static constexpr const char* ASSET_FILE_NAME_PREFIX = "RPGAbility";
    std::string AssetFileNamePrefix() const override { return ASSET_FILE_NAME_PREFIX; }

    const AssetUtils::AssetReference& Icon() const { return _icon; }
    const RPGAbilityTags& Tags() const { return _tags; }
    const std::shared_ptr<RPGEffectEntity>& CostsEffect() const { return _costsEffect; }
    const std::shared_ptr<RPGEffectEntity>& CooldownEffect() const { return _cooldownEffect; }
    // The object carrying the BaseRPGAbilityBehaviour to clone for each owner.
    Engine::GameObject* Behaviour() const { return _behaviour.Get(); }

    AssetUtils::AssetReference _icon;
    RPGAbilityTags _tags;
    std::shared_ptr<RPGEffectEntity> _costsEffect;    // optional
    std::shared_ptr<RPGEffectEntity> _cooldownEffect; // optional
    // A scene object; set by the scene that offers it (content files can't hold one).
    Engine::Ref<Engine::GameObject> _behaviour;
};

} // namespace Korrin::RPG::Abilities
