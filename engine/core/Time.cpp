/*
 * Reads and sets the clocks of whichever runtime is current at the moment of the call; nothing is
 * cached here, so a new runtime brings its own values.
 */
#include "engine/core/Time.h"

#include "engine/core/Runtime.h"

namespace Engine {

namespace {
Clock& Clocks() { return Runtime::Current().Clocks(); }
} // namespace

// Inside a fixed step this and DeltaTime answer from the fixed clock, so the same update code
// works in both kinds of step.
double Time::GameTime() { return Clocks().inFixedStep ? Clocks().fixedTime : Clocks().gameTime; }
double Time::DeltaTime() { return Clocks().inFixedStep ? Clocks().fixedDeltaTime : Clocks().deltaTime; }
double Time::UnscaledTime() { return Clocks().unscaledTime; }
double Time::UnscaledDeltaTime() { return Clocks().unscaledDeltaTime; }
double Time::RealTime() { return Clocks().realTime; }
double Time::FixedTime() { return Clocks().fixedTime; }
double Time::FixedDeltaTime() { return Clocks().fixedDeltaTime; }

void Time::SetFixedDeltaTime(double seconds)
{
    // Zero, negative and NaN steps are ignored and the former one stays.
    if (seconds > 0) Clocks().fixedDeltaTime = seconds;
}

double Time::TimeScale() { return Clocks().timeScale; }

void Time::SetTimeScale(double scale) { Clocks().timeScale = scale < 0 ? 0 : scale; }

std::int64_t Time::FrameCount() { return Clocks().frameCount; }

DateTime Time::UtcNow() { return DateTime(Clocks().utcTicks, DateTimeKind::Utc); }

// Derived from the runtime's UTC clock, so moving that clock moves local time too.
DateTime Time::Now() { return UtcNow().ToLocalTime(); }

int Time::TargetFrameRate() { return Runtime::Current().TargetFrameRate; }

void Time::SetTargetFrameRate(int framesPerSecond) { Runtime::Current().TargetFrameRate = framesPerSecond; }

} // namespace Engine
