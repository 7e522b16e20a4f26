#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/RenderTarget.h"

namespace Engine {

// An orthographic camera looking down -z at its object's position: OrthographicSize is half the
// height it sees in world units. Cameras draw lowest Depth first; one with a target draws into it
// instead of the screen.
class Camera final : public Component {
public:
    float OrthographicSize = 5;
    Engine::Color BackgroundColor{0.1f, 0.1f, 0.12f, 1};
    bool ClearsBackground = true;
    int Depth = 0;
    bool IsMain = false;  // the game's main camera; without one the first active camera is main
    std::shared_ptr<RenderTarget> TargetTexture;
    // Object layers it shows, one bit per layer (capture cameras show only their car).
    unsigned CullingMask = ~0u;

    // The main camera of the current runtime, or none.
    static Camera* Main();

    // Pixel size of what it draws to: its target, else the screen (last good size when 0x0).
    Vector2 PixelSize() const;
    // Viewport: 0..1 across what it draws to, y up. z is the distance in front of the camera.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // World units per pixel.
    float UnitsPerPixel() const;

protected:
    Component* CloneTo(GameObject& clone) const override;

private:
    mutable Vector2 _lastSize{1280, 720};
};

} // namespace Engine
