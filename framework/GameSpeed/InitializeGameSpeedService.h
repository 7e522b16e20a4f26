#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/GameSpeed/ModifierStackLimit.h"
#include "framework/Tasks/BaseTask.h"

namespace Korrin::GameSpeed {

// Start-up step: creates the game-speed service and registers it as IGameSpeedService
// (Application, "") unless one is registered already.
class InitializeGameSpeedService : public Tasks::BaseTask {
public:
    void Activate() override;

    // Set by the scene builder.
    std::vector<float> _speedValues{1.0f};
    std::int32_t _initialSpeedIndex = 0;
    float _minSpeed = 1.0f;
    float _maxSpeed = 1.0f;
    ModifierStackLimit _modifierStackLimit;
};

} // namespace Korrin::GameSpeed
