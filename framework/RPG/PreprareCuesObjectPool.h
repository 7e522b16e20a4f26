#pragma once

#include "engine/core/Ref.h"
#include "framework/RPG/RPGCuesObjectPool.h"
#include "framework/Tasks/BaseTask.h"

namespace Korrin::RPG {

// Start-up step: makes the cue pool the scene's, unless the scene already has one.
class PreprareCuesObjectPool : public Tasks::BaseTask {
public:
    bool InvokeAsync() const override { return true; }

    // Set by the scene builder.
    Engine::Ref<RPGCuesObjectPool> _pool;

protected:
    Engine::Routine IE_ActivationAsync() override;
};

} // namespace Korrin::RPG
