#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace DragRacing {

// A piece of scenery that drifts against the camera: ratio 1 stays fixed in the world, 0 travels
// with the camera, between moves slower than the road.
class ParallaxLayer final : public Engine::Component {
public:
    void CaptureStart();
    void Apply(float camDeltaX);
    // Every enabled layer of the running game (kept in the engine runtime).
    static std::vector<ParallaxLayer*>& All();

    // Set by the scene builder.
    float ratio = 0.5f;
    Engine::Vector2 manualOffset{0, 0};
    bool lockY = true;
    bool lockZ = true;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Vector3 _startPos{0, 0, 0};
};

} // namespace DragRacing
