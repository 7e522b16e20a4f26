#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "framework/Core/ITimeService.h"

namespace Testing {

// A clock the test sets: the next daily reset follows the reset hour as the time service
// computes it, and Reset() raises the reset the way the countdown does.
class ResetClock final : public Korrin::Core::ITimeService {
public:
    int resetHour = 0;
    Engine::DateTime now{Engine::DateTime(2024, 5, 1, 12, 0, 0, 0, Engine::DateTimeKind::Utc)};

    Engine::Event<>& OnDayReseted() override { return _reset; }
    Engine::DateTime GetDayResetTime() const override
    {
        const auto today = now.Date();
        return now.Hour() < resetHour ? today.AddHours(resetHour) : today.AddHours(resetHour + 24);
    }
    Engine::DateTime GetCurrentTime() const override { return now; }
    void InvokeAt(Engine::DateTime, Callback) override {}
    // Moves the clock and raises the daily reset.
    void Reset(Engine::TimeSpan by)
    {
        now = now + by;
        _reset.Raise();
    }

private:
    Engine::Event<> _reset;
};

} // namespace Testing
