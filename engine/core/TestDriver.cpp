/*
 * Advances the runtime by whole frames of one length, or changes its clocks directly, which runs
 * no frame.
 */
#include "engine/core/TestDriver.h"

namespace Engine {

void TestDriver::Step(int frames)
{
    for (int i = 0; i < frames; ++i) _runtime.Frame(_frameLength);
}

void TestDriver::StepSeconds(double seconds)
{
    // The slack absorbs rounding: sixty frames of 1/60 may sum to just under 1 second and would
    // otherwise cost one more frame.
    double until = _runtime.Clocks().unscaledTime + seconds - 1e-9;
    while (_runtime.Clocks().unscaledTime < until) _runtime.Frame(_frameLength);
}

bool TestDriver::StepUntil(const std::function<bool()>& condition, int maxFrames)
{
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        _runtime.Frame(_frameLength);
    }
    // The last frame may have met the condition; with maxFrames 0 this is the only check.
    return condition();
}

void TestDriver::AdvanceRealTime(double seconds)
{
    _runtime.Clocks().realTime += seconds;
    _runtime.Clocks().utcTicks += static_cast<std::int64_t>(seconds * 1e7 + 0.5);
}

void TestDriver::AdvanceUtc(TimeSpan span) { _runtime.Clocks().utcTicks += span.Ticks(); }

void TestDriver::SetUtcNow(DateTime utc) { _runtime.Clocks().utcTicks = utc.ToUniversalTime().Ticks(); }

} // namespace Engine
