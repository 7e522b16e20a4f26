#pragma once

#include <memory>

#include "framework/Architecture/IPoolableObjectOf.h"
#include "framework/Architecture/VantorObjectPool.h"
#include "framework/Core/Pawn.h"

namespace Korrin::RPG::Items {

// An item lying in the world, taken from the item pool. Only what the pool needs is here.
class ItemWorldObjectPawn : public Core::Pawn, public Architecture::IPoolableObjectOf<ItemWorldObjectPawn> {
public:
    void ReturnToObjectPool() override;
    std::weak_ptr<Architecture::VantorObjectPool<ItemWorldObjectPawn>> ObjectPool() const override { return _objectPool; }
    void SetObjectPool(std::weak_ptr<Architecture::VantorObjectPool<ItemWorldObjectPawn>> pool) override { _objectPool = std::move(pool); }

protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;

private:
    std::weak_ptr<Architecture::VantorObjectPool<ItemWorldObjectPawn>> _objectPool;
};

} // namespace Korrin::RPG::Items
