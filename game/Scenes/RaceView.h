#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ScreenDrawLayer.h"
#include "engine/ui/TextLabel.h"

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

// Draws the race's text labels (the countdown) centred near the top of the screen, until the UI
// toolkit's canvas takes over.
class RaceLabelLayer final : public Engine::ScreenDrawLayer {
public:
    int SortOrder() const override { return 100; }
    void AddToDrawList(Engine::DrawList& list) override;
};

} // namespace DragRacing::Scenes
