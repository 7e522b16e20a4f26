/*
 * Holds the state that projectile movements share. Release records the starting pose and time and
 * clears the stop, and OnUpdate then passes each frame's time to the subclass's UpdateMovement.
 */
#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "framework/Core/BaseActorComponent.h"
#include "framework/Core/TransformComponent.h"

namespace Korrin::RPG::Projectiles {

// Moves a released projectile every frame until it is stopped.
class BaseProjectileMovementComponent : public Core::BaseActorComponent {
public:
    // Called every frame, released or not, so an implementation has to check CanMove itself.
    virtual void UpdateMovement(float deltaTime) = 0;
    virtual void Release(float speedMultiplier);
    virtual void Stay() { _stopped = true; }
    // Both flags matter: a projectile rests before its first release and after Stay, and a new
    // Release lets a pooled one fly again.
    virtual bool CanMove() const { return _released && !_stopped; }
    virtual void Rotate(Engine::Quaternion /*rotation*/) {}

    Engine::Ref<Core::TransformComponent> _transformModule;
    float _speedMultipier = 1;

protected:
    void OnUpdate() override;
    Engine::Transform& Moved() const { return _transformModule ? _transformModule->CachedTransform() : Transform(); }

    double _startTime = 0;
    Engine::Vector3 _startPosition;
    Engine::Quaternion _startRotation;
    bool _released = false;
    bool _stopped = false;
};

} // namespace Korrin::RPG::Projectiles
