/*
 * Release records the starting pose, and the trajectory movement then computes each frame's pose
 * afresh from that start and the elapsed time, so no error builds up from step to step. Rotate
 * begins a new trajectory at the current place.
 */
#include "engine/core/Time.h"
#include "framework/RPG/Projectiles/TrajectoryProjectileMovementComponent.h"

namespace Korrin::RPG::Projectiles {

void BaseProjectileMovementComponent::Release(float speedMultiplier)
{
    _speedMultipier = speedMultiplier;
    auto provider = GameTimeProvider();
    _startTime = provider ? provider->Time() : Engine::Time::GameTime();
    _startPosition = Moved().Position();
    _startRotation = Moved().Rotation();
    _released = true;
    _stopped = false;
}

void BaseProjectileMovementComponent::OnUpdate() { UpdateMovement(static_cast<float>(Engine::Time::DeltaTime())); }

void TrajectoryProjectileMovementComponent::Release(float speedMultiplier)
{
    BaseProjectileMovementComponent::Release(speedMultiplier);
    _elapsedTime = 0;
}

void TrajectoryProjectileMovementComponent::UpdateMovement(float deltaTime)
{
    if (!CanMove()) return;
    // The pose is set before the time advances, so the first update after a release shows the
    // curve at time zero.
    HandleMovement(_elapsedTime);
    _elapsedTime += deltaTime;
}

void TrajectoryProjectileMovementComponent::HandleMovement(float timeFromStart)
{
    // The curve is in the projectile's starting frame, with z forward, and the start rotation
    // turns it into the world.
    Moved().SetPosition(_startPosition + _startRotation * PositionAtTime(timeFromStart));
    Moved().SetRotation(_startRotation * RotationAtTime(timeFromStart));
}

Engine::Vector3 TrajectoryProjectileMovementComponent::PositionAtTime(float time) const
{
    const float distance = Speed() * time;
    // The curves are sampled by distance as a share of _curveScale.z: at speed 10 after 1 s with a
    // z scale of 20, u is 0.5. A zero scale samples them at 0 throughout, avoiding the division.
    const float u = _curveScale.z != 0 ? distance / _curveScale.z : 0.0f;
    return {_horizontalCurve.Evaluate(u) * _curveScale.x, _verticalCurve.Evaluate(u) * _curveScale.y, distance};
}

void TrajectoryProjectileMovementComponent::Rotate(Engine::Quaternion rotation)
{
    // Time and origin restart together; resetting only one would make the projectile jump along
    // its path.
    _elapsedTime = 0;
    _startPosition = Moved().Position();
    Moved().SetRotation(rotation);
    _startRotation = rotation;
}

} // namespace Korrin::RPG::Projectiles
