#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RuntimePlatform.h"

namespace Korrin::Core {

// Switches platform-specific parts of a scene on when it wakes on a listed platform; it never
// switches anything off.
class EnableOnPlatform : public Engine::Component {
public:
    // Set by the scene builder.
    std::vector<Engine::RuntimePlatform> _platforms;
    std::vector<Engine::Ref<Engine::GameObject>> _targets;
    std::vector<Engine::Ref<Engine::Component>> _behaviours;

protected:
    void OnWake() override;
};

} // namespace Korrin::Core
