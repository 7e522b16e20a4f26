#pragma once

#include "framework/Tasks/BaseTask.h"

namespace DragRacing::Users {

// Start-up: builds the users service from the loaded save's friend list when none is
// registered, registers the share-link builder and the QR generator when absent, and waits
// for the service's initialisation (which does not wait for the backend). Runs after the save
// manager, the backend client and the level provider; a failure is logged and ends the step
// as failed, so start-up goes on.
class InitializeUsersService final : public Korrin::Tasks::BaseTask {
public:
    bool InvokeAsync() const override { return true; }

protected:
    Engine::Routine IE_ActivationAsync() override;
};

} // namespace DragRacing::Users
