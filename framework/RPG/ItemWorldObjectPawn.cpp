#include "framework/RPG/ItemWorldObjectPawn.h"

#include "engine/core/GameObject.h"

namespace Korrin::RPG::Items {

void ItemWorldObjectPawn::ReturnToObjectPool()
{
    if (auto pool = _objectPool.lock()) pool->Put(this);
}

Engine::Component* ItemWorldObjectPawn::CloneTo(Engine::GameObject& clone) const
{
    return clone.AddComponent<ItemWorldObjectPawn>();
}

} // namespace Korrin::RPG::Items
