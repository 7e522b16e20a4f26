/*
 * Works out the air drag from the car's speed for the integrator to subtract.
 */
#pragma once

#include "game/Simulation/InPlaceSimSystem.h"

namespace DragRacing::Simulation {

class AeroModel final : public InPlaceSimSystem {
public:
    void TickInPlace(SimContext& ctx) override
    {
        const float v = ctx.State->Vel;
        // v times |v| keeps the sign: -10 gives -100.
        ctx.T.AeroForce = v * (v < 0 ? -v : v) * ctx.Spec.AeroCoefficient * 0.6125f; // half the air's 1.225 kg/m³
    }
};

} // namespace DragRacing::Simulation
