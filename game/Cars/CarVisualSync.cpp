/*
 * Places the car graphic at a simulated distance and turns its wheels by the distance covered
 * since the last call. OnWake stores the base position that both placement and ResetVisual start
 * from, so it has to run first. While _hasLast is false, as after a reset, a call moves the car
 * without turning the wheels.
 */
#include "game/Cars/CarVisualSync.h"

#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"

namespace DragRacing {

void CarVisualSync::OnWake() { _baseLocalPos = Root().LocalPosition(); }

Engine::Transform& CarVisualSync::Root() { return carRoot ? *carRoot : Transform(); }

void CarVisualSync::ApplyFromSim(float posMeters, float /*speedMps*/)
{
    Engine::Transform& root = Root();
    const float u = unitsPerMeter * posMeters;
    if (useLocalPosition) {
        Engine::Vector3 local = _baseLocalPos;
        (trackAxis == TrackAxis::X ? local.x : local.y) += u;
        root.SetLocalPosition(local);
    } else {
        const Engine::Vector3 local = root.LocalPosition();
        // World mode adds just the gap between the wanted and the present offset, so repeated
        // calls don't pile up: with u at 5 and 3 already moved, it adds 2.
        const float moved = trackAxis == TrackAxis::X ? local.x - _baseLocalPos.x : local.y - _baseLocalPos.y;
        Engine::Vector3 world = root.Position();
        (trackAxis == TrackAxis::X ? world.x : world.y) += u - moved;
        root.SetPosition(world);
    }

    if (_hasLast) {
        // The floors of 0.01 keep the radius above zero for the division. With the default sizes,
        // 0.31 m rolled is one radian, about 57.3 degrees.
        const float radius = std::max(physicalWheelRadiusMeters * std::max(wheelGraphicScale, 0.01f), 0.01f);
        // The rolled distance over the radius is the turn in radians; the transforms take degrees.
        float angle = (posMeters - _lastPosMeters) / radius * Engine::Mathf::Rad2Deg;
        if (rotationDirection < 0) angle = -angle;
        if (angle != 0) {
            const Engine::Vector3 axis = wheelRotationAxis == RotationAxis::X   ? Engine::Vector3{1, 0, 0}
                                         : wheelRotationAxis == RotationAxis::Y ? Engine::Vector3{0, 1, 0}
                                                                                : Engine::Vector3{0, 0, 1};
            for (Engine::Transform* wheel : wheelTransforms)
                if (wheel) wheel->SetLocalRotation(wheel->LocalRotation() * Engine::Quaternion::AngleAxis(angle, axis));
        }
    }
    _lastPosMeters = posMeters;
    _hasLast = true;
}

void CarVisualSync::ResetVisual(float startPosMeters)
{
    Root().SetLocalPosition(_baseLocalPos);
    _lastPosMeters = startPosMeters;
    _hasLast = false;
}

} // namespace DragRacing
