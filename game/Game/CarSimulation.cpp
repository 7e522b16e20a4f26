/*
 * Runs one car's race in fixed sub-steps. Initialize builds the chain of systems, the state and
 * the context; BeginStaging sets it running, and from then on each fixed step advances the state,
 * passes position and speed to the visuals and updates the statistics until the finish. _state
 * doubles as the sign that the build succeeded: it stays null without a spec, and staging then
 * does nothing.
 */
#include "game/Game/CarSimulation.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "framework/Core/BasePawnController.h"
#include "game/Cars/CarEntity.h"
#include "game/Cars/CarPawn.h"
#include "game/Cars/CarVisualSync.h"
#include "game/Cars/SimpleBodySuspension2D.h"
#include "game/Cars/CarDerivedBuilder.h"
#include "game/Simulation/SimulationChain.h"
#include "game/Simulation/TelemetrySystem.h"

namespace DragRacing {

void CarSimulation::Initialize()
{
    auto* pawn = dynamic_cast<Actors::CarPawn*>(Pawn());
    if (pawn && pawn->CarData) {
        _carData = pawn->CarData;
        if (_carData->CarEntity) {
            _carSpecAsset = _carData->CarEntity->CarSpecAsset;
            _carUpgradesData = _carData->CarEntity->CarUpgradesData;
        }
        _carUpgradeLevels = _carData->Upgrades;
    }
    if (!_carSpecAsset) {
        // The race scene always gives the pawn its car first; without one there is nothing to build.
        Engine::Log::Error("CarSimulation: the car pawn has no car with a spec; the simulation is not built");
        return;
    }

    auto* controller = pawn ? dynamic_cast<IDragRacePawnController*>(pawn->Controller()) : nullptr;
    const Simulation::LaunchConfig launch = Simulation::LaunchConfig::Race();
    Simulation::SimulationChain chain = Simulation::SimulationChain::Build(
        *_carSpecAsset, controller, launch, IsControlledByPlayer, Engine::Runtime::Current().SharedRandom());
    _launchModel = chain.LaunchModel;
    _zonesModel = chain.ZonesModel;
    _shiftModel = chain.ShiftModel;
    _onboardingModel = std::make_shared<DragRacing::OnboardingModel>();
    if (UseOnboarding) chain.Systems.push_back(_onboardingModel);
    if (UseTelemetry) {
        Simulation::TelemetryConfig config;
        config.sampleHz = 30;
        config.emitEverySample = true;
        config.ringCapacity = 4096;
        _telemetrySystem = std::make_shared<Simulation::TelemetrySystem>(config);
        chain.Systems.push_back(_telemetrySystem);
    }
    // Optional systems have to be in the list before this move, which hands it to the runner.
    _runner = Simulation::SimulationRunner(std::move(chain.Systems));

    // The context works on this object through a raw pointer, so the state must exist before
    // MakeContext and live as long as _ctx.
    _state = std::make_unique<Simulation::CarState>();
    const Simulation::CarDerived derived =
        Simulation::CarDerivedBuilder::Build(*_carSpecAsset, _carUpgradesData.get(), _carUpgradeLevels.get());
    _ctx = Simulation::SimulationChain::MakeContext(simDt, *_carSpecAsset, derived, _state.get(), _zonesModel.get());
}

void CarSimulation::BeginStaging()
{
    if (!_state) return;
    _running = true;
    _finished = false;
    // Drops a remainder left by earlier steps, so staging begins on a fresh sub-step.
    _acc = 0;
    if (_telemetrySystem) _telemetrySystem->StartSession();
    _launchModel->BeginStaging(_ctx);
}

void CarSimulation::EndStaging()
{
    if (!_state) return;
    _launchModel->EndStaging(_ctx);
}

void CarSimulation::StopRace()
{
    _finished = true;
    if (_telemetrySystem) _telemetrySystem->EndSession();
    OnRaceFinished.Raise(this);
}

void CarSimulation::OnFixedUpdate() { AdvanceFixedStep(static_cast<float>(Engine::Time::FixedDeltaTime())); }

void CarSimulation::AdvanceFixedStep(float dt)
{
    if (!_running) return;
    _acc += dt;
    // With dt = 0.012 this runs two sub-steps of 0.005 and leaves about 0.002 in _acc for the next
    // call.
    while (_acc >= simDt) {
        _runner.StepInPlace(_ctx);
        if (auto* sync = CarVisualSync.Get()) sync->ApplyFromSim(_state->Pos, _state->Vel);
        if (auto* body = BodySuspension.Get()) body->currentSpeed = _state->Vel;
        _acc -= simDt;
        // After the finish the car keeps moving and its visuals follow; the statistics stand.
        if (_finished) continue;
        RecordStatistics();
    }
}

void CarSimulation::RecordStatistics()
{
    const Simulation::CarState& s = *_state;
    if (s.Vel > _maxSpeed) _maxSpeed = s.Vel;
    // Velocity is in metres per second: 28 gives 100.8 km/h and passes both marks, 27 gives 97.2
    // and passes only 60 mph (96.56 km/h). A stored time of 0 means not reached yet, so the first
    // sub-step above a mark is the one kept.
    const float kmh = s.Vel * 3.6f;
    if (kmh > 100 && _zeroToHundredTime == 0) _zeroToHundredTime = s.Time;
    if (_zeroToSixtyTime == 0 && static_cast<double>(kmh) > 96.56) _zeroToSixtyTime = s.Time;
    if (s.Pos >= RaceDistanceMeters) {
        // Stored before StopRace, so listeners of its event can already read RaceTime.
        _raceTime = s.Time;
        StopRace();
    }
}

} // namespace DragRacing
