#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/Core/GameDatabaseEntity.h"
#include "framework/RPG/IPoolableEntity.h"

namespace Korrin::RPG::AOE {

// An area of effect: its pooled object.
class RPGAreaOfEffectEntity final : public Core::GameDatabaseEntity, public IPoolableEntity {
public:
    static constexpr const char* ASSET_FOLDER = "RPGAreaOfEffects";
    static constexpr const char* ASSET_FILE_NAME_PREFIX = "RPGAoE";
    std::string AssetFileNamePrefix() const override { return ASSET_FILE_NAME_PREFIX; }

    Engine::GameObject* PoolableObjectTemplate() const override { return Template.Get(); }

    // A scene object; set by the scene that offers it (content files can't hold one).
    Engine::Ref<Engine::GameObject> Template;
};

} // namespace Korrin::RPG::AOE
