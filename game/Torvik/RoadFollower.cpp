#include "game/Torvik/RoadFollower.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace DragRacing {

using Engine::Mathf;

void RoadFollower::Initialize()
{
    if (!road) road = Engine::Runtime::Current().FindObjectOfType<WavyRoadGenerator2D>();
}

void RoadFollower::OnUpdate()
{
    const WavyRoadGenerator2D* surface = road.Get();
    if (!surface) return;
    Engine::Transform& moved = visual ? *visual : Transform();
    const float x = moved.Position().x;
    const float y = surface->GetYOffsetAtX(x);
    const float targetAngle = surface->GetTangentAngleAtX(x, slopeSampleDX);

    // The road's world height becomes the visual's local height (its local x and z stay), so a
    // visual under a lane's object rides the road offset by its lane.
    Engine::Vector3 local = moved.LocalPosition();
    local.y = y + rideHeight;
    moved.SetLocalPosition(local);

    float angle = targetAngle;
    if (rotationSmoothTime > 0) {
        const float current = Mathf::Repeat(moved.Rotation().EulerAngles().z, 360);
        const float difference = Mathf::DeltaAngle(current, targetAngle);
        const float dt = static_cast<float>(Engine::Time::DeltaTime());
        angle = current + Mathf::SmoothDamp(0, difference, _angleVel, rotationSmoothTime, dt);
    }
    moved.SetLocalRotation(Engine::Quaternion::Euler(0, 0, angle));
}

} // namespace DragRacing
