#pragma once

#include <cstdint>

#include "engine/core/DateTime.h"

namespace Engine {

// The current runtime's clocks. Game time is scaled by TimeScale (0 stops it and the fixed
// steps, not the frames); real and UTC time always run.
class Time final {
public:
    static double GameTime();
    static double DeltaTime();
    static double UnscaledTime();
    static double UnscaledDeltaTime();
    static double RealTime();
    static double FixedTime();
    static double FixedDeltaTime();
    static void SetFixedDeltaTime(double seconds);
    static double TimeScale();
    static void SetTimeScale(double scale);
    static std::int64_t FrameCount();
    static DateTime UtcNow();
    static DateTime Now();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};

} // namespace Engine
