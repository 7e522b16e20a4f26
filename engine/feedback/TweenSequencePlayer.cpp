#include "engine/feedback/TweenSequencePlayer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
Color Lerp(Color a, Color b, float t) { return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)}; }
} // namespace

void TweenSequencePlayer::Play()
{
    StopRoutine(_running);
    if (!GetGameObject()->ActiveInHierarchy() || !Enabled()) {
        // Nothing can run on an inactive object: the sequence is over at once.
        for (const Step& step : Steps) Apply(step, 1);
        OnCompleted.Raise();
        return;
    }
    _running = StartRoutine(Run());
}

void TweenSequencePlayer::Stop() { StopRoutine(_running); }

double TweenSequencePlayer::Now() const { return IgnoreTimeScale ? Time::UnscaledTime() : Time::GameTime(); }

float TweenSequencePlayer::Schedule(std::vector<float>* starts) const
{
    if (starts) starts->assign(Steps.size(), 0);
    float end = 0, previousStart = 0;
    for (size_t i = 0; i < Steps.size(); ++i) {
        const float start = (Steps[i].Join && i > 0 ? previousStart : end) + std::max(0.0f, Steps[i].Delay);
        if (starts) (*starts)[i] = start;
        previousStart = start;
        end = std::max(end, start + std::max(0.0f, Steps[i].Duration));
    }
    return end;
}

float TweenSequencePlayer::Duration() const { return Schedule(nullptr); }

Routine TweenSequencePlayer::Run()
{
    const float total = Schedule(&_starts);
    _finished.assign(Steps.size(), false);
    const double start = Now();
    while (true) {
        const double elapsed = Now() - start;
        // Steps apply in their order, a finished one a last time at its end value, so a later
        // step on the same target wins.
        for (size_t i = 0; i < Steps.size(); ++i) {
            if (_finished[i] || elapsed < _starts[i]) continue;
            const float duration = Steps[i].Duration;
            const float t = duration > 0 ? static_cast<float>(std::clamp((elapsed - _starts[i]) / duration, 0.0, 1.0)) : 1.0f;
            Apply(Steps[i], t);
            _finished[i] = t >= 1;
        }
        if (elapsed >= total) break;
        co_await NextFrame{};
    }
    OnCompleted.Raise();
}

void TweenSequencePlayer::Apply(const Step& step, float t)
{
    const float e = step.Curve.Keys().empty() ? Evaluate(step.Ease, t) : step.Curve.Evaluate(t);
    if (CanvasGroup* group = step.Alpha.Get()) group->Alpha = Lerp(step.AlphaFrom, step.AlphaTo, e);
    if (GameObject* object = step.Scale.Get()) object->Transform().SetLocalScale(step.ScaleFrom + (step.ScaleTo - step.ScaleFrom) * e);
    if (GameObject* object = step.Position.Get()) {
        const Vector3 position = step.PositionFrom + (step.PositionTo - step.PositionFrom) * e;
        if (auto* rect = object->GetComponent<RectTransform>()) rect->AnchoredPosition = {position.x, position.y};
        else object->Transform().SetLocalPosition(position);
    }
    if (GameObject* object = step.Rotation.Get())
        object->Transform().SetLocalRotation(Quaternion::Euler(0, 0, Lerp(step.RotationFrom, step.RotationTo, e)));
    if (Graphic* graphic = step.Tint.Get()) graphic->Color = Lerp(step.ColorFrom, step.ColorTo, e);
    if (SpriteRenderer* sprite = step.SpriteTint.Get()) sprite->Color = Lerp(step.ColorFrom, step.ColorTo, e);
    if (Image* image = step.Fill.Get()) image->SetFillAmount(Lerp(step.FillFrom, step.FillTo, e));
}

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
        step.Position = map.Map(step.Position);
        step.Rotation = map.Map(step.Rotation);
        step.Tint = map.Map(step.Tint);
        step.SpriteTint = map.Map(step.SpriteTint);
        step.Fill = map.Map(step.Fill);
    }
}

} // namespace Engine
