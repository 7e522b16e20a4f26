/*
 * Turns the screen's aspect ratio into an orthographic half height and writes it to the camera on
 * the same game object. OnWake finds the camera and applies the first size; OnUpdate then compares
 * the screen with the size Apply last recorded and applies again only when they differ. A changed
 * setting alone therefore shows at the next resize.
 */
#include "game/Torvik/AdaptiveOrthographicCamera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/render/Screen.h"

namespace DragRacing {

float AdaptiveOrthographicCamera::ReferenceAspect() const
{
    return referenceResolution.y > 0 ? referenceResolution.x / referenceResolution.y : 1.0f;
}

float AdaptiveOrthographicCamera::CurrentAspect() const
{
    const auto& screen = Engine::Screen::Current();
    return screen.Height > 0 ? static_cast<float>(screen.Width) / static_cast<float>(screen.Height) : ReferenceAspect();
}

float AdaptiveOrthographicCamera::ComputeSize() const
{
    const float h = referenceOrthographicSize;
    const float current = CurrentAspect();
    // The half height that keeps the reference width in view: 2436 by 1125 is an aspect of 2.165,
    // so on a 16:9 screen a reference size of 6 becomes about 7.31.
    const float w = current > 0 ? h * ReferenceAspect() / current : h;
    float size = h;
    switch (fitMode) {
    case FitMode::MatchHeight: size = h; break;
    case FitMode::MatchWidth: size = w; break;
    case FitMode::ContainReferenceArea: size = std::max(h, w); break;
    case FitMode::CoverReferenceArea: size = std::min(h, w); break;
    case FitMode::AdaptiveMatch: {
        float t = 0;
        if (current >= wideAspect) t = 1;
        else if (current > narrowAspect) t = (current - narrowAspect) / (wideAspect - narrowAspect);
        // Narrow screens keep the reference width and wide ones the reference height. An aspect of
        // 1.825 lies halfway between 1.45 and 2.2, so t is 0.5 and the size is the mean of both.
        size = w + (h - w) * t;
        break;
    }
    }
    if (useLimits) size = Engine::Mathf::Clamp(size, minOrthographicSize, maxOrthographicSize);
    return size;
}

void AdaptiveOrthographicCamera::OnWake()
{
    targetCamera = Engine::Ref<Engine::Camera>(GetGameObject()->GetComponent<Engine::Camera>());
    Apply();
}

void AdaptiveOrthographicCamera::OnUpdate()
{
    const auto& screen = Engine::Screen::Current();
    if (screen.Width != lastScreenWidth || screen.Height != lastScreenHeight) Apply();
}

void AdaptiveOrthographicCamera::Apply()
{
    const auto& screen = Engine::Screen::Current();
    lastScreenWidth = screen.Width;
    lastScreenHeight = screen.Height;
    // The stand-in's cameras are always orthographic.
    if (auto* camera = targetCamera.Get()) camera->OrthographicSize = ComputeSize();
}

} // namespace DragRacing
