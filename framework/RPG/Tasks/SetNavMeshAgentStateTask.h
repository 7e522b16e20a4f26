/*
 * Applies the configured state to the agent and finishes within Activate, with no waiting.
 */
#pragma once

#include "engine/core/NavMeshAgent.h"
#include "engine/core/Ref.h"
#include "framework/Tasks/BaseTask.h"

namespace Korrin::RPG::Tasks {

// Switches a navigation agent on or off.
class SetNavMeshAgentStateTask : public Korrin::Tasks::BaseTask {
public:
    void Activate() override
    {
        BaseTask::Activate();
        // A missing agent is skipped and the task still reports success, so whatever follows it
        // isn't held up.
        if (auto* agent = _agent.Get()) agent->SetEnabled(_agentState);
        Done(true);
    }

    Engine::Ref<Engine::NavMeshAgent> _agent;
    bool _agentState = true;
};

} // namespace Korrin::RPG::Tasks
