/*
 * Ties disposal to destroying the actor's game object, unless destruction is already under way.
 */
#include "framework/RPG/AccountActor.h"

#include "engine/core/GameObject.h"

namespace Korrin::RPG {

void AccountActor::Dispose()
{
    if (GetGameObject() && !IsDestroying()) Engine::Object::Destroy(GetGameObject());
}

} // namespace Korrin::RPG
