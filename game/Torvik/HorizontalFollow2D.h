#pragma once

#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"

namespace DragRacing {

class CarSimulation;

// Moves the race camera along the track after the player's car: a speed-dependent look-ahead,
// a shake and a critically damped follow; it stops where it is once the car finishes.
class HorizontalFollow2D final : public Engine::Component {
public:
    // Set by the scene builder.
    Engine::Ref<CarSimulation> _simulation;
    Engine::Ref<Engine::GameObject> target; // the followed object; none once parked
    Engine::Vector2 Offset{0, 0};
    float ShakeSize = 0;   // set every frame by the speed effect
    float ShakeSmooth = 0; // world units per second
    float smoothTime = 0.15f;
    bool useLookAhead = true;
    float lookAheadDistance = 2;
    float lookAheadResponsiveness = 6;
    bool clampX = false;
    Engine::Vector2 xLimits{-std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};

    float CurrentLookAhead() const { return _currentLookAhead; }

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    float _startY = 0;
    float _startZ = 0;
    float _xVel = 0;
    Engine::Vector3 _prevTargetPos;
    bool _hasPrevTarget = false;
    float _currentLookAhead = 0;
    Engine::Vector2 _currentShakeOffset{0, 0};
    Engine::ScopedSubscription _finished;
};

} // namespace DragRacing
