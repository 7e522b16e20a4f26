#pragma once

#include <memory>

#include "game/Simulation/InPlaceSimSystem.h"
#include "game/Simulation/ITorqueStrategy.h"

namespace DragRacing::Simulation {

// The desired drive force; cut while shifting or staging.
class EngineModel final : public InPlaceSimSystem {
public:
    explicit EngineModel(std::shared_ptr<ITorqueStrategy> torque) : _torque(std::move(torque)) {}

    void TickInPlace(SimContext& ctx) override;

private:
    std::shared_ptr<ITorqueStrategy> _torque;
};

} // namespace DragRacing::Simulation
