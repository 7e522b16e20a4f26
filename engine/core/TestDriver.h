#pragma once

#include <functional>

#include "engine/core/DateTime.h"
#include "engine/core/Runtime.h"
#include "engine/core/TimeSpan.h"

namespace Engine {

// Drives a runtime by hand: frames of a fixed length, and jumps of the real and UTC clocks.
class TestDriver final {
public:
    explicit TestDriver(Runtime& runtime, double frameLength = 1.0 / 60.0)
        : _runtime(runtime), _frameLength(frameLength)
    {
    }

    void Step(int frames = 1);
    // Steps frames until at least this much unscaled time has passed.
    void StepSeconds(double seconds);
    // Steps until the condition holds; false when it still fails after maxFrames.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 10000);
    // Moves the real and UTC clocks without running a frame (the device slept, the user waited).
    void AdvanceRealTime(double seconds);
    void AdvanceUtc(TimeSpan span);
    void SetUtcNow(DateTime utc);

    double FrameLength() const { return _frameLength; }
    void SetFrameLength(double seconds) { _frameLength = seconds; }

private:
    Runtime& _runtime;
    double _frameLength;
};

} // namespace Engine
