#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"

namespace DragRacing {

// Places every parallax layer late in each frame by how far the camera has travelled.
class ParallaxSystem final : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> target; // the main camera's object when not set

protected:
    void OnWake() override;
    void OnStart() override;
    void OnLateUpdate() override;

private:
    float _baseCamX = 0;
};

} // namespace DragRacing
