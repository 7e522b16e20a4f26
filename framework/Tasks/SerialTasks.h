#pragma once

#include <vector>

#include "framework/Tasks/BaseTask.h"

namespace Korrin::Tasks {

// Runs its children one after another, switching each on just before it runs and off when it
// ends; a failed child doesn't stop the sequence, and the group reports Success after the last.
class SerialTasks : public BaseTask {
public:
    void Initialize() override;
    void Deinitialize() override;
    void Activate() override;
    void Deactivate() override;
    void Restart() override;

    const std::vector<Engine::Ref<BaseTask>>& Tasks() const { return _tasks; }
    int Index() const { return _index; }

private:
    void NextTask();
    void DeactivateCurrent();
    void OnChildStateChanged(Tasks::State state);

    std::vector<Engine::Ref<BaseTask>> _tasks;
    Engine::Ref<BaseTask> _currentTask;
    int _index = -1;
};

} // namespace Korrin::Tasks
