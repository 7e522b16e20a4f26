/*
 * Carries a pooled area through one use: Place starts it, Enter and Exit apply and remove effects,
 * and Remove shuts it down and sends it back to its pool or has it destroyed. Place clears the
 * removed flag, so each placing allows one removal.
 */
#include "framework/RPG/AOE/RPGAreaOfEffect.h"

#include "engine/core/GameObject.h"
#include "framework/RPG/PooledPawnReturn.h"

namespace Korrin::RPG::AOE {

void RPGAreaOfEffect::ReturnToObjectPool()
{
    if (auto pool = _objectPool.lock()) pool->Put(this);
}

void RPGAreaOfEffect::Place()
{
    _removed = false;
    // Effects are prepared before the volume is enabled, so they are ready for the first actor to
    // enter.
    PrepareEffects();
    if (auto* lifetime = _lifetime.Get()) lifetime->StartCountdown();
    EnablePhysicalVolume();
}

void RPGAreaOfEffect::Enter(Core::Actor* actor)
{
    auto* container = _effectsContainer.Get();
    if (container && container->HasEffects() && actor) container->TryApplyEffects(actor);
}

void RPGAreaOfEffect::Exit(Core::Actor* actor)
{
    auto* container = _effectsContainer.Get();
    if (container && container->HasEffects() && actor) container->TryRemoveEffets(actor);
}

void RPGAreaOfEffect::Remove()
{
    // A second removal while it waits for its pool would put it there twice.
    if (_removed) return;
    _removed = true;
    Deinitialize();
    ReturnToPoolOrDestroy(*this, DelayOfReturnToPool, _returning);
}

Engine::Component* RPGAreaOfEffect::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<RPGAreaOfEffect>();
    copy->DelayOfReturnToPool = DelayOfReturnToPool;
    return copy;
}

} // namespace Korrin::RPG::AOE
