/*
 * Computes the drive force that EngineModel asks for outside shifts and staging.
 */
#pragma once

#include "game/Simulation/SimContext.h"

namespace DragRacing::Simulation {

class ITorqueStrategy {
public:
    virtual ~ITorqueStrategy() = default;
    virtual float GetDriveForce(const SimContext& ctx) = 0;
};

} // namespace DragRacing::Simulation
