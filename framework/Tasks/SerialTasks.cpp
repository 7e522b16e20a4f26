/*
 * Steps through the children by index: Activate calls NextTask, which shuts down the current
 * child, then switches on and activates the next one that still exists. From there the child's own
 * state event drives the sequence, since an ended state calls NextTask again until the list runs
 * out and Done is reported. Initialize and Restart put the index back to -1, which a new run needs
 * to begin at the first child.
 */
#include "framework/Tasks/SerialTasks.h"

namespace Korrin::Tasks {

void SerialTasks::Initialize()
{
    SetState(Tasks::State::Inactive);
    InitializeTasks(_tasks);
    _index = -1;
    for (auto& task : _tasks) {
        if (!task) continue;
        task->Initialize();
        SwitchObject(task.Get(), false);
    }
}

void SerialTasks::Activate()
{
    BaseTask::Activate();
    NextTask();
}

void SerialTasks::NextTask()
{
    DeactivateCurrent();
    while (_index + 1 < static_cast<int>(_tasks.size())) {
        ++_index;
        BaseTask* next = _tasks[static_cast<size_t>(_index)].Get();
        if (!next) continue; // its object is gone
        _currentTask = next;
        // A child may end inside its own activation, so the handler must be in place before that.
        next->OnStateChanged.Subscribe(Engine::Bind<&SerialTasks::OnChildStateChanged>(this));
        SwitchObject(next, true);
        ActivateGuarded(next);
        return;
    }
    Done(true);
}

void SerialTasks::OnChildStateChanged(Tasks::State state)
{
    if (IsEnded(state)) NextTask();
}

void SerialTasks::DeactivateCurrent()
{
    BaseTask* current = _currentTask.Get();
    // Cleared first, so a nested call during the child's shutdown finds no current child and
    // returns at once.
    _currentTask.Reset();
    if (!current) return;
    // Unsubscribed before Deactivate, so a state change made there can't advance the sequence.
    current->OnStateChanged.Unsubscribe(Engine::Bind<&SerialTasks::OnChildStateChanged>(this));
    current->Deactivate();
    SwitchObject(current, false);
}

void SerialTasks::Deactivate()
{
    DeactivateCurrent();
    BaseTask::Deactivate();
}

void SerialTasks::Restart()
{
    if (State() != Tasks::State::Inactive) Deactivate();
    for (auto& task : _tasks)
        if (task) task->Restart();
    _index = -1;
}

void SerialTasks::Deinitialize()
{
    SetState(Tasks::State::Inactive);
    for (auto& task : _tasks)
        if (task) task->Deinitialize();
}

} // namespace Korrin::Tasks
