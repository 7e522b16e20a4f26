/*
 * Steps a car by running its systems in list order over one context. The constructor checks once
 * whether the list begins with the nine standard systems. If it does, each step calls them through
 * typed pointers, which leaves the compiler room to inline, and sends only the rest through the
 * virtual loop.
 */
#include "game/Simulation/SimulationRunner.h"

#include "game/Simulation/AeroModel.h"
#include "game/Simulation/DriverInputModel.h"
#include "game/Simulation/DynamicsIntegrator.h"
#include "game/Simulation/EngineModel.h"
#include "game/Simulation/LaunchModel.h"
#include "game/Simulation/NitroModel.h"
#include "game/Simulation/RPMZonesModel.h"
#include "game/Simulation/ShiftModel.h"
#include "game/Simulation/TractionModel.h"

namespace DragRacing::Simulation {

namespace {
template <class T>
bool As(const std::shared_ptr<ISimSystem>& system, T*& out)
{
    out = dynamic_cast<T*>(system.get());
    return out != nullptr;
}
} // namespace

SimulationRunner::SimulationRunner(std::vector<std::shared_ptr<ISimSystem>> systems) : _systems(std::move(systems))
{
    // The typed pointers own nothing; they stay valid because _systems holds the same objects.
    _hasStandard = FindStandardChain(_systems, _standard);
}

bool SimulationRunner::FindStandardChain(const std::vector<std::shared_ptr<ISimSystem>>& systems, StandardChain& chain)
{
    if (systems.size() < StandardChainLength) return false;
    // The size test above must come first, as this indexes up to 8. A mismatch midway leaves the
    // earlier pointers set, so the chain may be used only when the result is true.
    return As(systems[0], chain.input) && As(systems[1], chain.launch) && As(systems[2], chain.shift) && As(systems[3], chain.nitro) &&
           As(systems[4], chain.engine) && As(systems[5], chain.traction) && As(systems[6], chain.aero) &&
           As(systems[7], chain.integrator) && As(systems[8], chain.zones);
}

// The caller's context stays as it was, but State is a shared pointer target, so the car itself
// moves on.
SimContext SimulationRunner::Step(SimContext ctx) const
{
    StepInPlace(ctx);
    return ctx;
}

[[gnu::flatten]] void SimulationRunner::StepInPlace(SimContext& ctx) const
{
    ctx.T = SimTransient{};
    std::size_t next = 0;
    if (_hasStandard) {
        _standard.input->TickInPlace(ctx);
        _standard.launch->TickInPlace(ctx);
        _standard.shift->TickInPlace(ctx);
        _standard.nitro->TickInPlace(ctx);
        _standard.engine->TickInPlace(ctx);
        _standard.traction->TickInPlace(ctx);
        _standard.aero->TickInPlace(ctx);
        _standard.integrator->TickInPlace(ctx);
        _standard.zones->TickInPlace(ctx);
        next = StandardChainLength;
    }
    // With eleven systems and a standard chain this runs indices 9 and 10; without one it runs
    // them all from 0.
    for (; next < _systems.size(); ++next) _systems[next]->TickInPlace(ctx);
}

} // namespace DragRacing::Simulation
