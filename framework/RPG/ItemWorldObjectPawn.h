#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "framework/Architecture/IPoolableObjectOf.h"
#include "framework/Architecture/VantorObjectPool.h"
#include "framework/RPG/BaseItemDropEffectComponent.h"
#include "framework/RPG/ItemObjectPawn.h"

namespace Korrin::RPG::Items {

class ItemPickUpComponent;

// An item lying in the world, taken from the item pool. While initialised it is its item's
// WorldObject; it can be picked up only once its physical volume is on, that is once it landed.
class ItemWorldObjectPawn : public ItemObjectPawn, public Architecture::IPoolableObjectOf<ItemWorldObjectPawn> {
public:
    void Initialize() override;
    void Destroy() override;

    // Flies from one point to the other with the drop effect, then switches its volume on.
    virtual void Drop(Engine::Vector3 from, Engine::Vector3 to);
    // Picked up: destroyed, not returned to the pool.
    virtual void PickUp(ItemPickUpComponent* pickUpComponent);

    void ReturnToObjectPool() override;
    std::weak_ptr<Architecture::VantorObjectPool<ItemWorldObjectPawn>> ObjectPool() const override { return _objectPool; }
    void SetObjectPool(std::weak_ptr<Architecture::VantorObjectPool<ItemWorldObjectPawn>> pool) override { _objectPool = std::move(pool); }

    // Set by the scene builder.
    Engine::Ref<BaseItemDropEffectComponent> _dropEffectComponent; // optional

protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;

private:
    std::weak_ptr<Architecture::VantorObjectPool<ItemWorldObjectPawn>> _objectPool;
};

} // namespace Korrin::RPG::Items
