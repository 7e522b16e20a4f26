#pragma once

#include <memory>
#include <vector>

#include "game/Simulation/ITelemetrySink.h"
#include "game/Simulation/InPlaceSimSystem.h"
#include "game/Simulation/TelemetryConfig.h"

namespace DragRacing::Simulation {

// Samples the car at a fixed rate into a ring allocated once, and marks the classic distances.
class TelemetrySystem final : public InPlaceSimSystem {
public:
    explicit TelemetrySystem(TelemetryConfig cfg = {}, std::vector<std::shared_ptr<ITelemetrySink>> sinks = {});

    void StartSession();
    void EndSession();
    void TickInPlace(SimContext& ctx) override;
    // The latest frame; all zero before the first sample.
    bool TryGetLatest(TelemetryFrame& frame) const;
    TelemetryMarkers GetMarkers() const { return _markers; }
    static TelemetryFrame MakeFrame(const SimContext& ctx);

private:
    void Push(const TelemetryFrame& frame);

    TelemetryConfig _cfg;
    std::vector<std::shared_ptr<ITelemetrySink>> _sinks;
    TelemetryMarkers _markers;
    float _sampleTimer = 0;
    std::vector<TelemetryFrame> _ring;
    int _ringHead = 0;
};

} // namespace DragRacing::Simulation
