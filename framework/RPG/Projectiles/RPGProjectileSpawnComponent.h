#pragma once

#include <functional>
#include <memory>

#include "framework/Core/BaseActorComponent.h"
#include "framework/RPG/Projectiles/RPGProjectile.h"
#include "framework/RPG/RPGCueParameters.h"
#include "framework/RPG/RPGTagEntity.h"

namespace Korrin::RPG {
class RPGGameDatabase;
class RPGProjectilesObjectPool;
} // namespace Korrin::RPG

namespace Korrin::RPG::Projectiles {

// Makes projectiles by their tag: the definition from the RPG database, the object from the
// scene's projectile pool.
class RPGProjectileSpawnComponent : public Core::BaseActorComponent {
public:
    void Preinitialize() override;
    // The completion gets the projectile placed at the parameters' location and rotation, not yet
    // released; or none when the tag names no projectile or there is no pool.
    void CreateProjectileAsync(const RPGTagEntity* tag, const RPGCueParameters& parameters, std::function<void(RPGProjectile*)> completion);

private:
    std::shared_ptr<RPGGameDatabase> _database;
    std::shared_ptr<RPGProjectilesObjectPool> _projectilesPool;
};

} // namespace Korrin::RPG::Projectiles
