#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace DragRacing::Analytics {

// Measures start-up to the first frame and each pause, and logs them as lifecycle events. Lives
// on one persistent object per process; flushes the telemetry queue every frame.
class AppLifecycleTelemetryReporter final : public Engine::Component {
public:
    static constexpr const char* StartupDurationMs = "startup_duration_ms";
    static constexpr const char* PauseDurationMs = "pause_duration_ms";

    // Once per process, before the first scene loads.
    static void Install();
    // 0 for a duration of 0 or less, else whole milliseconds toward zero.
    static std::int64_t ToMilliseconds(double seconds);

protected:
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;

private:
    struct InstallState {
        bool _installed = false;
        double _startupBeginRealtime = 0.0;
    };
    static InstallState& Installation();

    bool _startupFirstFrameLogged = false;
    bool _pauseInProgress = false;
    double _pauseBeginRealtime = 0.0;
};

} // namespace DragRacing::Analytics
