#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/Core/GameDatabaseEntity.h"
#include "framework/RPG/IPoolableEntity.h"
#include "framework/RPG/RPGTagEntity.h"

namespace Korrin::RPG::Projectiles {

// A projectile: the tag it is looked up by and its pooled object.
class RPGProjectileEntity final : public Core::GameDatabaseEntity, public IPoolableEntity {
public:
    static constexpr const char* ASSET_FOLDER = "RPGProjectiles";
    static constexpr const char* ASSET_FILE_NAME_PREFIX = "RPGProjectile";
    std::string AssetFileNamePrefix() const override { return ASSET_FILE_NAME_PREFIX; }

    Engine::GameObject* PoolableObjectTemplate() const override { return Template.Get(); }

    std::shared_ptr<RPGTagEntity> ProjectileTag;
    // A scene object; set by the scene that offers it (content files can't hold one).
    Engine::Ref<Engine::GameObject> Template;
};

} // namespace Korrin::RPG::Projectiles
