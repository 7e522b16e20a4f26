#pragma once

#include <limits>
#include <memory>

#include "game/Simulation/ITorqueStrategy.h"
#include "game/Simulation/SimpleTorqueStrategy.h"

namespace DragRacing::Simulation {

// Eases the inner strategy's force in, frame-rate independently; keeps its last value across
// the sub-steps in which the engine model does not ask (shifts).
class SmoothedTorqueStrategy final : public ITorqueStrategy {
public:
    SmoothedTorqueStrategy(std::shared_ptr<ITorqueStrategy> inner, float smoothing);

    float GetDriveForce(const SimContext& ctx) override;

private:
    std::shared_ptr<ITorqueStrategy> _inner;
    SimpleTorqueStrategy* _simple; // the race's inner strategy, called as its own (final) type
    float _smoothing;
    float _lastForce = 0;
    // k depends only on the sub-step's length: kept until that changes.
    float _kDt = std::numeric_limits<float>::quiet_NaN();
    float _k = 0;
};

} // namespace DragRacing::Simulation
