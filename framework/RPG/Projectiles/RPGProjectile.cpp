#include "framework/RPG/Projectiles/RPGProjectile.h"

#include "engine/core/GameObject.h"

namespace Korrin::RPG::Projectiles {

void RPGProjectile::ReturnToObjectPool()
{
    if (auto pool = _objectPool.lock()) pool->Put(this);
}

Engine::Component* RPGProjectile::CloneTo(Engine::GameObject& clone) const
{
    return clone.AddComponent<RPGProjectile>();
}

} // namespace Korrin::RPG::Projectiles
