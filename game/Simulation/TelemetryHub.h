#pragma once

#include "engine/core/Event.h"
#include "game/Simulation/TelemetryFrame.h"
#include "game/Simulation/TelemetryMarkers.h"

namespace DragRacing::Simulation {

// Where every telemetry system's frames go for an overlay; per runtime so each test starts clean.
class TelemetryHub final {
public:
    static Engine::Event<TelemetryFrame, TelemetryMarkers>& OnFrame();
    static Engine::Event<TelemetryMarkers>& OnSessionEnd();
    static void EmitFrame(const TelemetryFrame& frame, const TelemetryMarkers& markers);
    static void EmitEnd(const TelemetryMarkers& markers);
};

} // namespace DragRacing::Simulation
