#pragma once

#include "engine/core/Event.h"
#include "framework/Tasks/BaseTask.h"

namespace Korrin::Tasks {

// A step that raises OnActivate and succeeds: lets a tree start scene logic at its point.
class SimpleTask : public BaseTask {
public:
    Engine::Event<> OnActivate; // bound by the scene builder

    void Activate() override;
};

} // namespace Korrin::Tasks
