#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "game/Simulation/ISimSystem.h"

namespace DragRacing::Simulation {

// Runs the chain once per sub-step, in the order it was given.
class SimulationRunner final {
public:
    SimulationRunner() = default;
    explicit SimulationRunner(std::vector<std::shared_ptr<ISimSystem>> systems) : _systems(std::move(systems)) {}

    SimContext Step(SimContext ctx) const;
    // The same step on the caller's context, without copying it in and out.
    void StepInPlace(SimContext& ctx) const;
    const std::vector<std::shared_ptr<ISimSystem>>& Systems() const { return _systems; }

private:
    std::vector<std::shared_ptr<ISimSystem>> _systems;
};

} // namespace DragRacing::Simulation
