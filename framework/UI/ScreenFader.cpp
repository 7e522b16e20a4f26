/*
 * Starts a fade by broadcasting an event and runs a timer of the same length for the callback.
 * Nothing is reported back by the overlay, so the callback comes even if no overlay reacts, and
 * LoadSceneWithFade can go on.
 */
#include "framework/UI/ScreenFader.h"

#include "engine/feedback/FadeEvent.h"
#include "framework/Architecture/AppServiceLocator.h"

namespace Korrin::UI::Feedbacks {

void ScreenFader::OnWake()
{
    // Registered under the base type, because LoadSceneWithFade looks up a BaseFader; its
    // _screenFadeID has to equal this _id.
    if (_registerToServiceLocator)
        Architecture::AppServiceLocator::Instance().Register<BaseFader>(this, Architecture::ServiceLocatorScope::Application, _id);
}

void ScreenFader::FadeIn(Callback callback) { Fade(true, _fadeInDuration, std::move(callback)); }

void ScreenFader::FadeOut(Callback callback) { Fade(false, _fadeOutDuration, std::move(callback)); }

// Fire and forget: the callback's timing comes from this wait alone, not from the overlay.
void ScreenFader::Fade(bool in, float duration, Callback callback)
{
    Engine::FadeEvent fade;
    fade.Type = in ? Engine::FadeEvent::Kind::FadeIn : Engine::FadeEvent::Kind::FadeOut;
    fade.Duration = duration;
    fade.Tween = DefaultTween;
    fade.Channel = _fade ? _fade->Channel : 0;
    // Matches the real-time wait below: with the game's time scale at 0, both the fade and the
    // callback still proceed.
    fade.IgnoreTimeScale = true;
    Engine::FadeEvent::Broadcast().Raise(fade);
    StartRoutine(Wait(duration, std::move(callback)));
}

// The callback is taken by value, so it lives in the routine across the wait. It may be empty.
Engine::Routine ScreenFader::Wait(float seconds, Callback callback)
{
    co_await Engine::WaitForSecondsRealtime{seconds};
    if (callback) callback();
}

} // namespace Korrin::UI::Feedbacks
