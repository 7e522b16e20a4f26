#pragma once

#include "game/Simulation/ISimSystem.h"

namespace DragRacing::Simulation {

// A system written once, in place: Tick is the same step on a copy.
class InPlaceSimSystem : public ISimSystem {
public:
    SimContext Tick(SimContext ctx) final
    {
        TickInPlace(ctx);
        return ctx;
    }
    void TickInPlace(SimContext& ctx) override = 0;
};

} // namespace DragRacing::Simulation
