#pragma once

#include <vector>

#include "framework/Tasks/BaseTask.h"

namespace Korrin::Tasks {

// Runs all its children at once and reports Success when every one has ended.
class ParallelTasks : public BaseTask {
public:
    void Initialize() override;
    void Deinitialize() override;
    void Activate() override;
    void Deactivate() override;
    void Restart() override;

    const std::vector<Engine::Ref<BaseTask>>& Tasks() const { return _tasks; }

private:
    void OnChildStateChanged(Tasks::State state);

    std::vector<Engine::Ref<BaseTask>> _tasks;
};

} // namespace Korrin::Tasks
