#include "game/Simulation/TelemetryOverlay.h"

#include <limits>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/Simulation/TelemetryHub.h"

namespace DragRacing::Simulation {

namespace {
float Mark(bool set, float time) { return set ? time : std::numeric_limits<float>::quiet_NaN(); }
} // namespace

std::array<std::string, TelemetryOverlay::LineCount> TelemetryOverlay::Lines(const TelemetryFrame& f, const TelemetryMarkers& m)
{
    using Engine::Format;
    return {
        Format("t={0:0.000}s   x={1:0.0} m", f.Time, f.Pos),
        Format("v={0:0.0} m/s  a={1:0.0} m/s²", f.Vel, f.Accel),
        Format("rpm={0:0}  gear={1}", f.RPM, f.Gear),
        Format("thr={0}  nitro={1}  shiftCut={2}", f.Throttle, f.NitroActive, f.InShiftLatency),
        Format("Fdes={0:0} N  Freal={1:0} N  Fmax={2:0} N", f.DesiredForce, f.RealForce, f.Fmax),
        Format("slip={0:0.00}  nitroLeft={1:0.00}s", f.WheelSlip, f.NitroLeft),
        Format("60ft={0:0.000}s   ", Mark(m.T60ftSet, m.T60ft)) + Format("330ft={0:0.000}s", Mark(m.T330ftSet, m.T330ft)),
        Format("1/8={0:0.000}s   ", Mark(m.T1_8Set, m.T1_8)) + Format("1/4={0:0.000}s", Mark(m.T1_4Set, m.T1_4)),
    };
}

void TelemetryOverlay::OnEnable()
{
    _subscriptions +=
        TelemetryHub::OnFrame().SubscribeScoped([this](TelemetryFrame frame, TelemetryMarkers markers) { OnFrame(frame, markers); });
    _subscriptions += TelemetryHub::OnSessionEnd().SubscribeScoped([this](TelemetryMarkers markers) { OnSessionEnd(markers); });
    _subscriptions += Engine::Runtime::Current().OnBeforeRender.SubscribeScoped([this] { OnGui(); });
}

void TelemetryOverlay::OnDisable() { _subscriptions.Clear(); }

void TelemetryOverlay::OnFrame(const TelemetryFrame& frame, const TelemetryMarkers& markers)
{
    _last = frame;
    _markers = markers;
    _changed = true;
}

void TelemetryOverlay::OnSessionEnd(const TelemetryMarkers& markers)
{
    _markers = markers;
    _changed = true;
    _sessionEnded = true;
}

void TelemetryOverlay::OnGui()
{
    const auto lines = Lines(_last, _markers);
    LogLines(lines);
}

void TelemetryOverlay::LogLines(const std::array<std::string, LineCount>& lines)
{
    const double now = Engine::Time::UnscaledTime();
    if (!_changed || (!_sessionEnded && now - _lastLogTime < LogIntervalSeconds)) return;
    std::string text = "[Telemetry]";
    for (const auto& line : lines) text += "\n" + line;
    Engine::Log::Info(text);
    _changed = false;
    _sessionEnded = false;
    _lastLogTime = now;
}

} // namespace DragRacing::Simulation
