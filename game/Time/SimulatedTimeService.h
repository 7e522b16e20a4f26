#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "framework/Architecture/SingletonComponent.h"
#include "framework/Core/ITimeService.h"
#include "game/Time/SimulatedTimeState.h"

namespace Korrin::Core {

// A clock that stands in for the wall clock when the game plays itself: it runs with the
// frames, jumps when told to, and raises the daily resets and due callbacks only on a jump.
class SimulatedTimeService final : public Architecture::SingletonComponent<SimulatedTimeService>, public ITimeService {
public:
    Engine::Event<>& OnDayReseted() override { return _onDayReseted; }
    Engine::DateTime GetDayResetTime() const override { return _nextDailyResetUtc; }
    Engine::DateTime GetCurrentTime() const override { return _nowUtc; }
    // No check for an equal pending request: each call schedules once more.
    void InvokeAt(Engine::DateTime moment, Callback callback) override;

    float TimeScaleInPlayMode() const { return _state ? _state->TimeScaleInPlayMode : 0; }
    // The first reset strictly after the moment.
    Engine::DateTime ComputeNextDailyReset(Engine::DateTime fromUtc) const;
    // Moves the clock without raising resets or callbacks.
    void AddSeconds(double seconds);
    void AdvanceHours(double hours);
    // Moves the clock, raises one reset per reset moment passed, then runs the callbacks now due,
    // the last scheduled first.
    void SetCurrentTimeUtc(Engine::DateTime utc);
    size_t PendingInvokeCount() const { return _scheduled.size(); }

    // Set by the scene builder.
    std::shared_ptr<SimulatedTimeState> _state;
    std::int32_t _midnightUTCHours = 0;

protected:
    void OnWake() override;
    void OnUpdate() override;

private:
    Engine::Event<> _onDayReseted;
    Engine::DateTime _nextDailyResetUtc;
    std::vector<std::pair<Engine::DateTime, Callback>> _scheduled;
    Engine::DateTime _nowUtc;
    float _flush = 0;
};

} // namespace Korrin::Core
