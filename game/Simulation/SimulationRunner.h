#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "game/Simulation/ISimSystem.h"

namespace DragRacing::Simulation {

class AeroModel;
class DriverInputModel;
class DynamicsIntegrator;
class EngineModel;
class LaunchModel;
class NitroModel;
class RPMZonesModel;
class ShiftModel;
class TractionModel;

// Runs the chain once per sub-step, in the order it was given.
class SimulationRunner final {
public:
    SimulationRunner() = default;
    explicit SimulationRunner(std::vector<std::shared_ptr<ISimSystem>> systems);

    SimContext Step(SimContext ctx) const;
    // The same step on the caller's context, without copying it in and out.
    void StepInPlace(SimContext& ctx) const;
    const std::vector<std::shared_ptr<ISimSystem>>& Systems() const { return _systems; }

private:
    // The standard race chain's nine systems when the list starts with them: they are called as
    // their own (final) types, so the sub-step needs no virtual call for them.
    struct StandardChain {
        DriverInputModel* input;
        LaunchModel* launch;
        ShiftModel* shift;
        NitroModel* nitro;
        EngineModel* engine;
        TractionModel* traction;
        AeroModel* aero;
        DynamicsIntegrator* integrator;
        RPMZonesModel* zones;
    };
    static constexpr std::size_t StandardChainLength = 9;
    static bool FindStandardChain(const std::vector<std::shared_ptr<ISimSystem>>& systems, StandardChain& chain);

    std::vector<std::shared_ptr<ISimSystem>> _systems;
    StandardChain _standard{};
    bool _hasStandard = false;
};

} // namespace DragRacing::Simulation
