#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/render/SpriteRenderer.h"

namespace DragRacing {

// A stretched, see-through copy of the car that trails it while nitro burns: it grows with the
// nitro intensity and fades out after.
class NitroGhostStretch final : public Engine::Component {
public:
    float TargetStretch() const { return targetStretch; }
    // One frame of the ghost with the frame time dt (the update's work).
    void Step(float dt);

    // Set by the scene builder. carSimulation: the car's simulation (a car state source).
    Engine::Ref<Engine::Component> carSimulation;
    Engine::Ref<Engine::SpriteRenderer> ghostSprite;
    float maxStretchX = 2.5f;
    float smoothSpeed = 8;
    Engine::Vector2 speedRange{10, 80}; // m/s
    Engine::Vector2 accelRange{2, 12};  // m/s²
    float speedWeight = 0.6f;
    float accelWeight = 0.4f;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    bool _started = false;
    Engine::Color baseColor = Engine::Color::White();
    float targetStretch = 1;
};

} // namespace DragRacing
