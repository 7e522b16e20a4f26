#pragma once

#include "game/Simulation/SimContext.h"

namespace DragRacing::Simulation {

class ISimSystem {
public:
    virtual ~ISimSystem() = default;
    virtual SimContext Tick(SimContext ctx) = 0;
    // The runner's path: the same step applied to the runner's own context, sparing the copies
    // in and out of a by-value Tick (the chain runs nine systems every 5 ms of race time).
    virtual void TickInPlace(SimContext& ctx) { ctx = Tick(ctx); }
};

} // namespace DragRacing::Simulation
