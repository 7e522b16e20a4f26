/*
 * Converts the screen's safe area, less the providers' insets, into anchors that are fractions of
 * the canvas. OnStart finds the canvas, applies the area once and then subscribes to the
 * providers. Each change recomputes everything from the current values, so repeated calls don't
 * add the insets up.
 */
#include "framework/UI/SafeArea.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"

namespace Korrin::UI {

void SafeArea::OnStart()
{
    if (auto* content = _content.Get()) {
        // Only the topmost ancestor is asked for a canvas; if it has none, the screen size is used
        // instead.
        Engine::GameObject* root = content->GetGameObject();
        while (root->Parent()) root = root->Parent();
        _canvas = root->GetComponent<Engine::Canvas>();
    }
    ApplySafeArea();
    // A provider added to the list later counts in the sums, but its changes are not listened for.
    for (auto& ref : OffsetProviders)
        if (auto* provider = ref.Get()) _subscriptions += provider->OnChanged.SubscribeScoped([this] { ApplySafeArea(); });
}

void SafeArea::OnDestroy() { _subscriptions.Clear(); }

void SafeArea::ApplySafeArea()
{
    Engine::RectTransform* content = _content.Get();
    if (!content) return;
    const Engine::Rect safe = Engine::Screen::Current().SafeArea;
    float xMin = safe.xMin(), yMin = safe.yMin(), xMax = safe.xMax(), yMax = safe.yMax();
    for (auto& ref : OffsetProviders) {
        auto* provider = ref.Get();
        if (!provider) continue;
        // Insets of several providers add up. The y axis runs upwards, so the bottom inset raises
        // yMin and the top inset lowers yMax.
        xMin += static_cast<float>(provider->Offset.left);
        yMin += static_cast<float>(provider->Offset.bottom);
        xMax -= static_cast<float>(provider->Offset.right);
        yMax -= static_cast<float>(provider->Offset.top);
    }
    Engine::Rect pixels;
    if (auto* canvas = _canvas.Get())
        pixels = canvas->PixelRect();
    else
        pixels = Engine::Rect(0, 0, static_cast<float>(Engine::Screen::Current().Width), static_cast<float>(Engine::Screen::Current().Height));
    // A minimised window has no size: keep the anchors rather than dividing by zero.
    if (pixels.width <= 0 || pixels.height <= 0) return;
    // On a 1000 x 2000 canvas with a safe area from y = 100 to 1900 and a bottom inset of 60, the
    // y anchors are 160 / 2000 = 0.08 and 1900 / 2000 = 0.95.
    content->AnchorMin = {xMin / pixels.width, yMin / pixels.height};
    content->AnchorMax = {xMax / pixels.width, yMax / pixels.height};
}

} // namespace Korrin::UI
