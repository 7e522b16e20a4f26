/*
 * Listens for fades while enabled. One on its channel replaces the running fade with a new
 * coroutine. That moves the canvas group's alpha once a frame from where it stands to 1 or 0, so a
 * fade cut short is taken up without a jump.
 */
#include "engine/feedback/ScreenFadeOverlay.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Engine {

void ScreenFadeOverlay::OnEnable()
{
    _subscription = FadeEvent::Broadcast().SubscribeScoped([this](const FadeEvent& fade) {
        if (fade.Channel == Channel) Play(fade);
    });
}

void ScreenFadeOverlay::OnDisable() { _subscription.Reset(); }

CanvasGroup* ScreenFadeOverlay::Group() const
{
    if (CanvasGroup* group = Target.Get()) return group;
    return GetGameObject()->GetComponent<CanvasGroup>();
}

void ScreenFadeOverlay::Play(const FadeEvent& fade)
{
    StopRoutine(_running);
    _running = StartRoutine(Animate(fade));
}

// Takes the fade by value: the broadcast's reference may be gone once the coroutine has waited a
// frame.
Routine ScreenFadeOverlay::Animate(FadeEvent fade)
{
    CanvasGroup* group = Group();
    if (!group) co_return;
    const float from = group->Alpha;
    const float to = fade.Type == FadeEvent::Kind::FadeIn ? 1.0f : 0.0f;
    const auto now = [&fade] { return fade.IgnoreTimeScale ? Time::UnscaledTime() : Time::GameTime(); };
    const double start = now();
    group->BlocksRaycasts = true;
    while (true) {
        const float t = fade.Duration > 0 ? static_cast<float>(std::clamp((now() - start) / fade.Duration, 0.0, 1.0)) : 1.0f;
        const float eased = fade.Tween.Keys().empty() ? t : fade.Tween.Evaluate(t);
        // Looked up again after each wait, as the group may have gone meanwhile.
        if (CanvasGroup* g = Group()) g->Alpha = from + (to - from) * eased;
        if (t >= 1) break;
        co_await NextFrame{};
    }
    if (CanvasGroup* g = Group()) g->BlocksRaycasts = to > 0;
}

} // namespace Engine
