/*
 * Keeps a simulated UTC clock that starts from a stored state and is written back to it. Frames
 * move the clock on in small steps, while SetCurrentTimeUtc, also reached through AdvanceHours,
 * jumps it, raises the daily resets passed and runs the callbacks from InvokeAt that have come
 * due.
 */
#include "game/Time/SimulatedTimeService.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TimeSpan.h"

namespace Korrin::Core {

namespace {
// The state keeps the clock between runs; writing it every frame would be wasted work.
constexpr float FlushInterval = 0.5f;

Engine::DateTime Utc(Engine::DateTime moment) { return Engine::DateTime::SpecifyKind(moment.ToUniversalTime(), Engine::DateTimeKind::Utc); }
} // namespace

void SimulatedTimeService::OnWake()
{
    SingletonComponent<SimulatedTimeService>::OnWake();
    if (!_state) {
        Engine::Log::Error("SimulatedTimeService missing SimulatedTimeState reference.");
        SetEnabled(false);
        return;
    }
    const Engine::DateTime start = _state->CurrentUtc();
    _nextDailyResetUtc = ComputeNextDailyReset(start);
    _nowUtc = start;
}

void SimulatedTimeService::OnUpdate()
{
    if (!_state || _state->TimeScaleInPlayMode <= 0) return;
    // Unscaled time, so slowing or pausing the game's own time scale doesn't slow this clock.
    const double dt = Engine::Time::UnscaledDeltaTime();
    _nowUtc = _nowUtc.AddSeconds(dt);
    _flush += static_cast<float>(dt);
    // At 60 frames a second this writes about every 30th frame.
    if (_flush >= FlushInterval) {
        _flush = 0;
        _state->SetCurrentUtc(_nowUtc);
    }
}

Engine::DateTime SimulatedTimeService::ComputeNextDailyReset(Engine::DateTime fromUtc) const
{
    const Engine::DateTime from = Utc(fromUtc);
    Engine::DateTime reset = from.Date().AddHours(_midnightUTCHours);
    // An exact hit counts as passed: with a reset hour of 3, 02:00 gives 03:00 the same day, and
    // 03:00 gives 03:00 the next day.
    if (reset <= from) reset = reset.AddDays(1);
    return Utc(reset);
}

void SimulatedTimeService::InvokeAt(Engine::DateTime moment, Callback callback)
{
    if (!callback) return;
    const Engine::DateTime at = Utc(moment);
    // A moment already reached is dropped: its callback is neither stored nor run.
    if (at <= _nowUtc) return;
    _scheduled.emplace_back(at, std::move(callback));
}

void SimulatedTimeService::AddSeconds(double seconds) { _nowUtc = _nowUtc.AddSeconds(seconds); }

void SimulatedTimeService::AdvanceHours(double hours) { SetCurrentTimeUtc(_nowUtc.AddHours(hours)); }

void SimulatedTimeService::SetCurrentTimeUtc(Engine::DateTime utc)
{
    const Engine::DateTime now = Utc(utc);
    _nowUtc = now;
    if (_state) _state->SetCurrentUtc(now);
    // Raises once per reset passed: with resets at 03:00, a jump from Monday 02:00 to Wednesday
    // 04:00 raises three. The next reset is set before the raise, so a listener that moves the
    // clock doesn't raise the same one again.
    while (_nextDailyResetUtc <= now) {
        _nextDailyResetUtc = ComputeNextDailyReset(_nextDailyResetUtc.AddSeconds(1));
        _onDayReseted.Raise();
    }
    // Backwards: the last scheduled runs first; pairs a callback adds wait for the next move.
    for (size_t i = _scheduled.size(); i-- > 0;) {
        // A callback may move the clock itself and so shrink the list, hence the index check.
        if (i >= _scheduled.size() || _scheduled[i].first > now) continue;
        Callback callback = std::move(_scheduled[i].second);
        // Removed before the call, so a callback that moves the clock can't be run a second time.
        _scheduled.erase(_scheduled.begin() + static_cast<std::ptrdiff_t>(i));
        try {
            callback();
        } catch (const std::exception& error) {
            Engine::Log::Error(std::string("[SimulatedTimeService] A scheduled callback failed: ") + error.what());
        } catch (...) {
            Engine::Log::Error("[SimulatedTimeService] A scheduled callback failed.");
        }
    }
}

} // namespace Korrin::Core
