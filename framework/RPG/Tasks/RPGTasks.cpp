/*
 * Implements two tasks that both finish with Done(true), even when their target is missing. One
 * ends an actor after a delay, the other holds a tag on it until released.
 */
#include "framework/RPG/Tasks/DestroyActorTask.h"
#include "framework/RPG/Tasks/ImmobilizeTask.h"

namespace Korrin::RPG::Tasks {

Engine::Routine DestroyActorTask::IE_ActivationAsync()
{
    if (_delay > 0) co_await Engine::WaitForSeconds{_delay};
    // Resolved after the wait, since the actor may have gone meanwhile.
    if (auto* actor = _actor.Get()) actor->DestroyOrReturnToPool();
    Done(true);
}

void ImmobilizeTask::Activate()
{
    BaseTask::Activate();
    // _holding limits repeated activations to one added count.
    if (auto* tags = _tags.Get(); tags && _immobilizedTag && !_holding) {
        tags->AddTag(_immobilizedTag);
        _holding = true;
    }
    Done(true);
}

void ImmobilizeTask::Release()
{
    if (!_holding) return;
    // Deactivate and Deinitialize both come here; clearing the flag makes the second call a no-op,
    // so one count is removed for the one added.
    _holding = false;
    if (auto* tags = _tags.Get()) tags->RemoveTag(_immobilizedTag);
}

void ImmobilizeTask::Deactivate()
{
    BaseTask::Deactivate();
    Release();
}

void ImmobilizeTask::Deinitialize()
{
    BaseTask::Deinitialize();
    Release();
}

} // namespace Korrin::RPG::Tasks
