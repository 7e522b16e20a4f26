/*
 * Plays the steps in order in one coroutine that writes each step's alpha and scale once a frame,
 * then raises OnCompleted. Play stops a run in progress first, so two runs don't write the same
 * targets. When the object can't run, Play applies the end values and completes before it returns.
 */
#include "engine/feedback/TweenSequencePlayer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Engine {

void TweenSequencePlayer::Play()
{
    StopRoutine(_running);
    // Each step is applied at t = 1 in order, so where two share a target the later one wins.
    if (!GetGameObject()->ActiveInHierarchy() || !Enabled()) {
        // Nothing can run on an inactive object: the sequence is over at once.
        for (const Step& step : Steps) Apply(step, 1);
        OnCompleted.Raise();
        return;
    }
    _running = StartRoutine(Run());
}

void TweenSequencePlayer::Stop() { StopRoutine(_running); }

Routine TweenSequencePlayer::Run()
{
    for (size_t i = 0; i < Steps.size(); ++i) {
        // Taken anew for each step: 0.05 seconds into a step of 0.2, t is 0.25. A step with no
        // duration ends without waiting a frame.
        const double start = IgnoreTimeScale ? Time::UnscaledTime() : Time::GameTime();
        while (true) {
            const double now = IgnoreTimeScale ? Time::UnscaledTime() : Time::GameTime();
            const float duration = Steps[i].Duration;
            const float t = duration > 0 ? static_cast<float>(std::clamp((now - start) / duration, 0.0, 1.0)) : 1.0f;
            Apply(Steps[i], t);
            if (t >= 1) break;
            co_await NextFrame{};
        }
    }
    OnCompleted.Raise();
}

void TweenSequencePlayer::Apply(const Step& step, float t) const
{
    if (CanvasGroup* group = step.Alpha.Get()) group->Alpha = step.AlphaFrom + (step.AlphaTo - step.AlphaFrom) * t;
    if (GameObject* object = step.Scale.Get())
        object->Transform().SetLocalScale(step.ScaleFrom + (step.ScaleTo - step.ScaleFrom) * t);
}

// The references are copied as they are and go through the clone map later, in RemapAfterClone;
// OnCompleted's listeners are not copied.
Component* TweenSequencePlayer::CloneTo(GameObject& clone) const
{
    auto* copy = clone.AddComponent<TweenSequencePlayer>();
    copy->Steps = Steps;
    copy->IgnoreTimeScale = IgnoreTimeScale;
    return copy;
}

void TweenSequencePlayer::RemapAfterClone(const CloneMap& map)
{
    for (Step& step : Steps) {
        step.Alpha = map.Map(step.Alpha);
        step.Scale = map.Map(step.Scale);
    }
}

} // namespace Engine
