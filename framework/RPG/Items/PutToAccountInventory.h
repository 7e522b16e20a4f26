#pragma once

#include "framework/RPG/Items/BasePickUpHandler.h"

namespace Korrin::RPG::Items {

// Puts the item into the account actor's inventory and asks for a global save.
class PutToAccountInventory : public BasePickUpHandler {
public:
    void HandlePickUp(const std::shared_ptr<Item>& item, Core::Actor* instigator) override;
};

} // namespace Korrin::RPG::Items
