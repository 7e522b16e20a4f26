#pragma once

#include <functional>

#include "engine/core/Routine.h"
#include "framework/RPG/AccountActor.h"
#include "framework/Tasks/BaseTask.h"

namespace Korrin::RPG {

// Start-up step: makes the account actor from its template, initialises it, lets the game bring
// the saved state in and only then publishes it (AccountActor, Application scope, empty id), so
// no consumer ever sees an empty wallet that is about to be filled.
class PrepareAccountActor : public Tasks::BaseTask {
public:
    // Builds a new root object carrying the account actor and its components.
    using AccountActorTemplate = std::function<AccountActor*()>;

    bool InvokeAsync() const override { return true; }

    // Set by the scene builder.
    AccountActorTemplate _accountActorTemplate;

protected:
    Engine::Routine IE_ActivationAsync() override;
    // May run over several frames; the task waits for it.
    virtual Engine::Routine IE_TryApplySavedData(AccountActor* accountActor) = 0;
};

} // namespace Korrin::RPG
