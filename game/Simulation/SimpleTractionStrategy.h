#pragma once

#include <limits>

#include "game/Simulation/ITractionStrategy.h"

namespace DragRacing::Simulation {

// What the driven tyres can transmit: grip from the driveline, a late launch's lost grip at
// standstill and a fall-off at speed, times the load on the driven wheels.
class SimpleTractionStrategy final : public ITractionStrategy {
public:
    SimpleTractionStrategy(float muBase, float muFromDragMin, float muFromDragMax, float speedFalloffStart,
                           float speedFalloffEnd, float speedFalloffAmount);

    // The race's tyres.
    static SimpleTractionStrategy Race() { return {1.1f, 0.9f, 1.15f, 27.78f, 55.56f, 0.1f}; }

    float GetMaxDriveForce(const SimContext& ctx) override;

private:
    float _muBase;
    float _muFromDragMin;
    float _muFromDragMax;
    float _speedFalloffStart;
    float _speedFalloffEnd;
    float _speedFalloffAmount;
    // The base grip depends only on the driveline's efficiency: kept until that changes.
    float _eForEfficiency = std::numeric_limits<float>::quiet_NaN();
    float _base = 0;
};

} // namespace DragRacing::Simulation
