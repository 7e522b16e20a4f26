#pragma once

namespace DragRacing::Simulation {

// Forces of the current sub-step (newtons), cleared by the runner before every step.
struct SimTransient {
    float NitroFlowBonus = 0;
    float DesiredDriveForce = 0;
    float RealDriveForce = 0;
    float Fmax = 0;
    float AeroForce = 0;
};

} // namespace DragRacing::Simulation
