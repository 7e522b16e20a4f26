#pragma once

#include "engine/core/Transform.h"
#include "framework/Core/BasePawnComponent.h"

namespace DragRacing {

// The car body's ride on its wheels: after every frame's updates the body's height follows the
// wheels' middle plus the ride height through the shared critically damped smoothing, and the
// body leans with the road's slope and pitches with the acceleration. The simulation feeds the
// speed after every sub-step.
class SimpleBodySuspension2D : public Korrin::Core::BasePawnComponent {
public:
    void SetSpeed(float speed) { currentSpeed = speed; }
    float FilteredAccelPitch() const { return _filteredAccelPitch; }

    // Set by the scene builder.
    Engine::Transform* wheelFront = nullptr;
    Engine::Transform* wheelRear = nullptr;
    Engine::Transform* body = nullptr; // the component's own transform when empty
    float rideHeight = 0.4f;
    float smoothTime = 0.12f;         // s
    float slopeAlign = 0.4f;
    float accelToPitchDeg = 2;        // degrees per m/s²
    float maxAccelPitchDeg = 4;
    float accelPitchLerp = 8;         // per second
    float currentSpeed = 0;           // m/s

    // One step of the ride with the frame time dt (the late update's work).
    void Step(float dt);

protected:
    void OnLateUpdate() override;

private:
    float _prevSpeed = 0;
    float _bodyVelY = 0;
    float _filteredAccelPitch = 0;
};

} // namespace DragRacing
