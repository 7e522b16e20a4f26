/*
 * Passes the configured flag to the body during activation and completes immediately.
 */
#pragma once

#include "engine/core/Ref.h"
#include "framework/Core/PhysicalBody.h"
#include "framework/Tasks/BaseTask.h"

namespace Korrin::RPG::Tasks {

// Switches a physical body on or off.
class SetPhysicalBodyStateTask : public Korrin::Tasks::BaseTask {
public:
    void Activate() override
    {
        BaseTask::Activate();
        // An unset or vanished body is skipped; Done(true) still follows, so the task can't stall
        // on it.
        if (auto* body = _physicalBody.Get()) body->SetState(_bodyState);
        Done(true);
    }

    Engine::Ref<Core::PhysicalBody> _physicalBody;
    bool _bodyState = true;
};

} // namespace Korrin::RPG::Tasks
