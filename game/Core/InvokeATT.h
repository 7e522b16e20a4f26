#pragma once

#include "framework/Tasks/BaseTask.h"

namespace Korrin::Advertisement::AdMob {

// Start-up: the tracking-authorisation step, which this platform doesn't have.
class InvokeATT final : public Tasks::BaseTask {
public:
    void Activate() override
    {
        BaseTask::Activate();
        Done(true);
    }
};

} // namespace Korrin::Advertisement::AdMob
