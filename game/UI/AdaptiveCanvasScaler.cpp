/*
 * Derives the canvas scaler's width-or-height match from the screen's aspect ratio. Waking sets
 * the scaler's modes and applies the first match; after that each frame only compares the screen
 * size with the last one applied.
 */
#include "game/UI/AdaptiveCanvasScaler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"

namespace DragRacing {

void AdaptiveCanvasScaler::OnWake()
{
    // The scaler must be found before Apply, which skips the match without one.
    canvasScaler = GetGameObject()->GetComponent<Engine::CanvasScaler>();
    if (auto* scaler = canvasScaler.Get()) {
        scaler->UiScaleMode = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->MatchMode = Engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
    }
    Apply();
}

void AdaptiveCanvasScaler::OnUpdate()
{
    const auto& screen = Engine::Screen::Current();
    if (screen.Width != lastWidth || screen.Height != lastHeight) Apply();
}

float AdaptiveCanvasScaler::MatchFor(int width, int height) const
{
    if (height <= 0) return narrowMatch; // a minimised window has no aspect
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    if (aspect <= narrowAspect) return narrowMatch;
    if (aspect >= wideAspect) return wideMatch;
    // With limits 1.6 and 2.0, an aspect of 1.8 gives t = 0.5, halfway between the two matches.
    const float t = wideAspect == narrowAspect ? 0 : std::clamp((aspect - narrowAspect) / (wideAspect - narrowAspect), 0.0f, 1.0f);
    return narrowMatch + t * (wideMatch - narrowMatch);
}

void AdaptiveCanvasScaler::Apply()
{
    const auto& screen = Engine::Screen::Current();
    // Stored even without a scaler, so OnUpdate stays idle until the next resize.
    lastWidth = screen.Width;
    lastHeight = screen.Height;
    if (auto* scaler = canvasScaler.Get()) scaler->MatchWidthOrHeight = MatchFor(screen.Width, screen.Height);
}

} // namespace DragRacing
