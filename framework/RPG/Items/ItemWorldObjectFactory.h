/*
 * Supplies world objects for items from a pool and hands them over through a callback, since the
 * pool answers asynchronously. The callback gets null when there is no pool, no item or no pawn.
 */
#pragma once

#include "engine/core/Ref.h"
#include "framework/RPG/ItemWorldObjectRPGObjectPool.h"
#include "framework/RPG/Items/IItemWorldObjectFactory.h"

namespace Korrin::RPG::Items {

// World objects from the item world-object pool.
class ItemWorldObjectFactory final : public IItemWorldObjectFactory {
public:
    explicit ItemWorldObjectFactory(ItemWorldObjectRPGObjectPool* pool) : _pool(pool) {}
    void Create(const std::shared_ptr<Item>& item, Engine::GameObject* parent, std::function<void(ItemWorldObjectPawn*)> completion) override;

private:
    Engine::Ref<ItemWorldObjectRPGObjectPool> _pool;
};

} // namespace Korrin::RPG::Items
