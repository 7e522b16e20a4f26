#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/Core/BaseActorComponent.h"
#include "game/Torvik/WavyRoadGenerator2D.h"

namespace DragRacing {

// Keeps a car's visual on the road: at the road's height under it plus the ride height, tilted
// with the road's slope through a critically damped turn.
class RoadFollower final : public Korrin::Core::BaseActorComponent {
public:
    // Finds the road; the car must initialise after the map scene has loaded.
    void Initialize() override;

    // Set by the scene builder.
    Engine::Ref<WavyRoadGenerator2D> road;
    Engine::Transform* visual = nullptr; // the component's own transform when empty
    float rideHeight = 0.2f;
    float slopeSampleDX = 0.05f;
    float rotationSmoothTime = 0.08f;

protected:
    void OnUpdate() override;

private:
    float _angleVel = 0;
};

} // namespace DragRacing
