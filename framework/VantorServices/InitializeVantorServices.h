#pragma once

#include "framework/Tasks/BaseTask.h"

namespace Korrin::VantorServices {

// Start-up: initialises the platform's services runtime, which the remote configuration needs;
// a failed initialisation ends the step as a failure and start-up goes on.
class InitializeVantorServices final : public Tasks::BaseTask {
public:
    bool InvokeAsync() const override { return true; }

protected:
    Engine::Routine IE_ActivationAsync() override;
};

} // namespace Korrin::VantorServices
