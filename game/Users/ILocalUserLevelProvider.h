#pragma once

#include <cstdint>

#include "engine/core/Event.h"

namespace DragRacing::Users {

// The local player's level as the device knows it (the trophy road's completed tiers).
class ILocalUserLevelProvider {
public:
    virtual ~ILocalUserLevelProvider() = default;

    virtual std::int32_t LocalUserLevel() const = 0;
    // Raised with the new level when it changes.
    virtual Engine::Event<std::int32_t>& OnLocalUserLevelChanged() = 0;
};

} // namespace DragRacing::Users
