#pragma once

#include <memory>

#include "framework/Core/BasePawnComponent.h"
#include "framework/RPG/Item.h"

namespace Korrin::RPG::Items {

// Picks items up for its actor: the definition's validator must accept, its handler consumes the
// item, and the item's world object goes.
class ItemPickUpComponent : public Core::BasePawnComponent {
public:
    // Only items whose world-object metadata asks for automatic pick-up.
    virtual bool TryAutomaticPickUp(const std::shared_ptr<Item>& item);
    virtual bool TryPickUp(const std::shared_ptr<Item>& item);
    virtual bool CanPickUp(const std::shared_ptr<Item>& /*item*/) { return true; }
    virtual void PickUp(const std::shared_ptr<Item>& item);
};

} // namespace Korrin::RPG::Items
