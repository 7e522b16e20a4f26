#pragma once

#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

namespace DragRacing::Torvik {

// The start lights of a race: "3", "2", "1" in the middle of the screen with a ring that fills
// once per step, then "GO", at which OnGo starts the race. The routine runs on the scene's
// singleton so switching this object off does not hold the start.
class CountdownStartUI final : public Engine::Component {
public:
    enum class State { Idle = 0, Running = 1, Paused = 2 };

    // Single handlers, assigned rather than added.
    std::function<void()> OnGo;
    std::function<void()> OnCanceled;

    void BeginCountdown();
    void Cancel();
    void Pause();
    void Resume();
    void ShowAll();
    void HideAll();
    void SetLabel(const std::string& text, Engine::Color color);
    void UpdateRing(float t);

    State CurrentState() const { return _state; }
    int CurrentNumber() const { return _currentNumber; }
    bool IsCounting() const { return _co.IsRunning(); }

    // Set by the scene builder.
    Engine::Ref<Engine::TextLabel> centerLabel;
    Engine::Ref<Engine::Image> ring;
    bool ringClockwise = true;
    float stepDuration = 0.6f;
    float goHoldTime = 0.25f;
    Engine::Color colorCount{1, 1, 1, 1};
    Engine::Color colorGo{0.2f, 1, 0.2f, 1};
    Engine::Vector3 popScale{1.2f, 1.2f, 1};
    float popLerp = 12;

protected:
    void OnWake() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    static Engine::Routine Countdown(Engine::Ref<CountdownStartUI> self);
    // Adds this frame's scaled time to the step unless paused; true while the step lasts.
    bool AdvanceStep(float duration, bool fullRing);
    void SetLabelScale(Engine::Vector3 scale);
    void StopCountdownRoutine();

    State _state = State::Idle;
    Engine::RoutineHandle _co;
    Engine::Ref<Engine::Component> _coOwner;
    int _currentNumber = 0; // 0 while "GO" shows
    float _tStep = 0;
    Engine::Vector3 _baseScale{1, 1, 1};
};

} // namespace DragRacing::Torvik
