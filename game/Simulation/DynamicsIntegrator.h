#pragma once

#include "engine/core/Random.h"
#include "game/Simulation/InPlaceSimSystem.h"

namespace DragRacing::Simulation {

// Motion and time, and the engine speed that follows from the wheels (clutch floor in first
// gear, limiter ceiling drawn from the generator every sub-step).
class DynamicsIntegrator final : public InPlaceSimSystem {
public:
    explicit DynamicsIntegrator(Engine::Random& random) : _random(random) {}

    void TickInPlace(SimContext& ctx) override;

private:
    Engine::Random& _random;
};

} // namespace DragRacing::Simulation
