#pragma once

#include <string>

#include "framework/RPG/Items/BasePickUpHandler.h"

namespace Korrin::RPG::Items {

// Raises the game's maximum speed by the item's amount until the next daily reset.
class IncreaseGameMaxSpeedUntilDayReset : public BasePickUpHandler {
public:
    void HandlePickUp(const std::shared_ptr<Item>& item, Core::Actor* instigator) override;

    std::string _identifier; // the game-speed source id
};

} // namespace Korrin::RPG::Items
