#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "framework/Worlds/LocationEntity.h"

namespace Korrin::Worlds {

// Marks the scene object that stands for a location.
class Location : public Engine::Component {
public:
    const std::shared_ptr<Worlds::LocationEntity>& LocationEntity() const { return _locationEntity; }
    // Names the object "Location - " and the location's name ("Missing" without one).
    void ApplyLocationName();

    // Set by the scene builder.
    std::shared_ptr<Worlds::LocationEntity> _locationEntity;
};

} // namespace Korrin::Worlds
