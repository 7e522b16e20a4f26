/*
 * Connects a pooled cue object to a cues component and turns matching cue events into the object's
 * own. Initialize subscribes it for one tag and one owner, HandleCueEvent filters and dispatches,
 * and Remove ends the subscription and sends the object back to its pool, at once or after a
 * delay.
 */
#include "framework/RPG/RPGCueNotify.h"

#include "engine/core/GameObject.h"
#include "framework/RPG/RPGCuesComponent.h"

namespace Korrin::RPG {

void RPGCueNotify::Initialize(RPGCuesComponent* component, std::shared_ptr<RPGTagEntity> cueTag, std::shared_ptr<ICueOwner> owner)
{
    // Drops an earlier subscription first, so a reused object never listens to two components.
    Deinitialize();
    _subscribedModule = component;
    _cueTag = std::move(cueTag);
    _owner = owner;
    if (component) component->OnCueEventInvoked.Subscribe(Engine::Bind<&RPGCueNotify::HandleCueEvent>(this));
}

void RPGCueNotify::Deinitialize()
{
    if (RPGCuesComponent* component = _subscribedModule.Get())
        component->OnCueEventInvoked.Unsubscribe(Engine::Bind<&RPGCueNotify::HandleCueEvent>(this));
    _subscribedModule = nullptr;
}

void RPGCueNotify::HandleCueEvent(std::shared_ptr<RPGTagEntity> tag, RPGCueEvent event, std::shared_ptr<RPGCueParameters> parameters)
{
    if (!tag || !_cueTag || tag->ID() != _cueTag->ID()) return;
    // Missing parameters count as no owner; an owner that is gone matches nothing.
    std::shared_ptr<ICueOwner> owner = _owner.lock();
    if (!parameters || !owner || parameters->Context != owner) return;
    _parameters = std::move(parameters);
    switch (event) {
    case RPGCueEvent::OnActive: Active(true); break;
    case RPGCueEvent::WhileActive: Active(false); break;
    case RPGCueEvent::Execute: Execute(); break;
    case RPGCueEvent::Removed: Remove(); break;
    }
}

void RPGCueNotify::Active(bool fromStart)
{
    // A start raises both events, OnActive first; joining a cue already under way raises only
    // WhileActive.
    if (fromStart) OnActive.Raise();
    WhileActive.Raise();
}

void RPGCueNotify::Execute()
{
    Executed.Raise();
}

void RPGCueNotify::Remove()
{
    Removed.Raise();
    // Unsubscribes before the delay, so the object ignores further cue events while its effects
    // fade out.
    Deinitialize();
    // An object without a living pool just stays where it is.
    if (_objectPool.expired()) return;
    if (DelayOfReturnToPool != 0)
        StartRoutine(IE_ReturnToPool(DelayOfReturnToPool));
    else
        ReturnToObjectPool();
}

Engine::Routine RPGCueNotify::IE_ReturnToPool(float delay)
{
    co_await Engine::WaitForSeconds{delay};
    ReturnToObjectPool();
}

void RPGCueNotify::ReturnToObjectPool()
{
    // Locked again here because the pool may have gone during the delay.
    if (auto pool = _objectPool.lock()) pool->Put(this);
}

void RPGCueNotify::CopySetUpTo(RPGCueNotify& clone) const
{
    clone.DelayOfReturnToPool = DelayOfReturnToPool;
    clone.RemoveOnAbilityEnd = RemoveOnAbilityEnd;
}

Engine::Component* RPGCueNotify::CloneTo(Engine::GameObject& clone) const
{
    // Creates exactly this type, so a subclass needs its own override to be cloned as itself.
    auto* copy = clone.AddComponent<RPGCueNotify>();
    CopySetUpTo(*copy);
    return copy;
}

} // namespace Korrin::RPG
