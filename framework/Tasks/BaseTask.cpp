/*
 * Keeps a task's state, announces its changes and runs the optional routine behind an asynchronous
 * step. Activate moves to Inprogress and may start the routine, Done ends the step, and Deactivate
 * returns it to Inactive. Each change goes through SetState, whose event is what a parent group
 * listens to.
 */
#include "framework/Tasks/BaseTask.h"

#include "engine/core/Log.h"

namespace Korrin::Tasks {

void BaseTask::Initialize() { SetState(Tasks::State::Inactive); }

void BaseTask::Deinitialize() { SetState(Tasks::State::Inactive); }

void BaseTask::Activate()
{
    SetState(Tasks::State::Inprogress);
    if (!InvokeAsync()) return;
    if (!IsActiveAndEnabled()) {
        // No routine runs on a switched-off object; failing lets the group go on instead of
        // waiting for ever.
        Engine::Log::Error("[Tasks] " + GetGameObject()->Path() + " can't run its activation while switched off.");
        Done(false);
        return;
    }
    _activation = StartRoutine(IE_ActivationAsync(), [this](std::exception_ptr) { OnRoutineFailed(); });
}

void BaseTask::Deactivate()
{
    // Stopped before the state changes, so the routine can't go on to call Done on a task that is
    // already Inactive.
    if (_activation.Entry()) StopRoutine(_activation);
    SetState(Tasks::State::Inactive);
}

void BaseTask::Done(bool success) { SetState(success ? Tasks::State::Success : Tasks::State::Failure); }

// Only brings the task back to Inactive; starting it again takes another Activate.
void BaseTask::Restart()
{
    if (_state != Tasks::State::Inactive) Deactivate();
}

void BaseTask::SetState(Tasks::State state)
{
    // Done(true) twice raises the event once, but Done(false) after Done(true) raises it again: an
    // ended state isn't locked.
    if (_state == state) return;
    _state = state;
    OnStateChanged.Raise(state);
}

// Ends without calling Done, so a task whose InvokeAsync answers true needs its own routine or it
// stays Inprogress.
Engine::Routine BaseTask::IE_ActivationAsync() { co_return; }

void BaseTask::InitializeTasks(std::vector<Engine::Ref<BaseTask>>& list)
{
    // A filled list is kept, so initialising again adds no duplicates.
    if (!list.empty()) return;
    for (Engine::GameObject* child : GetGameObject()->Children())
        if (auto* task = child->GetComponent<BaseTask>()) list.emplace_back(task);
}

void BaseTask::SwitchObject(BaseTask* task, bool on)
{
    if (task && task->GetGameObject()) task->GetGameObject()->SetActive(on);
}

void BaseTask::ActivateGuarded(BaseTask* task)
{
    if (!task) return;
    Engine::Ref<BaseTask> alive(task);
    try {
        task->Activate();
    } catch (...) {
        Engine::Log::Exception(std::current_exception(), "[Tasks] " + task->GetGameObject()->Path());
        // A step may have ended itself before it threw; that result stands.
        if (alive && task->State() == Tasks::State::Inprogress) task->Done(false);
    }
}

void BaseTask::OnRoutineFailed()
{
    // The engine already logged it with the object's path.
    if (_state == Tasks::State::Inprogress) Done(false);
}

} // namespace Korrin::Tasks
