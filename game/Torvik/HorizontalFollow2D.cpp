/*
 * Each late update adds a fixed offset, a smoothed look-ahead and a shake to the target's x, then
 * eases, clamps and writes the result to this object. Height and depth build on the position
 * captured at start, so the target's own y and z are not followed. The target's x from the
 * previous frame gives its speed, so it is stored last. When the race finishes, the subscription
 * empties target and later updates return at once.
 */
#include "game/Torvik/HorizontalFollow2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/Game/CarSimulation.h"

namespace DragRacing {

using Engine::Mathf;

void HorizontalFollow2D::OnStart()
{
    const Engine::Vector3 start = Transform().Position();
    _startY = start.y;
    _startZ = start.z;
    if (auto* car = _simulation.Get())
        _finished = car->OnRaceFinished.SubscribeScoped([this](CarSimulation*) { target = {}; });
}

void HorizontalFollow2D::OnLateUpdate()
{
    Engine::GameObject* followed = target.Get();
    if (!followed) return;
    const float dt = static_cast<float>(Engine::Time::DeltaTime());
    const Engine::Vector3 targetPos = followed->Transform().Position();
    // With no earlier frame to compare, the first speed reads 0 instead of a jump from the origin.
    if (!_hasPrevTarget) {
        _prevTargetPos = targetPos;
        _hasPrevTarget = true;
    }

    // 1. Look ahead by the car's speed: the full distance from 10 units per second on.
    if (useLookAhead) {
        // The floor on dt avoids a division by zero. At 5 units per second the clamp gives 0.5, so
        // a distance of 2 looks 1 unit ahead; reversing looks behind.
        const float v = (targetPos.x - _prevTargetPos.x) / std::max(dt, 0.0001f);
        const float desired = lookAheadDistance * Mathf::Clamp(v * 0.1f, -1.0f, 1.0f);
        // The exponential makes the easing independent of frame rate: responsiveness 6 at 60
        // frames per second closes about 10% of the gap each frame.
        _currentLookAhead += (desired - _currentLookAhead) * Mathf::Clamp01(1 - std::exp(-lookAheadResponsiveness * dt));
    } else {
        _currentLookAhead = 0;
    }

    // 2. Shake towards a random point of the unit disc scaled by the shake size.
    auto& random = Engine::Runtime::Current().SharedRandom();
    Engine::Vector2 goal;
    // Points in the square's corners are drawn again, which keeps the spread over the disc even.
    do {
        goal = {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    } while (goal.x * goal.x + goal.y * goal.y > 1);
    goal = {goal.x * ShakeSize, goal.y * ShakeSize};
    const Engine::Vector2 toGoal{goal.x - _currentShakeOffset.x, goal.y - _currentShakeOffset.y};
    const float distance = std::sqrt(toGoal.x * toGoal.x + toGoal.y * toGoal.y);
    const float step = ShakeSmooth * dt;
    // Lands on the goal when it is within one step, which also avoids dividing by a zero distance.
    if (distance <= step || distance <= 0) _currentShakeOffset = goal;
    else _currentShakeOffset = {_currentShakeOffset.x + toGoal.x / distance * step, _currentShakeOffset.y + toGoal.y / distance * step};

    // 3-5. Follow, clamp and place.
    float x = targetPos.x + Offset.x + _currentLookAhead + _currentShakeOffset.x;
    // The x shake is damped along with the rest, while the y shake is applied directly. Clamping
    // comes afterwards so that smoothing cannot carry x past the limits.
    if (smoothTime > 0) x = Mathf::SmoothDamp(Transform().Position().x, x, _xVel, smoothTime, dt);
    if (clampX) x = Mathf::Clamp(x, xLimits.x, xLimits.y);
    Transform().SetPosition({x, _startY + Offset.y + _currentShakeOffset.y, _startZ});
    _prevTargetPos = targetPos;
}

} // namespace DragRacing
