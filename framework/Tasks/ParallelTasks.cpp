/*
 * Runs the child tasks side by side and ends once each has ended. Activate subscribes to the
 * children and starts them in turn; every child that ends triggers a check of all of them. The
 * group then reports Success, even when children ended in Failure.
 */
#include "framework/Tasks/ParallelTasks.h"

namespace Korrin::Tasks {

void ParallelTasks::Initialize()
{
    SetState(Tasks::State::Inactive);
    InitializeTasks(_tasks);
    for (auto& task : _tasks) {
        if (!task) continue;
        task->Initialize();
        SwitchObject(task.Get(), false);
    }
}

void ParallelTasks::Activate()
{
    BaseTask::Activate();
    if (_tasks.empty()) {
        Done(true);
        return;
    }
    // Children not yet activated are still Inactive, so an early finisher can't end the group.
    auto tasks = _tasks;
    for (auto& task : tasks) {
        if (!task) continue;
        // Subscribed before activation, because a synchronous child ends inside ActivateGuarded.
        // The object is switched on first too, or an asynchronous child would fail at once.
        task->OnStateChanged.Subscribe(Engine::Bind<&ParallelTasks::OnChildStateChanged>(this));
        SwitchObject(task.Get(), true);
        ActivateGuarded(task.Get());
    }
}

void ParallelTasks::OnChildStateChanged(Tasks::State state)
{
    if (!IsEnded(state)) return;
    for (auto& task : _tasks)
        if (task && !IsEnded(task->State())) return;
    Done(true);
}

void ParallelTasks::Deactivate()
{
    for (auto& task : _tasks) {
        if (!task) continue;
        // Unsubscribing first keeps the child's return to Inactive from reaching the group, and
        // the next Activate subscribes afresh.
        task->OnStateChanged.Unsubscribe(Engine::Bind<&ParallelTasks::OnChildStateChanged>(this));
        task->Deactivate();
        SwitchObject(task.Get(), false);
    }
    BaseTask::Deactivate();
}

void ParallelTasks::Restart()
{
    if (State() != Tasks::State::Inactive) Deactivate();
    // Runs even when the group was Inactive, so a restart still reaches nested groups.
    for (auto& task : _tasks) {
        if (!task) continue;
        task->OnStateChanged.Unsubscribe(Engine::Bind<&ParallelTasks::OnChildStateChanged>(this));
        task->Restart();
        SwitchObject(task.Get(), false);
    }
}

// The list stays filled, so a later Initialize reuses the same tasks.
void ParallelTasks::Deinitialize()
{
    SetState(Tasks::State::Inactive);
    for (auto& task : _tasks)
        if (task) task->Deinitialize();
}

} // namespace Korrin::Tasks
