#pragma once

#include "engine/core/Curve.h"
#include "framework/RPG/Projectiles/BaseProjectileMovementComponent.h"

namespace Korrin::RPG::Projectiles {

// Flies along its start forward direction at Speed while two curves, sampled per unit of scaled
// distance, displace it sideways and upwards.
class TrajectoryProjectileMovementComponent : public BaseProjectileMovementComponent {
public:
    void Release(float speedMultiplier) override;
    void UpdateMovement(float deltaTime) override;
    void Rotate(Engine::Quaternion rotation) override;
    virtual void HandleMovement(float timeFromStart);

    float Speed() const { return _speed * _speedMultipier; }
    // A zero z scale samples the curves at 0 instead of dividing by zero.
    Engine::Vector3 PositionAtTime(float time) const;
    Engine::Quaternion RotationAtTime(float /*time*/) const { return Engine::Quaternion::Identity(); }

    float _speed = 1;
    Engine::Curve _horizontalCurve;
    Engine::Curve _verticalCurve;
    Engine::Vector3 _curveScale{1, 1, 1};

private:
    float _elapsedTime = 0;
};

} // namespace Korrin::RPG::Projectiles
