#include "game/Simulation/SimulationRunner.h"

namespace DragRacing::Simulation {

SimContext SimulationRunner::Step(SimContext ctx) const
{
    StepInPlace(ctx);
    return ctx;
}

void SimulationRunner::StepInPlace(SimContext& ctx) const
{
    ctx.T = SimTransient{};
    for (const auto& system : _systems) system->TickInPlace(ctx);
}

} // namespace DragRacing::Simulation
