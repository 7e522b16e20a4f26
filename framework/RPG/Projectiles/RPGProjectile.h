/*
 * Declares a pooled pawn whose flight, lifetime, bounce, ricochet and effects are left to separate
 * components that it reaches through references. Those references and the two tuning values are
 * public because they are filled in from outside, while the hit count, the removed flag and the
 * return routine are private state. Release, Hit, HitTotarget and Remove are virtual, so a derived
 * projectile can replace one stage and keep the others.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Collider.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/Architecture/IPoolableObjectOf.h"
#include "framework/Architecture/VantorObjectPool.h"
#include "framework/Core/Pawn.h"
#include "framework/RPG/Projectiles/BaseProjectileMovementComponent.h"
#include "framework/RPG/Projectiles/BounceComponent.h"
#include "framework/RPG/Projectiles/ProjectileLifetimeComponent.h"
#include "framework/RPG/Projectiles/RicochetComponent.h"
#include "framework/RPG/RPGEffectsContainerComponent.h"

namespace Korrin::RPG::Projectiles {

// A pooled projectile: released, it flies, applies its effects to what it hits and, after
// AllowedHits hits, is removed: stopped, its hit box off, back in its pool after the delay.
class RPGProjectile : public Core::Pawn, public Architecture::IPoolableObjectOf<RPGProjectile> {
public:
    void ReturnToObjectPool() override;
    virtual void Release(float speedMultiplier);
    virtual void Hit(Engine::Collider* target);
    virtual void Remove();
    virtual void HitTotarget(Engine::Collider* target, std::int32_t hitsCount);

    std::int32_t Hits() const { return _hits; }
    bool IsRemoved() const { return _removed; }
    // Gives out a weak pointer, so a caller has to lock it and handle an empty result if the pool
    // has already been destroyed.
    std::weak_ptr<Architecture::VantorObjectPool<RPGProjectile>> ObjectPool() const override { return _objectPool; }
    void SetObjectPool(std::weak_ptr<Architecture::VantorObjectPool<RPGProjectile>> pool) override { _objectPool = std::move(pool); }

    // Set by the scene builder.
    Engine::Ref<BaseProjectileMovementComponent> _movement;
    Engine::Ref<ProjectileLifetimeComponent> _lifetime;
    Engine::Ref<BounceComponent> _bounce;
    Engine::Ref<RicochetComponent> _ricochet;
    Engine::Ref<RPGEffectsContainerComponent> _effectsContainer;
    std::int32_t AllowedHits = 1;
    float DelayOfReturnToPool = 0;

protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;

private:
    // Held weakly so that a projectile does not keep its pool alive.
    std::weak_ptr<Architecture::VantorObjectPool<RPGProjectile>> _objectPool;
    std::int32_t _hits = 0;
    bool _removed = false;
    Engine::RoutineHandle _returning;
};

} // namespace Korrin::RPG::Projectiles
