#pragma once

#include "engine/core/Collider.h"
#include "engine/core/PhysicsWorld.h"
#include "engine/core/Ref.h"
#include "framework/Core/BaseActorComponent.h"
#include "framework/Core/TransformComponent.h"
#include "framework/RPG/Projectiles/BaseProjectileMovementComponent.h"

namespace Korrin::RPG::Projectiles {

// Turns the projectile off a surface it hits: reflected on the surface normal, or straight back
// when the ray finds no surface.
class BounceComponent : public Core::BaseActorComponent {
public:
    virtual bool CanBounce(Engine::Collider* collider) const { return collider && IsInLayerMask(*collider->GetGameObject(), _layerMask); }
    virtual void Bounce(Engine::Collider* collider);
    static bool IsInLayerMask(const Engine::GameObject& object, int mask) { return (mask & (1 << object.Layer)) != 0; }
    int Bounces() const { return _bounces; }

    Engine::Ref<Core::TransformComponent> _transformModule;
    Engine::Ref<BaseProjectileMovementComponent> _movementModule;
    int _layerMask = Engine::PhysicsWorld::AllLayers;

private:
    int _bounces = 0;
};

} // namespace Korrin::RPG::Projectiles
