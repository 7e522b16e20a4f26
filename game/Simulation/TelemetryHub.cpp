/*
 * Relays frames and session ends to subscribers through two events held as one global of the
 * current runtime, so senders and listeners need no reference to each other.
 */
#include "game/Simulation/TelemetryHub.h"

#include "engine/core/Runtime.h"

namespace DragRacing::Simulation {

namespace {
struct HubEvents {
    Engine::Event<TelemetryFrame, TelemetryMarkers> frame;
    Engine::Event<TelemetryMarkers> end;
};
HubEvents& Events() { return Engine::Runtime::Current().Global<HubEvents>(); }
} // namespace

Engine::Event<TelemetryFrame, TelemetryMarkers>& TelemetryHub::OnFrame() { return Events().frame; }
Engine::Event<TelemetryMarkers>& TelemetryHub::OnSessionEnd() { return Events().end; }

void TelemetryHub::EmitFrame(const TelemetryFrame& frame, const TelemetryMarkers& markers)
{
    auto& event = OnFrame();
    // Without a subscriber the emit ends here and costs no dispatch.
    if (!event.Empty()) event.Raise(frame, markers);
}

void TelemetryHub::EmitEnd(const TelemetryMarkers& markers)
{
    auto& event = OnSessionEnd();
    if (!event.Empty()) event.Raise(markers);
}

} // namespace DragRacing::Simulation
