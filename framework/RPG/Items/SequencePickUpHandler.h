/*
 * Passes the same item and instigator to its handlers in list order, skipping null entries.
 * Handlers return nothing, so an earlier one has no result with which to stop the later ones.
 */
#pragma once

#include <memory>
#include <vector>

#include "framework/RPG/Items/BasePickUpHandler.h"

namespace Korrin::RPG::Items {

// Runs several handlers in order.
class SequencePickUpHandler : public BasePickUpHandler {
public:
    void HandlePickUp(const std::shared_ptr<Item>& item, Core::Actor* instigator) override
    {
        for (const auto& handler : Handlers)
            if (handler) handler->HandlePickUp(item, instigator);
    }

    std::vector<std::shared_ptr<IPickUpHandler>> Handlers;
};

} // namespace Korrin::RPG::Items
