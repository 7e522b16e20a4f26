/*
 * Declares the initializer that supplies the world object factory. It holds the pool that the
 * scene builder assigns and CreateInstance passes on to the new factory.
 */
#pragma once

#include "engine/core/Ref.h"
#include "framework/RPG/BaseInitializeFactory.h"
#include "framework/RPG/ItemWorldObjectRPGObjectPool.h"
#include "framework/RPG/Items/IItemWorldObjectFactory.h"

namespace Korrin::RPG::Items {

class InitializeItemWorldObjectFactory : public BaseInitializeFactory<IItemWorldObjectFactory> {
public:
    // Set by the scene builder.
    Engine::Ref<ItemWorldObjectRPGObjectPool> _objectPool;

protected:
    std::shared_ptr<IItemWorldObjectFactory> CreateInstance() override;
};

} // namespace Korrin::RPG::Items
