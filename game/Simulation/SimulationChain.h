#pragma once

#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "game/Simulation/CarSpecAsset.h"
#include "game/Simulation/IDragRacePawnController.h"
#include "game/Simulation/ISimSystem.h"
#include "game/Simulation/LaunchConfig.h"
#include "game/Simulation/LaunchModel.h"
#include "game/Simulation/RPMZonesModel.h"
#include "game/Simulation/ShiftModel.h"

namespace DragRacing::Simulation {

// The nine systems every car runs, in their order, shared by the race and the power-index run:
// driver input, launch, shift, nitro (all options off), engine (smoothed simple torque with
// nitro inside), traction (the race's tyres), aero, integration, zones.
struct SimulationChain {
    std::shared_ptr<Simulation::LaunchModel> LaunchModel;
    std::shared_ptr<Simulation::ShiftModel> ShiftModel;
    std::shared_ptr<Simulation::RPMZonesModel> ZonesModel;
    std::vector<std::shared_ptr<ISimSystem>> Systems;

    static SimulationChain Build(const CarSpecAsset& spec, IDragRacePawnController* controller,
                                 const LaunchConfig& launch, bool controlledByPlayer, Engine::Random& random);

    // A released car at idle in first gear.
    static SimContext MakeContext(float dt, const CarSpecAsset& spec, const CarDerived& derived, CarState* state,
                                  RPMZonesModel* zones);
};

} // namespace DragRacing::Simulation
