/*
 * Starts a label at zero and then writes the car state's time into it once per frame.
 */
#include "game/Torvik/TimerUI.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/Game/CarSimulation.h"
#include "game/Torvik/GaugeFormat.h"

namespace DragRacing {

void TimerUI::OnStart()
{
    if (auto* label = timerText.Get()) GaugeFormat::Seconds(label->Text, 0);
}

void TimerUI::OnUpdate()
{
    auto* label = timerText.Get();
    const CarSimulation* car = sim.Get();
    const Simulation::CarState* state = car ? car->State() : nullptr;
    // Returning before the random draw leaves the last text standing, flicker included, while the
    // time scale is zero.
    if (!label || !state || Engine::Time::TimeScale() <= 0) return;
    const float flicker = Engine::Runtime::Current().SharedRandom().Range(-0.005f, 0.005f);
    GaugeFormat::Seconds(label->Text, state->Time + flicker);
}

} // namespace DragRacing
