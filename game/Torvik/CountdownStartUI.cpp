/*
 * Runs a countdown from 3 to 1 and then GO as one routine that drives a label, a ring and the OnGo
 * handler. BeginCountdown starts it on another component and keeps both the handle and that owner,
 * since a stop has to go to the component that runs it. The routine moves _tStep through
 * AdvanceStep, which also fills the ring, while OnUpdate reads the same _tStep to shrink the
 * label. Pausing only switches _state, which both of them check.
 */
#include "game/Torvik/CountdownStartUI.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "framework/Core/Scene.h"

namespace DragRacing::Torvik {

void CountdownStartUI::OnWake()
{
    // Read before HideAll below, which writes _baseScale back to the label.
    if (auto* label = centerLabel.Get()) _baseScale = label->GetGameObject()->Transform().LocalScale();
    if (auto* image = ring.Get()) {
        image->Type = Engine::Image::ImageType::Filled;
        image->Method = Engine::Image::FillMethod::Radial360;
        image->FillOrigin = static_cast<int>(Engine::Image::Origin360::Top);
        image->FillClockwise = ringClockwise;
        image->SetFillAmount(0);
    }
    HideAll();
}

void CountdownStartUI::BeginCountdown()
{
    // Ends an earlier countdown first, so two never share _tStep. OnCanceled is thus raised on
    // every start too, before the new routine exists.
    Cancel();
    ShowAll();
    Engine::Component* host = Korrin::Core::Scene::Instance();
    if (!host) host = this; // quitting: no scene singleton is made any more
    _coOwner = host;
    _co = host->StartRoutine(Countdown(Engine::Ref<CountdownStartUI>(this)));
}

void CountdownStartUI::Cancel()
{
    StopCountdownRoutine();
    _state = State::Idle;
    HideAll();
    if (OnCanceled) OnCanceled();
}

void CountdownStartUI::Pause()
{
    if (_state == State::Running) _state = State::Paused;
}

void CountdownStartUI::Resume()
{
    if (_state == State::Paused) _state = State::Running;
}

void CountdownStartUI::ShowAll()
{
    if (auto* label = centerLabel.Get()) {
        label->GetGameObject()->SetActive(true);
        SetLabelScale(_baseScale);
    }
    if (auto* image = ring.Get()) {
        image->SetEnabled(true);
        image->SetFillAmount(0);
    }
}

void CountdownStartUI::HideAll()
{
    if (auto* label = centerLabel.Get()) {
        label->GetGameObject()->SetActive(false);
        SetLabelScale(_baseScale);
    }
    if (auto* image = ring.Get()) image->SetEnabled(false);
}

void CountdownStartUI::SetLabel(const std::string& text, Engine::Color color)
{
    auto* label = centerLabel.Get();
    if (!label) return;
    label->Text = text;
    label->Color = color;
    SetLabelScale(popScale);
}

void CountdownStartUI::UpdateRing(float t)
{
    auto* image = ring.Get();
    if (!image) return;
    image->FillClockwise = ringClockwise;
    image->SetFillAmount(Engine::Mathf::Clamp01(t));
}

bool CountdownStartUI::AdvanceStep(float duration, bool fullRing)
{
    // A zero or NaN duration ends the step here, before the division below.
    if (!(_tStep < duration)) return false;
    // While paused the step still reports that it lasts, so the routine keeps waiting frame by
    // frame without moving on.
    if (_state != State::Paused) {
        // Time past the end is not carried over: with 0.25 s frames a 0.6 s step stops at 0.75,
        // and the next one starts from 0.
        _tStep += static_cast<float>(Engine::Time::DeltaTime());
        UpdateRing(fullRing ? 1.0f : _tStep / duration);
    }
    return true;
}

// Static and given a Ref because the host can outlive this UI. After each wait self is tested
// again before a member is used.
Engine::Routine CountdownStartUI::Countdown(Engine::Ref<CountdownStartUI> self)
{
    // No audio device yet: the start sound joins when the mixer does.
    self->_state = State::Running;
    for (int n = 3; n >= 1; --n) {
        if (!self) co_return;
        self->_currentNumber = n;
        self->_tStep = 0;
        self->SetLabel(std::to_string(n), self->colorCount);
        while (self && self->AdvanceStep(self->stepDuration, false)) co_await Engine::NextFrame{};
    }
    if (!self) co_return;
    self->_currentNumber = 0;
    self->_tStep = 0;
    self->SetLabel("GO", self->colorGo);
    // Called as GO appears, before the hold time, so the hold does not delay the race. The handler
    // may destroy this UI, hence the test of self right after.
    if (self->OnGo) self->OnGo();
    while (self && self->AdvanceStep(self->goHoldTime, true)) co_await Engine::NextFrame{};
    if (!self) co_return;
    self->HideAll();
    // Clearing handle and owner leaves a later StopCountdownRoutine with nothing to stop.
    self->_co.Reset();
    self->_coOwner.Reset();
    self->_state = State::Idle;
}

void CountdownStartUI::OnUpdate()
{
    auto* label = centerLabel.Get();
    if (_state != State::Running || !label || _currentNumber < 0) return;
    // The target scale goes from pop to base in the first third of a step, about 0.2 s of 0.6 s,
    // and stays at base for the rest.
    const float a = Engine::Mathf::Clamp01(_tStep / (stepDuration * 0.33f));
    const Engine::Vector3 scale = label->GetGameObject()->Transform().LocalScale();
    // The exponential makes the easing depend on elapsed time rather than on the frame count: at
    // 60 frames per second and a popLerp of 12, each frame covers about 18% of the remaining
    // distance.
    const float k = Engine::Mathf::Clamp01(1.0f - std::exp(-popLerp * static_cast<float>(Engine::Time::DeltaTime())));
    auto step = [&](float pop, float base, float current) {
        const float target = pop + (base - pop) * a;
        return current + (target - current) * k;
    };
    SetLabelScale({step(popScale.x, _baseScale.x, scale.x), step(popScale.y, _baseScale.y, scale.y),
                   step(popScale.z, _baseScale.z, scale.z)});
}

// The routine normally runs on the scene's component, so it has to be stopped here explicitly when
// this one goes.
void CountdownStartUI::OnDestroy() { StopCountdownRoutine(); }

void CountdownStartUI::SetLabelScale(Engine::Vector3 scale)
{
    if (auto* label = centerLabel.Get()) label->GetGameObject()->Transform().SetLocalScale(scale);
}

void CountdownStartUI::StopCountdownRoutine()
{
    if (auto* owner = _coOwner.Get()) owner->StopRoutine(_co);
    _co.Reset();
    _coOwner.Reset();
}

} // namespace DragRacing::Torvik
