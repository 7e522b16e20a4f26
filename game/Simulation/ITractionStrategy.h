/*
 * Computes an upper limit for the drive force from the current context.
 */
#pragma once

#include "game/Simulation/SimContext.h"

namespace DragRacing::Simulation {

class ITractionStrategy {
public:
    virtual ~ITractionStrategy() = default;
    virtual float GetMaxDriveForce(const SimContext& ctx) = 0;
};

} // namespace DragRacing::Simulation
