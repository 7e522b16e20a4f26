#pragma once

#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "framework/RPG/Item.h"
#include "framework/RPG/ItemObjectPawn.h"

namespace Korrin::RPG::Items {

// Makes the equipment object of an item, synchronously.
class IItemEquipObjectFactory {
public:
    virtual ~IItemEquipObjectFactory() = default;
    virtual void Create(const std::shared_ptr<Item>& item, Engine::GameObject* parent, std::function<void(ItemObjectPawn*)> completion) = 0;
};

} // namespace Korrin::RPG::Items
