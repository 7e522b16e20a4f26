#pragma once

#include <memory>

namespace Korrin::Core {
class Actor;
}

namespace Korrin::RPG::Items {

class Item;

// Consumes a picked-up item for its collector.
class IPickUpHandler {
public:
    virtual ~IPickUpHandler() = default;
    virtual void HandlePickUp(const std::shared_ptr<Item>& item, Core::Actor* instigator) = 0;
};

} // namespace Korrin::RPG::Items
