#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/Core/BasePawnComponent.h"
#include "game/Cars/CarData.h"
#include "game/Cars/CarUpgradesData.h"
#include "game/Simulation/CarSpecAsset.h"
#include "game/Simulation/CarState.h"
#include "game/Simulation/ICarStateSource.h"
#include "game/Simulation/LaunchModel.h"
#include "game/Simulation/OnboardingModel.h"
#include "game/Simulation/RPMZonesModel.h"
#include "game/Simulation/ShiftModel.h"
#include "game/Simulation/SimContext.h"
#include "game/Simulation/SimulationRunner.h"
#include "game/Simulation/TelemetrySystem.h"

namespace DragRacing {

class CarVisualSync;
class SimpleBodySuspension2D;

// A car pawn's race: builds the car's chain when the pawn initialises, then advances it in
// sub-steps of exactly simDt inside every fixed step, carrying the remainder, and records the
// race statistics up to the race distance.
class CarSimulation : public Korrin::Core::BasePawnComponent, public Simulation::ICarStateSource {
public:
    static constexpr float simDt = 0.005f;

    Engine::Event<CarSimulation*> OnRaceFinished;

    void Initialize() override;
    void BeginStaging();
    void EndStaging();
    void StopRace();
    // One engine fixed step of dt seconds (the fixed-step hook passes the engine's).
    void AdvanceFixedStep(float dt);

    Simulation::ShiftModel* ShiftModel() const { return _shiftModel.get(); }
    DragRacing::OnboardingModel* OnboardingModel() const { return _onboardingModel.get(); }
    Simulation::LaunchModel* LaunchModel() const { return _launchModel.get(); }
    Simulation::RPMZonesModel* ZonesModel() const { return _zonesModel.get(); }
    const Simulation::SimulationRunner& Runner() const { return _runner; }
    Simulation::TelemetrySystem* TelemetrySystem() const { return _telemetrySystem.get(); }

    float RaceTime() const { return _raceTime; }
    float ZeroToHundredTime() const { return _zeroToHundredTime; }
    float ZeroToSixtyTime() const { return _zeroToSixtyTime; }
    float MaxSpeed() const { return _maxSpeed; }
    Simulation::SimContext SimContext() const { return _ctx; }
    // The car's live state (none before the chain is built), spec and derived values, read
    // every frame by the race's gauges and effects without copying the context.
    const Simulation::CarState* State() const override { return _state.get(); }
    float SpecWheelRadius() const override { return _ctx.Spec.WheelRadius; }
    const Simulation::CarSpec& Spec() const { return _ctx.Spec; }
    const Simulation::CarDerived& Derived() const { return _ctx.Derived; }
    std::shared_ptr<Simulation::CarSpecAsset> CarSpecAsset() const { return _carSpecAsset; }
    bool Finished() const { return _finished; }
    bool Running() const { return _running; }
    std::shared_ptr<Cars::CarData> CarData() const { return _carData; }

    // Set by the scene builder.
    bool IsControlledByPlayer = false;
    bool UseTelemetry = false;
    bool UseOnboarding = false;
    float RaceDistanceMeters = 402.336f;
    Engine::Ref<DragRacing::CarVisualSync> CarVisualSync;
    Engine::Ref<SimpleBodySuspension2D> BodySuspension;

protected:
    void OnFixedUpdate() override;

private:
    void RecordStatistics();

    Simulation::SimulationRunner _runner;
    std::shared_ptr<Simulation::LaunchModel> _launchModel;
    std::shared_ptr<Simulation::RPMZonesModel> _zonesModel;
    std::shared_ptr<Simulation::ShiftModel> _shiftModel;
    std::shared_ptr<DragRacing::OnboardingModel> _onboardingModel;
    std::shared_ptr<Simulation::TelemetrySystem> _telemetrySystem; // only with UseTelemetry
    std::unique_ptr<Simulation::CarState> _state;
    bool _running = false;
    bool _finished = false;
    float _acc = 0;
    Simulation::SimContext _ctx;
    std::shared_ptr<Simulation::CarSpecAsset> _carSpecAsset;
    std::shared_ptr<Cars::CarUpgradesData> _carUpgradesData;
    std::shared_ptr<CarUpgradeLevels> _carUpgradeLevels;
    std::shared_ptr<Cars::CarData> _carData;
    float _raceTime = 0;
    float _zeroToHundredTime = 0;
    float _zeroToSixtyTime = 0;
    float _maxSpeed = 0;
};

} // namespace DragRacing
