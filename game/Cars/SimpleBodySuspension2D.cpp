/*
 * Places the body from the two wheel positions and the fed speed, once per frame after the
 * updates. Height, slope lean and acceleration pitch are computed separately, and the two angles
 * are summed into one rotation.
 */
#include "game/Cars/SimpleBodySuspension2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"

namespace DragRacing {

void SimpleBodySuspension2D::OnLateUpdate() { Step(static_cast<float>(Engine::Time::DeltaTime())); }

void SimpleBodySuspension2D::Step(float dt)
{
    Engine::Transform* moved = body ? body : &Transform();
    if (!wheelFront || !wheelRear || !(dt > 0)) return;
    const Engine::Vector3 front = wheelFront->Position(), rear = wheelRear->Position();

    Engine::Vector3 at = moved->Position();
    at.y = Engine::Mathf::SmoothDamp(at.y, (front.y + rear.y) / 2 + rideHeight, _bodyVelY, smoothTime, dt);
    moved->SetPosition(at);

    const float slope = std::atan2(front.y - rear.y, std::max(std::fabs(front.x - rear.x), 0.01f)) * Engine::Mathf::Rad2Deg;
    // Going from 10 to 10.1 m/s in 0.02 s is 5 m/s², or 10 degrees, clamped to 4. The exponential
    // blend then moves the pitch about 15% of the way there.
    const float accel = std::clamp((currentSpeed - _prevSpeed) / std::max(dt, 0.0001f) * accelToPitchDeg, -maxAccelPitchDeg, maxAccelPitchDeg);
    _filteredAccelPitch += (accel - _filteredAccelPitch) * std::clamp(1 - std::exp(-accelPitchLerp * dt), 0.0f, 1.0f);
    _prevSpeed = currentSpeed;
    moved->SetRotation(Engine::Quaternion::Euler(0, 0, slope * slopeAlign + _filteredAccelPitch));
}

} // namespace DragRacing
