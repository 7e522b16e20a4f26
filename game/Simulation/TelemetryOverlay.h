#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ScopedSubscription.h"
#include "game/Simulation/TelemetryFrame.h"
#include "game/Simulation/TelemetryMarkers.h"

namespace DragRacing::Simulation {

// Debug overlay for tuning the physics: the latest telemetry frame and the distance marks.
// Until the engine draws debug text the lines go to the log, at most once a second while frames
// arrive and once when a session ends.
class TelemetryOverlay final : public Engine::Component {
public:
    struct Area {
        float X, Y, Width, Height;
    };
    static constexpr Area Box{8, 8, 420, 300};
    static constexpr float MarksSpacing = 6; // pixels between the live values and the marks
    static constexpr double LogIntervalSeconds = 1;
    static constexpr std::size_t LineCount = 8;

    // The labels top to bottom: six live lines, then the two lines of marks; a mark not yet
    // reached reads "NaN".
    static std::array<std::string, LineCount> Lines(const TelemetryFrame& frame, const TelemetryMarkers& markers);

    const TelemetryFrame& Last() const { return _last; }
    const TelemetryMarkers& Markers() const { return _markers; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFrame(const TelemetryFrame& frame, const TelemetryMarkers& markers);
    void OnSessionEnd(const TelemetryMarkers& markers);
    // The engine's GUI pass.
    void OnGui();
    void LogLines(const std::array<std::string, LineCount>& lines);

    TelemetryFrame _last;
    TelemetryMarkers _markers;
    Engine::SubscriptionSet _subscriptions;
    bool _changed = false;
    bool _sessionEnded = false;
    double _lastLogTime = -LogIntervalSeconds;
};

} // namespace DragRacing::Simulation
