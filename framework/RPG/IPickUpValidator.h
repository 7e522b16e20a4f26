#pragma once

namespace Korrin::Core {
class Actor;
}

namespace Korrin::RPG::Items {

class Item;

// Decides whether a collector may pick an item up.
class IPickUpValidator {
public:
    virtual ~IPickUpValidator() = default;
    virtual bool CanPickUp(Item* item, Core::Actor* instigator) const = 0;
};

} // namespace Korrin::RPG::Items
