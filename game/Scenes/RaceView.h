#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Camera;
}

namespace DragRacing::Scenes {

// Keeps both cars in view: the camera follows the midpoint of the two pawns along the road.
class RaceCameraFollow final : public Engine::Component {
public:
    Engine::Transform* First = nullptr;
    Engine::Transform* Second = nullptr;

protected:
    void OnLateUpdate() override;
};

} // namespace DragRacing::Scenes
