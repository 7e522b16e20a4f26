/*
 * Puts a character back into its pool, or does nothing when the pool is gone or was never set.
 */
#include "framework/RPG/Characters/RPGCharacter.h"

#include "engine/core/GameObject.h"

namespace Korrin::RPG::Characters {

void RPGCharacter::ReturnToObjectPool()
{
    if (auto pool = _objectPool.lock()) pool->Put(this);
}

Engine::Component* RPGCharacter::CloneTo(Engine::GameObject& clone) const
{
    // The pool link is not copied here; a clone gets its own through SetObjectPool.
    return clone.AddComponent<RPGCharacter>();
}

} // namespace Korrin::RPG::Characters
