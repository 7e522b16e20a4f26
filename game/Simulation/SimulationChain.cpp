/*
 * Assembles the systems of one car and the context they work on. Build returns the launch, shift
 * and zones models both by name and within the list; these are the same objects, so a caller can
 * listen to a model that is running. MakeContext ties a car state and a zones model to a fresh
 * context.
 */
#include "game/Simulation/SimulationChain.h"

#include "game/Simulation/AeroModel.h"
#include "game/Simulation/DriverInputModel.h"
#include "game/Simulation/DynamicsIntegrator.h"
#include "game/Simulation/EngineModel.h"
#include "game/Simulation/NitroModel.h"
#include "game/Simulation/SimpleTorqueStrategy.h"
#include "game/Simulation/SimpleTractionStrategy.h"
#include "game/Simulation/SmoothedTorqueStrategy.h"
#include "game/Simulation/TractionModel.h"

namespace DragRacing::Simulation {

SimulationChain SimulationChain::Build(const CarSpecAsset& spec, IDragRacePawnController* controller,
                                       const LaunchConfig& launch, bool controlledByPlayer, Engine::Random& random)
{
    // Nitro acts through the torque here, which is why the nitro system below is built with its
    // flow output off.
    auto torque = std::make_shared<SmoothedTorqueStrategy>(std::make_shared<SimpleTorqueStrategy>(spec.powerRefKw, true), 0.15f);
    auto traction = std::make_shared<SimpleTractionStrategy>(SimpleTractionStrategy::Race());

    SimulationChain chain;
    chain.LaunchModel = std::make_shared<Simulation::LaunchModel>(launch, random);
    chain.ZonesModel = std::make_shared<RPMZonesModel>(launch);
    chain.ShiftModel = std::make_shared<Simulation::ShiftModel>();
    chain.ShiftModel->IsControlledByPlayer = controlledByPlayer;
    // SimulationRunner recognises the chain by the type at each position, so a reordering loses
    // its direct calls. Shift runs before engine, so a shift cuts in within its own sub-step;
    // zones run last, so a press is judged by the zones of the sub-step before.
    chain.Systems = {
        std::make_shared<DriverInputModel>(controller),
        chain.LaunchModel,
        chain.ShiftModel,
        std::make_shared<NitroModel>(NitroModel::Config{0, 0, false, false}),
        std::make_shared<EngineModel>(torque),
        std::make_shared<TractionModel>(traction),
        std::make_shared<AeroModel>(),
        std::make_shared<DynamicsIntegrator>(random),
        chain.ZonesModel,
    };
    return chain;
}

SimContext SimulationChain::MakeContext(float dt, const CarSpecAsset& spec, const CarDerived& derived, CarState* state,
                                        RPMZonesModel* zones)
{
    SimContext ctx;
    ctx.Dt = dt;
    ctx.Spec = spec.ToRuntimeSpec();
    ctx.Derived = derived;
    ctx.Inputs = CarInputs{};
    ctx.State = state;
    // The state must exist and outlive the context. Only these five fields are reset; staging and
    // nitro keep what they held.
    state->Time = 0;
    state->Pos = 0;
    state->Vel = 0;
    state->Gear = 0;
    state->RPM = spec.idleRpm;
    ctx.TrackUnitsPerMeter = 1;
    ctx.T = SimTransient{};
    ctx.RPMZonesModel = zones;
    ctx.SpecChanged();
    return ctx;
}

} // namespace DragRacing::Simulation
