#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "framework/RPG/RPGObjectPool.h"
#include "framework/Tasks/BaseTask.h"

namespace Korrin::RPG {

// Start-up step: fills each listed pool and registers it in the Scene scope under its class.
class InitializeRPGObjectPoolsTask : public Tasks::BaseTask {
public:
    bool InvokeAsync() const override { return true; }

    // Set by the scene builder.
    std::vector<Engine::Ref<RPGObjectPool>> _pools;

protected:
    Engine::Routine IE_ActivationAsync() override;
};

} // namespace Korrin::RPG
