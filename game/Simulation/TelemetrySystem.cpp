/*
 * Watches the car on each tick, records when it first reaches four distances, and at the sample
 * rate copies its state into a frame. A frame goes to the ring first, then to the sinks, then to
 * the hub. StartSession clears the marks and the timer before a run, and EndSession hands the
 * final marks to the sinks and the hub.
 */
#include "game/Simulation/TelemetrySystem.h"

#include <algorithm>

#include "game/Simulation/TelemetryHub.h"

namespace DragRacing::Simulation {

// The floor of 64 frames keeps the ring from being empty, which the modulo arithmetic on its size
// relies on.
TelemetrySystem::TelemetrySystem(TelemetryConfig cfg, std::vector<std::shared_ptr<ITelemetrySink>> sinks)
    : _cfg(cfg), _sinks(std::move(sinks)), _ring(static_cast<size_t>(std::max(64, cfg.ringCapacity)))
{
}

void TelemetrySystem::StartSession()
{
    _markers = {};
    _sampleTimer = 0;
    for (const auto& sink : _sinks)
        if (sink) sink->OnSessionStart();
}

void TelemetrySystem::EndSession()
{
    for (const auto& sink : _sinks)
        if (sink) sink->OnSessionEnd(_markers);
    TelemetryHub::EmitEnd(_markers);
}

void TelemetrySystem::TickInPlace(SimContext& ctx)
{
    const CarState& s = *ctx.State;
    auto mark = [&](float distance, bool& set, float& time) {
        // Only the first tick at or past the distance counts; its time is taken as it is, without
        // interpolating back to the exact crossing.
        if (!set && s.Pos >= distance) {
            set = true;
            time = s.Time;
        }
    };
    mark(_cfg.d60ft, _markers.T60ftSet, _markers.T60ft);
    mark(_cfg.d330ft, _markers.T330ftSet, _markers.T330ft);
    mark(_cfg.d1_8, _markers.T1_8Set, _markers.T1_8);
    mark(_cfg.d1_4, _markers.T1_4Set, _markers.T1_4);

    _sampleTimer += ctx.Dt;
    const float period = 1.0f / std::max(0.001f, _cfg.sampleHz);
    if (_sampleTimer >= period) {
        // Subtracting the period rather than zeroing the timer carries the overshoot on: 0.040 s
        // against a period of 0.033 s leaves 0.007 s towards the next sample. A tick pushes one
        // frame at most.
        _sampleTimer -= period;
        Push(MakeFrame(ctx));
    }
}

TelemetryFrame TelemetrySystem::MakeFrame(const SimContext& ctx)
{
    const CarState& s = *ctx.State;
    TelemetryFrame f;
    f.Time = s.Time;
    f.Pos = s.Pos;
    f.Vel = s.Vel;
    f.Accel = s.Accel;
    f.RPM = s.RPM;
    f.Gear = s.Gear;
    f.Throttle = ctx.Inputs.Throttle;
    f.NitroActive = s.NitroActive;
    f.InShiftLatency = s.InShiftLatency;
    f.DesiredForce = ctx.T.DesiredDriveForce;
    f.RealForce = ctx.T.RealDriveForce;
    f.Fmax = ctx.T.Fmax;
    f.WheelSlip = s.WheelSlip;
    f.NitroLeft = s.NitroLeft;
    return f;
}

void TelemetrySystem::Push(const TelemetryFrame& frame)
{
    _ring[static_cast<size_t>(_ringHead)] = frame;
    _ringHead = (_ringHead + 1) % static_cast<int>(_ring.size());
    for (const auto& sink : _sinks)
        if (sink) sink->OnFrame(frame, _markers);
    TelemetryHub::EmitFrame(frame, _markers);
}

bool TelemetrySystem::TryGetLatest(TelemetryFrame& frame) const
{
    const int size = static_cast<int>(_ring.size());
    // The head is the next slot to write, so the latest frame sits one behind it; adding the size
    // first keeps the index from going negative, as when head 0 of 4096 gives slot 4095.
    frame = _ring[static_cast<size_t>((_ringHead - 1 + size) % size)];
    return true;
}

} // namespace DragRacing::Simulation
