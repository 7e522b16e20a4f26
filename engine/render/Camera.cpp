/*
 * Converts points between world, viewport and screen space for an orthographic camera, and picks
 * the main camera. Viewport space runs from 0 to 1 across the view and is the middle step of both
 * screen conversions, while z stays the depth in the camera's local space. All of them rely on
 * PixelSize for the aspect ratio.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"

namespace Engine {

Camera* Camera::Main()
{
    Camera* first = nullptr;
    Camera* main = nullptr;
    Runtime::Current().ForEachActive<Camera>([&](Camera* camera) {
        if (!first) first = camera;
        if (!main && camera->IsMain) main = camera;
    });
    // Without an active camera marked IsMain the first one visited serves; with no active camera
    // at all the result is null.
    return main ? main : first;
}

Vector2 Camera::PixelSize() const
{
    Vector2 size = TargetTexture ? Vector2(static_cast<float>(TargetTexture->Width()), static_cast<float>(TargetTexture->Height()))
                                 : Vector2(static_cast<float>(Screen::Current().Width), static_cast<float>(Screen::Current().Height));
    // A zero size, as from a window without area, keeps the last usable one, so the divisions by
    // width and height do not get that zero.
    if (size.x > 0 && size.y > 0) _lastSize = size;
    return _lastSize;
}

// OrthographicSize is half the view's height: 5 on 1000 pixels gives 0.01 units per pixel.
float Camera::UnitsPerPixel() const { return OrthographicSize * 2 / PixelSize().y; }

Vector3 Camera::WorldToViewportPoint(Vector3 world) const
{
    const Vector3 local = Transform().InverseTransformPoint(world);
    const Vector2 size = PixelSize();
    const float halfHeight = OrthographicSize;
    const float halfWidth = halfHeight * size.x / size.y;
    // Written as a negation so that NaN is caught along with zero and negative sizes; the point
    // then lands in the centre.
    if (!(halfHeight > 0)) return {0.5f, 0.5f, local.z};
    // With size 5 on 2000 x 1000 pixels halfWidth is 10, so local x = 5 gives 0.5 + 5 / 20 = 0.75.
    return {0.5f + local.x / (2 * halfWidth), 0.5f + local.y / (2 * halfHeight), local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const
{
    const Vector2 size = PixelSize();
    const float halfHeight = OrthographicSize;
    const float halfWidth = halfHeight * size.x / size.y;
    return Transform().TransformPoint({(viewport.x - 0.5f) * 2 * halfWidth, (viewport.y - 0.5f) * 2 * halfHeight, viewport.z});
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const
{
    const Vector3 v = WorldToViewportPoint(world);
    const Vector2 size = PixelSize();
    return {v.x * size.x, v.y * size.y, v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const
{
    const Vector2 size = PixelSize();
    return ViewportToWorldPoint({screen.x / size.x, screen.y / size.y, screen.z});
}

Component* Camera::CloneTo(GameObject& clone) const
{
    // Settings are copied one by one, so a new one must be added here or clones keep its default.
    auto* copy = clone.AddComponent<Camera>();
    copy->OrthographicSize = OrthographicSize;
    copy->BackgroundColor = BackgroundColor;
    copy->ClearsBackground = ClearsBackground;
    copy->Depth = Depth;
    copy->IsMain = IsMain;
    copy->TargetTexture = TargetTexture;
    copy->CullingMask = CullingMask;
    return copy;
}

} // namespace Engine
