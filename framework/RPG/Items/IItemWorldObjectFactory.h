/*
 * Declares how loot code such as DropLootComponent obtains an item's pawn. The result comes
 * through a callback, where a null pawn must be expected.
 */
#pragma once

#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "framework/RPG/Item.h"
#include "framework/RPG/ItemWorldObjectPawn.h"

namespace Korrin::RPG::Items {

// Makes the world object of an item.
class IItemWorldObjectFactory {
public:
    virtual ~IItemWorldObjectFactory() = default;
    virtual void Create(const std::shared_ptr<Item>& item, Engine::GameObject* parent, std::function<void(ItemWorldObjectPawn*)> completion) = 0;
};

} // namespace Korrin::RPG::Items
