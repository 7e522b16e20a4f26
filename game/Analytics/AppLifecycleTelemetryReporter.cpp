/*
 * Measures the time from installation to the first update, and the length of each pause, on the
 * engine's real-time clock. Install notes the start time, puts one component on an object that
 * outlives scene changes and logs the start. From then on OnUpdate and OnApplicationPause do the
 * work and send their events through RuntimeTelemetry, which queues them while there is no
 * analytics service.
 */
#include "game/Analytics/AppLifecycleTelemetryReporter.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/Analytics/RuntimeTelemetry.h"

namespace DragRacing::Analytics {

namespace {

Korrin::Analytics::Parameters Duration(const char* name, std::int64_t milliseconds)
{
    return std::make_shared<const Korrin::Analytics::ParameterList>(
        Korrin::Analytics::ParameterList{std::make_shared<Korrin::Analytics::LongParameter>(name, milliseconds)});
}

} // namespace

AppLifecycleTelemetryReporter::InstallState& AppLifecycleTelemetryReporter::Installation()
{
    return Engine::Runtime::Current().Global<InstallState>();
}

std::int64_t AppLifecycleTelemetryReporter::ToMilliseconds(double seconds)
{
    // Written as a negated comparison so that NaN also gives 0. A normal value is cut, not
    // rounded: 1.2345 s becomes 1234 ms.
    if (!(seconds > 0.0)) return 0;
    const double milliseconds = std::trunc(seconds * 1000.0);
    // The largest 64-bit integer rounds up to 2^63 as a double, so >= catches every value for
    // which the cast below would be undefined.
    if (milliseconds >= static_cast<double>(std::numeric_limits<std::int64_t>::max())) return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(milliseconds);
}

void AppLifecycleTelemetryReporter::Install()
{
    auto& state = Installation();
    if (state._installed) return;
    state._installed = true;
    state._startupBeginRealtime = Engine::Time::RealTime();
    auto* object = Engine::GameObject::Create("AppLifecycleTelemetryReporter");
    object->AddComponent<AppLifecycleTelemetryReporter>();
    Engine::Runtime::Current().DontDestroyOnLoad(object);
    RuntimeTelemetry::LogStartupBeginOnce();
}

void AppLifecycleTelemetryReporter::OnUpdate()
{
    // Flushing comes first so that a queued startup_begin goes out before startup_first_frame when
    // the service has just appeared.
    RuntimeTelemetry::FlushPendingEvents();
    if (_startupFirstFrameLogged) return;
    _startupFirstFrameLogged = true;
    RuntimeTelemetry::LogEvent("startup_first_frame",
                               Duration(StartupDurationMs, ToMilliseconds(Engine::Time::RealTime() - Installation()._startupBeginRealtime)));
}

void AppLifecycleTelemetryReporter::OnApplicationPause(bool paused)
{
    if (paused) {
        // A repeated pause notice must not move the start time, and a resume without a pause is
        // ignored below. A pause from 10.0 s to 12.5 s is logged as 2500 ms.
        if (_pauseInProgress) return;
        _pauseInProgress = true;
        _pauseBeginRealtime = Engine::Time::RealTime();
        RuntimeTelemetry::LogEvent("app_pause_begin");
        return;
    }
    if (!_pauseInProgress) return;
    _pauseInProgress = false;
    RuntimeTelemetry::LogEvent("app_pause_end", Duration(PauseDurationMs, ToMilliseconds(Engine::Time::RealTime() - _pauseBeginRealtime)));
}

} // namespace DragRacing::Analytics
