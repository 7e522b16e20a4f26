/*
 * Turns the loss of the alive tag into the actor's removal. Tag changes arrive in TagStateChanged,
 * which calls Death; Death either removes the actor at once or starts the on-death task, whose end
 * comes back through TaskStateChanged. _canDeath arms this path, so Initialize and Deinitialize
 * must subscribe and unsubscribe in pairs.
 */
#include "framework/RPG/Deaths/DeathComponent.h"

#include "engine/core/GameObject.h"
#include "framework/Core/Actor.h"

namespace Korrin::RPG::Deaths {

bool DeathComponent::IsDeath() const
{
    auto* tags = _tags.Get();
    // A missing tags component or alive tag also reads as dead.
    return !(tags && _isAliveTag && tags->HasTag(_isAliveTag.get()));
}

void DeathComponent::Reset()
{
    BasePawnComponent::Reset();
    Engine::GameObject* root = Actor() ? Actor()->GetGameObject() : GetGameObject();
    _tags = root->GetComponentInChildren<RPGTagsComponent>(true);
}

void DeathComponent::Initialize()
{
    BasePawnComponent::Initialize();
    if (auto* task = _onDeathTask.Get()) {
        task->Initialize();
        task->OnStateChanged.Subscribe(Engine::Bind<&DeathComponent::TaskStateChanged>(this));
    }
    if (auto* tags = _tags.Get()) tags->OnTagStateChanged.Subscribe(Engine::Bind<&DeathComponent::TagStateChanged>(this));
    // An actor that starts without the tag isn't armed, so it isn't removed for lacking it;
    // gaining the tag later arms it.
    _canDeath = !IsDeath();
}

void DeathComponent::Deinitialize()
{
    BasePawnComponent::Deinitialize();
    if (auto* task = _onDeathTask.Get()) {
        task->Deinitialize();
        task->OnStateChanged.Unsubscribe(Engine::Bind<&DeathComponent::TaskStateChanged>(this));
    }
    if (auto* tags = _tags.Get()) tags->OnTagStateChanged.Unsubscribe(Engine::Bind<&DeathComponent::TagStateChanged>(this));
}

void DeathComponent::TagStateChanged(const RPGTagState& state)
{
    // Tags are compared by ID, so another object for the same tag still counts.
    if (!state.Tag || !_isAliveTag || state.Tag->ID() != _isAliveTag->ID()) return;
    if (state.State) _canDeath = true;
    else if (_canDeath) Death(false);
}

void DeathComponent::Death(bool immediately)
{
    auto* task = _onDeathTask.Get();
    // Without a task there is no end to wait for, so removal happens right here.
    if (!task || immediately) {
        TryDestroyActor();
        return;
    }
    // A second death while the task runs would restart it (and destroy twice).
    if (task->State() == Korrin::Tasks::State::Inprogress) return;
    Korrin::Tasks::BaseTask::ActivateGuarded(task);
}

void DeathComponent::TaskStateChanged(Korrin::Tasks::State state)
{
    // A failed task removes the actor as well, so a broken death sequence doesn't leave it behind;
    // other states are ignored.
    if (state == Korrin::Tasks::State::Success || state == Korrin::Tasks::State::Failure) TryDestroyActor();
}

void DeathComponent::TryDestroyActor()
{
    if (CanDestroyActor() && Actor()) Actor()->DestroyOrReturnToPool();
}

} // namespace Korrin::RPG::Deaths
