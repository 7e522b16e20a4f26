#pragma once

#include "engine/core/Ref.h"
#include "framework/Core/Actor.h"
#include "framework/Tasks/BaseTask.h"

namespace Korrin::RPG::Tasks {

// Waits _delay seconds of game time, then destroys the actor or returns it to its pool.
class DestroyActorTask : public Korrin::Tasks::BaseTask {
public:
    bool InvokeAsync() const override { return true; }

    Engine::Ref<Core::Actor> _actor;
    float _delay = 0;

protected:
    Engine::Routine IE_ActivationAsync() override;
};

} // namespace Korrin::RPG::Tasks
