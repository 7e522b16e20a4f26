#include "framework/RPG/Projectiles/RPGProjectile.h"

#include "engine/core/GameObject.h"
#include "framework/RPG/PooledPawnReturn.h"

namespace Korrin::RPG::Projectiles {

void RPGProjectile::ReturnToObjectPool()
{
    if (auto pool = _objectPool.lock()) pool->Put(this);
}

void RPGProjectile::Release(float speedMultiplier)
{
    _hits = 0;
    _removed = false;
    if (auto* movement = _movement.Get()) movement->Release(speedMultiplier);
    if (auto* lifetime = _lifetime.Get()) lifetime->StartCountdown();
    EnablePhysicalVolume();
}

void RPGProjectile::Hit(Engine::Collider* target)
{
    if (_removed) return; // waiting for its pool: it hits nothing more
    ++_hits;
    HitTotarget(target, _hits);
    // AllowedHits of 0 or less means the first hit ends it, as 1 does.
    if (_hits >= AllowedHits) {
        Remove();
        return;
    }
    if (auto* ricochet = _ricochet.Get(); ricochet && ricochet->CanTurnToNextTarget(target)) ricochet->TurnToNextTarget(target);
    else if (auto* bounce = _bounce.Get(); bounce && bounce->CanBounce(target)) bounce->Bounce(target);
}

void RPGProjectile::HitTotarget(Engine::Collider* target, std::int32_t /*hitsCount*/)
{
    auto* container = _effectsContainer.Get();
    if (!container || !container->HasEffects() || !target) return;
    if (auto* actor = target->GetGameObject()->GetComponentInParent<Core::Actor>()) container->TryApplyEffects(actor);
}

void RPGProjectile::Remove()
{
    if (_removed) return;
    _removed = true;
    // It stops and its hit box goes off at once, so nothing moves or hits it while it waits.
    if (auto* movement = _movement.Get()) movement->Stay();
    DisablePhysicalVolume();
    Deinitialize();
    ReturnToPoolOrDestroy(*this, DelayOfReturnToPool, _returning);
}

Engine::Component* RPGProjectile::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<RPGProjectile>();
    copy->AllowedHits = AllowedHits;
    copy->DelayOfReturnToPool = DelayOfReturnToPool;
    return copy;
}

} // namespace Korrin::RPG::Projectiles
