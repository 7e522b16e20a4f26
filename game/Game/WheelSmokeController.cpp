#include "game/Game/WheelSmokeController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/Game/CarSimulation.h"

namespace DragRacing {

void WheelSmokeController::OnStart()
{
    // Both emitters start with a constant rate of 0; only the driven axle's is moved later.
    if (_fwParticles) _fwParticles->emission.rateOverTime = 0;
    if (_rwParticles) _rwParticles->emission.rateOverTime = 0;
}

void WheelSmokeController::OnUpdate()
{
    if (!Simulation) return;
    const Simulation::CarState* state = Simulation->State();
    if (!state) return;
    // Full smoke from a slip of one half.
    _targetRate = MinRate + (MaxRate - MinRate) * std::clamp(state->WheelSlip * 2.0f, 0.0f, 1.0f);
    _currentRate += (_targetRate - _currentRate) * std::clamp(static_cast<float>(Engine::Time::DeltaTime()) * FadeSpeed, 0.0f, 1.0f);
    auto spec = Simulation->CarSpecAsset();
    if (!spec) return;
    const auto drive = spec->wheelDrive;
    using Drive = Simulation::WheelDriveType;
    if ((drive == Drive::FWD || drive == Drive::AWD) && _fwParticles) _fwParticles->emission.rateOverTime = _currentRate;
    if ((drive == Drive::RWD || drive == Drive::AWD) && _rwParticles) _rwParticles->emission.rateOverTime = _currentRate;
}

} // namespace DragRacing
