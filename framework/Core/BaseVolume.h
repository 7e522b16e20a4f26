#pragma once

#include <vector>

#include "engine/core/Collider.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/Core/IPhysicalVolume.h"

namespace Korrin::Core {

// A set of colliders switched on and off together.
class BaseVolume : public Engine::Component, public IPhysicalVolume {
public:
    void SetState(bool state) override;
    const std::vector<Engine::Ref<Engine::Collider>>& Colliders() const { return _colliders; }

    // Set by the scene builder.
    std::vector<Engine::Ref<Engine::Collider>> _colliders;
};

} // namespace Korrin::Core
