#pragma once

#include <functional>
#include <memory>

#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "framework/Architecture/MVP/PresenterOf.h"
#include "framework/Core/ITimeService.h"
#include "framework/UI/ICountdownView.h"

namespace Korrin::UI {

// Counts down to a wall-clock moment, refreshing once a second of real time; runs only while
// initialised and active, and runs its end command once the moment has passed.
class CountdownPresenter : public Architecture::MVP::PresenterOf<ICountdownView> {
public:
    std::function<void()> CountdownEndCommand;

    void SetDateTime(Engine::DateTime countdownTo);
    void RestartCountdown();
    Engine::DateTime EndOfCountdown() const { return _endOfCountdown; }

protected:
    void Initialize() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    // List rows carry countdowns too.
    Engine::Component* CloneTo(Engine::GameObject& clone) const override
    {
        auto* copy = clone.AddComponent<CountdownPresenter>();
        CopyPresenterTo(*copy);
        copy->CountdownEndCommand = CountdownEndCommand;
        return copy;
    }

private:
    Engine::Routine CountdownRoutine();

    std::shared_ptr<Core::ITimeService> _timeService;
    Engine::DateTime _endOfCountdown;
    Engine::RoutineHandle _countdown;
    Engine::WaitForSecondsRealtime _wait{1.0};
};

} // namespace Korrin::UI
