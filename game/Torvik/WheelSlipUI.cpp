/*
 * Compares the car's wheel slip with a fixed threshold each frame and switches an object on or off
 * to match.
 */
#include "game/Torvik/WheelSlipUI.h"

#include "game/Game/CarSimulation.h"

namespace DragRacing {

void WheelSlipUI::OnUpdate()
{
    auto* object = icon.Get();
    const CarSimulation* car = sim.Get();
    const Simulation::CarState* state = car ? car->State() : nullptr;
    if (!object || !state) return;
    const bool slipping = state->WheelSlip > 0.08f;
    // Calls SetActive only when the state changes.
    if (object->ActiveSelf() != slipping) object->SetActive(slipping);
}

} // namespace DragRacing
