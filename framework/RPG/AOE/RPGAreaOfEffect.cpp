#include "framework/RPG/AOE/RPGAreaOfEffect.h"

#include "engine/core/GameObject.h"

namespace Korrin::RPG::AOE {

void RPGAreaOfEffect::ReturnToObjectPool()
{
    if (auto pool = _objectPool.lock()) pool->Put(this);
}

void RPGAreaOfEffect::Place()
{
    _removed = false;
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
    if (_objectPool.expired()) {
        Destroy();
        return;
    }
    if (DelayOfReturnToPool != 0) _returning = StartRoutine(IE_ReturnAfterDelay());
    else ReturnToObjectPool();
}

Engine::Routine RPGAreaOfEffect::IE_ReturnAfterDelay()
{
    co_await Engine::WaitForSeconds{DelayOfReturnToPool};
    ReturnToObjectPool();
}

Engine::Component* RPGAreaOfEffect::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<RPGAreaOfEffect>();
    copy->DelayOfReturnToPool = DelayOfReturnToPool;
    return copy;
}

} // namespace Korrin::RPG::AOE
