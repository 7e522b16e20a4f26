/*
 * Receives the telemetry of a session: a start call, frames with their markers, and an end call
 * with the markers.
 */
#pragma once

#include "game/Simulation/TelemetryFrame.h"
#include "game/Simulation/TelemetryMarkers.h"

namespace DragRacing::Simulation {

class ITelemetrySink {
public:
    virtual ~ITelemetrySink() = default;
    virtual void OnSessionStart() = 0;
    virtual void OnFrame(const TelemetryFrame& frame, const TelemetryMarkers& markers) = 0;
    virtual void OnSessionEnd(const TelemetryMarkers& markers) = 0;
};

} // namespace DragRacing::Simulation
