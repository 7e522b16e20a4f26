#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "framework/Core/BasePawnComponent.h"

namespace DragRacing {

// Keeps the car's visual in step with the simulation: slides it along the track by the
// simulated distance and spins the wheels by the distance rolled.
class CarVisualSync : public Korrin::Core::BasePawnComponent {
public:
    enum class TrackAxis { X = 0, Y = 1 };
    enum class RotationAxis { X = 0, Y = 1, Z = 2 };

    // Called after every sub-step; the speed is not used.
    void ApplyFromSim(float posMeters, float speedMps = 0);
    // Back to the base position, forgetting the last distance.
    void ResetVisual(float startPosMeters);

    // Set by the scene builder.
    Engine::Transform* carRoot = nullptr; // the component's own transform when empty
    std::vector<Engine::Transform*> wheelTransforms;
    float unitsPerMeter = 0.5f;
    TrackAxis trackAxis = TrackAxis::X;
    float physicalWheelRadiusMeters = 0.31f;
    float wheelGraphicScale = 1;
    RotationAxis wheelRotationAxis = RotationAxis::Z;
    float rotationDirection = -1; // only its sign counts
    bool useLocalPosition = true;

protected:
    void OnWake() override;

private:
    Engine::Transform& Root();

    Engine::Vector3 _baseLocalPos{0, 0, 0};
    float _lastPosMeters = 0;
    bool _hasLast = false;
};

} // namespace DragRacing
