#include "framework/RPG/AOE/RPGAreaOfEffect.h"

#include "engine/core/GameObject.h"

namespace Korrin::RPG::AOE {

void RPGAreaOfEffect::ReturnToObjectPool()
{
    if (auto pool = _objectPool.lock()) pool->Put(this);
}

Engine::Component* RPGAreaOfEffect::CloneTo(Engine::GameObject& clone) const
{
    return clone.AddComponent<RPGAreaOfEffect>();
}

} // namespace Korrin::RPG::AOE
