#pragma once

#include <memory>

#include "game/Simulation/InPlaceSimSystem.h"
#include "game/Simulation/ITorqueStrategy.h"
#include "game/Simulation/SmoothedTorqueStrategy.h"

namespace DragRacing::Simulation {

// The desired drive force; cut while shifting or staging.
class EngineModel final : public InPlaceSimSystem {
public:
    explicit EngineModel(std::shared_ptr<ITorqueStrategy> torque)
        : _torque(std::move(torque)), _smoothed(dynamic_cast<SmoothedTorqueStrategy*>(_torque.get()))
    {
    }

    void TickInPlace(SimContext& ctx) override;

private:
    std::shared_ptr<ITorqueStrategy> _torque;
    // The race's strategy called as its own (final) type, so the sub-step can inline it.
    SmoothedTorqueStrategy* _smoothed;
};

} // namespace DragRacing::Simulation
