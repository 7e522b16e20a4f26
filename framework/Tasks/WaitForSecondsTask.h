#pragma once

#include "framework/Tasks/BaseTask.h"

namespace Korrin::Tasks {

// Waits a number of seconds of scaled game time (a time scale of 0 holds it), then succeeds.
class WaitForSecondsTask : public BaseTask {
public:
    bool InvokeAsync() const override { return true; }

    float _seconds = 0.0f; // set by the scene builder

protected:
    Engine::Routine IE_ActivationAsync() override;
};

} // namespace Korrin::Tasks
